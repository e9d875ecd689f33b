#!/usr/bin/env bash
# Builds Mirsel with its dictionary database and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests are left out: they are what takes the build's time.
MIRSEL_CMAKE_ARGS="-DBUILD_TESTING=OFF ${MIRSEL_CMAKE_ARGS:-}" scripts/setup.sh
exec "${MIRSEL_BUILD_DIR:-build}/bin/mirsel" "$@"
