/*
 * Declares QtElements, the implementation of Elements for the main window. It keeps a copy of the
 * widget table, a HeartSpot built from that table and the timer array, plus references to the
 * window, three menu actions, the Levels submenu, "Warm Up Slowly", the sound player and the
 * screen-saver inhibitor.
 */
#pragma once

#include "element_widgets.h"
#include "game/elements.h"
#include "heart_spot.h"

#include <array>
#include <functional>

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace velarine {

class ScreenSaverInhibitor;
class SoundPlayer;

// The element operations on the main window's widgets, timers and menu.
class QtElements final : public Elements {
public:
    QtElements(QWidget &window, const ElementWidgets &widgets, const std::array<QTimer *, timerCount> &timers,
               QAction &choosePlayer, QAction &passCard, QAction &forgetChoices, QMenu &levelsMenu, QAction &warmUp,
               SoundPlayer &sound, ScreenSaverInhibitor &screenSaver);

    void setVisible(Element element, bool visible) override;
    void setText(Element element, const QString &text) override;
    void setTimerPanelColour(Rgb colour) override;
    void setTimerOn(Timer timer, bool on) override;
    void setCaption(const QString &caption) override;
    void setChoosePlayerAvailable(bool available) override;
    void setPassCardAvailable(bool available) override;
    void setForgetChoicesAvailable(bool available) override;
    void setLevels(const QStringList &names) override;
    void showMessage(const QString &text) override;
    void playSound(Sound sound) override;
    void stopSound(Sound sound) override;
    void cancelPressOnHeart() override;

private:
    // Indexes by the enum's value, so the value must be below timerCount.
    QTimer *timer(Timer timer) const { return m_timers[static_cast<std::size_t>(timer)]; }

    QWidget &m_window;
    ElementWidgets m_widgets;
    HeartSpot m_hearts;
    std::array<QTimer *, timerCount> m_timers;
    // The reference members make the object non-assignable, and each referenced object must
    // outlive it.
    QAction &m_choosePlayer;
    QAction &m_passCard;
    QAction &m_forgetChoices;
    QMenu &m_levelsMenu;
    QAction &m_warmUp;
    SoundPlayer &m_sound;
    ScreenSaverInhibitor &m_screenSaver;
};

} // namespace velarine
