#!/usr/bin/env bash
# The system, rather than the user, ends a run: a task manager's close (taskkill without /F), the end of
# the session (WM_QUERYENDSESSION answered yes, then WM_ENDSESSION), and the window destroyed on the
# display. Each, sent during the solve, ends the program within 15 s with status 0 and no window left, and
# the screen-saver-active setting, off during the run, is on again; at the session's end it is on by the
# time the window has answered.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_ensure_environment
e2e_keep_wineserver
e2e_show_test_desktop "$KESTRIN_E2E_WORK/system-ends-run-desktop.png"

end_with() {
    local way=$1 answers
    case $way in
    taskkill) wine taskkill /im Kestrin.exe >/dev/null 2>&1 || e2e_fail "taskkill failed" ;;
    end-session)
        answers="$(wine "$KESTRIN_BUILD_DIR/end_session.exe" | tr -d '\r')" || e2e_fail "end_session.exe failed"
        [[ "$answers" == "1 1" ]] || e2e_fail "end-session: the query's answer and the setting read '$answers', not '1 1'"
        ;;
    windowclose) xdotool windowclose "$window" ;;
    esac
}

for way in taskkill end-session windowclose; do
    e2e_start_kestrin /S
    window="$(e2e_wait_window Form1 20)" || e2e_fail "$way: no full-screen window"
    # Off during the run, as other programs see it.
    e2e_wait_screen_saver_active 0 20 || e2e_fail "$way: the screen-saver-active setting stays on during the run"
    e2e_wait_solving "$way" 40
    sent=$SECONDS
    end_with "$way"
    e2e_wait_kestrin 15
    ((E2E_STATUS != 124)) || e2e_fail "$way: still running 15 s later"
    ((E2E_STATUS == 0)) || e2e_fail "$way: exit status $E2E_STATUS"
    [[ -z "$(e2e_visible_windows '^Form1$')" ]] || e2e_fail "$way: the window is left"
    [[ "$(e2e_screen_saver_active)" == 1 ]] || e2e_fail "$way: the screen-saver-active setting is off after the exit"
    e2e_log "$way: the run ended $((SECONDS - sent)) s later with status 0, the setting on"
done
echo "PASS: test_system_ends_run"
