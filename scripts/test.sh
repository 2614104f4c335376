#!/usr/bin/env bash
# Runs every test: the native suite, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the end-to-end suite, which runs the real Kestrin.scr under Wine on a virtual display. With "native",
# only the first two, which need the native build tools alone and touch neither Wine nor X.
#   scripts/test.sh [native]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
case "${1:-}" in
"") end_to_end=1 ;;
native) end_to_end="" ;;
*)
    echo "usage: scripts/test.sh [native]" >&2
    exit 2
    ;;
esac
source scripts/setup.sh
kestrin_setup_native_tools
if [[ -n "$end_to_end" ]]; then
    kestrin_setup_cross_tools
    kestrin_setup_wine_tools
fi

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
if [[ -z "$end_to_end" ]]; then
    echo "== native tests passed"
    exit 0
fi
echo "== end-to-end tests under Wine"
tests/e2e/run_all.sh
echo "== all tests passed"
