#!/usr/bin/env bash
# Builds everything under the sanitizers and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"
build="${VAMBER_TEST_BUILD:-$root/build-sanitize}"
vamber_build Sanitize
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "${VAMBER_JOBS:-$(nproc)}" --timeout 300 "$@"
