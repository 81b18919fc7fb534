#pragma once
// Keys as a user types them into a widget: "\r" is Enter, "\b" Backspace, "\x1b" Esc, every other
// character its own key with its text. The events are delivered before it returns.
#include <QApplication>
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

namespace tnxtest {

// Keys as a fast typist or a macro sends them: each key (press and release) goes to the control
// that has the focus when it arrives, back to back, with no pause in which the program could
// catch up (nothing posted runs between two keys). "\r" is Enter, "\t" Tab, "\b" Backspace,
// "\x1b" Esc, a blank is Space (it ticks a focused check box).
inline void typeFast(const QString& text)
{
    for (QChar c : text) {
        int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        QString typed(c);
        switch (c.unicode()) {
        case '\r': key = Qt::Key_Return; typed.clear(); break;
        case '\t': key = Qt::Key_Tab; typed.clear(); break;
        case '\b': key = Qt::Key_Backspace; typed.clear(); break;
        case 0x1b: key = Qt::Key_Escape; typed.clear(); break;
        default: break;
        }
        QWidget* down = QApplication::focusWidget();
        if (!down)
            down = QApplication::activeWindow();
        if (!down)
            return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(down, &press);
        if (QWidget* up = QApplication::focusWidget()) {
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(up, &release);
        }
    }
}

} // namespace tnxtest
