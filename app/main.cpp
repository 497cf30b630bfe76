#include "app/application.h"
#include "app/display_check.h"
#include "app/window_registry.h"
#include "game/player_names.h"
#include "ui/dialogs/frm_player.h"
#include "ui/main_window/mainfrm.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const QString problem = velarine::displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }

    QApplication app(argc, argv);
    velarine::setUpApplication();

    using velarine::WindowName;
    velarine::PlayerNames names; // outlive the names dialog's window
    velarine::WindowRegistry windows;
    windows.define(
        WindowName::Mainfrm,
        [&] {
            auto *window = new velarine::Mainfrm(names, windows);
            window->load();
            return window;
        },
        [](QWidget &window) { window.showMaximized(); });
    windows.define(WindowName::frmPlayer, [&] {
        auto *mainWindow = static_cast<velarine::Mainfrm *>(windows.find(WindowName::Mainfrm));
        auto *dialog = new velarine::FrmPlayer(names, mainWindow->handlers().turnDisplay(), windows);
        dialog->load();
        return dialog;
    });
    windows.show(WindowName::Mainfrm);
    return app.exec();
}
