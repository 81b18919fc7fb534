#include "setup/ui/LeagueNameBox.h"

#include "core/ui/EntryBoxes.h"
#include "setup/LeagueFolders.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class FocusKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* control = static_cast<QWidget*>(watched);
        QWidget* window = control->window();
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // An empty name box keeps the focus: there is nothing to go on with.
            if (auto* box = qobject_cast<QLineEdit*>(control); box && box->text().isEmpty())
                return true;
            focusOn(window, true);
            return true;
        case Qt::Key_Down: focusOn(window, true); return true;
        case Qt::Key_Up: focusOn(window, false); return true;
        default: return false;
        }
    }

private:
    static void focusOn(QWidget* window, bool next)
    {
        QWidget* from = window->focusWidget();
        QWidget* to = from ? (next ? from->nextInFocusChain() : from->previousInFocusChain()) : nullptr;
        // Past the controls that take no focus (hidden, disabled, labels).
        while (to && to != from && (!to->isEnabled() || to->isHidden() || !(to->focusPolicy() & Qt::TabFocus)))
            to = next ? to->nextInFocusChain() : to->previousInFocusChain();
        if (to && to != from)
            to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
};

} // namespace

void SetUpLeagueNameBox(QLineEdit* box)
{
    box->setMaxLength(kLeagueNameMax);
    AcceptOnly(box, QStringLiteral(" !0-9\\-@A-Z_a-~"));
    SelectAllOnEntry(box);
    MoveFocusOnEnterAndArrows(box);
}

void MoveFocusOnEnterAndArrows(QWidget* control)
{
    control->installEventFilter(new FocusKeys(control));
}

QPlainTextEdit* MakeLeagueNameExplanation(QWidget* parent, const QString& firstLine)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(QStringLiteral("Text2"));
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::NoFocus);
    text->setPlainText(firstLine + QStringLiteral("\nUp to 50 characters may be used. Example... \nThursday night mixed doubles"));
    text->setAccessibleName(firstLine.trimmed());
    text->setFixedHeight(text->fontMetrics().lineSpacing() * 4 + 8);
    return text;
}
