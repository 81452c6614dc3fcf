#!/usr/bin/env bash
# Starts the program under a private X display with a tray, on a fresh home,
# and saves a picture of its window: docs/screenshot.png by default.
#   tools/screenshot.sh [output.png] [WIDTHxHEIGHT]
# SD_KEYS="ctrl+f Return" types those keys (xdotool names) into the window
# first, to picture another page.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/screenshot.png}")
size=${2:-529x563}
app=${SD_APP:-build/app/sundrela-rididiri}
[ -x "$app" ] || { echo "build the program first (tools/build.sh)" >&2; exit 1; }
app=$(realpath "$app")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Sundrela/SundrelaRididiri" "$(dirname "$out")"
w=${size%x*}; h=${size#*x}
# The window opens where the settings say, at the size asked for.
printf '[Calendar]\nPosition=@Point(40 40)\nSize=@Size(%s %s)\nfirstTime=false\n' "$w" "$h" \
    > "$home/Sundrela/SundrelaRididiri/Settings.ini"

HOME=$home tests/run-under-x.sh bash -c '
    "$1" & pid=$!
    win=$(xdotool search --sync --onlyvisible --name "^Sundrela Rididiri\$" | head -1)
    sleep 1.5   # the fade-in
    for key in $4; do
        xdotool windowfocus --sync "$win" key "$key"
        sleep 0.8   # the page change
    done
    import -window root -crop "$3+40+40" +repage "$2"
    kill $pid; wait $pid 2>/dev/null || true
' _ "$app" "$out" "$size" "${SD_KEYS:-}"
echo "saved $out"
