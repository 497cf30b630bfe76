/*
 * Carries out the game's element requests on the main window: showing and hiding, text, the timer
 * panel's colour, starting and stopping timers, menu items' availability, the Levels submenu,
 * messages and sounds. Each request goes straight to a widget, timer, menu item, sound player or
 * screen-saver inhibitor handed over at construction. Hearts are the one exception, going through
 * HeartSpot. A few requests have a second effect: showing the timer panel readies the sound, and
 * the countdown tick's timer holds off the screen saver while it runs.
 */
#include "qt_elements.h"

#include "accessible_elements.h"
#include "game/object_names.h"
#include "menu_bar.h"

#include "ui/desktop/screen_saver_inhibitor.h"
#include "ui/message_box.h"
#include "ui/sound/sound_player.h"
#include "ui/widgets/group_panel.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/turn_label.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace velarine {

// Only stores what it is given; every reference must stay alive as long as this object does.
QtElements::QtElements(QWidget &window, const ElementWidgets &widgets, const std::array<QTimer *, timerCount> &timers,
                       QAction &choosePlayer, QAction &passCard, QAction &forgetChoices, QMenu &levelsMenu,
                       QAction &warmUp, SoundPlayer &sound, ScreenSaverInhibitor &screenSaver)
    : m_window(window),
      m_widgets(widgets),
      m_hearts(widgets),
      m_timers(timers),
      m_choosePlayer(choosePlayer),
      m_passCard(passCard),
      m_forgetChoices(forgetChoices),
      m_levelsMenu(levelsMenu),
      m_warmUp(warmUp),
      m_sound(sound),
      m_screenSaver(screenSaver)
{ }

void QtElements::setVisible(Element element, bool visible)
{
    // Elements that HeartSpot holds are shown and hidden through it, never by their widget alone.
    if (HeartSpot::holds(element))
        m_hearts.setVisible(element, visible);
    else
        m_widgets[element]->setVisible(visible);
    // A timed card is on show: its alarm may come, and should not wait for
    // the sound output to load.
    if (element == Element::timerPanel && visible)
        m_sound.prepareSoon();
}

void QtElements::setText(Element element, const QString &text)
{
    QWidget *widget = m_widgets[element];
    // A picture is a QLabel too, but text would replace its image.
    if (qobject_cast<PictureBox *>(widget)) {
        // A debug build stops here and names the element; a release build ignores the call, so
        // describeText does not run either.
        Q_ASSERT_X(false, "QtElements::setText", elementName(element));
        return;
    }
    // The kinds are tried in this order and the first that matches takes the text. A widget of
    // none of these kinds keeps its text, but describeText still runs with the new one.
    if (auto *turn = qobject_cast<TurnLabel *>(widget))
        turn->setName(text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *panel = qobject_cast<QPlainTextEdit *>(widget))
        panel->setPlainText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *group = qobject_cast<GroupPanel *>(widget))
        group->setCaption(text);
    describeText(element, *widget, text);
}

void QtElements::setTimerPanelColour(Rgb colour)
{
    GroupPanel &panel = *m_widgets.timerPanel();
    panel.setBackground(QColor(colour.red, colour.green, colour.blue));
    // describeAlarm is told only whether the colour equals red.
    describeAlarm(panel, colour == red);
}

void QtElements::setTimerOn(Timer which, bool on)
{
    QTimer *t = timer(which);
    // Off always stops the timer. On starts it only when it is idle, so a tick already counting
    // down keeps its time.
    if (!on)
        t->stop();
    else if (!t->isActive()) // start() would restart a running timer
        t->start();
    // Players should never find the screen dark in the middle of a timed card.
    if (which == Timer::countdownTick)
        m_screenSaver.setInhibited(on);
}

void QtElements::setCaption(const QString &caption) { m_window.setWindowTitle(caption); }

void QtElements::setChoosePlayerAvailable(bool available) { m_choosePlayer.setEnabled(available); }

void QtElements::setPassCardAvailable(bool available) { m_passCard.setEnabled(available); }

void QtElements::setForgetChoicesAvailable(bool available) { m_forgetChoices.setEnabled(available); }

void QtElements::setLevels(const QStringList &names) { showLevels(m_levelsMenu, m_warmUp, names); }

void QtElements::showMessage(const QString &text) { showModalMessage(&m_window, text); }

void QtElements::playSound(Sound sound) { m_sound.play(sound); }

void QtElements::stopSound(Sound sound) { m_sound.stop(sound); }

void QtElements::cancelPressOnHeart() { m_widgets.picture(Element::gameHeart)->cancelPress(); }

} // namespace velarine
