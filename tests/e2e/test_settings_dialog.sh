#!/usr/bin/env bash
# "/C" and "/c:<window>" open the settings dialog with its Japanese texts, the icon and the Close button
# where the layout puts them; Space, Enter, a click on the button or the platform's close end the program
# with status 0. Kestrin.scr carries the same icon as its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_ensure_environment

caption='設定！！'
icon_file="$REPO_ROOT/assets/kestrin.ico"

# The program file's own icon: the icon's image, byte for byte, inside the resources.
i686-w64-mingw32-objdump -p "$KESTRIN_SCR" | grep -q 'Entry: ID: 0x000003,' || e2e_fail "Kestrin.scr has no icon resource"
i686-w64-mingw32-objdump -p "$KESTRIN_SCR" | grep -q 'Entry: ID: 0x00000e,' || e2e_fail "Kestrin.scr has no icon group"
/usr/bin/python3 - "$KESTRIN_SCR" "$icon_file" <<'EOF' || e2e_fail "Kestrin.scr does not carry assets/kestrin.ico"
import struct, sys
program, icon = (open(path, "rb").read() for path in sys.argv[1:])
size, offset = struct.unpack_from("<II", icon, 6 + 8)
sys.exit(0 if icon[offset:offset + size] in program else 1)
EOF
e2e_log "Kestrin.scr carries the icon"

background='#2060A0'
e2e_paint_root "$background"

# The dialog's client area in pixels at 96 pixels an inch, and where the controls lie in it.
client_width=380
client_height=217

# How many pixels of a rectangle (left top width height) of a picture have the given colour; close enough
# for black text, exact for white, which lies next to the light face.
count_colour() {
    local file=$1 colour=$2 left=$3 top=$4 width=$5 height=$6 fuzz=2%
    [[ $colour == black ]] && fuzz=25%
    convert "$file" -crop "${width}x${height}+${left}+${top}" +repage -fuzz "$fuzz" -fill black -opaque "$colour" \
        -fill white +opaque black -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}

# Finds the dialog; sets window, left and top (the client area's top-left on screen). With no window manager
# Wine draws the frame itself, inside the window: borders of one width on three sides, the caption on top.
find_dialog() {
    local arguments=$1 border
    window="$(e2e_wait_window "$caption" 20)" || e2e_fail "'$arguments': no window titled $caption"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    border=$(((WIDTH - client_width) / 2))
    left=$((X + border))
    top=$((Y + HEIGHT - client_height - border))
    ((border >= 0 && WIDTH - client_width == 2 * border && HEIGHT - client_height >= 2 * border)) ||
        e2e_fail "'$arguments': a ${WIDTH}x${HEIGHT} window is no frame around ${client_width}x${client_height}"
    # With no window manager on the display nobody hands the new window the keyboard.
    xdotool windowfocus --sync "$window"
}

# Takes a screenshot and succeeds when the dialog shows laid out in it; otherwise sets layout_problem.
# Sets layout_ink, what the texts showed.
dialog_laid_out() {
    local face
    e2e_screenshot "$shot"
    layout_ink=""
    face="$(e2e_pixel "$shot" $((left + 5)) $((top + 5)))"
    # The icon's opaque pixels, stretched from 32 x 32 to Image1's 124 x 116 at (16, 56).
    local point icon_x icon_y expected x y colour
    for point in "10 22 #808080" "20 3 #C0C0C0" "1 10 #FFFFFF" "4 23 #FF0000" "6 24 #0000FF" "12 24 #FFFF00"; do
        read -r icon_x icon_y expected <<<"$point"
        x=$((left + 16 + (icon_x * 124 + 62) / 32))
        y=$((top + 56 + (icon_y * 116 + 58) / 32))
        colour="$(e2e_pixel "$shot" "$x" "$y")"
        [[ "${colour^^}" == "$expected" ]] || {
            layout_problem="icon pixel ($icon_x, $icon_y) at ($x, $y) is $colour, not $expected"
            return 1
        }
    done
    # Its transparent corner shows the dialog's face.
    colour="$(e2e_pixel "$shot" $((left + 17)) $((top + 57)))"
    [[ "$colour" == "$face" ]] || {
        layout_problem="the icon's transparent corner shows $colour, not the face $face"
        return 1
    }

    # Ink where each text stands, and none in the gaps between the controls.
    local rectangle name l t w h ink
    for rectangle in "Label1 20 8 349 33 black 150" "Label2 144 52 93 17 black 40" "Label3 180 76 177 29 white 80" \
        "Label4 152 120 209 53 black 300" "Command1 268 180 101 29 black 30"; do
        read -r name l t w h expected minimum <<<"$rectangle"
        ink="$(count_colour "$shot" "$expected" $((left + l)) $((top + t)) "$w" "$h")"
        ((ink >= minimum)) || {
            layout_problem="$name shows $ink $expected pixels, fewer than $minimum"
            return 1
        }
        ((ink <= w * h / 2)) || {
            layout_problem="$name is $ink $expected pixels of $((w * h)): a block, not text"
            return 1
        }
        layout_ink+="${layout_ink:+, }$name $ink $expected pixels"
    done
    for rectangle in "0 42 380 10" "144 70 30 5" "0 175 260 42"; do
        read -r l t w h <<<"$rectangle"
        ink="$(count_colour "$shot" "$face" $((left + l)) $((top + t)) "$w" "$h")"
        ((ink == w * h)) || {
            layout_problem="the gap ($rectangle) is not bare face: $((w * h - ink)) other pixels"
            return 1
        }
    done
}

# Command1's centre in the client area.
button_x=$((268 + 50))
button_y=$((180 + 14))

# Succeeds when Command1 looks different on the screen from how it looks in the picture.
button_changed() {
    local now="$KESTRIN_E2E_WORK/settings-dialog-now.png" area="101x29+$((left + 268))+$((top + 180))"
    e2e_screenshot "$now"
    ! compare -metric AE <(convert "$1" -crop "$area" +repage png:-) <(convert "$now" -crop "$area" +repage png:-) \
        null: 2>/dev/null
}

# Each way of ending the dialog, with the command line it is tried on. The click's button is down already.
close_with() {
    case $1 in
    space) e2e_key space ;;
    return) e2e_key Return ;;
    click) xdotool mouseup 1 ;;
    alt-f4) e2e_key alt+F4 ;;
    esac
}

for run in "/C space" "/c:1234 click" "/C return" "/c alt-f4"; do
    read -r arguments way <<<"$run"
    label="$arguments, $way"
    e2e_start_kestrin "$arguments"
    find_dialog "$arguments"
    shot="$KESTRIN_E2E_WORK/settings-dialog-${arguments//[^A-Za-z0-9]/_}-$way.png"
    e2e_poll 10 dialog_laid_out || e2e_fail "$label: $layout_problem"
    e2e_log "$label: laid out; $layout_ink"

    if [[ $way == click ]]; then
        # Clicks on the labels and the icon change nothing. The button drawn pressed by a press that came
        # after them shows that the dialog has handled them.
        for point in "100 20" "70 110" "180 60" "250 90" "250 140"; do
            read -r x y <<<"$point"
            e2e_click $((left + x)) $((top + y))
        done
        xdotool mousemove $((left + button_x)) $((top + button_y)) mousedown 1
        e2e_poll 10 button_changed "$shot" || e2e_fail "$label: the button does not show the press"
        kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "$label: a click on a label or the icon ended the program"
        [[ -n "$(e2e_visible_windows "^$caption\$")" ]] || e2e_fail "$label: a click on a label or the icon closed the dialog"
    fi

    close_with "$way"
    e2e_wait_kestrin 10
    ((E2E_STATUS != 124)) || e2e_fail "$label: still running 10 s after the dialog was closed"
    ((E2E_STATUS == 0)) || e2e_fail "$label: exit status $E2E_STATUS"
    [[ -z "$(e2e_visible_windows "^$caption\$")" ]] || e2e_fail "$label: the dialog is still shown"
    e2e_log "$label: dialog shown and laid out; closed, exit status 0"
done
echo "PASS: test_settings_dialog"
