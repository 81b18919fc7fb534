#include "platform/Messages.h"

#include <QtGlobal>

#include <algorithm>

namespace plat {
namespace {

MessageHooks& hooks()
{
    static MessageHooks h;
    return h;
}

MessageHooks& installed()
{
    static MessageHooks h;
    return h;
}

} // namespace

std::vector<int> buttonAnswers(int flags)
{
    switch (buttonGroup(flags)) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int defaultAnswer(int flags)
{
    const std::vector<int> answers = buttonAnswers(flags);
    // A default button past the last one (the old "third default" on a two-button box) falls
    // on the last button: on Yes/No that is No, the safe answer.
    std::size_t def = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
    def = std::min(def, answers.size() - 1);
    return answers[def];
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    const MessageRequest r{prompt, buttons, title};
    if (hooks().message)
        return hooks().message(r);
    if (installed().message)
        return installed().message(r);
    qWarning("%s%s%s", qUtf8Printable(title), title.isEmpty() ? "" : ": ", qUtf8Printable(prompt));
    return defaultAnswer(buttons);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const InputRequest r{prompt, title, defaultText};
    if (hooks().input)
        return hooks().input(r);
    if (installed().input)
        return installed().input(r);
    // No one to type: the box is cancelled, which gives an empty text.
    qWarning("%s%s%s", qUtf8Printable(title), title.isEmpty() ? "" : ": ", qUtf8Printable(prompt));
    return QString();
}

void Beep()
{
    if (hooks().beep)
        hooks().beep();
    else if (installed().beep)
        installed().beep();
}

void installMessageBoxes(MessageHooks boxes)
{
    installed() = std::move(boxes);
}

void setMessageHooks(MessageHooks h)
{
    hooks() = std::move(h);
}

} // namespace plat
