#!/bin/sh
# Installs the build into a scratch prefix and runs the installed programs from another folder:
# kelvara-cli render paints with the installed body pictures, and the installed program passes
# its smoke test with the installed data folder as its program folder.
# Usage: install_test.sh CMAKE BUILD_DIR FILE.sim [SMOKE_SCRIPT]
set -eu
cmake="$1"
build="$2"
sim="$3"
smoke="${4:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM

prefix="$work/prefix"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.txt" 2>&1; then
  cat "$work/install.txt" >&2
  exit 1
fi
data="$prefix/share/kelvara"
test -d "$data/Pictures" || { echo "no Pictures in $data" >&2; exit 1; }
for level in Activities Activities/Intermediate Activities/Advanced; do
  test -d "$data/$level" || { echo "no $level in $data" >&2; exit 1; }
done
for page in index.html contents.txt; do
  test -f "$data/Help/$page" || { echo "no Help/$page in $data" >&2; exit 1; }
done

# Another folder, and no data in the user's or the system's data locations: only the install
# itself can provide the pictures.
mkdir -p "$work/elsewhere" "$work/no-pictures" "$work/home"
cd "$work/elsewhere"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_DATA_DIRS="$work/no-data"

"$prefix/bin/kelvara-cli" --version
cli_render() {
  "$prefix/bin/kelvara-cli" render "$sim" --steps 0 "$@" >/dev/null
}
cli_render --out found.png
cli_render --out installed.png --pictures "$data/Pictures"
cli_render --out plain.png --pictures "$work/no-pictures"
if ! cmp -s found.png installed.png; then
  echo "kelvara-cli render did not paint with the installed pictures" >&2
  exit 1
fi
if cmp -s found.png plain.png; then
  echo "kelvara-cli render painted plain balls: no pictures found" >&2
  exit 1
fi
echo "kelvara-cli render found the installed pictures"

if [ -n "$smoke" ]; then
  status=0
  sh "$smoke" "$prefix/bin/kelvara" >"$work/smoke.txt" || status=$?
  cat "$work/smoke.txt"
  [ "$status" -eq 0 ] || exit 1
  if ! grep -qx "program folder: $data/" "$work/smoke.txt"; then
    echo "the installed program does not take $data/ as its program folder" >&2
    exit 1
  fi
fi
echo "install test passed"
