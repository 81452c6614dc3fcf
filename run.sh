#!/usr/bin/env bash
# Installs what is missing, builds, and starts Sundrela Rididiri.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # A desktop program needs a desktop; without one, show what it reckons.
    echo "No display found: here is today's reckoning from build/cli/sundrela-cli."
    exec build/cli/sundrela-cli day "$(date +%F)"
fi
exec build/app/sundrela-rididiri "$@"
