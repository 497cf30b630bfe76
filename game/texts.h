#pragma once

#include <QString>
#include <QStringLiteral>

// The program's own texts that the handlers show. Lines of a message are
// separated by a carriage return.
namespace velarine::texts {

inline QString appTitle() { return QStringLiteral("Velarine Version 3.0"); }
inline QString suggestionCardHeading() { return QStringLiteral("Suggestion Card"); }
inline QString suggestionCardsCaption() { return QStringLiteral("Suggestion Cards"); }
inline QString instructionsHeading() { return QStringLiteral("Instructions"); }
inline QString aboutHeading() { return QStringLiteral("About          Velarine"); }
inline QString yes() { return QStringLiteral("yes"); }
inline QString typeNameForPlayer1() { return QStringLiteral("Please type a name for player1"); }
inline QString typeNameForPlayer2() { return QStringLiteral("Please type a name for player2"); }

inline QString gameInProgress()
{
    return QStringLiteral("The Current Game is already in progress\r"
                          "\r"
                          "If you want to start a new game select\r"
                          "\"New Game\" from the File menu");
}

inline QString shuffleFirst()
{
    return QStringLiteral("Click on the \"Shuffle Cards\" button to shuffle the cards.\r"
                          "Then click on the heart button to reveal the cards.");
}

inline QString deckFinished()
{
    return QStringLiteral("Congratulations, you have shared all ten cards!\r"
                          "\r"
                          "I hope it has ignited that spark in you!\r"
                          "Use me often to keep the Love fires burning!");
}

} // namespace velarine::texts
