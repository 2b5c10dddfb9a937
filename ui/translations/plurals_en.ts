<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- English keeps the texts as written; only a count needs its plural. -->
<TS version="2.1" language="en">
<context>
    <name>Summary</name>
    <message numerus="yes">
        <source>Duration: %n day(s) %1</source>
        <comment>whole days, then the time of day</comment>
        <translation>
            <numerusform>Duration: %n day %1</numerusform>
            <numerusform>Duration: %n days %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LineRate</name>
    <message numerus="yes">
        <source>tunnel %n byte(s)</source>
        <translation>
            <numerusform>tunnel %n byte</numerusform>
            <numerusform>tunnel %n bytes</numerusform>
        </translation>
    </message>
</context>
</TS>
