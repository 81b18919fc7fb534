#include "platform/ui/FormKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace plat {

FormKeys::FormKeys(QWidget* form) : QObject(form), form_(form)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FormKeys::onFocusChanged);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FormKeys::onFocusWindowChanged);
}

FormKeys::~FormKeys()
{
    qApp->removeEventFilter(this);
}

void FormKeys::setOrder(const QList<QWidget*>& order)
{
    order_.clear();
    for (QWidget* w : order)
        order_ << QPointer<QWidget>(w);
}

bool FormKeys::inForm(const QWidget* w) const
{
    return w && form_ && (w == form_ || form_->isAncestorOf(w));
}

bool FormKeys::canTakeFocus(const QWidget* w) const
{
    if (!w || !inForm(w) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    // Hidden by the form's own rules only: a page in the back of a tab control is hidden by its
    // stack, and the controls of a page never shown yet are hidden without being told so; they
    // still count.
    for (const QWidget* p = w; p && p != form_; p = p->parentWidget()) {
        const bool hiddenByRule = p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (hiddenByRule && !qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return false;
    }
    return true;
}

QWidget* FormKeys::neighbour(QWidget* from, bool forward) const
{
    const qsizetype n = order_.size();
    if (n == 0)
        return nullptr;
    qsizetype at = -1;
    for (qsizetype i = 0; i < n; ++i)
        if (order_[i] == from)
            at = i;
    for (qsizetype step = 1; step <= n; ++step) {
        qsizetype i = at < 0 ? (forward ? step - 1 : n - step) : at + (forward ? step : -step);
        i = ((i % n) + n) % n;
        if (canTakeFocus(order_[i]))
            return order_[i];
    }
    return nullptr;
}

void FormKeys::focusNow(QWidget* target)
{
    if (!target || !canTakeFocus(target))
        return;
    // The page that holds the control comes to the front first: a hidden control takes no focus.
    for (QWidget* p = target; p && p != form_; p = p->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(p);
        else
            stack->setCurrentWidget(p);
    }
    target->setFocus(Qt::TabFocusReason);
}

void FormKeys::postMove(bool forward)
{
    // From the control that has the focus now, as the keystroke it stands for would move.
    QWidget* now = QApplication::focusWidget();
    QPointer<QWidget> from(inForm(now) ? now : nullptr);
    QTimer::singleShot(0, this, [this, forward, from] { focusNow(neighbour(from, forward)); });
}

void FormKeys::postFocus(QWidget* target)
{
    QPointer<QWidget> t(target);
    QTimer::singleShot(0, this, [this, t] { focusNow(t); });
}

void FormKeys::sendUp()
{
    movingForward_ = 0;
    postMove(false);
}

void FormKeys::onLeave(QWidget* box, std::function<void()> check)
{
    leave_[box] = std::move(check);
}

void FormKeys::onEnter(QWidget* box, std::function<void()> entered)
{
    enter_[box] = std::move(entered);
}

void FormKeys::onActivate(std::function<void()> activated)
{
    activated_ = std::move(activated);
}

void FormKeys::onChange(QAbstractButton* box, std::function<void()> rule)
{
    QObject::connect(box, &QAbstractButton::toggled, box, [rule = std::move(rule)](bool) { rule(); });
}

void FormKeys::onChange(QLineEdit* box, std::function<void()> rule)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [rule = std::move(rule)](const QString&) { rule(); });
}

namespace {

class ReleaseFilter final : public QObject {
public:
    ReleaseFilter(QObject* parent, std::function<void()> released) : QObject(parent), released_(std::move(released)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(this, [this] { released_(); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> released_;
};

} // namespace

void FormKeys::onRelease(QWidget* control, std::function<void()> released)
{
    control->installEventFilter(new ReleaseFilter(control, std::move(released)));
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !form_)
        return QObject::eventFilter(watched, event);
    // Once per key: the event as it reaches the focused control, not again as it travels to
    // the control's parents.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w != QApplication::focusWidget() || !inForm(w))
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->isCheckable()) {
            QPointer<QAbstractButton> b(button);
            QTimer::singleShot(0, this, [b] {
                if (b)
                    b->click();
            });
            return true;
        }
        movingForward_ = -1;
        postMove(true);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        movingForward_ = key->key() == Qt::Key_Down ? -1 : 0;
        postMove(key->key() == Qt::Key_Down);
        // The arrow still acts on its control, except that a button (other than an option button,
        // whose arrows move the choice) would move the focus a second time.
        auto* button = qobject_cast<QAbstractButton*>(w);
        return button && !button->autoExclusive();
    }
    case Qt::Key_Tab:
        if (order_.isEmpty())
            return false;
        postMove(true);
        return true;
    case Qt::Key_Backtab:
        if (order_.isEmpty())
            return false;
        postMove(false);
        return true;
    default: return false;
    }
}

void FormKeys::onFocusChanged(QWidget* old, QWidget* now)
{
    // A message box, a menu or another window taking the focus is no move inside the form.
    if (!inForm(now))
        return;
    if (old && old != now && inForm(old)) {
        const auto it = leave_.find(old);
        if (it != leave_.end()) {
            QPointer<QWidget> box(old);
            QTimer::singleShot(0, this, [this, box] {
                if (!box)
                    return;
                const auto again = leave_.find(box.data());
                if (again != leave_.end())
                    again->second();
            });
        }
    }
    const auto in = enter_.find(now);
    if (in != enter_.end())
        in->second();
}

void FormKeys::onFocusWindowChanged(QWindow* now)
{
    QWindow* before = lastWindow_;
    lastWindow_ = now;
    if (!form_ || !now || now != form_->windowHandle() || before == now || !activated_)
        return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (before && w->windowHandle() == before
            && (qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w)))
            return;
    }
    activated_();
}

} // namespace plat
