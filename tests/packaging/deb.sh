#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its contents and control
# fields. As root on a machine with apt (a disposable one, like CI), also
# installs it with apt-get, starts the program from its menu entry and
# removes the package again; otherwise that part is skipped with a message.
# Runs under tests/run-under-x.sh.
#   deb.sh BUILD_DIR PREFIX BINDIR DATADIR MANDIR LIBDIR WITH_WEBVIEW
set -euo pipefail
build=$1 prefix=$2 bindir=$3 datadir=$4 mandir=$5 libdir=$6 webview=$7
. "$(dirname "$0")/common.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/sd-deb.XXXXXX")
installed_by_us=0
cleanup() {
    stop_program
    if [ "$installed_by_us" = 1 ]; then
        apt-get remove --purge -y -o DPkg::Lock::Timeout=300 sundrela-rididiri >"$work/remove.log" 2>&1 ||
            { cat "$work/remove.log" >&2; echo "FAIL: could not remove the package again" >&2; }
    fi
    rm -rf "$work"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
debs=("$work"/sundrela-rididiri_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no sundrela-rididiri_*.deb in $(ls "$work")"
deb=${debs[0]}
echo "built $(basename "$deb")"

# The files of the install rules, below the configured prefix.
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's#^\./#/#')
expect=("$bindir/sundrela-rididiri" "$bindir/sundrela-cli"
        "$datadir/applications/sundrela-rididiri.desktop" "$mandir/man1/sundrela-cli.1.gz")
for side in 16 22 32 48 64 128 256; do
    expect+=("$datadir/icons/hicolor/${side}x${side}/apps/sundrela-rididiri.png")
done
for file in "${expect[@]}"; do
    grep -qx "$prefix/$file" <<<"$contents" || fail "$prefix/$file is not in the package"
done
grep -q "^$prefix/$datadir/metainfo/.*\.metainfo\.xml$" <<<"$contents" || fail "no metainfo in the package"
if [ "$webview" = 1 ]; then
    grep -q "^$prefix/$libdir/sundrela-rididiri/plugins/.*\.so$" <<<"$contents" || fail "no WebEngine plugin in the package"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sundrela-rididiri ] || fail "Package: $(field Package)"
[ -n "$(field Version)" ] && [ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] ||
    fail "Version, Maintainer or Description missing"
depends=$(field Depends)
echo "Depends: $depends"
# dpkg-shlibdeps finds the Qt libraries; the SQLite driver is named by hand.
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libc6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
echo "Installed-Size: $(field Installed-Size) KiB, package file $(( $(stat -c %s "$deb") / 1024 )) KiB"

# Installing for real changes the machine: only as root where apt is, and
# never over an installation that was there before.
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
    echo "SKIP apt-get install: needs root and apt (a disposable machine)"
    exit 0
fi
if dpkg-query -W -f='${db:Status-Status}' sundrela-rididiri 2>/dev/null | grep -q installed; then
    echo "SKIP apt-get install: sundrela-rididiri is already installed here; left alone"
    exit 0
fi

start=$(date +%s.%N)
installed_by_us=1
if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=300 "$deb" \
        >"$work/install.log" 2>&1; then
    if grep -Eq 'Failed to fetch|Temporary failure resolving|Could not resolve|Unable to fetch|Unable to locate|unmet dependencies|has no installation candidate' \
            "$work/install.log"; then
        cat "$work/install.log"
        echo "SKIP apt-get install: a dependency cannot be had here (offline?)"
        exit 0
    fi
    cat "$work/install.log" >&2
    fail "apt-get install $deb"
fi
grep -E '^(Get|The following NEW packages)' "$work/install.log" || true

# Start it the way the menu does: the entry's Exec line, by PATH.
entry=$prefix/$datadir/applications/sundrela-rididiri.desktop
[ -f "$entry" ] || fail "no $entry after installing"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
start_program sh -c "exec $exec_line" || fail "no window from the menu entry's '$exec_line'"
end=$(date +%s.%N)
echo "apt-get install to a running program: $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }') s"
stop_program

apt-get remove --purge -y -o DPkg::Lock::Timeout=300 sundrela-rididiri >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log" >&2; fail "apt-get remove"; }
installed_by_us=0
! dpkg-query -W -f='${db:Status-Status}' sundrela-rididiri 2>/dev/null | grep -q installed || fail "still installed"
[ ! -e "$prefix/$bindir/sundrela-rididiri" ] || fail "$prefix/$bindir/sundrela-rididiri is left behind"
echo "installed with apt-get, started from the menu entry, removed"
