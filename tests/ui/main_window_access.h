#pragma once

#include "ui/main_window/main_window.h"
#include "ui/widgets/group_panel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>

namespace velarine::testing {

// What tests and benchmarks read and drive inside the main window, beside
// what its widgets show.
struct MainWindowAccess {
    static MainWindowHandlers &handlers(MainWindow &window) { return window.m_handlers; }
    static const GameState &state(const MainWindow &window) { return window.m_handlers.state; }
    static GameState &state(MainWindow &window) { return window.m_handlers.state; }
    static const CentredLayout &layout(const MainWindow &window) { return window.m_layout; }
    static Elements &elements(MainWindow &window) { return window.m_elements; }
    static QWidget *widget(const MainWindow &window, Element element) { return window.m_widgets[element]; }

    // The element's own flag: also true before the window is shown, and for
    // an element shown inside a hidden timer panel.
    static bool isVisible(const MainWindow &window, Element element) { return !widget(window, element)->isHidden(); }
    // What the element shows as text, the way the rules wrote it.
    static QString text(const MainWindow &window, Element element);
};

inline QString MainWindowAccess::text(const MainWindow &window, Element element)
{
    QWidget *shown = widget(window, element);
    if (auto *label = qobject_cast<QLabel *>(shown))
        return label->text();
    if (auto *panel = qobject_cast<QPlainTextEdit *>(shown))
        return panel->toPlainText();
    if (auto *button = qobject_cast<QAbstractButton *>(shown))
        return button->text();
    if (auto *group = qobject_cast<GroupPanel *>(shown))
        return group->caption();
    return {};
}

} // namespace velarine::testing
