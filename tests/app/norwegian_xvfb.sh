#!/bin/sh
# Starts the real program under a Norwegian Bokmål locale on a virtual X display: its new
# simulation window bears the translated caption.
# Usage: norwegian_xvfb.sh KELVARA
set -eu
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb LANG=nb_NO.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
xvfb-run -a -s "-screen 0 1280x1024x24" timeout 60 "$program" --smoke-test >"$work/out.txt" \
  2>"$work/err.txt" || { cat "$work/err.txt" >&2; exit 1; }
cat "$work/out.txt"
grep -qx 'active: Uten navn' "$work/out.txt"
