#!/usr/bin/env bash
# Installs what is missing, builds, and starts Sundrela Rididiri.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh
if [ -x build/app/sundrela-rididiri ]; then
    exec build/app/sundrela-rididiri "$@"
elif [ -x build/cli/sundrela-cli ]; then
    exec build/cli/sundrela-cli day "$(date +%F)"
else
    echo "Built the calendar engine; the desktop program is not part of this build yet."
fi
