# SPDX-FileCopyrightText: 2026 The Veldrum developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader sees it over AT-SPI, run by screen-reader.

Finds every field by its accessible name, types into the window with real
keys and reads the derived fields back through the Value and Text
interfaces, and counts the text-changed events that one Enter sends: none
but the focused field's.
"""
import datetime
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Name, role and, for a numeric field, its maximum.
FIELDS = [
    ("Size in Bytes", "spin button", 1024**5),
    ("Size in KiB", "spin button", 1024**4),
    ("Size in MiB", "spin button", 1024**3),
    ("Size in GiB", "spin button", 1024**2),
    ("Size in TiB", "spin button", 1024),
    ("Speed in bit/s", "spin button", 8 * 1024**5),
    ("Speed in kbit/s", "spin button", 8 * 1024**4),
    ("Speed in Mbit/s", "spin button", 8 * 1024**3),
    ("Speed in Gbit/s", "spin button", 8 * 1024**2),
    ("Speed in Tbit/s", "spin button", 8 * 1024),
    ("Speed in bytes/s", "spin button", 1024**5),
    ("Speed in kB/s", "spin button", 1024**4),
    ("Speed in MB/s", "spin button", 1024**3),
    ("Speed in GB/s", "spin button", 1024**2),
    ("Speed in TB/s", "spin button", 1024),
    ("Time in seconds", "spin button", 86400000),
    ("Time in minutes", "spin button", 1440000),
    ("Time in hours", "spin button", 24000),
    ("Time in days", "spin button", 1000),
    ("Duration, whole days", "spin button", 1000),
    ("Duration, time of day", "spin button", None),
    ("Start time", "spin button", None),
    ("Start date", "text", None),
    ("End time", "spin button", None),
    ("End date", "text", None),
]
PINS = ["Lock the size", "Lock the speed", "Lock the speed", "Lock the time", "Lock the time"]
CALENDARS = {"Start date": "Start date calendar", "End date": "End date calendar"}

failures = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    failures.append(message)


def pump(seconds):
    """Lets the events that arrived meanwhile reach their listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find_window():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Veldrum":
                for window in app:
                    if window is not None and window.name == "Veldrum":
                        return window
        time.sleep(0.1)
    raise SystemExit("FAIL: no window Veldrum on the accessibility bus")


def text(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def value(node):
    return node.queryValue().currentValue


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def type_into(node, typed):
    """A click into the field where the screen reader says it is, then real keys."""
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + w // 3), str(y + h // 2), "click", "1")
    time.sleep(0.2)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "30", typed)


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


class EventCount:
    """Text-changed events per field since the last reset."""

    def __init__(self, fields):
        self.fields = fields
        self.reset()

    def reset(self):
        self.inserts = {}
        self.deletes = {}
        self.others = 0
        self.last = time.monotonic()

    def __call__(self, event):
        self.last = time.monotonic()
        name = None
        source = event.source
        # A field's line edit, if it is reported as its own object, counts for its field.
        for _ in range(2):
            if source is None:
                break
            if source.name in self.fields:
                name = source.name
                break
            source = source.parent
        if name is None:
            self.others += 1
            return
        counts = self.inserts if event.type.endswith("insert") else self.deletes
        counts[name] = counts.get(name, 0) + 1

    def settle(self, quiet=1.0, longest=10.0):
        start = time.monotonic()
        while time.monotonic() - start < longest:
            pump(0.1)
            if time.monotonic() - self.last >= quiet:
                return
        fail("the text-changed events did not stop within %g s" % longest)


def main():
    window = find_window()
    nodes = list(walk(window))
    fields = {}
    for name, role, maximum in FIELDS:
        found = [n for n in nodes if n.name == name and n.getRoleName() == role]
        if len(found) != 1:
            fail("%d %s named %r" % (len(found), role, name))
            continue
        fields[name] = found[0]
        interfaces = pyatspi.listInterfaces(found[0])
        if "Text" not in interfaces:
            fail("%r has no Text" % name)
        if maximum is not None:
            v = found[0].queryValue()
            if (v.minimumValue, v.maximumValue) != (0, maximum):
                fail("%r reads from %r to %r" % (name, v.minimumValue, v.maximumValue))
    if failures:
        return
    pins = [n for n in nodes if n.getRoleName() == "check box"]
    if sorted(p.name for p in pins) != sorted(PINS):
        fail("pins named %r" % [p.name for p in pins])
        return
    if any(p.getState().contains(pyatspi.STATE_CHECKED) for p in pins):
        fail("a pin is pressed at start")
    for field, name in CALENDARS.items():
        buttons = [n.name for n in fields[field] if n is not None]
        if name not in buttons:
            fail("the calendar button of %r is named %r, not %r" % (field, buttons, name))

    counter = EventCount(set(fields))
    pyatspi.Registry.registerEventListener(
        counter, "object:text-changed:insert", "object:text-changed:delete")

    type_into(fields["Speed in MB/s"], "1")
    xdotool("key", "Return")
    counter.settle()
    speed_pin = next(p for p in pins if p.name == "Lock the speed")
    click(speed_pin)
    pump(0.5)
    if not speed_pin.getState().contains(pyatspi.STATE_CHECKED):
        fail("the speed pin does not read as pressed after its click")

    type_into(fields["Size in MiB"], "700")
    counter.settle()
    before = {name: text(node) for name, node in fields.items()}
    counter.reset()
    xdotool("key", "Return")
    counter.settle()
    after = {name: text(node) for name, node in fields.items()}

    expect_values = {
        "Size in Bytes": 734003200,
        "Size in MiB": 700,
        "Size in GiB": 0.684,
        "Speed in bytes/s": 1048576,
        "Speed in bit/s": 8388608,
        "Time in seconds": 700,
        "Time in minutes": 11.667,
        "Time in hours": 0.194,
        "Duration, whole days": 0,
    }
    for name, expected in expect_values.items():
        got = value(fields[name])
        if abs(got - expected) > 1e-9 * max(1, expected):
            fail("%r reads %r, not %r (shows %r)" % (name, got, expected, after[name]))
    start = datetime.datetime.strptime(
        after["Start date"] + " " + after["Start time"], "%Y-%m-%d %H:%M:%S")
    end = start + datetime.timedelta(seconds=700)
    expect_texts = {
        "Size in Bytes": "734,003,200",
        "Duration, time of day": "00:11:40",
        "End time": end.strftime("%H:%M:%S"),
        "End date": end.strftime("%Y-%m-%d"),
    }
    for name, expected in expect_texts.items():
        if after[name] != expected:
            fail("%r reads %r, not %r" % (name, after[name], expected))
    # A time of day reads as its seconds, not 0.
    for name in ("Duration, time of day", "Start time", "End time"):
        h, m, s = map(int, after[name].split(":"))
        if value(fields[name]) != h * 3600 + m * 60 + s:
            fail("%r reads %r for %r" % (name, value(fields[name]), after[name]))
    # A speed field describes its speed in SI units, as its tooltip does,
    # once it is entered: a field away from the focus is described anew as
    # it is entered, so that a calculation sends no event for each. The
    # speed's lock is lifted first, for a locked field is not entered.
    click(speed_pin)
    pump(0.5)
    fields["Speed in Mbit/s"].queryComponent().grabFocus()
    pump(0.5)
    description = fields["Speed in Mbit/s"].description
    if "= 8.389 Mbit/s counted in powers of 1000 (8,388,608 bit/s)" not in description:
        fail("the description of Mbit/s is %r" % description)
    # and what it moves: 1,048,576 bytes/s are 90,596,966,400 bytes a day,
    # 84.375 GiB, and 2,717,908,992,000 bytes in 30 days, 2.472 TiB.
    if "= 84.375 GiB a day (90.597 GB), 2.472 TiB in 30 days (2.718 TB)" not in description:
        fail("the description of Mbit/s is %r" % description)
    # A size field describes its size counted in powers of 1000, as a disk's
    # label does: 734,003,200 bytes are 0.734 GB.
    fields["Size in GiB"].queryComponent().grabFocus()
    pump(0.5)
    description = fields["Size in GiB"].description
    if "= 0.734 GB counted in powers of 1000 (734,003,200 bytes)" not in description:
        fail("the description of GiB is %r" % description)

    changed = [name for name in fields if before[name] != after[name]]
    total = sum(counter.inserts.values()) + sum(counter.deletes.values())
    print("text-changed events of one Enter: %d for %d fields whose text changed"
          " (%d from elsewhere)" % (total, len(changed), counter.others))
    for name in fields:
        i, d = counter.inserts.get(name, 0), counter.deletes.get(name, 0)
        if i or d or name in changed:
            print("  %-22s insert %3d  delete %3d  %r -> %r" % (name, i, d, before[name], after[name]))
    # A screen reader hears the field it is in once, its old text out and its
    # new in, and nothing of the fields away from the focus, whose events in a
    # burst make Orca drop events.
    for name in fields:
        i, d = counter.inserts.get(name, 0), counter.deletes.get(name, 0)
        most = 1 if name in changed and name == "Size in MiB" else 0
        if i > most or d > most:
            fail("%r sent %d inserts and %d deletes for one Enter" % (name, i, d))
    pyatspi.Registry.deregisterEventListener(
        counter, "object:text-changed:insert", "object:text-changed:delete")


main()
if failures:
    sys.exit(1)
print("passed")
