#include "accessible_widgets.h"

#include "group_panel.h"
#include "picture_box.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QTimer>

namespace velarine {

namespace {

// Like an image without alternative text on a web page, a picture that has
// no accessible name only decorates: assistive technology passes it by.
class AccessiblePicture final : public QAccessibleWidget {
public:
    explicit AccessiblePicture(PictureBox *picture) : QAccessibleWidget(picture) { }

    QAccessible::Role role() const override
    {
        return picture()->reportsClicks() && !decorative() ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (decorative())
            state.invisible = true;
        return state;
    }

    // Beside the press, the picture's own actions that can be chosen now,
    // by their captions without the access key's mark.
    QStringList actionNames() const override
    {
        if (role() != QAccessible::Button)
            return {};
        QStringList names{pressAction()};
        for (QAction *action : widget()->actions()) {
            if (action->isEnabled() && action->isVisible())
                names << spokenCaption(*action);
        }
        return names;
    }

    // A screen reader waits for the answer; a click that opens a modal
    // message must not keep it waiting, so the click comes after the answer,
    // as a mouse click would, through the same clicked().
    void doAction(const QString &action) override
    {
        if (role() != QAccessible::Button)
            return;
        for (QAction *own : widget()->actions()) {
            if (own->isEnabled() && own->isVisible() && spokenCaption(*own) == action) {
                QTimer::singleShot(0, own, [own] { own->trigger(); });
                return;
            }
        }
        if (action != pressAction())
            return;
        QTimer::singleShot(0, picture(), [picture = picture()] {
            if (picture->takesClicks())
                picture->click();
        });
    }

private:
    static QString spokenCaption(const QAction &action)
    {
        QString caption = action.text();
        caption.replace(QLatin1String("&&"), QStringLiteral("\x1f"));
        caption.remove(QLatin1Char('&'));
        caption.replace(QLatin1Char('\x1f'), QLatin1Char('&'));
        return caption;
    }

    PictureBox *picture() const { return static_cast<PictureBox *>(widget()); }
    bool decorative() const { return widget()->accessibleName().isEmpty(); }
};

// The caption is painted, so it is given to assistive technology as the
// panel's name.
class AccessibleGroupPanel final : public QAccessibleWidget {
public:
    explicit AccessibleGroupPanel(GroupPanel *panel) : QAccessibleWidget(panel, QAccessible::Grouping) { }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<GroupPanel *>(widget())->caption();
        return own;
    }
};

QAccessibleInterface *accessibleWidget(const QString &className, QObject *object)
{
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new AccessiblePicture(static_cast<PictureBox *>(object));
    if (className == QLatin1String(GroupPanel::staticMetaObject.className()))
        return new AccessibleGroupPanel(static_cast<GroupPanel *>(object));
    return nullptr;
}

} // namespace

void installAccessibleWidgets()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessibleWidget);
}

} // namespace velarine
