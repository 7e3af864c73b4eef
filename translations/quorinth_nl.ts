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
    <name>quorinth::CaptionButton</name>
    <message>
        <source>blank</source>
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
    <name>quorinth::DeckShuffle</name>
    <message>
        <source>the random generator gave %1, which is outside 0 to 1</source>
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
    <name>quorinth::ImportRefusal</name>
    <message>
        <source>cannot import</source>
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
