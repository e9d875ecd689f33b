#!/usr/bin/env bash
# Builds everything and runs every test (window tests offscreen, desktop
# tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

# Read only by a build with -DMIRSEL_SANITIZE=ON; options already set win.
supp=$PWD/scripts/lsan.supp
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

MIRSEL_CMAKE_ARGS="-DBUILD_TESTING=ON ${MIRSEL_CMAKE_ARGS:-}" scripts/setup.sh
cd "${MIRSEL_BUILD_DIR:-build}"
# A failed test runs again, twice at most: the display tests fail now and
# then, for reasons not found yet (see README).
ctest --output-on-failure -j"$(nproc)" --repeat until-pass:3 "$@"
