#!/usr/bin/python3
"""Reads screenshots of the settings dialog taken at several display scales, for test_display_scales.sh.

  check SHOT LEFT TOP TWIPS_PER_PIXEL [SHOT LEFT TOP TWIPS_PER_PIXEL ...]

LEFT and TOP are the client area's top-left corner on the screen. For every text of the dialog it finds the
ink (pixels far from the dialog's face) inside the control and measures it in twips. The first shot must show
every text whole: the one-line texts on one line, and no text reaching the bottom or right edge of its
control, where it would be cut off. Every other shot must show each text the same size in twips, so it is
laid out the same way: no line wrapped elsewhere and none lost. Prints what it found; exits 1 on a fault.
"""
import sys

from PIL import Image

POINT = 20  # twips

# name: left, top, width, height in twips, font size in points, whether the text is one line
TEXTS = {
    "Label1": (300, 120, 5235, 495, 18, True),
    "Label2": (2160, 780, 1395, 255, 9, True),
    "Label3": (2700, 1140, 2655, 435, 15.75, True),
    "Label4": (2280, 1800, 3135, 795, 9, False),
    "Command1": (4020, 2700, 1515, 435, 9, True),
}
WHITE_TEXT = {"Label3"}  # white on the light face; the rest is dark
BUTTON_EDGE = 5  # pixels of the button's bevel and focus rectangle, left out of its ink
FAR = 60  # a channel this far from the face is dark ink


def ink_box(shot, face, white, left, top, width, height):
    """The smallest rectangle (x0, y0, x1, y1, exclusive) of ink in the area, relative to it, or None."""
    region = shot.crop((left, top, left + width, top + height))
    xs, ys = [], []
    for y in range(height):
        for x in range(width):
            pixel = region.getpixel((x, y))
            ink = min(pixel) >= 250 if white else max(abs(a - b) for a, b in zip(pixel, face)) > FAR
            if ink:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None


def measure(path, left, top, twips):
    """Each text's ink box in twips and its control's size in pixels."""
    shot = Image.open(path).convert("RGB")
    face = shot.getpixel((left + 5, top + 5))
    found = {}
    for name, (l, t, w, h, points, one_line) in TEXTS.items():
        x, y, width, height = l // twips, t // twips, w // twips, h // twips
        inset = BUTTON_EDGE if name == "Command1" else 0
        box = ink_box(shot, face, name in WHITE_TEXT, left + x + inset, top + y + inset, width - 2 * inset,
                      height - 2 * inset)
        found[name] = (box, width - 2 * inset, height - 2 * inset)
    return found


def check(*arguments):
    shots = [(arguments[i], int(arguments[i + 1]), int(arguments[i + 2]), int(arguments[i + 3]))
             for i in range(0, len(arguments), 4)]
    faults = []
    reference = None
    for path, left, top, twips in shots:
        found = measure(path, left, top, twips)
        for name, (box, width, height) in found.items():
            points, one_line = TEXTS[name][4], TEXTS[name][5]
            if box is None:
                faults.append(f"{twips} twips a pixel: {name} shows no text")
                continue
            size = ((box[2] - box[0]) * twips, (box[3] - box[1]) * twips)
            print(f"{twips} twips a pixel: {name} ink {box} in {width}x{height} pixels, {size[0]}x{size[1]} twips")
            if reference is None:
                if box[2] >= width or box[3] >= height:
                    faults.append(f"{name} reaches the edge of its control: cut off")
                if one_line and size[1] > 1.6 * points * POINT:
                    faults.append(f"{name} is {size[1]} twips high: more than one line of {points} points")
            else:
                expected = reference[name]
                for what, got, want in (("wide", size[0], expected[0]), ("high", size[1], expected[1])):
                    if abs(got - want) > 0.1 * want + 2 * twips:
                        faults.append(f"{twips} twips a pixel: {name} is {got} twips {what}, not about {want}")
        if reference is None:
            reference = {name: ((b[2] - b[0]) * twips, (b[3] - b[1]) * twips)
                         for name, (b, _, _) in found.items() if b is not None}
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    command, *rest = sys.argv[1:]
    sys.exit({"check": check}[command](*rest))
