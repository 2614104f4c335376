#!/usr/bin/env bash
# Builds Kestrin.scr, starts a virtual display and a fresh Wine prefix once, and runs every
# tests/e2e/test_*.sh against them. Exits non-zero when any test fails.
#   tests/e2e/run_all.sh [build-dir]     (default build/win32)
set -euo pipefail
E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO_ROOT="$(cd "$E2E_DIR/../.." && pwd)"
KESTRIN_BUILD_DIR="$(realpath -m "${1:-$REPO_ROOT/build/win32}")"
export KESTRIN_BUILD_DIR

source "$REPO_ROOT/scripts/setup.sh"
kestrin_setup_cross_tools
kestrin_setup_wine_tools

cmake -S "$REPO_ROOT" -B "$KESTRIN_BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$REPO_ROOT/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$KESTRIN_BUILD_DIR"

source "$E2E_DIR/lib.sh"
e2e_start_display
trap e2e_stop EXIT
e2e_make_prefix
export E2E_READY=1

passed=0
failed=()
for test in "$E2E_DIR"/test_*.sh; do
    name="$(basename "$test" .sh)"
    log="$KESTRIN_E2E_WORK/$name.log"
    started=$SECONDS
    if timeout 600 bash "$test" >"$log" 2>&1; then
        echo "PASS $name ($((SECONDS - started)) s)"
        passed=$((passed + 1))
    else
        echo "FAIL $name ($((SECONDS - started)) s); the end of $log:"
        tail -n 20 "$log" | sed 's/^/    /'
        failed+=("$name")
    fi
    wineserver -k 2>/dev/null || true
done

echo "end-to-end: $passed passed, ${#failed[@]} failed (fresh Wine prefix: ${E2E_PREFIX_SECONDS} s)"
((${#failed[@]} == 0))
