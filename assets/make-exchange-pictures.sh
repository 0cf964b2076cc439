#!/usr/bin/env bash
# Draws the pictures of the backup, re-index and clear-data screens into
# assets/pictures (kept there, so a normal build never runs this).
# Needs ImageMagick 6; run after make-pictures.sh (it uses the button faces).
set -euo pipefail

C=/usr/bin/convert
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$HERE/pictures"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
PNGOPT=(-strip -depth 8 -define png:exclude-chunk=date,time,tIME)

# The re-index pointer: a red arrow pointing at its box, 24x20.
$C -size 96x80 xc:none -fill '#b60a23' -stroke '#5a0511' -strokewidth 4 \
    -draw "polygon 8,28 52,28 52,8 90,40 52,72 52,52 8,52" \
    -resize 24x20 "${PNGOPT[@]}" "$OUT/arrow2.png"

# A box done: a green tick on a light disc, 24x20.
$C -size 96x80 xc:none -fill '#e9f5e4' -stroke '#2f7a2a' -strokewidth 4 -draw "circle 48,40 48,6" \
    -fill none -stroke '#2f7a2a' -strokewidth 12 -draw "polyline 28,42 43,57 70,24" \
    -resize 24x20 -background none -strip "$OUT/a_save1.bmp"

# The re-index picture: index cards with tabs and a turning arrow, 110x110.
$C -size 220x220 xc:none \
    -fill '#f3ead2' -stroke '#6e4c12' -strokewidth 4 \
    -draw "roundrectangle 30,70 190,190 8,8" \
    -fill '#fff8e6' -draw "roundrectangle 22,82 182,202 8,8" \
    -fill '#e2b243' -draw "roundrectangle 40,56 80,82 6,6 roundrectangle 100,56 140,82 6,6" \
    -stroke '#8a9ab4' -strokewidth 6 -draw "line 40,120 160,120 line 40,145 160,145 line 40,170 130,170" \
    -fill none -stroke "#0a1a44" -strokewidth 12 -draw "arc 128,12 208,92 200,470" \
    -fill '#0a1a44' -stroke none -draw "polygon 186,34 214,66 176,72" \
    -resize 110x110 "${PNGOPT[@]}" "$OUT/rdx1.png"

# The clear-data picture: a waste basket with a sheet going in, 96x80.
$C -size 192x160 xc:none \
    -fill '#fff8e6' -stroke '#6e4c12' -strokewidth 4 -draw "polygon 70,10 128,22 114,80 56,68" \
    -stroke '#8a9ab4' -strokewidth 4 -draw "line 74,30 114,38 line 70,44 110,52" \
    -fill '#5c6f88' -stroke '#26344a' -strokewidth 5 -draw "polygon 40,62 152,62 138,154 54,154" \
    -fill '#7f93ad' -draw "roundrectangle 32,54 160,68 5,5" \
    -stroke '#26344a' -strokewidth 4 -draw "line 72,78 78,144 line 96,78 96,144 line 120,78 114,144" \
    -resize 96x80 "${PNGOPT[@]}" "$OUT/cldata.png"

# The picker's "Select" faces: the standard faces with a horse's head at the left.
$C -size 160x160 xc:none -fill '#5b3a1c' -stroke '#2c1a0a' -strokewidth 4 \
    -draw "polygon 52,150 60,96 40,92 18,104 8,94 26,64 52,40 60,18 70,34 84,16 90,40 112,60 124,96 118,150" \
    -fill '#2c1a0a' -stroke none -draw "polygon 60,34 92,44 116,80 124,130 110,96 92,60" \
    -fill '#fff3cf' -draw "circle 56,62 56,68" \
    -resize 34x34 "$TMP/horse.png"
for face in up dn clk; do
    $C "$OUT/whites$face.gif" "$TMP/horse.png" -geometry +10+3 -compose Over -composite "${PNGOPT[@]}" \
        "$OUT/horse$face.png"
done
ls -l "$OUT"/{arrow2.png,a_save1.bmp,rdx1.png,cldata.png,horseup.png,horsedn.png,horseclk.png}
