#!/usr/bin/python3
"""Plays Velarine through AT-SPI, as a screen reader would: finds every
control by its accessible name, presses it through its action, types the
names through the text interface, and hears what the program announces.

    screen_reader.py READY_FILE
Needs the accessibility bus of the session in DBUS_SESSION_BUS_ADDRESS.
Writes READY_FILE once it listens; start the program, with its
accessibility on, only then. Prints "ok:" and "FAIL:" lines; the exit code
is the number of failures.
"""
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import atspi_tree
from atspi_tree import TITLE, actions, check, fresh, find, press, pump, showing, text_of, wait_for, walk, window


# What the program announces, as a screen reader receives it: the inserted
# text, or the changed name or description as it reads when the news arrives.
heard = []


def on_event(event):
    try:
        data = event.any_data
        if event.type.endswith("accessible-name"):
            data = fresh(event.source).get_name()
        elif event.type.endswith("accessible-description"):
            data = fresh(event.source).get_description()
        elif event.type.startswith("object:state-changed:focused"):
            data = (event.detail1, event.source.get_role())
        heard.append((event.type, fresh(event.source).get_name(), data))
    except GLib.Error:
        pass  # a source that went away meanwhile


# Registered before the program starts: a program reads the registered kinds
# as its accessibility starts, and a registration that lands while it is
# starting can be missed, leaving that kind of event unsent for good.
listener = Atspi.EventListener.new(on_event)
for kind in ("object:text-changed:insert", "object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:state-changed:focused"):
    listener.register(kind)
with open(sys.argv[1], "w") as ready:
    ready.write("listening\n")


def announced(kind, source_name=None, since=0):
    """What was announced of that kind (by the object of that name) after heard[since]."""
    return [data for event_kind, source, data in heard[since:]
            if event_kind == kind and source_name in (None, source)]


def main():
    check("the splash is read as Intro", wait_for(lambda: window("Intro"), 15))
    main_window = wait_for(lambda: window(TITLE), 20)
    if not check("the main window opens after the splash", main_window):
        return
    heart = find(main_window, "Reveal the next card", Atspi.Role.PUSH_BUTTON)
    shuffle = find(main_window, "Shuffle Cards", Atspi.Role.PUSH_BUTTON)
    card = find(main_window, "Card", Atspi.Role.TEXT)
    turn = None  # until the names are given
    check("the heart button is found by its name", heart is not None)
    check("so are the shuffle button and the card panel", shuffle is not None and card is not None)
    if heart is None or shuffle is None or card is None:
        return
    check("the heart offers only Press", actions(heart) == ["Press"])
    check("the card panel is hidden before the first card", not showing(card))
    pictures = [obj.get_name() for obj in walk(main_window)
                if obj.get_role() in (Atspi.Role.IMAGE, Atspi.Role.PUSH_BUTTON) and showing(obj)]
    check("of the pictures on show only the heart button is read", "Reveal the next card" in pictures
          and Atspi.Role.IMAGE not in [o.get_role() for o in walk(main_window) if showing(o)], pictures)

    # The names, typed into the dialog's boxes through their text interface.
    menu_item = find(main_window, "Choose Player Names")
    check("the names dialog opens from its menu item", menu_item is not None and press(menu_item))
    dialog = wait_for(lambda: window("Choose Players Names"), 5)
    if check("the names dialog is read by its caption", dialog):
        for box_name, name in (("Player 1", "Ann"), ("Player 2", "Ben")):
            box = find(dialog, box_name, Atspi.Role.TEXT)
            check(f"the box {box_name} takes a name", box is not None and box.set_text_contents(name))
        since = len(heard)
        press(find(dialog, "Ok", Atspi.Role.PUSH_BUTTON))
        check("Ok closes the dialog", wait_for(lambda: not window("Choose Players Names"), 5))
        turn = wait_for(lambda: find(main_window, "Turn: Ann", Atspi.Role.LABEL), 5)
        check("the turn label reads Turn: Ann", turn is not None)
        check("and its new name is announced",
              "Turn: Ann" in announced("object:property-change:accessible-name", since=since))

    check("Shuffle Cards is pressed", press(shuffle))
    pump(0.5)  # a pressed push button clicks after a short flash
    timed_card_seen = False
    for number in range(1, 11):
        since = len(heard)
        check(f"card {number}: the heart is pressed", press(heart))
        shown = wait_for(lambda: showing(card) and text_of(card), 5)
        if not check(f"card {number}: the card panel shows a card's text", shown, text_of(card)):
            return
        text = text_of(card)
        pump(0.3)
        check(f"card {number}: the new card's text is announced",
              text in announced("object:text-changed:insert", "Card", since), heard[since:])
        if turn is not None:
            expected = "Turn: Ann" if number % 2 else "Turn: Ben"
            check(f"card {number}: the turn label reads {expected}", fresh(turn).get_name() == expected,
                  turn.get_name())
            if number > 1:  # the first card is Ann's, as the label said already
                check(f"card {number}: the turn label's new name is announced",
                      expected in announced("object:property-change:accessible-name", since=since))
        minutes = find(main_window, "0 minutes", Atspi.Role.LABEL)
        seconds = find(main_window, "30 seconds", Atspi.Role.LABEL)
        if minutes is not None and seconds is not None and showing(minutes) and not timed_card_seen:
            timed_card_seen = True
            panel = find(main_window, "Timer", Atspi.Role.PANEL)
            check("the timer panel is read by its caption", panel is not None)
            start = find(main_window, "Start Timer", Atspi.Role.PUSH_BUTTON)
            check("Start Timer is pressed", start is not None and press(start))
            since = len(heard)
            up = wait_for(lambda: "Time is up" in announced("object:property-change:accessible-description",
                                                            "Timer", since), 36)
            check("thirty seconds on, the time-up alarm is announced", up)
            check("the digits then read 0 minutes 0 seconds",
                  find(main_window, "0 seconds", Atspi.Role.LABEL) is not None)
    check("the thirty-second card came up in the deck", timed_card_seen)

    # The keyboard's way to the heart: past Shuffle Cards, and Start Timer if it shows.
    since = len(heard)
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$", "windowactivate", "--sync"],
                   check=False)
    heart_focused = (1, Atspi.Role.PUSH_BUTTON)
    for _ in range(3):
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        if wait_for(lambda: heart_focused in announced("object:state-changed:focused", "Reveal the next card",
                                                       since), 2):
            break
    check("Tab brings the focus to the heart, heard as: Reveal the next card, button",
          heart_focused in announced("object:state-changed:focused", "Reveal the next card", since),
          heard[since:])


if __name__ == "__main__":
    main()
    listener.deregister("object:text-changed:insert")
    sys.exit(min(atspi_tree.failures, 100))
