// The viewer choice as the configuration stores it, the word processors found on the search path,
// and "Change Editors" asked for without a window.
#include "editor/EditorChoice.h"
#include "editor/EditorDialogs.h"

#include "core/Requests.h"
#include "core/State.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/StubPrograms.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

// Checks the editor choice from storing to asking. A choice is kept in a field of 60 characters,
// which also limits the paths that may be chosen or found on the search path. Stub programs stand
// on that path for the word processors, and a scripted request takes the place of the dialog.
TEST(EditorChoice, KeywordsAreStoredInCapitalsAndPathsAsTyped)
{
    const QString longPath = QStringLiteral("/home/secretary/Programs/Word Processors/Writer/bin/writer-x11");
    // The path must be longer than the field, or the case would not show the cut at 60.
    ASSERT_GT(longPath.size(), 60);
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"To Printer", "TO PRINTER"},
        {"simple editor", "SIMPLE EDITOR"},
        {"Associated", "ASSOCIATED"},
        {"RichEdit", "RICHEDIT"},
        {"tenvedit", "TENVEDIT"},
        {"/opt/Writers/MyWriter", "/opt/Writers/MyWriter"},
        {"C:\\Program Files\\MSWorks\\MSWorks.exe", "C:\\Program Files\\MSWorks\\MSWorks.exe"},
        {"", ""},
        {longPath, longPath.left(60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Shorter choices are filled up with blanks, so even an empty one is stored as 60 blanks.
        EXPECT_EQ(StoredEditorChoice(c.typed), c.stored.leftJustified(60));
    }
}

TEST(EditorChoice, APathFitsWhenTheLeagueFileKeepsItWhole)
{
    // The slash and 59 letters make exactly 60 and fit; one letter more does not.
    EXPECT_TRUE(EditorPathFits(QStringLiteral("/") + QString(59, u'a')));
    EXPECT_FALSE(EditorPathFits(QStringLiteral("/") + QString(60, u'a')));
    // Western accented letters and a real question mark are accepted. The next path is far shorter
    // than 60 but has letters outside the Western single-byte set, so length alone does not
    // decide.
    EXPECT_TRUE(EditorPathFits(QStringLiteral("/opt/Éditeur?/écrire")));
    EXPECT_FALSE(EditorPathFits(QStringLiteral("/opt/Łódź/writer")));
}

TEST(EditorChoice, OnlyWordProcessorsThatCanRunAndBeStoredAreFound)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::StubPrograms stubs;
    const QString abiword = stubs.add("abiword");
    stubs.add("lowriter", false); // bears the name but cannot run
    const FoundEditors found = FindWordProcessors();
    // The result has a fixed place for each program, and those not usable stay empty.
    EXPECT_EQ(found, (FoundEditors{"", abiword, "", ""}));

    // A search path too long to be stored finds nothing there.
    const QString deep = QDir(folder.path()).filePath(QString(60, u'd'));
    // While these stubs are in place the abiword of the first set is not found either, so the
    // result is wholly empty.
    tnxtest::StubPrograms deepStubs(deep);
    deepStubs.add("focuswriter");
    EXPECT_EQ(FindWordProcessors(), FoundEditors());
}

TEST(EditorChoice, WithoutAWindowTheChoiceAnswersAsOkSilently)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    // An arbitrary value that must survive, showing that the unanswered request leaves the return
    // code alone.
    RetCode = 5;
    ShowNameEditor();
    EXPECT_EQ(RetCode, 5);
    EXPECT_EQ(msgs.prompts(), QStringList());

    tnxtest::RequestScript requests;
    // With an answer scripted, the code it sets must reach the caller.
    requests.answer("ShowNameEditor", [] { RetCode = 27; });
    ShowNameEditor();
    EXPECT_EQ(requests.shown(), QStringList{"ShowNameEditor"});
    EXPECT_EQ(RetCode, 27);
}

TEST(EditorChoice, TheNoteOnOtherEditorsSaysItsFiveLines)
{
    tnxtest::MessageScript msgs;
    ShowEditorSettingsInfo();
    EXPECT_EQ(msgs.prompts(),
              QStringList{"Tenvora can now configure the settings of the other word processors such as Word.\r\n"
                          "Simply change to Tenvora's Editor and configure your printouts your way and exit.\r\n"
                          "Now change to your editor and the settings you have made will be retained.\r\n"
                          "\r\n"
                          "These settings can be font size, page breaks, landscape, underline and more.\r\n"
                          "Each printout can have it's own settings and will be retained until changed."});
    EXPECT_EQ(msgs.lastButtons(), plat::MB_OK);
    EXPECT_EQ(msgs.lastTitle(), "");
}
