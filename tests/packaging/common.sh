# Shared by the packaging checks: failing with a message, and starting the
# desktop program on the current X display until its window shows.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_program <command...>: starts it in the background with a fresh home;
# sets program_pid and window (the X id of its visible window).
start_program() {
    local home
    home=$(mktemp -d "${TMPDIR:-/tmp}/sd-home.XXXXXX")
    HOME=$home XDG_CONFIG_HOME=$home/.config "$@" >"$home/out.log" 2>&1 &
    program_pid=$!
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^Sundrela Rididiri$' 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && return 0
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.05
    done
    cat "$home/out.log" >&2
    return 1
}

stop_program() {
    [ -n "${program_pid:-}" ] || return 0
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

# The class half of the window's WM_CLASS, which StartupWMClass names.
window_class() {
    xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p'
}
