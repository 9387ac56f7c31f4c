#!/usr/bin/env bash
# corpus-counts.sh HUELEAF SVG_FOLDER [COUNT]: runs the import over drawings nobody here drew (for
# example /usr/share/icons/Tango/scalable from Debian's tango-icon-theme, public domain), each as
# its SVG, as a 512-pixel PNG of it and as a "scan" of that PNG (grey paper, grain, blur, a small
# turn, JPEG quality 70), and prints one line per drawing (regions or the refusal's few words for
# each form, beside a yardstick: the parts of white paper of at least 32 x 32 pixels' worth in a
# 2048-pixel raster of the SVG, as ImageMagick counts them) and a summary: how often the PNG hits
# the yardstick and the SVG and the scan agree with the PNG. Needs rsvg-convert
# and ImageMagick's convert. Nothing is kept: the pictures go to a folder that is removed. A
# drawing whose viewBox is "0 0 16 16" (as Bootstrap Icons', from Debian's bootstrap-icons, MIT)
# gets a margin of two units, so that it does not touch the page's edge.
set -euo pipefail
hueleaf=$1
folder=$2
count=${3:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The regions an import makes of $1, or why it was refused (the message up to its colon).
regions() {
    local out
    if out=$("$hueleaf" --data-dir "$work/data" import "$1" 2>&1); then
        sed -E 's/.*, ([0-9]+) regions$/\1/' <<<"$out"
    else
        sed -E 's/^hueleaf: [^:]*: //; s/[:(].*//' <<<"$out" | tr ' ' '_'
    fi
}

# The yardstick: white parts of a 2048-pixel raster of $1, four-way, of 1024 pixels or more.
paper() {
    rsvg-convert -w 2048 -h 2048 -b white "$1" -o "$work/yardstick.png"
    convert "$work/yardstick.png" -colorspace Gray -threshold 50% -define connected-components:verbose=true \
        -define connected-components:area-threshold=1024 -connected-components 4 null: | grep -c 'gray(255)' || true
}

same=0 near=0 svgOk=0 pngOk=0 scanOk=0 total=0 right=0
printf 'drawing\tyardstick\tsvg\tpng\tscan\n'
while IFS= read -r svg; do
    name=$(basename "$svg" .svg)
    sed 's/width="16" height="16"/width="20" height="20"/; s/viewBox="0 0 16 16"/viewBox="-2 -2 20 20"/' "$svg" >"$work/$name.svg"
    svg=$work/$name.svg
    rsvg-convert -w 512 -h 512 -b white "$svg" -o "$work/$name.png"
    convert "$work/$name.png" -colorspace Gray -rotate 0.8 -gravity center -crop 512x512+0+0 +repage \
        -blur 0x0.8 -level 0%,108% -fill '#b4b0a8' -colorize 12% -attenuate 0.6 +noise Gaussian \
        -quality 70 "$work/$name.jpg"
    s=$(regions "$svg") p=$(regions "$work/$name.png") j=$(regions "$work/$name.jpg") y=$(paper "$svg")
    printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$y" "$s" "$p" "$j"
    [[ $p == "$y" ]] && right=$((right + 1))
    total=$((total + 1))
    [[ $s =~ ^[0-9]+$ ]] && svgOk=$((svgOk + 1))
    [[ $j =~ ^[0-9]+$ ]] && scanOk=$((scanOk + 1))
    if [[ $p =~ ^[0-9]+$ ]]; then
        pngOk=$((pngOk + 1))
        [[ $s == "$p" ]] && same=$((same + 1))
        [[ $j =~ ^[0-9]+$ ]] && ((j - p <= 1 && p - j <= 1)) && near=$((near + 1))
    fi
done < <(find "$folder" -name '*.svg' | sort | head -n "$count")
printf '\n%d drawings: imported as SVG %d, as PNG %d, as scan %d; PNG on the yardstick %d; SVG the same as PNG %d; scan within one of PNG %d\n' \
    "$total" "$svgOk" "$pngOk" "$scanOk" "$right" "$same" "$near"
