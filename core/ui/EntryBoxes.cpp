#include "core/ui/EntryBoxes.h"

#include "core/UiServices.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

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
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, box, [box] {
                if (box && box->hasFocus())
                    box->selectAll();
            });
        }
        return QObject::eventFilter(watched, event);
    }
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
