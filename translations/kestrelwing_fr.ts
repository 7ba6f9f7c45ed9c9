<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MainActions</name>
    <message>
        <source>Options (&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Lottery(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtration(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kw::app::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new language shows from the next start of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
