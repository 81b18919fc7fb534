#pragma once
// The keyboard and focus behaviour of the program's set-up forms, in one piece a form attaches to:
//
// - The form sees every key first: Enter moves the focus to the next control and is dropped
//   (on a push button it presses the button; a control marked with skipOnEnter - a backward
//   button, Cancel, a button that opens another dialog - is passed over by Enter, never landed
//   on), Down moves it on and Up moves it back while the
//   arrow still acts on its control (on an option button it moves the choice; on another button,
//   where it would move the focus a second time, it is dropped), Tab and Shift+Tab follow the
//   form's own order. A move to a
//   control on a hidden page of a tab control brings that page to the front first.
// - A check registered for a box runs after the focus has left the box for another control of
//   the same form, never because a message box or another window took the focus, so its own
//   message box cannot make it run twice.
// - Activation: a form's Activate runs when it becomes the active window coming from another of
//   the program's windows, not coming back from a message or input box.
// - A rule tied to a box's value runs whenever the value changes, also when code sets it.
//
// Key order: every move happens in the handler of the key that asks for it, and the check of the
// box left runs right after the move, before the next key is looked at. A key typed right after
// Enter therefore always lands in the control Enter moved to, however fast the keys come (a macro,
// a busy machine): nothing is posted to happen later.
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QAbstractButton;
class QLineEdit;
class QWidget;
class QWindow;

namespace plat {

class FormKeys final : public QObject {
    Q_OBJECT
public:
    explicit FormKeys(QWidget* form);
    ~FormKeys() override;

    // The controls in the order Enter, Tab and the arrows walk them; a control that is disabled or
    // hidden (other than by a tab page in the back) is passed over.
    void setOrder(const QList<QWidget*>& order);

    // -1 after Enter or Down moved the focus on, 0 after Up or a focus return; starts at 0.
    int movingForward() const { return movingForward_; }
    void setMovingForward(int value) { movingForward_ = value; }

    // Moves the focus now, as Tab (forward) or Shift+Tab would.
    void moveFocus(bool forward);
    // Puts the focus on `target` now, bringing its tab page to the front.
    void focusOn(QWidget* target);
    // The names these had when moves were posted; they act now as well.
    void postMove(bool forward) { moveFocus(forward); }
    void postFocus(QWidget* target) { focusOn(target); }
    // Enter passes over `control` (Tab and the arrows still reach it): the Enter road never lands
    // on a button that goes back, cancels or opens another dialog.
    void skipOnEnter(QWidget* control, bool skip = true);
    // What the Up arrow does, for a check that refused an entry: the focus goes back to the
    // refused box (outside a check: to the control before the one that has it now), and
    // movingForward() becomes 0.
    void sendUp();

    // `check` runs once the focus has moved from `box` to another control of the form.
    void onLeave(QWidget* box, std::function<void()> check);
    // `entered` runs whenever `box` gets the focus.
    void onEnter(QWidget* box, std::function<void()> entered);
    // `activated` runs when the form becomes the active window coming from another window of the
    // program (or from none), not after a message or input box.
    void onActivate(std::function<void()> activated);

    // The rule of a box's value: runs on every change of the value, by the user or by code.
    static void onChange(QAbstractButton* box, std::function<void()> rule);
    static void onChange(QLineEdit* box, std::function<void()> rule);
    // A rule of the user's hand: runs when a key or a mouse button is released on `control`, after
    // the control has taken the release (a check box has changed its state by then); setting the
    // control from code does not run it.
    static void onRelease(QWidget* control, std::function<void()> released);

    // The control after (or before) `from` in the order that can take the focus; null when none.
    QWidget* neighbour(QWidget* from, bool forward) const;
    // The control Enter moves to from `from`: the next one that is not passed over by Enter.
    QWidget* enterNeighbour(QWidget* from) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inForm(const QWidget* w) const;
    bool canTakeFocus(const QWidget* w) const;
    void focusNow(QWidget* target);
    void moveTo(QWidget* target);
    // The checks of the boxes left by the moves so far, in order, now.
    void runChecks();
    void onFocusChanged(QWidget* old, QWidget* now);
    void onFocusWindowChanged(QWindow* now);

    QPointer<QWidget> form_;
    QList<QPointer<QWidget>> order_;
    std::map<const QWidget*, std::function<void()>> leave_;
    std::map<const QWidget*, std::function<void()>> enter_;
    std::function<void()> activated_;
    QList<QPointer<QWidget>> skipped_;
    QList<QPointer<QWidget>> leftBoxes_; // boxes left whose check has not run yet
    bool checking_ = false;
    QPointer<QWidget> running_; // the box whose check runs now
    bool delivering_ = false;
    bool moving_ = false; // a move by a key or by this piece: its checks run at once
    QPointer<QWindow> lastWindow_;
    int movingForward_ = 0;
};

} // namespace plat
