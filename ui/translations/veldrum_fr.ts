<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcement</name>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Time derived: %1, %2</source>
        <translation>Temps calculé&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Time derived: %1, %2, ends %3</source>
        <translation>Temps calculé&#xa0;: %1, %2, fin le %3</translation>
    </message>
    <message>
        <source>Time derived: %1</source>
        <translation>Temps calculé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time derived: %1, ends %2</source>
        <translation>Temps calculé&#xa0;: %1, fin le %2</translation>
    </message>
    <message>
        <source>Speed derived: %1</source>
        <translation>Vitesse calculée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speed derived: %1, %2 in SI units</source>
        <translation>Vitesse calculée&#xa0;: %1, %2 en unités SI</translation>
    </message>
    <message>
        <source>Size derived: %1</source>
        <translation>Taille calculée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Size in %1</source>
        <translation>Taille en %1</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>Taille en octets</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes</source>
        <translation>1 %1 = %2 octets</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <translation>Vitesse en %1</translation>
    </message>
    <message>
        <source>Speed in bit/s</source>
        <translation>Vitesse en bit/s</translation>
    </message>
    <message>
        <source>1 %1 = %2 bit/s</source>
        <translation>1 %1 = %2 bit/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bit/s)</source>
        <translation>%1 %2 en comptant par puissances de 1000 (%3 bit/s)</translation>
    </message>
    <message>
        <source>Speed in bytes/s</source>
        <translation>Vitesse en octets/s</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes/s</source>
        <translation>1 %1 = %2 octets/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes/s)</source>
        <translation>%1 %2 en comptant par puissances de 1000 (%3 octets/s)</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Temps en secondes</translation>
    </message>
    <message>
        <source>Time in minutes</source>
        <translation>Temps en minutes</translation>
    </message>
    <message>
        <source>1 minute = %1 seconds</source>
        <translation>1 minute = %1 secondes</translation>
    </message>
    <message>
        <source>Time in hours</source>
        <translation>Temps en heures</translation>
    </message>
    <message>
        <source>1 hour = %1 seconds</source>
        <translation>1 heure = %1 secondes</translation>
    </message>
    <message>
        <source>Time in days</source>
        <translation>Temps en jours</translation>
    </message>
    <message>
        <source>1 day = %1 seconds</source>
        <translation>1 jour = %1 secondes</translation>
    </message>
    <message>
        <source>Lock the size</source>
        <translation>Verrouiller la taille</translation>
    </message>
    <message>
        <source>Lock the size: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Verrouiller la taille&#xa0;: ses champs sont conservés et les deux autres grandeurs se calculent l’une à partir de l’autre (%1)</translation>
    </message>
    <message>
        <source>Lock the speed</source>
        <translation>Verrouiller la vitesse</translation>
    </message>
    <message>
        <source>Lock the speed: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Verrouiller la vitesse&#xa0;: ses champs sont conservés et les deux autres grandeurs se calculent l’une à partir de l’autre (%1)</translation>
    </message>
    <message>
        <source>Lock the time</source>
        <translation>Verrouiller le temps</translation>
    </message>
    <message>
        <source>Lock the time: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Verrouiller le temps&#xa0;: ses champs sont conservés et les deux autres grandeurs se calculent l’une à partir de l’autre (%1)</translation>
    </message>
    <message>
        <source>Duration, whole days</source>
        <translation>Durée, jours entiers</translation>
    </message>
    <message>
        <source>Duration, time of day</source>
        <translation>Durée, heures à secondes</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Size in Bytes</source>
        <translation>Taille en octets</translation>
    </message>
    <message>
        <source>Start date calendar</source>
        <translation>Calendrier de la date de début</translation>
    </message>
    <message>
        <source>End date calendar</source>
        <translation>Calendrier de la date de fin</translation>
    </message>
    <message>
        <source>Unlock the size: its fields can be edited again (%1)</source>
        <translation>Déverrouiller la taille&#xa0;: ses champs redeviennent modifiables (%1)</translation>
    </message>
    <message>
        <source>Unlock the speed: its fields can be edited again (%1)</source>
        <translation>Déverrouiller la vitesse&#xa0;: ses champs redeviennent modifiables (%1)</translation>
    </message>
    <message>
        <source>Unlock the time: its fields can be edited again (%1)</source>
        <translation>Déverrouiller le temps&#xa0;: ses champs redeviennent modifiables (%1)</translation>
    </message>
    <message>
        <source>Until this end</source>
        <translation>Jusqu’à cette fin</translation>
    </message>
    <message>
        <source>Until this end (%1): the duration becomes the time from the start to this end</source>
        <translation>Jusqu’à cette fin (%1) : la durée devient le temps du début à cette fin</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes)</source>
        <translation>%1 %2 en comptant par puissances de 1000 (%3 octets)</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Digits only here. To give a unit, paste the text: %1</source>
        <translation>Chiffres uniquement ici. Pour indiquer une unité, collez le texte&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no place here</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas sa place ici</translation>
    </message>
    <message>
        <source>Three decimals at most</source>
        <translation>Trois décimales au plus</translation>
    </message>
    <message>
        <source>One decimal separator at most</source>
        <translation>Un séparateur décimal au plus</translation>
    </message>
    <message>
        <source>Fifteen digits at most</source>
        <translation>Quinze chiffres au plus</translation>
    </message>
    <message>
        <source>No digits after the E: no exponent (1E3 is 1000)</source>
        <translation>Pas de chiffres après le E&#xa0;: pas d’exposant (1E3 vaut 1000)</translation>
    </message>
    <message>
        <source>Read as %1: &quot;%2&quot; without three digits behind it is the decimal separator</source>
        <translation>Lu comme %1&#xa0;: «&#xa0;%2&#xa0;» sans trois chiffres derrière est le séparateur décimal</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: the midnight that ends a day is 00:00:00 of the next day</source>
        <translation>Les heures vont jusqu’à 23, les minutes et les secondes jusqu’à 59&#xa0;: le minuit qui termine un jour est 00:00:00 du jour suivant</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: whole days go into the days</source>
        <translation>Les heures vont jusqu’à 23, les minutes et les secondes jusqu’à 59&#xa0;: les jours entiers vont dans les jours</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59</source>
        <translation>Les heures vont jusqu’à 23, les minutes et les secondes jusqu’à 59</translation>
    </message>
    <message>
        <source>At most %1 %2</source>
        <translation>Au plus %1 %2</translation>
    </message>
    <message>
        <source>%1 works in the end date or time: the duration becomes the time from the start to that end</source>
        <translation>%1 agit dans la date ou l’heure de fin : la durée devient le temps du début à cette fin</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Which amount? Two are in the text</source>
        <translation>Quelle valeur&#xa0;? Le texte en contient deux</translation>
    </message>
    <message>
        <source>Which amount? Several are in the text</source>
        <translation>Quelle valeur&#xa0;? Le texte en contient plusieurs</translation>
    </message>
    <message>
        <source>Not a size: %1</source>
        <translation>Pas une taille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a speed: %1</source>
        <translation>Pas une vitesse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Pas un nombre&#xa0;: %1</translation>
    </message>
    <message>
        <source>No negative amounts: %1</source>
        <translation>Pas de valeur négative&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Unlock the time to read a progress line</source>
        <translation>Déverrouillez le temps pour lire une ligne de progression</translation>
    </message>
    <message>
        <source>%1: the line has no total, and the speed is locked</source>
        <translation>%1&#xa0;: la ligne n’a pas de total et la vitesse est verrouillée</translation>
    </message>
    <message>
        <source>%1: the transfer has finished, no time is left</source>
        <translation>%1&#xa0;: le transfert est terminé, il ne reste aucun temps</translation>
    </message>
    <message>
        <source>%1: the line has no rate yet</source>
        <translation>%1&#xa0;: la ligne n’a pas encore de débit</translation>
    </message>
    <message>
        <source>%1: a summary, not a progress line</source>
        <translation>%1&#xa0;: un résumé, pas une ligne de progression</translation>
    </message>
    <message>
        <source>%1: %2 done at %3; the line has no total, so the speed only</source>
        <translation>%1&#xa0;: %2 faits à %3&#xa0;; la ligne n’a pas de total, donc la vitesse seulement</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4</source>
        <translation>%1&#xa0;: %2 sur %3 faits à %4</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the size is locked, so the speed only</source>
        <translation>%1&#xa0;: %2 sur %3 faits à %4&#xa0;; la taille est verrouillée, donc la vitesse seulement</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the speed is locked, so what is left only</source>
        <translation>%1&#xa0;: %2 sur %3 faits à %4&#xa0;; la vitesse est verrouillée, donc le reste seulement</translation>
    </message>
    <message>
        <source>%1 — %2 left, ends %3</source>
        <translation>%1 — reste %2, fin à %3</translation>
    </message>
    <message>
        <source>%1; %2 says %3</source>
        <translation>%1&#xa0;; %2 indique %3</translation>
    </message>
    <message>
        <source>%1: the line is cut: copy it whole</source>
        <translation>%1&#xa0;: la ligne est coupée&#xa0;: copiez-la entière</translation>
    </message>
    <message>
        <source>%1: at %2; the line has no total, so the speed only</source>
        <translation>%1&#xa0;: à %2&#xa0;; la ligne n’a pas de total, donc la vitesse seulement</translation>
    </message>
    <message>
        <source>%1: %2 left at %3</source>
        <translation>%1&#xa0;: reste %2 à %3</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the size is locked, so the speed only</source>
        <translation>%1&#xa0;: reste %2 à %3&#xa0;; la taille est verrouillée, donc la vitesse seulement</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the speed is locked, so what is left only</source>
        <translation>%1&#xa0;: reste %2 à %3&#xa0;; la vitesse est verrouillée, donc le reste seulement</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; %2 has taken %3 so far</source>
        <translation>%1&#xa0;; %2 a pris %3 jusqu’ici</translation>
    </message>
    <message>
        <source>%1; the total from the percentage</source>
        <translation>%1&#xa0;; le total vient du pourcentage</translation>
    </message>
    <message>
        <source>%1; the total from %2&apos;s ETA and rate</source>
        <translation>%1&#xa0;; le total vient de l’ETA et du débit de %2</translation>
    </message>
    <message>
        <source>%1; the total is the size the window had, which the line agrees with</source>
        <translation>%1&#xa0;; le total est la taille qu’avait la fenêtre, avec laquelle la ligne s’accorde</translation>
    </message>
    <message>
        <source>%1; the rate is in bits, as %2&apos;s ETA tells</source>
        <translation>%1&#xa0;; le débit est en bits, comme l’indique l’ETA de %2</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the ETA counts</source>
        <translation>%1&#xa0;; le débit ne s’accorde pas avec l’ETA de %2, donc l’ETA compte</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the average it comes from counts</source>
        <translation>%1&#xa0;; le débit ne s’accorde pas avec l’ETA de %2, donc la moyenne dont il vient compte</translation>
    </message>
    <message>
        <source>From a progress line: %1</source>
        <translation>D’après une ligne de progression&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 counted in powers of 1000: %2</source>
        <translation>%1 en comptant par puissances de 1000&#xa0;: %2</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Durée %1</translation>
    </message>
    <message>
        <source>Pasted: %1</source>
        <translation>Collé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>Summary copied</source>
        <translation>Résumé copié</translation>
    </message>
    <message>
        <source>Taken: %1</source>
        <translation>Pris en compte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Size locked: a new speed or time derives the other</source>
        <translation>Taille verrouillée&#xa0;: une nouvelle vitesse ou un nouveau temps donne l’autre</translation>
    </message>
    <message>
        <source>Size unlocked</source>
        <translation>Taille déverrouillée</translation>
    </message>
    <message>
        <source>Speed locked: a new size or time derives the other</source>
        <translation>Vitesse verrouillée&#xa0;: une nouvelle taille ou un nouveau temps donne l’autre</translation>
    </message>
    <message>
        <source>Speed unlocked</source>
        <translation>Vitesse déverrouillée</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Début %1</translation>
    </message>
    <message>
        <source>Start %1, ends %2</source>
        <translation>Début %1, fin le %2</translation>
    </message>
    <message>
        <source>Time locked: a new size or speed derives the other</source>
        <translation>Temps verrouillé&#xa0;: une nouvelle taille ou une nouvelle vitesse donne l’autre</translation>
    </message>
    <message>
        <source>Time unlocked</source>
        <translation>Temps déverrouillé</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Size: %1</source>
        <translation>Taille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Vitesse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speed in SI: %1</source>
        <translation>Vitesse en unités SI&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line rate: %1</source>
        <translation>Débit de ligne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Start: %1 %2</source>
        <translation>Début&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>End: %1 %2</source>
        <translation>Fin&#xa0;: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Duration: %n day(s) %1</source>
        <comment>whole days, then the time of day</comment>
        <translation>
            <numerusform>Durée : %n jour %1</numerusform>
            <numerusform>Durée : %n jours %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>Seconds</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
</context>
<context>
    <name>Waiting</name>
    <message>
        <source>Press Enter or move to another field to take it</source>
        <translation>Appuyez sur Entrée ou passez à un autre champ pour valider la valeur</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Speed (bits)</source>
        <translation>Vitesse (bits)</translation>
    </message>
    <message>
        <source>Speed (bytes)</source>
        <translation>Vitesse (octets)</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation variants="yes">
            <lengthvariant>Maintenant</lengthvariant>
            <lengthvariant>Maint.</lengthvariant>
        </translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Au&#xa0;:</translation>
    </message>
    <message>
        <source>Some values are on their limit.
Results may not be accurate</source>
        <translation>Certaines valeurs sont à leur limite.
Les résultats peuvent être imprécis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Not a date: %1 %2 %3; the last date is back</source>
        <comment>day, name of the month, year</comment>
        <translation>Date inexistante : %1 %2 %3 ; la dernière date est rétablie</translation>
    </message>
    <message>
        <source>No date given; the last date is back</source>
        <translation>Aucune date indiquée ; la dernière date est rétablie</translation>
    </message>
    <message>
        <source>Not a date: %1; the last date is back</source>
        <translation>Date inexistante : %1 ; la dernière date est rétablie</translation>
    </message>
    <message>
        <source>The time stops at %1; this transfer needs %2.</source>
        <translation>Le temps s’arrête à %1 ; ce transfert demande %2.</translation>
    </message>
    <message>
        <source>The size stops at %1; this time at this speed moves %2.</source>
        <translation>La taille s’arrête à %1 ; cette durée à cette vitesse transfère %2.</translation>
    </message>
    <message>
        <source>The speed stops at %1; this transfer needs %2.</source>
        <translation>La vitesse s’arrête à %1 ; ce transfert demande %2.</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>none, below the smallest it takes</source>
        <translation>aucune, sous la plus petite qu’il accepte</translation>
    </message>
    <message>
        <source>%1, the largest it takes</source>
        <translation>%1, la plus grande qu’il accepte</translation>
    </message>
    <message>
        <source>Copy as a limit for</source>
        <translation>Copier comme limite pour</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, sous-menu</translation>
    </message>
    <message>
        <source>Limit for %1: %2</source>
        <translation>Limite pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Limit for %1: none, the speed is below the smallest it takes</source>
        <translation>Limite pour %1&#xa0;: aucune, la vitesse est sous la plus petite qu’il accepte</translation>
    </message>
    <message>
        <source>Size in SI: %1</source>
        <translation>Taille en unités SI&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speed moves: %1</source>
        <translation>La vitesse transfère&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LineRate</name>
    <message>
        <source>Ethernet, IPv4, TCP with timestamps</source>
        <translation>Ethernet, IPv4, TCP avec horodatage</translation>
    </message>
    <message>
        <source>Ethernet, IPv4, TCP without timestamps</source>
        <translation>Ethernet, IPv4, TCP sans horodatage</translation>
    </message>
    <message>
        <source>Ethernet, IPv6, TCP with timestamps</source>
        <translation>Ethernet, IPv6, TCP avec horodatage</translation>
    </message>
    <message>
        <source>Ethernet with a VLAN tag, IPv4, TCP with timestamps</source>
        <translation>Ethernet avec étiquette VLAN, IPv4, TCP avec horodatage</translation>
    </message>
    <message>
        <source>PPPoE (MTU 1492), IPv4, TCP with timestamps</source>
        <translation>PPPoE (MTU 1492), IPv4, TCP avec horodatage</translation>
    </message>
    <message>
        <source>Jumbo frames (MTU 9000), IPv4, TCP with timestamps</source>
        <translation>Trames jumbo (MTU 9000), IPv4, TCP avec horodatage</translation>
    </message>
    <message>
        <source>WireGuard over IPv4 (inner MTU 1420), IPv4, TCP with timestamps</source>
        <translation>WireGuard sur IPv4 (MTU interne 1420), IPv4, TCP avec horodatage</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>Ethernet IPv4 TCP without timestamps</source>
        <translation>Ethernet IPv4 TCP sans horodatage</translation>
    </message>
    <message>
        <source>Jumbo frames IPv4 TCP</source>
        <translation>Trames jumbo IPv4 TCP</translation>
    </message>
    <message>
        <source>without timestamps</source>
        <translation>sans horodatage</translation>
    </message>
    <message>
        <source>line %1 counted in powers of 1000, %2: the data moves at %3</source>
        <translation>ligne %1 comptée en puissances de 1000, %2&#xa0;: les données passent à %3</translation>
    </message>
    <message>
        <source>the data must move at %1 counted in powers of 1000: a line of %2, %3</source>
        <translation>les données doivent passer à %1 compté en puissances de 1000&#xa0;: il faut une ligne de %2, %3</translation>
    </message>
    <message>
        <source>The speed is what the data moves at</source>
        <translation>La vitesse est celle des données</translation>
    </message>
    <message>
        <source>the speed is no line rate now: a tool’s rate is what the data moves at</source>
        <translation>la vitesse n’est plus un débit de ligne&#xa0;: le débit d’un outil est celui des données</translation>
    </message>
    <message>
        <source>The speed is a line rate</source>
        <translation>La vitesse est un débit de ligne</translation>
    </message>
    <message>
        <source>The MTU must be at least %1 for %2</source>
        <translation>La MTU doit être d’au moins %1 pour %2</translation>
    </message>
    <message>
        <source>The MTU can be at most %1</source>
        <translation>La MTU est d’au plus %1</translation>
    </message>
    <message>
        <source>A tunnel adds at most %1 bytes</source>
        <translation>Un tunnel ajoute au plus %1 octets</translation>
    </message>
    <message>
        <source>%1 of %2 bytes on the wire are data: %3 %</source>
        <translation>%1 des %2 octets sur la ligne sont des données&#xa0;: %3 %</translation>
    </message>
    <message>
        <source>Custom line</source>
        <translation>Ligne personnalisée</translation>
    </message>
    <message>
        <source>&amp;MTU, in bytes:</source>
        <translation>&amp;MTU, en octets&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;IP version:</source>
        <translation>Version d’&amp;IP&#xa0;:</translation>
    </message>
    <message>
        <source>TCP &amp;timestamps (Linux and macOS send them)</source>
        <translation>&amp;Horodatage TCP (Linux et macOS l’envoient)</translation>
    </message>
    <message>
        <source>A &amp;VLAN tag</source>
        <translation>Une étiquette &amp;VLAN</translation>
    </message>
    <message>
        <source>WireGuard adds %1 bytes over IPv4, %2 over IPv6</source>
        <translation>WireGuard ajoute %1 octets sur IPv4, %2 sur IPv6</translation>
    </message>
    <message>
        <source>T&amp;unnel, in bytes:</source>
        <translation>T&amp;unnel, en octets&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>tunnel %n byte(s)</source>
        <translation>
            <numerusform>tunnel %n octet</numerusform>
            <numerusform>tunnel %n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1 a day (%2), %3 in 30 days (%4)</source>
        <translation>%1 par jour (%2), %3 en 30 jours (%4)</translation>
    </message>
</context>
</TS>
