#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure -j"$(nproc)"
