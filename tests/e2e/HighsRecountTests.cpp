// Edit > "&Recompute or Update Scores" > "&Update High Scores": the dialog answered with OK, every
// week recounted and saved, and the viewer's PDF reading back the high-score table it shows.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/ui/frmUpdateHiGames.h"
#include "core/Constants.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "reports/ui/ShowReport.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Recounts the high scores of a built league whose newest week holds wrong highs, and checks that
// the report and its PDF show the same corrected table. The menu item brings up the update dialog
// and then the viewer, from which the save dialog is opened; the modal script answers them in that
// order. Afterwards the text file behind the report is read and compared line by line with the
// PDF. A file that cannot be opened reads as a marker text, so a failed check shows the reason in
// its output.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class HighsRecountE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
    }
    void TearDown() override
    {
        // Undoes what the test opened and the settings path chosen in SetUp, which would otherwise
        // carry over into the next test.
        UnloadSimpleViewer();
        UnloadMainForm();
        UseInstallationIni(QString());
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(HighsRecountE2E, OkRecountsEveryWeekAndTheViewersPdfReadsTheHighsTable)
{
    const QStringList weeks = tnxtest::LeagueBuilder()
                                  .teams(4)
                                  .positions(3)
                                  .weeks(3)
                                  .teamName(1, QStringLiteral("Pin Pals"))
                                  .configure([](ConstantRec& c) {
                                      c.AskEditor = 0;
                                      c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
                                  })
                                  .build();
    // Highs planted wrong in the newest week.
    for (int place = 1; place <= kHiScorePlaces; ++place)
        HiScores[place][1] = {2, 999};
    // 999 serves as a marker: after the recount neither this value nor the report's text may still
    // contain it.
    TeamWeek[2][18] = 999;
    // Saved so that the week file holds the wrong highs as well as memory.
    ASSERT_TRUE(SaveWeekFile());
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    const QString pdf = folder.filePath(QStringLiteral("highs.pdf"));
    modal.expect("frmUpdateHiGames", [](QDialog& d) { static_cast<frmUpdateHiGames&>(d).Command1->click(); });
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        // Opens the save dialog from inside the viewer's answer, so the third scripted answer runs
        // before this call returns.
        static_cast<frmTenvoraNxEditor&>(d).mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    window.mnuUpdate[1]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(PrintoutNo, 19);
    EXPECT_EQ(WeekFile, weeks.last());
    EXPECT_EQ(TeamHighsCode, 2); // the league's own again
    EXPECT_NE(TeamWeek[2][18], 999);

    // The bare name is looked up in the current directory, the league folder entered in SetUp.
    const QByteArray text = ReadFile(QDir::current().filePath("Screen.Txt"));
    EXPECT_TRUE(text.contains("Pin Pals")) << text.constData();
    EXPECT_FALSE(text.contains("999")) << text.constData();
    QStringList got;
    for (const QStringList& page : tnxtest::pdfPages(pdf))
        for (const QString& line : page)
            if (!line.trimmed().isEmpty())
                got << line.trimmed();
    QStringList expected;
    for (QByteArray line : text.split('\n')) {
        // Both sides are trimmed, so the margin and line ends do not count while the wording and
        // order of the lines do.
        line = line.trimmed();
        if (!line.isEmpty())
            expected << QString::fromLatin1(line);
    }
    EXPECT_EQ(got, expected);
}
