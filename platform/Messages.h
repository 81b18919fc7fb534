#pragma once
// Message boxes, the input box and the beep, with the old runtime's numeric flags and answers.
// Logic never opens a QMessageBox itself: everything goes through here, so tests can answer
// every question and see every message. The boxes themselves are installed by the program's
// main() (platform/ui/MessageBoxes.h); without them a box writes its prompt as a warning and
// gives its default answer, so headless tools and tests never wait for a user.
#include <QString>

#include <functional>
#include <vector>

namespace plat {

// Buttons, icon and default button, added together as the old runtime did.
enum MsgFlags : int {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_ABORTRETRYIGNORE = 2,
    MB_YESNOCANCEL = 3,
    MB_YESNO = 4,
    MB_RETRYCANCEL = 5,
    MB_ICONSTOP = 16,
    MB_ICONQUESTION = 32,
    MB_ICONEXCLAMATION = 48,
    MB_ICONINFORMATION = 64,
    MB_DEFBUTTON2 = 256,
    MB_DEFBUTTON3 = 512,
};

// Answers.
enum MsgAnswers : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct MessageRequest {
    QString prompt;
    int buttons = 0;
    QString title;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// Shows the prompt and returns the answer code. An empty title shows the program's name.
int MsgBox(const QString& prompt, int buttons = MB_OK, const QString& title = QString());
// Returns the text typed; Cancel gives an empty text, as the old input box did.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
void Beep();

// The button group of a flags value (0 to 5).
inline int buttonGroup(int flags) { return flags & 7; }

// The answer of the box's default button: MB_DEFBUTTON2 / MB_DEFBUTTON3 choose the second /
// third button (a default past the last button falls on the last), else the first.
int defaultAnswer(int flags);
// The answer codes of the buttons of a flags value, in the order the box shows them.
std::vector<int> buttonAnswers(int flags);

struct MessageHooks {
    std::function<int(const MessageRequest&)> message;
    std::function<QString(const InputRequest&)> input;
    std::function<void()> beep;
};
// The boxes the user sees (the program's main() installs them). An empty function restores the
// headless default.
void installMessageBoxes(MessageHooks boxes);
// Replaces the boxes in force (tests). An empty function restores the installed ones.
void setMessageHooks(MessageHooks hooks);

} // namespace plat
