#!/bin/sh
# Renders the pictures that Kelvara draws itself from their SVG sources: Mars, Jupiter and Saturn for
# data/Pictures (and their cells of the strip of ready-made bodies), and the program's icon in
# the hicolor sizes. The results are kept in the tree; run this after changing a source.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -eu
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM

# Bodies: 200 x 200 JPEG like the other pictures, and a 38 x 38 cell in the strip (cell k starts
# at x = 3 + 38 (k - 1), y = 3).
strip="$work/strip.png"
convert resources/preset-strip.jpg "$strip"
for entry in Mars:6 Jupiter:7 Saturn:8; do
  name="${entry%:*}"
  cell="${entry#*:}"
  rsvg-convert -w 200 -h 200 "tools/pictures/$name.svg" -o "$work/$name.png"
  convert "$work/$name.png" -background black -flatten -strip -quality 90 "data/Pictures/$name.jpg"
  convert "$work/$name.png" -background black -flatten -resize 38x38 "$work/$name-cell.png"
  convert "$strip" "$work/$name-cell.png" -geometry "+$((3 + 38 * (cell - 1)))+3" -composite \
    "$strip"
done
convert "$strip" -strip -quality 92 resources/preset-strip.jpg

# The icon: the scalable source and one PNG per hicolor size; the largest is also compiled into
# the program as its window icon.
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "data/icons/hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" data/icons/kelvara.svg |
    convert - -strip "data/icons/hicolor/${size}x${size}/apps/kelvara.png"
done
cp data/icons/hicolor/256x256/apps/kelvara.png resources/icon.png
