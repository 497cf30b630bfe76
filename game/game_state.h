#pragma once

#include "card_pool.h"
#include "deal.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace velarine {

// Which of the two card sets the window plays with.
enum class CardSet {
    game,
    suggestion
};

// The alarm after a countdown's end: waiting out its 100 ms delay, then red
// for a second.
enum class AlarmPhase {
    quiet,
    delay,
    red
};

// The countdown of a timed card. It shows secondsLeft at its next tick; the
// run is over once that has gone below zero, one tick after 0:00 showed.
struct CountdownState {
    int secondsLeft = 0;
    bool running = false;
};

// The turn label as the rules leave it: the name it holds, and whether it is
// on show, which is also whether names are in use.
struct TurnLabelState {
    QString name;
    bool shown = false;
};

// The model of the main window: everything the rules decide by. It lives as
// long as the window and is never saved. The rules change it and tell the
// window what to show; they never read the window back.
struct GameState {
    CardSet cardSet = CardSet::game;

    Deal deal;     // the cards of the game and how far it has come
    CardPool pool; // the game cards dealt from, numbered from 1
    // An own deck's game cards, waiting for the next deal: the cards on the
    // table and a game under way stay as they are until then.
    std::optional<CardPool> nextPool;
    QStringList suggestions; // the suggestion cards' texts, in the suggestion deck's numbering

    // The levels the next deal takes its cards from (the next pool's, when
    // one waits), all chosen as a deck comes; and those this deal took them
    // from. Cards of no level are always dealt.
    QList<bool> levelsChosen;
    QList<bool> levelsDealt;
    bool warmUp = false; // "Warm Up Slowly": a deal's cards in the order of their levels

    // The cards both partners want, by number in the next deal's pool (the
    // next pool's, when one waits), from a round of "Choose Cards Together";
    // none: every card may come. And those the deal on the table was dealt
    // from, which a pass keeps to. Only the cards agreed are kept, never a
    // partner's answers.
    std::optional<QSet<qint16>> cardsAgreed;
    std::optional<QSet<qint16>> cardsAgreedDealt;
    bool choicesForgotten = false; // a new deck forgot them: the next shuffle says so once

    // What the card panel holds, on show or hidden: a game card (itself, so it
    // outlives a change of pool), a suggestion card, or neither.
    std::optional<GameCard> gameCardInPanel;
    std::optional<QString> suggestionInPanel;
    // The game card in the panel when the Card Set menu last opened over the
    // game cards; "Game Cards" puts it back.
    std::optional<GameCard> rememberedCard;

    bool helpPanelOpen = false; // the instructions or the about panel covers the card panel

    TurnLabelState turnLabel;   // the names themselves are PlayerNames, which the names dialog fills
    bool newGameChosen = false; // once chosen, for the rest of the run

    CountdownState countdown;
    AlarmPhase alarm = AlarmPhase::quiet;
    bool heartPressed = false; // the heart on show wears its pressed picture

    // A game card of this deal is on show, not covered by a help panel, and
    // the closing message has not yet come: the players may pass it.
    bool cardPassable() const
    {
        return cardSet == CardSet::game && deal.positionOnShow() && !deal.closingShown() && !helpPanelOpen;
    }
};

} // namespace velarine
