# shellcheck shell=bash
# Sourced by run_all.sh and by every test_*.sh: a virtual X display, a Wine prefix of our own, and helpers
# to run Kestrin.scr, look at the screen and send it input.
#
# Environment (run_all.sh sets it up once; a test run alone sets it up for itself):
#   KESTRIN_SCR       the Kestrin.scr under test
#   KESTRIN_E2E_WORK  where the prefix, screenshots and logs go
#   DISPLAY           the virtual display, KESTRIN_SCREEN_SIZE its size (800x600)
#   WINEPREFIX        the prefix
#
# Tests wait on conditions with deadlines (e2e_poll), never for a fixed time. The display has no window
# manager: a test hands the keyboard to a window itself (xdotool windowfocus).

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO_ROOT="$(cd "$E2E_DIR/../.." && pwd)"

: "${KESTRIN_BUILD_DIR:=$REPO_ROOT/build/win32}"
: "${KESTRIN_SCR:=$KESTRIN_BUILD_DIR/Kestrin.scr}"
: "${KESTRIN_E2E_WORK:=$KESTRIN_BUILD_DIR/e2e}"
: "${KESTRIN_SCREEN_SIZE:=800x600}"
export KESTRIN_BUILD_DIR KESTRIN_SCR KESTRIN_E2E_WORK KESTRIN_SCREEN_SIZE

export WINEPREFIX="$KESTRIN_E2E_WORK/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko installers, no menu entries on the host.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"

e2e_log() { echo "[e2e] $*" >&2; }
e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command until it succeeds, for up to `seconds` (whole seconds); fails if the time runs out first.
#   e2e_poll SECONDS COMMAND [ARGUMENTS...]
e2e_poll() {
    local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        sleep 0.05
    done
}

# Starts Xvfb on a free display; exports DISPLAY and E2E_XVFB_PID.
e2e_start_display() {
    mkdir -p "$KESTRIN_E2E_WORK"
    local numberFile="$KESTRIN_E2E_WORK/display-number"
    rm -f "$numberFile"
    Xvfb -displayfd 3 -screen 0 "${KESTRIN_SCREEN_SIZE}x24" -nolisten tcp -noreset \
        3>"$numberFile" >"$KESTRIN_E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    e2e_poll 10 e2e_xvfb_answered "$numberFile" || e2e_fail "Xvfb gave no display number"
    DISPLAY=":$(tr -d '[:space:]' <"$numberFile")"
    export DISPLAY E2E_XVFB_PID
    e2e_log "virtual display $DISPLAY ($KESTRIN_SCREEN_SIZE), Xvfb pid $E2E_XVFB_PID"
}

# Succeeds once Xvfb has written its display number into the file; fails the test if Xvfb has ended.
e2e_xvfb_answered() {
    [[ -s "$1" ]] && return 0
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start: $(cat "$KESTRIN_E2E_WORK/xvfb.log")"
    return 1
}

# Makes a fresh prefix for this display: the old one goes, wineboot builds the new one, crash dialogs are
# switched off, and e2e_configure_prefix sets it up.
e2e_make_prefix() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    local started=$SECONDS
    wineboot -i >"$KESTRIN_E2E_WORK/wineboot.log" 2>&1 || e2e_fail "wineboot failed: $(tail -5 "$KESTRIN_E2E_WORK/wineboot.log")"
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 ||
        e2e_fail "could not switch off the crash dialog"
    e2e_configure_prefix
    E2E_PREFIX_SECONDS=$((SECONDS - started))
    export E2E_PREFIX_SECONDS
    e2e_log "fresh Wine prefix in ${E2E_PREFIX_SECONDS} s"
}

# Sets up the prefix for the display it runs on. The faces the dialog asks for are not there, so Debian's
# fonts stand in (the IPA fonts for its Japanese texts). Where no window manager runs, Wine places the
# windows itself (Managed=N): a managed window would wait 2 s at its end for a window manager to take it
# off the screen. Run again when the prefix moves to another display.
e2e_configure_prefix() {
    local settings="$KESTRIN_E2E_WORK/prefix-settings.reg" managed='"N"'
    e2e_window_manager_runs && managed='-' # the value goes: Wine's default
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        printf '"ＭＳ Ｐ明朝"="IPAPMincho"\r\n'
        printf '"MS UI Gothic"="IPAPGothic"\r\n'
        printf '"Times New Roman"="DejaVu Serif"\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n'
        printf '"Managed"=%s\r\n' "$managed"
    } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$settings"
    wine regedit /S "$(winepath -w "$settings")" >/dev/null 2>&1 || e2e_fail "could not set up the Wine prefix"
    wineserver -w
}

# Succeeds when a window manager runs on the display.
e2e_window_manager_runs() { "$E2E_DIR/x_windows.py" window-manager; }

# Kills what e2e_start_display and the prefix started.
e2e_stop() {
    wineserver -k 2>/dev/null || true
    if [[ -n "${E2E_XVFB_PID:-}" ]]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
        E2E_XVFB_PID=""
    fi
}

# For a test run on its own: sets everything up unless run_all.sh already has, and cleans up at exit.
e2e_ensure_environment() {
    [[ -n "${E2E_READY:-}" ]] && return 0
    [[ -f "$KESTRIN_SCR" ]] || e2e_fail "no $KESTRIN_SCR: build it first (tests/e2e/run_all.sh does)"
    e2e_start_display
    trap e2e_stop EXIT
    [[ -f "$WINEPREFIX/system.reg" ]] || e2e_make_prefix
    export E2E_READY=1
}

# The program as Wine runs it: a copy inside the prefix named Kestrin.exe, since Wine will not start a
# program file named .scr (c0000135).
e2e_program() {
    local program="$WINEPREFIX/drive_c/Kestrin.exe"
    if [[ ! -f "$program" || "$KESTRIN_SCR" -nt "$program" ]]; then cp "$KESTRIN_SCR" "$program"; fi
    echo "$program"
}

# Starts Kestrin with the given arguments in the background; sets E2E_PID.
e2e_start_kestrin() {
    local program
    program="$(e2e_program)"
    wine "$program" "$@" >>"$KESTRIN_E2E_WORK/kestrin.log" 2>&1 &
    E2E_PID=$!
}

# Waits up to `seconds` for the Kestrin started last; sets E2E_STATUS to its exit status (124 on timeout,
# after which it is killed).
e2e_wait_kestrin() {
    if ! e2e_poll "$1" e2e_kestrin_ended; then
        kill "$E2E_PID" 2>/dev/null || true
        wineserver -k 2>/dev/null || true
        wait "$E2E_PID" 2>/dev/null || true
        export E2E_STATUS=124
        return 0
    fi
    E2E_STATUS=0
    wait "$E2E_PID" || E2E_STATUS=$?
    export E2E_STATUS
}

e2e_kestrin_ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }

# Runs Kestrin with the given arguments and waits up to `seconds` for it: e2e_run_kestrin SECONDS ARGS...
e2e_run_kestrin() {
    local seconds=$1
    shift
    e2e_start_kestrin "$@"
    e2e_wait_kestrin "$seconds"
}

# The ids of the visible windows whose title matches the given pattern (any title by default), the root
# window left out.
e2e_visible_windows() {
    local root
    root=$(($(xwininfo -display "$DISPLAY" -root | awk '/Window id:/ {print $4}')))
    xdotool search --onlyvisible --name "${1:-}" 2>/dev/null | grep -vx "$root" || true
}

# Waits up to `seconds` for a visible window of that title; prints its id.
e2e_wait_window() {
    local title=$1 seconds=$2
    e2e_poll "$seconds" e2e_window_shows "$title" || return 1
    echo "$E2E_WINDOW"
}

# Succeeds when a window of that title is visible; sets E2E_WINDOW to its id.
e2e_window_shows() {
    E2E_WINDOW="$(e2e_visible_windows "^$1\$" | head -1)"
    [[ -n "$E2E_WINDOW" ]]
}

# Starts listening for top-level windows being mapped on the display, however briefly they show;
# e2e_mapped_windows ends the listening and prints what it saw.
e2e_watch_mapped_windows() {
    exec {E2E_MAPPED_FD}< <(exec "$E2E_DIR/x_windows.py" mapped)
    E2E_MAPPED_PID=$!
    local line=""
    read -r -t 10 -u "$E2E_MAPPED_FD" line || true
    [[ $line == watching ]] || e2e_fail "could not watch the windows of $DISPLAY"
}

# Prints the windows mapped since e2e_watch_mapped_windows, one "ID TITLE" a line, up to the moment of the
# call, and ends the listening. Call it with its output redirected, not in $(...), which would leave the
# listener's pipe open.
e2e_mapped_windows() {
    kill -TERM "$E2E_MAPPED_PID"
    cat <&"$E2E_MAPPED_FD"
    exec {E2E_MAPPED_FD}<&-
}

e2e_screenshot() { import -display "$DISPLAY" -window root "$1"; }

# The colour of one pixel of a picture as #RRGGBB.
e2e_pixel() {
    local file=$1 x=$2 y=$3
    convert "$file" -crop "1x1+$x+$y" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}

# Colours the bare root window, so that anything drawn over it shows.
e2e_paint_root() { xsetroot -display "$DISPLAY" -solid "$1"; }

# Puts a picture of the screen's size on the bare root window, as a desktop for Kestrin to photograph, and
# waits until the screen shows it.
e2e_show_desktop() {
    # display sets the root window's background and then reports a failure of its own; the screen tells.
    display -display "$DISPLAY" -window root "$1" >/dev/null 2>&1 || true
    e2e_poll 10 e2e_screen_shows "$1" || e2e_fail "the root window does not show $1"
}

# Succeeds when the screen shows exactly that picture.
e2e_screen_shows() {
    local shot="$KESTRIN_E2E_WORK/desktop-check.png"
    e2e_screenshot "$shot"
    compare -metric AE "$shot" "$1" null: 2>/dev/null
}

e2e_key() { xdotool key "$@"; }
e2e_mouse_move() { xdotool mousemove "$1" "$2"; }
e2e_click() { xdotool mousemove "$1" "$2" click 1; }

# Wine keeps a setting that a program changed without saving it to the profile (the screen-saver-active
# one) only while its wineserver runs, and a server ends a few seconds after its last program. A test that
# reads such a setting after Kestrin has ended starts a server first that stays until the test ends.
e2e_keep_wineserver() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p
}

# The screen-saver-active setting as Windows programs see it: 1 or 0.
e2e_screen_saver_active() {
    wine "$KESTRIN_BUILD_DIR/screen_saver_active.exe" | tr -d '\r\n'
}

# Waits up to `seconds` for the screen-saver-active setting to read `value`.
e2e_wait_screen_saver_active() {
    local value=$1 seconds=$2 started=$SECONDS
    while [[ "$(e2e_screen_saver_active)" != "$value" ]]; do
        ((SECONDS - started < seconds)) || return 1
    done
}

# Puts the run-mode test desktop (run_mode_screen.py) on the root window, at the path given, so that the
# phases of a run can be told apart on screenshots.
e2e_show_test_desktop() {
    "$E2E_DIR/run_mode_screen.py" desktop "$1" "${KESTRIN_SCREEN_SIZE%x*}" "${KESTRIN_SCREEN_SIZE#*x}"
    e2e_show_desktop "$1"
}

# Waits up to `seconds` for a run over the test desktop to reach the solve (run_mode_screen.py phase 3).
e2e_wait_solving() {
    local label=$1 seconds=$2 started=$SECONDS reached=0 shot="$KESTRIN_E2E_WORK/solving.png"
    while ((reached < 3)); do
        ((SECONDS - started < seconds)) || e2e_fail "$label: no solve within $seconds s (phase $reached)"
        e2e_screenshot "$shot"
        reached="$("$E2E_DIR/run_mode_screen.py" tiles "$shot" "$reached")"
    done
}
