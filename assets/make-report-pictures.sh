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

# The judge sheets: a clipboard with a score sheet.
$C -size 160x120 xc:none \
    -fill 'rgba(0,0,0,0.25)' -draw "roundrectangle 34,10 132,118 6,6" -blur 0x2 \
    -fill '#8b5a2b' -stroke '#5a3a1a' -strokewidth 1.5 -draw "roundrectangle 30,6 128,114 6,6" \
    -fill '#fbfaf5' -stroke '#8a8372' -strokewidth 1 -draw "rectangle 38,20 120,108" \
    -fill '#9aa3ad' -stroke '#5d6670' -draw "roundrectangle 62,0 96,14 3,3" \
    -fill none -stroke '#b9b3a2' \
    -draw "line 44,36 114,36" -draw "line 44,50 114,50" -draw "line 44,64 114,64" -draw "line 44,78 114,78" -draw "line 44,92 114,92" \
    -stroke '#c0392b' -draw "line 92,26 92,102" \
    -fill '#1f3b63' -stroke none -font DejaVu-Sans-Bold -pointsize 9 \
    -annotate +46+33 '1' -annotate +46+47 '2' -annotate +46+61 '3' -annotate +96+33 '78' -annotate +96+47 '81' \
    "${PNGOPT[@]}" "$OUT/jsheet.png"

# The labels: a sheet of address labels, three across.
$C -size 200x150 xc:none \
    -fill 'rgba(0,0,0,0.25)' -draw "rectangle 46,8 166,148" -blur 0x2 \
    -fill '#ffffff' -stroke '#8a8372' -strokewidth 1 -draw "rectangle 42,4 162,144" \
    "${PNGOPT[@]}" "$OUT/labels1.png"
for row in 0 1 2 3 4 5 6 7 8 9; do
    y=$((10 + row * 13))
    $C "$OUT/labels1.png" -fill '#f3efe2' -stroke '#c9c1a8' -strokewidth 0.8 \
        -draw "roundrectangle 46,$y 82,$((y + 10)) 2,2" -draw "roundrectangle 85,$y 121,$((y + 10)) 2,2" \
        -draw "roundrectangle 124,$y 160,$((y + 10)) 2,2" \
        -stroke '#6b7a8f' -strokewidth 0.8 -draw "line 49,$((y + 4)) 74,$((y + 4))" -draw "line 88,$((y + 4)) 110,$((y + 4))" \
        -draw "line 127,$((y + 4)) 152,$((y + 4))" "${PNGOPT[@]}" "$OUT/labels1.png"
done

# Scores by rodeo: a results banner with a stopwatch.
$C -size 200x36 xc:none \
    -fill '#1f3b63' -stroke '#0f2240' -strokewidth 1.5 -draw "roundrectangle 1,1 198,34 8,8" \
    -fill '#fbfaf5' -stroke '#8a8372' -strokewidth 1.2 -draw "circle 20,18 20,5" \
    -stroke '#c0392b' -strokewidth 1.6 -draw "line 20,18 20,9" -draw "line 20,18 26,20" \
    -fill '#9aa3ad' -stroke none -draw "rectangle 18,1 22,4" \
    -fill '#f3d36b' -font DejaVu-Sans-Bold -pointsize 14 -annotate +40+24 'RESULTS' \
    "${PNGOPT[@]}" "$OUT/scoresrod.png"

# The window icon of the all-around report: a closed book.
$C -size 32x32 xc:none \
    -fill '#7b241c' -stroke '#4a140f' -strokewidth 1 -draw "roundrectangle 5,3 27,29 2,2" \
    -fill '#fbfaf5' -stroke none -draw "rectangle 24,5 26,27" \
    -fill '#d4a017' -draw "rectangle 9,9 22,12" -draw "rectangle 9,15 19,16" \
    "$OUT/graphics/icons/book03.ico"
