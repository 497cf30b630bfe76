#!/usr/bin/python3
"""A round of Choose Cards Together in the real program, as the partners
play it with the keyboard alone (xdotool), its window read through AT-SPI as
a screen reader reads it; then games, whose cards are read from the card
panel, in which the cards the round left out never come.

    choose_cards.py READY_FILE
The program runs with the built-in cards in English. The first partner turns
card 2 down, leaves card 5 at Maybe and answers card 3 No, then Yes again;
the second partner leaves card 5 at Maybe too: eight cards are for both.
Needs the accessibility bus of the session in DBUS_SESSION_BUS_ADDRESS;
writes READY_FILE once it can start. Prints "ok:" and "FAIL:" lines; the
exit code is the number of failures.
"""
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import atspi_tree
from atspi_tree import TITLE, check, find, fresh, press, pump, showing, states, text_of, wait_for, walk, window

DIALOG = "Choose Cards Together"
PRIVACY = "Player 1 chooses first. Player 2, please look away."
HAND_OVER = "Now Player 2 chooses. Player 1, please look away."
RESULT = "8 of the 10 cards are for both of you."
GAMES = 3


def x_windows(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          capture_output=True, text=True, check=False).stdout.split()


def keys(title, *names):
    """Keys to the window of that caption, one by one, as a player types them."""
    found = x_windows(title)
    if not found:
        return False
    subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], check=False)
    for name in names:
        subprocess.run(["xdotool", "key", name], check=False)
        pump(0.3)  # the program answers the key
    return True


def focused(root):
    """The object below root that has the keyboard's focus."""
    for obj in walk(root):
        if states(obj).contains(Atspi.StateType.FOCUSED):
            return obj
    return None


def rows(dialog):
    """The cards of the list on show, as (name, description) in their order."""
    return [(fresh(obj).get_name(), obj.get_description()) for obj in walk(dialog)
            if obj.get_role() == Atspi.Role.LIST_ITEM and showing(obj)]


def tree(dialog):
    """All a screen reader can learn of the window: every object's role, name,
    description, text and whether it is checked."""
    seen = []
    for obj in walk(dialog):
        fresh(obj)
        text = text_of(obj) if "Text" in obj.get_interfaces() else None
        seen.append((obj.get_role_name(), obj.get_name(), obj.get_description(), text,
                     states(obj).contains(Atspi.StateType.CHECKED)))
    return seen


def step(dialog, message, what):
    """A privacy or hand-over step on show: its message, and the focus on its
    button, which a screen reader reads with the message."""
    check(f"{what}: the message shows", wait_for(lambda: find(dialog, message, Atspi.Role.LABEL), 5))
    button = wait_for(lambda: focused(dialog), 5)
    check(f"{what}: the focus is on Start Choosing, whose accessible description is the message",
          button is not None and (button.get_name(), button.get_description()) == ("Start Choosing", message),
          button and (button.get_name(), button.get_description()))
    check(f"{what}: no card is in the window", not rows(dialog), rows(dialog))


def choose(dialog, moves, answer_keys, expected, what):
    """Moves from the focused card with the keys given, checks that the focus
    reached the card of that number, answers with the keys and checks what
    the card reads as."""
    keys(DIALOG, *moves)
    row = focused(dialog)
    listed = rows(dialog)
    number = [name for name, _ in listed].index(row.get_name()) + 1 if row is not None else None
    check(f"{what}: {'+'.join(moves)} moves to card {expected[0]}", number == expected[0], number)
    keys(DIALOG, *answer_keys)
    reads = wait_for(lambda: fresh(row).get_description() == expected[1] and row.get_description(), 3)
    check(f"{what}: card {expected[0]} reads as its text and {expected[1]}",
          (row.get_name(), reads) == (listed[expected[0] - 1][0], expected[1]), (row.get_name(), reads))


def first_list(dialog):
    """The first partner's list: every card at Yes, the focus on the first;
    card 2 turned down, card 3 No then Yes again, card 5 at Maybe. Returns the
    cards' texts and the window's tree as it first read."""
    listed = wait_for(lambda: rows(dialog), 5)
    names = [name for name, _ in listed or []]
    check("the first list holds the ten built-in cards, each its own", len(set(names)) == 10, names)
    check("every card at Yes to begin with", all(choice == "Yes" for _, choice in listed or []), listed)
    fresh_tree = tree(dialog)
    row = focused(dialog)
    check("the focus is on the first card", row is not None and row.get_name() == names[0],
          row and row.get_name())
    choose(dialog, ["Tab"], ["n"], (2, "No"), "first partner")
    choose(dialog, ["Down"], ["n", "y"], (3, "Yes"), "first partner")
    choose(dialog, ["Down", "Down"], ["m"], (5, "Maybe"), "first partner")
    check("the first list: card 2 No, card 5 Maybe, every other Yes",
          [choice for _, choice in rows(dialog)] == ["Yes", "No", "Yes", "Yes", "Maybe"] + ["Yes"] * 5,
          rows(dialog))
    return names, fresh_tree


def second_list(dialog, names, first_tree):
    """The second partner's list holds nothing of the first's answers: the
    window's tree reads as the first list did when it was new, but for the
    partner's name. Card 5 at Maybe."""
    listed = wait_for(lambda: rows(dialog), 5)
    check("the second list holds the same cards", [name for name, _ in listed or []] == names, listed)
    check("every card at Yes again", all(choice == "Yes" for _, choice in listed or []), listed)
    second_tree = tree(dialog)
    renamed = [tuple(part.replace("Player 1", "Player 2") if isinstance(part, str) else part for part in entry)
               for entry in first_tree]
    check("the window's whole tree reads as the first list's did when new, the partner's name aside",
          second_tree == renamed, [pair for pair in zip(renamed, second_tree) if pair[0] != pair[1]])
    check("no object of the window says No or Maybe but the answer buttons",
          all(entry[0] == "radio button" or entry[2] not in ("No", "Maybe") for entry in second_tree))
    check("no No or Maybe button is checked",
          not [entry for entry in second_tree if entry[0] == "radio button" and entry[1] != "Yes" and entry[4]])
    choose(dialog, ["Down", "Down", "Down", "Down"], ["m"], (5, "Maybe"), "second partner")


def play_round():
    keys(TITLE, "ctrl+shift+y")
    dialog = wait_for(lambda: window(DIALOG), 5)
    if not check("Ctrl+Shift+Y opens Choose Cards Together", dialog):
        return None
    step(dialog, PRIVACY, "the privacy step")
    keys(DIALOG, "Return")
    names, first_tree = first_list(dialog)
    keys(DIALOG, "Return")  # Done
    step(dialog, HAND_OVER, "the hand-over step")
    keys(DIALOG, "Return")
    second_list(dialog, names, first_tree)
    keys(DIALOG, "Return")  # Done
    check("the result tells how many cards are for both",
          wait_for(lambda: find(dialog, RESULT, Atspi.Role.LABEL), 5))
    button = focused(dialog)
    check("the focus is on Play These Cards, whose accessible description is the result",
          button is not None and (button.get_name(), button.get_description()) == ("Play These Cards", RESULT),
          button and (button.get_name(), button.get_description()))
    said = [part for entry in tree(dialog) for part in entry[1:4] if part]
    check("the result names no card", not [part for part in said for name in names if name in part], said)
    keys(DIALOG, "Return")
    check("Play These Cards closes the window", wait_for(lambda: not window(DIALOG) and not x_windows(DIALOG), 5))
    check("nothing of the round is left for a screen reader",
          not [obj for obj in walk(atspi_tree.application()) if obj.get_role() == Atspi.Role.LIST_ITEM])
    return names


def message_count():
    return len(x_windows(TITLE))


def play_games(main_window, names):
    heart = find(main_window, "Reveal the next card", Atspi.Role.PUSH_BUTTON)
    shuffle = find(main_window, "Shuffle Cards", Atspi.Role.PUSH_BUTTON)
    card = find(main_window, "Card", Atspi.Role.TEXT)
    if not check("the heart, the shuffle button and the card panel are found", None not in (heart, shuffle, card)):
        return

    def card_text():
        return text_of(card) if showing(card) else ""

    agreed = set(names) - {names[1], names[4]}
    for game in range(1, GAMES + 1):
        press(shuffle)
        pump(0.5)  # the press comes a moment after the action, as a click's animation ends
        check(f"game {game}: the shuffle deals without a message", wait_for(lambda: message_count() == 1, 2))
        seen = []
        for number in range(1, 9):
            before = card_text()
            press(heart)
            shown = wait_for(lambda: card_text() != before and card_text(), 5)
            check(f"game {game}, card {number}: a card the round left in", shown in agreed, shown)
            seen.append(shown)
            pump(0.3)  # the press animation ends
        check(f"game {game}: the eight cards both allow, each once", set(seen) == agreed, seen)
        press(heart)
        check(f"game {game}: after the eighth card, the closing message",
              wait_for(lambda: message_count() == 2, 5))
        boxes = x_windows(TITLE)
        if len(boxes) == 2:
            subprocess.run(["xdotool", "windowactivate", "--sync", boxes[-1], "key", "Return"], check=False)
        check(f"game {game}: the message closes", wait_for(lambda: message_count() == 1, 5))


def main():
    main_window = wait_for(lambda: window(TITLE), 25)
    if not check("the main window opens after the splash", main_window):
        return
    wait_for(lambda: message_count() == 1, 5)
    names = play_round()
    if names:
        play_games(main_window, names)
    keys(TITLE, "alt+f", "x")


if __name__ == "__main__":
    with open(sys.argv[1], "w") as ready:
        ready.write("ready\n")
    main()
    sys.exit(min(atspi_tree.failures, 100))
