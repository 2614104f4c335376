#!/usr/bin/env bash
# Runs every test: the native suite, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the end-to-end suite, which runs the real Kestrin.scr under Wine on a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/setup.sh
kestrin_setup_build_tools
kestrin_setup_wine_tools

jobs=$(nproc)
build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

echo "== native tests"
build_and_test build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== native tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKESTRIN_SANITIZE=ON
echo "== end-to-end tests under Wine"
tests/e2e/run_all.sh
echo "== all tests passed"
