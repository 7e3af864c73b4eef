<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, comprese le opzioni proprie di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>quorinth::AnkiNotes</name>
    <message>
        <source>Anki notes</source>
        <translation>note di Anki</translation>
    </message>
</context>
<context>
    <name>quorinth::BiffRecords</name>
    <message>
        <source>a sheet is said to begin past the end</source>
        <translation>un foglio dovrebbe iniziare dopo la fine</translation>
    </message>
    <message>
        <source>it ends in the middle of a record</source>
        <translation>finisce a metà di un record</translation>
    </message>
    <message>
        <source>a record is cut short</source>
        <translation>un record è troncato</translation>
    </message>
    <message>
        <source>it is damaged: %1 (byte %2 of its workbook)</source>
        <translation>è danneggiato: %1 (byte %2 della sua cartella di lavoro)</translation>
    </message>
    <message>
        <source>a record is shorter than its contents</source>
        <translation>un record è più corto del suo contenuto</translation>
    </message>
    <message>
        <source>a character is split between records</source>
        <translation>un carattere è diviso tra due record</translation>
    </message>
</context>
<context>
    <name>quorinth::CachedImport</name>
    <message>
        <source>cannot open</source>
        <translation>impossibile aprire</translation>
    </message>
    <message>
        <source>it is neither a folder of content nor a file</source>
        <translation>non è né una cartella di contenuti né un file</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>impossibile scrivere</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>impossibile sostituire</translation>
    </message>
    <message>
        <source>no folder to keep the import in (neither XDG_CACHE_HOME nor HOME names an absolute path to a folder)</source>
        <translation>nessuna cartella in cui tenere l&apos;importazione (né XDG_CACHE_HOME né HOME indicano il percorso assoluto di una cartella)</translation>
    </message>
    <message>
        <source>cannot make</source>
        <translation>impossibile creare</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>impossibile scrivere in</translation>
    </message>
</context>
<context>
    <name>quorinth::CaptionButton</name>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
</context>
<context>
    <name>quorinth::CaseTwins</name>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on row %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>la risposta «%1» differisce da «%2», alla riga %3, solo per le maiuscole: diventano due pulsanti, e ognuno vale solo per i propri indizi; scrivetele allo stesso modo se sono la stessa risposta</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on line %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>la risposta «%1» differisce da «%2», alla riga %3, solo per le maiuscole: diventano due pulsanti, e ognuno vale solo per i propri indizi; scrivetele allo stesso modo se sono la stessa risposta</translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation>%1 riga %2: %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ChangeSince</name>
    <message>
        <source>a new error at %1</source>
        <translation>un nuovo errore alla %1</translation>
    </message>
    <message>
        <source>a new error about the whole file</source>
        <translation>un nuovo errore sull&apos;intero file</translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first at %1</source>
        <comment>%n new error, the first at %1</comment>
        <translation>
            <numerusform>%n nuovo errore, il primo alla %1</numerusform>
            <numerusform>%n nuovi errori, il primo alla %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first about the whole file</source>
        <comment>%n new error, the first about the whole file</comment>
        <translation>
            <numerusform>%n nuovo errore, il primo sull&apos;intero file</numerusform>
            <numerusform>%n nuovi errori, il primo sull&apos;intero file</numerusform>
        </translation>
    </message>
    <message>
        <source>a new warning at %1</source>
        <translation>un nuovo avviso alla %1</translation>
    </message>
    <message>
        <source>a new warning about the whole file</source>
        <translation>un nuovo avviso sull&apos;intero file</translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first at %1</source>
        <comment>%n new warning, the first at %1</comment>
        <translation>
            <numerusform>%n nuovo avviso, il primo alla %1</numerusform>
            <numerusform>%n nuovi avvisi, il primo alla %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first about the whole file</source>
        <comment>%n new warning, the first about the whole file</comment>
        <translation>
            <numerusform>%n nuovo avviso, il primo sull&apos;intero file</numerusform>
            <numerusform>%n nuovi avvisi, il primo sull&apos;intero file</numerusform>
        </translation>
    </message>
    <message>
        <source>the file cannot be read now</source>
        <translation>ora il file non si può leggere</translation>
    </message>
    <message numerus="yes">
        <source>the table has %n columns now, %1 before</source>
        <comment>the table has %n column now, %1 before</comment>
        <translation>
            <numerusform>la tabella ora ha %n colonna, prima %1</numerusform>
            <numerusform>la tabella ora ha %n colonne, prima %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the column titles changed</source>
        <translation>i titoli delle colonne sono cambiati</translation>
    </message>
</context>
<context>
    <name>quorinth::Checked16</name>
    <message>
        <source>overflow: %1 does not fit in a 16-bit integer</source>
        <translation>overflow: %1 non sta in un intero a 16 bit</translation>
    </message>
</context>
<context>
    <name>quorinth::CodePage</name>
    <message>
        <source>its text is in code page %1, which cannot be read here</source>
        <translation>il suo testo è nella tabella codici %1, che qui non si può leggere</translation>
    </message>
</context>
<context>
    <name>quorinth::CommandLine</name>
    <message>
        <source>Play the content files and sounds of &lt;dir&gt; instead of the game&apos;s own.</source>
        <translation>Giocare con i file di contenuto e i suoni di &lt;dir&gt; invece di quelli del gioco.</translation>
    </message>
    <message>
        <source>Check the content files of [file], a folder or a file to import (default: the content the game would play), report every problem and exit: 0 when the game can play both sets, 1 when it cannot, 2 when a file cannot be read at all.</source>
        <translation>Controllare i file di contenuto di [file], una cartella o un file da importare (predefinito: il contenuto che il gioco userebbe), segnalare ogni problema e uscire: 0 se il gioco può giocare entrambe le serie, 1 se non può, 2 se un file non si può proprio leggere.</translation>
    </message>
    <message>
        <source>Draw the window &lt;n&gt; times larger, fonts included: a number from 1 to 4, decimals allowed, or &quot;fit&quot; for the largest window that fits the screen (for a projector). A number too large for the screen is lowered to fit.</source>
        <translation>Disegnare la finestra &lt;n&gt; volte più grande, caratteri compresi: un numero da 1 a 4, anche con decimali, oppure «fit» per la finestra più grande che entra nello schermo (per un proiettore). Un numero troppo grande per lo schermo viene ridotto finché entra.</translation>
    </message>
    <message>
        <source>Make a content set of &lt;file&gt;, told by its content: %1. Clues come from the first column, answers from the second, or a question bank&apos;s questions and their answers. Needs --to. Exits with 0 when written, 1 when the file&apos;s content is refused, 2 when it cannot be read.</source>
        <translation>Creare una serie di contenuti da &lt;file&gt;, riconosciuto dal suo contenuto: %1. Gli indizi vengono dalla prima colonna e le risposte dalla seconda, oppure dalle domande di un archivio di domande e dalle loro risposte. Richiede --to. Esce con 0 se scritto, 1 se il contenuto del file viene rifiutato, 2 se non si può leggere.</translation>
    </message>
    <message>
        <source>With --import: the folder to write the content files in (made if missing).</source>
        <translation>Con --import: la cartella in cui scrivere i file di contenuto (creata se manca).</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row holds column titles; skip it. Without --header or --no-header this is guessed.</source>
        <translation>Con un file da importare, giocare o controllare: la prima riga contiene i titoli delle colonne e viene saltata. Senza --header né --no-header, viene indovinato.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row is a question like the others.</source>
        <translation>Con un file da importare, giocare o controllare: la prima riga è una domanda come le altre.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the columns of the clue and the answer, as letters or numbers (&quot;B,C&quot; or &quot;2,3&quot;).</source>
        <translation>Con un file da importare, giocare o controllare: le colonne dell&apos;indizio e della risposta, in lettere o numeri («B,C» o «2,3»).</translation>
    </message>
    <message>
        <source>With --import: the answers are in the first column and the clues in the second.</source>
        <translation>Con --import: le risposte sono nella prima colonna e gli indizi nella seconda.</translation>
    </message>
    <message>
        <source>With --import: replace the content files the folder holds.</source>
        <translation>Con --import: sostituire i file di contenuto presenti nella cartella.</translation>
    </message>
    <message>
        <source>A quiz game: click the name that the clue describes.

It speaks the desktop&apos;s language. To pick another, start it as
LANGUAGE=fr quorinth (de, es, fr, it, nl, or en for English).</source>
        <translation>Un gioco a quiz: fate clic sul nome descritto dall&apos;indizio.

Parla la lingua del desktop. Per sceglierne un&apos;altra, avviatelo così:
LANGUAGE=fr quorinth (de, es, fr, it, nl, oppure en per l&apos;inglese).</translation>
    </message>
    <message>
        <source>A folder of content files to play, or a file that --import takes, imported into ~/.cache/quorinth and played; with --check: checked.</source>
        <translation>Una cartella di file di contenuto da giocare, oppure un file accettato da --import, importato in ~/.cache/quorinth e giocato; con --check: controllato.</translation>
    </message>
    <message>
        <source>--import takes a file and --to &lt;dir&gt;, and no other content</source>
        <translation>--import accetta un file e --to &lt;dir&gt;, e nessun altro contenuto</translation>
    </message>
    <message>
        <source>--import needs --to &lt;dir&gt;, the folder to write the content in</source>
        <translation>--import richiede --to &lt;dir&gt;, la cartella in cui scrivere il contenuto</translation>
    </message>
    <message>
        <source>--to, --swap and --force go with --import &lt;file&gt;</source>
        <translation>--to, --swap e --force vanno con --import &lt;file&gt;</translation>
    </message>
    <message>
        <source>--header and --no-header say opposite things: give one</source>
        <translation>--header e --no-header dicono il contrario: indicatene solo uno</translation>
    </message>
    <message>
        <source>one folder at a time</source>
        <translation>una cartella alla volta</translation>
    </message>
    <message>
        <source>name the folder once: as an argument or with --content</source>
        <translation>indicate la cartella una volta sola: come argomento o con --content</translation>
    </message>
    <message>
        <source>--content needs a folder, not an empty name</source>
        <translation>--content richiede una cartella, non un nome vuoto</translation>
    </message>
    <message>
        <source>the folder to play needs a name, not an empty one</source>
        <translation>la cartella da giocare deve avere un nome, non uno vuoto</translation>
    </message>
    <message>
        <source>--columns takes two different columns, the clue&apos;s and the answer&apos;s, as letters or numbers such as B,C or 2,3, up to ZZZ or %1, not &quot;%2&quot;</source>
        <translation>--columns accetta due colonne diverse, quella dell&apos;indizio e quella della risposta, in lettere o numeri come B,C o 2,3, fino a ZZZ o %1, non «%2»</translation>
    </message>
    <message>
        <source>--zoom takes a number from 1 to 4, such as 2 or 1.5, or &quot;fit&quot;, not &quot;%1&quot;</source>
        <translation>--zoom accetta un numero da 1 a 4, come 2 o 1.5, oppure «fit», non «%1»</translation>
    </message>
    <message>
        <source>Show each sound cue on the window too: a right answer frames the button, a wrong one crosses it out. Without this, cues are shown only when they cannot be heard: no sound, or the output muted or at zero volume.</source>
        <translation>Mostrare anche nella finestra ogni segnale sonoro: una risposta giusta incornicia il pulsante, una sbagliata lo barra. Senza questa opzione, i segnali si vedono solo quando non si possono sentire: niente audio, oppure l&apos;uscita disattivata o a volume zero.</translation>
    </message>
    <message>
        <source>End each round with &quot;Game Over - Please Reset&quot; and the score alone. Without this, a window opens at the end with the clues missed, their answers and the wrong tries, to play the missed clues again, copy or save them.</source>
        <translation>Terminare ogni partita solo con «Game Over - Please Reset» e il punteggio. Senza questa opzione, alla fine si apre una finestra con gli indizi mancati, le loro risposte e i tentativi sbagliati, per rigiocare gli indizi mancati, copiarli o salvarli.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: leave the wrong options of multiple-choice questions off the board, which otherwise fill its buttons beside the answers.</source>
        <translation>Con un file da importare, giocare o verificare: lasciare fuori dal tabellone le opzioni sbagliate delle domande a scelta multipla, che altrimenti ne riempiono i pulsanti accanto alle risposte.</translation>
    </message>
    <message>
        <source>In the game, Tab and the arrow keys move between the controls, and Space or
Enter presses the one that has the focus.</source>
        <translation>Nel gioco, Tab e i tasti freccia passano da un controllo all&apos;altro, e Spazio o
Invio preme quello che ha il focus.</translation>
    </message>
    <message>
        <source>Ctrl+O (or the window&apos;s context menu) opens another list or content folder, as does dropping one on the window; Ctrl+Shift+O shows again how the list in play is read.</source>
        <translation>Ctrl+O (o il menu contestuale della finestra) apre un altro elenco o un&apos;altra cartella di contenuto, come anche trascinarne uno sulla finestra; Ctrl+Shift+O mostra di nuovo come viene letto l&apos;elenco in gioco.</translation>
    </message>
    <message>
        <source>--header, --no-header, --columns and --no-wrong-options go with a file to import, play or check</source>
        <translation>--header, --no-header, --columns e --no-wrong-options vanno con un file da importare, giocare o verificare</translation>
    </message>
</context>
<context>
    <name>quorinth::CompoundFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>non si può aprire</translation>
    </message>
    <message>
        <source>it lists no stream that can be read</source>
        <translation>non contiene alcun flusso leggibile</translation>
    </message>
    <message>
        <source>it is a damaged Office file (%1)</source>
        <translation>è un file Office danneggiato (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream cannot be found</source>
        <translation>è danneggiato: il suo flusso %1 non si trova</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream claims %2 bytes, more than the whole file has</source>
        <translation>è danneggiato: il suo flusso %1 dichiara %2 byte, più di quanti ne abbia l&apos;intero file</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream ends before its size</source>
        <translation>è danneggiato: il suo flusso %1 finisce prima della sua dimensione</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheck</name>
    <message>
        <source>; this file seems to use &apos;;&apos; between clue and answer; save it with commas, or bring it in with --import</source>
        <translation>; sembra che questo file separi indizio e risposta con «;»: salvatelo con le virgole, oppure importatelo con --import</translation>
    </message>
    <message>
        <source>; this file seems to use tabs between clue and answer; save it with commas, or bring it in with --import</source>
        <translation>; sembra che questo file separi indizio e risposta con tabulazioni: salvatelo con le virgole, oppure importatelo con --import</translation>
    </message>
    <message>
        <source>read as Windows-1252 because it is not UTF-8; save it as UTF-8 so that accents show the same everywhere</source>
        <translation>letto come Windows-1252 perché non è in UTF-8; salvatelo in UTF-8 perché gli accenti si vedano uguali dappertutto</translation>
    </message>
    <message>
        <source>text after a closing double quote starts a new field, which shifts every field after it; put that text inside the quotes</source>
        <translation>il testo dopo le virgolette di chiusura inizia un nuovo campo, e sposta tutti i campi che seguono; mettete quel testo dentro le virgolette</translation>
    </message>
    <message>
        <source>&quot;&quot; in a field that does not start with a double quote stays two quotes; enclose the whole field in double quotes to show one</source>
        <translation>&quot;&quot; in un campo che non inizia con le virgolette resta due virgolette; racchiudete tutto il campo tra virgolette per mostrarne una sola</translation>
    </message>
    <message>
        <source>an empty name leaves its button blank (an empty line counts as a name)</source>
        <translation>un nome vuoto lascia vuoto il suo pulsante (una riga vuota conta come un nome)</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; begins or ends with a blank, which its answers must repeat exactly</source>
        <translation>il nome «%1» inizia o finisce con uno spazio, che le sue risposte devono ripetere esattamente</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too wide for its button</source>
        <translation>il nome «%1» è troppo largo per il suo pulsante</translation>
    </message>
    <message>
        <source>no pairs: the game shows no clue, and the first click on a name ends it</source>
        <translation>nessuna coppia: il gioco non mostra alcun indizio, e il primo clic su un nome lo termina</translation>
    </message>
    <message>
        <source>an empty clue</source>
        <translation>un indizio vuoto</translation>
    </message>
    <message>
        <source>the clue does not fit in the two lines of the clue box, so the player sees only part of it</source>
        <translation>l&apos;indizio non sta nelle due righe della casella degli indizi, quindi chi gioca ne vede solo una parte</translation>
    </message>
    <message>
        <source>an empty answer needs a blank button: there is one at start-up, but after the second set none is blank, so the toggle will refuse to bring this set back</source>
        <translation>una risposta vuota richiede un pulsante vuoto: all&apos;avvio ce n&apos;è uno, ma dopo la seconda serie non ne resta nessuno, quindi il pulsante di scambio si rifiuterà di tornare a questa serie</translation>
    </message>
    <message>
        <source>missing, and so is %1: the game plays the first set alone, with the toggle greyed out</source>
        <translation>manca, e manca anche %1: il gioco usa solo la prima serie, con il pulsante di scambio disattivato</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: errore: %2</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: avviso: %2</translation>
    </message>
    <message>
        <source>on line %1</source>
        <translation>alla riga %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already %2: two buttons show it</source>
        <translation>il nome «%1» è già %2: due pulsanti lo mostrano</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; looks like &quot;%2&quot; %3: they differ only in capitals, blanks or invisible characters, so two buttons look alike and only one answers each clue</source>
        <translation>il nome «%1» somiglia a «%2», %3: differiscono solo per maiuscole, spazi o caratteri invisibili, quindi due pulsanti sembrano uguali e solo uno risponde a ogni indizio</translation>
    </message>
    <message>
        <source>the same clue as %1</source>
        <translation>lo stesso indizio che %1</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheckCommand</name>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>the game cannot play this content</source>
        <translation>il gioco non può usare questo contenuto</translation>
    </message>
    <message>
        <source>the game can play the first set</source>
        <translation>il gioco può usare la prima serie</translation>
    </message>
    <message>
        <source>the game can play both sets</source>
        <translation>il gioco può usare entrambe le serie</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentFile</name>
    <message>
        <source>a content file</source>
        <translation>un file di contenuto</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentImport</name>
    <message>
        <source>already holds %1; nothing was written (--force replaces them)</source>
        <translation>contiene già %1; non è stato scritto nulla (--force li sostituisce)</translation>
    </message>
    <message>
        <source>holds %1, which is not a file; nothing was written or removed</source>
        <translation>contiene %1, che non è un file; non è stato scritto né rimosso nulla</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentLocation</name>
    <message>
        <source>no content to play: none of these folders holds %1: %2</source>
        <translation>nessun contenuto da giocare: nessuna di queste cartelle contiene %1: %2</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentSet</name>
    <message>
        <source>%1th</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>a %1 name; a names file holds at most %2 names, one for each button (an empty line counts as an empty name)</source>
        <translation>un %1 nome; un file di nomi contiene al massimo %2 nomi, uno per pulsante (una riga vuota conta come un nome vuoto)</translation>
    </message>
    <message>
        <source>a %1 pair; a pairs file holds at most %2 pairs</source>
        <translation>una %1 coppia; un file di coppie contiene al massimo %2 coppie</translation>
    </message>
    <message>
        <source>the last clue has no answer: the file ends after it (write the clue, a comma, then the answer)</source>
        <translation>l&apos;ultimo indizio non ha risposta: il file finisce dopo di esso (scrivete l&apos;indizio, una virgola, poi la risposta)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names (did you mean &quot;%2&quot;?)</source>
        <translation>la risposta «%1» non è tra i nomi (forse intendevate «%2»?)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names</source>
        <translation>la risposta «%1» non è tra i nomi</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentWriter</name>
    <message>
        <source>the name &quot;%1&quot;</source>
        <translation>il nome «%1»</translation>
    </message>
    <message>
        <source>this row</source>
        <translation>questa riga</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly; remove control characters such as Ctrl-Z</source>
        <translation>il gioco non rileggerebbe %1 esattamente; togliete i caratteri di controllo come Ctrl-Z</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly (%2); remove control characters such as Ctrl-Z</source>
        <translation>il gioco non rileggerebbe %1 esattamente (%2); togliete i caratteri di controllo come Ctrl-Z</translation>
    </message>
    <message>
        <source>the names</source>
        <translation>i nomi</translation>
    </message>
    <message>
        <source>the rows</source>
        <translation>le righe</translation>
    </message>
</context>
<context>
    <name>quorinth::DeckShuffle</name>
    <message>
        <source>the random generator gave %1, which is outside 0 to 1</source>
        <translation>il generatore casuale ha dato %1, che è fuori dall&apos;intervallo da 0 a 1</translation>
    </message>
</context>
<context>
    <name>quorinth::DelimitedText</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>qui le virgolette aprono un campo che non viene mai chiuso</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabulazioni</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>spazi</translation>
    </message>
    <message>
        <source>%1 in %2, separated by %3</source>
        <translation>%1 in %2, separato da %3</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
</context>
<context>
    <name>quorinth::DisplayCheck</name>
    <message>
        <source>cannot open the display: DISPLAY is not set</source>
        <translation>impossibile aprire il display: DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>impossibile aprire il display «%1»</translation>
    </message>
</context>
<context>
    <name>quorinth::FieldReader</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>qui le virgolette aprono un campo che non viene mai chiuso</translation>
    </message>
</context>
<context>
    <name>quorinth::FixedArray</name>
    <message>
        <source>subscript out of range: %1(%2) is outside 1 to %3</source>
        <translation>indice fuori intervallo: %1(%2) è fuori dall&apos;intervallo da 1 a %3</translation>
    </message>
</context>
<context>
    <name>quorinth::FolderOfLists</name>
    <message>
        <source>%1 holds no %2 to play, but %3 lists: %4. Open one of them: in the file manager, right-click it and choose Open With Quorinth, or type quorinth followed by its name, as in quorinth &quot;%5&quot;</source>
        <translation>%1 non contiene alcun %2 da giocare, ma %3 elenchi: %4. Apritene uno: nel gestore di file, fate clic destro e scegliete Apri con Quorinth, oppure scrivete quorinth seguito dal suo nome, per esempio quorinth &quot;%5&quot;</translation>
    </message>
</context>
<context>
    <name>quorinth::Form1</name>
    <message>
        <source>Clue</source>
        <translation>Indizio</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Name button %1</source>
        <translation>Pulsante nome %1</translation>
    </message>
</context>
<context>
    <name>quorinth::FormatTable</name>
    <message>
        <source>Anki notes</source>
        <translation>note di Anki</translation>
    </message>
    <message>
        <source>spreadsheet text (CSV)</source>
        <translation>testo di foglio di calcolo (CSV)</translation>
    </message>
    <message>
        <source>Moodle question bank (GIFT)</source>
        <translation>archivio di domande Moodle (GIFT)</translation>
    </message>
    <message>
        <source>KDE vocabulary (KWordQuiz)</source>
        <translation>vocabolario KDE (KWordQuiz)</translation>
    </message>
    <message>
        <source>Moodle question bank (Moodle XML)</source>
        <translation>archivio di domande Moodle (Moodle XML)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet</source>
        <translation>foglio di calcolo OpenDocument</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook</source>
        <translation>cartella di lavoro Excel 97-2003</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>cartella di lavoro Excel</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Tutti gli elenchi</translation>
    </message>
</context>
<context>
    <name>quorinth::Game</name>
    <message>
        <source>Only one set: this content has no other set to switch to</source>
        <translation>Una sola serie: questo contenuto non ha un&apos;altra serie a cui passare</translation>
    </message>
</context>
<context>
    <name>quorinth::GameShortcuts</name>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>%1 presses Reset and %2 the set toggle, wherever the focus is.</source>
        <translation>%1 preme Reset e %2 il pulsante della serie, ovunque sia il focus.</translation>
    </message>
</context>
<context>
    <name>quorinth::GiftQuestions</name>
    <message>
        <source>this question&apos;s answers begin with &quot;{&quot; but no &quot;}&quot; ends them before the next blank line (a brace in a question&apos;s text is written &quot;\{&quot;)</source>
        <translation>le risposte di questa domanda iniziano con «{» ma nessuna «}» le chiude prima della riga vuota successiva (una graffa nel testo di una domanda si scrive «\{»)</translation>
    </message>
    <message>
        <source>a Moodle question bank in GIFT format</source>
        <translation>un archivio di domande Moodle in formato GIFT</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <source>essay</source>
        <translation>saggio</translation>
    </message>
    <message>
        <source>numerical</source>
        <translation>numerica</translation>
    </message>
    <message>
        <source>multiple choice without a correct option</source>
        <translation>scelta multipla senza opzione corretta</translation>
    </message>
    <message>
        <source>short answer without a fully correct answer</source>
        <translation>risposta breve senza una risposta del tutto corretta</translation>
    </message>
</context>
<context>
    <name>quorinth::HeaderColumns</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2</source>
        <translation>indizi dalla colonna %1, risposte dalla colonna %2</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2 (by the number, letter or text of an option in columns %3 to %4)</source>
        <translation>indizi dalla colonna %1, risposte dalla colonna %2 (tramite il numero, la lettera o il testo di un&apos;opzione delle colonne da %3 a %4)</translation>
    </message>
</context>
<context>
    <name>quorinth::Iconv</name>
    <message>
        <source>cannot convert text from %1 to %2: %3</source>
        <translation>impossibile convertire il testo da %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportCommand</name>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nome</numerusform>
            <numerusform>%n nomi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n coppia</numerusform>
            <numerusform>%n coppie</numerusform>
        </translation>
    </message>
    <message>
        <source>wrote set %1: %2 (%3) and %4 (%5)</source>
        <translation>serie %1 scritta: %2 (%3) e %4 (%5)</translation>
    </message>
    <message>
        <source>more different answers than the %1 buttons of one board: two sets, which the New/Old button switches between</source>
        <translation>più risposte diverse dei %1 pulsanti di un tabellone: due serie, tra cui il pulsante New/Old fa passare</translation>
    </message>
    <message>
        <source>removed %1, which belonged to the content replaced</source>
        <translation>rimosso %1, che apparteneva al contenuto sostituito</translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1: letto come %2</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>il gioco può usarlo</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1: %2 and %3</source>
        <extracomment>how many names: how many of them are answers and how many wrong options</extracomment>
        <translation>%1: %2 e %3</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n risposta</numerusform>
            <numerusform>%n risposte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <translation>
            <numerusform>%n opzione sbagliata</numerusform>
            <numerusform>%n opzioni sbagliate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportPreview</name>
    <message>
        <source>the game&apos;s %1 made from it: %2</source>
        <translation>il %1 del gioco ricavato da esso: %2</translation>
    </message>
    <message>
        <source>the clue and the answer are in the same column: choose two different columns</source>
        <translation>l&apos;indizio e la risposta sono nella stessa colonna: scegliete due colonne diverse</translation>
    </message>
    <message>
        <source>Nothing can be played until the errors below are mended.</source>
        <translation>Non si può giocare nulla finché gli errori qui sotto non sono corretti.</translation>
    </message>
    <message>
        <source>%1, %2: one board</source>
        <translation>%1, %2: un tabellone</translation>
    </message>
    <message>
        <source>%1, %2: two boards of %3 and %4 names; New/Old switches between them</source>
        <translation>%1, %2: due tabelloni di %3 e %4 nomi; New/Old passa dall&apos;uno all&apos;altro</translation>
    </message>
    <message>
        <source>row %1 holds the column titles</source>
        <translation>la riga %1 contiene i titoli delle colonne</translation>
    </message>
    <message>
        <source>line %1 holds the column titles</source>
        <translation>la riga %1 contiene i titoli delle colonne</translation>
    </message>
    <message>
        <source>no column titles: row %1 is the first question</source>
        <translation>nessun titolo di colonna: la riga %1 è la prima domanda</translation>
    </message>
    <message>
        <source>no column titles: line %1 is the first question</source>
        <translation>nessun titolo di colonna: la riga %1 è la prima domanda</translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <comment>%n clue</comment>
        <translation>
            <numerusform>%n indizio</numerusform>
            <numerusform>%n indizi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <comment>%n name</comment>
        <translation>
            <numerusform>%n nome</numerusform>
            <numerusform>%n nomi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n rows above the table left out</source>
        <comment>%1; %n row above the table left out</comment>
        <translation>
            <numerusform>%1; %n riga sopra la tabella tralasciata</numerusform>
            <numerusform>%1; %n righe sopra la tabella tralasciate</numerusform>
        </translation>
    </message>
    <message>
        <source>in row %1</source>
        <translation>alla riga %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <comment>%n answer</comment>
        <translation>
            <numerusform>%n risposta</numerusform>
            <numerusform>%n risposte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <comment>%n wrong option</comment>
        <translation>
            <numerusform>%n opzione sbagliata</numerusform>
            <numerusform>%n opzioni sbagliate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2 and %3 on one board</source>
        <translation>%1; %2 e %3 su un tabellone</translation>
    </message>
    <message>
        <source>%1; %2 and %3 on two boards of %4 and %5 names; New/Old switches between them</source>
        <translation>%1; %2 e %3 su due tabelloni di %4 e %5 nomi; New/Old passa dall&apos;uno all&apos;altro</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n more wrong options left out, as a board has %2 buttons</source>
        <comment>%1; %n more wrong option left out, as a board has %2 buttons</comment>
        <translation>
            <numerusform>%1; %n altra opzione sbagliata lasciata fuori, perché un tabellone ha %2 pulsanti</numerusform>
            <numerusform>%1; altre %n opzioni sbagliate lasciate fuori, perché un tabellone ha %2 pulsanti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportRefusal</name>
    <message>
        <source>cannot import</source>
        <translation>impossibile importare</translation>
    </message>
    <message>
        <source>it is encrypted (protected by a password); save it without a password</source>
        <translation>è cifrato (protetto da password); salvatelo senza password</translation>
    </message>
    <message>
        <source>it has more than %1 sheets, far more than any quiz</source>
        <translation>ha più di %1 fogli, molti più di qualsiasi quiz</translation>
    </message>
    <message>
        <source>none of its sheets has cells</source>
        <translation>nessuno dei suoi fogli ha celle</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>manca la sua parte %1</translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation>la sua parte %1 è danneggiata (%2)</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportSource</name>
    <message>
        <source>it is not text, nor a workbook or anything else this import reads</source>
        <translation>non è testo, né una cartella di lavoro, né altro che questa importazione sappia leggere</translation>
    </message>
    <message>
        <source>this row has no clue (the clue goes in the first column and the answer in the second)</source>
        <translation>questa riga non ha l&apos;indizio (l&apos;indizio va nella prima colonna e la risposta nella seconda)</translation>
    </message>
    <message>
        <source>this row has no answer (the clue goes in the first column and the answer in the second)</source>
        <translation>questa riga non ha la risposta (l&apos;indizio va nella prima colonna e la risposta nella seconda)</translation>
    </message>
    <message>
        <source>this row has no clue (in column %1)</source>
        <translation>questa riga non ha l&apos;indizio (nella colonna %1)</translation>
    </message>
    <message>
        <source>this row has no answer (in column %1)</source>
        <translation>questa riga non ha la risposta (nella colonna %1)</translation>
    </message>
    <message>
        <source>more than %1 rows, more than two sets of %2 pairs hold; the rest is not read</source>
        <translation>più di %1 righe, più di quante ne contengano due serie di %2 coppie; il resto non viene letto</translation>
    </message>
    <message>
        <source>this row has more than two columns; only the clue&apos;s and the answer&apos;s are read, here and in every row</source>
        <translation>questa riga ha più di due colonne; si leggono solo quella dell&apos;indizio e quella della risposta, qui e in ogni riga</translation>
    </message>
    <message>
        <source>the rows of its sheet &quot;%1&quot;, the first of %2 sheets with cells</source>
        <translation>le righe del suo foglio «%1», il primo di %2 fogli con celle</translation>
    </message>
    <message>
        <source>a workbook</source>
        <translation>una cartella di lavoro</translation>
    </message>
    <message>
        <source>a list to import</source>
        <translation>un elenco da importare</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>a Ctrl-Z here ends the text, as old editors marked the end of a file; what follows it is left out</source>
        <translation>qui un Ctrl-Z termina il testo, come i vecchi editor segnavano la fine di un file; quel che segue viene tralasciato</translation>
    </message>
    <message>
        <source>%1, sheet &quot;%2&quot;</source>
        <translation>%1, foglio «%2»</translation>
    </message>
    <message>
        <source>cannot import it: it is too large to import (reading it took more memory than there is)</source>
        <translation>impossibile importarlo: è troppo grande (leggerlo richiedeva più memoria di quella disponibile)</translation>
    </message>
    <message>
        <source>this row has text only beside the clue&apos;s and the answer&apos;s columns (%1 and %2); it is left out, and so is every other such row</source>
        <translation>questa riga ha testo solo fuori dalle colonne dell&apos;indizio e della risposta (%1 e %2); viene lasciata fuori, come ogni altra riga simile</translation>
    </message>
    <message>
        <source>the correct answer names option %1, which this row does not fill in</source>
        <translation>la risposta corretta indica l&apos;opzione %1, che questa riga non compila</translation>
    </message>
    <message>
        <source>the correct answer is a number, taken as the number of an option, though another option reads the same; here and in every such row</source>
        <translation>la risposta corretta è un numero, preso come numero di un&apos;opzione, anche se un&apos;altra opzione dice lo stesso; qui e in ogni riga simile</translation>
    </message>
</context>
<context>
    <name>quorinth::KvtmlReader</name>
    <message>
        <source>the entity &amp;%1; is not defined in the file and is left out</source>
        <translation>l&apos;entità &amp;%1; non è definita nel file e viene tralasciata</translation>
    </message>
    <message>
        <source>it is XML but no vocabulary file that can be read (%1)</source>
        <translation>è XML, ma non un file di vocabolario leggibile (%1)</translation>
    </message>
    <message>
        <source>a KDE vocabulary file (kvtml)</source>
        <translation>un file di vocabolario KDE (kvtml)</translation>
    </message>
    <message>
        <source>its top element is not &lt;kvtml&gt;</source>
        <translation>il suo elemento radice non è &lt;kvtml&gt;</translation>
    </message>
</context>
<context>
    <name>quorinth::ListChooser</name>
    <message>
        <source>Quorinth: %1</source>
        <translation>Quorinth: %1</translation>
    </message>
    <message numerus="yes">
        <source>The folder “%1” holds no content files, but %n lists. Which one shall be &amp;played?</source>
        <translation>
            <numerusform>La cartella «%1» non contiene file di contenuto, ma %n elenco. Quale si vuole &amp;giocare?</numerusform>
            <numerusform>La cartella «%1» non contiene file di contenuto, ma %n elenchi. Quale si vuole &amp;giocare?</numerusform>
        </translation>
    </message>
    <message>
        <source>Lists in %1</source>
        <translation>Elenchi in %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
</context>
<context>
    <name>quorinth::ListOpening</name>
    <message>
        <source>&amp;Open a list…</source>
        <translation>&amp;Apri un elenco…</translation>
    </message>
    <message>
        <source>&amp;Change how this list is read…</source>
        <translation>&amp;Cambia come viene letto questo elenco…</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Elenchi</translation>
    </message>
    <message>
        <source>Content folder (%1)</source>
        <translation>Cartella di contenuto (%1)</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Apri un elenco</translation>
    </message>
</context>
<context>
    <name>quorinth::ListPreview</name>
    <message>
        <source>First row holds column &amp;titles</source>
        <translation>La prima riga contiene i &amp;titoli delle colonne</translation>
    </message>
    <message>
        <source>&amp;Clue column:</source>
        <translation>Colonna degli &amp;indizi:</translation>
    </message>
    <message>
        <source>&amp;Answer column:</source>
        <translation>Colonna delle &amp;risposte:</translation>
    </message>
    <message>
        <source>Quorinth: %1</source>
        <translation>Quorinth: %1</translation>
    </message>
    <message>
        <source>First row holds column titles</source>
        <translation>La prima riga contiene i titoli delle colonne</translation>
    </message>
    <message>
        <source>Clue column</source>
        <translation>Colonna degli indizi</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Colonna delle risposte</translation>
    </message>
    <message>
        <source>What will be played</source>
        <translation>Cosa si giocherà</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Errori e avvisi</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Letto come %1.</translation>
    </message>
    <message>
        <source>No errors and no warnings.</source>
        <translation>Nessun errore e nessun avviso.</translation>
    </message>
    <message>
        <source>Clue column: %1</source>
        <translation>Colonna degli indizi: %1</translation>
    </message>
    <message>
        <source>Answer column: %1</source>
        <translation>Colonna delle risposte: %1</translation>
    </message>
    <message>
        <source>Clue column %1, answer column %2. %3</source>
        <translation>Colonna degli indizi %1, colonna delle risposte %2. %3</translation>
    </message>
    <message>
        <source>Put the &amp;wrong options on the board</source>
        <translation>Metti le opzioni &amp;sbagliate sul tabellone</translation>
    </message>
    <message>
        <source>&amp;Swap clue and answer</source>
        <translation>Scam&amp;bia indizio e risposta</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Righe del file</translation>
    </message>
    <message>
        <source>Put the wrong options on the board</source>
        <translation>Metti le opzioni sbagliate sul tabellone</translation>
    </message>
    <message>
        <source>Swap clue and answer</source>
        <translation>Scambia indizio e risposta</translation>
    </message>
    <message>
        <source>This list changed since you last played it: %1.</source>
        <translation>Questo elenco è cambiato dall&apos;ultima volta che l&apos;avete giocato: %1.</translation>
    </message>
</context>
<context>
    <name>quorinth::LoadedFormats</name>
    <message>
        <source>cannot load</source>
        <translation>impossibile caricare</translation>
    </message>
    <message>
        <source>%1 (the program reads a teacher&apos;s lists with it)</source>
        <translation>%1 (il programma lo usa per leggere gli elenchi degli insegnanti)</translation>
    </message>
    <message>
        <source>there is no such file (the program reads a teacher&apos;s lists with it)</source>
        <translation>questo file non esiste (il programma lo usa per leggere gli elenchi degli insegnanti)</translation>
    </message>
</context>
<context>
    <name>quorinth::MissedCluesModel</name>
    <message>
        <source>Clue</source>
        <translation>Indizio</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Wrong tries</source>
        <translation>Tentativi sbagliati</translation>
    </message>
</context>
<context>
    <name>quorinth::MoodleXmlQuestions</name>
    <message>
        <source>it is a Moodle XML question bank that cannot be read (%1)</source>
        <translation>è un archivio di domande Moodle XML che non si può leggere (%1)</translation>
    </message>
    <message>
        <source>a Moodle question bank in Moodle XML format</source>
        <translation>un archivio di domande Moodle in formato Moodle XML</translation>
    </message>
    <message>
        <source>untyped</source>
        <translation>senza tipo</translation>
    </message>
    <message>
        <source>%1 without a correct answer</source>
        <translation>%1 senza risposta corretta</translation>
    </message>
    <message>
        <source>its top element is not &lt;quiz&gt;</source>
        <translation>il suo elemento radice non è &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>quorinth::OdsWorkbook</name>
    <message>
        <source>its sheet %1 has text past row %2, the last a sheet can have</source>
        <translation>il suo foglio %1 ha del testo oltre la riga %2, l&apos;ultima che un foglio può avere</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation>un foglio di calcolo OpenDocument (.ods)</translation>
    </message>
</context>
<context>
    <name>quorinth::OpenedFile</name>
    <message>
        <source>cannot import it</source>
        <translation>impossibile importarlo</translation>
    </message>
    <message>
        <source> (%1: quorinth --check %2 lists them)</source>
        <translation> (%1: quorinth --check %2 li elenca)</translation>
    </message>
    <message numerus="yes">
        <source>%n more errors</source>
        <translation>
            <numerusform>ancora %n errore</numerusform>
            <numerusform>ancora %n errori</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1: letto come %2</translation>
    </message>
    <message>
        <source>%1: %2; clues from column %3, answers from column %4</source>
        <translation>%1: %2; indizi dalla colonna %3, risposte dalla colonna %4</translation>
    </message>
    <message>
        <source>%1: to be played: %2</source>
        <translation>%1: si giocherà: %2</translation>
    </message>
    <message>
        <source>the game cannot play it</source>
        <translation>il gioco non può usarlo</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>il gioco può usarlo</translation>
    </message>
</context>
<context>
    <name>quorinth::OptionColumns</name>
    <message>
        <source>the answers in column %1 are only numbers from %2 to %3, beside columns of options: they would be played as buttons named by those numbers instead of the options; title the option columns &quot;Answer 1&quot;, &quot;Answer 2&quot; ... and this one &quot;Correct answer&quot;, or choose the column that holds the answers</source>
        <translation>le risposte della colonna %1 sono solo numeri da %2 a %3, accanto a colonne di opzioni: verrebbero giocate come pulsanti con quei numeri invece delle opzioni; intitolate le colonne delle opzioni «Risposta 1», «Risposta 2»… e questa «Risposta corretta», oppure scegliete la colonna che contiene le risposte</translation>
    </message>
</context>
<context>
    <name>quorinth::QuestionBank</name>
    <message>
        <source>this question has more than one correct option; the first is the answer</source>
        <translation>questa domanda ha più di una opzione corretta; la prima vale come risposta</translation>
    </message>
    <message numerus="yes">
        <source>%n questions are left out, of types a board of names cannot ask: %1</source>
        <comment>%n question is left out, of types a board of names cannot ask: %1</comment>
        <translation>
            <numerusform>%n domanda viene tralasciata, di un tipo che un tabellone di nomi non può porre: %1</numerusform>
            <numerusform>%n domande vengono tralasciate, di tipi che un tabellone di nomi non può porre: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::RecordPlace</name>
    <message>
        <source>entry %1</source>
        <translation>voce %1</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>domanda %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
</context>
<context>
    <name>quorinth::RecordTable</name>
    <message>
        <source> (clue)</source>
        <translation> (indizio)</translation>
    </message>
    <message>
        <source> (answer)</source>
        <translation> (risposta)</translation>
    </message>
</context>
<context>
    <name>quorinth::RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non un file</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>non è un file normale (%1)</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>impossibile aprire</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>impossibile leggere</translation>
    </message>
    <message>
        <source>%1 MiB is too large for %2 (at most %3 MiB)</source>
        <translation>%1 MiB è troppo per %2 (al massimo %3 MiB)</translation>
    </message>
</context>
<context>
    <name>quorinth::RuntimeError</name>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 it: %2</source>
        <translation>%1 il file: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>an unexpected failure: %1</source>
        <translation>un guasto inatteso: %1</translation>
    </message>
</context>
<context>
    <name>quorinth::SafeXml</name>
    <message>
        <source>it declares a document type (DTD) of its own, which is refused: its entities could expand without end</source>
        <translation>dichiara un proprio tipo di documento (DTD), e questo viene rifiutato: le sue entità potrebbero espandersi senza fine</translation>
    </message>
    <message>
        <source>an element has more than %1 attributes, far more than any real file has</source>
        <translation>un elemento ha più di %1 attributi, molti più di qualsiasi file reale</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep, far deeper than any real file</source>
        <translation>elementi annidati per più di %1 livelli, molto più di qualsiasi file reale</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in force at once, far more than any real file has</source>
        <translation>più di %1 dichiarazioni di namespace valide contemporaneamente, molte più di qualsiasi file reale</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
</context>
<context>
    <name>quorinth::SetSplit</name>
    <message>
        <source>it holds no clue and answer to import</source>
        <translation>non contiene alcun indizio né risposta da importare</translation>
    </message>
    <message>
        <source>%1 different answers, and a game holds at most %2 (two boards of %3): split the list into files of at most %2 different answers each; the %4rd new answer begins at row %5</source>
        <translation>%1 risposte diverse, e una partita ne contiene al massimo %2 (due tabelloni da %3): dividete l&apos;elenco in file di al massimo %2 risposte diverse ciascuno; la %4ª nuova risposta inizia alla riga %5</translation>
    </message>
    <message>
        <source>set %1 would hold %2 pairs (with %3 names); a set holds at most %4</source>
        <translation>la serie %1 conterrebbe %2 coppie (con %3 nomi); una serie ne contiene al massimo %4</translation>
    </message>
</context>
<context>
    <name>quorinth::SheetCells</name>
    <message>
        <source>its cells add up to more than %1 MiB of text, far more than any quiz: it is too large to import</source>
        <translation>le sue celle sommano più di %1 MiB di testo, molto più di qualsiasi quiz: è troppo grande da importare</translation>
    </message>
    <message>
        <source>its sheet %1 has more than %2 cells, far more than any quiz</source>
        <translation>il suo foglio %1 ha più di %2 celle, molte più di qualsiasi quiz</translation>
    </message>
    <message>
        <source>its formula has no saved value; open the workbook in its spreadsheet program and save it again</source>
        <translation>la sua formula non ha un valore salvato; aprite la cartella di lavoro nel suo programma di fogli di calcolo e salvatela di nuovo</translation>
    </message>
    <message>
        <source>it refers to shared text number %1, which the workbook does not have; the workbook is damaged</source>
        <translation>rimanda al testo condiviso numero %1, che la cartella di lavoro non ha; la cartella di lavoro è danneggiata</translation>
    </message>
</context>
<context>
    <name>quorinth::StagedContent</name>
    <message>
        <source>cannot make</source>
        <translation>impossibile creare</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>impossibile scrivere</translation>
    </message>
    <message>
        <source>cannot lock</source>
        <translation>impossibile bloccare</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>impossibile scrivere in</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>impossibile sostituire</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryText</name>
    <message>
        <source>Missed at least once:</source>
        <translation>Mancati almeno una volta:</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Ogni indizio è stato indovinato al primo tentativo.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>a missed clue, its answer and how many wrong tries it had</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <translation>Indizi: %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>Indovinati al primo tentativo: %1</translation>
    </message>
    <message>
        <source>Wrong tries: %1</source>
        <translation>Tentativi sbagliati: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n wrong tries</source>
        <translation>
            <numerusform>%n tentativo sbagliato</numerusform>
            <numerusform>%n tentativi sbagliati</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. Clues: %1. Right at the first try: %2. Wrong tries: %3.</source>
        <translation>Partita finita. Indizi: %1. Indovinati al primo tentativo: %2. Tentativi sbagliati: %3.</translation>
    </message>
    <message>
        <source>cannot save the summary as</source>
        <translation>impossibile salvare il riepilogo come</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryWindow</name>
    <message>
        <source>Quorinth: summary</source>
        <translation>Quorinth: riepilogo</translation>
    </message>
    <message>
        <source>Missed clues</source>
        <translation>Indizi mancati</translation>
    </message>
    <message>
        <source>&amp;Play the missed clues</source>
        <translation>&amp;Rigioca gli indizi mancati</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salva…</translation>
    </message>
    <message>
        <source>&amp;Missed at least once:</source>
        <translation>&amp;Mancati almeno una volta:</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Ogni indizio è stato indovinato al primo tentativo.</translation>
    </message>
    <message>
        <source>The summary is on the clipboard.</source>
        <translation>Il riepilogo è negli appunti.</translation>
    </message>
    <message>
        <source>Save the missed clues</source>
        <translation>Salva gli indizi mancati</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>missed-clues.csv</source>
        <translation>indizi-mancati.csv</translation>
    </message>
</context>
<context>
    <name>quorinth::TextDecoding</name>
    <message>
        <source>a NUL byte, which no text holds; save the file as UTF-8</source>
        <translation>un byte NUL, che nessun testo contiene; salvate il file in UTF-8</translation>
    </message>
    <message>
        <source>byte %1 %2; save the file as UTF-8</source>
        <translation>il byte %1 %2; salvate il file in UTF-8</translation>
    </message>
    <message>
        <source>is not valid UTF-16</source>
        <translation>non è UTF-16 valido</translation>
    </message>
    <message>
        <source>looks like UTF-16 without a byte-order mark (a NUL byte at every other position); save it as UTF-8, or as &quot;Unicode&quot; with its byte-order mark</source>
        <translation>sembra UTF-16 senza indicatore dell&apos;ordine dei byte (un byte NUL ogni due posizioni); salvatelo in UTF-8, oppure come «Unicode» con l&apos;indicatore dell&apos;ordine dei byte</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>non è UTF-8 valido</translation>
    </message>
    <message>
        <source>is neither UTF-8 nor Windows-1252 text</source>
        <translation>non è testo né UTF-8 né Windows-1252</translation>
    </message>
</context>
<context>
    <name>quorinth::TextHazards</name>
    <message>
        <source>the name has a line end inside, which its button cannot show</source>
        <translation>il nome contiene un a capo, che il suo pulsante non può mostrare</translation>
    </message>
    <message>
        <source>the name has a control character (%1), which shows as a box or not at all</source>
        <translation>il nome contiene un carattere di controllo (%1), che appare come un quadratino o non appare affatto</translation>
    </message>
    <message>
        <source>the clue has a control character (%1), which shows as a box or not at all</source>
        <translation>l&apos;indizio contiene un carattere di controllo (%1), che appare come un quadratino o non appare affatto</translation>
    </message>
    <message>
        <source>the name has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>il nome contiene un carattere di controllo bidirezionale (%1), che riordina il testo intorno a sé</translation>
    </message>
    <message>
        <source>the clue has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>l&apos;indizio contiene un carattere di controllo bidirezionale (%1), che riordina il testo intorno a sé</translation>
    </message>
</context>
<context>
    <name>quorinth::WorkbookSource</name>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>è un documento Word, non una cartella di lavoro</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>è una presentazione PowerPoint, non una cartella di lavoro</translation>
    </message>
    <message>
        <source>it is an Anki package (.apkg); in Anki, export the deck as &quot;Notes in Plain Text&quot; and open that</source>
        <translation>è un pacchetto Anki (.apkg); in Anki, esportate il mazzo come «Note in testo semplice» e aprite quel file</translation>
    </message>
    <message>
        <source>it is an OpenDocument file other than a spreadsheet (%1)</source>
        <translation>è un file OpenDocument che non è un foglio di calcolo (%1)</translation>
    </message>
    <message>
        <source>it is a ZIP archive that holds no workbook</source>
        <translation>è un archivio ZIP che non contiene alcuna cartella di lavoro</translation>
    </message>
    <message>
        <source>it is an encrypted ZIP archive (protected by a password)</source>
        <translation>è un archivio ZIP cifrato (protetto da password)</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsWorkbook</name>
    <message>
        <source>it is an encrypted workbook (protected by a password); save it without a password</source>
        <translation>è una cartella di lavoro cifrata (protetta da password); salvatela senza password</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook (.xls)</source>
        <translation>una cartella di lavoro Excel 97-2003 (.xls)</translation>
    </message>
    <message>
        <source>an Excel 5.0/95 workbook (.xls)</source>
        <translation>una cartella di lavoro Excel 5.0/95 (.xls)</translation>
    </message>
    <message>
        <source>its sheet %1 is said to begin inside another part</source>
        <translation>il suo foglio %1 dovrebbe iniziare dentro un&apos;altra parte</translation>
    </message>
    <message>
        <source>it is an Excel 4 (or older) workbook: save it in a newer format</source>
        <translation>è una cartella di lavoro di Excel 4 (o precedente): salvatela in un formato più recente</translation>
    </message>
    <message>
        <source>it does not begin as a workbook does</source>
        <translation>non inizia come una cartella di lavoro</translation>
    </message>
    <message>
        <source>its list of sheets has no end</source>
        <translation>il suo elenco di fogli non ha fine</translation>
    </message>
    <message>
        <source>its sheet %1 is not where the workbook says</source>
        <translation>il suo foglio %1 non è dove dice la cartella di lavoro</translation>
    </message>
    <message>
        <source>its sheet %1 has no end</source>
        <translation>il suo foglio %1 non ha fine</translation>
    </message>
    <message>
        <source>a row of numbers has the wrong length</source>
        <translation>una riga di numeri ha la lunghezza sbagliata</translation>
    </message>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>è un documento Word, non una cartella di lavoro</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>è una presentazione PowerPoint, non una cartella di lavoro</translation>
    </message>
    <message>
        <source>it is an Office file that holds no workbook</source>
        <translation>è un file Office che non contiene alcuna cartella di lavoro</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsxWorkbook</name>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation>una cartella di lavoro Excel (.xlsx)</translation>
    </message>
    <message>
        <source>its sheet %1 has a row numbered %2, past the last row a sheet can have (%3)</source>
        <translation>il suo foglio %1 ha una riga numero %2, oltre l&apos;ultima riga che un foglio può avere (%3)</translation>
    </message>
</context>
<context>
    <name>quorinth::ZipArchive</name>
    <message>
        <source>it is a damaged or incomplete ZIP archive (%1)</source>
        <translation>è un archivio ZIP danneggiato o incompleto (%1)</translation>
    </message>
    <message>
        <source>its part %1 has no size in the ZIP directory</source>
        <translation>la sua parte %1 non ha una dimensione nella directory ZIP</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2, far more than any quiz (at most %3 for the parts read); it may be a ZIP bomb</source>
        <translation>la sua parte %1 si decomprime in %2, molto più di qualsiasi quiz (al massimo %3 per le parti lette); potrebbe essere una bomba ZIP</translation>
    </message>
    <message>
        <source>its part %1 cannot be unpacked (%2)</source>
        <translation>la sua parte %1 non si può decomprimere (%2)</translation>
    </message>
    <message>
        <source>its part %1 does not unpack to the size its ZIP directory gives</source>
        <translation>la sua parte %1 non si decomprime nella dimensione indicata dalla sua directory ZIP</translation>
    </message>
</context>
<context>
    <name>quorinth::main</name>
    <message>
        <source>--zoom %1 does not fit the screen&apos;s free area of %2 x %3 pixels: zoom %4 instead</source>
        <translation>--zoom %1 non entra nell&apos;area libera dello schermo di %2 x %3 pixel: si usa invece lo zoom %4</translation>
    </message>
    <message>
        <source>--zoom fit cannot measure the screen here: the window keeps its size</source>
        <translation>--zoom fit qui non può misurare lo schermo: la finestra mantiene la sua dimensione</translation>
    </message>
    <message>
        <source>cannot tell the program&apos;s own folder from /proc/self/exe: its content and modules are not looked for beside it</source>
        <translation>impossibile ricavare la cartella del programma da /proc/self/exe: i suoi contenuti e moduli non vengono cercati accanto a esso</translation>
    </message>
</context>
</TS>
