#include "start_up.h"

#include "font_warm_up.h"
#include "window_registry.h"
#include "ui/deck_file_reader.h"
#include "ui/dialogs/frm_intro.h"
#include "ui/dialogs/frm_player.h"
#include "ui/main_window/mainfrm.h"

#include <cstdio>

namespace velarine {

namespace {

void useStartDeck(Mainfrm &window, const QString &path)
{
    const DeckReading reading = readDeckFile(path);
    if (!reading.deck)
        std::fprintf(stderr, "%s\n", qPrintable(deckRefusalLine(reading)));
    window.useDeck(reading);
}

} // namespace

void defineWindows(WindowRegistry &windows, PlayerNames &names, const QString &deckPath)
{
    windows.define(WindowName::frmIntro, [&windows] {
        auto *splash = new FrmIntro(windows);
        splash->load();
        return splash;
    });
    windows.define(
        WindowName::Mainfrm,
        [&windows, &names, deckPath] {
            auto *window = new Mainfrm(names, windows);
            window->load();
            if (!deckPath.isNull())
                useStartDeck(*window, deckPath);
            return window;
        },
        [](QWidget &window) { window.showMaximized(); });
    // The names dialog writes the main window's turn label. It is opened only
    // from that window's menu, so the window is there.
    windows.define(WindowName::frmPlayer, [&windows, &names] {
        auto *mainWindow = windows.find<Mainfrm>(WindowName::Mainfrm);
        Q_ASSERT(mainWindow);
        auto *dialog = new FrmPlayer(names, mainWindow->turnDisplay(), windows);
        dialog->load();
        return dialog;
    });
}

void openSplash(WindowRegistry &windows)
{
    windows.show(WindowName::frmIntro);
    warmUpFontsAfterFirstPaint(*windows.find(WindowName::frmIntro));
}

} // namespace velarine
