#!/usr/bin/env bash
# Builds the Debian package for /usr, as a Debian system expects, in
# ./build-deb (or $BUILD_DIR) and leaves sundrela-rididiri_<version>_<arch>.deb
# in the checkout's top folder. Only what the package holds is compiled.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-deb}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target sd_installable
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" >/dev/null
mv "$build"/package/sundrela-rididiri_*.deb .
ls sundrela-rididiri_*.deb
