#include "application.h"

#include "ui/desktop/fonts.h"
#include "ui/desktop/program_icon.h"
#include "ui/program_style.h"
#include "ui/widgets/accessible_widgets.h"

#include <QApplication>

namespace velarine {

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("velarine"));
    QApplication::setApplicationVersion(QLatin1String(programVersion));
    // Without a display name, the window system would show "— velarine" after
    // every window caption; the captions are exactly what the program sets.
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QLatin1String(applicationId)); // the menu entry, for the taskbar
    QApplication::setWindowIcon(programIcon());
    installProgramStyle();
    QApplication::setFont(fonts::standard());
    installAccessibleWidgets();
}

} // namespace velarine
