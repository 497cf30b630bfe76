#pragma once

#include <QString>

namespace velarine {

// The two players' names, as typed into the player-names dialog. They outlive
// the dialog's window and are empty until names have been entered.
struct PlayerNames {
    QString strPlayerName1;
    QString strPlayerName2;
};

} // namespace velarine
