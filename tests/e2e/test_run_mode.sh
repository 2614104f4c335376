#!/usr/bin/env bash
# "/S" over a known desktop: the screen shows the desktop dimmed by the one-pixel checker, then bevelled
# tiles moving on it. A key, a click on the cell a tile is leaving (the empty cell when the pass ends)
# and a mouse move there each end the run, and the program exits. "/s" and "/S extra" run the same.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_ensure_environment
e2e_keep_wineserver

screen="$E2E_DIR/run_mode_screen.py"
desktop="$KESTRIN_E2E_WORK/run-mode-desktop.png"
"$screen" desktop "$desktop" "${KESTRIN_SCREEN_SIZE%x*}" "${KESTRIN_SCREEN_SIZE#*x}"
e2e_show_desktop "$desktop"
shot="$KESTRIN_E2E_WORK/run-mode.png"
later="$KESTRIN_E2E_WORK/run-mode-later.png"

# Starts Kestrin with the arguments and waits for its full-screen window; sets window.
start_run() {
    e2e_start_kestrin "$@"
    window="$(e2e_wait_window Form1 20)" || e2e_fail "'$*': no full-screen window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((X == 0 && Y == 0 && WIDTH == ${KESTRIN_SCREEN_SIZE%x*} && HEIGHT == ${KESTRIN_SCREEN_SIZE#*x})) ||
        e2e_fail "'$*': the window is ${WIDTH}x${HEIGHT} at $X,$Y"
    # With no window manager on the display nobody hands the new window the keyboard.
    xdotool windowfocus --sync "$window"
}

# Takes screenshots as fast as it can from the window's appearance until one shows a tile, which ends the
# pause before the reveal, for up to 20 s, and fails unless one of them shows all 16 cells exactly as the
# desktop dimmed by the checker, as the pause does. Sets dimmed_cells and reached, the phase of the show
# reached.
expect_dimmed() {
    local label=$1 deadline=$((${EPOCHREALTIME/./} + 20000000)) shots=()
    while ((${EPOCHREALTIME/./} < deadline)); do
        shots+=("$KESTRIN_E2E_WORK/run-mode-start-${#shots[@]}.png")
        e2e_screenshot "${shots[-1]}"
        # A look at every fourth shot only, so that the pause of a second or two gets several shots.
        if ((${#shots[@]} % 4 == 0)) && (($("$screen" tiles "${shots[-1]}") > 0)); then break; fi
    done
    read -r dimmed_cells reached < <("$screen" dimmed "$desktop" "${shots[@]}")
    rm -f "${shots[@]}"
    ((dimmed_cells == 16)) || e2e_fail "'$label': no screenshot shows the dimmed desktop ($dimmed_cells cells at best)"
}

# Succeeds once a screenshot shows the solve; reached is the phase of the show reached so far
# (run_mode_screen.py phase: 0 the start, 1 the shuffle, 2 the growth, 3 the solve).
solving() {
    e2e_screenshot "$shot"
    reached="$("$screen" tiles "$shot" "$reached")"
    ((reached == 3))
}

# Waits up to 40 s for the solve, from the phase of the show already reached.
wait_solving() {
    local label=$1
    reached=${2:-0}
    e2e_poll 40 solving || e2e_fail "'$label': no solve within 40 s (phase $reached)"
}

# Succeeds once a screenshot differs from the picture in more than 1,000 pixels; sets changed.
screen_changed() {
    e2e_screenshot "$later"
    changed="$("$screen" differ "$1" "$later")"
    ((changed > 1000))
}

# Succeeds once the program has ended or a screenshot shows the solve three moves on from where the first
# one (taken after the call) showed it, counting each change of the cell that shows the most of the dimmed
# desktop as a move under way. Sets moves_seen and open_cell, the cell the last screenshot showed.
ended_or_moved_on() {
    e2e_kestrin_ended && return 0
    e2e_screenshot "$shot"
    local cell
    cell="$("$screen" open "$shot")"
    [[ -n $open_cell && $cell != "$open_cell" ]] && moves_seen=$((moves_seen + 1))
    open_cell=$cell
    ((moves_seen >= 3))
}

# Waits until input sent before the call has been handled, and succeeds if it ended the run. Input is
# handled at the end of each pass, and a pass of the solve plays one move: the third move seen under way
# after the call began after two ends of a pass, one for input that came during the pass under way and one
# for input that came just as it ended. The tests look at the first minutes of a solve of 200 moves, so no
# finale (a pass in which many tiles move) comes in between.
input_ended_run() {
    local label=$1
    moves_seen=0
    open_cell=""
    e2e_poll 60 ended_or_moved_on || e2e_fail "$label: the solve did not move on in 60 s"
    e2e_kestrin_ended
}

# Waits up to `seconds` for the run to end; fails unless it ended with status 0 and no window left.
expect_exit() {
    local label=$1 seconds=$2 started=$SECONDS
    e2e_wait_kestrin "$seconds"
    ((E2E_STATUS != 124)) || e2e_fail "$label: still running after $seconds s"
    ((E2E_STATUS == 0)) || e2e_fail "$label: exit status $E2E_STATUS"
    [[ -z "$(e2e_visible_windows)" ]] || e2e_fail "$label: a window is left"
    e2e_log "$label: exited $((SECONDS - started)) s later"
}

# Sends input (a command that takes x and y) to the cell the moving tile is leaving, which is the empty
# cell once the pass ends, up to 10 times in 90 s; input that lands on a tile changes nothing, so the run
# goes on until an attempt hits. Succeeds once the program has exited.
input_on_empty_cell() {
    local label=$1 send=$2 attempts=0 started=$SECONDS point
    while ((attempts < 10 && SECONDS - started < 90)); do
        e2e_screenshot "$shot"
        e2e_screenshot "$later"
        point="$("$screen" vacating "$shot" "$later")"
        [[ -n "$point" ]] || continue
        attempts=$((attempts + 1))
        # shellcheck disable=SC2086
        "$send" $point
        if input_ended_run "$label"; then
            e2e_log "$label: attempt $attempts at ($point) ended the run"
            return 0
        fi
        e2e_log "$label: attempt $attempts at ($point) changed nothing"
    done
    e2e_fail "$label: $attempts attempts on the empty cell did not end the run"
}

move_and_click() { xdotool mousemove "$1" "$2" click 1; }
move_there() { xdotool mousemove "$1" "$2"; }

# "/S" with a key: the checker, then tiles that move, then the exit.
e2e_mouse_move 0 0
start_run /S
expect_dimmed /S
e2e_log "/S: $dimmed_cells cells show the desktop dimmed by the checker"
wait_solving /S "$reached"
first="$KESTRIN_E2E_WORK/run-mode-solving.png"
e2e_screenshot "$first"
at_home="$("$screen" tiles "$first")"
((at_home >= 13)) || e2e_fail "/S: only $at_home bevelled tiles at home while solving"
# A ghost's pause holds the screen still for up to a second and a half.
e2e_poll 10 screen_changed "$first" || e2e_fail "/S: only $changed pixels changed in 10 s of solving"
e2e_log "/S: $at_home bevelled tiles at home; then $changed pixels changed"
e2e_key space
expect_exit "/S, key" 15
[[ "$(e2e_screen_saver_active)" == 1 ]] || e2e_fail "/S, key: the screen-saver-active setting is off after the exit"

# Clicks: one on a tile changes nothing. The pointer rests at (0, 0), which counts as no position, so
# moving it to the empty cell only records a position there, and the click alone ends the run.
e2e_mouse_move 0 0
start_run /S
wait_solving "/S, click"
e2e_screenshot "$shot"
tile_centre="$("$screen" resting "$shot")"
[[ -n "$tile_centre" ]] || e2e_fail "/S, click: no resting tile to click"
# shellcheck disable=SC2086
xdotool mousemove $tile_centre click 1
! input_ended_run "/S, click" || e2e_fail "/S: a click on the tile at ($tile_centre) ended the run"
e2e_log "/S: a click on the tile at ($tile_centre) changed nothing"
input_on_empty_cell "/S, click" move_and_click
expect_exit "/S, click" 15

# A mouse move: the first position the window reports is only recorded, a later one elsewhere ends the
# run. The pointer rests on the screen's centre, which the window may report when it appears, before any
# tile shows; if it does not, the first move that lands is the recorded one and a later attempt ends the
# run. (Moves that come within one pass reach the window as one report of the last position.)
e2e_mouse_move 400 300
start_run /S
wait_solving "/S, mouse move"
input_on_empty_cell "/S, mouse move" move_there
expect_exit "/S, mouse move" 15

for arguments in "/s" "/S extra"; do
    # shellcheck disable=SC2086
    start_run $arguments
    expect_dimmed "$arguments"
    e2e_key space
    expect_exit "$arguments, key" 30
done
echo "PASS: test_run_mode"
