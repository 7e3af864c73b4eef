<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenten:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opdrachtregelopties.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Toont hulp, inclusief de eigen opties van Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont de versie.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Er ontbreekt een waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>quorinth::AnkiNotes</name>
    <message>
        <source>Anki notes</source>
        <translation>Anki-notities</translation>
    </message>
</context>
<context>
    <name>quorinth::BiffRecords</name>
    <message>
        <source>a sheet is said to begin past the end</source>
        <translation>een werkblad zou na het einde beginnen</translation>
    </message>
    <message>
        <source>it ends in the middle of a record</source>
        <translation>het houdt op midden in een record</translation>
    </message>
    <message>
        <source>a record is cut short</source>
        <translation>een record is afgekapt</translation>
    </message>
    <message>
        <source>it is damaged: %1 (byte %2 of its workbook)</source>
        <translation>het is beschadigd: %1 (byte %2 van de werkmap)</translation>
    </message>
    <message>
        <source>a record is shorter than its contents</source>
        <translation>een record is korter dan de inhoud</translation>
    </message>
    <message>
        <source>a character is split between records</source>
        <translation>een teken is over twee records verdeeld</translation>
    </message>
</context>
<context>
    <name>quorinth::CachedImport</name>
    <message>
        <source>cannot open</source>
        <translation>openen mislukt</translation>
    </message>
    <message>
        <source>it is neither a folder of content nor a file</source>
        <translation>het is geen inhoudsmap en ook geen bestand</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>schrijven mislukt</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>vervangen mislukt</translation>
    </message>
    <message>
        <source>no folder to keep the import in (neither XDG_CACHE_HOME nor HOME names an absolute path to a folder)</source>
        <translation>geen map om de import in te bewaren (XDG_CACHE_HOME noch HOME geeft een absoluut pad naar een map)</translation>
    </message>
    <message>
        <source>cannot make</source>
        <translation>aanmaken mislukt</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>schrijven in de map mislukt</translation>
    </message>
</context>
<context>
    <name>quorinth::CaptionButton</name>
    <message>
        <source>blank</source>
        <translation>leeg</translation>
    </message>
</context>
<context>
    <name>quorinth::CaseTwins</name>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on row %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>het antwoord &quot;%1&quot; verschilt van &quot;%2&quot; in rij %3 alleen in hoofdletters: dat worden twee knoppen, en elk telt alleen voor de eigen aanwijzingen; schrijf ze gelijk als het om hetzelfde antwoord gaat</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on line %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>het antwoord &quot;%1&quot; verschilt van &quot;%2&quot; op regel %3 alleen in hoofdletters: dat worden twee knoppen, en elk telt alleen voor de eigen aanwijzingen; schrijf ze gelijk als het om hetzelfde antwoord gaat</translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation>%1 rij %2: %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ChangeSince</name>
    <message>
        <source>a new error at %1</source>
        <translation>een nieuwe fout bij %1</translation>
    </message>
    <message>
        <source>a new error about the whole file</source>
        <translation>een nieuwe fout over het hele bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first at %1</source>
        <comment>%n new error, the first at %1</comment>
        <translation>
            <numerusform>%n nieuwe fout, de eerste bij %1</numerusform>
            <numerusform>%n nieuwe fouten, de eerste bij %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first about the whole file</source>
        <comment>%n new error, the first about the whole file</comment>
        <translation>
            <numerusform>%n nieuwe fout, de eerste over het hele bestand</numerusform>
            <numerusform>%n nieuwe fouten, de eerste over het hele bestand</numerusform>
        </translation>
    </message>
    <message>
        <source>a new warning at %1</source>
        <translation>een nieuwe waarschuwing bij %1</translation>
    </message>
    <message>
        <source>a new warning about the whole file</source>
        <translation>een nieuwe waarschuwing over het hele bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first at %1</source>
        <comment>%n new warning, the first at %1</comment>
        <translation>
            <numerusform>%n nieuwe waarschuwing, de eerste bij %1</numerusform>
            <numerusform>%n nieuwe waarschuwingen, de eerste bij %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first about the whole file</source>
        <comment>%n new warning, the first about the whole file</comment>
        <translation>
            <numerusform>%n nieuwe waarschuwing, de eerste over het hele bestand</numerusform>
            <numerusform>%n nieuwe waarschuwingen, de eerste over het hele bestand</numerusform>
        </translation>
    </message>
    <message>
        <source>the file cannot be read now</source>
        <translation>het bestand is nu niet te lezen</translation>
    </message>
    <message numerus="yes">
        <source>the table has %n columns now, %1 before</source>
        <comment>the table has %n column now, %1 before</comment>
        <translation>
            <numerusform>de tabel heeft nu %n kolom, eerst %1</numerusform>
            <numerusform>de tabel heeft nu %n kolommen, eerst %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the column titles changed</source>
        <translation>de kolomtitels zijn veranderd</translation>
    </message>
</context>
<context>
    <name>quorinth::Checked16</name>
    <message>
        <source>overflow: %1 does not fit in a 16-bit integer</source>
        <translation>overloop: %1 past niet in een 16-bits geheel getal</translation>
    </message>
</context>
<context>
    <name>quorinth::CodePage</name>
    <message>
        <source>its text is in code page %1, which cannot be read here</source>
        <translation>de tekst staat in codetabel %1, die hier niet te lezen is</translation>
    </message>
</context>
<context>
    <name>quorinth::CommandLine</name>
    <message>
        <source>Play the content files and sounds of &lt;dir&gt; instead of the game&apos;s own.</source>
        <translation>Spelen met de inhoudsbestanden en geluiden uit &lt;dir&gt; in plaats van die van het spel.</translation>
    </message>
    <message>
        <source>Check the content files of [file], a folder or a file to import (default: the content the game would play), report every problem and exit: 0 when the game can play both sets, 1 when it cannot, 2 when a file cannot be read at all.</source>
        <translation>De inhoudsbestanden van [file] controleren, een map of een bestand om te importeren (standaard: de inhoud die het spel zou spelen), elk probleem melden en stoppen: 0 als het spel beide sets kan spelen, 1 als dat niet kan, 2 als een bestand helemaal niet te lezen is.</translation>
    </message>
    <message>
        <source>Draw the window &lt;n&gt; times larger, fonts included: a number from 1 to 4, decimals allowed, or &quot;fit&quot; for the largest window that fits the screen (for a projector). A number too large for the screen is lowered to fit.</source>
        <translation>Het venster &lt;n&gt; keer groter tekenen, lettertypen inbegrepen: een getal van 1 tot 4, decimalen toegestaan, of &quot;fit&quot; voor het grootste venster dat op het scherm past (voor een beamer). Een getal dat te groot is voor het scherm wordt verlaagd tot het past.</translation>
    </message>
    <message>
        <source>Make a content set of &lt;file&gt;, told by its content: %1. Clues come from the first column, answers from the second, or a question bank&apos;s questions and their answers. Needs --to. Exits with 0 when written, 1 when the file&apos;s content is refused, 2 when it cannot be read.</source>
        <translation>Een inhoudsset maken van &lt;file&gt;, herkend aan de inhoud: %1. De aanwijzingen komen uit de eerste kolom, de antwoorden uit de tweede, of uit de vragen van een vragenbank en hun antwoorden. Vereist --to. Stopt met 0 als er geschreven is, 1 als de inhoud van het bestand geweigerd wordt, 2 als het niet te lezen is.</translation>
    </message>
    <message>
        <source>With --import: the folder to write the content files in (made if missing).</source>
        <translation>Met --import: de map waarin de inhoudsbestanden geschreven worden (aangemaakt als hij ontbreekt).</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row holds column titles; skip it. Without --header or --no-header this is guessed.</source>
        <translation>Met een bestand om te importeren, te spelen of te controleren: de eerste rij bevat kolomtitels en wordt overgeslagen. Zonder --header of --no-header wordt dit geraden.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row is a question like the others.</source>
        <translation>Met een bestand om te importeren, te spelen of te controleren: de eerste rij is een vraag zoals de andere.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the columns of the clue and the answer, as letters or numbers (&quot;B,C&quot; or &quot;2,3&quot;).</source>
        <translation>Met een bestand om te importeren, te spelen of te controleren: de kolommen van de aanwijzing en het antwoord, als letters of getallen (&quot;B,C&quot; of &quot;2,3&quot;).</translation>
    </message>
    <message>
        <source>With --import: the answers are in the first column and the clues in the second.</source>
        <translation>Met --import: de antwoorden staan in de eerste kolom en de aanwijzingen in de tweede.</translation>
    </message>
    <message>
        <source>With --import: replace the content files the folder holds.</source>
        <translation>Met --import: de inhoudsbestanden in de map vervangen.</translation>
    </message>
    <message>
        <source>A quiz game: click the name that the clue describes.

It speaks the desktop&apos;s language. To pick another, start it as
LANGUAGE=fr quorinth (de, es, fr, it, nl, or en for English).</source>
        <translation>Een quizspel: klik op de naam die de aanwijzing beschrijft.

Het spreekt de taal van de werkomgeving. Start het zo voor een andere taal:
LANGUAGE=fr quorinth (de, es, fr, it, nl, of en voor Engels).</translation>
    </message>
    <message>
        <source>A folder of content files to play, or a file that --import takes, imported into ~/.cache/quorinth and played; with --check: checked.</source>
        <translation>Een map met inhoudsbestanden om te spelen, of een bestand dat --import aanneemt, dat in ~/.cache/quorinth geïmporteerd en gespeeld wordt; met --check: gecontroleerd.</translation>
    </message>
    <message>
        <source>--import takes a file and --to &lt;dir&gt;, and no other content</source>
        <translation>--import neemt een bestand en --to &lt;dir&gt;, en geen andere inhoud</translation>
    </message>
    <message>
        <source>--import needs --to &lt;dir&gt;, the folder to write the content in</source>
        <translation>--import heeft --to &lt;dir&gt; nodig, de map waarin de inhoud geschreven wordt</translation>
    </message>
    <message>
        <source>--to, --swap and --force go with --import &lt;file&gt;</source>
        <translation>--to, --swap en --force horen bij --import &lt;file&gt;</translation>
    </message>
    <message>
        <source>--header and --no-header say opposite things: give one</source>
        <translation>--header en --no-header zeggen het tegenovergestelde: geef er één</translation>
    </message>
    <message>
        <source>one folder at a time</source>
        <translation>één map tegelijk</translation>
    </message>
    <message>
        <source>name the folder once: as an argument or with --content</source>
        <translation>noem de map één keer: als argument of met --content</translation>
    </message>
    <message>
        <source>--content needs a folder, not an empty name</source>
        <translation>--content heeft een map nodig, geen lege naam</translation>
    </message>
    <message>
        <source>the folder to play needs a name, not an empty one</source>
        <translation>de map om te spelen heeft een naam nodig, geen lege</translation>
    </message>
    <message>
        <source>--columns takes two different columns, the clue&apos;s and the answer&apos;s, as letters or numbers such as B,C or 2,3, up to ZZZ or %1, not &quot;%2&quot;</source>
        <translation>--columns neemt twee verschillende kolommen, die van de aanwijzing en die van het antwoord, als letters of getallen zoals B,C of 2,3, tot ZZZ of %1, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--zoom takes a number from 1 to 4, such as 2 or 1.5, or &quot;fit&quot;, not &quot;%1&quot;</source>
        <translation>--zoom neemt een getal van 1 tot 4, zoals 2 of 1.5, of &quot;fit&quot;, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Show each sound cue on the window too: a right answer frames the button, a wrong one crosses it out. Without this, cues are shown only when they cannot be heard: no sound, or the output muted or at zero volume.</source>
        <translation>Elk geluidssignaal ook in het venster tonen: een goed antwoord omlijst de knop, een fout antwoord streept hem door. Zonder deze optie worden signalen alleen getoond als ze niet te horen zijn: geen geluid, of de uitvoer gedempt of op volume nul.</translation>
    </message>
    <message>
        <source>End each round with &quot;Game Over - Please Reset&quot; and the score alone. Without this, a window opens at the end with the clues missed, their answers and the wrong tries, to play the missed clues again, copy or save them.</source>
        <translation>Elke ronde alleen met &quot;Game Over - Please Reset&quot; en de score beëindigen. Zonder deze optie opent aan het eind een venster met de gemiste aanwijzingen, hun antwoorden en de foute pogingen, om de gemiste aanwijzingen opnieuw te spelen, te kopiëren of op te slaan.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: leave the wrong options of multiple-choice questions off the board, which otherwise fill its buttons beside the answers.</source>
        <translation>Met een bestand om te importeren, te spelen of te controleren: de foute opties van meerkeuzevragen van het bord weglaten, die anders naast de antwoorden de knoppen vullen.</translation>
    </message>
    <message>
        <source>In the game, Tab and the arrow keys move between the controls, and Space or
Enter presses the one that has the focus.</source>
        <translation>In het spel gaan Tab en de pijltjestoetsen van het ene bedieningselement naar het andere, en Spatie of
Enter drukt op het element met de focus.</translation>
    </message>
    <message>
        <source>Ctrl+O (or the window&apos;s context menu) opens another list or content folder, as does dropping one on the window; Ctrl+Shift+O shows again how the list in play is read.</source>
        <translation>Ctrl+O (of het contextmenu van het venster) opent een andere lijst of inhoudsmap, net als er een op het venster neerzetten; Ctrl+Shift+O toont opnieuw hoe de lijst in het spel gelezen wordt.</translation>
    </message>
    <message>
        <source>--header, --no-header, --columns and --no-wrong-options go with a file to import, play or check</source>
        <translation>--header, --no-header, --columns en --no-wrong-options horen bij een bestand om te importeren, te spelen of te controleren</translation>
    </message>
</context>
<context>
    <name>quorinth::CompoundFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>het is niet te openen</translation>
    </message>
    <message>
        <source>it lists no stream that can be read</source>
        <translation>het bevat geen leesbare stroom</translation>
    </message>
    <message>
        <source>it is a damaged Office file (%1)</source>
        <translation>het is een beschadigd Office-bestand (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream cannot be found</source>
        <translation>het is beschadigd: de stroom %1 is niet te vinden</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream claims %2 bytes, more than the whole file has</source>
        <translation>het is beschadigd: de stroom %1 zegt %2 bytes te hebben, meer dan het hele bestand</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream ends before its size</source>
        <translation>het is beschadigd: de stroom %1 houdt op voor zijn opgegeven grootte</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheck</name>
    <message>
        <source>; this file seems to use &apos;;&apos; between clue and answer; save it with commas, or bring it in with --import</source>
        <translation>; dit bestand lijkt aanwijzing en antwoord met &apos;;&apos; te scheiden: sla het op met komma&apos;s, of haal het binnen met --import</translation>
    </message>
    <message>
        <source>; this file seems to use tabs between clue and answer; save it with commas, or bring it in with --import</source>
        <translation>; dit bestand lijkt aanwijzing en antwoord met tabs te scheiden: sla het op met komma&apos;s, of haal het binnen met --import</translation>
    </message>
    <message>
        <source>read as Windows-1252 because it is not UTF-8; save it as UTF-8 so that accents show the same everywhere</source>
        <translation>gelezen als Windows-1252 omdat het geen UTF-8 is; sla het op als UTF-8, zodat accenten overal hetzelfde worden getoond</translation>
    </message>
    <message>
        <source>text after a closing double quote starts a new field, which shifts every field after it; put that text inside the quotes</source>
        <translation>tekst na een sluitend aanhalingsteken begint een nieuw veld, waardoor alle volgende velden verschuiven; zet die tekst binnen de aanhalingstekens</translation>
    </message>
    <message>
        <source>&quot;&quot; in a field that does not start with a double quote stays two quotes; enclose the whole field in double quotes to show one</source>
        <translation>&quot;&quot; in een veld dat niet met een aanhalingsteken begint, blijft twee aanhalingstekens; zet het hele veld tussen aanhalingstekens om er één te tonen</translation>
    </message>
    <message>
        <source>an empty name leaves its button blank (an empty line counts as a name)</source>
        <translation>een lege naam laat de knop leeg (een lege regel telt als een naam)</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; begins or ends with a blank, which its answers must repeat exactly</source>
        <translation>de naam &quot;%1&quot; begint of eindigt met een spatie, die de antwoorden precies moeten herhalen</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too wide for its button</source>
        <translation>de naam &quot;%1&quot; is te breed voor zijn knop</translation>
    </message>
    <message>
        <source>no pairs: the game shows no clue, and the first click on a name ends it</source>
        <translation>geen paren: het spel toont geen aanwijzing, en de eerste klik op een naam beëindigt het</translation>
    </message>
    <message>
        <source>an empty clue</source>
        <translation>een lege aanwijzing</translation>
    </message>
    <message>
        <source>the clue does not fit in the two lines of the clue box, so the player sees only part of it</source>
        <translation>de aanwijzing past niet in de twee regels van het aanwijzingsvak, dus de speler ziet er maar een deel van</translation>
    </message>
    <message>
        <source>an empty answer needs a blank button: there is one at start-up, but after the second set none is blank, so the toggle will refuse to bring this set back</source>
        <translation>een leeg antwoord heeft een lege knop nodig: bij de start is die er, maar na de tweede set is er geen meer leeg, dus de wisselknop zal weigeren deze set terug te halen</translation>
    </message>
    <message>
        <source>missing, and so is %1: the game plays the first set alone, with the toggle greyed out</source>
        <translation>ontbreekt, net als %1: het spel speelt alleen de eerste set, met de wisselknop grijs</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: fout: %2</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: waarschuwing: %2</translation>
    </message>
    <message>
        <source>on line %1</source>
        <translation>op regel %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already %2: two buttons show it</source>
        <translation>de naam &quot;%1&quot; staat al %2: twee knoppen tonen hem</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; looks like &quot;%2&quot; %3: they differ only in capitals, blanks or invisible characters, so two buttons look alike and only one answers each clue</source>
        <translation>de naam &quot;%1&quot; lijkt op &quot;%2&quot; %3: ze verschillen alleen in hoofdletters, spaties of onzichtbare tekens, dus twee knoppen lijken op elkaar en maar één beantwoordt elke aanwijzing</translation>
    </message>
    <message>
        <source>the same clue as %1</source>
        <translation>dezelfde aanwijzing als %1</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheckCommand</name>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fouten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n waarschuwing</numerusform>
            <numerusform>%n waarschuwingen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>the game cannot play this content</source>
        <translation>het spel kan deze inhoud niet spelen</translation>
    </message>
    <message>
        <source>the game can play the first set</source>
        <translation>het spel kan de eerste set spelen</translation>
    </message>
    <message>
        <source>the game can play both sets</source>
        <translation>het spel kan beide sets spelen</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentFile</name>
    <message>
        <source>a content file</source>
        <translation>een inhoudsbestand</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentImport</name>
    <message>
        <source>already holds %1; nothing was written (--force replaces them)</source>
        <translation>bevat al %1; er is niets geschreven (--force vervangt ze)</translation>
    </message>
    <message>
        <source>holds %1, which is not a file; nothing was written or removed</source>
        <translation>bevat %1, dat geen bestand is; er is niets geschreven of verwijderd</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentLocation</name>
    <message>
        <source>no content to play: none of these folders holds %1: %2</source>
        <translation>geen inhoud om te spelen: geen van deze mappen bevat %1: %2</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentSet</name>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>a %1 name; a names file holds at most %2 names, one for each button (an empty line counts as an empty name)</source>
        <translation>een %1 naam; een namenbestand bevat hoogstens %2 namen, één per knop (een lege regel telt als een lege naam)</translation>
    </message>
    <message>
        <source>a %1 pair; a pairs file holds at most %2 pairs</source>
        <translation>een %1 paar; een parenbestand bevat hoogstens %2 paren</translation>
    </message>
    <message>
        <source>the last clue has no answer: the file ends after it (write the clue, a comma, then the answer)</source>
        <translation>de laatste aanwijzing heeft geen antwoord: het bestand houdt erna op (schrijf de aanwijzing, een komma en dan het antwoord)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names (did you mean &quot;%2&quot;?)</source>
        <translation>het antwoord &quot;%1&quot; is geen van de namen (bedoelde u &quot;%2&quot;?)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names</source>
        <translation>het antwoord &quot;%1&quot; is geen van de namen</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentWriter</name>
    <message>
        <source>the name &quot;%1&quot;</source>
        <translation>de naam &quot;%1&quot;</translation>
    </message>
    <message>
        <source>this row</source>
        <translation>deze rij</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly; remove control characters such as Ctrl-Z</source>
        <translation>het spel zou %1 niet precies zo teruglezen; verwijder stuurtekens zoals Ctrl-Z</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly (%2); remove control characters such as Ctrl-Z</source>
        <translation>het spel zou %1 niet precies zo teruglezen (%2); verwijder stuurtekens zoals Ctrl-Z</translation>
    </message>
    <message>
        <source>the names</source>
        <translation>de namen</translation>
    </message>
    <message>
        <source>the rows</source>
        <translation>de rijen</translation>
    </message>
</context>
<context>
    <name>quorinth::DeckShuffle</name>
    <message>
        <source>the random generator gave %1, which is outside 0 to 1</source>
        <translation>de toevalsgenerator gaf %1, en dat ligt buiten 0 tot 1</translation>
    </message>
</context>
<context>
    <name>quorinth::DelimitedText</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>een aanhalingsteken opent hier een veld dat nooit gesloten wordt</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabs</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>spaties</translation>
    </message>
    <message>
        <source>%1 in %2, separated by %3</source>
        <translation>%1 in %2, gescheiden door %3</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
</context>
<context>
    <name>quorinth::DisplayCheck</name>
    <message>
        <source>cannot open the display: DISPLAY is not set</source>
        <translation>kan het beeldscherm niet openen: DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>kan het beeldscherm &quot;%1&quot; niet openen</translation>
    </message>
</context>
<context>
    <name>quorinth::FieldReader</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>een aanhalingsteken opent hier een veld dat nooit gesloten wordt</translation>
    </message>
</context>
<context>
    <name>quorinth::FixedArray</name>
    <message>
        <source>subscript out of range: %1(%2) is outside 1 to %3</source>
        <translation>index buiten bereik: %1(%2) ligt buiten 1 tot %3</translation>
    </message>
</context>
<context>
    <name>quorinth::FolderOfLists</name>
    <message>
        <source>%1 holds no %2 to play, but %3 lists: %4. Open one of them: in the file manager, right-click it and choose Open With Quorinth, or type quorinth followed by its name, as in quorinth &quot;%5&quot;</source>
        <translation>%1 bevat geen %2 om te spelen, maar wel %3 lijsten: %4. Open er één: klik er in het bestandsbeheer met de rechtermuisknop op en kies Openen met Quorinth, of typ quorinth gevolgd door de naam, bijvoorbeeld quorinth &quot;%5&quot;</translation>
    </message>
</context>
<context>
    <name>quorinth::Form1</name>
    <message>
        <source>Clue</source>
        <translation>Aanwijzing</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Name button %1</source>
        <translation>Naamknop %1</translation>
    </message>
</context>
<context>
    <name>quorinth::FormatTable</name>
    <message>
        <source>Anki notes</source>
        <translation>Anki-notities</translation>
    </message>
    <message>
        <source>spreadsheet text (CSV)</source>
        <translation>rekenbladtekst (CSV)</translation>
    </message>
    <message>
        <source>Moodle question bank (GIFT)</source>
        <translation>Moodle-vragenbank (GIFT)</translation>
    </message>
    <message>
        <source>KDE vocabulary (KWordQuiz)</source>
        <translation>KDE-woordenlijst (KWordQuiz)</translation>
    </message>
    <message>
        <source>Moodle question bank (Moodle XML)</source>
        <translation>Moodle-vragenbank (Moodle XML)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet</source>
        <translation>OpenDocument-rekenblad</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook</source>
        <translation>Excel 97-2003-werkmap</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>Excel-werkmap</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alle lijsten</translation>
    </message>
</context>
<context>
    <name>quorinth::Game</name>
    <message>
        <source>Only one set: this content has no other set to switch to</source>
        <translation>Maar één set: deze inhoud heeft geen andere set om naar te wisselen</translation>
    </message>
</context>
<context>
    <name>quorinth::GameShortcuts</name>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source>%1 presses Reset and %2 the set toggle, wherever the focus is.</source>
        <translation>%1 drukt op Reset en %2 op de setknop, waar de focus ook is.</translation>
    </message>
</context>
<context>
    <name>quorinth::GiftQuestions</name>
    <message>
        <source>this question&apos;s answers begin with &quot;{&quot; but no &quot;}&quot; ends them before the next blank line (a brace in a question&apos;s text is written &quot;\{&quot;)</source>
        <translation>de antwoorden van deze vraag beginnen met &quot;{&quot;, maar geen &quot;}&quot; sluit ze af voor de volgende lege regel (een accolade in de tekst van een vraag schrijf je als &quot;\{&quot;)</translation>
    </message>
    <message>
        <source>a Moodle question bank in GIFT format</source>
        <translation>een Moodle-vragenbank in GIFT-formaat</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beschrijving</translation>
    </message>
    <message>
        <source>essay</source>
        <translation>open vraag</translation>
    </message>
    <message>
        <source>numerical</source>
        <translation>numeriek</translation>
    </message>
    <message>
        <source>multiple choice without a correct option</source>
        <translation>meerkeuze zonder juiste optie</translation>
    </message>
    <message>
        <source>short answer without a fully correct answer</source>
        <translation>kort antwoord zonder volledig juist antwoord</translation>
    </message>
</context>
<context>
    <name>quorinth::HeaderColumns</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2</source>
        <translation>aanwijzingen uit kolom %1, antwoorden uit kolom %2</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2 (by the number, letter or text of an option in columns %3 to %4)</source>
        <translation>aanwijzingen uit kolom %1, antwoorden uit kolom %2 (via het nummer, de letter of de tekst van een optie in de kolommen %3 tot %4)</translation>
    </message>
</context>
<context>
    <name>quorinth::Iconv</name>
    <message>
        <source>cannot convert text from %1 to %2: %3</source>
        <translation>kan tekst niet omzetten van %1 naar %2: %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportCommand</name>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n naam</numerusform>
            <numerusform>%n namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n paar</numerusform>
            <numerusform>%n paren</numerusform>
        </translation>
    </message>
    <message>
        <source>wrote set %1: %2 (%3) and %4 (%5)</source>
        <translation>set %1 geschreven: %2 (%3) en %4 (%5)</translation>
    </message>
    <message>
        <source>more different answers than the %1 buttons of one board: two sets, which the New/Old button switches between</source>
        <translation>meer verschillende antwoorden dan de %1 knoppen van één bord: twee sets, waartussen de knop New/Old wisselt</translation>
    </message>
    <message>
        <source>removed %1, which belonged to the content replaced</source>
        <translation>%1 verwijderd, dat bij de vervangen inhoud hoorde</translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1: gelezen als %2</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>het spel kan het spelen</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>er is niets geschreven</translation>
    </message>
    <message>
        <source>%1: %2 and %3</source>
        <extracomment>how many names: how many of them are answers and how many wrong options</extracomment>
        <translation>%1: %2 en %3</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n antwoord</numerusform>
            <numerusform>%n antwoorden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <translation>
            <numerusform>%n foute optie</numerusform>
            <numerusform>%n foute opties</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportPreview</name>
    <message>
        <source>the game&apos;s %1 made from it: %2</source>
        <translation>het daaruit gemaakte %1 van het spel: %2</translation>
    </message>
    <message>
        <source>the clue and the answer are in the same column: choose two different columns</source>
        <translation>de aanwijzing en het antwoord staan in dezelfde kolom: kies twee verschillende kolommen</translation>
    </message>
    <message>
        <source>Nothing can be played until the errors below are mended.</source>
        <translation>Er kan niets gespeeld worden tot de fouten hieronder verholpen zijn.</translation>
    </message>
    <message>
        <source>%1, %2: one board</source>
        <translation>%1, %2: één bord</translation>
    </message>
    <message>
        <source>%1, %2: two boards of %3 and %4 names; New/Old switches between them</source>
        <translation>%1, %2: twee borden met %3 en %4 namen; New/Old wisselt ertussen</translation>
    </message>
    <message>
        <source>row %1 holds the column titles</source>
        <translation>rij %1 bevat de kolomtitels</translation>
    </message>
    <message>
        <source>line %1 holds the column titles</source>
        <translation>regel %1 bevat de kolomtitels</translation>
    </message>
    <message>
        <source>no column titles: row %1 is the first question</source>
        <translation>geen kolomtitels: rij %1 is de eerste vraag</translation>
    </message>
    <message>
        <source>no column titles: line %1 is the first question</source>
        <translation>geen kolomtitels: regel %1 is de eerste vraag</translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <comment>%n clue</comment>
        <translation>
            <numerusform>%n aanwijzing</numerusform>
            <numerusform>%n aanwijzingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <comment>%n name</comment>
        <translation>
            <numerusform>%n naam</numerusform>
            <numerusform>%n namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n rows above the table left out</source>
        <comment>%1; %n row above the table left out</comment>
        <translation>
            <numerusform>%1; %n rij boven de tabel weggelaten</numerusform>
            <numerusform>%1; %n rijen boven de tabel weggelaten</numerusform>
        </translation>
    </message>
    <message>
        <source>in row %1</source>
        <translation>in rij %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <comment>%n answer</comment>
        <translation>
            <numerusform>%n antwoord</numerusform>
            <numerusform>%n antwoorden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <comment>%n wrong option</comment>
        <translation>
            <numerusform>%n foute optie</numerusform>
            <numerusform>%n foute opties</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2 and %3 on one board</source>
        <translation>%1; %2 en %3 op één bord</translation>
    </message>
    <message>
        <source>%1; %2 and %3 on two boards of %4 and %5 names; New/Old switches between them</source>
        <translation>%1; %2 en %3 op twee borden met %4 en %5 namen; New/Old wisselt ertussen</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n more wrong options left out, as a board has %2 buttons</source>
        <comment>%1; %n more wrong option left out, as a board has %2 buttons</comment>
        <translation>
            <numerusform>%1; nog %n foute optie weggelaten, want een bord heeft %2 knoppen</numerusform>
            <numerusform>%1; nog %n foute opties weggelaten, want een bord heeft %2 knoppen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportRefusal</name>
    <message>
        <source>cannot import</source>
        <translation>importeren mislukt</translation>
    </message>
    <message>
        <source>it is encrypted (protected by a password); save it without a password</source>
        <translation>het is versleuteld (met een wachtwoord beveiligd); sla het op zonder wachtwoord</translation>
    </message>
    <message>
        <source>it has more than %1 sheets, far more than any quiz</source>
        <translation>het heeft meer dan %1 werkbladen, veel meer dan welke quiz ook</translation>
    </message>
    <message>
        <source>none of its sheets has cells</source>
        <translation>geen van de werkbladen heeft cellen</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>het onderdeel %1 ontbreekt</translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation>het onderdeel %1 is beschadigd (%2)</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportSource</name>
    <message>
        <source>it is not text, nor a workbook or anything else this import reads</source>
        <translation>het is geen tekst, geen werkmap en ook niets anders dat deze import kan lezen</translation>
    </message>
    <message>
        <source>this row has no clue (the clue goes in the first column and the answer in the second)</source>
        <translation>deze rij heeft geen aanwijzing (de aanwijzing hoort in de eerste kolom en het antwoord in de tweede)</translation>
    </message>
    <message>
        <source>this row has no answer (the clue goes in the first column and the answer in the second)</source>
        <translation>deze rij heeft geen antwoord (de aanwijzing hoort in de eerste kolom en het antwoord in de tweede)</translation>
    </message>
    <message>
        <source>this row has no clue (in column %1)</source>
        <translation>deze rij heeft geen aanwijzing (in kolom %1)</translation>
    </message>
    <message>
        <source>this row has no answer (in column %1)</source>
        <translation>deze rij heeft geen antwoord (in kolom %1)</translation>
    </message>
    <message>
        <source>more than %1 rows, more than two sets of %2 pairs hold; the rest is not read</source>
        <translation>meer dan %1 rijen, meer dan in twee sets van %2 paren past; de rest wordt niet gelezen</translation>
    </message>
    <message>
        <source>this row has more than two columns; only the clue&apos;s and the answer&apos;s are read, here and in every row</source>
        <translation>deze rij heeft meer dan twee kolommen; alleen die van de aanwijzing en die van het antwoord worden gelezen, hier en in elke rij</translation>
    </message>
    <message>
        <source>the rows of its sheet &quot;%1&quot;, the first of %2 sheets with cells</source>
        <translation>de rijen van het werkblad &quot;%1&quot;, het eerste van %2 werkbladen met cellen</translation>
    </message>
    <message>
        <source>a workbook</source>
        <translation>een werkmap</translation>
    </message>
    <message>
        <source>a list to import</source>
        <translation>een lijst om te importeren</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>a Ctrl-Z here ends the text, as old editors marked the end of a file; what follows it is left out</source>
        <translation>een Ctrl-Z beëindigt hier de tekst, zoals oude editors het einde van een bestand aangaven; wat erna komt, wordt weggelaten</translation>
    </message>
    <message>
        <source>%1, sheet &quot;%2&quot;</source>
        <translation>%1, werkblad &quot;%2&quot;</translation>
    </message>
    <message>
        <source>cannot import it: it is too large to import (reading it took more memory than there is)</source>
        <translation>importeren mislukt: het is te groot (om het te lezen was meer geheugen nodig dan er is)</translation>
    </message>
    <message>
        <source>this row has text only beside the clue&apos;s and the answer&apos;s columns (%1 and %2); it is left out, and so is every other such row</source>
        <translation>deze rij heeft alleen tekst naast de kolommen van de aanwijzing en het antwoord (%1 en %2); ze wordt weggelaten, net als elke andere zulke rij</translation>
    </message>
    <message>
        <source>the correct answer names option %1, which this row does not fill in</source>
        <translation>het juiste antwoord noemt optie %1, die deze rij niet invult</translation>
    </message>
    <message>
        <source>the correct answer is a number, taken as the number of an option, though another option reads the same; here and in every such row</source>
        <translation>het juiste antwoord is een getal, opgevat als het nummer van een optie, al luidt een andere optie hetzelfde; hier en in elke zulke rij</translation>
    </message>
</context>
<context>
    <name>quorinth::KvtmlReader</name>
    <message>
        <source>the entity &amp;%1; is not defined in the file and is left out</source>
        <translation>de entiteit &amp;%1; is niet in het bestand gedefinieerd en wordt weggelaten</translation>
    </message>
    <message>
        <source>it is XML but no vocabulary file that can be read (%1)</source>
        <translation>het is XML, maar geen leesbaar woordenlijstbestand (%1)</translation>
    </message>
    <message>
        <source>a KDE vocabulary file (kvtml)</source>
        <translation>een KDE-woordenlijstbestand (kvtml)</translation>
    </message>
    <message>
        <source>its top element is not &lt;kvtml&gt;</source>
        <translation>het hoofdelement is niet &lt;kvtml&gt;</translation>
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
            <numerusform>De map ‘%1’ bevat geen inhoudsbestanden, maar wel %n lijst. Welke moet er &amp;gespeeld worden?</numerusform>
            <numerusform>De map ‘%1’ bevat geen inhoudsbestanden, maar wel %n lijsten. Welke moet er &amp;gespeeld worden?</numerusform>
        </translation>
    </message>
    <message>
        <source>Lists in %1</source>
        <translation>Lijsten in %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
</context>
<context>
    <name>quorinth::ListOpening</name>
    <message>
        <source>&amp;Open a list…</source>
        <translation>Lijst &amp;openen…</translation>
    </message>
    <message>
        <source>&amp;Change how this list is read…</source>
        <translation>&amp;Wijzigen hoe deze lijst gelezen wordt…</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Lijsten</translation>
    </message>
    <message>
        <source>Content folder (%1)</source>
        <translation>Inhoudsmap (%1)</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Lijst openen</translation>
    </message>
</context>
<context>
    <name>quorinth::ListPreview</name>
    <message>
        <source>First row holds column &amp;titles</source>
        <translation>Eerste rij bevat &amp;kolomtitels</translation>
    </message>
    <message>
        <source>&amp;Clue column:</source>
        <translation>Kolom met &amp;aanwijzingen:</translation>
    </message>
    <message>
        <source>&amp;Answer column:</source>
        <translation>Kolom met a&amp;ntwoorden:</translation>
    </message>
    <message>
        <source>Quorinth: %1</source>
        <translation>Quorinth: %1</translation>
    </message>
    <message>
        <source>First row holds column titles</source>
        <translation>Eerste rij bevat kolomtitels</translation>
    </message>
    <message>
        <source>Clue column</source>
        <translation>Kolom met aanwijzingen</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Kolom met antwoorden</translation>
    </message>
    <message>
        <source>What will be played</source>
        <translation>Wat er gespeeld wordt</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fouten en waarschuwingen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spelen</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Gelezen als %1.</translation>
    </message>
    <message>
        <source>No errors and no warnings.</source>
        <translation>Geen fouten en geen waarschuwingen.</translation>
    </message>
    <message>
        <source>Clue column: %1</source>
        <translation>Kolom met aanwijzingen: %1</translation>
    </message>
    <message>
        <source>Answer column: %1</source>
        <translation>Kolom met antwoorden: %1</translation>
    </message>
    <message>
        <source>Clue column %1, answer column %2. %3</source>
        <translation>Kolom met aanwijzingen %1, kolom met antwoorden %2. %3</translation>
    </message>
    <message>
        <source>Put the &amp;wrong options on the board</source>
        <translation>De &amp;foute opties op het bord zetten</translation>
    </message>
    <message>
        <source>&amp;Swap clue and answer</source>
        <translation>Aanwijzing en antwoord &amp;verwisselen</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Rijen van het bestand</translation>
    </message>
    <message>
        <source>Put the wrong options on the board</source>
        <translation>De foute opties op het bord zetten</translation>
    </message>
    <message>
        <source>Swap clue and answer</source>
        <translation>Aanwijzing en antwoord verwisselen</translation>
    </message>
    <message>
        <source>This list changed since you last played it: %1.</source>
        <translation>Deze lijst is veranderd sinds u hem het laatst speelde: %1.</translation>
    </message>
</context>
<context>
    <name>quorinth::LoadedFormats</name>
    <message>
        <source>cannot load</source>
        <translation>laden mislukt</translation>
    </message>
    <message>
        <source>%1 (the program reads a teacher&apos;s lists with it)</source>
        <translation>%1 (het programma leest er de lijsten van leraren mee)</translation>
    </message>
    <message>
        <source>there is no such file (the program reads a teacher&apos;s lists with it)</source>
        <translation>dit bestand bestaat niet (het programma leest er de lijsten van leraren mee)</translation>
    </message>
</context>
<context>
    <name>quorinth::MissedCluesModel</name>
    <message>
        <source>Clue</source>
        <translation>Aanwijzing</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Wrong tries</source>
        <translation>Foute pogingen</translation>
    </message>
</context>
<context>
    <name>quorinth::MoodleXmlQuestions</name>
    <message>
        <source>it is a Moodle XML question bank that cannot be read (%1)</source>
        <translation>het is een Moodle XML-vragenbank die niet te lezen is (%1)</translation>
    </message>
    <message>
        <source>a Moodle question bank in Moodle XML format</source>
        <translation>een Moodle-vragenbank in Moodle XML-formaat</translation>
    </message>
    <message>
        <source>untyped</source>
        <translation>zonder type</translation>
    </message>
    <message>
        <source>%1 without a correct answer</source>
        <translation>%1 zonder juist antwoord</translation>
    </message>
    <message>
        <source>its top element is not &lt;quiz&gt;</source>
        <translation>het hoofdelement is niet &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>quorinth::OdsWorkbook</name>
    <message>
        <source>its sheet %1 has text past row %2, the last a sheet can have</source>
        <translation>het werkblad %1 heeft tekst na rij %2, de laatste die een werkblad kan hebben</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation>een OpenDocument-rekenblad (.ods)</translation>
    </message>
</context>
<context>
    <name>quorinth::OpenedFile</name>
    <message>
        <source>cannot import it</source>
        <translation>importeren mislukt</translation>
    </message>
    <message>
        <source> (%1: quorinth --check %2 lists them)</source>
        <translation> (%1: quorinth --check %2 somt ze op)</translation>
    </message>
    <message numerus="yes">
        <source>%n more errors</source>
        <translation>
            <numerusform>nog %n fout</numerusform>
            <numerusform>nog %n fouten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1: gelezen als %2</translation>
    </message>
    <message>
        <source>%1: %2; clues from column %3, answers from column %4</source>
        <translation>%1: %2; aanwijzingen uit kolom %3, antwoorden uit kolom %4</translation>
    </message>
    <message>
        <source>%1: to be played: %2</source>
        <translation>%1: wordt gespeeld: %2</translation>
    </message>
    <message>
        <source>the game cannot play it</source>
        <translation>het spel kan het niet spelen</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>het spel kan het spelen</translation>
    </message>
</context>
<context>
    <name>quorinth::OptionColumns</name>
    <message>
        <source>the answers in column %1 are only numbers from %2 to %3, beside columns of options: they would be played as buttons named by those numbers instead of the options; title the option columns &quot;Answer 1&quot;, &quot;Answer 2&quot; ... and this one &quot;Correct answer&quot;, or choose the column that holds the answers</source>
        <translation>de antwoorden in kolom %1 zijn alleen getallen van %2 tot %3, naast kolommen met opties: ze zouden gespeeld worden als knoppen met die getallen in plaats van de opties; geef de optiekolommen de titels &quot;Antwoord 1&quot;, &quot;Antwoord 2&quot; … en deze &quot;Juiste antwoord&quot;, of kies de kolom met de antwoorden</translation>
    </message>
</context>
<context>
    <name>quorinth::QuestionBank</name>
    <message>
        <source>this question has more than one correct option; the first is the answer</source>
        <translation>deze vraag heeft meer dan één juiste optie; de eerste geldt als antwoord</translation>
    </message>
    <message numerus="yes">
        <source>%n questions are left out, of types a board of names cannot ask: %1</source>
        <comment>%n question is left out, of types a board of names cannot ask: %1</comment>
        <translation>
            <numerusform>%n vraag wordt weggelaten, van een soort die een bord met namen niet kan stellen: %1</numerusform>
            <numerusform>%n vragen worden weggelaten, van soorten die een bord met namen niet kan stellen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::RecordPlace</name>
    <message>
        <source>entry %1</source>
        <translation>item %1</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>vraag %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
</context>
<context>
    <name>quorinth::RecordTable</name>
    <message>
        <source> (clue)</source>
        <translation> (aanwijzing)</translation>
    </message>
    <message>
        <source> (answer)</source>
        <translation> (antwoord)</translation>
    </message>
</context>
<context>
    <name>quorinth::RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een benoemde pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>geen bestand</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>geen gewoon bestand (%1)</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>openen mislukt</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>lezen mislukt</translation>
    </message>
    <message>
        <source>%1 MiB is too large for %2 (at most %3 MiB)</source>
        <translation>%1 MiB is te groot voor %2 (hoogstens %3 MiB)</translation>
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
        <translation>niet genoeg geheugen</translation>
    </message>
    <message>
        <source>an unexpected failure: %1</source>
        <translation>een onverwachte fout: %1</translation>
    </message>
</context>
<context>
    <name>quorinth::SafeXml</name>
    <message>
        <source>it declares a document type (DTD) of its own, which is refused: its entities could expand without end</source>
        <translation>het declareert een eigen documenttype (DTD), wat geweigerd wordt: de entiteiten ervan zouden eindeloos kunnen uitdijen</translation>
    </message>
    <message>
        <source>an element has more than %1 attributes, far more than any real file has</source>
        <translation>een element heeft meer dan %1 attributen, veel meer dan welk echt bestand ook</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep, far deeper than any real file</source>
        <translation>elementen meer dan %1 niveaus diep genest, veel dieper dan in welk echt bestand ook</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in force at once, far more than any real file has</source>
        <translation>meer dan %1 tegelijk geldende naamruimtedeclaraties, veel meer dan welk echt bestand ook</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
</context>
<context>
    <name>quorinth::SetSplit</name>
    <message>
        <source>it holds no clue and answer to import</source>
        <translation>het bevat geen aanwijzing en antwoord om te importeren</translation>
    </message>
    <message>
        <source>%1 different answers, and a game holds at most %2 (two boards of %3): split the list into files of at most %2 different answers each; the %4rd new answer begins at row %5</source>
        <translation>%1 verschillende antwoorden, en een spel bevat er hoogstens %2 (twee borden van %3): verdeel de lijst over bestanden van elk hoogstens %2 verschillende antwoorden; het %4e nieuwe antwoord begint in rij %5</translation>
    </message>
    <message>
        <source>set %1 would hold %2 pairs (with %3 names); a set holds at most %4</source>
        <translation>set %1 zou %2 paren bevatten (met %3 namen); een set bevat er hoogstens %4</translation>
    </message>
</context>
<context>
    <name>quorinth::SheetCells</name>
    <message>
        <source>its cells add up to more than %1 MiB of text, far more than any quiz: it is too large to import</source>
        <translation>de cellen bevatten samen meer dan %1 MiB tekst, veel meer dan welke quiz ook: het is te groot om te importeren</translation>
    </message>
    <message>
        <source>its sheet %1 has more than %2 cells, far more than any quiz</source>
        <translation>het werkblad %1 heeft meer dan %2 cellen, veel meer dan welke quiz ook</translation>
    </message>
    <message>
        <source>its formula has no saved value; open the workbook in its spreadsheet program and save it again</source>
        <translation>de formule heeft geen opgeslagen waarde; open de werkmap in het rekenbladprogramma en sla haar opnieuw op</translation>
    </message>
    <message>
        <source>it refers to shared text number %1, which the workbook does not have; the workbook is damaged</source>
        <translation>ze verwijst naar gedeelde tekst nummer %1, die de werkmap niet heeft; de werkmap is beschadigd</translation>
    </message>
</context>
<context>
    <name>quorinth::StagedContent</name>
    <message>
        <source>cannot make</source>
        <translation>aanmaken mislukt</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>schrijven mislukt</translation>
    </message>
    <message>
        <source>cannot lock</source>
        <translation>vergrendelen mislukt</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>schrijven in de map mislukt</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>vervangen mislukt</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryText</name>
    <message>
        <source>Missed at least once:</source>
        <translation>Minstens één keer gemist:</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Elke aanwijzing was in één keer goed.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>a missed clue, its answer and how many wrong tries it had</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <translation>Aanwijzingen: %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>In één keer goed: %1</translation>
    </message>
    <message>
        <source>Wrong tries: %1</source>
        <translation>Foute pogingen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n wrong tries</source>
        <translation>
            <numerusform>%n foute poging</numerusform>
            <numerusform>%n foute pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. Clues: %1. Right at the first try: %2. Wrong tries: %3.</source>
        <translation>Spel voorbij. Aanwijzingen: %1. In één keer goed: %2. Foute pogingen: %3.</translation>
    </message>
    <message>
        <source>cannot save the summary as</source>
        <translation>kan het overzicht niet opslaan als</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryWindow</name>
    <message>
        <source>Quorinth: summary</source>
        <translation>Quorinth: overzicht</translation>
    </message>
    <message>
        <source>Missed clues</source>
        <translation>Gemiste aanwijzingen</translation>
    </message>
    <message>
        <source>&amp;Play the missed clues</source>
        <translation>Gemiste aanwijzingen &amp;spelen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Opslaan…</translation>
    </message>
    <message>
        <source>&amp;Missed at least once:</source>
        <translation>&amp;Minstens één keer gemist:</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Elke aanwijzing was in één keer goed.</translation>
    </message>
    <message>
        <source>The summary is on the clipboard.</source>
        <translation>Het overzicht staat op het klembord.</translation>
    </message>
    <message>
        <source>Save the missed clues</source>
        <translation>Gemiste aanwijzingen opslaan</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>missed-clues.csv</source>
        <translation>gemiste-aanwijzingen.csv</translation>
    </message>
</context>
<context>
    <name>quorinth::TextDecoding</name>
    <message>
        <source>a NUL byte, which no text holds; save the file as UTF-8</source>
        <translation>een NUL-byte, die in geen enkele tekst voorkomt; sla het bestand op als UTF-8</translation>
    </message>
    <message>
        <source>byte %1 %2; save the file as UTF-8</source>
        <translation>byte %1 %2; sla het bestand op als UTF-8</translation>
    </message>
    <message>
        <source>is not valid UTF-16</source>
        <translation>is geen geldige UTF-16</translation>
    </message>
    <message>
        <source>looks like UTF-16 without a byte-order mark (a NUL byte at every other position); save it as UTF-8, or as &quot;Unicode&quot; with its byte-order mark</source>
        <translation>lijkt op UTF-16 zonder bytevolgordemarkering (een NUL-byte op elke tweede positie); sla het op als UTF-8, of als &quot;Unicode&quot; met bytevolgordemarkering</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>is neither UTF-8 nor Windows-1252 text</source>
        <translation>is tekst in UTF-8 noch in Windows-1252</translation>
    </message>
</context>
<context>
    <name>quorinth::TextHazards</name>
    <message>
        <source>the name has a line end inside, which its button cannot show</source>
        <translation>de naam bevat een regeleinde, dat de knop niet kan tonen</translation>
    </message>
    <message>
        <source>the name has a control character (%1), which shows as a box or not at all</source>
        <translation>de naam bevat een stuurteken (%1), dat als een vakje of helemaal niet verschijnt</translation>
    </message>
    <message>
        <source>the clue has a control character (%1), which shows as a box or not at all</source>
        <translation>de aanwijzing bevat een stuurteken (%1), dat als een vakje of helemaal niet verschijnt</translation>
    </message>
    <message>
        <source>the name has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>de naam bevat een bidirectioneel stuurteken (%1), dat de tekst eromheen herschikt</translation>
    </message>
    <message>
        <source>the clue has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>de aanwijzing bevat een bidirectioneel stuurteken (%1), dat de tekst eromheen herschikt</translation>
    </message>
</context>
<context>
    <name>quorinth::WorkbookSource</name>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>het is een Word-document, geen werkmap</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>het is een PowerPoint-presentatie, geen werkmap</translation>
    </message>
    <message>
        <source>it is an Anki package (.apkg); in Anki, export the deck as &quot;Notes in Plain Text&quot; and open that</source>
        <translation>het is een Anki-pakket (.apkg); exporteer in Anki de stapel als &quot;Notities als platte tekst&quot; en open dat bestand</translation>
    </message>
    <message>
        <source>it is an OpenDocument file other than a spreadsheet (%1)</source>
        <translation>het is een OpenDocument-bestand, maar geen rekenblad (%1)</translation>
    </message>
    <message>
        <source>it is a ZIP archive that holds no workbook</source>
        <translation>het is een ZIP-archief zonder werkmap</translation>
    </message>
    <message>
        <source>it is an encrypted ZIP archive (protected by a password)</source>
        <translation>het is een versleuteld ZIP-archief (met een wachtwoord beveiligd)</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsWorkbook</name>
    <message>
        <source>it is an encrypted workbook (protected by a password); save it without a password</source>
        <translation>het is een versleutelde werkmap (met een wachtwoord beveiligd); sla haar op zonder wachtwoord</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook (.xls)</source>
        <translation>een Excel 97-2003-werkmap (.xls)</translation>
    </message>
    <message>
        <source>an Excel 5.0/95 workbook (.xls)</source>
        <translation>een Excel 5.0/95-werkmap (.xls)</translation>
    </message>
    <message>
        <source>its sheet %1 is said to begin inside another part</source>
        <translation>het werkblad %1 zou binnen een ander deel beginnen</translation>
    </message>
    <message>
        <source>it is an Excel 4 (or older) workbook: save it in a newer format</source>
        <translation>het is een werkmap van Excel 4 (of ouder): sla haar op in een nieuwere indeling</translation>
    </message>
    <message>
        <source>it does not begin as a workbook does</source>
        <translation>het begint niet zoals een werkmap</translation>
    </message>
    <message>
        <source>its list of sheets has no end</source>
        <translation>de lijst met werkbladen heeft geen einde</translation>
    </message>
    <message>
        <source>its sheet %1 is not where the workbook says</source>
        <translation>het werkblad %1 staat niet waar de werkmap zegt</translation>
    </message>
    <message>
        <source>its sheet %1 has no end</source>
        <translation>het werkblad %1 heeft geen einde</translation>
    </message>
    <message>
        <source>a row of numbers has the wrong length</source>
        <translation>een rij getallen heeft de verkeerde lengte</translation>
    </message>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>het is een Word-document, geen werkmap</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>het is een PowerPoint-presentatie, geen werkmap</translation>
    </message>
    <message>
        <source>it is an Office file that holds no workbook</source>
        <translation>het is een Office-bestand zonder werkmap</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsxWorkbook</name>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation>een Excel-werkmap (.xlsx)</translation>
    </message>
    <message>
        <source>its sheet %1 has a row numbered %2, past the last row a sheet can have (%3)</source>
        <translation>het werkblad %1 heeft een rij met nummer %2, voorbij de laatste rij die een werkblad kan hebben (%3)</translation>
    </message>
</context>
<context>
    <name>quorinth::ZipArchive</name>
    <message>
        <source>it is a damaged or incomplete ZIP archive (%1)</source>
        <translation>het is een beschadigd of onvolledig ZIP-archief (%1)</translation>
    </message>
    <message>
        <source>its part %1 has no size in the ZIP directory</source>
        <translation>het onderdeel %1 heeft geen grootte in de ZIP-inhoudsopgave</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2, far more than any quiz (at most %3 for the parts read); it may be a ZIP bomb</source>
        <translation>het onderdeel %1 wordt uitgepakt %2, veel meer dan welke quiz ook (hoogstens %3 voor de gelezen onderdelen); het kan een ZIP-bom zijn</translation>
    </message>
    <message>
        <source>its part %1 cannot be unpacked (%2)</source>
        <translation>het onderdeel %1 kan niet uitgepakt worden (%2)</translation>
    </message>
    <message>
        <source>its part %1 does not unpack to the size its ZIP directory gives</source>
        <translation>het onderdeel %1 wordt niet zo groot uitgepakt als de ZIP-inhoudsopgave aangeeft</translation>
    </message>
</context>
<context>
    <name>quorinth::main</name>
    <message>
        <source>--zoom %1 does not fit the screen&apos;s free area of %2 x %3 pixels: zoom %4 instead</source>
        <translation>--zoom %1 past niet in de vrije ruimte van het scherm van %2 x %3 pixels: in plaats daarvan zoom %4</translation>
    </message>
    <message>
        <source>--zoom fit cannot measure the screen here: the window keeps its size</source>
        <translation>--zoom fit kan het scherm hier niet meten: het venster behoudt zijn grootte</translation>
    </message>
    <message>
        <source>cannot tell the program&apos;s own folder from /proc/self/exe: its content and modules are not looked for beside it</source>
        <translation>de map van het programma is niet af te leiden uit /proc/self/exe: de inhoud en modules worden niet ernaast gezocht</translation>
    </message>
</context>
</TS>
