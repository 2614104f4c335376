#!/usr/bin/env bash
# Remakes the README's pictures in docs/pictures/ from the real program: frames of the show that the
# engine and host render on the headless platform over the sample desktop, and the settings dialog as
# Kestrin.scr shows it under Wine on a virtual display.
#   bash docs/make_pictures.sh
set -euo pipefail
REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$REPO_ROOT"
source scripts/setup.sh
kestrin_setup_native_tools
kestrin_setup_cross_tools
kestrin_setup_wine_tools

pictures="$REPO_ROOT/docs/pictures"
work="$REPO_ROOT/build/docs"
mkdir -p "$pictures" "$work"
size=(1280 720)

cmake -S . -B build/native -G Ninja >/dev/null
cmake --build build/native --target kestrin_show_frames
/usr/bin/python3 scripts/draw_sample_desktop.py "$work/desktop.bmp" "${size[@]}"
build/native/kestrin_show_frames "$work/desktop.bmp" "$work"
/usr/bin/python3 - "$work" "$pictures" <<'PY'
import sys
from PIL import Image
work, pictures = sys.argv[1:]
for name in ("pause", "ghost", "fall", "cascade", "scatter"):
    Image.open(f"{work}/{name}.bmp").save(f"{pictures}/{name}.png", optimize=True)
PY

# The dialog over the sample desktop, cut out of a screenshot.
export KESTRIN_BUILD_DIR="$REPO_ROOT/build/win32"
export KESTRIN_E2E_WORK="$work/wine"
export KESTRIN_SCREEN_SIZE=800x600
cmake -S . -B "$KESTRIN_BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null
cmake --build "$KESTRIN_BUILD_DIR"
source tests/e2e/lib.sh
e2e_start_display
trap e2e_stop EXIT
e2e_make_prefix
/usr/bin/python3 scripts/draw_sample_desktop.py "$work/desktop-small.png" 800 600
e2e_show_desktop "$work/desktop-small.png"
e2e_start_kestrin /C
window="$(e2e_wait_window '設定！！' 20)" || e2e_fail "no settings dialog"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The dialog is taken once it has been drawn: two shots in a row alike.
dialog_settled() {
    e2e_screenshot "$work/dialog-screen.png"
    convert "$work/dialog-screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/dialog.png"
    local same=1
    [[ -f "$work/dialog-before.png" ]] && same=$(compare -metric AE "$work/dialog.png" "$work/dialog-before.png" null: 2>&1 || true)
    mv "$work/dialog.png" "$work/dialog-before.png"
    [[ "$same" == 0 ]]
}
sleep 0.2
e2e_poll 10 dialog_settled || e2e_fail "the dialog did not settle"
cp "$work/dialog-before.png" "$pictures/dialog.png"
xdotool windowfocus --sync "$window" key space
e2e_wait_kestrin 10
rm -f "$work/dialog-before.png"
echo "pictures in $pictures: $(cd "$pictures" && echo *.png)"
