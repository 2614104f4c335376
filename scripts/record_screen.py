#!/usr/bin/python3
"""Records the screen of $DISPLAY until it gets SIGTERM: a screenshot every 5 s (DIR/screen-N.png) and, at
the end, an animated preview of the whole recording (DIR/preview.gif), two frames a second at half size or
smaller, for at most its first 5 minutes, so that the file stays within a few megabytes.

    /usr/bin/python3 scripts/record_screen.py DIR

Needs Debian's python3-pil and python3-xlib. Ctrl+C in the terminal does not stop it: whoever started it
stops it with SIGTERM, after which it writes the preview and exits.
"""
import os
import signal
import sys
import time

from PIL import Image
from Xlib import X, display

FRAME_SECONDS = 0.5
FRAMES_A_SCREENSHOT = 10
MOST_FRAMES = 600
PREVIEW_MOST_WIDTH = 480


def grab(root, width, height):
    raw = root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    return Image.frombytes("RGB", (width, height), raw, "raw", "BGRX")


def preview_palette(first):
    """One palette for every frame, so that what stays the same on screen stays the same in the file and
    each frame stores only what changed. It is made from the first frame, the same dimmed to half (as
    the checker looks when scaled down), and black and white."""
    reference = Image.new("RGB", (first.width, first.height * 2 + 2), (255, 255, 255))
    reference.paste(first, (0, 0))
    reference.paste(first.point(lambda value: value // 2), (0, first.height))
    reference.paste(Image.new("RGB", (first.width, 1)), (0, first.height * 2))
    return reference.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def record(folder):
    stopping = []
    signal.signal(signal.SIGTERM, lambda *_: stopping.append(True))
    signal.signal(signal.SIGINT, signal.SIG_IGN)

    screen = display.Display()
    root = screen.screen().root
    geometry = root.get_geometry()
    width, height = geometry.width, geometry.height
    scale = min(0.5, PREVIEW_MOST_WIDTH / width)
    preview_size = (max(1, round(width * scale)), max(1, round(height * scale)))

    frames, slots, palette = [], [], None
    slot, screenshots = 0, 0
    started = time.monotonic()
    while not stopping:
        shot = grab(root, width, height)
        if slot >= screenshots * FRAMES_A_SCREENSHOT:
            screenshots += 1
            shot.save(os.path.join(folder, f"screen-{screenshots}.png"))
        if len(frames) < MOST_FRAMES:
            small = shot.resize(preview_size, Image.Resampling.BOX)
            palette = palette or preview_palette(small)
            frames.append(small.quantize(palette=palette, dither=Image.Dither.NONE))
            slots.append(slot)
        # The next slot on the clock: a slow grab skips slots rather than letting the clock drift.
        slot = max(slot + 1, int((time.monotonic() - started) / FRAME_SECONDS) + 1)
        delay = started + slot * FRAME_SECONDS - time.monotonic()
        if delay > 0:
            time.sleep(delay)
    if frames:
        # Each frame lasts until the slot of the next one.
        durations = [round((later - earlier) * FRAME_SECONDS * 1000)
                     for earlier, later in zip(slots, slots[1:] + [slot])]
        frames[0].save(os.path.join(folder, "preview.gif"), save_all=True, append_images=frames[1:],
                       duration=durations, loop=0)
    return 0


if __name__ == "__main__":
    sys.exit(record(*sys.argv[1:]))
