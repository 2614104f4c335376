#!/usr/bin/python3
"""Asks the X server of $DISPLAY about its top-level windows, for lib.sh.

  window-manager   exits 0 when a window manager runs on the display, 1 when none does
  mapped           prints "watching" once it listens, then "ID NAME" for every top-level window mapped
                   from then on, as it happens; on SIGTERM or SIGINT it asks the server for a round trip
                   first, so that every window mapped before the signal is printed, and exits
"""
import select
import signal
import sys

from Xlib import X, display, error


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


def window_name(screen, window):
    try:
        utf8 = window.get_full_text_property(screen.intern_atom("_NET_WM_NAME"), screen.intern_atom("UTF8_STRING"))
        return utf8 or window.get_wm_name() or ""
    except error.XError:  # gone already
        return ""


def mapped():
    screen = display.Display()
    root = screen.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    stopping = []
    for signal_number in (signal.SIGTERM, signal.SIGINT):
        signal.signal(signal_number, lambda *_: stopping.append(True))
    print("watching", flush=True)

    def report_pending():
        while screen.pending_events():
            event = screen.next_event()
            if event.type == X.MapNotify and event.event == root:
                print(f"0x{event.window.id:x} {window_name(screen, event.window)}", flush=True)

    while not stopping:
        select.select([screen.fileno()], [], [], 0.1)
        report_pending()
    # The reply to a round trip comes after every event the server sent before it.
    screen.sync()
    report_pending()
    return 0


def main(command):
    return {"window-manager": window_manager, "mapped": mapped}[command]()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
