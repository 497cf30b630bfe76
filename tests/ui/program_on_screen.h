#pragma once

#include "virtual_clock.h"

#include "tests/game/random_events.h"

#include "app/window_registry.h"
#include "game/player_names.h"

#include <QSize>

#include <array>
#include <functional>
#include <memory>

class QAction;

namespace velarine {
class MainWindow;
}

namespace velarine::testing {

// Answers every message box once it has been open for as long as whileOpen
// lets the clock run on: timers go on ticking under a modal box.
class MessageAnswerer final : public QObject {
public:
    std::function<void()> whileOpen;
    int answered = 0;
    QString lastText; // of the box answered last

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The program's windows as main() defines them, on the offscreen screen, for
// random event sequences. The main window is shown at its restored size, so
// that resizes take, and its timers tick by virtual time. Its random source
// is its own, seeded from the clock: a replayed seed repeats the events, not
// the deck.
class ProgramOnScreen final : public Table {
public:
    ProgramOnScreen();
    ~ProgramOnScreen() override;

    void play(const Event &event) override;

    bool shown(Element element) const override;
    QString text(Element element) const override;
    QString caption() const override;
    bool choosePlayerAvailable() const override;
    Rgb timerPanelColour() const override;
    bool timerOn(Timer timer) const override;
    const GameState &state() const override;
    const PlayerNames &names() const override { return m_names; }
    QPointF place(Element element) const override;
    QSizeF windowSize() const override;
    QSizeF loadedSize() const override;
    // Each widget stands where the layout places it.
    QString ownRuleBroken() const override;
    // As the splash's own tick does, six seconds after "In&fo" opened it.
    void closeSplash();

private:
    QWidget *widget(Element element) const { return m_widgets[std::size_t(element)]; }
    QAction *action(const char *name) const;
    bool clickIfShown(Element element);
    void chooseFromCardSetMenu(CardSetItem item);
    void chooseFromLevelsMenu(int level);
    void enterNames(const QList<TypedNames> &okClicks);

    PlayerNames m_names;
    WindowRegistry m_windows;
    MainWindow *m_window = nullptr;
    QSize m_loaded;
    std::array<QWidget *, elementCount> m_widgets{};
    std::unique_ptr<VirtualClock> m_clock;
    MessageAnswerer m_answerer;
    int m_messageMs = 0;
};

// The offscreen screen says so at each menu, dialog and message box that
// asks for what it cannot do (grab the keyboard, raise a window); those
// messages are held back, all others go on to the test's own handler.
void quietOffscreenWarnings();

} // namespace velarine::testing
