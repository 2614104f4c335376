#!/usr/bin/env bash
# Builds Kestrin.scr and runs it under Wine with the given arguments (default /S): on $DISPLAY, or on a
# virtual display when there is none, over a sample desktop, recording screenshots every few seconds and an
# animated preview of the run.
#   scripts/run.sh [/S | /C | other arguments]
set -euo pipefail
REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$REPO_ROOT/scripts/setup.sh"
kestrin_setup_cross_tools
kestrin_setup_wine_tools

export KESTRIN_BUILD_DIR="$REPO_ROOT/build/win32"
export KESTRIN_E2E_WORK="$KESTRIN_BUILD_DIR/run"
cmake -S "$REPO_ROOT" -B "$KESTRIN_BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$REPO_ROOT/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$KESTRIN_BUILD_DIR"

source "$REPO_ROOT/tests/e2e/lib.sh"
(($# > 0)) || set -- /S

recorder=""
# Stops the recorder, which then writes the preview, before the display goes.
finish() {
    if [[ -n "$recorder" ]]; then
        kill -TERM "$recorder" 2>/dev/null || true
        wait "$recorder" 2>/dev/null || true
        e2e_log "screenshots: $KESTRIN_E2E_WORK/screen-*.png; animated preview: $KESTRIN_E2E_WORK/preview.gif"
    fi
    e2e_stop
}

virtual=""
if [[ -z "${DISPLAY:-}" ]]; then
    e2e_start_display
    virtual=1
fi
trap finish EXIT
trap "exit 130" INT TERM
if [[ -f "$WINEPREFIX/system.reg" ]]; then
    e2e_configure_prefix
else
    e2e_log "making a Wine prefix for Kestrin in $WINEPREFIX (once)"
    e2e_make_prefix
fi

if [[ -n "$virtual" ]]; then
    desktop="$KESTRIN_E2E_WORK/sample-desktop.png"
    /usr/bin/python3 "$REPO_ROOT/scripts/draw_sample_desktop.py" "$desktop" "${KESTRIN_SCREEN_SIZE%x*}" \
        "${KESTRIN_SCREEN_SIZE#*x}"
    e2e_show_desktop "$desktop"
    rm -f "$KESTRIN_E2E_WORK"/screen-*.png "$KESTRIN_E2E_WORK/preview.gif"
    /usr/bin/python3 "$REPO_ROOT/scripts/record_screen.py" "$KESTRIN_E2E_WORK" &
    recorder=$!
    e2e_log "no display of your own: a sample desktop on a virtual one, recorded in $KESTRIN_E2E_WORK;" \
        "Ctrl+C ends the run"
fi

e2e_log "Kestrin.scr $* on $DISPLAY"
e2e_start_kestrin "$@"
status=0
wait "$E2E_PID" || status=$?
e2e_log "Kestrin ended with exit status $status"
exit "$status"
