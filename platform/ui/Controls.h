#pragma once
// Building the controls of the dialogs: every control carries the name the system gives it, so
// tests find it, and an accessible name, so screen readers and UI automation find it.
#include <QString>

#include <functional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace plat {

// A push button named `name` with `caption` ("&" marks the accelerator). Its accessible name is
// the caption without the mark and outer blanks. It never becomes the default by taking the
// focus: each dialog says itself which button Enter presses.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
// A check box or an option button named `name`, its caption also its accessible name.
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption);
// A label named `name` showing `text`, which is also its accessible name.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text);

// The keys of a small options dialog without a form of its own: Esc runs `cancel`; Enter goes
// forward, pressing the button that has the focus, else moving the focus to `ok`. True when the
// key was one of these (the caller then drops it); keys with Ctrl, Alt or Meta are never taken.
bool enterPressesOrMovesToOk(QKeyEvent* event, QWidget* focus, QPushButton* ok, const std::function<void()>& cancel);

} // namespace plat
