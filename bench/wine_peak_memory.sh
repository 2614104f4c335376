#!/usr/bin/env bash
# Kestrin.exe's peak memory under Wine during a run, above what it took once Wine had loaded it, in frames
# of the screen (width × height × 4 bytes).
#   bench/wine_peak_memory.sh [WIDTHxHEIGHT] [Kestrin.scr ...]     (default 3840x2160 and the built one)
# Builds nothing: run scripts/test.sh or scripts/run.sh once first.
set -euo pipefail
REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export KESTRIN_SCREEN_SIZE="${1:-3840x2160}"
shift || true
(($# > 0)) || set -- "$REPO_ROOT/build/win32/Kestrin.scr"
export KESTRIN_E2E_WORK="$REPO_ROOT/build/bench-memory"
source "$REPO_ROOT/tests/e2e/lib.sh"
e2e_start_display
trap e2e_stop EXIT
e2e_make_prefix >/dev/null

width=${KESTRIN_SCREEN_SIZE%x*}
height=${KESTRIN_SCREEN_SIZE#*x}
frame_kib=$((width * height * 4 / 1024))
program="$WINEPREFIX/drive_c/Kestrin.exe"

# The Kestrin.exe process of our prefix, once Wine has started it.
kestrin_pid() {
    local pid
    for pid in $(pgrep -f 'Kestrin.exe' || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && { echo "$pid"; return; }
    done
}

# Samples the resident size of a "/S" run every 20 ms for `seconds`, then ends it with a key. Prints the
# size the process had once Wine had loaded it, before its first picture (the last sample before the
# first jump of half a frame or more), and its peak, both in KiB.
start_and_peak_kib() {
    local seconds=$1 pid="" start="" previous=0 value started
    wine "$program" /S >/dev/null 2>&1 &
    local wine_pid=$!
    started=$SECONDS
    while kill -0 "$wine_pid" 2>/dev/null && ((SECONDS - started < seconds)); do
        [[ -n "$pid" ]] || pid="$(kestrin_pid)"
        if [[ -n "$pid" && -z "$start" ]]; then
            value=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
            ((value - previous >= frame_kib / 2 && previous > 0)) && start=$previous
            ((value > previous)) && previous=$value
        fi
        sleep 0.02
    done
    local peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    xdotool key space
    wait "$wine_pid" || true
    echo "${start:-0} $peak"
}

for scr in "$@"; do
    cp "$scr" "$program"
    read -r start run < <(start_and_peak_kib 15)
    python3 -c "
start, run, frame = $start, $run, $frame_kib
print(f'{\"$scr\"}: {\"$KESTRIN_SCREEN_SIZE\"}: start {start / 1024:.0f} MiB, peak {run / 1024:.0f} MiB,',
      f'{(run - start) / frame:.2f} frames above start (goal at most 4.5)')"
done
