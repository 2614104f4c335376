#!/usr/bin/python3
"""Reads screenshots of a run over the test desktop, for test_run_mode.sh.

  desktop OUT W H          writes the test desktop: no pixel black or white, each column and row its own
  dimmed DESKTOP SHOT...   prints the most cells that one shot shows exactly as the desktop dimmed by
                           the checker, and the phase of the show that the shots reach
  tiles SHOT [PHASE]       prints how many cells hold a bevelled tile at home (white top-left edge two
                           pixels wide, black right and bottom edge one pixel wide, undimmed inside), or,
                           given the phase reached before the shot, the phase reached with it
  vacating SHOT            prints "x y" of a point in the cell that the moving tile is leaving, in its
                           corner farthest from the tile and clear of the ghost box; nothing if unsure
  resting SHOT             prints "x y" of the centre of a tile that no move of the pass can uncover
  open SHOT                prints "column row" of the cell that shows the most of the dimmed desktop: the
                           empty cell, or, once the tile gliding into it is half way there, the cell it left
  differ SHOT1 SHOT2       prints how many pixels differ
  undimmed DESKTOP SHOT    prints how many pixels of the shot differ from the desktop dimmed by the checker
"""
import sys

from PIL import Image, ImageChops

CELL_COLUMNS = CELL_ROWS = 4
BLACK, WHITE = (0, 0, 0), (255, 255, 255)


def load(path):
    return Image.open(path).convert("RGB")


def desktop_colour(x, y, width, height):
    return (16 + x * 224 // (width - 1), 16 + y * 224 // (height - 1), 0x80)


def write_desktop(out, width, height):
    picture = Image.new("RGB", (width, height))
    picture.putdata([desktop_colour(x, y, width, height) for y in range(height) for x in range(width)])
    picture.save(out)


def dimmed_cells(shot, desktop):
    w, h = cell_size(shot)
    exact = 0
    for row in range(CELL_ROWS):
        for column in range(CELL_COLUMNS):
            # Steps of 5 and 3 sample both parities of x + y, the cell's last column and row included.
            xs = list(range(column * w, (column + 1) * w, 5)) + [(column + 1) * w - 1]
            ys = list(range(row * h, (row + 1) * h, 3)) + [(row + 1) * h - 1]
            exact += all(shot.getpixel((x, y)) == (BLACK if (x + y) % 2 == 0 else desktop.getpixel((x, y)))
                         for y in ys for x in xs)
    return exact


def dimmed(desktop_path, *shot_paths):
    """Prints the most cells that any of the shots shows exactly as the desktop dimmed by the checker, and
    the phase of the show that the last shot has reached (see phase)."""
    desktop = load(desktop_path)
    shots = [load(path) for path in shot_paths]
    reached = 0
    for shot in shots:
        reached = phase(reached, tiles_at_home(shot))
    print(max(dimmed_cells(shot, desktop) for shot in shots), reached)
    return 0


def phase(reached, tiles):
    """Counting the cells with a tile at home: the reveal ends with 15, the shown shuffle keeps 15 (each
    tile jumps), the growth has next to none (every tile is smaller than its cell), and the solve has 14
    or 15 (one tile glides at a time). Phase 1 is the shuffle, 2 the growth and 3 the solve."""
    if reached in (0, 2) and tiles >= 13:
        return reached + 1
    if reached == 1 and tiles <= 2:
        return 2
    return reached


def cell_size(shot):
    return shot.width // CELL_COLUMNS, shot.height // CELL_ROWS


def tile_at_home(shot, column, row):
    w, h = cell_size(shot)
    left, top = column * w, row * h
    at = lambda x, y: shot.getpixel((left + x, top + y))
    bevel = (at(0, 0) == WHITE and at(1, 1) == WHITE and at(w - 1, 0) == WHITE and at(w - 2, 1) == WHITE
             and at(w - 1, 1) == BLACK and at(1, h - 1) == BLACK and at(w - 1, h - 1) == BLACK)
    return bevel and at(10, 10) != BLACK  # x + y even: black only where the dimmed desktop shows


def tiles_at_home(shot):
    return sum(tile_at_home(shot, c, r) for r in range(CELL_ROWS) for c in range(CELL_COLUMNS))


def tiles(shot_path, reached=None):
    """Prints how many cells hold a tile at home, or, given the phase reached, the phase it reaches."""
    count = tiles_at_home(load(shot_path))
    print(count if reached is None else phase(int(reached), count))
    return 0


def open_fraction(shot, column, row):
    """The share of the cell's even pixels that are black: how much of the dimmed desktop shows."""
    w, h = cell_size(shot)
    points = [(column * w + x, row * h + y) for y in range(4, h - 4, 6) for x in range(4 + y % 2, w - 4, 6)]
    return sum(shot.getpixel(p) == BLACK for p in points) / len(points)


def most_open(shot_path):
    shot = load(shot_path)
    cells = [(c, r) for r in range(CELL_ROWS) for c in range(CELL_COLUMNS)]
    print(*max(cells, key=lambda cell: open_fraction(shot, *cell)))
    return 0


def vacating(earlier_path, later_path):
    earlier, later = load(earlier_path), load(later_path)
    cells = [(c, r) for r in range(CELL_ROWS) for c in range(CELL_COLUMNS)]
    before = {cell: open_fraction(earlier, *cell) for cell in cells}
    after = {cell: open_fraction(later, *cell) for cell in cells}
    leaving = max(cells, key=after.get)
    # Opening up, and three quarters open already: the tile is well on its way out, so most of the glide
    # is still to come. (At the start of a glide the open cell is the one the tile is entering.)
    if after[leaving] < 0.75 or after[leaving] <= before[leaving]:
        return 0
    # The moving tile: the one neighbour that is not a tile at home.
    c, r = leaving
    neighbours = [(c + dc, r + dr) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1))
                  if 0 <= c + dc < CELL_COLUMNS and 0 <= r + dr < CELL_ROWS]
    moving = [n for n in neighbours if not tile_at_home(later, *n)]
    if len(moving) != 1:
        return 0
    w, h = cell_size(later)
    (mc, mr) = moving[0]
    # The ghost box lies 18..182 across and 13..137 down in the cell, or drifted left of that: rows 5 and
    # 145 are clear of it either way.
    x = w - 5 if mc < c else 5
    y = h - 5 if mr < r else 5
    print(c * w + x, r * h + y)
    return 0


def resting(shot_path):
    """Prints the centre of a tile at home whose neighbours are all tiles at home: no move of the pass in
    progress can uncover it."""
    shot = load(shot_path)
    home = {(c, r) for r in range(CELL_ROWS) for c in range(CELL_COLUMNS) if tile_at_home(shot, c, r)}
    w, h = cell_size(shot)
    for c, r in sorted(home):
        neighbours = [(c + dc, r + dr) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1))
                      if 0 <= c + dc < CELL_COLUMNS and 0 <= r + dr < CELL_ROWS]
        if all(n in home for n in neighbours):
            print(c * w + w // 2, r * h + h // 2)
            break
    return 0


def checker_dimmed(desktop):
    """The desktop with every pixel black where x + y is even."""
    width, height = desktop.size
    even = (b"\x00\xff" * (width // 2 + 1))[:width]
    odd = (b"\xff\x00" * (width // 2 + 1))[:width]
    mask = Image.frombytes("L", desktop.size, ((even + odd) * (height // 2 + 1))[:width * height])
    return ImageChops.multiply(desktop, Image.merge("RGB", (mask, mask, mask)))


def undimmed(desktop_path, shot_path):
    difference = ImageChops.difference(checker_dimmed(load(desktop_path)), load(shot_path)).convert("L")
    print(sum(1 for value in difference.getdata() if value))
    return 0


def differ(first, second):
    difference = ImageChops.difference(load(first), load(second)).convert("L")
    print(sum(1 for value in difference.getdata() if value))
    return 0


def main(command, *arguments):
    if command == "desktop":
        write_desktop(arguments[0], int(arguments[1]), int(arguments[2]))
        return 0
    commands = {"dimmed": dimmed, "tiles": tiles, "vacating": vacating, "resting": resting, "open": most_open,
                "differ": differ, "undimmed": undimmed}
    return commands[command](*arguments)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
