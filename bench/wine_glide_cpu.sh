#!/usr/bin/env bash
# The CPU that Kestrin.exe takes under Wine while the solve glides, and how many frames a second it puts on
# screen, for each program given, taken in turns over stretches of the solve so that they share the
# machine's conditions.
#   bench/wine_glide_cpu.sh [WIDTHxHEIGHT] [ROUNDS] NAME=Kestrin.scr ...     (default 1920x1080, 3 rounds)
# Builds nothing: run scripts/test.sh or scripts/run.sh once first.
set -euo pipefail
REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export KESTRIN_SCREEN_SIZE="${1:-1920x1080}"
rounds="${2:-3}"
shift 2 || shift $#
(($# > 0)) || set -- "built=$REPO_ROOT/build/win32/Kestrin.scr"
export KESTRIN_E2E_WORK="$REPO_ROOT/build/bench-cpu"
source "$REPO_ROOT/tests/e2e/lib.sh"
e2e_start_display
trap e2e_stop EXIT
e2e_make_prefix >/dev/null
e2e_show_test_desktop "$KESTRIN_E2E_WORK/desktop.png"
stretch=15
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# One stretch of the solve: prints the CPU share of a core and the frames a second. Wine traces every
# frame's wait for the compositor, so the trace counts the frames.
measure() {
    local program=$1 log="$KESTRIN_E2E_WORK/trace.log" pid c0 c1 f0 f1 t0 t1
    WINEDEBUG=+timestamp,trace+dwmapi wine "$program" /S 2>"$log" &
    pid=$!
    e2e_wait_window Form1 30 >/dev/null || e2e_fail "no window"
    e2e_wait_solving measure 60
    c0=$(cpu_ticks "$pid") f0=$(grep -c DwmIsCompositionEnabled "$log" || true) t0=$EPOCHREALTIME
    sleep "$stretch"
    c1=$(cpu_ticks "$pid") f1=$(grep -c DwmIsCompositionEnabled "$log" || true) t1=$EPOCHREALTIME
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    python3 -c "t = $t1 - $t0; print(100 * ($c1 - $c0) / $ticks / t, ($f1 - $f0) / t)"
}

declare -A cpu frames
for ((round = 0; round < rounds; ++round)); do
    for entry in "$@"; do
        name=${entry%%=*}
        cp "${entry#*=}" "$WINEPREFIX/drive_c/Kestrin-$name.exe"
        read -r share rate < <(measure "$WINEPREFIX/drive_c/Kestrin-$name.exe")
        cpu[$name]="${cpu[$name]:+${cpu[$name]},}$share"
        frames[$name]="${frames[$name]:+${frames[$name]},}$rate"
    done
done
first=${1%%=*}
for entry in "$@"; do
    name=${entry%%=*}
    python3 -c "
from statistics import mean
cpu, frames, first = [${cpu[$name]}], [${frames[$name]}], [${cpu[$first]}]
print(f'$name: {mean(cpu):.1f}% of a core while gliding ({min(cpu):.1f} to {max(cpu):.1f}),',
      f'{mean(frames):.1f} frames a second; {mean(cpu) / mean(first):.2f} of $first\'s CPU')"
done
