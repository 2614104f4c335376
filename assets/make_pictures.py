#!/usr/bin/python3
"""Draws the embedded pictures: the ghost, its mask and the checker, as uncompressed 24-bit bitmaps.

Run from anywhere with /usr/bin/python3 (needs Debian's python3-pil and fonts-ipafont-gothic):
    /usr/bin/python3 assets/make_pictures.py [--preview DIR]

The ghost is drawn as a map of parts (body, headband, eye, ...), so that the outline, the shading and
the mask all come from the same shapes: the mask is the set of pixels that belong to any part, and the
ghost is pure white wherever no part lies. Nothing is anti-aliased; every pixel gets one palette colour.
"""

import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFont, ImageOps

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
EXCLAMATION = "うらめしや！！"
TEXT_SIZE = 15
TEXT_SLANT = 26  # degrees, down to the right

WIDTH, HEIGHT = 160, 120

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
CYAN = (0, 255, 255)
RED = (255, 0, 0)
DARK_RED = (128, 0, 0)
YELLOW = (255, 255, 0)

# Parts, in drawing order: a later part covers an earlier one and carries the outline where they meet.
NONE = 0
BODY = 1
LEFT_ARM = 2
RIGHT_ARM = 3
FINGER_A = 4  # neighbouring fingers alternate, so an outline runs between them
FINGER_B = 5
BAND = 6
TRIANGLE = 7
EYE = 8
PUPIL = 9
GLINT = 10
MOUTH = 11
TONGUE = 12
GROOVE = 13
TEXT = 14
SHADOW = 15

FILL = {
    BODY: WHITE, LEFT_ARM: WHITE, RIGHT_ARM: WHITE, FINGER_A: WHITE, FINGER_B: WHITE, BAND: WHITE,
    TRIANGLE: WHITE, EYE: WHITE, PUPIL: DARK_RED, GLINT: WHITE, MOUTH: DARK_RED, TONGUE: RED,
    GROOVE: DARK_RED, TEXT: YELLOW, SHADOW: BLACK,
}
# Boundaries drawn without a line: the pupil on the eye white, the glint on the pupil, the groove on
# the tongue. The exclamation has its shadow instead of an outline.
UNLINED = {frozenset((EYE, PUPIL)), frozenset((PUPIL, GLINT)), frozenset((TONGUE, GROOVE))}
TEXT_PARTS = {TEXT, SHADOW}
SHADING_DEPTH = 3        # the cyan rim along the body's edge
SHADING_BAND = (11, -3)  # a body pixel whose point this far right and up leaves the body is shaded


def spline(points, steps=12):
    """A closed Catmull-Rom curve through the points, as a polygon."""
    out = []
    n = len(points)
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k - 1) % n] for k in range(4))
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(
                0.5 * (2 * p1[d] + (-p0[d] + p2[d]) * t + (2 * p0[d] - 5 * p1[d] + 4 * p2[d] - p3[d]) * t2
                       + (-p0[d] + 3 * p1[d] - 3 * p2[d] + p3[d]) * t3)
                for d in range(2)))
    return out


def finger(x, y, length, lean):
    """A finger hanging down from (x, y), its tip leaning sideways by `lean`."""
    return spline([(x - 2.5, y), (x + 2.5, y), (x + 2.2 + lean, y + length - 3), (x + lean, y + length),
                   (x - 2.2 + lean, y + length - 3)], 6)


def draw_parts():
    """The map of parts (one label per pixel, NONE outside the figure) and the body's own shape."""
    parts = Image.new("L", (WIDTH, HEIGHT), NONE)
    d = ImageDraw.Draw(parts)

    # Body: a round head narrowing into a tail that sweeps to the lower right and curls up.
    d.polygon(spline([(58, 12), (80, 16), (94, 32), (98, 54), (96, 76), (100, 92), (110, 98), (118, 94),
                      (120, 86), (126, 84), (128, 94), (120, 108), (98, 114), (78, 110), (62, 106), (44, 100),
                      (32, 84), (26, 62), (28, 36), (38, 20)]), fill=BODY)
    body_shape = parts.point(lambda v: 255 if v == BODY else 0)

    # Arms held out in front, wrists bent, hands hanging limp with their fingers dangling.
    for arm, side in ((LEFT_ARM, -1), (RIGHT_ARM, 1)):
        def mirror(points):
            return [(62 + side * (62 - x), y) for x, y in points]
        d.polygon(spline(mirror([(44, 58), (28, 57), (18, 60), (14, 68), (20, 74), (30, 72), (44, 76)]), 8),
                  fill=arm)
        for k, (x, length, lean) in enumerate(((12, 16, -2), (17, 19, -1), (22, 17, 0), (27, 13, 1))):
            (fx, fy), = mirror([(x, 68)])
            d.polygon(finger(fx, fy, length, -side * lean), fill=FINGER_A if k % 2 == 0 else FINGER_B)

    # The triangular headband: a strip round the crown, clipped to the head, and the triangle on it.
    strip = Image.new("L", (WIDTH, HEIGHT), 0)
    ImageDraw.Draw(strip).arc((8, 17, 108, 85), 180, 360, fill=255, width=6)
    parts.paste(BAND, mask=ImageChops.multiply(strip, body_shape))
    d.polygon([(47, 24), (69, 24), (58, 7)], fill=TRIANGLE)

    # One large eye.
    d.ellipse((45, 28, 75, 52), fill=EYE)
    d.ellipse((56, 35, 68, 50), fill=PUPIL)
    d.rectangle((62, 38, 64, 40), fill=GLINT)

    # An open mouth with a long tongue hanging from it.
    d.ellipse((52, 57, 68, 66), fill=MOUTH)
    d.polygon(spline([(56, 62), (64, 62), (67, 76), (67, 90), (61, 98), (55, 92), (54, 78)], 10),
              fill=TONGUE)
    d.line([(61, 68), (61, 86)], fill=GROOVE)

    # The exclamation with its drop shadow.
    ink = exclamation_ink()
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if ink.getpixel((x, y)):
                parts.putpixel((x, y), TEXT)
            elif x > 0 and y > 0 and ink.getpixel((x - 1, y - 1)):
                parts.putpixel((x, y), SHADOW)
    return parts, body_shape


def exclamation_ink():
    """The exclamation as a 1-bit shape at the upper right, slanting down to the right."""
    scale = 4
    font = ImageFont.truetype(FONT, TEXT_SIZE * scale)
    # Glyph by glyph, packed by their ink, so the line stays short enough for the corner.
    glyphs = []
    for character in EXCLAMATION:
        canvas = Image.new("L", (2 * TEXT_SIZE * scale, 2 * TEXT_SIZE * scale), 0)
        ImageDraw.Draw(canvas).text((scale, scale), character, font=font, fill=255)
        left, _, right, _ = canvas.getbbox()
        glyphs.append(canvas.crop((left, 0, right, canvas.height)))
    gap = 2 * scale
    line = Image.new("L", (sum(g.width + 2 * gap for g in glyphs), 2 * TEXT_SIZE * scale), 0)
    x = 0
    for character, glyph in zip(EXCLAMATION, glyphs):
        line.paste(glyph, (x, 0))
        x += glyph.width + (2 * gap if character == "！" else gap)
    line = line.rotate(-TEXT_SLANT, resample=Image.BICUBIC, expand=True)
    small = line.resize((line.width // scale, line.height // scale), Image.BOX)
    ink = small.point(lambda v: 255 if v >= 96 else 0)
    ink = ink.crop(ink.getbbox())
    placed = Image.new("L", (WIDTH, HEIGHT), 0)
    placed.paste(ink, (WIDTH - 2 - ink.width, 1))
    return placed


def colour_ghost(parts, body_shape):
    """Paints the map: outlines, fills and the cyan shading of the body."""
    label = [[parts.getpixel((x, y)) for x in range(WIDTH)] for y in range(HEIGHT)]

    def at(x, y):
        return label[y][x] if 0 <= x < WIDTH and 0 <= y < HEIGHT else NONE

    def body(x, y):
        return 0 <= x < WIDTH and 0 <= y < HEIGHT and body_shape.getpixel((x, y)) != 0

    # How far each pixel of the figure lies from the outside, counting 8-neighbour steps.
    depth = [[0 if label[y][x] == NONE else None for x in range(WIDTH)] for y in range(HEIGHT)]
    frontier = [(x, y) for y in range(HEIGHT) for x in range(WIDTH) if depth[y][x] == 0]
    for x in range(-1, WIDTH + 1):
        frontier += [(x, -1), (x, HEIGHT)]
    for y in range(HEIGHT):
        frontier += [(-1, y), (WIDTH, y)]
    step = 0
    while frontier:
        step += 1
        following = []
        for x, y in frontier:
            for nx in (x - 1, x, x + 1):
                for ny in (y - 1, y, y + 1):
                    if 0 <= nx < WIDTH and 0 <= ny < HEIGHT and depth[ny][nx] is None:
                        depth[ny][nx] = step
                        following.append((nx, ny))
        frontier = following

    ghost = Image.new("RGB", (WIDTH, HEIGHT), WHITE)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            part = label[y][x]
            if part == NONE:
                continue
            if part in TEXT_PARTS:
                ghost.putpixel((x, y), FILL[part])
                continue
            lined = any(
                at(nx, ny) != part and (at(nx, ny) == NONE or at(nx, ny) < part)
                and frozenset((part, at(nx, ny))) not in UNLINED
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
            if lined:
                colour = BLACK
            elif part == BODY and (depth[y][x] <= SHADING_DEPTH
                                  or not body(x + SHADING_BAND[0], y + SHADING_BAND[1])):
                colour = CYAN
            else:
                colour = FILL[part]
            ghost.putpixel((x, y), colour)
    return ghost


def silhouette(parts):
    """Black on every pixel of the figure and the exclamation, white elsewhere."""
    return parts.point(lambda v: 255 if v == NONE else 0).convert("RGB")


def checker():
    image = Image.new("RGB", (64, 64), WHITE)
    for y in range(64):
        for x in range(64):
            if (x + y) % 2 == 0:
                image.putpixel((x, y), BLACK)
    return image


def check(parts, ghost, mask):
    palette = {WHITE, BLACK, CYAN, RED, DARK_RED, YELLOW}
    for y in range(HEIGHT):
        for x in range(WIDTH):
            g, m = ghost.getpixel((x, y)), mask.getpixel((x, y))
            assert g in palette, (x, y, g)
            assert m in (WHITE, BLACK), (x, y, m)
            assert m == BLACK or g == WHITE, (x, y)
    # The figure encloses no holes of white (the letters of the exclamation keep theirs).
    outside = ImageOps.expand(parts.point(lambda v: 255 if v in TEXT_PARTS or v == NONE else 0), 1, 255)
    ImageDraw.floodfill(outside, (0, 0), 128)
    assert all(value != 255 for _, value in outside.getcolors()), "a hole in the figure"


def main():
    parts, body_shape = draw_parts()
    ghost = colour_ghost(parts, body_shape)
    mask = silhouette(parts)
    check(parts, ghost, mask)
    pictures = {"ghost.bmp": ghost, "ghost_mask.bmp": mask, "checker.bmp": checker()}
    for name, image in pictures.items():
        image.save(os.path.join(HERE, name), "BMP")  # Pillow writes 24-bit RGB uncompressed, bottom-up
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        for name, image in pictures.items():
            image.resize((image.width * 4, image.height * 4), Image.NEAREST).save(
                os.path.join(sys.argv[2], name.replace(".bmp", ".png")))


if __name__ == "__main__":
    main()
