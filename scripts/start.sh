#!/usr/bin/env bash
# Builds Mirsel with its dictionary database and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec "${MIRSEL_BUILD_DIR:-build}/bin/mirsel" "$@"
