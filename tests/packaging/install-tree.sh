#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR, once with the configured prefix
# and once with another, and checks the tree: the programs run from it, the
# menu entry and the metainfo validate, every icon has its folder's size, the
# man page reads. Runs under tests/run-under-x.sh (the window is looked at).
#   install-tree.sh BUILD_DIR PREFIX BINDIR DATADIR MANDIR LIBDIR WITH_WEBVIEW
set -euo pipefail
build=$1 prefix=$2 bindir=$3 datadir=$4 mandir=$5 libdir=$6 webview=$7
. "$(dirname "$0")/common.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/sd-install.XXXXXX")
trap 'stop_program; rm -rf "$work"' EXIT

check_tree() {
    local root=$1
    local bin=$root/$bindir data=$root/$datadir
    HOME=$work "$bin/sundrela-cli" --help >/dev/null || fail "sundrela-cli --help from $bin"
    [ -x "$bin/sundrela-rididiri" ] || fail "no $bin/sundrela-rididiri"
    ! ldd "$bin/sundrela-rididiri" | grep 'not found' || fail "unresolved libraries"

    local entry=$data/applications/sundrela-rididiri.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
    for key in 'Name=' 'Name\[id\]=' 'GenericName=' 'GenericName\[id\]=' 'Comment=' 'Comment\[id\]=' \
               'Categories=Office;Calendar;$' 'Icon=sundrela-rididiri$' 'Exec=sundrela-rididiri$' 'StartupWMClass='; do
        grep -q "^$key" "$entry" || fail "$entry has no line ${key//\\/}"
    done

    local metainfo
    metainfo=$(ls "$data"/metainfo/*.metainfo.xml)
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"

    for side in 16 22 32 48 64 128 256; do
        local icon=$data/icons/hicolor/${side}x${side}/apps/sundrela-rididiri.png
        [ -f "$icon" ] || fail "no $icon"
        [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] || fail "$icon is not ${side}x${side}"
    done

    local man=$root/$mandir/man1/sundrela-cli.1.gz
    zcat "$man" | grep -q '^\.TH SUNDRELA-CLI "1"' || fail "$man has no title line"
    zcat "$man" | grep -q 'day YYYY\\-MM\\-DD' || fail "$man lacks the commands of --help"

    if [ "$webview" = 1 ]; then
        local plugin
        plugin=$(ls "$root/$libdir"/sundrela-rididiri/plugins/*.so) || fail "no WebEngine plugin"
        ! ldd "$plugin" | grep 'not found' || fail "unresolved libraries of $plugin"
    fi

    # The program starts from the tree, and its window carries the class
    # the menu entry names, so the desktop ties the two together.
    start_program "$bin/sundrela-rididiri" || fail "no window from $bin/sundrela-rididiri"
    local class expected
    class=$(window_class "$window")
    expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [ "$class" = "$expected" ] || fail "window class '$class', StartupWMClass '$expected'"
    stop_program
    echo "ok: $root"
}

DESTDIR=$work/configured cmake --install "$build" >/dev/null
check_tree "$work/configured$prefix"

DESTDIR=$work/moved cmake --install "$build" --prefix /opt/sundrela >/dev/null
check_tree "$work/moved/opt/sundrela"
# Nothing lands outside the prefix.
[ "$(ls "$work/moved")" = opt ] || fail "files outside the prefix: $(ls "$work/moved")"
