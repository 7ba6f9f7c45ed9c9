<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A tiny German catalogue for the tests of the window's language: a menu title, a dialog's title,
     the help window's title, and a text of the core whose translation puts its values in another
     order. -->
<TS version="2.1" language="de_DE">
<context>
    <name>MainActions</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Hilfe(&amp;H)</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Kept %1 of %2 combinations.</source>
        <translation>Von %2 Kombinationen %1 behalten.</translation>
    </message>
</context>
<context>
    <name>kw::app::HelpWindow</name>
    <message>
        <source>Kestrelwing Help</source>
        <translation>Kestrelwing-Hilfe</translation>
    </message>
</context>
<context>
    <name>kw::app::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
