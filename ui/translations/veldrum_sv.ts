<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Size in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed in bit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 %1 = %2 bit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bit/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed in bytes/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute = %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour = %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day = %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the size: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the speed: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the time: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration, whole days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration, time of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size in Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed in SI: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration: %1 days %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (bits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some values are on their limit.
Results may not be accurate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
