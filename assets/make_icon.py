#!/usr/bin/python3
"""Draws the program's icon and writes it as assets/kestrin.ico.

32 x 32 pixels, 16 colours (4 bits per pixel, the standard palette) with a transparency mask: a light-grey
square with a raised bevel bearing a bold K drawn as an engraved outline; at its right edge and below it the square breaks up
into horizontal streaks that trail off towards the lower right.
"""

import os
import struct
import sys

SIZE = 32

# The standard 16-colour palette, as 0xRRGGBB.
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
LIGHT_GREY, DARK_GREY, RED, YELLOW, BLUE, WHITE = 7, 8, 9, 11, 12, 15
COLOURS = {"r": RED, "b": BLUE, "y": YELLOW, "W": WHITE}

SQUARE_LEFT, SQUARE_TOP, SQUARE_RIGHT, SQUARE_BOTTOM = 1, 1, 22, 22

# For each row from the square's top: the last column the square still reaches, then the streaks beyond
# it as (first column, length, colour).
SQUARE_ROWS = {
    1: (22, []), 2: (22, []), 3: (22, []), 4: (22, []), 5: (22, []),
    6: (22, [(24, 2, "r")]),
    7: (21, [(23, 3, "b"), (28, 2, "y")]),
    8: (22, [(24, 4, "r")]),
    9: (20, [(22, 2, "W"), (26, 3, "b")]),
    10: (22, [(24, 2, "y"), (28, 3, "r")]),
    11: (21, [(23, 5, "b")]),
    12: (19, [(21, 3, "r"), (26, 2, "W"), (30, 2, "y")]),
    13: (22, [(24, 3, "y")]),
    14: (20, [(22, 4, "b"), (28, 3, "r")]),
    15: (21, [(23, 2, "W"), (27, 4, "y")]),
    16: (18, [(20, 5, "r"), (27, 2, "b")]),
    17: (22, [(24, 3, "b"), (29, 3, "W")]),
    18: (19, [(21, 3, "y"), (26, 5, "r")]),
    19: (20, [(22, 2, "r"), (25, 3, "b"), (30, 2, "y")]),
    20: (17, [(19, 4, "W"), (25, 4, "y")]),
    21: (19, [(21, 2, "b"), (24, 5, "r")]),
    22: (16, [(18, 3, "y"), (23, 2, "b"), (27, 4, "W")]),
}

# Below the square the streaks alone, starting further right on every row.
TRAIL_ROWS = {
    23: [(2, 6, "r"), (10, 4, "W"), (16, 5, "b"), (23, 3, "y"), (28, 2, "r")],
    24: [(4, 3, "b"), (9, 6, "y"), (17, 2, "r"), (21, 4, "W"), (27, 3, "b")],
    25: [(6, 5, "W"), (13, 3, "r"), (18, 4, "b"), (24, 2, "y"), (29, 2, "W")],
    26: [(8, 2, "y"), (12, 5, "b"), (19, 3, "W"), (24, 4, "r")],
    27: [(11, 4, "r"), (17, 2, "y"), (21, 3, "b"), (27, 2, "y")],
    28: [(13, 2, "W"), (17, 4, "r"), (23, 2, "b"), (28, 3, "W")],
    29: [(16, 3, "b"), (21, 3, "y"), (27, 2, "r")],
    30: [(19, 2, "r"), (23, 3, "W"), (29, 2, "b")],
    31: [(22, 2, "y"), (27, 2, "r"), (30, 1, "W")],
}


def bold_k(x, y):
    """The figure: a K with a four-pixel stem and arms five pixels across."""
    if not 4 <= y <= 18:
        return False
    if 4 <= x <= 7:
        return True
    slant = abs(y - 11)
    return 6 + slant <= x <= 10 + slant and x <= 18


def k_rim(x, y):
    """The figure's outline: its pixels next to one outside it."""
    return bold_k(x, y) and not all(bold_k(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))


def draw():
    pixels = [[None] * SIZE for _ in range(SIZE)]

    def streaks(y, runs):
        for first, length, colour in runs:
            for x in range(first, first + length):
                pixels[y][x] = COLOURS[colour]

    for y, (last, runs) in SQUARE_ROWS.items():
        for x in range(SQUARE_LEFT, last + 1):
            if y == SQUARE_BOTTOM or x == last:
                pixels[y][x] = DARK_GREY
            elif y == SQUARE_TOP or x == SQUARE_LEFT:
                pixels[y][x] = WHITE
            elif k_rim(x, y):
                pixels[y][x] = DARK_GREY
            elif k_rim(x - 1, y - 1):
                # Engraved: the cut line catches the light just below and right of it.
                pixels[y][x] = WHITE
            else:
                pixels[y][x] = LIGHT_GREY
        streaks(y, runs)
    for y, runs in TRAIL_ROWS.items():
        streaks(y, runs)
    return pixels


def ico_bytes(pixels):
    row_bytes = SIZE // 2  # 4 bits a pixel; 16 bytes is already a multiple of 4
    mask_row_bytes = 4     # 1 bit a pixel, padded to 32 bits
    colour_bits = bytearray()
    mask_bits = bytearray()
    for y in reversed(range(SIZE)):  # bottom-up
        row = pixels[y]
        for x in range(0, SIZE, 2):
            high = row[x] or 0
            low = row[x + 1] or 0
            colour_bits.append(high << 4 | low)
        mask = 0
        for x in range(SIZE):
            mask = mask << 1 | (1 if row[x] is None else 0)
        mask_bits += mask.to_bytes(mask_row_bytes, "big")
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, c >> 8 & 0xFF, c >> 16, 0) for c in PALETTE)
    image_size = len(colour_bits) + len(mask_bits)
    assert len(colour_bits) == row_bytes * SIZE
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, image_size, 0, 0, 16, 0)
    image = header + palette + colour_bits + mask_bits
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "kestrin.ico")
    with open(output, "wb") as file:
        file.write(ico_bytes(draw()))


if __name__ == "__main__":
    main()
