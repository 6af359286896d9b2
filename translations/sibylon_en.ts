<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>sibylon::JournalMarkdownWorkflow</name>
    <message numerus="yes">
        <source>Exported %n readings as notes to %1.</source>
        <translation>
            <numerusform>Exported %n reading as a note to %1.</numerusform>
            <numerusform>Exported %n readings as notes to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sibylon::JournalPage</name>
    <message numerus="yes">
        <source>Showing %1 of %2 readings</source>
        <translation>
            <numerusform>Showing %1 of %2 reading</numerusform>
            <numerusform>Showing %1 of %2 readings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sibylon::MainWindow</name>
    <message numerus="yes">
        <source>Exported %n readings to %1.</source>
        <translation>
            <numerusform>Exported %n reading to %1.</numerusform>
            <numerusform>Exported %n readings to %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
