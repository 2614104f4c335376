#!/usr/bin/env bash
# Kestrin.scr is a static 32-bit GUI program, and any command line other than /S or /C ends it at once,
# with exit status 0 and no window shown.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_ensure_environment

# The file itself: PE32 GUI for Intel 80386, importing only Windows' own DLLs.
description="$(file -b "$KESTRIN_SCR")"
[[ "$description" == "PE32 executable (GUI) Intel 80386"* ]] || e2e_fail "file reports: $description"
system_dlls='^(kernel32|user32|gdi32|winmm|advapi32|msvcrt|shell32|comctl32|ole32)\.dll$'
while read -r dll; do
    [[ "${dll,,}" =~ $system_dlls ]] || e2e_fail "Kestrin.scr needs $dll, which Windows does not ship"
done < <(i686-w64-mingw32-objdump -p "$KESTRIN_SCR" | awk '/DLL Name:/ {print $3}')

background='#2060A0'
e2e_paint_root "$background"
[[ -z "$(e2e_visible_windows)" ]] || e2e_fail "windows are visible before the test"

for arguments in "" "/P 1234" "x"; do
    label="${arguments:-(empty)}"
    e2e_watch_mapped_windows
    started=$SECONDS
    # Word splitting is wanted: "/P 1234" is two arguments, as the screen-saver host passes them.
    # shellcheck disable=SC2086
    e2e_run_kestrin 20 $arguments
    elapsed=$((SECONDS - started))
    seen="$KESTRIN_E2E_WORK/windows-seen"
    e2e_mapped_windows >"$seen"

    ((E2E_STATUS != 124)) || e2e_fail "command line '$label': still running after 20 s"
    ((E2E_STATUS == 0)) || e2e_fail "command line '$label': exit status $E2E_STATUS"
    ((elapsed <= 10)) || e2e_fail "command line '$label': took $elapsed s to end"
    [[ ! -s "$seen" ]] || e2e_fail "command line '$label': a window showed: $(head -3 "$seen")"

    shot="$KESTRIN_E2E_WORK/command-line-${label//[^A-Za-z0-9]/_}.png"
    e2e_screenshot "$shot"
    for point in "0 0" "400 300" "799 599"; do
        # shellcheck disable=SC2086
        colour="$(e2e_pixel "$shot" $point)"
        [[ "${colour^^}" == "$background" ]] || e2e_fail "command line '$label': pixel ($point) is $colour"
    done
    e2e_log "command line '$label': exit status 0 after ${elapsed} s, no window"
done
echo "PASS: test_command_line"
