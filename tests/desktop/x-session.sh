# SPDX-FileCopyrightText: 2026 The Veldrum developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests: the program under a real X server and window
# manager, driven with real mouse clicks and key presses, reporting back
# through its clipboard summary (Ctrl+Shift+C). Sets $window and $work.
# A test may define, before it sources this, a function before_program, run
# once the window manager is up (a bus, a screen reader), and an array
# program_env of VAR=value the program starts with.
# Usage: source x-session.sh PROGRAM
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
# A window manager gives the window its focus back when a box closes, as on a desktop.
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1
if declare -F before_program >/dev/null; then
  before_program
fi
env QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "${program_env[@]}" "$program" >"$work/log" 2>&1 &
pids+=($!)

wait_for() {  # NAME: a visible window of that title
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 && return 0
    sleep 0.1
  done
  echo "no window \"$1\" appeared" >&2
  return 1
}
wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "the window \"$1\" stayed open" >&2
  return 1
}

window=$(wait_for Veldrum)
xdotool windowactivate --sync "$window"
sleep 0.5

summary() {
  xdotool key ctrl+shift+c
  sleep 0.3
  xclip -o -selection clipboard
}
expect_line() {  # SUMMARY LINE
  if ! grep -qxF -- "$2" <<<"$1"; then
    printf 'expected the line "%s" in the summary:\n%s\n' "$2" "$1" >&2
    exit 1
  fi
}
