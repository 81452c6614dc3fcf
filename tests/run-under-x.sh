#!/usr/bin/env bash
# Runs one command on a private X display (SD_SCREEN, default 1280x1024)
# with a compositor and, unless --no-tray is given, a system tray host;
# stops every helper afterwards.
#   run-under-x.sh [--no-tray] <command> [args...]
# The command sees DISPLAY, SD_TRAY_HOST ("trayer" or "none") and a private
# TMPDIR and XDG_RUNTIME_DIR shared by every process it starts.
set -euo pipefail

tray=trayer
if [ "${1:-}" = "--no-tray" ]; then
    tray=none
    shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--no-tray] command [args...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sd-x.XXXXXX")
pids=()
# System V objects of killed instances outlive them; their keys come from
# ftok() on the key files in our private TMPDIR, so drop them with it.
remove_ipc() {
    local file dev ino key
    while IFS= read -r file; do
        read -r dev ino < <(stat -c '%d %i' "$file")
        key=$(printf '0x%08x' $(( (0x51 << 24) | ((dev & 0xff) << 16) | (ino & 0xffff) )))
        case "$file" in
        */qipc_sharedmemory_*)
            if ipcs -m | awk -v k="$key" '$1 == k && $6 == 0 {found = 1} END {exit !found}'; then
                ipcrm -M "$key" 2>/dev/null || true
            fi ;;
        */qipc_systemsem_*)
            ipcrm -S "$key" 2>/dev/null || true ;;
        esac
    done < <(find "$work/tmp" -name 'qipc_*' 2>/dev/null)
}
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    remove_ipc
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -m 700 "$work/runtime" "$work/tmp"
export XDG_RUNTIME_DIR="$work/runtime"
export TMPDIR="$work/tmp"

# -displayfd picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 ${SD_SCREEN:-1280x1024}x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    grep -q . "$work/display" 2>/dev/null && break
    sleep 0.05
done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Translucent frameless windows need a compositor.
xcompmgr >/dev/null 2>&1 &
pids+=($!)

if [ "$tray" = trayer ]; then
    trayer --edge top --align right --widthtype request --height 32 --transparent false \
        >/dev/null 2>&1 &
    pids+=($!)
    timeout 10 xdotool search --sync --onlyvisible --class trayer >/dev/null
fi
export SD_TRAY_HOST=$tray

status=0
"$@" || status=$?
exit $status
