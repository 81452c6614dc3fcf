#!/usr/bin/env bash
# Rebuilds tools/draw_images.cpp and redraws every image in resources/.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -O1 -fPIC -Wall -Wextra tools/draw_images.cpp -o "$work/draw_images" \
    $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/draw_images" resources
