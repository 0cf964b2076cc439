#!/usr/bin/env bash
# Draws the pictures of the report screens into assets/pictures. Needs
# ImageMagick 6 and the DejaVu fonts; the results are kept, so a normal build
# never runs this.
set -euo pipefail

C=/usr/bin/convert
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$HERE/pictures"
mkdir -p "$OUT" "$OUT/graphics/icons"
PNGOPT=(-strip -depth 8 -define png:exclude-chunk=date,time,tIME)

# A sheet of paper with ruled lines, a title bar and a bar chart.
page() { # out w h title-colour
    local out=$1 w=$2 h=$3 col=$4
    $C -size "${w}x${h}" xc:none \
        -fill 'rgba(0,0,0,0.25)' -draw "roundrectangle 10,12 $((w-2)),$((h-2)) 6,6" -blur 0x3 \
        -fill '#fbfaf5' -stroke '#8a8372' -strokewidth 1.5 -draw "roundrectangle 4,4 $((w-10)),$((h-10)) 6,6" \
        -fill "$col" -stroke none -draw "rectangle 16,16 $((w-22)),40" \
        -fill none -stroke '#b9b3a2' -strokewidth 1 \
        -draw "line 16,56 $((w-22)),56" -draw "line 16,72 $((w-22)),72" -draw "line 16,88 $((w-22)),88" \
        -draw "line 16,104 $((w-22)),104" -draw "line 16,120 $((w-22)),120" \
        -stroke none -fill '#3b6ea5' -draw "rectangle 24,$((h-40)) 44,$((h-90))" \
        -fill '#c0392b' -draw "rectangle 54,$((h-40)) 74,$((h-120))" \
        -fill '#d69a34' -draw "rectangle 84,$((h-40)) 104,$((h-70))" \
        -fill '#2e8b57' -draw "rectangle 114,$((h-40)) 134,$((h-105))" \
        -stroke '#5d5749' -strokewidth 1.5 -draw "line 20,$((h-40)) $((w-26)),$((h-40))" \
        "${PNGOPT[@]}" "$out"
}

# The reports menu: a report page with a prize ribbon.
page "$OUT/reports1.png" 200 300 '#1f3b63'
$C "$OUT/reports1.png" \
    -fill '#c0392b' -stroke none -draw "polygon 150,170 138,232 152,220 164,236 170,172" \
    -fill '#d4a017' -stroke '#8a6508' -strokewidth 2 -draw "circle 158,160 158,134" \
    -fill '#f3d36b' -stroke none -draw "circle 158,160 158,144" \
    -fill '#8a6508' -font DejaVu-Sans-Bold -pointsize 14 -gravity NorthWest -annotate +151+152 '1' \
    "${PNGOPT[@]}" "$OUT/reports1.png"
