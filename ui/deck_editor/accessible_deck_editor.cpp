#include "accessible_deck_editor.h"

#include "deck_editor.h"

#include <QAccessibleWidget>

namespace velarine {

namespace {

// The check line's text, whole and as shown, for a screen reader to read
// and to select in, as the mouse and the keyboard may. It has no caret of
// its own: the end of the selection stands for one.
class AccessibleCheckLine final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleCheckLine(CheckLine *line) : QAccessibleWidget(line, QAccessible::StaticText) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using QAccessibleWidget::text; // the name, beside the text
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }

    int selectionCount() const override { return line()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && line()->hasSelectedText()) {
            *start = line()->selectionStart();
            *end = *start + int(line()->selectedText().size());
        }
    }
    void setSelection(int, int start, int end) override { line()->setSelection(start, end - start); }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { line()->setSelection(0, 0); }
    int cursorPosition() const override
    {
        int start = 0;
        int end = 0;
        selection(0, &start, &end);
        return end;
    }
    void setCursorPosition(int position) override { line()->setSelection(position, 0); }

    // One style throughout, and no place of its own for each character.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }

private:
    CheckLine *line() const { return static_cast<CheckLine *>(widget()); }
    QString shown() const { return line()->text(); }
};

QAccessibleInterface *deckEditorPart(const QString &className, QObject *object)
{
    if (className == QLatin1String(CheckLine::staticMetaObject.className()))
        return new AccessibleCheckLine(static_cast<CheckLine *>(object));
    // A window beside the main window, as a screen reader lists windows: a frame.
    if (className == QLatin1String(DeckEditor::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleDeckEditor()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(deckEditorPart);
}

} // namespace velarine
