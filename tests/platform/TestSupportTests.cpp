// The scripted message answerer and the temporary league folder that every other test relies on
// (the modal script: ui/ModalScriptTests.cpp).
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include "core/State.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

using namespace plat;
using tnxtest::MessageScript;

TEST(MessageScript, AnswersQuestionsInOrderAndRecordsEveryBox)
{
    MessageScript msgs;
    msgs.answer(IDNO).answer({IDCANCEL, IDYES});

    EXPECT_EQ(MsgBox("Save it Now?", MB_YESNOCANCEL + MB_ICONSTOP, "Save Data"), IDNO);
    // OK-only boxes take nothing from the queue.
    EXPECT_EQ(MsgBox("   File Saved"), IDOK);
    EXPECT_EQ(MsgBox("Continue?", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(MsgBox("Delete?", MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON3, "Delete"), IDYES);
    EXPECT_EQ(msgs.pendingAnswers(), 0);

    EXPECT_EQ(msgs.prompts(), (QStringList{"Save it Now?", "   File Saved", "Continue?", "Delete?"}));
    ASSERT_EQ(msgs.messages().size(), 4u);
    EXPECT_EQ(msgs.messages()[0].title, "Save Data");
    EXPECT_EQ(msgs.messages()[0].buttons, 19);
    EXPECT_EQ(msgs.messages()[1].answer, IDOK);
    EXPECT_EQ(msgs.lastPrompt(), "Delete?");
    EXPECT_EQ(msgs.lastTitle(), "Delete");
    EXPECT_EQ(msgs.lastButtons(), 548);

    msgs.type("12").type("");
    EXPECT_EQ(InputBox("Week number?", "Week", "1"), "12");
    EXPECT_EQ(InputBox("Name?"), "");
    ASSERT_EQ(msgs.inputs().size(), 2u);
    EXPECT_EQ(msgs.inputs()[0].prompt, "Week number?");
    EXPECT_EQ(msgs.inputs()[0].defaultText, "1");
    EXPECT_EQ(msgs.messages().size(), 4u); // input boxes are not messages

    Beep();
    Beep();
    EXPECT_EQ(msgs.beeps(), 2);
}

TEST(MessageScript, FailsTheTestOnMissingWrongOrLeftoverAnswers)
{
    {
        MessageScript msgs;
        int answer = 0;
        auto ask = [&] { answer = MsgBox("Are you sure?", MB_YESNO); };
        EXPECT_NONFATAL_FAILURE(ask(), "question without a scripted answer: \"Are you sure?\"");
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_EQ(msgs.lastPrompt(), "Are you sure?");

        msgs.answer(IDOK);
        auto wrong = [&] { MsgBox("Yes or no?", MB_YESNO); };
        EXPECT_NONFATAL_FAILURE(wrong(), "is not a button of");

        auto input = [&] { InputBox("Name?"); };
        EXPECT_NONFATAL_FAILURE(input(), "input box without a scripted text");
    }
    auto leftover = [] {
        MessageScript msgs;
        msgs.answer(IDYES).answer(IDNO);
    };
    EXPECT_NONFATAL_FAILURE(leftover(), "2 queued answer(s) never used: 6 7");
    auto leftoverText = [] {
        MessageScript msgs;
        msgs.type("x");
    };
    EXPECT_NONFATAL_FAILURE(leftoverText(), "queued input text(s) never used");
}

TEST(MessageScript, BoxesWithoutAScriptFailInsteadOfWaiting)
{
    int answer = 0;
    auto ask = [&] { answer = MsgBox("Save it Now?", MB_YESNOCANCEL); };
    EXPECT_NONFATAL_FAILURE(ask(), "message shown with no MessageScript");
    EXPECT_EQ(answer, IDCANCEL);
}

TEST(TempLeagueFolder, ChangesIntoTheFolderAndRestoresEverything)
{
    const QString before = QDir::currentPath();
    QString inside;
    {
        tnxtest::TempLeagueFolder league;
        ASSERT_TRUE(league.isValid());
        inside = QDir::currentPath();
        EXPECT_EQ(QDir(inside).canonicalPath(), QDir(league.path()).canonicalPath());
        QFile f("Constant.Tqk");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_TRUE(QFile::exists(league.filePath("Constant.Tqk")));
        NumTeams = 6;
        WeekFile = "01Sep04.Tql";
    }
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_FALSE(QDir(inside).exists());
    EXPECT_EQ(NumTeams, 0);
    EXPECT_TRUE(WeekFile.isEmpty());
}
