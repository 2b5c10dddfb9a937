<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcement</name>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Time derived: %1, %2</source>
        <translation>Tiempo calculado: %1, %2</translation>
    </message>
    <message>
        <source>Time derived: %1, %2, ends %3</source>
        <translation>Tiempo calculado: %1, %2, termina el %3</translation>
    </message>
    <message>
        <source>Time derived: %1</source>
        <translation>Tiempo calculado: %1</translation>
    </message>
    <message>
        <source>Time derived: %1, ends %2</source>
        <translation>Tiempo calculado: %1, termina el %2</translation>
    </message>
    <message>
        <source>Speed derived: %1</source>
        <translation>Velocidad calculada: %1</translation>
    </message>
    <message>
        <source>Speed derived: %1, %2 in SI units</source>
        <translation>Velocidad calculada: %1, %2 en unidades SI</translation>
    </message>
    <message>
        <source>Size derived: %1</source>
        <translation>Tamaño calculado: %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Size in %1</source>
        <translation>Tamaño en %1</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>Tamaño en bytes</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes</source>
        <translation>1 %1 = %2 bytes</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <translation>Velocidad en %1</translation>
    </message>
    <message>
        <source>Speed in bit/s</source>
        <translation>Velocidad en bit/s</translation>
    </message>
    <message>
        <source>1 %1 = %2 bit/s</source>
        <translation>1 %1 = %2 bit/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bit/s)</source>
        <translation>%1 %2 contando en potencias de 1000 (%3 bit/s)</translation>
    </message>
    <message>
        <source>Speed in bytes/s</source>
        <translation>Velocidad en bytes/s</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes/s</source>
        <translation>1 %1 = %2 bytes/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes/s)</source>
        <translation>%1 %2 contando en potencias de 1000 (%3 bytes/s)</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Tiempo en segundos</translation>
    </message>
    <message>
        <source>Time in minutes</source>
        <translation>Tiempo en minutos</translation>
    </message>
    <message>
        <source>1 minute = %1 seconds</source>
        <translation>1 minuto = %1 segundos</translation>
    </message>
    <message>
        <source>Time in hours</source>
        <translation>Tiempo en horas</translation>
    </message>
    <message>
        <source>1 hour = %1 seconds</source>
        <translation>1 hora = %1 segundos</translation>
    </message>
    <message>
        <source>Time in days</source>
        <translation>Tiempo en días</translation>
    </message>
    <message>
        <source>1 day = %1 seconds</source>
        <translation>1 día = %1 segundos</translation>
    </message>
    <message>
        <source>Lock the size</source>
        <translation>Bloquear el tamaño</translation>
    </message>
    <message>
        <source>Lock the size: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Bloquear el tamaño: sus campos se mantienen y las otras dos magnitudes se calculan una a partir de la otra (%1)</translation>
    </message>
    <message>
        <source>Lock the speed</source>
        <translation>Bloquear la velocidad</translation>
    </message>
    <message>
        <source>Lock the speed: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Bloquear la velocidad: sus campos se mantienen y las otras dos magnitudes se calculan una a partir de la otra (%1)</translation>
    </message>
    <message>
        <source>Lock the time</source>
        <translation>Bloquear el tiempo</translation>
    </message>
    <message>
        <source>Lock the time: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>Bloquear el tiempo: sus campos se mantienen y las otras dos magnitudes se calculan una a partir de la otra (%1)</translation>
    </message>
    <message>
        <source>Duration, whole days</source>
        <translation>Duración, días completos</translation>
    </message>
    <message>
        <source>Duration, time of day</source>
        <translation>Duración, horas a segundos</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Size in Bytes</source>
        <translation>Tamaño en bytes</translation>
    </message>
    <message>
        <source>Start date calendar</source>
        <translation>Calendario de la fecha de inicio</translation>
    </message>
    <message>
        <source>End date calendar</source>
        <translation>Calendario de la fecha de fin</translation>
    </message>
    <message>
        <source>Unlock the size: its fields can be edited again (%1)</source>
        <translation>Desbloquear el tamaño: sus campos vuelven a poder editarse (%1)</translation>
    </message>
    <message>
        <source>Unlock the speed: its fields can be edited again (%1)</source>
        <translation>Desbloquear la velocidad: sus campos vuelven a poder editarse (%1)</translation>
    </message>
    <message>
        <source>Unlock the time: its fields can be edited again (%1)</source>
        <translation>Desbloquear el tiempo: sus campos vuelven a poder editarse (%1)</translation>
    </message>
    <message>
        <source>Until this end</source>
        <translation>Hasta este final</translation>
    </message>
    <message>
        <source>Until this end (%1): the duration becomes the time from the start to this end</source>
        <translation>Hasta este final (%1): la duración pasa a ser el tiempo desde el inicio hasta este final</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes)</source>
        <translation>%1 %2 contando en potencias de 1000 (%3 bytes)</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Digits only here. To give a unit, paste the text: %1</source>
        <translation>Aquí solo van cifras. Para indicar una unidad, pegue el texto: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no place here</source>
        <translation>«%1» no tiene cabida aquí</translation>
    </message>
    <message>
        <source>Three decimals at most</source>
        <translation>Tres decimales como máximo</translation>
    </message>
    <message>
        <source>One decimal separator at most</source>
        <translation>Un separador decimal como máximo</translation>
    </message>
    <message>
        <source>Fifteen digits at most</source>
        <translation>Quince cifras como máximo</translation>
    </message>
    <message>
        <source>No digits after the E: no exponent (1E3 is 1000)</source>
        <translation>Sin cifras tras la E: no hay exponente (1E3 es 1000)</translation>
    </message>
    <message>
        <source>Read as %1: &quot;%2&quot; without three digits behind it is the decimal separator</source>
        <translation>Leído como %1: «%2» sin tres cifras detrás es el separador decimal</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: the midnight that ends a day is 00:00:00 of the next day</source>
        <translation>Las horas llegan hasta 23, los minutos y los segundos hasta 59: la medianoche que cierra un día son las 00:00:00 del día siguiente</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: whole days go into the days</source>
        <translation>Las horas llegan hasta 23, los minutos y los segundos hasta 59: los días enteros van en los días</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59</source>
        <translation>Las horas llegan hasta 23, los minutos y los segundos hasta 59</translation>
    </message>
    <message>
        <source>At most %1 %2</source>
        <translation>Como máximo %1 %2</translation>
    </message>
    <message>
        <source>%1 works in the end date or time: the duration becomes the time from the start to that end</source>
        <translation>%1 funciona en la fecha u hora de fin: la duración pasa a ser el tiempo desde el inicio hasta ese fin</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Which amount? Two are in the text</source>
        <translation>¿Qué cantidad? Hay dos en el texto</translation>
    </message>
    <message>
        <source>Which amount? Several are in the text</source>
        <translation>¿Qué cantidad? Hay varias en el texto</translation>
    </message>
    <message>
        <source>Not a size: %1</source>
        <translation>No es un tamaño: %1</translation>
    </message>
    <message>
        <source>Not a speed: %1</source>
        <translation>No es una velocidad: %1</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>No es un número: %1</translation>
    </message>
    <message>
        <source>No negative amounts: %1</source>
        <translation>No se admiten cantidades negativas: %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Unlock the time to read a progress line</source>
        <translation>Desbloquee el tiempo para leer una línea de progreso</translation>
    </message>
    <message>
        <source>%1: the line has no total, and the speed is locked</source>
        <translation>%1: la línea no tiene total y la velocidad está bloqueada</translation>
    </message>
    <message>
        <source>%1: the transfer has finished, no time is left</source>
        <translation>%1: la transferencia ha terminado, no queda tiempo</translation>
    </message>
    <message>
        <source>%1: the line has no rate yet</source>
        <translation>%1: la línea aún no tiene velocidad</translation>
    </message>
    <message>
        <source>%1: a summary, not a progress line</source>
        <translation>%1: un resumen, no una línea de progreso</translation>
    </message>
    <message>
        <source>%1: %2 done at %3; the line has no total, so the speed only</source>
        <translation>%1: %2 hechos a %3; la línea no tiene total, así que solo la velocidad</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4</source>
        <translation>%1: %2 de %3 hechos a %4</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the size is locked, so the speed only</source>
        <translation>%1: %2 de %3 hechos a %4; el tamaño está bloqueado, así que solo la velocidad</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the speed is locked, so what is left only</source>
        <translation>%1: %2 de %3 hechos a %4; la velocidad está bloqueada, así que solo lo que falta</translation>
    </message>
    <message>
        <source>%1 — %2 left, ends %3</source>
        <translation>%1 — quedan %2, termina a las %3</translation>
    </message>
    <message>
        <source>%1; %2 says %3</source>
        <translation>%1; %2 dice %3</translation>
    </message>
    <message>
        <source>%1: the line is cut: copy it whole</source>
        <translation>%1: la línea está cortada: cópiela entera</translation>
    </message>
    <message>
        <source>%1: at %2; the line has no total, so the speed only</source>
        <translation>%1: a %2; la línea no tiene total, así que solo la velocidad</translation>
    </message>
    <message>
        <source>%1: %2 left at %3</source>
        <translation>%1: quedan %2 a %3</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the size is locked, so the speed only</source>
        <translation>%1: quedan %2 a %3; el tamaño está bloqueado, así que solo la velocidad</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the speed is locked, so what is left only</source>
        <translation>%1: quedan %2 a %3; la velocidad está bloqueada, así que solo lo que queda</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; %2 has taken %3 so far</source>
        <translation>%1; %2 lleva %3 hasta ahora</translation>
    </message>
    <message>
        <source>%1; the total from the percentage</source>
        <translation>%1; el total sale del porcentaje</translation>
    </message>
    <message>
        <source>%1; the total from %2&apos;s ETA and rate</source>
        <translation>%1; el total sale del ETA y la tasa de %2</translation>
    </message>
    <message>
        <source>%1; the total is the size the window had, which the line agrees with</source>
        <translation>%1; el total es el tamaño que tenía la ventana, con el que la línea concuerda</translation>
    </message>
    <message>
        <source>%1; the rate is in bits, as %2&apos;s ETA tells</source>
        <translation>%1; la tasa está en bits, como indica el ETA de %2</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the ETA counts</source>
        <translation>%1; la tasa no concuerda con el ETA de %2, así que cuenta el ETA</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the average it comes from counts</source>
        <translation>%1; la tasa no concuerda con el ETA de %2, así que cuenta el promedio del que sale</translation>
    </message>
    <message>
        <source>From a progress line: %1</source>
        <translation>De una línea de progreso: %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 counted in powers of 1000: %2</source>
        <translation>%1 contando en potencias de 1000: %2</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Duración %1</translation>
    </message>
    <message>
        <source>Pasted: %1</source>
        <translation>Pegado: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Restaurado: %1</translation>
    </message>
    <message>
        <source>Summary copied</source>
        <translation>Resumen copiado</translation>
    </message>
    <message>
        <source>Taken: %1</source>
        <translation>Tomado: %1</translation>
    </message>
    <message>
        <source>Size locked: a new speed or time derives the other</source>
        <translation>Tamaño bloqueado: una nueva velocidad o un nuevo tiempo da el otro</translation>
    </message>
    <message>
        <source>Size unlocked</source>
        <translation>Tamaño desbloqueado</translation>
    </message>
    <message>
        <source>Speed locked: a new size or time derives the other</source>
        <translation>Velocidad bloqueada: un nuevo tamaño o un nuevo tiempo da el otro</translation>
    </message>
    <message>
        <source>Speed unlocked</source>
        <translation>Velocidad desbloqueada</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Inicio %1</translation>
    </message>
    <message>
        <source>Start %1, ends %2</source>
        <translation>Inicio %1, termina el %2</translation>
    </message>
    <message>
        <source>Time locked: a new size or speed derives the other</source>
        <translation>Tiempo bloqueado: un nuevo tamaño o una nueva velocidad da el otro</translation>
    </message>
    <message>
        <source>Time unlocked</source>
        <translation>Tiempo desbloqueado</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Size: %1</source>
        <translation>Tamaño: %1</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Velocidad: %1</translation>
    </message>
    <message>
        <source>Speed in SI: %1</source>
        <translation>Velocidad en unidades SI: %1</translation>
    </message>
    <message>
        <source>Line rate: %1</source>
        <translation>Velocidad de línea: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Start: %1 %2</source>
        <translation>Inicio: %1 %2</translation>
    </message>
    <message>
        <source>End: %1 %2</source>
        <translation>Fin: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Duration: %n day(s) %1</source>
        <comment>whole days, then the time of day</comment>
        <translation>
            <numerusform>Duración: %n día %1</numerusform>
            <numerusform>Duración: %n días %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>Seconds</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
</context>
<context>
    <name>Waiting</name>
    <message>
        <source>Press Enter or move to another field to take it</source>
        <translation>Pulse Intro o pase a otro campo para aplicar el valor</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Speed (bits)</source>
        <translation>Velocidad (bits)</translation>
    </message>
    <message>
        <source>Speed (bytes)</source>
        <translation>Velocidad (bytes)</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Lapso:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Some values are on their limit.
Results may not be accurate</source>
        <translation>Algunos valores están en su límite.
Es posible que los resultados no sean exactos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Not a date: %1 %2 %3; the last date is back</source>
        <comment>day, name of the month, year</comment>
        <translation>No es una fecha: %1 de %2 de %3; vuelve la última fecha</translation>
    </message>
    <message>
        <source>No date given; the last date is back</source>
        <translation>No se indicó ninguna fecha; vuelve la última fecha</translation>
    </message>
    <message>
        <source>Not a date: %1; the last date is back</source>
        <translation>No es una fecha: %1; vuelve la última fecha</translation>
    </message>
    <message>
        <source>The time stops at %1; this transfer needs %2.</source>
        <translation>El tiempo se detiene en %1; esta transferencia necesita %2.</translation>
    </message>
    <message>
        <source>The size stops at %1; this time at this speed moves %2.</source>
        <translation>El tamaño se detiene en %1; este tiempo a esta velocidad mueve %2.</translation>
    </message>
    <message>
        <source>The speed stops at %1; this transfer needs %2.</source>
        <translation>La velocidad se detiene en %1; esta transferencia necesita %2.</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>none, below the smallest it takes</source>
        <translation>ninguno, por debajo del mínimo que acepta</translation>
    </message>
    <message>
        <source>%1, the largest it takes</source>
        <translation>%1, el mayor que acepta</translation>
    </message>
    <message>
        <source>Copy as a limit for</source>
        <translation>Copiar como límite para</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, submenú</translation>
    </message>
    <message>
        <source>Limit for %1: %2</source>
        <translation>Límite para %1: %2</translation>
    </message>
    <message>
        <source>Limit for %1: none, the speed is below the smallest it takes</source>
        <translation>Límite para %1: ninguno, la velocidad está por debajo del mínimo que acepta</translation>
    </message>
    <message>
        <source>Size in SI: %1</source>
        <translation>Tamaño en unidades SI: %1</translation>
    </message>
    <message>
        <source>Speed moves: %1</source>
        <translation>La velocidad transfiere: %1</translation>
    </message>
</context>
<context>
    <name>LineRate</name>
    <message>
        <source>Ethernet, IPv4, TCP with timestamps</source>
        <translation>Ethernet, IPv4, TCP con marcas de tiempo</translation>
    </message>
    <message>
        <source>Ethernet, IPv4, TCP without timestamps</source>
        <translation>Ethernet, IPv4, TCP sin marcas de tiempo</translation>
    </message>
    <message>
        <source>Ethernet, IPv6, TCP with timestamps</source>
        <translation>Ethernet, IPv6, TCP con marcas de tiempo</translation>
    </message>
    <message>
        <source>Ethernet with a VLAN tag, IPv4, TCP with timestamps</source>
        <translation>Ethernet con etiqueta VLAN, IPv4, TCP con marcas de tiempo</translation>
    </message>
    <message>
        <source>PPPoE (MTU 1492), IPv4, TCP with timestamps</source>
        <translation>PPPoE (MTU 1492), IPv4, TCP con marcas de tiempo</translation>
    </message>
    <message>
        <source>Jumbo frames (MTU 9000), IPv4, TCP with timestamps</source>
        <translation>Tramas jumbo (MTU 9000), IPv4, TCP con marcas de tiempo</translation>
    </message>
    <message>
        <source>WireGuard over IPv4 (inner MTU 1420), IPv4, TCP with timestamps</source>
        <translation>WireGuard sobre IPv4 (MTU interna 1420), IPv4, TCP con marcas de tiempo</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Ethernet IPv4 TCP without timestamps</source>
        <translation>Ethernet IPv4 TCP sin marcas de tiempo</translation>
    </message>
    <message>
        <source>Jumbo frames IPv4 TCP</source>
        <translation>Tramas jumbo IPv4 TCP</translation>
    </message>
    <message>
        <source>without timestamps</source>
        <translation>sin marcas de tiempo</translation>
    </message>
    <message>
        <source>line %1 counted in powers of 1000, %2: the data moves at %3</source>
        <translation>línea %1 contada en potencias de 1000, %2: los datos van a %3</translation>
    </message>
    <message>
        <source>the data must move at %1 counted in powers of 1000: a line of %2, %3</source>
        <translation>los datos deben ir a %1 contado en potencias de 1000: hace falta una línea de %2, %3</translation>
    </message>
    <message>
        <source>The speed is what the data moves at</source>
        <translation>La velocidad es la de los datos</translation>
    </message>
    <message>
        <source>the speed is no line rate now: a tool’s rate is what the data moves at</source>
        <translation>la velocidad ya no es la de la línea: la tasa de una herramienta es la de los datos</translation>
    </message>
    <message>
        <source>The speed is a line rate</source>
        <translation>La velocidad es la de la línea</translation>
    </message>
    <message>
        <source>The MTU must be at least %1 for %2</source>
        <translation>La MTU debe ser al menos %1 para %2</translation>
    </message>
    <message>
        <source>The MTU can be at most %1</source>
        <translation>La MTU puede ser como mucho %1</translation>
    </message>
    <message>
        <source>A tunnel adds at most %1 bytes</source>
        <translation>Un túnel añade como mucho %1 bytes</translation>
    </message>
    <message>
        <source>%1 of %2 bytes on the wire are data: %3 %</source>
        <translation>%1 de %2 bytes en la línea son datos: %3 %</translation>
    </message>
    <message>
        <source>Custom line</source>
        <translation>Línea personalizada</translation>
    </message>
    <message>
        <source>&amp;MTU, in bytes:</source>
        <translation>&amp;MTU, en bytes:</translation>
    </message>
    <message>
        <source>&amp;IP version:</source>
        <translation>Versión de &amp;IP:</translation>
    </message>
    <message>
        <source>TCP &amp;timestamps (Linux and macOS send them)</source>
        <translation>&amp;Marcas de tiempo TCP (Linux y macOS las envían)</translation>
    </message>
    <message>
        <source>A &amp;VLAN tag</source>
        <translation>Una etiqueta &amp;VLAN</translation>
    </message>
    <message>
        <source>WireGuard adds %1 bytes over IPv4, %2 over IPv6</source>
        <translation>WireGuard añade %1 bytes sobre IPv4, %2 sobre IPv6</translation>
    </message>
    <message>
        <source>T&amp;unnel, in bytes:</source>
        <translation>T&amp;únel, en bytes:</translation>
    </message>
    <message numerus="yes">
        <source>tunnel %n byte(s)</source>
        <translation>
            <numerusform>túnel %n byte</numerusform>
            <numerusform>túnel %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1 a day (%2), %3 in 30 days (%4)</source>
        <translation>%1 al día (%2), %3 en 30 días (%4)</translation>
    </message>
</context>
</TS>
