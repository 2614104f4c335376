#!/usr/bin/env bash
# At display scales other than 100 %, on a 1920 x 1080 screen: at 192 and 168 pixels an inch the run covers
# the whole screen (Form1 is 1920 x 1080 at 0, 0, the pause shows the whole desktop dimmed exactly, the
# solve shows bevelled cells of 480 x 270) and a key ends it with status 0; and at 96, 144 and 192 pixels
# an inch the settings dialog shows every text whole, laid out the same way.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# Run on its own, the test started the display the other tests use, and ends it.
standalone=$([[ -z "${E2E_READY:-}" ]] && echo 1 || true)
e2e_ensure_environment

# A display of its own, the size of a common laptop's screen; the one the other tests use stays as it is.
outer_xvfb=${E2E_XVFB_PID:-}
export KESTRIN_SCREEN_SIZE=1920x1080
wineserver -k 2>/dev/null || true
e2e_start_display

# The display's pixels an inch, as Windows keeps it; Wine reads it in both places. Back to 96 at the end,
# so the prefix is left as it was found.
set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 &&
        wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
        e2e_fail "could not set the display to $1 pixels an inch"
    wineserver -w
}
finish() {
    set_dpi 96 || true
    e2e_stop
    [[ -z "$standalone" ]] || kill "$outer_xvfb" 2>/dev/null || true
}
trap finish EXIT

screen="$E2E_DIR/run_mode_screen.py"
desktop="$KESTRIN_E2E_WORK/display-scales-desktop.png"
e2e_show_test_desktop "$desktop"
shot="$KESTRIN_E2E_WORK/display-scales.png"

# Succeeds once a screenshot shows every pixel of the desktop dimmed by the checker, as the pause does.
pause_dimmed_exactly() {
    e2e_screenshot "$shot"
    (($("$screen" undimmed "$desktop" "$shot") == 0))
}

for dpi in 192 168; do
    set_dpi "$dpi"
    e2e_start_kestrin /S
    window="$(e2e_wait_window Form1 20)" || e2e_fail "$dpi dpi: no full-screen window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((X == 0 && Y == 0 && WIDTH == 1920 && HEIGHT == 1080)) || e2e_fail "$dpi dpi: the window is ${WIDTH}x${HEIGHT} at $X,$Y"
    xdotool windowfocus --sync "$window"
    e2e_poll 15 pause_dimmed_exactly || e2e_fail "$dpi dpi: no screenshot shows the whole desktop dimmed exactly"
    e2e_wait_solving "$dpi dpi" 60
    e2e_screenshot "$shot"
    at_home="$("$screen" tiles "$shot")"
    ((at_home >= 13)) || e2e_fail "$dpi dpi: only $at_home bevelled cells of 480x270 while solving"
    e2e_key space
    e2e_wait_kestrin 15
    ((E2E_STATUS == 0)) || e2e_fail "$dpi dpi: a key ended the run with status $E2E_STATUS"
    e2e_log "$dpi dpi: the window is the screen, the pause dimmed exactly, $at_home cells of 480x270; a key ends it"
done

# The dialog at each scale, measured against the one at 96 pixels an inch. Its client area is 5700 x 3255
# twips; with no window manager Wine draws the frame inside the window, of one width on three sides.
caption='設定！！'
measured=()
for dpi in 96 144 192; do
    set_dpi "$dpi"
    twips=$(python3 -c "print(max(1, round(1440 / $dpi)))")  # to the nearest, halves to even
    client_width=$((5700 / twips)) client_height=$((3255 / twips))
    e2e_start_kestrin /C
    window="$(e2e_wait_window "$caption" 20)" || e2e_fail "$dpi dpi: no dialog"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    border=$(((WIDTH - client_width) / 2))
    ((border >= 0 && WIDTH - client_width == 2 * border)) ||
        e2e_fail "$dpi dpi: a ${WIDTH}-pixel window is no frame around a client area of $client_width"
    left=$((X + border)) top=$((Y + HEIGHT - client_height - border))
    dialog_shot="$KESTRIN_E2E_WORK/display-scales-dialog-$dpi.png"
    # Drawn once the title's ink shows in its place.
    title_drawn() {
        e2e_screenshot "$dialog_shot"
        "$E2E_DIR/dialog_texts.py" check "$dialog_shot" "$left" "$top" "$twips" >/dev/null
    }
    e2e_poll 10 title_drawn || true
    measured+=("$dialog_shot" "$left" "$top" "$twips")
    xdotool windowfocus --sync "$window" key space
    e2e_wait_kestrin 10
    ((E2E_STATUS == 0)) || e2e_fail "$dpi dpi: the dialog ended with status $E2E_STATUS"
done
"$E2E_DIR/dialog_texts.py" check "${measured[@]}" >&2 || e2e_fail "the dialog's texts do not show whole at every scale"
echo "PASS: test_display_scales"
