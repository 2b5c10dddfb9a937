<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <source>Duration: %1 days %2</source>
        <translation>Duración: %1 días %2</translation>
    </message>
    <message>
        <source>Start: %1 %2</source>
        <translation>Inicio: %1 %2</translation>
    </message>
    <message>
        <source>End: %1 %2</source>
        <translation>Fin: %1 %2</translation>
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
</context>
</TS>
