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
        <source>At most %1 %2</source>
        <translation>Como máximo %1 %2</translation>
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
    <name>Volume</name>
    <message>
        <source>%1 a day (%2), %3 in 30 days (%4)</source>
        <translation>%1 al día (%2), %3 en 30 días (%4)</translation>
    </message>
</context>
</TS>
