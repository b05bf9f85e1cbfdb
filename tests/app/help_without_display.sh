#!/bin/sh
# kelvara --help and --version answer on a machine without any display, and --help leaves out
# the options that only the tests use.
# Usage: help_without_display.sh KELVARA
set -eu
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM
no_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"
}

no_display --help >"$work/help.txt" 2>"$work/err.txt" || {
  echo "kelvara --help failed without a display" >&2
  cat "$work/err.txt" >&2
  exit 1
}
cat "$work/help.txt"
for expected in '--help' '--version' 'file.sim' 'Newtonian gravity'; do
  grep -q -e "$expected" "$work/help.txt" || { echo "--help does not show $expected" >&2; exit 1; }
done
if grep -q 'smoke-test' "$work/help.txt"; then
  echo "--help shows the test-only --smoke-test" >&2
  exit 1
fi

no_display --version >"$work/version.txt" 2>"$work/err.txt" || {
  echo "kelvara --version failed without a display" >&2
  cat "$work/err.txt" >&2
  exit 1
}
grep -qx "Kelvara $2" "$work/version.txt" || { cat "$work/version.txt"; exit 1; }
echo "help and version answered without a display"
