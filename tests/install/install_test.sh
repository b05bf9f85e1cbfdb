#!/bin/sh
# Installs the build into a scratch prefix and runs the installed programs from another folder:
# kelvara-cli render paints with the installed body pictures; the desktop files are in place and
# name a simulation file's MIME type; and the installed program passes its smoke test with the
# installed data folder as its program folder.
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

# The desktop integration: with the installed share folder as the user's data folder, a
# simulation file is of our MIME type by its name and, without the extension, by its contents.
if [ -n "$smoke" ]; then
  share="$prefix/share"
  for file in applications/kelvara.desktop mime/packages/kelvara.xml \
    icons/hicolor/scalable/apps/kelvara.svg icons/hicolor/16x16/apps/kelvara.png \
    icons/hicolor/256x256/apps/kelvara.png metainfo/org.brellum.kelvara.metainfo.xml \
    man/man1/kelvara.1.gz man/man1/kelvara-cli.1.gz doc/kelvara/copyright \
    kelvara/translations/kelvara_nb.qm; do
    test -f "$share/$file" || { echo "not installed: $share/$file" >&2; exit 1; }
  done
  update-mime-database "$share/mime"
  cp "$sim" "$work/elsewhere/orbit.sim"
  cp "$sim" "$work/elsewhere/orbit"
  printf 'not a simulation\n' >"$work/elsewhere/plain"
  content_type() {
    XDG_DATA_HOME="$share" XDG_DATA_DIRS=/usr/share \
      gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
  }
  for case in orbit.sim:application/x-kelvara-simulation orbit:application/x-kelvara-simulation \
    plain:text/plain; do
    found="$(content_type "$work/elsewhere/${case%%:*}")"
    if [ "$found" != "${case#*:}" ]; then
      echo "${case%%:*} is $found, not ${case#*:}" >&2
      exit 1
    fi
  done
  echo "simulation files are application/x-kelvara-simulation, with or without .sim"
  # The desktop entry opens them by default.
  update-desktop-database "$share/applications"
  default="$(PATH="$prefix/bin:$PATH" XDG_DATA_HOME="$share" XDG_DATA_DIRS=/usr/share \
    gio mime application/x-kelvara-simulation | head -n 1)"
  case "$default" in
    *": kelvara.desktop") echo "$default" ;;
    *) echo "kelvara.desktop does not open simulation files: $default" >&2; exit 1 ;;
  esac
fi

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
