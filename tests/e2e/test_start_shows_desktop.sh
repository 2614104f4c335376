#!/usr/bin/env bash
# "/S": from the moment the full-screen window shows until the desktop dimmed by the checker is drawn, the
# screen shows the desktop as it was, never a black window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_ensure_environment
e2e_show_test_desktop "$KESTRIN_E2E_WORK/start-desktop.png"

# A black window would show for a grab or two only, so three starts are watched.
for round in 1 2 3; do
    e2e_start_kestrin /S
    read -r grabs black dimmed < <("$E2E_DIR/start_screen.py" "$DISPLAY" 30 || true)
    ((dimmed == 1)) || e2e_fail "round $round: the dimmed desktop did not show within 30 s ($grabs grabs)"
    ((black == 0)) || e2e_fail "round $round: $black of $grabs grabs before the dimmed desktop are black"
    window="$(e2e_wait_window Form1 20)" || e2e_fail "round $round: no full-screen window"
    # With no window manager on the display nobody hands the new window the keyboard.
    xdotool windowfocus --sync "$window"
    e2e_key space
    e2e_wait_kestrin 15
    ((E2E_STATUS == 0)) || e2e_fail "round $round: exit status $E2E_STATUS after a key"
    e2e_log "round $round: $grabs grabs, none black, before the dimmed desktop"
done
echo "PASS: test_start_shows_desktop"
