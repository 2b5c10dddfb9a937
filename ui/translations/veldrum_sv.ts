<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Announcement</name>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagar</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 timme</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 timmar</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuter</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekund</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sekunder</translation>
    </message>
    <message>
        <source>Time derived: %1, %2</source>
        <translation>Beräknad tid: %1, %2</translation>
    </message>
    <message>
        <source>Time derived: %1, %2, ends %3</source>
        <translation>Beräknad tid: %1, %2, slutar %3</translation>
    </message>
    <message>
        <source>Speed derived: %1</source>
        <translation>Beräknad hastighet: %1</translation>
    </message>
    <message>
        <source>Speed derived: %1, %2 in SI units</source>
        <translation>Beräknad hastighet: %1, %2 i SI-enheter</translation>
    </message>
    <message>
        <source>Size derived: %1</source>
        <translation>Beräknad storlek: %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekund</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sekunder</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuter</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 timme</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 timmar</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagar</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Size in %1</source>
        <translation>Storlek i %1</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>Storlek i byte</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes</source>
        <translation>1 %1 = %2 byte</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <translation>Hastighet i %1</translation>
    </message>
    <message>
        <source>Speed in bit/s</source>
        <translation>Hastighet i bit/s</translation>
    </message>
    <message>
        <source>1 %1 = %2 bit/s</source>
        <translation>1 %1 = %2 bit/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bit/s)</source>
        <translation>%1 %2 räknat i potenser av 1000 (%3 bit/s)</translation>
    </message>
    <message>
        <source>Speed in bytes/s</source>
        <translation>Hastighet i byte/s</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes/s</source>
        <translation>1 %1 = %2 byte/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes/s)</source>
        <translation>%1 %2 räknat i potenser av 1000 (%3 byte/s)</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Tid i sekunder</translation>
    </message>
    <message>
        <source>Time in minutes</source>
        <translation>Tid i minuter</translation>
    </message>
    <message>
        <source>1 minute = %1 seconds</source>
        <translation>1 minut = %1 sekunder</translation>
    </message>
    <message>
        <source>Time in hours</source>
        <translation>Tid i timmar</translation>
    </message>
    <message>
        <source>1 hour = %1 seconds</source>
        <translation>1 timme = %1 sekunder</translation>
    </message>
    <message>
        <source>Time in days</source>
        <translation>Tid i dygn</translation>
    </message>
    <message>
        <source>1 day = %1 seconds</source>
        <translation>1 dygn = %1 sekunder</translation>
    </message>
    <message>
        <source>Lock the size</source>
        <translation>Lås storleken</translation>
    </message>
    <message>
        <source>Lock the size: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Lås storleken: dess fält behålls och de två andra storheterna räknas ut ur varandra (%1)</translation>
    </message>
    <message>
        <source>Lock the speed</source>
        <translation>Lås hastigheten</translation>
    </message>
    <message>
        <source>Lock the speed: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Lås hastigheten: dess fält behålls och de två andra storheterna räknas ut ur varandra (%1)</translation>
    </message>
    <message>
        <source>Lock the time</source>
        <translation>Lås tiden</translation>
    </message>
    <message>
        <source>Lock the time: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Lås tiden: dess fält behålls och de två andra storheterna räknas ut ur varandra (%1)</translation>
    </message>
    <message>
        <source>Duration, whole days</source>
        <translation>Varaktighet, hela dygn</translation>
    </message>
    <message>
        <source>Duration, time of day</source>
        <translation>Varaktighet, timmar till sekunder</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Sluttid</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Slutdatum</translation>
    </message>
    <message>
        <source>Size in Bytes</source>
        <translation>Storlek i byte</translation>
    </message>
    <message>
        <source>Start date calendar</source>
        <translation>Kalender för startdatum</translation>
    </message>
    <message>
        <source>End date calendar</source>
        <translation>Kalender för slutdatum</translation>
    </message>
    <message>
        <source>Unlock the size: its fields can be edited again (%1)</source>
        <translation>Lås upp storleken: dess fält kan redigeras igen (%1)</translation>
    </message>
    <message>
        <source>Unlock the speed: its fields can be edited again (%1)</source>
        <translation>Lås upp hastigheten: dess fält kan redigeras igen (%1)</translation>
    </message>
    <message>
        <source>Unlock the time: its fields can be edited again (%1)</source>
        <translation>Lås upp tiden: dess fält kan redigeras igen (%1)</translation>
    </message>
    <message>
        <source>Until this end</source>
        <translation>Fram till detta slut</translation>
    </message>
    <message>
        <source>Until this end (%1): the duration becomes the time from the start to this end</source>
        <translation>Fram till detta slut (%1): varaktigheten blir tiden från start till detta slut</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes)</source>
        <translation>%1 %2 räknat i potenser av 1000 (%3 byte)</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Digits only here. To give a unit, paste the text: %1</source>
        <translation>Bara siffror här. Klistra in texten för att ange en enhet: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no place here</source>
        <translation>”%1” hör inte hemma här</translation>
    </message>
    <message>
        <source>Three decimals at most</source>
        <translation>Högst tre decimaler</translation>
    </message>
    <message>
        <source>At most %1 %2</source>
        <translation>Högst %1 %2</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Which amount? Two are in the text</source>
        <translation>Vilket värde? Texten har två</translation>
    </message>
    <message>
        <source>Which amount? Several are in the text</source>
        <translation>Vilket värde? Texten har flera</translation>
    </message>
    <message>
        <source>Not a size: %1</source>
        <translation>Ingen storlek: %1</translation>
    </message>
    <message>
        <source>Not a speed: %1</source>
        <translation>Ingen hastighet: %1</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Inget tal: %1</translation>
    </message>
    <message>
        <source>No negative amounts: %1</source>
        <translation>Inga negativa värden: %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Unlock the time to read a progress line</source>
        <translation>Lås upp tiden för att läsa en förloppsrad</translation>
    </message>
    <message>
        <source>%1: the line has no total, and the speed is locked</source>
        <translation>%1: raden har ingen total, och hastigheten är låst</translation>
    </message>
    <message>
        <source>%1: the transfer has finished, no time is left</source>
        <translation>%1: överföringen är klar, ingen tid återstår</translation>
    </message>
    <message>
        <source>%1: the line has no rate yet</source>
        <translation>%1: raden har ingen hastighet än</translation>
    </message>
    <message>
        <source>%1: a summary, not a progress line</source>
        <translation>%1: en sammanfattning, inte en förloppsrad</translation>
    </message>
    <message>
        <source>%1: %2 done at %3; the line has no total, so the speed only</source>
        <translation>%1: %2 klart med %3; raden har ingen total, så bara hastigheten</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4</source>
        <translation>%1: %2 av %3 klart med %4</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the size is locked, so the speed only</source>
        <translation>%1: %2 av %3 klart med %4; storleken är låst, så bara hastigheten</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the speed is locked, so what is left only</source>
        <translation>%1: %2 av %3 klart med %4; hastigheten är låst, så bara det som återstår</translation>
    </message>
    <message>
        <source>%1 — %2 left, ends %3</source>
        <translation>%1 — %2 kvar, slutar %3</translation>
    </message>
    <message>
        <source>%1; %2 says %3</source>
        <translation>%1; %2 säger %3</translation>
    </message>
    <message>
        <source>From a progress line: %1</source>
        <translation>Från en förloppsrad: %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 counted in powers of 1000: %2</source>
        <translation>%1 räknat i potenser av 1000: %2</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Varaktighet %1</translation>
    </message>
    <message>
        <source>Pasted: %1</source>
        <translation>Inklistrat: %1</translation>
    </message>
    <message>
        <source>Size locked: a new speed or time derives the other</source>
        <translation>Storleken låst: en ny hastighet eller tid ger den andra</translation>
    </message>
    <message>
        <source>Size unlocked</source>
        <translation>Storleken upplåst</translation>
    </message>
    <message>
        <source>Speed locked: a new size or time derives the other</source>
        <translation>Hastigheten låst: en ny storlek eller tid ger den andra</translation>
    </message>
    <message>
        <source>Speed unlocked</source>
        <translation>Hastigheten upplåst</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <source>Start %1, ends %2</source>
        <translation>Start %1, slutar %2</translation>
    </message>
    <message>
        <source>Time locked: a new size or speed derives the other</source>
        <translation>Tiden låst: en ny storlek eller hastighet ger den andra</translation>
    </message>
    <message>
        <source>Time unlocked</source>
        <translation>Tiden upplåst</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Size: %1</source>
        <translation>Storlek: %1</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Hastighet: %1</translation>
    </message>
    <message>
        <source>Speed in SI: %1</source>
        <translation>Hastighet i SI-enheter: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tid: %1</translation>
    </message>
    <message>
        <source>Start: %1 %2</source>
        <translation>Start: %1 %2</translation>
    </message>
    <message>
        <source>End: %1 %2</source>
        <translation>Slut: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Duration: %n day(s) %1</source>
        <comment>whole days, then the time of day</comment>
        <translation>
            <numerusform>Varaktighet: %n dag %1</numerusform>
            <numerusform>Varaktighet: %n dagar %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>Seconds</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dygn</translation>
    </message>
</context>
<context>
    <name>Waiting</name>
    <message>
        <source>Press Enter or move to another field to take it</source>
        <translation>Tryck på Enter eller gå till ett annat fält för att använda värdet</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Speed (bits)</source>
        <translation>Hastighet (bitar)</translation>
    </message>
    <message>
        <source>Speed (bytes)</source>
        <translation>Hastighet (byte)</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varaktighet</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Slut:</translation>
    </message>
    <message>
        <source>Some values are on their limit.
Results may not be accurate</source>
        <translation>Några värden ligger vid sin gräns.
Resultaten är kanske inte exakta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Not a date: %1 %2 %3; the last date is back</source>
        <comment>day, name of the month, year</comment>
        <translation>Inget datum: %1 %2 %3; det senaste datumet är tillbaka</translation>
    </message>
    <message>
        <source>No date given; the last date is back</source>
        <translation>Inget datum angivet; det senaste datumet är tillbaka</translation>
    </message>
    <message>
        <source>Not a date: %1; the last date is back</source>
        <translation>Inget datum: %1; det senaste datumet är tillbaka</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>none, below the smallest it takes</source>
        <translation>ingen, under den minsta som den tar</translation>
    </message>
    <message>
        <source>%1, the largest it takes</source>
        <translation>%1, den största som den tar</translation>
    </message>
    <message>
        <source>Copy as a limit for</source>
        <translation>Kopiera som gräns för</translation>
    </message>
    <message>
        <source>Limit for %1: %2</source>
        <translation>Gräns för %1: %2</translation>
    </message>
    <message>
        <source>Limit for %1: none, the speed is below the smallest it takes</source>
        <translation>Gräns för %1: ingen, hastigheten är under den minsta som den tar</translation>
    </message>
    <message>
        <source>Size in SI: %1</source>
        <translation>Storlek i SI-enheter: %1</translation>
    </message>
    <message>
        <source>Speed moves: %1</source>
        <translation>Hastigheten överför: %1</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1 a day (%2), %3 in 30 days (%4)</source>
        <translation>%1 per dygn (%2), %3 på 30 dygn (%4)</translation>
    </message>
</context>
</TS>
