<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<!-- The English texts that take a number: their singular and plural forms. -->
<context>
    <name>orvane::ClassOverviewWindow</name>
    <message numerus="yes">
        <source>Reading %1 of %n files...</source>
        <translation>
            <numerusform>Reading %1 of %n file...</numerusform>
            <numerusform>Reading %1 of %n files...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files in %1.</source>
        <translation>
            <numerusform>%n file in %1.</numerusform>
            <numerusform>%n files in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spectra</source>
        <translation>
            <numerusform>%n spectrum</numerusform>
            <numerusform>%n spectra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files that are no readable session were left out.</source>
        <translation>
            <numerusform>%n file that is no readable session was left out.</numerusform>
            <numerusform>%n files that are no readable session were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions created.</source>
        <translation>
            <numerusform>%n session created.</numerusform>
            <numerusform>%n sessions created.</numerusform>
        </translation>
    </message>
</context>
</TS>
