<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::AnkiNotes</name>
    <message>
        <source>Anki notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::CachedImport</name>
    <message>
        <source>cannot open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is neither a folder of content nor a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder to keep the import in (neither XDG_CACHE_HOME nor HOME names an absolute path to a folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::CaptionButton</name>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::CaseTwins</name>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on row %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on line %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::Checked16</name>
    <message>
        <source>overflow: %1 does not fit in a 16-bit integer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::CommandLine</name>
    <message>
        <source>Play the content files and sounds of &lt;dir&gt; instead of the game&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the content files of [file], a folder or a file to import (default: the content the game would play), report every problem and exit: 0 when the game can play both sets, 1 when it cannot, 2 when a file cannot be read at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the window &lt;n&gt; times larger, fonts included: a number from 1 to 4, decimals allowed, or &quot;fit&quot; for the largest window that fits the screen (for a projector). A number too large for the screen is lowered to fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show each sound cue on the window too: a right answer frames the button, a wrong one crosses it out. Without this, cues are shown only when they cannot be heard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a content set of &lt;file&gt;, told by its content: %1. Clues come from the first column, answers from the second, or a question bank&apos;s questions and their answers. Needs --to. Exits with 0 when written, 1 when the file&apos;s content is refused, 2 when it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --import: the folder to write the content files in (made if missing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row holds column titles; skip it. Without --header or --no-header this is guessed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row is a question like the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a file to import, play or check: the columns of the clue and the answer, as letters or numbers (&quot;B,C&quot; or &quot;2,3&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --import: the answers are in the first column and the clues in the second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --import: replace the content files the folder holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quiz game: click the name that the clue describes.

It speaks the desktop&apos;s language. To pick another, start it as
LANGUAGE=fr quorinth (de, es, fr, it, nl, or en for English).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder of content files to play, or a file that --import takes, imported into ~/.cache/quorinth and played; with --check: checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--import takes a file and --to &lt;dir&gt;, and no other content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--import needs --to &lt;dir&gt;, the folder to write the content in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to, --swap and --force go with --import &lt;file&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--header and --no-header say opposite things: give one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--header, --no-header and --columns go with a file to import, play or check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one folder at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name the folder once: as an argument or with --content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--content needs a folder, not an empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder to play needs a name, not an empty one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns takes two different columns, the clue&apos;s and the answer&apos;s, as letters or numbers such as B,C or 2,3, up to ZZZ or %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom takes a number from 1 to 4, such as 2 or 1.5, or &quot;fit&quot;, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheck</name>
    <message>
        <source>; this file seems to use &apos;;&apos; between clue and answer; save it with commas, or bring it in with --import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; this file seems to use tabs between clue and answer; save it with commas, or bring it in with --import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as Windows-1252 because it is not UTF-8; save it as UTF-8 so that accents show the same everywhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text after a closing double quote starts a new field, which shifts every field after it; put that text inside the quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;&quot; in a field that does not start with a double quote stays two quotes; enclose the whole field in double quotes to show one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty name leaves its button blank (an empty line counts as a name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already on line %2: two buttons show it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; looks like &quot;%2&quot; on line %3: they differ only in capitals, blanks or invisible characters, so two buttons look alike and only one answers each clue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; begins or ends with a blank, which its answers must repeat exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too wide for its button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pairs: the game shows no clue, and the first click on a name ends it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty clue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same clue as on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clue does not fit in the two lines of the clue box, so the player sees only part of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty answer needs a blank button: there is one at start-up, but after the second set none is blank, so the toggle will refuse to bring this set back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing, and so is %1: the game plays the first set alone, with the toggle greyed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheckCommand</name>
    <message numerus="yes">
        <source>%n errors</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game cannot play this content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game can play the first set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game can play both sets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ContentFile</name>
    <message>
        <source>a content file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ContentImport</name>
    <message>
        <source>already holds %1; nothing was written (--force replaces them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1, which is not a file; nothing was written or removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ContentLocation</name>
    <message>
        <source>no content to play: none of these folders holds %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ContentSet</name>
    <message>
        <source>%1th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 name; a names file holds at most %2 names, one for each button (an empty line counts as an empty name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 pair; a pairs file holds at most %2 pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last clue has no answer: the file ends after it (write the clue, a comma, then the answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names (did you mean &quot;%2&quot;?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ContentWriter</name>
    <message>
        <source>the name &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly; remove control characters such as Ctrl-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly (%2); remove control characters such as Ctrl-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::DeckShuffle</name>
    <message>
        <source>the random generator gave %1, which is outside 0 to 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::DelimitedText</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2, separated by %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::FieldReader</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::FixedArray</name>
    <message>
        <source>subscript out of range: %1(%2) is outside 1 to %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::FolderOfLists</name>
    <message>
        <source>%1 holds no %2 to play, but %3 lists: %4. Open one of them: in the file manager, right-click it and choose Open With Quorinth, or type quorinth followed by its name, as in quorinth &quot;%5&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::Form1</name>
    <message>
        <source>Clue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name button %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::Game</name>
    <message>
        <source>Only one set: this content has no other set to switch to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::GiftQuestions</name>
    <message>
        <source>this question&apos;s answers begin with &quot;{&quot; but no &quot;}&quot; ends them before the next blank line (a brace in a question&apos;s text is written &quot;\{&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Moodle question bank in GIFT format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::HeaderColumns</name>
    <message>
        <source>column %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clues from %1, answers from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clues from %1, answers from %2 (an option&apos;s number picks that option&apos;s text, from %3 to %4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::Iconv</name>
    <message>
        <source>cannot convert text from %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ImportCommand</name>
    <message numerus="yes">
        <source>%n names</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>wrote set %1: %2 (%3) and %4 (%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more different answers than the %1 buttons of one board: two sets, which the New/Old button switches between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed %1, which belonged to the content replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ImportPreview</name>
    <message>
        <source>the game&apos;s %1 made from it: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clue and the answer are in the same column: choose two different columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be played until the errors below are mended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: one board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: two boards of %3 and %4 names; New/Old switches between them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 holds the column titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 holds the column titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no column titles: row %1 is the first question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no column titles: line %1 is the first question</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <comment>%n clue</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <comment>%n name</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n rows above the table left out</source>
        <comment>%1; %n row above the table left out</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportRefusal</name>
    <message>
        <source>cannot import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is encrypted (protected by a password); save it without a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more than %1 sheets, far more than any quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none of its sheets has cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ImportSource</name>
    <message>
        <source>it is not text, nor a workbook or anything else this import reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row has no clue (the clue goes in the first column and the answer in the second)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row has no answer (the clue goes in the first column and the answer in the second)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row has no clue (in column %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row has no answer (in column %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 rows, more than two sets of %2 pairs hold; the rest is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row has more than two columns; only the clue&apos;s and the answer&apos;s are read, here and in every row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rows of its sheet &quot;%1&quot;, the first of %2 sheets with cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Ctrl-Z here ends the text, as old editors marked the end of a file; what follows it is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, sheet &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot import it: it is too large to import (reading it took more memory than there is)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::KvtmlReader</name>
    <message>
        <source>the entity &amp;%1; is not defined in the file and is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is XML but no vocabulary file that can be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a KDE vocabulary file (kvtml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ListPreview</name>
    <message>
        <source>First row holds column &amp;titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clue column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorinth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First rows of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First row holds column titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clue column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What will be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No errors and no warnings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (clue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clue column: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer column: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clue column %1, answer column %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::LoadedFormats</name>
    <message>
        <source>cannot load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the program reads a teacher&apos;s lists with it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file (the program reads a teacher&apos;s lists with it)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::MoodleXmlQuestions</name>
    <message>
        <source>it is a Moodle XML question bank that cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Moodle question bank in Moodle XML format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::OdsWorkbook</name>
    <message>
        <source>its sheet %1 has text past row %2, the last a sheet can have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::OpenedFile</name>
    <message>
        <source>cannot import it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1: quorinth --check %2 lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more errors</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; clues from column %3, answers from column %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: to be played: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game cannot play it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::QuestionBank</name>
    <message>
        <source>this question has more than one correct option; the first is the answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::RegularFile</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB is too large for %2 (at most %3 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::RuntimeError</name>
    <message>
        <source>%1 %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 it: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unexpected failure: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::SetSplit</name>
    <message>
        <source>it holds no clue and answer to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 different answers, and a game holds at most %2 (two boards of %3): split the list into files of at most %2 different answers each; the %4rd new answer begins at row %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set %1 would hold %2 pairs (with %3 names); a set holds at most %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::SheetCells</name>
    <message>
        <source>its cells add up to more than %1 MiB of text, far more than any quiz: it is too large to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its sheet %1 has more than %2 cells, far more than any quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its formula has no saved value; open the workbook in its spreadsheet program and save it again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::StagedContent</name>
    <message>
        <source>cannot make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::TextDecoding</name>
    <message>
        <source>a NUL byte, which no text holds; save the file as UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte %1 %2; save the file as UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not valid UTF-16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>looks like UTF-16 without a byte-order mark (a NUL byte at every other position); save it as UTF-8, or as &quot;Unicode&quot; with its byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is neither UTF-8 nor Windows-1252 text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::TextHazards</name>
    <message>
        <source>the name has a line end inside, which its button cannot show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name has a control character (%1), which shows as a box or not at all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clue has a control character (%1), which shows as a box or not at all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name has a bidirectional control character (%1), which reorders the text around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clue has a bidirectional control character (%1), which reorders the text around it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::WorkbookSource</name>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an Anki package (.apkg); in Anki, export the deck as &quot;Notes in Plain Text&quot; and open that</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an OpenDocument file other than a spreadsheet (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a ZIP archive that holds no workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an encrypted ZIP archive (protected by a password)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::XlsWorkbook</name>
    <message>
        <source>it cannot be handed to the .xls reader: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an encrypted workbook (protected by a password); save it without a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a damaged or unknown binary file (the .xls reader says %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook (.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its sheet %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::XlsxWorkbook</name>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its sheet %1 has a row numbered %2, past the last row a sheet can have (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it refers to shared text number %1, which the workbook does not have; the workbook is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::ZipArchive</name>
    <message>
        <source>it is a damaged or incomplete ZIP archive (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 has no size in the ZIP directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2, far more than any quiz (at most %3 for the parts read); it may be a ZIP bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 cannot be unpacked (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 does not unpack to the size its ZIP directory gives</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorinth::main</name>
    <message>
        <source>--zoom %1 does not fit the screen&apos;s free area of %2 x %3 pixels: zoom %4 instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom fit cannot measure the screen here: the window keeps its size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell the program&apos;s own folder from /proc/self/exe: its content and modules are not looked for beside it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
