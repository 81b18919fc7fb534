// The document editor's "&All Printouts" and colour toggle from the user's side: the editor showing
// the practice league's standing sheet closes, and the sheet, rebuilt, opens in a new editor only
// once the item that showed the first one has ended.
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/State.h"
#include "core/ui/OpenLeague.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/ui/frmTenvoraNxEditor.h"
#include "platform/Fonts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

// Drives the document editor over a copy of the practice league and checks that an item which
// rebuilds the sheet closes the running editor first and shows the new one only from the event
// loop. The setup copies the shipped files into a temporary folder, opens the league there and
// fixes the settings that decide which dialogs appear. The test queues two editor answers in the
// modal script and shares two flags with them, so the order of closing and reopening can be
// checked from both sides.
class EditorPrintoutsRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        const QDir shipped(QStringLiteral(TNX_DATA_DIR "/practice"));
        QDirIterator it(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = shipped.relativeFilePath(it.next());
            // QFile::copy does not create folders, so the target's own folder has to exist before
            // a file from a subfolder is copied.
            QDir(data.path()).mkpath(QFileInfo(data.filePath(rel)).path());
            ASSERT_TRUE(QFile::copy(it.filePath(), data.filePath(rel)));
        }
        DataPath = data.path();
        StartupFlag = 1;
        OpenLeague();
        ASSERT_EQ(LeagueFolder, "Test League");
        // With 0 no editor choice comes up before a report, so the script needs answers for
        // editors alone.
        LeagueConst.AskEditor = 0;
        LeagueConst.BypassComments = 1;
        LeagueConst.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
    }
    void TearDown() override { UnloadMainForm(); }

    tnxtest::TempLeagueFolder data;
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
};

} // namespace

TEST_F(EditorPrintoutsRoad, AnAllPrintoutsItemClosesTheEditorAndShowsTheSheetInANewOneAfterward)
{
    frmTenvoraNx& window = LoadMainForm();
    for (const char* item : {"All Printouts|&Standing Sheet", "Printer/Page Options|Print Standings or Alt Standings in Color"}) {
        SCOPED_TRACE(item);
        const int16_t color = LeagueConst.ColorStandings;
        bool firstEnded = false;
        bool secondShown = false;
        modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
            auto& editor = static_cast<frmTenvoraNxEditor&>(d);
            EXPECT_EQ(PrintoutNo, 1);
            // Triggered while the first editor is still inside its modal loop, which is why the
            // rebuilt sheet has to wait.
            editor.item(QString::fromLatin1(item))->trigger();
            EXPECT_FALSE(editor.isVisible()) << "the editor closed";
        });
        modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
            EXPECT_TRUE(firstEnded) << "never inside the closing editor";
            EXPECT_EQ(PrintoutNo, 1);
            EXPECT_EQ(LeagueConst.BypassComments, 1);
            secondShown = true;
            d.reject();
        });
        window.mnuPrint[1]->trigger();
        firstEnded = true;
        EXPECT_FALSE(secondShown);
        // The second editor is opened by a queued event; without this call its answer would stay
        // pending.
        QCoreApplication::processEvents();
        EXPECT_TRUE(secondShown);
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(msgs.prompts(), QStringList());
        if (QString::fromLatin1(item).contains("Color"))
            EXPECT_EQ(LeagueConst.ColorStandings, color ? 0 : 1);
        else
            EXPECT_EQ(LeagueConst.ColorStandings, color);
    }
}
