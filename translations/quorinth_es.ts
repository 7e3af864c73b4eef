<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>quorinth::CaptionButton</name>
    <message>
        <source>blank</source>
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
</TS>
