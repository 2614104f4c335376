#!/usr/bin/python3
"""Watches the screen from a run's start, for test_start_shows_desktop.sh.

  start_screen.py DISPLAY SECONDS
      grabs the screen as fast as it can until it shows the desktop dimmed by the checker (about half of
      its pixels black) or SECONDS have passed; prints "<grabs> <black grabs> <dimmed>" and exits non-zero
      when a grab before the dimmed desktop was all black or the dimmed desktop never showed. The test
      desktop has no black pixel, so a black grab is the window showing a frame nobody drew.
"""
import sys
import time

from PIL import ImageGrab

BLACK = (0, 0, 0)


def black_share(shot):
    at = shot.load()
    # Odd steps sample both parities of x + y.
    points = [at[x, y] for y in range(7, shot.height, 23) for x in range(3, shot.width, 19)]
    return sum(point == BLACK for point in points) / len(points)


def main(display, seconds):
    deadline = time.monotonic() + float(seconds)
    grabs = black = 0
    dimmed = False
    while not dimmed and time.monotonic() < deadline:
        share = black_share(ImageGrab.grab(xdisplay=display).convert("RGB"))
        grabs += 1
        black += share > 0.9
        dimmed = 0.3 < share < 0.7
    print(grabs, black, int(dimmed))
    return 0 if dimmed and black == 0 else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
