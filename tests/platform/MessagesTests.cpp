// The message port without a window: the prompt goes to the log and the box's default answer
// comes back, so tools and headless runs never wait for a user.
#include "support/MessageScript.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace plat;

TEST(MessagesWithoutAWindow, GiveTheDefaultButtonsAnswer)
{
    setMessageHooks({});
    struct Case {
        int flags;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL + MB_ICONQUESTION, IDOK},
        {MB_YESNO, IDYES},
        {MB_YESNO + MB_DEFBUTTON2, IDNO},
        {MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON3, IDNO}, // past the last button: the last
        {MB_YESNOCANCEL + MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE + MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MsgBox(QStringLiteral("Save it Now?"), c.flags, QStringLiteral("Save Data")), c.answer) << c.flags;
    EXPECT_EQ(InputBox(QStringLiteral("Name?"), QString(), QStringLiteral("typed")), QString());
    Beep();
    tnxtest::installUnexpectedMessageGuard();
}
