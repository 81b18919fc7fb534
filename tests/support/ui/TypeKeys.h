#pragma once
// Keys as a user types them into a widget: "\r" is Enter, "\b" Backspace, "\x1b" Esc, every other
// character its own key with its text. The events are delivered before it returns.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace tnxtest {

inline void typeKeys(QWidget* target, const QString& text)
{
    for (QChar c : text) {
        int key = c.unicode();
        QString typed(c);
        if (c == u'\r' || c == u'\b' || c == u'\x1b') {
            key = c == u'\r' ? Qt::Key_Return : c == u'\b' ? Qt::Key_Backspace : Qt::Key_Escape;
            typed.clear();
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(target, &press);
    }
    QCoreApplication::processEvents();
}

} // namespace tnxtest
