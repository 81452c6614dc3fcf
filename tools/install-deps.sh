#!/usr/bin/env bash
# Installs the Debian packages the build, the program and its tests need,
# but only when one of them is missing, so a ready machine starts at once.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libqt6sql6-sqlite qt6-webengine-dev
    libgl-dev libbenchmark-dev libical-dev qtkeychain-qt6-dev
    radicale xandikos python3-caldav openssl
    xvfb xauth trayer xcompmgr x11-utils xdotool imagemagick sqlite3
    fonts-dejavu-core libxcb1-dev
    qt6-l10n-tools help2man desktop-file-utils appstream dpkg-dev file
    poppler-utils
    faketime dbus python3-dbus python3-gi python3-icalendar
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
