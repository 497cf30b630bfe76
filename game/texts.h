#pragma once

#include "game_card.h"
#include "program_facts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringLiteral>

// The program's own texts that the handlers show, in the language of the
// installed translation; the English sources are the texts themselves. Lines
// of a message are separated by a carriage return.
namespace velarine::texts {

inline QString appTitle()
{
    //: The caption of the main window and of every message box; %1 is the version, such as 3.0.
    return QCoreApplication::translate("MainWindow", "Velarine Version %1").arg(QLatin1String(programVersion));
}
inline QString suggestionCardHeading()
{
    //: The heading over the heart window: one suggestion card is shown.
    return QCoreApplication::translate("MainWindow", "Suggestion Card");
}
inline QString suggestionCardsCaption()
{
    //: The main window's caption while the suggestion cards are shown.
    return QCoreApplication::translate("MainWindow", "Suggestion Cards");
}
inline QString instructionsHeading()
{
    //: The heading over the open instructions panel.
    return QCoreApplication::translate("MainWindow", "Instructions");
}
inline QString aboutHeading()
{
    //: The heading over the open about panel: the word, a wide gap, the program's name.
    return QCoreApplication::translate("MainWindow", "About          Velarine");
}
// A text of the deck files' messages, marked where it is written with
// QT_TRANSLATE_NOOP("Decks", ...), in the translation's language: the reasons
// a deck is refused and why a file could not be read or written.
inline QString translated(const char *text) { return QCoreApplication::translate("Decks", text); }
// A count in words in the translation's language, such as "3 game cards".
// English has no translation file to give its plural forms, so its singular
// is a text of its own; a translation gives its language's forms in both.
inline QString counted(const char *context, qsizetype count, const char *one, const char *many)
{
    return QCoreApplication::translate(context, count == 1 ? one : many, nullptr, static_cast<int>(count));
}
inline QString typeNameForPlayer1()
{
    return QCoreApplication::translate("Messages", "Please type a name for player1");
}
inline QString typeNameForPlayer2()
{
    return QCoreApplication::translate("Messages", "Please type a name for player2");
}

inline QString gameInProgress()
{
    //: "New Game" and "File" are the menu item and the menu as the window shows them.
    return QCoreApplication::translate("Messages", "The Current Game is already in progress\r"
                                                   "\r"
                                                   "If you want to start a new game select\r"
                                                   "\"New Game\" from the File menu");
}

inline QString shuffleFirst()
{
    //: "Shuffle Cards" is the button as the window shows it.
    return QCoreApplication::translate("Messages", "Click on the \"Shuffle Cards\" button to shuffle the cards.\r"
                                                   "Then click on the heart button to reveal the cards.");
}

// The closing message after the last card of a game of `cards` cards: ten,
// or fewer where passes left no spare card to take a passed card's place.
inline QString deckFinished(int cards = cardCount)
{
    if (cards == cardCount) {
        //: The closing message after the last card of a game; its first line is a heading.
        return QCoreApplication::translate("Messages", "Congratulations, you have shared all ten cards!\r"
                                                       "\r"
                                                       "I hope it has ignited that spark in you!\r"
                                                       "Use me often to keep the Love fires burning!");
    }
    if (cards == 0) {
        //: The closing message of a game whose every card was passed, none carried out.
        return QCoreApplication::translate("Messages", "Every card of this game was passed: the game is over.\r"
                                                       "\r"
                                                       "Shuffle the cards for a new game.");
    }
    //: The closing message after the last card of a game that passes made shorter than ten cards; its first line is a
    //: heading.
    return counted("Messages", cards,
                   QT_TRANSLATE_N_NOOP("Messages", "Congratulations, you have shared the one card of this game!\r"
                                                   "\r"
                                                   "I hope it has ignited that spark in you!\r"
                                                   "Use me often to keep the Love fires burning!"),
                   QT_TRANSLATE_N_NOOP("Messages", "Congratulations, you have shared all %n cards of this game!\r"
                                                   "\r"
                                                   "I hope it has ignited that spark in you!\r"
                                                   "Use me often to keep the Love fires burning!"));
}

inline QString tooFewCardsInLevels(qsizetype count)
{
    //: Shown by the shuffle when the levels checked in the Card Set menu hold too few cards for a game; %1 is the count
    //: needed.
    return counted("Messages", count,
                   QT_TRANSLATE_N_NOOP("Messages", "The checked levels hold only %n card, with the cards of no level.\r"
                                                   "\r"
                                                   "A game needs %1: check more levels in the Card Set menu."),
                   QT_TRANSLATE_N_NOOP("Messages",
                                       "The checked levels hold only %n cards, with the cards of no level.\r"
                                       "\r"
                                       "A game needs %1: check more levels in the Card Set menu."))
        .arg(cardCount);
}

inline QString noCardForBoth()
{
    //: Shown by the shuffle when no card was left for both partners by "Choose Cards Together…"; the quoted words are
    //: the Card Set menu's items as the window shows them.
    return QCoreApplication::translate("Messages", "No card is for both of you, so there is nothing to deal.\r"
                                                   "\r"
                                                   "Choose \"Choose Cards Together…\" in the Card Set menu again,\r"
                                                   "or \"Forget Our Choices\" to play with the whole deck.");
}

inline QString noCardForBothInLevels()
{
    //: Shown by the shuffle when the cards left for both partners by "Choose Cards Together…" all lie in levels left
    //: unchecked; the quoted words are the Card Set menu's item as the window shows it.
    return QCoreApplication::translate("Messages", "None of the cards for both of you is in the checked levels,\r"
                                                   "so there is nothing to deal.\r"
                                                   "\r"
                                                   "Check more levels in the Card Set menu,\r"
                                                   "or choose \"Forget Our Choices\" to play with the whole deck.");
}

inline QString choicesForgotten()
{
    //: Shown once, at the first shuffle after a new deck came: the cards the partners had chosen together were cards
    //: of the deck before. The quoted words are the Card Set menu's item as the window shows it.
    return QCoreApplication::translate("Messages", "A new deck has come: the cards you chose together were cards\r"
                                                   "of the deck before, so this game is dealt from the whole deck.\r"
                                                   "\r"
                                                   "\"Choose Cards Together…\" in the Card Set menu chooses\r"
                                                   "among the new cards.");
}

} // namespace velarine::texts
