# SPDX-FileCopyrightText: 2026 The Veldrum developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, run by screen-reader-speech with the window's language
and the path of Orca's log.

From the window as it starts (Reset has the focus), with real keys: Tab into
MiB, 700, Enter, Tab on to kB/s, 1000, Enter: each field entered is named,
typing brings no other control's name, and Enter speaks the time it derived.
Then Ctrl+2 in kB/s: the lock is heard and the focus goes on to the seconds.
Tab to the start date (heard whole), Space on Now (the new start and end),
Tab to the end date (heard whole), Ctrl+D (the duration and what it
derived), Tab round to MiB and Shift+F10 (a menu with its first command),
a paste of a speed there (the refusal's notice), Tab on to Mbit/s and the
same paste (what the field holds and how it was read).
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
    },
    "de": {
        "reset": "Löschen",
        "size": "Größe in %s",
        "speed": "Datenrate in %s",
        "seconds": "Zeit in Sekunden",
        "start date": "Startdatum",
        "end date": "Enddatum",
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
    },
}[LANGUAGE]
# What Orca says of a control it moves to, in its own language.
FOCUS_WORDS = {"en": ("spin button", "panel", "push button", "check box"),
               "de": ("Einstellknopf", "Panel", "Druckknopf", "Ankreuzfeld")}[LANGUAGE]
# Noise Orca makes of a selection that Qt drops as the text changes.
UNSELECTED = {"en": "unselected", "de": "nicht ausgewählt"}[LANGUAGE]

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
    """A line of the window's summary, from the clipboard."""
    key("ctrl+shift+c")
    time.sleep(0.3)
    text = subprocess.run(["xclip", "-o", "-selection", "clipboard"], check=True,
                          capture_output=True, text=True).stdout
    settle()
    for line in text.splitlines():
        if line.startswith(prefix):
            return line[len(prefix):]
    return ""


def no_noise(what, heard):
    noise = [line for line in heard if UNSELECTED in line]
    if noise:
        fail("%s: %r" % (what, noise))


def main():
    if wait_for(0, WORDS["reset"], longest=20) is None:
        fail("the window's focus was not announced: heard %r" % speech())
        return
    settle()
    # Dates as the window shows them, for what is heard of them.
    start_line = summary_line(WORDS["summary start"])
    start_date = start_line.split(" ")[0]

    heard = tab_to(3, WORDS["size"] % "MiB")
    doubled = [line for line in heard if line.count("MiB") > 1]
    if doubled:
        fail("the unit said twice on entry: %r" % doubled)
    heard = step("700, Enter in MiB", "700") + step("Enter", ["Return"])
    no_noise("700, Enter", heard)
    if any(WORDS["derived"] in line for line in heard):
        fail("700 in MiB derives nothing, yet heard %r" % heard)

    tab_to(9, WORDS["speed"] % "kB/s")
    heard = step("1000 in kB/s", "1000")
    moves = [line for line in heard if any(word in line for word in FOCUS_WORDS)]
    if moves:
        fail("a control was announced while typing: %r" % moves)
    heard = step("Enter in kB/s", ["Return"], WORDS["time derived"])
    no_noise("1000, Enter", heard)

    heard = step("Ctrl+2 in kB/s", ["ctrl+2"], WORDS["locked"])
    if not any(WORDS["seconds"] in line for line in heard):
        fail("Ctrl+2: the focus is not heard on the seconds: %r" % heard)
    step("Ctrl+2 again", ["ctrl+2"], WORDS["unlocked"])

    heard = tab_to(7, WORDS["start date"])
    if not any(start_date + " " in line + " " for line in heard):
        fail("the start date %r not heard whole: %r" % (start_date, heard))

    heard = tab_to(1, WORDS["now"])
    no_noise("leaving the start date", heard)
    heard = step("Space on Now", ["space"], WORDS["start"])
    if not any(line.startswith(WORDS["start"]) and WORDS["ends"] in line for line in heard):
        fail("Now: no start and end in %r" % heard)

    end_date = summary_line(WORDS["summary end"]).split(" ")[0]
    heard = tab_to(2, WORDS["end date"])
    if not any(end_date + " " in line + " " for line in heard):
        fail("the end date %r not heard whole: %r" % (end_date, heard))
    heard = step("Ctrl+D in the end date", ["ctrl+d"], WORDS["duration"])
    if not any(line.startswith(WORDS["duration"]) and WORDS["derived"] in line
               for line in heard):
        fail("Ctrl+D: nothing derived heard in %r" % heard)

    tab_to(4, WORDS["size"] % "MiB")
    step("Shift+F10 in MiB", ["shift+F10"], WORDS["first command"])
    step("Escape", ["Escape"])

    clip = subprocess.Popen(["xclip", "-selection", "clipboard"],
                            stdin=subprocess.PIPE, text=True)
    clip.communicate(WORDS["pasted"])
    time.sleep(0.3)
    # A speed is no size: the refusal is heard through the field's notice.
    step("Ctrl+V in MiB", ["ctrl+v"], WORDS["refused"])
    tab_to(5, WORDS["speed"] % "Mbit/s")
    heard = step("Ctrl+V in Mbit/s", ["ctrl+v"], WORDS["paste heard"])
    no_noise("the paste", heard)


main()
for what, heard in said:
    print("%s: %r" % (what, heard))
if failures:
    print("Orca said:\n  " + "\n  ".join(speech()), file=sys.stderr)
    sys.exit(1)
print("passed")
