#include "platform/ui/FormKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWindow>

#include <memory>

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
    if (!w || !inForm(w) || !w->isEnabled())
        return false;
    if (!(w->focusPolicy() & Qt::TabFocus)) {
        // Check boxes that act as one choice (an exclusive button group) lose their Tab focus
        // to the one that had the focus last; each is still a field of the form's own order.
        const auto* box = qobject_cast<const QAbstractButton*>(w);
        if (!box || box->autoExclusive() || !box->group() || !(w->focusPolicy() & Qt::ClickFocus))
            return false;
    }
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

QWidget* FormKeys::enterNeighbour(QWidget* from) const
{
    QWidget* at = from;
    for (qsizetype step = 0; step < order_.size(); ++step) {
        QWidget* next = neighbour(at, true);
        if (!next || !skipped_.contains(next))
            return next;
        at = next;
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
    const bool wasMoving = moving_;
    moving_ = true;
    target->setFocus(Qt::TabFocusReason);
    moving_ = wasMoving;
}

void FormKeys::moveTo(QWidget* target)
{
    QPointer<FormKeys> self(this);
    focusNow(target);
    if (self)
        runChecks();
}

void FormKeys::moveFocus(bool forward)
{
    // From the control that has the focus now, as the keystroke it stands for would move.
    QWidget* now = QApplication::focusWidget();
    moveTo(neighbour(inForm(now) ? now : nullptr, forward));
}

void FormKeys::focusOn(QWidget* target)
{
    moveTo(target);
}

void FormKeys::skipOnEnter(QWidget* control, bool skip)
{
    skipped_.removeAll(QPointer<QWidget>(control));
    skipped_.removeAll(QPointer<QWidget>());
    if (skip)
        skipped_ << QPointer<QWidget>(control);
}

void FormKeys::sendUp()
{
    movingForward_ = 0;
    // Inside a check the refused box itself takes the focus back, also when the move that left
    // it passed over controls that Enter skips.
    if (running_ && canTakeFocus(running_)) {
        moveTo(running_);
        return;
    }
    moveFocus(false);
}

void FormKeys::runChecks()
{
    // A check may move the focus itself (a refused entry goes back): the box it leaves then is
    // checked in the same round, after it.
    if (checking_)
        return;
    checking_ = true;
    QPointer<FormKeys> self(this);
    while (self && !leftBoxes_.isEmpty()) {
        const QPointer<QWidget> box = leftBoxes_.takeFirst();
        if (!box)
            continue;
        const auto it = leave_.find(box.data());
        if (it == leave_.end())
            continue;
        const std::function<void()> check = it->second;
        running_ = box;
        check();
        if (self)
            running_ = nullptr;
    }
    if (self)
        checking_ = false;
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
        if (event->type() != QEvent::KeyRelease && event->type() != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        // The control takes the release first (a check box changes its state), then the rule
        // runs, before the next key or click is looked at.
        QPointer<ReleaseFilter> self(this);
        watched->event(event);
        if (self)
            released_();
        return true;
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
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The check owed for a box left runs before the next key or click acts on the form.
        if (!leftBoxes_.isEmpty() && form_ && watched->isWidgetType() && inForm(static_cast<QWidget*>(watched)))
            runChecks();
        return QObject::eventFilter(watched, event);
    default: break;
    }
    if (event->type() != QEvent::KeyPress || !form_ || delivering_)
        return QObject::eventFilter(watched, event);
    // Once per key: the event as it reaches the focused control, not again as it travels to
    // the control's parents.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w != QApplication::focusWidget() || !inForm(w))
        return QObject::eventFilter(watched, event);
    QPointer<FormKeys> self(this);
    // A check still owed for a box left by a click runs before the key is looked at; when it
    // moves the focus, the key goes where the focus is now.
    if (!leftBoxes_.isEmpty()) {
        runChecks();
        if (!self)
            return true;
        QWidget* now = QApplication::focusWidget();
        if (now != w) {
            if (now) {
                const std::unique_ptr<QEvent> again(event->clone());
                QCoreApplication::sendEvent(now, again.get());
            }
            return true;
        }
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->isCheckable()) {
            // Pressed now: a key typed after it goes wherever the button's action put the focus.
            button->click();
            return true;
        }
        movingForward_ = -1;
        moveTo(enterNeighbour(w));
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        movingForward_ = key->key() == Qt::Key_Down ? -1 : 0;
        // The arrow still acts on its control first (an option button moves its choice), except
        // that another button would move the focus a second time; then the focus moves on.
        QPointer<QWidget> control(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button || button->autoExclusive()) {
            delivering_ = true;
            QCoreApplication::sendEvent(w, event);
            if (!self)
                return true;
            delivering_ = false;
        }
        if (control)
            moveTo(neighbour(control, key->key() == Qt::Key_Down));
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (order_.isEmpty())
            return false;
        moveTo(neighbour(w, key->key() == Qt::Key_Tab));
        return true;
    default: return false;
    }
}

void FormKeys::onFocusChanged(QWidget* old, QWidget* now)
{
    // A message box, a menu or another window taking the focus is no move inside the form.
    if (!inForm(now))
        return;
    // A box whose own check moves the focus through it (a tab page brought up and left again)
    // is not checked once more for that.
    if (old && old != now && old != running_ && inForm(old) && leave_.find(old) != leave_.end()) {
        leftBoxes_ << QPointer<QWidget>(old);
        // A move by a key runs the check itself before the next key; a move by the mouse or by
        // code has it run once control is back in the event loop, or before the next key,
        // whichever comes first.
        if (!moving_)
            QMetaObject::invokeMethod(this, [this] { runChecks(); }, Qt::QueuedConnection);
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
