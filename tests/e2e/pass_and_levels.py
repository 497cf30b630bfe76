#!/usr/bin/python3
"""Passes cards and chooses levels in the real program, as the players do:
the Card Set menu and Ctrl+Shift+P through the keyboard (xdotool), the
heart's Pass This Card action as a screen reader offers it (AT-SPI); the
card panel and the turn label read back through AT-SPI.

    pass_and_levels.py READY_FILE
The program is started (by pass_and_levels.sh) with a deck of three levels,
"gentle", "warm" and "hot" (eight cards each, "Gentle 1" to "Hot 8"), and two
cards of no level ("Always 1", "Always 2"). Needs the accessibility bus of
the session in DBUS_SESSION_BUS_ADDRESS; writes READY_FILE once it can
start. Prints "ok:" and "FAIL:" lines; the exit code is the number of
failures.
"""
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import atspi_tree
from atspi_tree import TITLE, actions, check, fresh, find, pump, showing, states, text_of, wait_for, window


def act(obj, name):
    names = actions(obj)
    return name in names and obj.do_action(names.index(name))


def windows_titled():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                           capture_output=True, text=True, check=False).stdout.split()
    return found


def keys(*names):
    """Keys to the main window, as a player types them."""
    window_id = windows_titled()[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=False)
    for name in names:
        subprocess.run(["xdotool", "key", name], check=False)
        pump(0.4)  # a menu opens, or the program answers the key


def answer_message():
    """Closes the message box on show (the second window of the caption) with Enter."""
    boxes = windows_titled()
    if len(boxes) != 2:
        return False
    subprocess.run(["xdotool", "windowactivate", "--sync", boxes[-1], "key", "Return"], check=False)
    return wait_for(lambda: len(windows_titled()) == 1, 5)


class Table:
    def __init__(self, main_window):
        self.main = main_window
        self.heart = find(main_window, "Reveal the next card", Atspi.Role.PUSH_BUTTON)
        self.shuffle = find(main_window, "Shuffle Cards", Atspi.Role.PUSH_BUTTON)
        self.card = find(main_window, "Card", Atspi.Role.TEXT)

    def card_text(self):
        return text_of(self.card) if showing(self.card) else ""

    def turn(self):
        label = (find(self.main, "Turn: Ann", Atspi.Role.LABEL) or find(self.main, "Turn: Ben", Atspi.Role.LABEL))
        return fresh(label).get_name() if label is not None and showing(label) else None

    def changes_card(self, what, do):
        """Does something and waits for another card on show; returns its text."""
        before = self.card_text()
        do()
        after = wait_for(lambda: (self.card_text() != before and self.card_text()), 5)
        check(f"{what}: another card shows", after, self.card_text())
        pump(0.3)  # the press animation ends
        return after or ""

    def reveal(self, what):
        return self.changes_card(what, lambda: act(self.heart, "Press"))


def give_names(main_window):
    item = find(main_window, "Choose Player Names")
    if not check("the names dialog opens", item is not None and act(item, "Press")):
        return
    dialog = wait_for(lambda: window("Choose Players Names"), 5)
    if not check("the names dialog is found", dialog):
        return
    for box_name, name in (("Player 1", "Ann"), ("Player 2", "Ben")):
        find(dialog, box_name, Atspi.Role.TEXT).set_text_contents(name)
    act(find(dialog, "Ok", Atspi.Role.PUSH_BUTTON), "Press")
    check("the dialog closes", wait_for(lambda: not window("Choose Players Names"), 5))


def play_with_passes(table):
    """Passes by the menu, by the key and by the heart's action: each time
    another card, for the same player; a game of ten cards, none twice."""
    check("Pass This Card is no action of the heart before a game", actions(table.heart) == ["Press"],
          actions(table.heart))
    act(table.shuffle, "Press")
    pump(0.5)
    seen = [table.reveal("card 1")]
    check("card 1 is Ann's", table.turn() == "Turn: Ann", table.turn())
    check("with a card on show the heart offers Pass This Card",
          wait_for(lambda: actions(table.heart) == ["Press", "Pass This Card"], 3), actions(table.heart))
    passes = (("by the Card Set menu", lambda: keys("alt+c", "p")),
              ("by Ctrl+Shift+P", lambda: keys("ctrl+shift+p")),
              ("by the heart's action", lambda: act(table.heart, "Pass This Card")))
    for way, do in passes:
        seen.append(table.changes_card(f"a pass {way}", do))
        check(f"a pass {way}: the turn stays Ann's", table.turn() == "Turn: Ann", table.turn())
        check(f"a pass {way}: no message", len(windows_titled()) == 1)
    for number in range(2, 11):
        seen.append(table.reveal(f"card {number}"))
        expected = "Turn: Ann" if number % 2 else "Turn: Ben"
        check(f"card {number}: {expected}", table.turn() == expected, table.turn())
    check("thirteen cards came, the passed ones among them, none twice", len(set(seen)) == 13, seen)
    check("all from the deck", all(text.startswith(("Gentle", "Warm", "Hot", "Always")) for text in seen), seen)
    act(table.heart, "Press")
    check("after the tenth card on show: the closing message", wait_for(lambda: len(windows_titled()) == 2, 5))
    answer_message()
    check("nothing to pass once the game is over", wait_for(lambda: actions(table.heart) == ["Press"], 3),
          actions(table.heart))


def level_items(main_window):
    return [find(main_window, f"Level: {name}") for name in ("gentle", "warm", "hot")]


def checked(item):
    return states(item).contains(Atspi.StateType.CHECKED)


def play_one_level(table):
    """Warm and hot unchecked in the Levels submenu, by the keyboard: the next
    game deals the gentle cards and those of no level."""
    items = level_items(table.main)
    warm_up = find(table.main, "Warm Up Slowly")
    if not check("the Levels submenu lists the deck's three levels and Warm Up Slowly",
                 None not in items and warm_up is not None):
        return
    check("every level checked at first", all(checked(item) for item in items))
    check("Warm Up Slowly off at first", not checked(warm_up))
    keys("alt+c", "l", "Down", "Return")  # the second level: warm
    keys("alt+c", "l", "Down", "Down", "Return")  # the third: hot
    check("warm and hot unchecked, gentle still checked",
          wait_for(lambda: [checked(item) for item in level_items(table.main)] == [True, False, False], 3),
          [checked(item) for item in level_items(table.main)])
    act(table.shuffle, "Press")
    pump(0.5)
    check("the shuffle deals without a message", len(windows_titled()) == 1)
    seen = [table.reveal(f"level game: card {number}") for number in range(1, 11)]
    check("ten different cards", len(set(seen)) == 10, seen)
    check("each of the gentle level or of no level",
          all(text.startswith(("Gentle", "Always")) for text in seen), seen)
    act(table.heart, "Press")
    check("then the closing message", wait_for(lambda: len(windows_titled()) == 2, 5))
    answer_message()

    keys("alt+c", "l", "Return")  # gentle unchecked too: two cards of no level are left
    check("gentle unchecked", wait_for(lambda: not checked(level_items(table.main)[0]), 3))
    act(table.shuffle, "Press")
    check("a shuffle from too few cards says so", wait_for(lambda: len(windows_titled()) == 2, 5))
    answer_message()
    check("and deals nothing: no card to pass", actions(table.heart) == ["Press"],
          actions(table.heart))


def main():
    main_window = wait_for(lambda: window(TITLE), 25)
    if not check("the main window opens after the splash", main_window):
        return
    table = Table(main_window)
    if not check("the heart, the shuffle button and the card panel are found",
                 None not in (table.heart, table.shuffle, table.card)):
        return
    wait_for(lambda: len(windows_titled()) == 1, 5)
    give_names(main_window)
    play_with_passes(table)
    play_one_level(table)
    keys("alt+f", "x")


if __name__ == "__main__":
    with open(sys.argv[1], "w") as ready:
        ready.write("ready\n")
    main()
    sys.exit(min(atspi_tree.failures, 100))
