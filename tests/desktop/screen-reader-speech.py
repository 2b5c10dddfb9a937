# SPDX-FileCopyrightText: 2026 The Veldrum developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, run by screen-reader-speech with the window's language
and the path of Orca's log.

From the window as it starts (Reset has the focus), with real keys:
Ctrl+Shift+C (heard as copied). Tab into MiB, 700, Enter, Ctrl+A, 5,
Escape (the value put back heard); Tab on to kB/s, 1000, Enter: each field
entered is named, typing brings no other control's name, and Enter speaks
the time it derived. Shift+F10 there, Up onto the submenu's entry (said to be
one), Right, Escape, Right, Enter (the limit copied heard); Up and Down (the
value heard once). Ctrl+2: the lock is heard and the focus goes on to the
seconds. Tab to the start date (heard whole), Up (the date heard whole),
Space on Now (the new start and end), Tab to the end date (heard whole),
Ctrl+D (the duration and what it derived), Shift+Tab to the end time, Up and
Down. Tab round to MiB and Shift+F10 (a menu with its first command), a
paste of a speed there (the refusal's notice), Tab on to Mbit/s and the same
paste (what the field holds and how it was read), then a progress line
(its reading heard), 5 and Ctrl+Shift+C (the value taken and the copy), and
Reset. Enter, Now, Ctrl+D, the progress line and Reset must not flood Orca,
which then drops events, the announcement among them.
"""
import re
import subprocess
import sys
import time

LANGUAGE, LOG = sys.argv[1], sys.argv[2]
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")

# The window's own words in each language: names, then what it announces.
WORDS = {
    "en": {
        "reset": "Reset",
        "size": "Size in %s",
        "speed": "Speed in %s",
        "seconds": "Time in seconds",
        "start date": "Start date",
        "end date": "End date",
        "end time": "End time",
        "now": "Now",
        "time derived": "Time derived: 716.800 seconds, 11 minutes 56 seconds, ends ",
        "locked": "Speed locked: a new size or time derives the other",
        "unlocked": "Speed unlocked",
        "start": "Start ",
        "ends": ", ends ",
        "duration": "Duration 11 minutes 56 seconds. ",
        "derived": " derived: ",
        "pasted": "Download 94.3 Mbps",
        "paste heard": "94.3 Mbit/s counted in powers of 1000: 89.931 Mbit/s",
        "first command": "Cut",
        "refused": "Not a size: Download 94.3 Mbps",
        "summary start": "Start: ",
        "summary end": "End: ",
        "copied": "Summary copied",
        "taken": "Taken: 5",
        "put back": "Put back: 700 MiB",
        "stepped": "1001 kB/s",
        "stepped back": "1000 kB/s",
        "submenu": "Copy as a limit for, submenu",
        "line rate entry": "The speed is a line rate, submenu",
        "data speed": "The speed is what the data moves at",
        "moves at": "the data moves at",
        "limit": "rsync --bwlimit",
        "limit copied": "Copied: --bwlimit=1000",
        "progress": "rsync: 1,736,704 (1.66 MiB) of 2.38 MiB done at 793.14kB/s (793.14 kB/s)",
    },
    "de": {
        "reset": "Löschen",
        "size": "Größe in %s",
        "speed": "Datenrate in %s",
        "seconds": "Zeit in Sekunden",
        "start date": "Startdatum",
        "end date": "Enddatum",
        "end time": "Endzeit",
        "now": "Jetzt",
        "time derived": "Zeit berechnet: 716,800 Sekunden, 11 Minuten 56 Sekunden, Ende ",
        "locked": "Datenrate festgehalten: eine neue Größe oder Zeit ergibt die andere",
        "unlocked": "Datenrate freigegeben",
        "start": "Beginn ",
        "ends": ", Ende ",
        "duration": "Dauer 11 Minuten 56 Sekunden. ",
        "derived": " berechnet: ",
        "pasted": "Download 94,3 Mbit/s",
        "paste heard": "94,3 Mbit/s in Potenzen von 1000 gezählt: 89,931 Mbit/s",
        "first command": "Ausschneiden",
        "refused": "Keine Größe: Download 94,3 Mbit/s",
        "summary start": "Von: ",
        "summary end": "Bis: ",
        "copied": "Zusammenfassung kopiert",
        "taken": "Übernommen: 5",
        "put back": "Zurückgesetzt: 700 MiB",
        "stepped": "1001 kB/s",
        "stepped back": "1000 kB/s",
        "submenu": "Als Begrenzung kopieren für, Untermenü",
        "line rate entry": "Die Geschwindigkeit ist eine Leitungsrate, Untermenü",
        "data speed": "Die Geschwindigkeit ist die der Daten",
        "moves at": "die Daten fließen mit",
        "limit": "rsync --bwlimit",
        "limit copied": "Kopiert: --bwlimit=1000",
        "progress": "rsync: ",
    },
    "fr": {
        "reset": "Réinitialiser",
        "size": "Taille en %s",
        "speed": "Vitesse en %s",
        "seconds": "Temps en secondes",
        "start date": "Date de début",
        "end date": "Date de fin",
        "end time": "Heure de fin",
        "now": "Maintenant",
        "time derived": "Temps calculé\u00a0: 716,800 secondes, 11 minutes 56 secondes, fin le ",
        "locked": "Vitesse verrouillée\u00a0: une nouvelle taille ou un nouveau temps donne "
                  "l’autre",
        "unlocked": "Vitesse déverrouillée",
        "start": "Début ",
        "ends": ", fin le ",
        "duration": "Durée 11 minutes 56 secondes. ",
        "derived": " calculée\u00a0: ",
        "pasted": "Download 94,3 Mbit/s",
        "paste heard": "94,3 Mbit/s en comptant par puissances de 1000\u00a0: 89,931 Mbit/s",
        "first command": "Couper",
        "refused": "Pas une taille\u00a0: Download 94,3 Mbit/s",
        "summary start": "Début\u00a0: ",
        "summary end": "Fin\u00a0: ",
        "copied": "Résumé copié",
        "taken": "Pris en compte\u00a0: 5",
        "put back": "Rétabli\u00a0: 700 MiB",
        "stepped": "1001 kB/s",
        "stepped back": "1000 kB/s",
        "submenu": "Copier comme limite pour, sous-menu",
        "line rate entry": "La vitesse est un débit de ligne, sous-menu",
        "data speed": "La vitesse est celle des données",
        "moves at": "les données passent à",
        "limit": "rsync --bwlimit",
        "limit copied": "Copié\u00a0: --bwlimit=1000",
        "progress": "rsync",
    },
}[LANGUAGE]
# What Orca says of a control it moves to, in its own language.
FOCUS_WORDS = {"en": ("spin button", "panel", "push button", "check box"),
               "de": ("Einstellknopf", "Panel", "Druckknopf", "Ankreuzfeld"),
               "fr": ("bouton de réglage", "tableau de bord", "bouton", "case à cocher")}[LANGUAGE]
# Noise Orca makes of a selection that Qt drops as the text changes, or
# that a rewritten text deleted.
NOISE = {"en": ("unselected", "Selection deleted"),
         "de": ("nicht ausgewählt", "Auswahl gelöscht"),
         "fr": ("désélectionné", "sélection a été supprimée")}[LANGUAGE]
# A transfer tool's progress line, as rsync --progress writes it.
PROGRESS = "  1,736,704  69%  793.14kB/s    0:00:00"

failures = []
said = []  # each step and what Orca said, for the report


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    failures.append(message)


def speech():
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return [m.group(1) for m in map(SPOKEN.search, log) if m]


def wait_for(start, text, longest=8.0):
    """The lines spoken since `start`, once one holds the text, or None."""
    end = time.monotonic() + longest
    while time.monotonic() < end:
        heard = speech()[start:]
        if any(text in line for line in heard):
            return heard
        time.sleep(0.05)
    return None


def log_size():
    with open(LOG, "rb") as log:
        return log.seek(0, 2)


def settle(quiet=0.5, longest=8.0):
    """Waits until Orca's log has been still for `quiet` seconds: it has
    handled every event it got."""
    end = time.monotonic() + longest
    count, since = log_size(), time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.05)
        now = log_size()
        if now != count:
            count, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def step(what, keys, expected=None):
    """Presses the keys (a list of xdotool key names, or a text to type);
    what Orca said from the first key on, once it has settled."""
    start = len(speech())
    if isinstance(keys, str):
        type_text(keys)
    else:
        for name in keys:
            key(name)
            settle(0.3)
    if expected is not None:
        wait_for(start, expected)
    settle()
    heard = speech()[start:]
    said.append((what, heard))
    if expected is not None and not any(expected in line for line in heard):
        fail("%s: no %r in %r" % (what, expected, heard))
    return heard


def tab_to(count, name):
    """Tab `count` times; the last field entered must be named."""
    for i in range(count):
        start = len(speech())
        key("Tab")
        if i < count - 1:
            settle(0.3)
    if wait_for(start, name) is None:
        fail("Tab into %r: heard %r" % (name, speech()[start:]))
    settle()
    said.append(("Tab into " + name, speech()[start:]))
    return speech()[start:]


def summary_line(prefix):
    """A line of the window's summary, from the clipboard; the copy is heard."""
    heard = step("Ctrl+Shift+C", ["ctrl+shift+c"], WORDS["copied"])
    text = subprocess.run(["xclip", "-o", "-selection", "clipboard"], check=True,
                          capture_output=True, text=True).stdout
    for line in text.splitlines():
        if line.startswith(prefix):
            return line[len(prefix):], heard
    return "", heard


def no_noise(what, heard):
    noise = [line for line in heard if any(word in line for word in NOISE)]
    if noise:
        fail("%s: %r" % (what, noise))


def no_flood(what, since):
    """Orca dropped no event since the log had `since` bytes."""
    with open(LOG, encoding="utf-8", errors="replace") as log:
        log.seek(since)
        flood = [line.strip() for line in log if "FLOOD?" in line or "events pruned" in line]
    if flood:
        fail("%s: Orca was flooded: %r" % (what, flood[:3]))


def heard_once(what, heard, text):
    """The text is heard in one line, and nothing else is said but the key."""
    lines = [line for line in heard if text in line]
    others = [line for line in heard if text not in line and not line.endswith(" ")]
    if len(lines) != 1 or others:
        fail("%s: %r once, nothing else, but heard %r" % (what, text, heard))


def put_on_clipboard(text):
    clip = subprocess.Popen(["xclip", "-selection", "clipboard"],
                            stdin=subprocess.PIPE, text=True)
    clip.communicate(text)
    time.sleep(0.3)


def main():
    if wait_for(0, WORDS["reset"], longest=20) is None:
        fail("the window's focus was not announced: heard %r" % speech())
        return
    settle()
    # Dates as the window shows them, for what is heard of them; the copy
    # is heard.
    start_line, heard = summary_line(WORDS["summary start"])
    start_date = start_line.split(" ")[0]
    heard_once("Ctrl+Shift+C", heard, WORDS["copied"])

    heard = tab_to(3, WORDS["size"] % "MiB")
    doubled = [line for line in heard if line.count("MiB") > 1]
    if doubled:
        fail("the unit said twice on entry: %r" % doubled)
    heard = step("700, Enter in MiB", "700") + step("Enter", ["Return"])
    no_noise("700, Enter", heard)
    if any(WORDS["derived"] in line for line in heard):
        fail("700 in MiB derives nothing, yet heard %r" % heard)
    # Escape puts back the value Enter took, and says so.
    step("Ctrl+A, 5 in MiB", ["ctrl+a", "5"])
    heard = step("Escape in MiB", ["Escape"], WORDS["put back"])
    heard_once("Escape", heard, WORDS["put back"])

    tab_to(9, WORDS["speed"] % "kB/s")
    heard = step("1000 in kB/s", "1000")
    moves = [line for line in heard if any(word in line for word in FOCUS_WORDS)]
    if moves:
        fail("a control was announced while typing: %r" % moves)
    since = log_size()
    heard = step("Enter in kB/s", ["Return"], WORDS["time derived"])
    no_noise("1000, Enter", heard)
    no_flood("Enter", since)

    # The limit menu: every move heard, the submenu's entry says it is one,
    # and the limit chosen is heard as what was copied.
    step("Shift+F10 in kB/s", ["shift+F10"])
    step("Up onto the last entry", ["Up"], WORDS["submenu"])
    step("Right into the submenu", ["Right"], WORDS["limit"])
    step("Escape back to the entry", ["Escape"], WORDS["submenu"])
    step("Right into the submenu again", ["Right"], WORDS["limit"])
    step("Enter on rsync", ["Return"], WORDS["limit copied"])

    # A step is heard as the new value, once.
    heard = step("Up in kB/s", ["Up"], WORDS["stepped"])
    heard_once("Up in kB/s", heard, WORDS["stepped"])
    heard = step("Down in kB/s", ["Down"], WORDS["stepped back"])
    heard_once("Down in kB/s", heard, WORDS["stepped back"])

    heard = step("Ctrl+2 in kB/s", ["ctrl+2"], WORDS["locked"])
    if not any(WORDS["seconds"] in line for line in heard):
        fail("Ctrl+2: the focus is not heard on the seconds: %r" % heard)
    step("Ctrl+2 again", ["ctrl+2"], WORDS["unlocked"])

    heard = tab_to(7, WORDS["start date"])
    if not any(start_date + " " in line + " " for line in heard):
        fail("the start date %r not heard whole: %r" % (start_date, heard))
    # Up steps the part of the date the caret is in, which entering put at
    # its end; the date is heard whole, and nothing else.
    heard = step("Up in the start date", ["Up"])
    stepped = summary_line(WORDS["summary start"])[0].split(" ")[0]
    heard_once("Up in the start date", heard, stepped)
    parts = list(zip(re.split(r"[-/.]", start_date), re.split(r"[-/.]", stepped)))
    if len(parts) != 3 or sum(a != b for a, b in parts) != 1:
        fail("Up in %r gave %r" % (start_date, stepped))

    heard = tab_to(1, WORDS["now"])
    no_noise("leaving the start date", heard)
    since = log_size()
    heard = step("Space on Now", ["space"], WORDS["start"])
    if not any(line.startswith(WORDS["start"]) and WORDS["ends"] in line for line in heard):
        fail("Now: no start and end in %r" % heard)
    no_flood("Now", since)

    end_line = summary_line(WORDS["summary end"])[0]
    end_date, end_time = end_line.split(" ")[:2]
    heard = tab_to(2, WORDS["end date"])
    if not any(end_date + " " in line + " " for line in heard):
        fail("the end date %r not heard whole: %r" % (end_date, heard))
    since = log_size()
    heard = step("Ctrl+D in the end date", ["ctrl+d"], WORDS["duration"])
    if not any(line.startswith(WORDS["duration"]) and WORDS["derived"] in line
               for line in heard):
        fail("Ctrl+D: nothing derived heard in %r" % heard)
    no_flood("Ctrl+D", since)

    # Up in the end time steps its hours, the caret being at its front.
    step("Shift+Tab to the end time", ["shift+Tab"], WORDS["end time"])
    hours = (int(end_time[:2]) + 1) % 24
    later = "%02d%s" % (hours, end_time[2:])
    heard = step("Up in the end time", ["Up"], later)
    heard_once("Up in the end time", heard, later)
    heard = step("Down in the end time", ["Down"], end_time)
    heard_once("Down in the end time", heard, end_time)

    tab_to(5, WORDS["size"] % "MiB")
    step("Shift+F10 in MiB", ["shift+F10"], WORDS["first command"])
    step("Escape", ["Escape"])

    put_on_clipboard(WORDS["pasted"])
    # A speed is no size: the refusal is heard through the field's notice.
    step("Ctrl+V in MiB", ["ctrl+v"], WORDS["refused"])
    tab_to(5, WORDS["speed"] % "Mbit/s")
    heard = step("Ctrl+V in Mbit/s", ["ctrl+v"], WORDS["paste heard"])
    no_noise("the paste", heard)

    # The speed as a line rate: the entry says it opens a submenu, and the
    # choice is heard as what the data moves at.
    step("Shift+F10 in Mbit/s", ["shift+F10"])
    step("Up onto the limits", ["Up"], WORDS["submenu"])
    step("Up onto the data's speed", ["Up"], WORDS["data speed"])
    step("Up onto the line rate", ["Up"], WORDS["line rate entry"])
    step("Right into the protocols", ["Right"], "Ethernet")
    step("Enter on Ethernet", ["Return"], WORDS["moves at"])

    # A progress line rewrites most fields: its reading is heard, and Orca
    # is not flooded.
    put_on_clipboard(PROGRESS)
    since = log_size()
    heard = step("Ctrl+V of a progress line", ["ctrl+v"], WORDS["progress"])
    no_flood("the progress line", since)
    no_noise("the progress line", heard)

    # A copy with a value waiting takes it, and says both.
    step("Ctrl+A, 5 in Mbit/s", ["ctrl+a", "5"])
    heard = step("Ctrl+Shift+C with 5 waiting", ["ctrl+shift+c"], WORDS["copied"])
    if not any(line.startswith(WORDS["taken"]) and WORDS["copied"] in line for line in heard):
        fail("the copy of a waiting value: %r" % heard)

    # Reset rewrites every field: no flood either.
    for _ in range(8):
        key("shift+Tab")
        settle(0.2)
    settle()
    since = log_size()
    step("Space on Reset", ["space"])
    no_flood("Reset", since)


main()
for what, heard in said:
    print("%s: %r" % (what, heard))
if failures:
    print("Orca said:\n  " + "\n  ".join(speech()), file=sys.stderr)
    sys.exit(1)
print("passed")
