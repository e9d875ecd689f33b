#!/usr/bin/env bash
# Builds everything and runs every test (window tests offscreen, desktop
# tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cd "${MIRSEL_BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)" "$@"
