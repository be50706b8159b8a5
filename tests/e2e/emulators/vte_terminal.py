"""A VTE terminal (the widget of GNOME Terminal and its kin) in a window of
its own, for the emulator tests:

    vte_terminal.py TITLE ROWS COLS FONT PROGRAM [ARGUMENT...]

The terminal gets the given size and font, black text on white, and runs
the program; the window closes when the program ends.
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
gi.require_version("Vte", "2.91")
from gi.repository import Gdk, GLib, Gtk, Pango, Vte  # noqa: E402


def colour(name):
    c = Gdk.RGBA()
    c.parse(name)
    return c


def main():
    title, rows, cols, font = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    window = Gtk.Window(title=title)
    terminal = Vte.Terminal()
    terminal.set_font(Pango.FontDescription(font))
    terminal.set_colors(colour("black"), colour("white"), [])
    terminal.set_size(cols, rows)
    terminal.set_cursor_blink_mode(Vte.CursorBlinkMode.OFF)
    terminal.connect("child-exited", lambda *_: Gtk.main_quit())
    window.add(terminal)
    window.connect("destroy", Gtk.main_quit)
    terminal.spawn_async(Vte.PtyFlags.DEFAULT, None, sys.argv[5:], None, GLib.SpawnFlags.SEARCH_PATH,
                         None, None, -1, None, None)
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
