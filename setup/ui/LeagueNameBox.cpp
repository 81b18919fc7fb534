/*
 * Builds the shared controls of a league-name dialog and steers the keyboard through them.
 * MakeLeagueNameControls creates the explanation, the name box and three buttons, lays them out
 * and hands back pointers; it connects no signals, so the caller gives the buttons their actions
 * and enables OK. An event filter, parented to the control it watches, turns Enter and the arrows
 * into focus moves along the window's focus chain. A property on Cancel and Help tells that filter
 * to leave them out when Enter is the key.
 */
#include "setup/ui/LeagueNameBox.h"

#include "core/ui/EntryBoxes.h"
#include "platform/ui/Controls.h"
#include "setup/LeagueFolders.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextDocument>

#include <algorithm>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Written on Cancel and Help in MakeLeagueNameControls and read back in focusOn; a button without
// it yields an invalid variant, which counts as false.
const char* const kSkipOnEnter = "skipOnEnter";

class FocusKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // The cast holds because MoveFocusOnEnterAndArrows, which installs this filter, takes a
        // QWidget.
        auto* control = static_cast<QWidget*>(watched);
        QWidget* window = control->window();
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // An empty name box keeps the focus: there is nothing to go on with.
            if (auto* box = qobject_cast<QLineEdit*>(control); box && box->text().isEmpty())
                return true;
            // On OK, Enter presses it, now, as the key card says.
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                button->click();
                return true;
            }
            // Reached by a name box with text in it or by a control that is neither a line edit
            // nor a push button.
            focusOn(window, true, true);
            return true;
        case Qt::Key_Down: focusOn(window, true, false); return true;
        case Qt::Key_Up: focusOn(window, false, false); return true;
        // False lets the control handle the key itself, so typed characters still reach the box.
        default: return false;
        }
    }

private:
    static void focusOn(QWidget* window, bool next, bool byEnter)
    {
        // With no focus widget in the window, `to` stays null and nothing moves.
        QWidget* from = window->focusWidget();
        QWidget* to = from ? (next ? from->nextInFocusChain() : from->previousInFocusChain()) : nullptr;
        // Past the controls that take no focus (hidden, disabled, labels), and by Enter past
        // Cancel and Help: the Enter road ends on OK.
        const auto passedOver = [byEnter](const QWidget* w) {
            return !w->isEnabled() || w->isHidden() || !(w->focusPolicy() & Qt::TabFocus)
                   || (byEnter && w->property(kSkipOnEnter).toBool());
        };
        // The focus chain is a ring, so coming back to `from` ends the search. With OK still
        // disabled and no extra control, Enter in the name box passes OK, Cancel and Help, comes
        // round to the box and leaves the focus there.
        while (to && to != from && passedOver(to))
            to = next ? to->nextInFocusChain() : to->previousInFocusChain();
        if (to && to != from)
            to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
};

} // namespace

void SetUpLeagueNameBox(QLineEdit* box)
{
    box->setMaxLength(kLeagueNameMax);
    // The escaped hyphen stands for itself; the range from "a" to "~" also takes in the braces and
    // the bar.
    AcceptOnly(box, QStringLiteral(" !0-9\\-@A-Z_a-~"));
    SelectAllOnEntry(box);
    MoveFocusOnEnterAndArrows(box);
}

void MoveFocusOnEnterAndArrows(QWidget* control)
{
    // The control owns its filter, so both go together.
    control->installEventFilter(new FocusKeys(control));
}

QPlainTextEdit* MakeLeagueNameExplanation(QWidget* parent, const QString& firstLine)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(QStringLiteral("Text2"));
    text->setReadOnly(true);
    // Keeps the text out of the Tab order and out of the arrow road in focusOn.
    text->setFocusPolicy(Qt::NoFocus);
    text->setPlainText(firstLine + QStringLiteral("\nUp to 50 characters may be used. Example... \nThursday night mixed doubles"));
    text->setAccessibleName(firstLine.trimmed());
    // Sized to show every line whole: the box is read, never scrolled.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics = text->fontMetrics();
    int widest = 0;
    const QStringList lines = text->toPlainText().split(u'\n');
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Frame and document margin count on both sides, plus 8 spare pixels: a frame of 1 and a
    // margin of 4 give 2 * 5 + 8 = 18.
    const int margins = 2 * (text->frameWidth() + static_cast<int>(text->document()->documentMargin())) + 8;
    text->setMinimumWidth(widest + margins);
    // The height is fixed while the width is a minimum, so a wider dialog can stretch the text
    // sideways.
    text->setFixedHeight(static_cast<int>(metrics.lineSpacing() * lines.size()) + margins);
    return text;
}

LeagueNameControls MakeLeagueNameControls(QWidget* dialog, const QString& firstLine, const QString& boxName,
                                          QWidget* extra)
{
    LeagueNameControls c;
    c.Text2 = MakeLeagueNameExplanation(dialog, firstLine);
    c.Text1 = new QLineEdit(dialog);
    c.Text1->setObjectName(QStringLiteral("Text1"));
    c.Text1->setAccessibleName(boxName);
    SetUpLeagueNameBox(c.Text1);
    c.Command1 = plat::makeButton(dialog, QStringLiteral("Command1"), QStringLiteral("&OK"));
    c.Command1->setEnabled(false);
    c.Command2 = plat::makeButton(dialog, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    c.Command3 = plat::makeButton(dialog, QStringLiteral("Command3"), QStringLiteral("&Help"));
    // OK needs the filter too, or Enter on it would not press it through FocusKeys.
    MoveFocusOnEnterAndArrows(c.Command1);
    c.Command2->setProperty(kSkipOnEnter, true);
    c.Command3->setProperty(kSkipOnEnter, true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(c.Command1);
    buttons->addWidget(c.Command2);
    buttons->addWidget(c.Command3);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(c.Text2);
    layout->addWidget(c.Text1);
    if (extra)
        layout->addWidget(extra);
    layout->addLayout(buttons);
    return c;
}
