#include "core/ui/EntryBoxes.h"

#include "core/UiServices.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

class CharFilter final : public QObject {
public:
    CharFilter(QLineEdit* box, const QString& charClass)
        : QObject(box), allowed_(QRegularExpression::anchoredPattern(QStringLiteral("[%1]").arg(charClass)))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (Ctrl+C, Ctrl+V ...) and keys without text (arrows, Tab, Enter, Esc) are the
        // box's or the dialog's business; Backspace is always taken.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString text = key->text();
        if (text.isEmpty() || key->key() == Qt::Key_Backspace || text.at(0).category() == QChar::Other_Control)
            return false;
        for (const QChar c : text) {
            if (!allowed_.match(QString(c)).hasMatch()) {
                BeepUser();
                return true;
            }
        }
        return false;
    }

private:
    QRegularExpression allowed_;
};

class EntrySelector final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::FocusIn:
            // Selected at once, after the box's own handling (which may place the cursor), so
            // that the next key typed replaces the text; a click places the cursor when its
            // button goes down, so the text is selected again when it comes up.
            selectOnRelease_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            box->event(event);
            box->selectAll();
            return true;
        case QEvent::MouseButtonRelease:
            if (selectOnRelease_ && box->hasFocus()) {
                selectOnRelease_ = false;
                // After the box has taken the release itself.
                box->event(event);
                box->selectAll();
                return true;
            }
            break;
        case QEvent::KeyPress:
        case QEvent::FocusOut: selectOnRelease_ = false; break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool selectOnRelease_ = false;
};

} // namespace

void AcceptOnly(QLineEdit* box, const QString& charClass)
{
    box->installEventFilter(new CharFilter(box, charClass));
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[%1]*").arg(charClass)), box));
}

void SelectAllOnEntry(QLineEdit* box)
{
    box->installEventFilter(new EntrySelector(box));
}

QLineEdit* MakeEntryBox(QWidget* parent, const QString& name, const QString& accessible, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    SelectAllOnEntry(box);
    return box;
}
