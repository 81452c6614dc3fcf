#!/usr/bin/env bash
# Time, peak memory and size of a year's printed calendar written by
# sundrela-cli pdf, on an existing database (the first run makes it).
#   tools/measure_pdf.sh [YEAR] [path/to/sundrela-cli]
set -euo pipefail
cd "$(dirname "$0")/.."
year=${1:-2026}
cli=$(readlink -f "${2:-build/cli/sundrela-cli}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home"
"$cli" pdf "$year-01" --output "$home/warm.pdf"
for paper in A4 A3 Letter; do
    for pages in "" --first-page; do
        out="$home/year-$paper$pages.pdf"
        stats=$( { /usr/bin/time -f "%e %M" "$cli" pdf "$year" --paper "$paper" $pages --output "$out"; } 2>&1 )
        read -r seconds kb <<<"$stats"
        echo "$year $paper ${pages:-(months only)}: ${seconds} s, peak ${kb} kB resident," \
             "$(stat -c %s "$out") bytes, $(pdfinfo "$out" | awk '/^Pages:/ {print $2}') pages"
    done
done
