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
        <source>Time derived: %1</source>
        <translation>Beräknad tid: %1</translation>
    </message>
    <message>
        <source>Time derived: %1, ends %2</source>
        <translation>Beräknad tid: %1, slutar %2</translation>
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
        <source>One decimal separator at most</source>
        <translation>Högst ett decimaltecken</translation>
    </message>
    <message>
        <source>Fifteen digits at most</source>
        <translation>Högst femton siffror</translation>
    </message>
    <message>
        <source>No digits after the E: no exponent (1E3 is 1000)</source>
        <translation>Inga siffror efter E: ingen exponent (1E3 är 1000)</translation>
    </message>
    <message>
        <source>Read as %1: &quot;%2&quot; without three digits behind it is the decimal separator</source>
        <translation>Läst som %1: ”%2” utan tre siffror efter sig är decimaltecknet</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: the midnight that ends a day is 00:00:00 of the next day</source>
        <translation>Timmar går till 23, minuter och sekunder till 59: midnatten som avslutar en dag är 00:00:00 nästa dag</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: whole days go into the days</source>
        <translation>Timmar går till 23, minuter och sekunder till 59: hela dagar hör till dagarna</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59</source>
        <translation>Timmar går till 23, minuter och sekunder till 59</translation>
    </message>
    <message>
        <source>At most %1 %2</source>
        <translation>Högst %1 %2</translation>
    </message>
    <message>
        <source>%1 works in the end date or time: the duration becomes the time from the start to that end</source>
        <translation>%1 fungerar i slutdatum eller sluttid: varaktigheten blir tiden från start till det slutet</translation>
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
        <source>%1: the line is cut: copy it whole</source>
        <translation>%1: raden är avkortad: kopiera hela</translation>
    </message>
    <message>
        <source>%1: at %2; the line has no total, so the speed only</source>
        <translation>%1: med %2; raden har ingen total, så bara hastigheten</translation>
    </message>
    <message>
        <source>%1: %2 left at %3</source>
        <translation>%1: %2 kvar med %3</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the size is locked, so the speed only</source>
        <translation>%1: %2 kvar med %3; storleken är låst, så bara hastigheten</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the speed is locked, so what is left only</source>
        <translation>%1: %2 kvar med %3; hastigheten är låst, så bara det som är kvar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; %2 has taken %3 so far</source>
        <translation>%1; %2 har tagit %3 hittills</translation>
    </message>
    <message>
        <source>%1; the total from the percentage</source>
        <translation>%1; totalen från procentsatsen</translation>
    </message>
    <message>
        <source>%1; the total from %2&apos;s ETA and rate</source>
        <translation>%1; totalen från %2s ETA och hastighet</translation>
    </message>
    <message>
        <source>%1; the total is the size the window had, which the line agrees with</source>
        <translation>%1; totalen är storleken i fönstret, som raden stämmer med</translation>
    </message>
    <message>
        <source>%1; the rate is in bits, as %2&apos;s ETA tells</source>
        <translation>%1; hastigheten är i bitar, som %2s ETA visar</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the ETA counts</source>
        <translation>%1; hastigheten stämmer inte med %2s ETA, så ETA gäller</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the average it comes from counts</source>
        <translation>%1; hastigheten stämmer inte med %2s ETA, så medelvärdet den kommer från gäller</translation>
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
        <source>Put back: %1</source>
        <translation>Återställt: %1</translation>
    </message>
    <message>
        <source>Summary copied</source>
        <translation>Sammanfattning kopierad</translation>
    </message>
    <message>
        <source>Taken: %1</source>
        <translation>Godtaget: %1</translation>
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
        <source>Line rate: %1</source>
        <translation>Linjehastighet: %1</translation>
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
    <message>
        <source>The time stops at %1; this transfer needs %2.</source>
        <translation>Tiden stannar vid %1; den här överföringen behöver %2.</translation>
    </message>
    <message>
        <source>The size stops at %1; this time at this speed moves %2.</source>
        <translation>Storleken stannar vid %1; den här tiden med den här hastigheten flyttar %2.</translation>
    </message>
    <message>
        <source>The speed stops at %1; this transfer needs %2.</source>
        <translation>Hastigheten stannar vid %1; den här överföringen behöver %2.</translation>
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
        <source>Copied: %1</source>
        <translation>Kopierat: %1</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, undermeny</translation>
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
    <name>LineRate</name>
    <message>
        <source>Ethernet, IPv4, TCP with timestamps</source>
        <translation>Ethernet, IPv4, TCP med tidsstämplar</translation>
    </message>
    <message>
        <source>Ethernet, IPv4, TCP without timestamps</source>
        <translation>Ethernet, IPv4, TCP utan tidsstämplar</translation>
    </message>
    <message>
        <source>Ethernet, IPv6, TCP with timestamps</source>
        <translation>Ethernet, IPv6, TCP med tidsstämplar</translation>
    </message>
    <message>
        <source>Ethernet with a VLAN tag, IPv4, TCP with timestamps</source>
        <translation>Ethernet med VLAN-tagg, IPv4, TCP med tidsstämplar</translation>
    </message>
    <message>
        <source>PPPoE (MTU 1492), IPv4, TCP with timestamps</source>
        <translation>PPPoE (MTU 1492), IPv4, TCP med tidsstämplar</translation>
    </message>
    <message>
        <source>Jumbo frames (MTU 9000), IPv4, TCP with timestamps</source>
        <translation>Jumboramar (MTU 9000), IPv4, TCP med tidsstämplar</translation>
    </message>
    <message>
        <source>WireGuard over IPv4 (inner MTU 1420), IPv4, TCP with timestamps</source>
        <translation>WireGuard över IPv4 (inre MTU 1420), IPv4, TCP med tidsstämplar</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Anpassad…</translation>
    </message>
    <message>
        <source>Ethernet IPv4 TCP without timestamps</source>
        <translation>Ethernet IPv4 TCP utan tidsstämplar</translation>
    </message>
    <message>
        <source>Jumbo frames IPv4 TCP</source>
        <translation>Jumboramar IPv4 TCP</translation>
    </message>
    <message>
        <source>without timestamps</source>
        <translation>utan tidsstämplar</translation>
    </message>
    <message>
        <source>line %1 counted in powers of 1000, %2: the data moves at %3</source>
        <translation>linje %1 räknat i potenser av 1000, %2: datan rör sig med %3</translation>
    </message>
    <message>
        <source>the data must move at %1 counted in powers of 1000: a line of %2, %3</source>
        <translation>datan måste röra sig med %1 räknat i potenser av 1000: en linje på %2, %3</translation>
    </message>
    <message>
        <source>The speed is what the data moves at</source>
        <translation>Hastigheten är datans</translation>
    </message>
    <message>
        <source>the speed is no line rate now: a tool’s rate is what the data moves at</source>
        <translation>hastigheten är ingen linjehastighet längre: ett verktygs hastighet är datans</translation>
    </message>
    <message>
        <source>The speed is a line rate</source>
        <translation>Hastigheten är en linjehastighet</translation>
    </message>
    <message>
        <source>The MTU must be at least %1 for %2</source>
        <translation>MTU måste vara minst %1 för %2</translation>
    </message>
    <message>
        <source>The MTU can be at most %1</source>
        <translation>MTU kan vara högst %1</translation>
    </message>
    <message>
        <source>A tunnel adds at most %1 bytes</source>
        <translation>En tunnel lägger till högst %1 byte</translation>
    </message>
    <message>
        <source>%1 of %2 bytes on the wire are data: %3 %</source>
        <translation>%1 av %2 byte på linjen är data: %3 %</translation>
    </message>
    <message>
        <source>Custom line</source>
        <translation>Anpassad linje</translation>
    </message>
    <message>
        <source>&amp;MTU, in bytes:</source>
        <translation>&amp;MTU, i byte:</translation>
    </message>
    <message>
        <source>&amp;IP version:</source>
        <translation>&amp;IP-version:</translation>
    </message>
    <message>
        <source>TCP &amp;timestamps (Linux and macOS send them)</source>
        <translation>TCP-&amp;tidsstämplar (Linux och macOS skickar dem)</translation>
    </message>
    <message>
        <source>A &amp;VLAN tag</source>
        <translation>En &amp;VLAN-tagg</translation>
    </message>
    <message>
        <source>WireGuard adds %1 bytes over IPv4, %2 over IPv6</source>
        <translation>WireGuard lägger till %1 byte över IPv4, %2 över IPv6</translation>
    </message>
    <message>
        <source>T&amp;unnel, in bytes:</source>
        <translation>T&amp;unnel, i byte:</translation>
    </message>
    <message numerus="yes">
        <source>tunnel %n byte(s)</source>
        <translation>
            <numerusform>tunnel %n byte</numerusform>
            <numerusform>tunnel %n byte</numerusform>
        </translation>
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
