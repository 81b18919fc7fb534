#pragma once
// The arranging dialogs move an entry as the mouse button goes down on it. A double click
// brings a second press (and then the double click itself) at the same spot, where by then the
// next entry has slid up: it must not move that one too. The second press of a double click is
// told from a new click by the platform's double-click time and distance.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QPoint>

#include <functional>

class DoubleClickPress {
public:
    // True when `press` is the second press of a double click begun by the press before it.
    bool secondOfDouble(const QMouseEvent& press)
    {
        const QPoint at = press.position().toPoint();
        const bool second = last_.isValid() && last_.elapsed() < QApplication::doubleClickInterval() &&
                            (at - at_).manhattanLength() <= QApplication::startDragDistance();
        swallowed_ = second;
        if (second) {
            last_.invalidate(); // a third press starts a new click
        } else {
            last_.start();
            at_ = at;
        }
        return second;
    }

    // For the double click event: true when its second press was passed over (the entry was moved
    // by the first); false for a double click that came without its presses, which moves the
    // entry under the mouse itself.
    bool takeSwallowed()
    {
        const bool was = swallowed_;
        swallowed_ = false;
        return was;
    }

    // The mouse on the list's viewport, for the dialog's event filter: the double click moves the
    // entry under the mouse only when its presses did not (`move` acts on the current entry), and
    // the second press of a double click is passed over. True when the event was taken.
    bool filterListMouse(QListWidget& list, QEvent* event, const std::function<void()>& move)
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (!takeSwallowed()) {
                if (QListWidgetItem* item = list.itemAt(at)) {
                    list.setCurrentItem(item);
                    move();
                }
            }
            return true;
        }
        return event->type() == QEvent::MouseButtonPress && secondOfDouble(*static_cast<QMouseEvent*>(event));
    }

private:
    bool swallowed_ = false;
    QElapsedTimer last_;
    QPoint at_;
};
