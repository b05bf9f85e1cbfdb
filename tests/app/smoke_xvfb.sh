#!/bin/sh
# Starts the real program on a virtual X display, lets it open one simulation window and leave
# through Exit, and checks that it did so cleanly.
set -eu
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM

# The program's settings and data go to a scratch home.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

status=0
xvfb-run -a -s "-screen 0 1280x1024x24" timeout 60 "$program" --smoke-test \
  >"$work/out.txt" 2>"$work/err.txt" || status=$?
cat "$work/out.txt"
if [ "$status" -ne 0 ]; then
  echo "kelvara exited with $status" >&2
  cat "$work/err.txt" >&2
  exit 1
fi
grep -q '^windows: 1$' "$work/out.txt"
grep -q '^active: Untitled$' "$work/out.txt"
grep -q '^caption: Kelvara 2.2$' "$work/out.txt"
if grep -q '^message:' "$work/out.txt"; then
  echo "unexpected message box" >&2
  exit 1
fi
grep -q '^Nr=' "$XDG_CONFIG_HOME/Brellum/Kelvara.conf"

# A simulation file named on the command line opens in a window of its own, also under a name
# that is not valid UTF-8.
if [ "$#" -ge 2 ]; then
  odd="$work/$(printf 'Bane \377.sim')"
  cp "$2" "$odd"
  xvfb-run -a -s "-screen 0 1280x1024x24" timeout 60 "$program" --smoke-test "$odd" \
    >"$work/out2.txt" 2>"$work/err2.txt" || { cat "$work/err2.txt" >&2; exit 1; }
  cat "$work/out2.txt"
  grep -q '^windows: 2$' "$work/out2.txt"
  if grep -q '^message:' "$work/out2.txt"; then
    echo "unexpected message box" >&2
    exit 1
  fi
fi
echo "smoke test passed"
