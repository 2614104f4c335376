#!/usr/bin/python3
"""Asks the X server of $DISPLAY about its top-level windows, for lib.sh.

  window-manager   exits 0 when a window manager runs on the display, 1 when none does
"""
import sys

from Xlib import X, display


def window_manager():
    """Only one client at a time may redirect the root window's substructure, and a window manager is
    the client that does."""
    screen = display.Display()
    refused = []
    screen.screen().root.change_attributes(event_mask=X.SubstructureRedirectMask,
                                           onerror=lambda *failure: refused.append(failure))
    screen.sync()
    screen.close()
    return 0 if refused else 1


def main(command):
    return {"window-manager": window_manager}[command]()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
