<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-eigenen Optionen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>quorinth::AnkiNotes</name>
    <message>
        <source>Anki notes</source>
        <translation>Anki-Notizen</translation>
    </message>
</context>
<context>
    <name>quorinth::BiffRecords</name>
    <message>
        <source>a sheet is said to begin past the end</source>
        <translation>ein Tabellenblatt soll hinter dem Ende beginnen</translation>
    </message>
    <message>
        <source>it ends in the middle of a record</source>
        <translation>sie endet mitten in einem Datensatz</translation>
    </message>
    <message>
        <source>a record is cut short</source>
        <translation>ein Datensatz ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is damaged: %1 (byte %2 of its workbook)</source>
        <translation>sie ist beschädigt: %1 (Byte %2 ihrer Arbeitsmappe)</translation>
    </message>
    <message>
        <source>a record is shorter than its contents</source>
        <translation>ein Datensatz ist kürzer als sein Inhalt</translation>
    </message>
    <message>
        <source>a character is split between records</source>
        <translation>ein Zeichen ist auf zwei Datensätze verteilt</translation>
    </message>
</context>
<context>
    <name>quorinth::CachedImport</name>
    <message>
        <source>cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>it is neither a folder of content nor a file</source>
        <translation>sie ist weder ein Inhaltsordner noch eine Datei</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>Ersetzen nicht möglich</translation>
    </message>
    <message>
        <source>no folder to keep the import in (neither XDG_CACHE_HOME nor HOME names an absolute path to a folder)</source>
        <translation>kein Ordner, in dem der Import abgelegt werden kann (weder XDG_CACHE_HOME noch HOME nennt einen absoluten Pfad zu einem Ordner)</translation>
    </message>
    <message>
        <source>cannot make</source>
        <translation>Anlegen nicht möglich</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>Schreiben in den Ordner nicht möglich</translation>
    </message>
</context>
<context>
    <name>quorinth::CaptionButton</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>quorinth::CaseTwins</name>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on row %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>die Antwort „%1“ unterscheidet sich von „%2“ in Zeile %3 nur in der Groß- und Kleinschreibung: Daraus werden zwei Schaltflächen, und jede gilt nur für ihre eigenen Hinweise; schreiben Sie beide gleich, wenn es dieselbe Antwort ist</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on line %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>die Antwort „%1“ unterscheidet sich von „%2“ in Zeile %3 nur in der Groß- und Kleinschreibung: Daraus werden zwei Schaltflächen, und jede gilt nur für ihre eigenen Hinweise; schreiben Sie beide gleich, wenn es dieselbe Antwort ist</translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation>%1 Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ChangeSince</name>
    <message>
        <source>a new error at %1</source>
        <translation>ein neuer Fehler bei %1</translation>
    </message>
    <message>
        <source>a new error about the whole file</source>
        <translation>ein neuer Fehler, der die ganze Datei betrifft</translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first at %1</source>
        <comment>%n new error, the first at %1</comment>
        <translation>
            <numerusform>%n neuer Fehler, der erste bei %1</numerusform>
            <numerusform>%n neue Fehler, der erste bei %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first about the whole file</source>
        <comment>%n new error, the first about the whole file</comment>
        <translation>
            <numerusform>%n neuer Fehler, der erste betrifft die ganze Datei</numerusform>
            <numerusform>%n neue Fehler, der erste betrifft die ganze Datei</numerusform>
        </translation>
    </message>
    <message>
        <source>a new warning at %1</source>
        <translation>eine neue Warnung bei %1</translation>
    </message>
    <message>
        <source>a new warning about the whole file</source>
        <translation>eine neue Warnung, die die ganze Datei betrifft</translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first at %1</source>
        <comment>%n new warning, the first at %1</comment>
        <translation>
            <numerusform>%n neue Warnung, die erste bei %1</numerusform>
            <numerusform>%n neue Warnungen, die erste bei %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first about the whole file</source>
        <comment>%n new warning, the first about the whole file</comment>
        <translation>
            <numerusform>%n neue Warnung, die erste betrifft die ganze Datei</numerusform>
            <numerusform>%n neue Warnungen, die erste betrifft die ganze Datei</numerusform>
        </translation>
    </message>
    <message>
        <source>the file cannot be read now</source>
        <translation>die Datei lässt sich jetzt nicht lesen</translation>
    </message>
    <message numerus="yes">
        <source>the table has %n columns now, %1 before</source>
        <comment>the table has %n column now, %1 before</comment>
        <translation>
            <numerusform>die Tabelle hat jetzt %n Spalte, vorher %1</numerusform>
            <numerusform>die Tabelle hat jetzt %n Spalten, vorher %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the column titles changed</source>
        <translation>die Spaltenüberschriften haben sich geändert</translation>
    </message>
</context>
<context>
    <name>quorinth::Checked16</name>
    <message>
        <source>overflow: %1 does not fit in a 16-bit integer</source>
        <translation>Überlauf: %1 passt nicht in eine 16-Bit-Ganzzahl</translation>
    </message>
</context>
<context>
    <name>quorinth::CodePage</name>
    <message>
        <source>its text is in code page %1, which cannot be read here</source>
        <translation>ihr Text steht in Codepage %1, die hier nicht gelesen werden kann</translation>
    </message>
</context>
<context>
    <name>quorinth::CommandLine</name>
    <message>
        <source>Play the content files and sounds of &lt;dir&gt; instead of the game&apos;s own.</source>
        <translation>Mit den Inhaltsdateien und Klängen aus &lt;dir&gt; statt den mitgelieferten spielen.</translation>
    </message>
    <message>
        <source>Check the content files of [file], a folder or a file to import (default: the content the game would play), report every problem and exit: 0 when the game can play both sets, 1 when it cannot, 2 when a file cannot be read at all.</source>
        <translation>Die Inhaltsdateien in [file] prüfen, einem Ordner oder einer zu importierenden Datei (ohne Angabe: der Inhalt, den das Spiel spielen würde), jedes Problem melden und beenden: 0, wenn das Spiel beide Sätze spielen kann, 1, wenn nicht, 2, wenn eine Datei gar nicht lesbar ist.</translation>
    </message>
    <message>
        <source>Draw the window &lt;n&gt; times larger, fonts included: a number from 1 to 4, decimals allowed, or &quot;fit&quot; for the largest window that fits the screen (for a projector). A number too large for the screen is lowered to fit.</source>
        <translation>Das Fenster &lt;n&gt;-mal größer zeichnen, samt Schrift: eine Zahl von 1 bis 4, auch mit Nachkommastellen, oder „fit“ für das größte Fenster, das auf den Bildschirm passt (für einen Beamer). Eine für den Bildschirm zu große Zahl wird passend verkleinert.</translation>
    </message>
    <message>
        <source>Make a content set of &lt;file&gt;, told by its content: %1. Clues come from the first column, answers from the second, or a question bank&apos;s questions and their answers. Needs --to. Exits with 0 when written, 1 when the file&apos;s content is refused, 2 when it cannot be read.</source>
        <translation>Aus &lt;file&gt; einen Inhaltssatz machen; die Art der Datei wird an ihrem Inhalt erkannt: %1. Die Hinweise kommen aus der ersten Spalte, die Antworten aus der zweiten, oder aus den Fragen einer Fragensammlung und ihren Antworten. Braucht --to. Endet mit 0, wenn geschrieben wurde, 1, wenn der Inhalt der Datei abgelehnt wird, 2, wenn sie nicht lesbar ist.</translation>
    </message>
    <message>
        <source>With --import: the folder to write the content files in (made if missing).</source>
        <translation>Mit --import: der Ordner, in den die Inhaltsdateien geschrieben werden (wird bei Bedarf angelegt).</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row holds column titles; skip it. Without --header or --no-header this is guessed.</source>
        <translation>Mit einer Datei zum Importieren, Spielen oder Prüfen: Die erste Zeile enthält Spaltenüberschriften und wird übersprungen. Ohne --header oder --no-header wird das erraten.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row is a question like the others.</source>
        <translation>Mit einer Datei zum Importieren, Spielen oder Prüfen: Die erste Zeile ist eine Frage wie alle anderen.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the columns of the clue and the answer, as letters or numbers (&quot;B,C&quot; or &quot;2,3&quot;).</source>
        <translation>Mit einer Datei zum Importieren, Spielen oder Prüfen: die Spalten für Hinweis und Antwort, als Buchstaben oder Zahlen („B,C“ oder „2,3“).</translation>
    </message>
    <message>
        <source>With --import: the answers are in the first column and the clues in the second.</source>
        <translation>Mit --import: Die Antworten stehen in der ersten Spalte und die Hinweise in der zweiten.</translation>
    </message>
    <message>
        <source>With --import: replace the content files the folder holds.</source>
        <translation>Mit --import: die Inhaltsdateien im Ordner ersetzen.</translation>
    </message>
    <message>
        <source>A quiz game: click the name that the clue describes.

It speaks the desktop&apos;s language. To pick another, start it as
LANGUAGE=fr quorinth (de, es, fr, it, nl, or en for English).</source>
        <translation>Ein Quizspiel: Klicken Sie auf den Namen, den der Hinweis beschreibt.

Es spricht die Sprache der Arbeitsumgebung. Für eine andere starten Sie es so:
LANGUAGE=fr quorinth (de, es, fr, it, nl oder en für Englisch).</translation>
    </message>
    <message>
        <source>A folder of content files to play, or a file that --import takes, imported into ~/.cache/quorinth and played; with --check: checked.</source>
        <translation>Ein Ordner mit Inhaltsdateien zum Spielen, oder eine Datei, die --import annimmt; sie wird nach ~/.cache/quorinth importiert und gespielt, mit --check geprüft.</translation>
    </message>
    <message>
        <source>--import takes a file and --to &lt;dir&gt;, and no other content</source>
        <translation>--import nimmt eine Datei und --to &lt;dir&gt;, aber keinen anderen Inhalt</translation>
    </message>
    <message>
        <source>--import needs --to &lt;dir&gt;, the folder to write the content in</source>
        <translation>--import braucht --to &lt;dir&gt;, den Ordner, in den der Inhalt geschrieben wird</translation>
    </message>
    <message>
        <source>--to, --swap and --force go with --import &lt;file&gt;</source>
        <translation>--to, --swap und --force gehören zu --import &lt;file&gt;</translation>
    </message>
    <message>
        <source>--header and --no-header say opposite things: give one</source>
        <translation>--header und --no-header widersprechen sich: Geben Sie nur eines an</translation>
    </message>
    <message>
        <source>one folder at a time</source>
        <translation>immer nur ein Ordner</translation>
    </message>
    <message>
        <source>name the folder once: as an argument or with --content</source>
        <translation>nennen Sie den Ordner nur einmal: als Argument oder mit --content</translation>
    </message>
    <message>
        <source>--content needs a folder, not an empty name</source>
        <translation>--content braucht einen Ordner, keinen leeren Namen</translation>
    </message>
    <message>
        <source>the folder to play needs a name, not an empty one</source>
        <translation>der Ordner zum Spielen braucht einen Namen, keinen leeren</translation>
    </message>
    <message>
        <source>--columns takes two different columns, the clue&apos;s and the answer&apos;s, as letters or numbers such as B,C or 2,3, up to ZZZ or %1, not &quot;%2&quot;</source>
        <translation>--columns nimmt zwei verschiedene Spalten, die des Hinweises und die der Antwort, als Buchstaben oder Zahlen wie B,C oder 2,3, bis ZZZ oder %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--zoom takes a number from 1 to 4, such as 2 or 1.5, or &quot;fit&quot;, not &quot;%1&quot;</source>
        <translation>--zoom nimmt eine Zahl von 1 bis 4, etwa 2 oder 1.5, oder „fit“, nicht „%1“</translation>
    </message>
    <message>
        <source>Show each sound cue on the window too: a right answer frames the button, a wrong one crosses it out. Without this, cues are shown only when they cannot be heard: no sound, or the output muted or at zero volume.</source>
        <translation>Jedes Tonsignal auch im Fenster zeigen: Eine richtige Antwort rahmt die Schaltfläche ein, eine falsche streicht sie durch. Ohne diese Option werden Signale nur gezeigt, wenn sie nicht zu hören sind: kein Ton, oder die Ausgabe stummgeschaltet oder auf Lautstärke null.</translation>
    </message>
    <message>
        <source>End each round with &quot;Game Over - Please Reset&quot; and the score alone. Without this, a window opens at the end with the clues missed, their answers and the wrong tries, to play the missed clues again, copy or save them.</source>
        <translation>Jede Runde nur mit „Game Over - Please Reset“ und dem Punktestand beenden. Ohne diese Option öffnet sich am Ende ein Fenster mit den verpassten Hinweisen, ihren Antworten und den Fehlversuchen, um die verpassten Hinweise noch einmal zu spielen, zu kopieren oder zu speichern.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: leave the wrong options of multiple-choice questions off the board, which otherwise fill its buttons beside the answers.</source>
        <translation>Mit einer Datei zum Importieren, Spielen oder Prüfen: die falschen Optionen von Multiple-Choice-Fragen nicht auf das Spielfeld setzen, die sonst neben den Antworten seine Schaltflächen füllen.</translation>
    </message>
    <message>
        <source>In the game, Tab and the arrow keys move between the controls, and Space or
Enter presses the one that has the focus.</source>
        <translation>Im Spiel wechseln Tab und die Pfeiltasten zwischen den Bedienelementen, und die Leertaste
oder Eingabe drückt das Element, das den Fokus hat.</translation>
    </message>
    <message>
        <source>Ctrl+O (or the window&apos;s context menu) opens another list or content folder, as does dropping one on the window; Ctrl+Shift+O shows again how the list in play is read.</source>
        <translation>Ctrl+O (oder das Kontextmenü des Fensters) öffnet eine andere Liste oder einen anderen Inhaltsordner, ebenso wie das Ablegen auf dem Fenster; Ctrl+Shift+O zeigt noch einmal, wie die gespielte Liste gelesen wird.</translation>
    </message>
    <message>
        <source>--header, --no-header, --columns and --no-wrong-options go with a file to import, play or check</source>
        <translation>--header, --no-header, --columns und --no-wrong-options gehören zu einer Datei zum Importieren, Spielen oder Prüfen</translation>
    </message>
</context>
<context>
    <name>quorinth::CompoundFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>sie lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>it lists no stream that can be read</source>
        <translation>sie enthält keinen lesbaren Datenstrom</translation>
    </message>
    <message>
        <source>it is a damaged Office file (%1)</source>
        <translation>sie ist eine beschädigte Office-Datei (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream cannot be found</source>
        <translation>sie ist beschädigt: ihr Datenstrom %1 ist nicht zu finden</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream claims %2 bytes, more than the whole file has</source>
        <translation>sie ist beschädigt: ihr Datenstrom %1 gibt %2 Bytes an, mehr als die ganze Datei hat</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream ends before its size</source>
        <translation>sie ist beschädigt: ihr Datenstrom %1 endet vor seiner angegebenen Größe</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheck</name>
    <message>
        <source>; this file seems to use &apos;;&apos; between clue and answer; save it with commas, or bring it in with --import</source>
        <translation>; diese Datei trennt Hinweis und Antwort anscheinend mit „;“: Speichern Sie sie mit Kommas, oder holen Sie sie mit --import herein</translation>
    </message>
    <message>
        <source>; this file seems to use tabs between clue and answer; save it with commas, or bring it in with --import</source>
        <translation>; diese Datei trennt Hinweis und Antwort anscheinend mit Tabulatoren: Speichern Sie sie mit Kommas, oder holen Sie sie mit --import herein</translation>
    </message>
    <message>
        <source>read as Windows-1252 because it is not UTF-8; save it as UTF-8 so that accents show the same everywhere</source>
        <translation>als Windows-1252 gelesen, weil sie kein UTF-8 ist; speichern Sie sie als UTF-8, damit Umlaute und Akzente überall gleich aussehen</translation>
    </message>
    <message>
        <source>text after a closing double quote starts a new field, which shifts every field after it; put that text inside the quotes</source>
        <translation>Text nach einem schließenden Anführungszeichen beginnt ein neues Feld und verschiebt alle folgenden Felder; setzen Sie diesen Text in die Anführungszeichen</translation>
    </message>
    <message>
        <source>&quot;&quot; in a field that does not start with a double quote stays two quotes; enclose the whole field in double quotes to show one</source>
        <translation>&quot;&quot; in einem Feld, das nicht mit einem Anführungszeichen beginnt, bleibt zwei Anführungszeichen; setzen Sie das ganze Feld in Anführungszeichen, damit nur eines erscheint</translation>
    </message>
    <message>
        <source>an empty name leaves its button blank (an empty line counts as a name)</source>
        <translation>ein leerer Name lässt seine Schaltfläche leer (eine leere Zeile zählt als Name)</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; begins or ends with a blank, which its answers must repeat exactly</source>
        <translation>der Name „%1“ beginnt oder endet mit einem Leerzeichen, das seine Antworten genau wiederholen müssen</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too wide for its button</source>
        <translation>der Name „%1“ ist zu breit für seine Schaltfläche</translation>
    </message>
    <message>
        <source>no pairs: the game shows no clue, and the first click on a name ends it</source>
        <translation>keine Paare: Das Spiel zeigt keinen Hinweis, und der erste Klick auf einen Namen beendet es</translation>
    </message>
    <message>
        <source>an empty clue</source>
        <translation>ein leerer Hinweis</translation>
    </message>
    <message>
        <source>the clue does not fit in the two lines of the clue box, so the player sees only part of it</source>
        <translation>der Hinweis passt nicht in die zwei Zeilen des Hinweisfelds, die Spielerin sieht also nur einen Teil davon</translation>
    </message>
    <message>
        <source>an empty answer needs a blank button: there is one at start-up, but after the second set none is blank, so the toggle will refuse to bring this set back</source>
        <translation>eine leere Antwort braucht eine leere Schaltfläche: Beim Start gibt es eine, nach dem zweiten Satz aber keine mehr, deshalb wird der Umschalter diesen Satz nicht zurückholen</translation>
    </message>
    <message>
        <source>missing, and so is %1: the game plays the first set alone, with the toggle greyed out</source>
        <translation>fehlt, ebenso %1: Das Spiel spielt nur den ersten Satz, der Umschalter ist ausgegraut</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: Fehler: %2</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: Warnung: %2</translation>
    </message>
    <message>
        <source>on line %1</source>
        <translation>in Zeile %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already %2: two buttons show it</source>
        <translation>der Name „%1“ steht schon %2: Zwei Schaltflächen zeigen ihn</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; looks like &quot;%2&quot; %3: they differ only in capitals, blanks or invisible characters, so two buttons look alike and only one answers each clue</source>
        <translation>der Name „%1“ sieht aus wie „%2“ %3: Sie unterscheiden sich nur in Groß- und Kleinschreibung, Leerzeichen oder unsichtbaren Zeichen; so sehen zwei Schaltflächen gleich aus, und nur eine beantwortet jeden Hinweis</translation>
    </message>
    <message>
        <source>the same clue as %1</source>
        <translation>derselbe Hinweis wie %1</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheckCommand</name>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>the game cannot play this content</source>
        <translation>das Spiel kann diesen Inhalt nicht spielen</translation>
    </message>
    <message>
        <source>the game can play the first set</source>
        <translation>das Spiel kann den ersten Satz spielen</translation>
    </message>
    <message>
        <source>the game can play both sets</source>
        <translation>das Spiel kann beide Sätze spielen</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentFile</name>
    <message>
        <source>a content file</source>
        <translation>eine Inhaltsdatei</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentImport</name>
    <message>
        <source>already holds %1; nothing was written (--force replaces them)</source>
        <translation>enthält schon %1; es wurde nichts geschrieben (--force ersetzt sie)</translation>
    </message>
    <message>
        <source>holds %1, which is not a file; nothing was written or removed</source>
        <translation>enthält %1, das keine Datei ist; es wurde nichts geschrieben oder entfernt</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentLocation</name>
    <message>
        <source>no content to play: none of these folders holds %1: %2</source>
        <translation>kein Inhalt zum Spielen: Keiner dieser Ordner enthält %1: %2</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentSet</name>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>a %1 name; a names file holds at most %2 names, one for each button (an empty line counts as an empty name)</source>
        <translation>ein %1 Name; eine Namensdatei enthält höchstens %2 Namen, einen für jede Schaltfläche (eine leere Zeile zählt als leerer Name)</translation>
    </message>
    <message>
        <source>a %1 pair; a pairs file holds at most %2 pairs</source>
        <translation>ein %1 Paar; eine Paardatei enthält höchstens %2 Paare</translation>
    </message>
    <message>
        <source>the last clue has no answer: the file ends after it (write the clue, a comma, then the answer)</source>
        <translation>der letzte Hinweis hat keine Antwort: Die Datei endet nach ihm (schreiben Sie den Hinweis, ein Komma, dann die Antwort)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names (did you mean &quot;%2&quot;?)</source>
        <translation>die Antwort „%1“ ist keiner der Namen (meinten Sie „%2“?)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names</source>
        <translation>die Antwort „%1“ ist keiner der Namen</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentWriter</name>
    <message>
        <source>the name &quot;%1&quot;</source>
        <translation>den Namen „%1“</translation>
    </message>
    <message>
        <source>this row</source>
        <translation>diese Zeile</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly; remove control characters such as Ctrl-Z</source>
        <translation>das Spiel würde %1 nicht genau so zurücklesen; entfernen Sie Steuerzeichen wie Strg-Z</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly (%2); remove control characters such as Ctrl-Z</source>
        <translation>das Spiel würde %1 nicht genau so zurücklesen (%2); entfernen Sie Steuerzeichen wie Strg-Z</translation>
    </message>
    <message>
        <source>the names</source>
        <translation>die Namen</translation>
    </message>
    <message>
        <source>the rows</source>
        <translation>die Zeilen</translation>
    </message>
</context>
<context>
    <name>quorinth::DeckShuffle</name>
    <message>
        <source>the random generator gave %1, which is outside 0 to 1</source>
        <translation>der Zufallsgenerator lieferte %1, das liegt außerhalb von 0 bis 1</translation>
    </message>
</context>
<context>
    <name>quorinth::DelimitedText</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>hier öffnet ein Anführungszeichen ein Feld, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>%1 in %2, separated by %3</source>
        <translation>%1 in %2, getrennt durch %3</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>quorinth::DisplayCheck</name>
    <message>
        <source>cannot open the display: DISPLAY is not set</source>
        <translation>die Anzeige lässt sich nicht öffnen: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>die Anzeige „%1“ lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>quorinth::FieldReader</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>hier öffnet ein Anführungszeichen ein Feld, das nie geschlossen wird</translation>
    </message>
</context>
<context>
    <name>quorinth::FixedArray</name>
    <message>
        <source>subscript out of range: %1(%2) is outside 1 to %3</source>
        <translation>Index außerhalb des Bereichs: %1(%2) liegt außerhalb von 1 bis %3</translation>
    </message>
</context>
<context>
    <name>quorinth::FolderOfLists</name>
    <message>
        <source>%1 holds no %2 to play, but %3 lists: %4. Open one of them: in the file manager, right-click it and choose Open With Quorinth, or type quorinth followed by its name, as in quorinth &quot;%5&quot;</source>
        <translation>%1 enthält keine %2 zum Spielen, aber %3 Listen: %4. Öffnen Sie eine davon: im Dateimanager mit einem Rechtsklick und „Öffnen mit Quorinth“, oder indem Sie quorinth und ihren Namen eingeben, etwa quorinth &quot;%5&quot;</translation>
    </message>
</context>
<context>
    <name>quorinth::Form1</name>
    <message>
        <source>Clue</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Name button %1</source>
        <translation>Namensschaltfläche %1</translation>
    </message>
</context>
<context>
    <name>quorinth::FormatTable</name>
    <message>
        <source>Anki notes</source>
        <translation>Anki-Notizen</translation>
    </message>
    <message>
        <source>spreadsheet text (CSV)</source>
        <translation>Tabellentext (CSV)</translation>
    </message>
    <message>
        <source>Moodle question bank (GIFT)</source>
        <translation>Moodle-Fragensammlung (GIFT)</translation>
    </message>
    <message>
        <source>KDE vocabulary (KWordQuiz)</source>
        <translation>KDE-Vokabeln (KWordQuiz)</translation>
    </message>
    <message>
        <source>Moodle question bank (Moodle XML)</source>
        <translation>Moodle-Fragensammlung (Moodle XML)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet</source>
        <translation>OpenDocument-Tabelle</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook</source>
        <translation>Excel-97-2003-Arbeitsmappe</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>Excel-Arbeitsmappe</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alle Listen</translation>
    </message>
</context>
<context>
    <name>quorinth::Game</name>
    <message>
        <source>Only one set: this content has no other set to switch to</source>
        <translation>Nur ein Satz: Dieser Inhalt hat keinen anderen Satz, zu dem umgeschaltet werden kann</translation>
    </message>
</context>
<context>
    <name>quorinth::GameShortcuts</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1 presses Reset and %2 the set toggle, wherever the focus is.</source>
        <translation>%1 drückt Reset und %2 den Satzumschalter, wo auch immer der Fokus ist.</translation>
    </message>
</context>
<context>
    <name>quorinth::GiftQuestions</name>
    <message>
        <source>this question&apos;s answers begin with &quot;{&quot; but no &quot;}&quot; ends them before the next blank line (a brace in a question&apos;s text is written &quot;\{&quot;)</source>
        <translation>die Antworten dieser Frage beginnen mit „{“, aber keine „}“ beendet sie vor der nächsten Leerzeile (eine geschweifte Klammer im Text einer Frage wird „\{“ geschrieben)</translation>
    </message>
    <message>
        <source>a Moodle question bank in GIFT format</source>
        <translation>eine Moodle-Fragensammlung im GIFT-Format</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>essay</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>numerical</source>
        <translation>numerisch</translation>
    </message>
    <message>
        <source>multiple choice without a correct option</source>
        <translation>Multiple Choice ohne richtige Option</translation>
    </message>
    <message>
        <source>short answer without a fully correct answer</source>
        <translation>Kurzantwort ohne ganz richtige Antwort</translation>
    </message>
</context>
<context>
    <name>quorinth::HeaderColumns</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2</source>
        <translation>Hinweise aus Spalte %1, Antworten aus Spalte %2</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2 (by the number, letter or text of an option in columns %3 to %4)</source>
        <translation>Hinweise aus Spalte %1, Antworten aus Spalte %2 (über die Nummer, den Buchstaben oder den Text einer Option in den Spalten %3 bis %4)</translation>
    </message>
</context>
<context>
    <name>quorinth::Iconv</name>
    <message>
        <source>cannot convert text from %1 to %2: %3</source>
        <translation>Text kann nicht von %1 nach %2 umgewandelt werden: %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportCommand</name>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n Name</numerusform>
            <numerusform>%n Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n Paar</numerusform>
            <numerusform>%n Paare</numerusform>
        </translation>
    </message>
    <message>
        <source>wrote set %1: %2 (%3) and %4 (%5)</source>
        <translation>Satz %1 geschrieben: %2 (%3) und %4 (%5)</translation>
    </message>
    <message>
        <source>more different answers than the %1 buttons of one board: two sets, which the New/Old button switches between</source>
        <translation>mehr verschiedene Antworten als die %1 Schaltflächen eines Spielfelds: zwei Sätze, zwischen denen die Schaltfläche New/Old umschaltet</translation>
    </message>
    <message>
        <source>removed %1, which belonged to the content replaced</source>
        <translation>%1 entfernt, es gehörte zum ersetzten Inhalt</translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1: gelesen als %2</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>das Spiel kann sie spielen</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 and %3</source>
        <extracomment>how many names: how many of them are answers and how many wrong options</extracomment>
        <translation>%1: %2 und %3</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <translation>
            <numerusform>%n falsche Option</numerusform>
            <numerusform>%n falsche Optionen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportPreview</name>
    <message>
        <source>the game&apos;s %1 made from it: %2</source>
        <translation>die daraus erstellte Datei %1 des Spiels: %2</translation>
    </message>
    <message>
        <source>the clue and the answer are in the same column: choose two different columns</source>
        <translation>Hinweis und Antwort stehen in derselben Spalte: Wählen Sie zwei verschiedene Spalten</translation>
    </message>
    <message>
        <source>Nothing can be played until the errors below are mended.</source>
        <translation>Es kann nichts gespielt werden, bis die Fehler unten behoben sind.</translation>
    </message>
    <message>
        <source>%1, %2: one board</source>
        <translation>%1, %2: ein Spielfeld</translation>
    </message>
    <message>
        <source>%1, %2: two boards of %3 and %4 names; New/Old switches between them</source>
        <translation>%1, %2: zwei Spielfelder mit %3 und %4 Namen; New/Old schaltet zwischen ihnen um</translation>
    </message>
    <message>
        <source>row %1 holds the column titles</source>
        <translation>Zeile %1 enthält die Spaltenüberschriften</translation>
    </message>
    <message>
        <source>line %1 holds the column titles</source>
        <translation>Zeile %1 enthält die Spaltenüberschriften</translation>
    </message>
    <message>
        <source>no column titles: row %1 is the first question</source>
        <translation>keine Spaltenüberschriften: Zeile %1 ist die erste Frage</translation>
    </message>
    <message>
        <source>no column titles: line %1 is the first question</source>
        <translation>keine Spaltenüberschriften: Zeile %1 ist die erste Frage</translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <comment>%n clue</comment>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <comment>%n name</comment>
        <translation>
            <numerusform>%n Name</numerusform>
            <numerusform>%n Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n rows above the table left out</source>
        <comment>%1; %n row above the table left out</comment>
        <translation>
            <numerusform>%1; %n Zeile über der Tabelle weggelassen</numerusform>
            <numerusform>%1; %n Zeilen über der Tabelle weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>in row %1</source>
        <translation>in Zeile %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <comment>%n answer</comment>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <comment>%n wrong option</comment>
        <translation>
            <numerusform>%n falsche Option</numerusform>
            <numerusform>%n falsche Optionen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2 and %3 on one board</source>
        <translation>%1; %2 und %3 auf einem Spielfeld</translation>
    </message>
    <message>
        <source>%1; %2 and %3 on two boards of %4 and %5 names; New/Old switches between them</source>
        <translation>%1; %2 und %3 auf zwei Spielfeldern mit %4 und %5 Namen; New/Old schaltet zwischen ihnen um</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n more wrong options left out, as a board has %2 buttons</source>
        <comment>%1; %n more wrong option left out, as a board has %2 buttons</comment>
        <translation>
            <numerusform>%1; %n weitere falsche Option weggelassen, da ein Spielfeld %2 Schaltflächen hat</numerusform>
            <numerusform>%1; %n weitere falsche Optionen weggelassen, da ein Spielfeld %2 Schaltflächen hat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportRefusal</name>
    <message>
        <source>cannot import</source>
        <translation>Import nicht möglich</translation>
    </message>
    <message>
        <source>it is encrypted (protected by a password); save it without a password</source>
        <translation>sie ist verschlüsselt (mit einem Passwort geschützt); speichern Sie sie ohne Passwort</translation>
    </message>
    <message>
        <source>it has more than %1 sheets, far more than any quiz</source>
        <translation>sie hat mehr als %1 Tabellenblätter, weit mehr als jedes Quiz</translation>
    </message>
    <message>
        <source>none of its sheets has cells</source>
        <translation>keines ihrer Tabellenblätter hat Zellen</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>ihr Teil %1 fehlt</translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation>ihr Teil %1 ist beschädigt (%2)</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportSource</name>
    <message>
        <source>it is not text, nor a workbook or anything else this import reads</source>
        <translation>sie ist weder Text noch eine Arbeitsmappe noch sonst etwas, das dieser Import lesen kann</translation>
    </message>
    <message>
        <source>this row has no clue (the clue goes in the first column and the answer in the second)</source>
        <translation>diese Zeile hat keinen Hinweis (der Hinweis gehört in die erste Spalte und die Antwort in die zweite)</translation>
    </message>
    <message>
        <source>this row has no answer (the clue goes in the first column and the answer in the second)</source>
        <translation>diese Zeile hat keine Antwort (der Hinweis gehört in die erste Spalte und die Antwort in die zweite)</translation>
    </message>
    <message>
        <source>this row has no clue (in column %1)</source>
        <translation>diese Zeile hat keinen Hinweis (in Spalte %1)</translation>
    </message>
    <message>
        <source>this row has no answer (in column %1)</source>
        <translation>diese Zeile hat keine Antwort (in Spalte %1)</translation>
    </message>
    <message>
        <source>more than %1 rows, more than two sets of %2 pairs hold; the rest is not read</source>
        <translation>mehr als %1 Zeilen, mehr als zwei Sätze mit je %2 Paaren fassen; der Rest wird nicht gelesen</translation>
    </message>
    <message>
        <source>this row has more than two columns; only the clue&apos;s and the answer&apos;s are read, here and in every row</source>
        <translation>diese Zeile hat mehr als zwei Spalten; nur die des Hinweises und die der Antwort werden gelesen, hier und in jeder anderen Zeile</translation>
    </message>
    <message>
        <source>the rows of its sheet &quot;%1&quot;, the first of %2 sheets with cells</source>
        <translation>die Zeilen ihres Tabellenblatts „%1“, des ersten von %2 Blättern mit Zellen</translation>
    </message>
    <message>
        <source>a workbook</source>
        <translation>eine Arbeitsmappe</translation>
    </message>
    <message>
        <source>a list to import</source>
        <translation>eine zu importierende Liste</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a Ctrl-Z here ends the text, as old editors marked the end of a file; what follows it is left out</source>
        <translation>ein Strg-Z beendet hier den Text, so wie alte Editoren das Ende einer Datei markierten; was danach kommt, wird weggelassen</translation>
    </message>
    <message>
        <source>%1, sheet &quot;%2&quot;</source>
        <translation>%1, Tabellenblatt „%2“</translation>
    </message>
    <message>
        <source>cannot import it: it is too large to import (reading it took more memory than there is)</source>
        <translation>Import nicht möglich: Sie ist zu groß (zum Lesen wäre mehr Speicher nötig, als vorhanden ist)</translation>
    </message>
    <message>
        <source>this row has text only beside the clue&apos;s and the answer&apos;s columns (%1 and %2); it is left out, and so is every other such row</source>
        <translation>diese Zeile hat Text nur neben den Spalten des Hinweises und der Antwort (%1 und %2); sie wird weggelassen, ebenso wie jede andere solche Zeile</translation>
    </message>
    <message>
        <source>the correct answer names option %1, which this row does not fill in</source>
        <translation>die richtige Antwort nennt Option %1, die diese Zeile nicht ausfüllt</translation>
    </message>
    <message>
        <source>the correct answer is a number, taken as the number of an option, though another option reads the same; here and in every such row</source>
        <translation>die richtige Antwort ist eine Zahl und wird als Nummer einer Option genommen, obwohl eine andere Option genauso lautet; hier und in jeder solchen Zeile</translation>
    </message>
</context>
<context>
    <name>quorinth::KvtmlReader</name>
    <message>
        <source>the entity &amp;%1; is not defined in the file and is left out</source>
        <translation>die Entität &amp;%1; ist in der Datei nicht definiert und wird weggelassen</translation>
    </message>
    <message>
        <source>it is XML but no vocabulary file that can be read (%1)</source>
        <translation>sie ist XML, aber keine lesbare Vokabeldatei (%1)</translation>
    </message>
    <message>
        <source>a KDE vocabulary file (kvtml)</source>
        <translation>eine KDE-Vokabeldatei (kvtml)</translation>
    </message>
    <message>
        <source>its top element is not &lt;kvtml&gt;</source>
        <translation>ihr oberstes Element ist nicht &lt;kvtml&gt;</translation>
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
            <numerusform>Der Ordner „%1“ enthält keine Inhaltsdateien, aber %n Liste. Welche soll &amp;gespielt werden?</numerusform>
            <numerusform>Der Ordner „%1“ enthält keine Inhaltsdateien, aber %n Listen. Welche soll &amp;gespielt werden?</numerusform>
        </translation>
    </message>
    <message>
        <source>Lists in %1</source>
        <translation>Listen in %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>quorinth::ListOpening</name>
    <message>
        <source>&amp;Open a list…</source>
        <translation>Liste ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Change how this list is read…</source>
        <translation>&amp;Ändern, wie diese Liste gelesen wird…</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Content folder (%1)</source>
        <translation>Inhaltsordner (%1)</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Liste öffnen</translation>
    </message>
</context>
<context>
    <name>quorinth::ListPreview</name>
    <message>
        <source>First row holds column &amp;titles</source>
        <translation>Erste Zeile enthält &amp;Spaltenüberschriften</translation>
    </message>
    <message>
        <source>&amp;Clue column:</source>
        <translation>&amp;Hinweisspalte:</translation>
    </message>
    <message>
        <source>&amp;Answer column:</source>
        <translation>&amp;Antwortspalte:</translation>
    </message>
    <message>
        <source>Quorinth: %1</source>
        <translation>Quorinth: %1</translation>
    </message>
    <message>
        <source>First row holds column titles</source>
        <translation>Erste Zeile enthält Spaltenüberschriften</translation>
    </message>
    <message>
        <source>Clue column</source>
        <translation>Hinweisspalte</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Antwortspalte</translation>
    </message>
    <message>
        <source>What will be played</source>
        <translation>Was gespielt wird</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fehler und Warnungen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Gelesen als %1.</translation>
    </message>
    <message>
        <source>No errors and no warnings.</source>
        <translation>Keine Fehler und keine Warnungen.</translation>
    </message>
    <message>
        <source>Clue column: %1</source>
        <translation>Hinweisspalte: %1</translation>
    </message>
    <message>
        <source>Answer column: %1</source>
        <translation>Antwortspalte: %1</translation>
    </message>
    <message>
        <source>Clue column %1, answer column %2. %3</source>
        <translation>Hinweisspalte %1, Antwortspalte %2. %3</translation>
    </message>
    <message>
        <source>Put the &amp;wrong options on the board</source>
        <translation>Die &amp;falschen Optionen auf das Spielfeld setzen</translation>
    </message>
    <message>
        <source>&amp;Swap clue and answer</source>
        <translation>Hinweis und Antwort &amp;tauschen</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Zeilen der Datei</translation>
    </message>
    <message>
        <source>Put the wrong options on the board</source>
        <translation>Die falschen Optionen auf das Spielfeld setzen</translation>
    </message>
    <message>
        <source>Swap clue and answer</source>
        <translation>Hinweis und Antwort tauschen</translation>
    </message>
    <message>
        <source>This list changed since you last played it: %1.</source>
        <translation>Diese Liste hat sich seit Ihrem letzten Spiel geändert: %1.</translation>
    </message>
</context>
<context>
    <name>quorinth::LoadedFormats</name>
    <message>
        <source>cannot load</source>
        <translation>Laden nicht möglich</translation>
    </message>
    <message>
        <source>%1 (the program reads a teacher&apos;s lists with it)</source>
        <translation>%1 (das Programm liest damit die Listen der Lehrkräfte)</translation>
    </message>
    <message>
        <source>there is no such file (the program reads a teacher&apos;s lists with it)</source>
        <translation>diese Datei gibt es nicht (das Programm liest damit die Listen der Lehrkräfte)</translation>
    </message>
</context>
<context>
    <name>quorinth::MissedCluesModel</name>
    <message>
        <source>Clue</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Wrong tries</source>
        <translation>Fehlversuche</translation>
    </message>
</context>
<context>
    <name>quorinth::MoodleXmlQuestions</name>
    <message>
        <source>it is a Moodle XML question bank that cannot be read (%1)</source>
        <translation>sie ist eine Moodle-XML-Fragensammlung, die sich nicht lesen lässt (%1)</translation>
    </message>
    <message>
        <source>a Moodle question bank in Moodle XML format</source>
        <translation>eine Moodle-Fragensammlung im Moodle-XML-Format</translation>
    </message>
    <message>
        <source>untyped</source>
        <translation>ohne Typ</translation>
    </message>
    <message>
        <source>%1 without a correct answer</source>
        <translation>%1 ohne richtige Antwort</translation>
    </message>
    <message>
        <source>its top element is not &lt;quiz&gt;</source>
        <translation>ihr oberstes Element ist nicht &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>quorinth::OdsWorkbook</name>
    <message>
        <source>its sheet %1 has text past row %2, the last a sheet can have</source>
        <translation>ihr Tabellenblatt %1 hat Text nach Zeile %2, der letzten, die ein Blatt haben kann</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation>eine OpenDocument-Tabelle (.ods)</translation>
    </message>
</context>
<context>
    <name>quorinth::OpenedFile</name>
    <message>
        <source>cannot import it</source>
        <translation>Import nicht möglich</translation>
    </message>
    <message>
        <source> (%1: quorinth --check %2 lists them)</source>
        <translation> (%1: quorinth --check %2 listet sie auf)</translation>
    </message>
    <message numerus="yes">
        <source>%n more errors</source>
        <translation>
            <numerusform>%n weiterer Fehler</numerusform>
            <numerusform>%n weitere Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1: gelesen als %2</translation>
    </message>
    <message>
        <source>%1: %2; clues from column %3, answers from column %4</source>
        <translation>%1: %2; Hinweise aus Spalte %3, Antworten aus Spalte %4</translation>
    </message>
    <message>
        <source>%1: to be played: %2</source>
        <translation>%1: wird gespielt: %2</translation>
    </message>
    <message>
        <source>the game cannot play it</source>
        <translation>das Spiel kann sie nicht spielen</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>das Spiel kann sie spielen</translation>
    </message>
</context>
<context>
    <name>quorinth::OptionColumns</name>
    <message>
        <source>the answers in column %1 are only numbers from %2 to %3, beside columns of options: they would be played as buttons named by those numbers instead of the options; title the option columns &quot;Answer 1&quot;, &quot;Answer 2&quot; ... and this one &quot;Correct answer&quot;, or choose the column that holds the answers</source>
        <translation>die Antworten in Spalte %1 sind nur Zahlen von %2 bis %3, neben Spalten mit Optionen: Sie würden als Schaltflächen mit diesen Zahlen statt der Optionen gespielt; überschreiben Sie die Optionsspalten mit „Antwort 1“, „Antwort 2“ … und diese mit „Richtige Antwort“, oder wählen Sie die Spalte, die die Antworten enthält</translation>
    </message>
</context>
<context>
    <name>quorinth::QuestionBank</name>
    <message>
        <source>this question has more than one correct option; the first is the answer</source>
        <translation>diese Frage hat mehr als eine richtige Option; die erste gilt als Antwort</translation>
    </message>
    <message numerus="yes">
        <source>%n questions are left out, of types a board of names cannot ask: %1</source>
        <comment>%n question is left out, of types a board of names cannot ask: %1</comment>
        <translation>
            <numerusform>%n Frage wird weggelassen, von einem Typ, den ein Spielfeld aus Namen nicht stellen kann: %1</numerusform>
            <numerusform>%n Fragen werden weggelassen, von Typen, die ein Spielfeld aus Namen nicht stellen kann: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::RecordPlace</name>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>quorinth::RecordTable</name>
    <message>
        <source> (clue)</source>
        <translation> (Hinweis)</translation>
    </message>
    <message>
        <source> (answer)</source>
        <translation> (Antwort)</translation>
    </message>
</context>
<context>
    <name>quorinth::RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>keine gewöhnliche Datei (%1)</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>Lesen nicht möglich</translation>
    </message>
    <message>
        <source>%1 MiB is too large for %2 (at most %3 MiB)</source>
        <translation>%1 MiB ist zu groß für %2 (höchstens %3 MiB)</translation>
    </message>
</context>
<context>
    <name>quorinth::RuntimeError</name>
    <message>
        <source>%1 %2: %3</source>
        <translation>%2: %1: %3</translation>
    </message>
    <message>
        <source>%1 it: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>an unexpected failure: %1</source>
        <translation>ein unerwarteter Fehler: %1</translation>
    </message>
</context>
<context>
    <name>quorinth::SafeXml</name>
    <message>
        <source>it declares a document type (DTD) of its own, which is refused: its entities could expand without end</source>
        <translation>sie erklärt einen eigenen Dokumenttyp (DTD), was abgelehnt wird: Seine Entitäten könnten sich endlos ausdehnen</translation>
    </message>
    <message>
        <source>an element has more than %1 attributes, far more than any real file has</source>
        <translation>ein Element hat mehr als %1 Attribute, weit mehr als jede echte Datei</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep, far deeper than any real file</source>
        <translation>Elemente mehr als %1 Ebenen tief verschachtelt, weit tiefer als in jeder echten Datei</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in force at once, far more than any real file has</source>
        <translation>mehr als %1 gleichzeitig gültige Namensraum-Deklarationen, weit mehr als jede echte Datei</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>quorinth::SetSplit</name>
    <message>
        <source>it holds no clue and answer to import</source>
        <translation>sie enthält keinen Hinweis und keine Antwort zum Importieren</translation>
    </message>
    <message>
        <source>%1 different answers, and a game holds at most %2 (two boards of %3): split the list into files of at most %2 different answers each; the %4rd new answer begins at row %5</source>
        <translation>%1 verschiedene Antworten, aber ein Spiel fasst höchstens %2 (zwei Spielfelder mit %3): Teilen Sie die Liste in Dateien mit höchstens %2 verschiedenen Antworten auf; die %4. neue Antwort beginnt in Zeile %5</translation>
    </message>
    <message>
        <source>set %1 would hold %2 pairs (with %3 names); a set holds at most %4</source>
        <translation>Satz %1 hätte %2 Paare (mit %3 Namen); ein Satz fasst höchstens %4</translation>
    </message>
</context>
<context>
    <name>quorinth::SheetCells</name>
    <message>
        <source>its cells add up to more than %1 MiB of text, far more than any quiz: it is too large to import</source>
        <translation>ihre Zellen ergeben zusammen mehr als %1 MiB Text, weit mehr als jedes Quiz: Sie ist zu groß zum Importieren</translation>
    </message>
    <message>
        <source>its sheet %1 has more than %2 cells, far more than any quiz</source>
        <translation>ihr Tabellenblatt %1 hat mehr als %2 Zellen, weit mehr als jedes Quiz</translation>
    </message>
    <message>
        <source>its formula has no saved value; open the workbook in its spreadsheet program and save it again</source>
        <translation>ihre Formel hat keinen gespeicherten Wert; öffnen Sie die Arbeitsmappe in ihrem Tabellenprogramm und speichern Sie sie erneut</translation>
    </message>
    <message>
        <source>it refers to shared text number %1, which the workbook does not have; the workbook is damaged</source>
        <translation>sie verweist auf den gemeinsamen Text Nummer %1, den die Arbeitsmappe nicht hat; die Arbeitsmappe ist beschädigt</translation>
    </message>
</context>
<context>
    <name>quorinth::StagedContent</name>
    <message>
        <source>cannot make</source>
        <translation>Anlegen nicht möglich</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <source>cannot lock</source>
        <translation>Sperren nicht möglich</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>Schreiben in den Ordner nicht möglich</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>Ersetzen nicht möglich</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryText</name>
    <message>
        <source>Missed at least once:</source>
        <translation>Mindestens einmal verpasst:</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Jeder Hinweis war beim ersten Versuch richtig.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>a missed clue, its answer and how many wrong tries it had</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <translation>Hinweise: %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>Beim ersten Versuch richtig: %1</translation>
    </message>
    <message>
        <source>Wrong tries: %1</source>
        <translation>Fehlversuche: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n wrong tries</source>
        <translation>
            <numerusform>%n Fehlversuch</numerusform>
            <numerusform>%n Fehlversuche</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. Clues: %1. Right at the first try: %2. Wrong tries: %3.</source>
        <translation>Spiel vorbei. Hinweise: %1. Beim ersten Versuch richtig: %2. Fehlversuche: %3.</translation>
    </message>
    <message>
        <source>cannot save the summary as</source>
        <translation>Zusammenfassung kann nicht gespeichert werden als</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryWindow</name>
    <message>
        <source>Quorinth: summary</source>
        <translation>Quorinth: Zusammenfassung</translation>
    </message>
    <message>
        <source>Missed clues</source>
        <translation>Verpasste Hinweise</translation>
    </message>
    <message>
        <source>&amp;Play the missed clues</source>
        <translation>Verpasste Hinweise &amp;spielen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>Spei&amp;chern…</translation>
    </message>
    <message>
        <source>&amp;Missed at least once:</source>
        <translation>&amp;Mindestens einmal verpasst:</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Jeder Hinweis war beim ersten Versuch richtig.</translation>
    </message>
    <message>
        <source>The summary is on the clipboard.</source>
        <translation>Die Zusammenfassung ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Save the missed clues</source>
        <translation>Verpasste Hinweise speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>missed-clues.csv</source>
        <translation>verpasste-hinweise.csv</translation>
    </message>
</context>
<context>
    <name>quorinth::TextDecoding</name>
    <message>
        <source>a NUL byte, which no text holds; save the file as UTF-8</source>
        <translation>ein NUL-Byte, das in keinem Text vorkommt; speichern Sie die Datei als UTF-8</translation>
    </message>
    <message>
        <source>byte %1 %2; save the file as UTF-8</source>
        <translation>Byte %1 %2; speichern Sie die Datei als UTF-8</translation>
    </message>
    <message>
        <source>is not valid UTF-16</source>
        <translation>ist kein gültiges UTF-16</translation>
    </message>
    <message>
        <source>looks like UTF-16 without a byte-order mark (a NUL byte at every other position); save it as UTF-8, or as &quot;Unicode&quot; with its byte-order mark</source>
        <translation>sieht aus wie UTF-16 ohne Byte-Reihenfolge-Markierung (an jeder zweiten Stelle ein NUL-Byte); speichern Sie sie als UTF-8, oder als „Unicode“ mit Byte-Reihenfolge-Markierung</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>is neither UTF-8 nor Windows-1252 text</source>
        <translation>ist weder UTF-8- noch Windows-1252-Text</translation>
    </message>
</context>
<context>
    <name>quorinth::TextHazards</name>
    <message>
        <source>the name has a line end inside, which its button cannot show</source>
        <translation>der Name enthält einen Zeilenumbruch, den seine Schaltfläche nicht zeigen kann</translation>
    </message>
    <message>
        <source>the name has a control character (%1), which shows as a box or not at all</source>
        <translation>der Name enthält ein Steuerzeichen (%1), das als Kästchen oder gar nicht erscheint</translation>
    </message>
    <message>
        <source>the clue has a control character (%1), which shows as a box or not at all</source>
        <translation>der Hinweis enthält ein Steuerzeichen (%1), das als Kästchen oder gar nicht erscheint</translation>
    </message>
    <message>
        <source>the name has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>der Name enthält ein bidirektionales Steuerzeichen (%1), das den Text um es herum umordnet</translation>
    </message>
    <message>
        <source>the clue has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>der Hinweis enthält ein bidirektionales Steuerzeichen (%1), das den Text um es herum umordnet</translation>
    </message>
</context>
<context>
    <name>quorinth::WorkbookSource</name>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>sie ist ein Word-Dokument, keine Arbeitsmappe</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>sie ist eine PowerPoint-Präsentation, keine Arbeitsmappe</translation>
    </message>
    <message>
        <source>it is an Anki package (.apkg); in Anki, export the deck as &quot;Notes in Plain Text&quot; and open that</source>
        <translation>sie ist ein Anki-Paket (.apkg); exportieren Sie den Stapel in Anki als „Notizen als reiner Text“ und öffnen Sie diese Datei</translation>
    </message>
    <message>
        <source>it is an OpenDocument file other than a spreadsheet (%1)</source>
        <translation>sie ist eine OpenDocument-Datei, aber keine Tabelle (%1)</translation>
    </message>
    <message>
        <source>it is a ZIP archive that holds no workbook</source>
        <translation>sie ist ein ZIP-Archiv ohne Arbeitsmappe</translation>
    </message>
    <message>
        <source>it is an encrypted ZIP archive (protected by a password)</source>
        <translation>sie ist ein verschlüsseltes ZIP-Archiv (mit einem Passwort geschützt)</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsWorkbook</name>
    <message>
        <source>it is an encrypted workbook (protected by a password); save it without a password</source>
        <translation>sie ist eine verschlüsselte Arbeitsmappe (mit einem Passwort geschützt); speichern Sie sie ohne Passwort</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook (.xls)</source>
        <translation>eine Excel-97-2003-Arbeitsmappe (.xls)</translation>
    </message>
    <message>
        <source>an Excel 5.0/95 workbook (.xls)</source>
        <translation>eine Excel-5.0/95-Arbeitsmappe (.xls)</translation>
    </message>
    <message>
        <source>its sheet %1 is said to begin inside another part</source>
        <translation>ihr Tabellenblatt %1 soll innerhalb eines anderen Teils beginnen</translation>
    </message>
    <message>
        <source>it is an Excel 4 (or older) workbook: save it in a newer format</source>
        <translation>sie ist eine Arbeitsmappe von Excel 4 (oder älter): Speichern Sie sie in einem neueren Format</translation>
    </message>
    <message>
        <source>it does not begin as a workbook does</source>
        <translation>sie beginnt nicht wie eine Arbeitsmappe</translation>
    </message>
    <message>
        <source>its list of sheets has no end</source>
        <translation>ihre Liste der Tabellenblätter hat kein Ende</translation>
    </message>
    <message>
        <source>its sheet %1 is not where the workbook says</source>
        <translation>ihr Tabellenblatt %1 ist nicht dort, wo die Arbeitsmappe es angibt</translation>
    </message>
    <message>
        <source>its sheet %1 has no end</source>
        <translation>ihr Tabellenblatt %1 hat kein Ende</translation>
    </message>
    <message>
        <source>a row of numbers has the wrong length</source>
        <translation>eine Zeile mit Zahlen hat die falsche Länge</translation>
    </message>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>sie ist ein Word-Dokument, keine Arbeitsmappe</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>sie ist eine PowerPoint-Präsentation, keine Arbeitsmappe</translation>
    </message>
    <message>
        <source>it is an Office file that holds no workbook</source>
        <translation>sie ist eine Office-Datei ohne Arbeitsmappe</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsxWorkbook</name>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation>eine Excel-Arbeitsmappe (.xlsx)</translation>
    </message>
    <message>
        <source>its sheet %1 has a row numbered %2, past the last row a sheet can have (%3)</source>
        <translation>ihr Tabellenblatt %1 hat eine Zeile mit der Nummer %2, nach der letzten Zeile, die ein Blatt haben kann (%3)</translation>
    </message>
</context>
<context>
    <name>quorinth::ZipArchive</name>
    <message>
        <source>it is a damaged or incomplete ZIP archive (%1)</source>
        <translation>sie ist ein beschädigtes oder unvollständiges ZIP-Archiv (%1)</translation>
    </message>
    <message>
        <source>its part %1 has no size in the ZIP directory</source>
        <translation>ihr Teil %1 hat im ZIP-Verzeichnis keine Größe</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2, far more than any quiz (at most %3 for the parts read); it may be a ZIP bomb</source>
        <translation>ihr Teil %1 wird entpackt %2 groß, weit mehr als jedes Quiz (höchstens %3 für die gelesenen Teile); es könnte eine ZIP-Bombe sein</translation>
    </message>
    <message>
        <source>its part %1 cannot be unpacked (%2)</source>
        <translation>ihr Teil %1 lässt sich nicht entpacken (%2)</translation>
    </message>
    <message>
        <source>its part %1 does not unpack to the size its ZIP directory gives</source>
        <translation>ihr Teil %1 wird nicht so groß entpackt, wie ihr ZIP-Verzeichnis angibt</translation>
    </message>
</context>
<context>
    <name>quorinth::main</name>
    <message>
        <source>--zoom %1 does not fit the screen&apos;s free area of %2 x %3 pixels: zoom %4 instead</source>
        <translation>--zoom %1 passt nicht in den freien Bereich des Bildschirms von %2 x %3 Pixeln: stattdessen Zoom %4</translation>
    </message>
    <message>
        <source>--zoom fit cannot measure the screen here: the window keeps its size</source>
        <translation>--zoom fit kann den Bildschirm hier nicht vermessen: Das Fenster behält seine Größe</translation>
    </message>
    <message>
        <source>cannot tell the program&apos;s own folder from /proc/self/exe: its content and modules are not looked for beside it</source>
        <translation>der Ordner des Programms lässt sich über /proc/self/exe nicht bestimmen: Inhalt und Module werden nicht neben ihm gesucht</translation>
    </message>
</context>
</TS>
