<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcement</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Time derived: %1, %2</source>
        <translation>Zeit berechnet: %1, %2</translation>
    </message>
    <message>
        <source>Time derived: %1, %2, ends %3</source>
        <translation>Zeit berechnet: %1, %2, Ende %3</translation>
    </message>
    <message>
        <source>Time derived: %1</source>
        <translation>Zeit berechnet: %1</translation>
    </message>
    <message>
        <source>Time derived: %1, ends %2</source>
        <translation>Zeit berechnet: %1, Ende %2</translation>
    </message>
    <message>
        <source>Speed derived: %1</source>
        <translation>Datenrate berechnet: %1</translation>
    </message>
    <message>
        <source>Speed derived: %1, %2 in SI units</source>
        <translation>Datenrate berechnet: %1, %2 in SI-Einheiten</translation>
    </message>
    <message>
        <source>Size derived: %1</source>
        <translation>Größe berechnet: %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Size in %1</source>
        <translation>Größe in %1</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>Größe in Bytes</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes</source>
        <translation>1 %1 = %2 Bytes</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <translation>Datenrate in %1</translation>
    </message>
    <message>
        <source>Speed in bit/s</source>
        <translation>Datenrate in bit/s</translation>
    </message>
    <message>
        <source>1 %1 = %2 bit/s</source>
        <translation>1 %1 = %2 bit/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bit/s)</source>
        <translation>%1 %2 in Potenzen von 1000 gezählt (%3 bit/s)</translation>
    </message>
    <message>
        <source>Speed in bytes/s</source>
        <translation>Datenrate in Bytes/s</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes/s</source>
        <translation>1 %1 = %2 Bytes/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes/s)</source>
        <translation>%1 %2 in Potenzen von 1000 gezählt (%3 Bytes/s)</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Zeit in Sekunden</translation>
    </message>
    <message>
        <source>Time in minutes</source>
        <translation>Zeit in Minuten</translation>
    </message>
    <message>
        <source>1 minute = %1 seconds</source>
        <translation>1 Minute = %1 Sekunden</translation>
    </message>
    <message>
        <source>Time in hours</source>
        <translation>Zeit in Stunden</translation>
    </message>
    <message>
        <source>1 hour = %1 seconds</source>
        <translation>1 Stunde = %1 Sekunden</translation>
    </message>
    <message>
        <source>Time in days</source>
        <translation>Zeit in Tagen</translation>
    </message>
    <message>
        <source>1 day = %1 seconds</source>
        <translation>1 Tag = %1 Sekunden</translation>
    </message>
    <message>
        <source>Lock the size</source>
        <translation>Größe festhalten</translation>
    </message>
    <message>
        <source>Lock the size: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Größe festhalten: Ihre Felder bleiben, wie sie sind, und die beiden anderen Werte werden auseinander berechnet (%1)</translation>
    </message>
    <message>
        <source>Lock the speed</source>
        <translation>Datenrate festhalten</translation>
    </message>
    <message>
        <source>Lock the speed: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Datenrate festhalten: Ihre Felder bleiben, wie sie sind, und die beiden anderen Werte werden auseinander berechnet (%1)</translation>
    </message>
    <message>
        <source>Lock the time</source>
        <translation>Zeit festhalten</translation>
    </message>
    <message>
        <source>Lock the time: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Zeit festhalten: Ihre Felder bleiben, wie sie sind, und die beiden anderen Werte werden auseinander berechnet (%1)</translation>
    </message>
    <message>
        <source>Duration, whole days</source>
        <translation>Dauer, ganze Tage</translation>
    </message>
    <message>
        <source>Duration, time of day</source>
        <translation>Dauer, Stunden bis Sekunden</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Size in Bytes</source>
        <translation>Größe in Bytes</translation>
    </message>
    <message>
        <source>Start date calendar</source>
        <translation>Kalender des Startdatums</translation>
    </message>
    <message>
        <source>End date calendar</source>
        <translation>Kalender des Enddatums</translation>
    </message>
    <message>
        <source>Unlock the size: its fields can be edited again (%1)</source>
        <translation>Größe freigeben: Ihre Felder sind wieder bearbeitbar (%1)</translation>
    </message>
    <message>
        <source>Unlock the speed: its fields can be edited again (%1)</source>
        <translation>Datenrate freigeben: Ihre Felder sind wieder bearbeitbar (%1)</translation>
    </message>
    <message>
        <source>Unlock the time: its fields can be edited again (%1)</source>
        <translation>Zeit freigeben: Ihre Felder sind wieder bearbeitbar (%1)</translation>
    </message>
    <message>
        <source>Until this end</source>
        <translation>Bis zu diesem Ende</translation>
    </message>
    <message>
        <source>Until this end (%1): the duration becomes the time from the start to this end</source>
        <translation>Bis zu diesem Ende (%1): die Dauer wird die Zeit vom Start bis zu diesem Ende</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes)</source>
        <translation>%1 %2 in Potenzen von 1000 gezählt (%3 Bytes)</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Digits only here. To give a unit, paste the text: %1</source>
        <translation>Hier nur Ziffern. Eine Einheit geben Sie an, indem Sie den Text einfügen: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no place here</source>
        <translation>„%1“ hat hier keinen Platz</translation>
    </message>
    <message>
        <source>Three decimals at most</source>
        <translation>Höchstens drei Nachkommastellen</translation>
    </message>
    <message>
        <source>One decimal separator at most</source>
        <translation>Höchstens ein Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Fifteen digits at most</source>
        <translation>Höchstens fünfzehn Ziffern</translation>
    </message>
    <message>
        <source>No digits after the E: no exponent (1E3 is 1000)</source>
        <translation>Keine Ziffern nach dem E: kein Exponent (1E3 ist 1000)</translation>
    </message>
    <message>
        <source>Read as %1: &quot;%2&quot; without three digits behind it is the decimal separator</source>
        <translation>Gelesen als %1: „%2“ ohne drei Ziffern dahinter ist das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: the midnight that ends a day is 00:00:00 of the next day</source>
        <translation>Stunden gehen bis 23, Minuten und Sekunden bis 59: Die Mitternacht am Ende eines Tages ist 00:00:00 des nächsten Tages</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: whole days go into the days</source>
        <translation>Stunden gehen bis 23, Minuten und Sekunden bis 59: Ganze Tage gehören zu den Tagen</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59</source>
        <translation>Stunden gehen bis 23, Minuten und Sekunden bis 59</translation>
    </message>
    <message>
        <source>At most %1 %2</source>
        <translation>Höchstens %1 %2</translation>
    </message>
    <message>
        <source>%1 works in the end date or time: the duration becomes the time from the start to that end</source>
        <translation>%1 wirkt im Enddatum oder in der Endzeit: Die Dauer wird die Zeit vom Start bis zu diesem Ende</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Which amount? Two are in the text</source>
        <translation>Welcher Wert? Im Text stehen zwei</translation>
    </message>
    <message>
        <source>Which amount? Several are in the text</source>
        <translation>Welcher Wert? Im Text stehen mehrere</translation>
    </message>
    <message>
        <source>Not a size: %1</source>
        <translation>Keine Größe: %1</translation>
    </message>
    <message>
        <source>Not a speed: %1</source>
        <translation>Keine Datenrate: %1</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Keine Zahl: %1</translation>
    </message>
    <message>
        <source>No negative amounts: %1</source>
        <translation>Keine negativen Werte: %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Unlock the time to read a progress line</source>
        <translation>Entsperren Sie die Zeit, um eine Fortschrittszeile zu lesen</translation>
    </message>
    <message>
        <source>%1: the line has no total, and the speed is locked</source>
        <translation>%1: Die Zeile nennt keine Gesamtgröße, und die Geschwindigkeit ist gesperrt</translation>
    </message>
    <message>
        <source>%1: the transfer has finished, no time is left</source>
        <translation>%1: Die Übertragung ist beendet, es bleibt keine Zeit</translation>
    </message>
    <message>
        <source>%1: the line has no rate yet</source>
        <translation>%1: Die Zeile nennt noch keine Rate</translation>
    </message>
    <message>
        <source>%1: a summary, not a progress line</source>
        <translation>%1: eine Zusammenfassung, keine Fortschrittszeile</translation>
    </message>
    <message>
        <source>%1: %2 done at %3; the line has no total, so the speed only</source>
        <translation>%1: %2 erledigt mit %3; die Zeile nennt keine Gesamtgröße, daher nur die Geschwindigkeit</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4</source>
        <translation>%1: %2 von %3 erledigt mit %4</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the size is locked, so the speed only</source>
        <translation>%1: %2 von %3 erledigt mit %4; die Größe ist gesperrt, daher nur die Geschwindigkeit</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the speed is locked, so what is left only</source>
        <translation>%1: %2 von %3 erledigt mit %4; die Geschwindigkeit ist gesperrt, daher nur der Rest</translation>
    </message>
    <message>
        <source>%1 — %2 left, ends %3</source>
        <translation>%1 — noch %2, Ende %3</translation>
    </message>
    <message>
        <source>%1; %2 says %3</source>
        <translation>%1; %2 sagt %3</translation>
    </message>
    <message>
        <source>%1: the line is cut: copy it whole</source>
        <translation>%1: Die Zeile ist abgeschnitten: Kopieren Sie sie ganz</translation>
    </message>
    <message>
        <source>%1: at %2; the line has no total, so the speed only</source>
        <translation>%1: mit %2; die Zeile nennt keine Gesamtgröße, daher nur die Geschwindigkeit</translation>
    </message>
    <message>
        <source>%1: %2 left at %3</source>
        <translation>%1: noch %2 mit %3</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the size is locked, so the speed only</source>
        <translation>%1: noch %2 mit %3; die Größe ist gesperrt, daher nur die Geschwindigkeit</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the speed is locked, so what is left only</source>
        <translation>%1: noch %2 mit %3; die Geschwindigkeit ist gesperrt, daher nur der Rest</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; %2 has taken %3 so far</source>
        <translation>%1; %2 braucht bisher %3</translation>
    </message>
    <message>
        <source>%1; the total from the percentage</source>
        <translation>%1; die Gesamtgröße aus dem Prozentsatz</translation>
    </message>
    <message>
        <source>%1; the total from %2&apos;s ETA and rate</source>
        <translation>%1; die Gesamtgröße aus der ETA und der Rate von %2</translation>
    </message>
    <message>
        <source>%1; the total is the size the window had, which the line agrees with</source>
        <translation>%1; die Gesamtgröße ist die Größe im Fenster, zu der die Zeile passt</translation>
    </message>
    <message>
        <source>%1; the rate is in bits, as %2&apos;s ETA tells</source>
        <translation>%1; die Rate ist in Bit, wie die ETA von %2 zeigt</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the ETA counts</source>
        <translation>%1; die Rate passt nicht zur ETA von %2, daher zählt die ETA</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the average it comes from counts</source>
        <translation>%1; die Rate passt nicht zur ETA von %2, daher zählt der Durchschnitt, aus dem sie stammt</translation>
    </message>
    <message>
        <source>From a progress line: %1</source>
        <translation>Aus einer Fortschrittszeile: %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 counted in powers of 1000: %2</source>
        <translation>%1 in Potenzen von 1000 gezählt: %2</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Dauer %1</translation>
    </message>
    <message>
        <source>Pasted: %1</source>
        <translation>Eingefügt: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Zurückgesetzt: %1</translation>
    </message>
    <message>
        <source>Summary copied</source>
        <translation>Zusammenfassung kopiert</translation>
    </message>
    <message>
        <source>Taken: %1</source>
        <translation>Übernommen: %1</translation>
    </message>
    <message>
        <source>Size locked: a new speed or time derives the other</source>
        <translation>Größe festgehalten: eine neue Datenrate oder Zeit ergibt die andere</translation>
    </message>
    <message>
        <source>Size unlocked</source>
        <translation>Größe freigegeben</translation>
    </message>
    <message>
        <source>Speed locked: a new size or time derives the other</source>
        <translation>Datenrate festgehalten: eine neue Größe oder Zeit ergibt die andere</translation>
    </message>
    <message>
        <source>Speed unlocked</source>
        <translation>Datenrate freigegeben</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Beginn %1</translation>
    </message>
    <message>
        <source>Start %1, ends %2</source>
        <translation>Beginn %1, Ende %2</translation>
    </message>
    <message>
        <source>Time locked: a new size or speed derives the other</source>
        <translation>Zeit festgehalten: eine neue Größe oder Datenrate ergibt die andere</translation>
    </message>
    <message>
        <source>Time unlocked</source>
        <translation>Zeit freigegeben</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Datenrate: %1</translation>
    </message>
    <message>
        <source>Speed in SI: %1</source>
        <translation>Datenrate in SI-Einheiten: %1</translation>
    </message>
    <message>
        <source>Line rate: %1</source>
        <translation>Leitungsrate: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Start: %1 %2</source>
        <translation>Von: %1 %2</translation>
    </message>
    <message>
        <source>End: %1 %2</source>
        <translation>Bis: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Duration: %n day(s) %1</source>
        <comment>whole days, then the time of day</comment>
        <translation>
            <numerusform>Dauer: %n Tag %1</numerusform>
            <numerusform>Dauer: %n Tage %1</numerusform>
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
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>Waiting</name>
    <message>
        <source>Press Enter or move to another field to take it</source>
        <translation>Zum Übernehmen Enter drücken oder in ein anderes Feld wechseln</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Speed (bits)</source>
        <translation>Datenrate (Bits)</translation>
    </message>
    <message>
        <source>Speed (bytes)</source>
        <translation>Datenrate (Bytes)</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Some values are on their limit.
Results may not be accurate</source>
        <translation>Einige Werte stehen an ihrer Grenze.
Die Ergebnisse sind möglicherweise ungenau</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Not a date: %1 %2 %3; the last date is back</source>
        <comment>day, name of the month, year</comment>
        <translation>Kein Datum: %1. %2 %3; das letzte Datum ist zurück</translation>
    </message>
    <message>
        <source>No date given; the last date is back</source>
        <translation>Kein Datum angegeben; das letzte Datum ist zurück</translation>
    </message>
    <message>
        <source>Not a date: %1; the last date is back</source>
        <translation>Kein Datum: %1; das letzte Datum ist zurück</translation>
    </message>
    <message>
        <source>The time stops at %1; this transfer needs %2.</source>
        <translation>Die Zeit endet bei %1; diese Übertragung braucht %2.</translation>
    </message>
    <message>
        <source>The size stops at %1; this time at this speed moves %2.</source>
        <translation>Die Größe endet bei %1; in dieser Zeit werden bei dieser Datenrate %2 übertragen.</translation>
    </message>
    <message>
        <source>The speed stops at %1; this transfer needs %2.</source>
        <translation>Die Datenrate endet bei %1; diese Übertragung braucht %2.</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>none, below the smallest it takes</source>
        <translation>keine, unter der kleinsten, die es annimmt</translation>
    </message>
    <message>
        <source>%1, the largest it takes</source>
        <translation>%1, die größte, die es annimmt</translation>
    </message>
    <message>
        <source>Copy as a limit for</source>
        <translation>Als Begrenzung kopieren für</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, Untermenü</translation>
    </message>
    <message>
        <source>Limit for %1: %2</source>
        <translation>Begrenzung für %1: %2</translation>
    </message>
    <message>
        <source>Limit for %1: none, the speed is below the smallest it takes</source>
        <translation>Begrenzung für %1: keine, die Datenrate liegt unter der kleinsten, die es annimmt</translation>
    </message>
    <message>
        <source>Size in SI: %1</source>
        <translation>Größe in SI-Einheiten: %1</translation>
    </message>
    <message>
        <source>Speed moves: %1</source>
        <translation>Die Datenrate überträgt: %1</translation>
    </message>
</context>
<context>
    <name>LineRate</name>
    <message>
        <source>Ethernet, IPv4, TCP with timestamps</source>
        <translation>Ethernet, IPv4, TCP mit Zeitstempeln</translation>
    </message>
    <message>
        <source>Ethernet, IPv4, TCP without timestamps</source>
        <translation>Ethernet, IPv4, TCP ohne Zeitstempel</translation>
    </message>
    <message>
        <source>Ethernet, IPv6, TCP with timestamps</source>
        <translation>Ethernet, IPv6, TCP mit Zeitstempeln</translation>
    </message>
    <message>
        <source>Ethernet with a VLAN tag, IPv4, TCP with timestamps</source>
        <translation>Ethernet mit VLAN-Tag, IPv4, TCP mit Zeitstempeln</translation>
    </message>
    <message>
        <source>PPPoE (MTU 1492), IPv4, TCP with timestamps</source>
        <translation>PPPoE (MTU 1492), IPv4, TCP mit Zeitstempeln</translation>
    </message>
    <message>
        <source>Jumbo frames (MTU 9000), IPv4, TCP with timestamps</source>
        <translation>Jumbo-Frames (MTU 9000), IPv4, TCP mit Zeitstempeln</translation>
    </message>
    <message>
        <source>WireGuard over IPv4 (inner MTU 1420), IPv4, TCP with timestamps</source>
        <translation>WireGuard über IPv4 (innere MTU 1420), IPv4, TCP mit Zeitstempeln</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene…</translation>
    </message>
    <message>
        <source>Ethernet IPv4 TCP without timestamps</source>
        <translation>Ethernet IPv4 TCP ohne Zeitstempel</translation>
    </message>
    <message>
        <source>Jumbo frames IPv4 TCP</source>
        <translation>Jumbo-Frames IPv4 TCP</translation>
    </message>
    <message>
        <source>without timestamps</source>
        <translation>ohne Zeitstempel</translation>
    </message>
    <message>
        <source>line %1 counted in powers of 1000, %2: the data moves at %3</source>
        <translation>Leitung %1 in Potenzen von 1000 gezählt, %2: die Daten fließen mit %3</translation>
    </message>
    <message>
        <source>the data must move at %1 counted in powers of 1000: a line of %2, %3</source>
        <translation>die Daten müssen mit %1 in Potenzen von 1000 gezählt fließen: eine Leitung von %2, %3</translation>
    </message>
    <message>
        <source>The speed is what the data moves at</source>
        <translation>Die Geschwindigkeit ist die der Daten</translation>
    </message>
    <message>
        <source>the speed is no line rate now: a tool’s rate is what the data moves at</source>
        <translation>die Geschwindigkeit ist keine Leitungsrate mehr: die Rate eines Werkzeugs ist die der Daten</translation>
    </message>
    <message>
        <source>The speed is a line rate</source>
        <translation>Die Geschwindigkeit ist eine Leitungsrate</translation>
    </message>
    <message>
        <source>The MTU must be at least %1 for %2</source>
        <translation>Die MTU muss für %2 mindestens %1 sein</translation>
    </message>
    <message>
        <source>The MTU can be at most %1</source>
        <translation>Die MTU kann höchstens %1 sein</translation>
    </message>
    <message>
        <source>A tunnel adds at most %1 bytes</source>
        <translation>Ein Tunnel fügt höchstens %1 Bytes hinzu</translation>
    </message>
    <message>
        <source>%1 of %2 bytes on the wire are data: %3 %</source>
        <translation>%1 von %2 Bytes auf der Leitung sind Daten: %3 %</translation>
    </message>
    <message>
        <source>Custom line</source>
        <translation>Eigene Leitung</translation>
    </message>
    <message>
        <source>&amp;MTU, in bytes:</source>
        <translation>&amp;MTU in Bytes:</translation>
    </message>
    <message>
        <source>&amp;IP version:</source>
        <translation>&amp;IP-Version:</translation>
    </message>
    <message>
        <source>TCP &amp;timestamps (Linux and macOS send them)</source>
        <translation>TCP-&amp;Zeitstempel (Linux und macOS senden sie)</translation>
    </message>
    <message>
        <source>A &amp;VLAN tag</source>
        <translation>Ein &amp;VLAN-Tag</translation>
    </message>
    <message>
        <source>WireGuard adds %1 bytes over IPv4, %2 over IPv6</source>
        <translation>WireGuard fügt über IPv4 %1 Bytes hinzu, über IPv6 %2</translation>
    </message>
    <message>
        <source>T&amp;unnel, in bytes:</source>
        <translation>T&amp;unnel in Bytes:</translation>
    </message>
    <message numerus="yes">
        <source>tunnel %n byte(s)</source>
        <translation>
            <numerusform>Tunnel %n Byte</numerusform>
            <numerusform>Tunnel %n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1 a day (%2), %3 in 30 days (%4)</source>
        <translation>%1 am Tag (%2), %3 in 30 Tagen (%4)</translation>
    </message>
</context>
</TS>
