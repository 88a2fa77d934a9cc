#!/bin/sh
# Draws the program's pictures into app/images with ImageMagick (convert). The results are
# committed; run this only to change them.
#   velmora.ico  window icon: a white house under a roof on a blue tile
#   help.ico     Help button picture: a white question mark on a blue disc
#   tenvora.png  splash picture and main-window background: a street of rental buildings
set -eu
cd "$(dirname "$0")/../app/images"
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# ---- velmora.ico -----------------------------------------------------------------------
convert -size 256x256 xc:none \
  -fill '#1d4f91' -draw 'roundrectangle 8,8 247,247 44,44' \
  -fill '#2f6db8' -draw 'roundrectangle 8,8 247,128 44,44' -draw 'rectangle 8,90 247,128' \
  -fill white -draw 'polygon 34,132 128,46 222,132 196,132 128,74 60,132' \
  -draw 'rectangle 70,120 186,212' \
  -fill '#1d4f91' -draw 'rectangle 110,152 146,212' \
  -fill '#f2b84b' -draw 'rectangle 82,136 102,156' -draw 'rectangle 154,136 174,156' \
  "$tmp/velmora-256.png"
for s in 64 48 32 24 16; do
  convert "$tmp/velmora-256.png" -filter Lanczos -resize ${s}x${s} "$tmp/velmora-$s.png"
done
convert "$tmp/velmora-16.png" "$tmp/velmora-24.png" "$tmp/velmora-32.png" \
        "$tmp/velmora-48.png" "$tmp/velmora-64.png" velmora.ico

# ---- help.ico --------------------------------------------------------------------------
convert -size 256x256 xc:none \
  -fill '#1d6fd1' -draw 'circle 128,128 128,10' \
  -fill '#4f93e6' -draw 'circle 128,128 128,34' \
  -fill '#1d6fd1' -draw 'circle 128,134 128,36' \
  -font "$FONT" -pointsize 190 -fill white -gravity center -annotate +0+8 '?' \
  "$tmp/help-256.png"
for s in 48 32 24 16; do
  convert "$tmp/help-256.png" -filter Lanczos -resize ${s}x${s} "$tmp/help-$s.png"
done
convert "$tmp/help-16.png" "$tmp/help-24.png" "$tmp/help-32.png" "$tmp/help-48.png" help.ico

# ---- tenvora.png -----------------------------------------------------------------------
windows() {  # x0 y0 columns rows: a grid of lit windows on a facade
  x0=$1; y0=$2; cols=$3; rows=$4; out=""
  r=0
  while [ $r -lt "$rows" ]; do
    c=0
    while [ $c -lt "$cols" ]; do
      x=$((x0 + c * 20)); y=$((y0 + r * 26))
      out="$out rectangle $x,$y $((x + 12)),$((y + 16))"
      c=$((c + 1))
    done
    r=$((r + 1))
  done
  printf '%s' "$out"
}
convert -size 400x300 gradient:'#cfe3f7'-'#ffffff' \
  -fill '#f2b84b' -draw 'circle 330,62 330,90' \
  -fill '#e6eef7' -draw 'ellipse 90,60 46,14 0,360' -draw 'ellipse 130,52 34,12 0,360' \
  -fill '#9fb4cc' -draw 'rectangle 20,120 110,262' \
  -fill '#ffffff' -draw "$(windows 29 134 4 5)" \
  -fill '#1d4f91' -draw 'rectangle 120,70 230,262' \
  -fill '#f7e7b4' -draw "$(windows 129 86 5 6)" \
  -fill '#2f6db8' -draw 'rectangle 240,110 320,262' \
  -fill '#f7e7b4' -draw "$(windows 254 124 3 5)" \
  -fill '#c8553d' -draw 'polygon 322,200 357,168 392,200' \
  -fill '#f4efe6' -draw 'rectangle 328,200 386,262' \
  -fill '#1d4f91' -draw 'rectangle 350,226 364,262' \
  -fill '#f7e7b4' -draw 'rectangle 334,210 346,222' -draw 'rectangle 368,210 380,222' \
  -fill '#5d8f4e' -draw 'rectangle 0,262 400,300' \
  -fill '#7aa866' -draw 'rectangle 0,262 400,268' \
  -fill '#8a8f96' -draw 'rectangle 0,278 400,292' \
  -fill '#ffffff' -draw 'rectangle 20,284 44,286' -draw 'rectangle 80,284 104,286' \
                  -draw 'rectangle 140,284 164,286' -draw 'rectangle 200,284 224,286' \
                  -draw 'rectangle 260,284 284,286' -draw 'rectangle 320,284 344,286' \
  -strip -depth 8 -define png:compression-level=9 tenvora.png
