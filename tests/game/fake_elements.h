#pragma once

#include "game/elements.h"

#include <QStringList>

#include <array>
#include <functional>

namespace velarine::testing {

// The main window's elements as plain values, starting as the window lays
// them out, with a virtual clock that fires due timers in time order.
class FakeElements final : public Elements {
public:
    FakeElements();

    void setVisible(Element element, bool visible) override;
    void setText(Element element, const QString &text) override;
    // What the window would show: the element's own visibility (also inside
    // a hidden timer panel) and its text.
    bool isVisible(Element element) const;
    QString text(Element element) const;
    void setTimerPanelColour(Rgb colour) override { timerPanelColour = colour; }
    void setTimerOn(Timer timer, bool on) override;
    bool isTimerOn(Timer timer) const;
    // Until the timer's next tick; -1 while it is off.
    int remainingMs(Timer timer) const;
    void setCaption(const QString &text) override { caption = text; }
    void setChoosePlayerAvailable(bool available) override { choosePlayerAvailable = available; }
    void setPassCardAvailable(bool available) override { passCardAvailable = available; }
    void setForgetChoicesAvailable(bool available) override { forgetChoicesAvailable = available; }
    void setLevels(const QStringList &names) override { levels = names; }
    void showMessage(const QString &text) override;
    void playSound(Sound sound) override { sounds << sound; }
    void stopSound(Sound sound) override { stoppedSounds << sound; }
    void cancelPressOnHeart() override { ++pressesCancelled; }

    // Moves the clock on by ms, delivering every tick that falls due on the way.
    void advance(int ms);
    qint64 now() const { return m_now; }

    QList<Element> visibleElements() const;
    // "shown" or "hidden" when the timer panel's four parts agree, else "split".
    QString timerPanel() const;

    std::function<void(Timer)> onTick;
    // Runs while a message box is open, before it is answered: the clock may
    // move on meanwhile, as timers keep ticking under a modal box.
    std::function<void()> whileMessageShows;
    QStringList messages;
    QList<Sound> sounds;
    QList<Sound> stoppedSounds;
    int pressesCancelled = 0;
    QString caption;
    bool choosePlayerAvailable = true;
    bool passCardAvailable = true; // as the menu item is created
    bool forgetChoicesAvailable = true;
    QStringList levels;
    Rgb timerPanelColour = navy;

private:
    struct TimerState {
        int interval = 0;
        bool on = false;
        qint64 due = 0;
    };

    std::array<bool, elementCount> m_visible{};
    std::array<QString, elementCount> m_text;
    std::array<TimerState, timerCount> m_timers;
    qint64 m_now = 0;
};

} // namespace velarine::testing
