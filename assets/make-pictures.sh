#!/usr/bin/env bash
# Draws every picture the program delivers into a new data folder.
# Needs ImageMagick 6 and the DejaVu fonts; the results are kept in
# assets/pictures, so a normal build never runs this.
set -euo pipefail

C=/usr/bin/convert
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$HERE/pictures"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

SANS=DejaVu-Sans
SANSB=DejaVu-Sans-Bold
SERIFB=DejaVu-Serif-Bold

# Keep the files free of time stamps so a rerun changes nothing.
PNGOPT=(-strip -depth 8 -define png:exclude-chunk=date,time,tIME)
JPGOPT=(-strip -sampling-factor 4:2:0 -quality 88)

# star CX CY R ROT: the points of a five-pointed star, first point up.
star() {
    awk -v cx="$1" -v cy="$2" -v R="$3" -v rot="${4:-0}" 'BEGIN {
        pi = atan2(0, -1); r = R * 0.382; s = ""
        for (i = 0; i < 10; i++) {
            a = (rot - 90 + i * 36) * pi / 180
            rr = (i % 2 == 0) ? R : r
            s = s sprintf("%.1f,%.1f ", cx + rr * cos(a), cy + rr * sin(a))
        }
        print s }'
}

# tex SEED WxH DARK LIGHT BLUR: a soft cloudy texture between two colours.
tex() {
    $C -seed "$1" -size "$2" plasma:fractal -colorspace Gray -blur 0x"$5" -auto-level \
        -colorspace sRGB +level-colors "$3","$4" png:-
}

# ---------------------------------------------------------------------------
# Standard button faces, 160x40: at rest, under the mouse, pressed.
# The caption is drawn by the program, so the faces carry no text.
face() { # out top bottom border borderwidth highlight-alpha inner-glow
    local out=$1 top=$2 bottom=$3 border=$4 bw=$5 hl=$6 glow=$7
    local inner=()
    if [[ $glow != none ]]; then
        inner=( \( -size 160x40 xc:none -fill none -stroke "$glow" -strokewidth 5
                    -draw "roundrectangle 1,1 158,38 9,9" -blur 0x2.5 \) -compose Over -composite )
    fi
    $C -size 160x40 gradient:"$top-$bottom" \
        \( -size 160x40 xc:none -fill "rgba(255,255,255,$hl)" -draw "roundrectangle 4,2 155,18 7,7" -blur 0x1 \) \
        -compose Over -composite \
        "${inner[@]}" \
        \( -size 160x40 xc:none -fill white -draw "roundrectangle 0,0 159,39 9,9" \) \
        -alpha set -compose DstIn -composite \
        -fill none -stroke "$border" -strokewidth "$bw" -draw "roundrectangle 0.8,0.8 159.2,39.2 9,9" \
        -compose Over "$TMP/$out.png"
    $C "$TMP/$out.png" -channel A -threshold 45% +channel +dither -colors 128 -strip "$OUT/$out"
}
# at rest: cool light face; under the mouse: whiter with a warm glow;
# pressed: darker, lit from below, with a shadow inside the top edge.
face whitesup.gif  '#fdfdfe' '#d8e0e9' '#95a4b5' 1.4 0.60 none
face whitesdn.gif  '#ffffff' '#f1f6fb' '#d69a34' 1.5 0.85 'rgba(245,185,70,0.75)'
face whitesclk.gif '#b7c2cf' '#e1e7ee' '#5f7084' 1.6 0.00 'rgba(30,45,70,0.45)'

# ---------------------------------------------------------------------------
# Large picture-button faces, 150x90: tooled leather with stitching.
leather() { # out seed light dark stitch rim
    local out=$1 seed=$2 light=$3 dark=$4 stitch=$5 rim=$6
    tex "$seed" 150x90 "$dark" "$light" 4 >"$TMP/$out-base.png"
    $C "$TMP/$out-base.png" \
        \( -size 150x90 xc:gray50 -seed "$seed" -attenuate 0.6 +noise Gaussian -colorspace Gray -blur 0x0.5 \) \
        -compose Overlay -composite \
        \( -size 150x90 radial-gradient:'rgba(255,240,210,0.35)-rgba(60,30,10,0.45)' \) -compose Over -composite \
        \( -size 150x90 xc:none -fill none -stroke 'rgba(40,20,5,0.55)' -strokewidth 3 \
            -draw "roundrectangle 1.5,1.5 148.5,88.5 12,12" -blur 0x1 \) -compose Over -composite \
        \( -size 150x90 xc:none -fill none -stroke "$stitch" -strokewidth 1.3 \
            -draw "stroke-dasharray 4 3 roundrectangle 7,7 142,82 8,8" \) -compose Over -composite \
        \( -size 150x90 xc:none -fill white -draw "roundrectangle 0,0 149,89 12,12" \) \
        -alpha set -compose DstIn -composite \
        -fill none -stroke "$rim" -strokewidth 2 -draw "roundrectangle 1,1 148,88 12,12" \
        -compose Over "$TMP/$out.png"
    $C "$TMP/$out.png" -channel A -threshold 45% +channel -strip "$OUT/$out"
}
leather btnup.gif 11 '#c8955c' '#93602f' 'rgba(245,225,180,0.75)' '#5b3416'
leather btndn.gif 11 '#e6bb82' '#b98348' 'rgba(255,245,215,0.9)' '#f2c25a'

# ---------------------------------------------------------------------------
# Screen textures, 800x600, quiet enough for black text.
tex 5 800x600 '#e9d7ab' '#f9f1dc' 10 >"$TMP/parch.png"
$C "$TMP/parch.png" \
    \( -size 800x600 xc:gray50 -seed 6 -attenuate 0.35 +noise Gaussian -colorspace Gray -motion-blur 0x6+15 \) \
    -compose SoftLight -composite \
    \( -size 800x600 radial-gradient:'rgba(255,255,255,0)-rgba(150,105,45,0.28)' -resize 800x600! \) \
    -compose Over -composite -modulate 100,85 \
    "${JPGOPT[@]}" "$OUT/textback.jpg"

tex 8 800x600 '#cfeef3' '#eefbfd' 12 >"$TMP/cyan.png"
$C "$TMP/cyan.png" \
    \( -size 800x600 xc:gray50 -seed 9 -attenuate 0.25 +noise Gaussian -colorspace Gray -blur 0x0.7 \) \
    -compose SoftLight -composite \
    \( -size 800x600 xc:none -stroke 'rgba(255,255,255,0.45)' -strokewidth 1 -fill none \
        -draw "$(awk 'BEGIN{for(x=-600;x<800;x+=22) printf "line %d,0 %d,600 ", x, x+600}')" \) \
    -compose Over -composite \
    "${JPGOPT[@]}" "$OUT/tmplcyan.jpg"

# ---------------------------------------------------------------------------
# Western scene pieces shared by the main-menu and About pictures.

# Horse and rider swinging a lasso, facing right; local box about 175x170,
# hooves at y=128.
cat >"$TMP/rider.mvg" <<'EOF'
# horse
ellipse 76,61 46,19 0,360
ellipse 108,58 20,20 0,360
ellipse 38,57 23,20 0,360
polygon 98,46 120,38 136,14 146,6 154,16 140,42 130,70 104,78
polygon 138,10 148,4 154,6 171,29 171,37 164,40 150,30 142,22
polygon 142,8 143,-4 149,6
polygon 148,6 152,-3 154,8
polygon 104,72 116,74 124,96 134,116 130,128 122,128 124,118 110,98
polygon 94,74 106,76 102,100 100,122 102,128 93,128 92,100
polygon 24,66 42,72 40,92 48,118 50,128 42,128 38,118 28,96 20,80
polygon 48,70 60,72 58,96 60,120 62,128 54,128 52,118 48,96
polygon 18,46 10,56 4,76 2,100 8,104 12,86 16,68 26,52
# rider: leg, torso, head, hat, raised arm
polygon 66,44 84,44 90,62 88,82 92,84 92,88 80,88 80,80 82,64 74,56
polygon 62,46 82,46 84,22 76,10 66,10 60,22
ellipse 72,1 7,8 0,360
ellipse 72,-6 16,3 0,360
polygon 64,-6 66,-17 71,-14 74,-18 79,-16 80,-6
polygon 74,16 80,12 92,-10 98,-30 104,-29 98,-8 84,20
polygon 64,22 70,18 86,34 96,38 94,44 82,40
EOF
cat >"$TMP/lasso.mvg" <<'EOF'
fill none
stroke-width 2.2
path 'M 101,-30 C 104,-42 108,-50 112,-56'
ellipse 122,-62 34,10 0,360
stroke-width 1.2
path 'M 96,40 C 120,42 140,38 166,36'
EOF

# Ranch fence, posts and two rails, from x=0 to x=W at height H.
fence() { # width post-height colour
    awk -v w="$1" -v h="$2" 'BEGIN {
        for (x = 6; x < w; x += 58) printf "rectangle %d,0 %d,%d ", x, x + 8, h
        printf "polygon 0,%d %d,%d %d,%d 0,%d ", h*0.18, w, h*0.14, w, h*0.26, h*0.30
        printf "polygon 0,%d %d,%d %d,%d 0,%d ", h*0.52, w, h*0.48, w, h*0.60, h*0.64 }'
}

# Sunset sky of width W and height H, built from three gradient bands.
sky() { # width height out
    local w=$1 h=$2 a b c
    a=$((h * 40 / 100)); b=$((h * 32 / 100)); c=$((h - a - b))
    $C -size "${w}x$a" gradient:'#23265e-#8e4a78' \
       -size "${w}x$b" gradient:'#8e4a78-#e8804e' \
       -size "${w}x$c" gradient:'#e8804e-#ffd88c' -append "$3"
}

# ---------------------------------------------------------------------------
# Main-menu scene, 640x420.
sky 640 300 "$TMP/sky.png"
$C -size 640x420 xc:'#2a1820' "$TMP/sky.png" -geometry +0+0 -composite \
    \( -size 640x420 xc:none -fill 'rgba(255,236,170,0.55)' -draw "circle 455,262 455,172" -blur 0x28 \) -compose Screen -composite \
    -compose Over -fill '#fff0b8' -draw "circle 455,262 455,214" \
    -fill '#a0506a' -draw "polygon 0,300 0,236 40,232 52,214 120,212 132,232 190,240 260,246 330,236 350,218 420,216 436,240 520,250 600,238 640,244 640,300" \
    -fill '#6e3450' -draw "polygon 0,300 0,268 90,254 180,262 250,250 340,262 430,256 520,266 600,254 640,260 640,300" \
    -fill '#3f2033' -draw "path 'M 0,420 L 0,292 C 120,276 220,300 330,290 C 440,280 540,296 640,284 L 640,420 Z'" \
    -fill '#24141d' -draw "path 'M 0,420 L 0,350 C 90,330 200,338 300,352 C 400,366 520,350 640,344 L 640,420 Z'" \
    "$TMP/scene.png"
$C "$TMP/scene.png" \
    -fill '#170c12' -stroke none \
    -draw "push graphic-context translate 392,312 $(fence 248 62) pop graphic-context" \
    -draw "push graphic-context translate 0,324 $(fence 96 58) pop graphic-context" \
    -draw "push graphic-context translate 150,228 scale 1.05,1.05 fill '#150a10' stroke none $(grep -v '^#' "$TMP/rider.mvg" | tr '\n' ' ') pop graphic-context" \
    -draw "push graphic-context translate 150,228 scale 1.05,1.05 stroke '#150a10' $(grep -v '^#' "$TMP/lasso.mvg" | tr '\n' ' ') pop graphic-context" \
    -fill '#ffe7a6' -stroke none \
    -draw "circle 96,48 96,49.4 circle 210,30 210,31 circle 320,62 320,63.2 circle 540,40 540,41.4 circle 600,92 600,93 circle 40,110 40,111" \
    \( -size 640x420 xc:none -fill none -stroke 'rgba(255,220,150,0.55)' -strokewidth 2 -draw "rectangle 6,6 633,413" \) -compose Over -composite \
    "${PNGOPT[@]}" "$OUT/horsemen1.png"

# ---------------------------------------------------------------------------
# Program information of the About screen, 400x260, with the program's name.
sky 400 190 "$TMP/sky2.png"
$C -size 400x260 xc:'#2a1820' "$TMP/sky2.png" -geometry +0+0 -composite \
    \( -size 400x260 xc:none -fill 'rgba(255,236,170,0.55)' -draw "circle 300,172 300,112" -blur 0x18 \) -compose Screen -composite \
    -compose Over -fill '#fff0b8' -draw "circle 300,172 300,140" \
    -fill '#a0506a' -draw "polygon 0,190 0,156 30,152 40,138 90,136 100,154 170,160 230,150 246,138 296,136 308,156 360,162 400,154 400,190" \
    -fill '#6e3450' -draw "polygon 0,200 0,176 80,168 160,176 240,166 320,176 400,168 400,200" \
    -fill '#3f2033' -draw "path 'M 0,260 L 0,192 C 80,182 160,198 230,192 C 300,186 350,196 400,188 L 400,260 Z'" \
    -fill '#24141d' -draw "path 'M 0,260 L 0,226 C 80,214 170,222 250,230 C 320,236 360,226 400,222 L 400,260 Z'" \
    -fill '#170c12' -draw "push graphic-context translate 0,206 $(fence 150 38) pop graphic-context" \
    -draw "push graphic-context translate 256,162 scale 0.62,0.62 fill '#150a10' stroke none $(grep -v '^#' "$TMP/rider.mvg" | tr '\n' ' ') pop graphic-context" \
    -draw "push graphic-context translate 256,162 scale 0.62,0.62 stroke '#150a10' $(grep -v '^#' "$TMP/lasso.mvg" | tr '\n' ' ') pop graphic-context" \
    "$TMP/about-bg.png"
$C "$TMP/about-bg.png" \
    \( -background none -fill 'rgba(20,8,14,0.7)' -font "$SERIFB" -pointsize 46 label:'RodeoDesk' -blur 0x3 \) -geometry +24+34 -compose Over -composite \
    \( -background none -fill '#fff3cf' -stroke '#7a3a1c' -strokewidth 1 -font "$SERIFB" -pointsize 46 label:'RodeoDesk' \) -geometry +20+30 +stroke -compose Over -composite \
    \( -background none -fill '#ffe7b0' -font "$SANS" -pointsize 14 label:'Season office for the rodeo association' \) -geometry +24+92 -compose Over -composite \
    -fill none -stroke 'rgba(255,220,150,0.6)' -strokewidth 1.5 -draw "line 24,88 330,88" \
    "${PNGOPT[@]}" "$OUT/qzt-info.png"

# ---------------------------------------------------------------------------
# Program icon: a gold horseshoe and star on a navy badge.
# arclines CX CY R FROM TO: a circular arc as short line pieces (angles in
# degrees, y downwards). This ImageMagick closes wide open polylines and
# paths by itself, so open strokes are drawn piece by piece.
arclines() {
    awk -v cx="$1" -v cy="$2" -v r="$3" -v a0="$4" -v a1="$5" 'BEGIN {
        pi = atan2(0, -1); n = 48
        for (i = 0; i <= n; i++) {
            a = (a0 + (a1 - a0) * i / n) * pi / 180
            x = cx + r * cos(a); y = cy + r * sin(a)
            if (i > 0) printf "line %.1f,%.1f %.1f,%.1f ", px, py, x, y
            px = x; py = y
        } }'
}
holes() {
    awk 'BEGIN { pi = atan2(0, -1)
        n = split("18 52 128 162", a, " ")
        for (i = 1; i <= n; i++) {
            t = a[i] * pi / 180; x = 128 + 58 * cos(t); y = 132 + 58 * sin(t)
            printf "ellipse %.1f,%.1f 4,4 0,360 ", x, y }
        printf "ellipse 70,90 3.5,5 0,360 ellipse 186,90 3.5,5 0,360 " }'
}
$C -size 256x256 xc:none \
    \( -size 256x256 gradient:'#1d3f8a-#0a1a44' \
       \( -size 256x256 xc:none -fill white -draw "roundrectangle 6,6 249,249 44,44" \) -alpha set -compose DstIn -composite \) \
    -compose Over -composite \
    -fill none -stroke '#d9a93e' -strokewidth 4 -draw "roundrectangle 12,12 243,243 38,38" \
    -fill 'rgba(0,0,0,0.35)' -stroke none \
    -draw "path 'M 58,74 L 58,136 A 74,74 0 0 0 206,136 L 206,74 L 174,74 L 174,136 A 42,42 0 0 1 90,136 L 90,74 Z'" \
    -fill '#e2b243' -stroke '#6e4c12' -strokewidth 3 \
    -draw "path 'M 54,70 L 54,132 A 74,74 0 0 0 202,132 L 202,70 L 170,70 L 170,132 A 42,42 0 0 1 86,132 L 86,70 Z'" \
    -draw "rectangle 48,56 92,70 rectangle 164,56 208,70" \
    -fill none -stroke '#f8dd8e' -strokewidth 4 \
    -draw "stroke-linecap round line 61,76 61,132 $(arclines 128 132 67 180 0) line 195,132 195,76" \
    -stroke none -fill '#5a3d0c' -draw "$(holes)" \
    -fill '#6e4c12' -draw "polygon $(star 128 110 31)" \
    -fill '#fff3cf' -draw "polygon $(star 128 109 26)" \
    "${PNGOPT[@]}" "$OUT/rodeodesk.png"
$C "$OUT/rodeodesk.png" -define icon:auto-resize=256,128,64,48,32,16 "$OUT/rodeodesk.ico"

# ---------------------------------------------------------------------------
# Association logo, 200x200: a star in a ring with the words set in an arc.
$C -background none -fill '#f3d27a' -font "$SANSB" -pointsize 15 label:'HIGH SCHOOL RODEO' \
    -virtual-pixel transparent -distort Arc '150 0 80 64' "$TMP/arc-top.png"
$C -background none -fill '#f3d27a' -font "$SANSB" -pointsize 14 label:'ASSOCIATION' -rotate 180 \
    -virtual-pixel transparent -distort Arc '105 0 80 65' -rotate 180 "$TMP/arc-bottom.png"
$C -size 200x200 xc:'#f2e6c8' \
    -fill '#c99a34' -draw "circle 100,100 100,4" \
    -fill '#0e2560' -draw "circle 100,100 100,9" \
    -fill none -stroke '#f3d27a' -strokewidth 2 -draw "circle 100,100 100,14" -draw "circle 100,100 100,58" \
    -stroke none -fill '#f3d27a' -draw "polygon $(star 100 102 40)" \
    -fill '#ffffff' -draw "polygon $(star 100 101 35)" \
    -fill '#f3d27a' -draw "polygon $(star 28 104 5) polygon $(star 172 104 5)" \
    "$TMP/arc-top.png" -gravity North -geometry +0+13 -compose Over -composite \
    "$TMP/arc-bottom.png" -gravity South -geometry +0+16 -compose Over -composite \
    "${JPGOPT[@]}" "$OUT/logo.jpg"

# ---------------------------------------------------------------------------
# General screen background, 800x600: sand with a faint star and rope border.
$C -seed 21 -size 800x600 gradient:'#f4ead4-#e2cfa6' \
    \( -size 800x600 xc:gray50 -seed 22 -attenuate 0.3 +noise Gaussian -colorspace Gray -blur 0x0.8 \) \
    -compose SoftLight -composite \
    \( -size 800x600 xc:none -fill 'rgba(160,110,50,0.09)' -draw "polygon $(star 400 318 200)" \
        -fill none -stroke 'rgba(160,110,50,0.12)' -strokewidth 6 -draw "circle 400,300 400,60" \) -compose Over -composite \
    \( -size 800x600 xc:none -fill none -stroke 'rgba(120,80,35,0.35)' -strokewidth 3 \
        -draw "stroke-dasharray 14 6 roundrectangle 14,14 785,585 18,18" \) -compose Over -composite \
    "${JPGOPT[@]}" "$OUT/backgr.jpg"


# ---------------------------------------------------------------------------
# Heading banners: a strip of the sunset scene with rounded ends, a gold rim
# and the words in cream. hills W H: two rows of rolling hills along the bottom.
hills() {
    awk -v w="$1" -v h="$2" 'BEGIN {
        printf "fill \"#6e3450\" path \"M 0,%d", h
        for (x = 0; x <= w; x += 8) printf " L %d,%.1f", x, h * 0.74 + h * 0.07 * sin(x / 37.0) + h * 0.04 * sin(x / 13.0)
        printf " L %d,%d Z\" ", w, h
        printf "fill \"#3f2033\" path \"M 0,%d", h
        for (x = 0; x <= w; x += 8) printf " L %d,%.1f", x, h * 0.88 + h * 0.05 * sin(x / 29.0 + 2)
        printf " L %d,%d Z\" ", w, h }'
}
# banner OUT W H TEXT POINTSIZE LEFT SUN-X [DRAW...]: the words start at LEFT;
# the DRAW arguments (convert options) put the ornaments on the strip.
banner() {
    local out=$1 w=$2 h=$3 text=$4 pt=$5 tx=$6 sx=$7; shift 7
    local a=$((h * 40 / 100)) b
    b=$((h - a))
    $C -size "${w}x$a" gradient:'#23265e-#8e4a78' -size "${w}x$b" gradient:'#8e4a78-#f08a52' -append \
        \( -size "${w}x$h" xc:none -fill 'rgba(255,236,170,0.6)' -draw "circle $sx,$((h * 3 / 4)) $sx,$((h / 8))" -blur 0x$((h / 5)) \) \
        -compose Screen -composite -compose Over \
        -fill '#fff0b8' -draw "circle $sx,$((h * 3 / 4)) $sx,$((h * 9 / 20))" \
        -draw "$(hills "$w" "$h")" \
        "$@" -gravity West \
        \( -background none -fill 'rgba(20,8,14,0.75)' -font "$SERIFB" -pointsize "$pt" label:"$text" -blur 0x2 \) \
        -geometry +$((tx + 2))+2 -compose Over -composite \
        \( -background none -fill '#fff3cf' -font "$SERIFB" -pointsize "$pt" label:"$text" \) \
        -geometry +"$tx"+0 -compose Over -composite -gravity NorthWest \
        \( -size "${w}x$h" xc:none -fill white -draw "roundrectangle 0,0 $((w - 1)),$((h - 1)) 8,8" \) \
        -alpha set -compose DstIn -composite -compose Over \
        -fill none -stroke '#6e4c12' -strokewidth 3 -draw "roundrectangle 1,1 $((w - 2)),$((h - 2)) 8,8" \
        -stroke '#e2b243' -strokewidth 1.5 -draw "roundrectangle 2,2 $((w - 3)),$((h - 3)) 7,7" \
        "${PNGOPT[@]}" "$OUT/$out"
}
# medal CX CY R: a gold disc with a dark rim, for a figure or a star.
medal() {
    echo "stroke '#6e4c12' stroke-width 1.5 fill '#e2b243' circle $1,$2 $1,$(($2 - $3))"
}
# rider X Y SCALE COLOUR: the horse and rider silhouette (without the lasso).
rider() {
    echo "push graphic-context translate $1,$2 scale $3,$3 fill '$4' stroke none $(grep -v '^#' "$TMP/rider.mvg" | tr '\n' ' ') pop graphic-context"
}

# The payout page: the band tables of level 1 events and of all others, and
# the table of splits by place.
banner cat1.png 230 36 'Payout Level 1 Events' 13 36 212 \
    -draw "$(medal 19 18 12)" -stroke none -fill '#0e2560' -font "$SERIFB" -pointsize 16 -annotate +14+24 '1'
banner cat2.png 230 36 'All Other Events' 13 36 212 \
    -draw "$(medal 19 18 12)" -stroke none -fill '#0e2560' -draw "polygon $(star 19 19 9)"
banner contest.png 360 36 'Prize Money Splits by Place' 14 14 300 \
    -draw "$(rider 300 9 0.165 '#150a10')" \
    -fill '#ffe7a6' -draw "circle 250,8 250,9 circle 340,12 340,12.8"

# The entry fees screen.
banner entryfee1.png 460 64 'Entry Fees' 26 76 360 \
    -fill '#170c12' -draw "push graphic-context translate 262,40 $(fence 198 22) pop graphic-context" \
    -draw "$(rider 384 14 0.28 '#150a10')" \
    -draw "push graphic-context translate 384,14 scale 0.28,0.28 stroke '#150a10' $(grep -v '^#' "$TMP/lasso.mvg" | tr '\n' ' ') pop graphic-context" \
    -draw "$(medal 38 28 19)" -stroke none -fill '#0e2560' -font "$SERIFB" -pointsize 26 -annotate +30+38 '$' \
    -fill '#ffe7a6' -draw "circle 150,9 150,10 circle 236,6 236,7 circle 300,14 300,15"

# The main menu's heading with the program's name.
banner header2.png 420 50 'RodeoDesk' 30 64 372 \
    -draw "$(medal 30 25 17)" -stroke none -fill '#0e2560' -draw "polygon $(star 30 26 12)" \
    -fill '#170c12' -draw "push graphic-context translate 300,30 $(fence 120 18) pop graphic-context" \
    -draw "$(rider 352 8 0.24 '#150a10')" \
    -fill '#ffe7a6' -draw "circle 250,9 250,10 circle 300,6 300,7"

# A soft white panel with blurred edges, laid under labels on the main menu.
$C -size 200x80 xc:white \( -size 200x80 xc:black -fill white -draw "roundrectangle 10,10 189,69 14,14" \
    -blur 0x5 -evaluate multiply 0.8 \) -alpha off -compose CopyOpacity -composite "${PNGOPT[@]}" "$OUT/whiteblur.png"

# ---------------------------------------------------------------------------
# Small icons: a navy disc in a gold ring with the sign in cream, drawn large
# and scaled down. The large help buttons' icons are BMPs with alpha, 40 wide
# as the button centres them, and low enough to clear the bottom stitching.
$C -size 160x160 xc:none \
    \( -size 160x160 radial-gradient:'#2b56b0-#0a1a44' \
       \( -size 160x160 xc:none -fill white -draw "circle 80,80 80,6" \) -alpha set -compose DstIn -composite \) \
    -compose Over -composite \
    -fill none -stroke '#6e4c12' -strokewidth 12 -draw "circle 80,80 80,8" \
    -stroke '#e2b243' -strokewidth 8 -draw "circle 80,80 80,8" \
    -stroke '#f8dd8e' -strokewidth 2 -draw "arc 12,12 148,148 200,290" \
    "$TMP/badge.png"
mkdir -p "$OUT/graphics"
# Exit Help: an open door and an arrow leaving it.
$C "$TMP/badge.png" \
    -fill '#0a1a44' -stroke '#e2b243' -strokewidth 7 -draw "rectangle 42,40 92,122" \
    -stroke none -fill '#c99a34' -draw "polygon 46,44 76,54 76,128 46,118" \
    -fill '#6e4c12' -draw "circle 70,90 70,95" \
    -fill '#fff3cf' -stroke '#6e4c12' -strokewidth 3 \
    -draw "polygon 84,72 110,72 110,56 136,82 110,108 110,92 84,92" \
    -resize 34x34 -background none -gravity Center -extent 40x34 -strip "$OUT/graphics/exit3.bmp"
# Add Your Own Help Text: a written sheet with a gold plus.
$C "$TMP/badge.png" \
    -fill '#fff3cf' -stroke '#6e4c12' -strokewidth 3 -draw "polygon 46,34 94,34 112,52 112,124 46,124" \
    -fill '#e9d7ab' -draw "polygon 94,34 94,52 112,52" \
    -stroke '#8a9ab4' -strokewidth 5 -draw "line 56,62 100,62 line 56,78 100,78 line 56,94 84,94 line 56,110 78,110" \
    -stroke '#6e4c12' -strokewidth 3 -fill '#e2b243' -draw "circle 108,110 108,84" \
    -stroke none -fill '#fff3cf' -draw "rectangle 103,94 113,126 rectangle 92,105 124,115" \
    -resize 34x34 -background none -gravity Center -extent 40x34 -strip "$OUT/graphics/add99.bmp"
# The rodeo editor's help button: a question mark, 32x32.
$C "$TMP/badge.png" \
    \( -background none -fill '#fff3cf' -stroke '#6e4c12' -strokewidth 3 -font "$SERIFB" -pointsize 112 label:'?' \) \
    -gravity Center -geometry +0+2 -compose Over -composite \
    -resize 32x32 "${PNGOPT[@]}" "$OUT/helpbtn.png"
# The main menu's "About" button: an "i", 24x24.
$C "$TMP/badge.png" \
    \( -background none -fill '#fff3cf' -stroke '#6e4c12' -strokewidth 3 -font "$SERIFB" -pointsize 104 label:'i' \) \
    -gravity Center -geometry +0+2 -compose Over -composite \
    -resize 24x24 "${PNGOPT[@]}" "$OUT/about.png"

ls -lR "$OUT"
