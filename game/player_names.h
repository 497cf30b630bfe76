#pragma once

#include <QString>

namespace velarine {

// The two players' names, as typed into the player-names dialog; empty until
// names have been entered, and forgotten by New Game.
struct PlayerNames {
    QString first;
    QString second;
};

} // namespace velarine
