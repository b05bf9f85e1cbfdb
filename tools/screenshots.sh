#!/bin/sh
# Takes the screenshots of the README and the AppStream data from the program itself, on a
# virtual X display: the Parameters page of a simulation of the Sun and the three inner planets
# beyond Mercury, then the same simulation running. Writes docs/screenshots/parameters.png and simulation.png.
# Usage: tools/screenshots.sh [BUILD_DIR]   (default build; needs xvfb, xdotool, ImageMagick)
set -eu
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build}")"
out="$PWD/docs/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$out" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

cat >"$work/bodies.json" <<'JSON'
{
  "units": "SI",
  "bodies": [
    {"name": "Sun", "mass": 1.989e30, "radius": 6.96e8},
    {"name": "Venus", "mass": 4.87e24, "radius": 6.052e6,
     "position": [1.082e11, 0, 0], "velocity": [0, 35020, 0]},
    {"name": "Earth", "mass": 5.972e24, "radius": 6.371e6,
     "position": [0, 1.496e11, 0], "velocity": [-29780, 0, 0]},
    {"name": "Mars", "mass": 6.42e23, "radius": 3.39e6,
     "position": [-2.279e11, 0, 0], "velocity": [0, -24070, 0]}
  ],
  "dt": 60,
  "show": {"speeds": true, "distances": true, "stellarBackground": true}
}
JSON
"$build/bin/kelvara-cli" create "$work/bodies.json" --out "$work/Inner planets.sim"

# One X session: start the program with the file, photograph the Parameters page, press OK
# (Enter) and Start (F10), let it run, photograph the simulation page.
cat >"$work/session.sh" <<'SESSION'
set -eu
"$1" "$2" &
program=$!
sleep 4
import -window root "$3/parameters.png"
xdotool key Return
sleep 2
xdotool key F10
sleep 1
import -window root "$3/simulation.png"
kill "$program"
wait "$program" || true
SESSION
env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  sh "$work/session.sh" "$build/bin/kelvara" "$work/Inner planets.sim" "$work"
# A palette of 255 colours keeps the photograph behind the orbits readable at a fifth of the size.
for shot in parameters simulation; do
  convert "$work/$shot.png" -strip -colors 255 "PNG8:$out/$shot.png"
done
echo "screenshots in $out"
