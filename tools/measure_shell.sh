#!/usr/bin/env bash
# Start-up time and resident memory of the desktop program on an existing
# database, on a private X display with a tray (tests/run-under-x.sh).
#   tools/measure_shell.sh [path/to/sundrela-rididiri]
set -euo pipefail
cd "$(dirname "$0")/.."
app=$(readlink -f "${1:-build/app/sundrela-rididiri}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

HOME="$home" SD_APP="$app" tests/run-under-x.sh bash -c '
    set -euo pipefail
    visible() { xdotool search --onlyvisible --name "^Sundrela Rididiri\$" >/dev/null 2>&1; }
    stop() { kill "$1"; wait "$1" 2>/dev/null || true; }
    # First run creates the database; it is not measured.
    "$SD_APP" 2>/dev/null & pid=$!
    until visible; do sleep 0.05; done
    stop $pid
    for run in 1 2 3; do
        start=$(date +%s%N)
        "$SD_APP" 2>/dev/null & pid=$!
        until visible; do sleep 0.01; done
        end=$(date +%s%N)
        sleep 1.5  # fade-in done, window painted
        rss=$(awk "/VmRSS/ {print \$2}" /proc/$pid/status)
        echo "run $run: window visible after $(( (end - start) / 1000000 )) ms, resident $(( rss / 1024 )) MB"
        stop $pid
        sleep 0.3
    done
'
