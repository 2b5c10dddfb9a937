# SPDX-FileCopyrightText: 2026 The Veldrum developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, run by screen-reader-speech with the path of Orca's log.

From the window as it starts (Reset has the focus): Tab three times into MiB,
700, Enter, Tab on to kB/s, 1000, Enter. Each field entered must be named,
typing must not bring the name of another control, and the Enter in kB/s
must speak the time it derived without the focus moving.
"""
import re
import subprocess
import sys
import time

LOG = sys.argv[1]
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")
SIZES = ["Size in Bytes", "Size in KiB", "Size in MiB"]
ON_TO_KBS = ["Size in GiB", "Size in TiB", "Speed in bit/s", "Speed in kbit/s",
             "Speed in Mbit/s", "Speed in Gbit/s", "Speed in Tbit/s", "Speed in bytes/s",
             "Speed in kB/s"]
DERIVED = "Time derived: 716.800 seconds, 11 minutes 56 seconds, ends "
# What Orca says of a control it moves to.
FOCUS_WORDS = ("spin button", "panel", "push button", "check box")

failures = []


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


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def tab_into(names):
    for name in names:
        start = len(speech())
        key("Tab")
        if wait_for(start, name) is None:
            fail("Tab into %r: heard %r" % (name, speech()[start:]))
            settle()


def typed(text):
    """Types the text and Enter; what was heard from the first key on."""
    start = len(speech())
    type_text(text)
    settle()
    key("Return")
    settle()
    return speech()[start:]


def main():
    if wait_for(0, "Reset push button", longest=20) is None:
        fail("the window's focus was not announced: heard %r" % speech())
        return
    settle()
    tab_into(SIZES)
    heard = typed("700")
    if any("derived" in line for line in heard):
        fail("700 in MiB derives nothing, yet heard %r" % heard)
    tab_into(ON_TO_KBS)
    heard = typed("1000")
    print("heard while typing 1000 and Enter in kB/s: %r" % heard)
    moves = [line for line in heard if any(word in line for word in FOCUS_WORDS)]
    if moves:
        fail("a control was announced while typing: %r" % moves)
    if not any(line.startswith(DERIVED) for line in heard):
        fail("no %r after Enter in kB/s" % DERIVED)


main()
if failures:
    print("Orca said:\n  " + "\n  ".join(speech()), file=sys.stderr)
    sys.exit(1)
print("passed")
