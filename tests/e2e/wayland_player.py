#!/usr/bin/python3
"""Plays Velarine on a Wayland desktop of mutter's, where no client can
photograph the screen or read another's windows: what the program shows is
read through AT-SPI, the keys come from mutter's own remote-desktop keyboard
(as from a player's), the buttons are pressed through their actions, and
where the In&fo splash lies is read from the program's Wayland requests.

    wayland_player.py PROTOCOL_LOG
Needs DBUS_SESSION_BUS_ADDRESS: the session bus that mutter and the
accessibility bus are on; the program started with an own deck whose one
timed card runs five seconds, its accessibility on and WAYLAND_DEBUG=client
writing PROTOCOL_LOG. Prints "ok:" and "FAIL:" lines; the exit code is the
number of failures. Leaves the program running at the end.
"""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import atspi_tree
from atspi_tree import TITLE, check, find, fresh, pump, press, showing, states, text_of, wait_for, walk, window

ALT, SHIFT, ESCAPE = 0xffe9, 0xffe1, 0xff1b


class Keyboard:
    """mutter's remote-desktop keyboard: key symbols pressed and let go as a
    player's keyboard would. The session lasts as long as this connection."""

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self._call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                                  "CreateSession").unpack()[0]
        self._call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", "Start")
        # The virtual keyboard appears with its first key, which it swallows.
        self.press(SHIFT)
        pump(0.5)

    def _call(self, path, interface, method, args=None):
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, args, None,
                                  Gio.DBusCallFlags.NONE, 5000, None)

    def _key(self, keysym, down):
        self._call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeysym",
                   GLib.Variant("(ub)", (keysym, down)))

    def press(self, *keysyms):
        """A chord: the keys pressed in order, let go in reverse."""
        for keysym in keysyms:
            self._key(keysym, True)
        for keysym in reversed(keysyms):
            self._key(keysym, False)


def active(obj):
    return states(obj).contains(Atspi.StateType.ACTIVE)


def open_menu(main):
    """The main window's menu on show, if one is."""
    return next((o for o in walk(main) if o.get_role() == Atspi.Role.POPUP_MENU and showing(o)), None)


def message_box():
    """A window of the program's with its caption other than the main window: a message box."""
    app = atspi_tree.application()
    boxes = [w for w in (app.get_child_at_index(i) for i in range(app.get_child_count()))
             if w is not None and fresh(w).get_name() == TITLE and w.get_role() != Atspi.Role.FRAME
             and showing(w)]
    return boxes[0] if boxes else None


def splash_is_popup_of_main_window(log):
    """In the program's Wayland requests: the In&fo splash (400 x 320), opened
    after the main window, is a popup on the main window's surface that grabs
    nothing (so the keyboard stays where it was)."""
    surface = main_surface = positioner = popup = None
    for line in open(log, encoding="utf-8", errors="replace"):
        toplevel = re.search(r"xdg_surface@(\d+)\.get_toplevel\(", line)
        sized = re.search(r"xdg_positioner@(\d+)\.set_size\(400, 320\)", line)
        opened = re.search(r"get_popup\(new id xdg_popup@(\d+), xdg_surface@(\d+), xdg_positioner@(\d+)\)", line)
        if toplevel:
            surface = toplevel.group(1)
        elif f'set_title("{TITLE}")' in line:
            main_surface = surface
        elif main_surface and sized:
            positioner = sized.group(1)
        elif positioner and opened and opened.group(3) == positioner and popup is None:
            popup = opened.group(1), opened.group(2)
        elif popup and f"xdg_popup@{popup[0]}.grab(" in line:
            return False
        elif popup and f"xdg_popup@{popup[0]}.destroy()" in line:
            break  # its number may go to a menu's popup next
    return popup is not None and popup[1] == main_surface


def in_and_fo(keyboard, main, log):
    """In&fo with Alt+H, F: the splash over the main window for six seconds,
    the keyboard left with the main window."""
    keyboard.press(ALT, ord("h"))
    check("Alt+H opens the Help menu", wait_for(lambda: open_menu(main), 3))
    keyboard.press(ord("f"))
    chosen = time.monotonic()
    splash = wait_for(lambda: window("Intro"), 3)
    if not check("In&fo shows the splash", splash):
        return
    pump(max(0.0, 1.0 - (time.monotonic() - chosen)))
    check("a second later the main window is still the active one", active(main) and not active(splash))
    check("the splash lies over the main window as its popup, grabbing nothing",
          splash_is_popup_of_main_window(log))
    keyboard.press(ALT, ord("h"))
    check("Alt+H still opens the main window's Help menu", wait_for(lambda: open_menu(main), 3))
    keyboard.press(ESCAPE)
    check("Escape closes it", wait_for(lambda: not open_menu(main), 3))
    gone = wait_for(lambda: not window("Intro"), max(0.0, 7.0 - (time.monotonic() - chosen)))
    check(f"the splash has gone {time.monotonic() - chosen:.1f} s after In&fo, by seven", gone)
    check("the main window is active", active(main))


def whole_game(main):
    """Ten cards pressed from the heart, the five-second card run to its
    alarm, and the closing message closed with its OK button."""
    heart = find(main, "Reveal the next card", Atspi.Role.PUSH_BUTTON)
    card = find(main, "Card", Atspi.Role.TEXT)
    timer = find(main, "Timer", Atspi.Role.PANEL)
    if not check("the heart, the card panel and the timer panel are found", heart and card and timer):
        return
    check("Shuffle Cards is pressed", press(find(main, "Shuffle Cards", Atspi.Role.PUSH_BUTTON)))
    pump(0.5)  # a pressed push button clicks after a short flash
    alarms = 0
    for number in range(1, 11):
        before = text_of(card) if showing(card) else None
        press(heart)
        shown = wait_for(lambda: showing(card) and text_of(card) != before and text_of(card), 5)
        check(f"card {number} shows", shown, text_of(card))
        pump(0.3)  # the heart's pressed picture, which takes no press, is gone by then
        start = find(main, "Start Timer", Atspi.Role.PUSH_BUTTON)
        if start is not None and showing(start):
            pressed = time.monotonic()
            check("the timed card's Start Timer is pressed", press(start))
            up = wait_for(lambda: fresh(timer).get_description() == "Time is up", 9)
            check(f"its alarm: Time is up {time.monotonic() - pressed:.1f} s after Start Timer", up)
            alarms += 1 if up else 0
    check("the five-second card came and rang", alarms == 1)
    press(heart)
    box = wait_for(message_box, 5)
    if check("after the tenth card: the closing message", box):
        check("its OK closes it", press(find(box, "OK", Atspi.Role.PUSH_BUTTON))
              and wait_for(lambda: not message_box(), 5))


def main():
    keyboard = Keyboard()
    main_window = wait_for(lambda: window(TITLE), 20)
    if not check("the main window opens after the splash", main_window):
        return
    check("the main window is active", wait_for(lambda: active(main_window), 5))
    in_and_fo(keyboard, main_window, sys.argv[1])
    whole_game(main_window)
    check("E&xit is pressed", press(find(main_window, "Exit")))


if __name__ == "__main__":
    main()
    sys.exit(min(atspi_tree.failures, 100))
