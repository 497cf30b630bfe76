#pragma once

#include <QWidget>

class QTimer;

namespace velarine {

class Windows;

// The splash window: the title picture on a frameless window. Six seconds
// after it was created it opens the main window and closes itself.
class SplashWindow final : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(Windows &windows, QWidget *parent = nullptr);

    // The load step, run at each creation before the window is first shown:
    // centres the window on its screen. mainWindow is the main window, when
    // it is open: shown over it (In&fo), the splash stays in front of it and
    // leaves it the keyboard.
    void load(QWidget *mainWindow);

private:
    void keepInFrontOf(QWidget &mainWindow);
    void onLifetimeEnd();
    void onPictureClick();

    Windows &m_windows;
    QTimer *m_lifetime;
};

} // namespace velarine
