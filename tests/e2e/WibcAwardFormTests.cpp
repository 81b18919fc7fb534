// Print > "&ABC/WIBC/YABA Awards" > "&WIBC Award Form" on a league's week: a woman chosen, two
// achievements ticked, two copies printed into PDF files and read back, the dialog shown again
// and left by "E&xit", the league block kept in "Constant.Tqk".
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/ui/frmAwardsForm.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

// Builds a two-team league in a temporary folder, swaps the printer for one writing PDF files, and
// queues the typed copy count and a handler for each dialog showing before the menu action is
// triggered. Triggering runs the dialog through both showings, so the checks after it see the
// finished state. The first handler fills in and prints; the second sees a fresh form and leaves.
// The printer and the installation settings are process-wide and are set again before the test
// ends.
TEST(WibcAwardFormE2E, TwoCopiesPrintAsTwoLegalJobsAndTheFormComesBackUntilExit)
{
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
    ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
    tnxtest::LeagueBuilder()
        .teams(2)
        .positions(2)
        .lineupSize(2)
        .subs(0)
        .bowler(1, 1, QStringLiteral("John"), QStringLiteral("Smith"), 1)
        .bowler(1, 2, QStringLiteral("Mary"), QStringLiteral("Jones"), 2)
        .bowler(2, 1, QStringLiteral("Tom"), QStringLiteral("Brown"), 1)
        .bowler(2, 2, QStringLiteral("Ann"), QStringLiteral("Lee"), 2)
        .configure([](ConstantRec& c) {
            // Starts at 1 so that the form's temporary 0 can be told from the value put back
            // afterwards.
            c.UseNicknames = 1;
            // With legal paper allowed the page must be 612 x 1008 points, which is 8.5 x 14
            // inches at 72 points an inch.
            c.NoLegalPaper = 0;
            c.GamesPerSession = 3;
        })
        .build();
    WeekDate = QStringLiteral("03/07/2004");
    ASSERT_TRUE(SaveWeekFile());

    const QString out = folder.filePath(QStringLiteral("copy%1.pdf"));
    // Each job gets its own file by number, so job 1 goes to copy1.pdf. The lambda holds the name
    // pattern by reference, so the pattern must outlive the printer.
    plat::PdfPrinter pdf([&](int job, const QString&) { return out.arg(job); });
    plat::PrinterBackend* previous = &plat::currentPrinterBackend();
    plat::setPrinterBackend(&pdf);

    frmTenvoraNx& window = LoadMainForm();
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
    // Answers the question for the number of copies; it has to be queued before the action runs.
    msgs.type(QStringLiteral("2"));
    int nicknamesInside = -1;
    modal.expect("frmAwardsForm", [&](QDialog& d) {
        auto& f = static_cast<frmAwardsForm&>(d);
        nicknamesInside = LeagueConst.UseNicknames;
        // Four bowlers are in the league but two are listed, and Mary is the second row although
        // she was entered before Ann.
        ASSERT_EQ(f.List1->count(), 2);
        f.List1->setCurrentRow(1); // "Mary Jones"
        EXPECT_EQ(f.Text2[0]->text(), "Mary Jones");
        f.Text1[3]->setText(QStringLiteral("Metro WBA"));
        f.Text1[13]->setText(QStringLiteral("Mary Jones"));
        f.Check1[0]->click();
        f.Check2[2]->click();
        f.Command2->click();
    });
    modal.expect("frmAwardsForm", [](QDialog& d) {
        auto& f = static_cast<frmAwardsForm&>(d);
        // Made afresh: nothing chosen, the block kept.
        EXPECT_EQ(f.Command1->text(), "E&xit");
        EXPECT_EQ(f.List1->currentRow(), -1);
        EXPECT_EQ(f.Text2[0]->text(), "");
        EXPECT_FALSE(f.Check1[0]->isChecked());
        EXPECT_EQ(f.Text1[3]->text(), "Metro WBA");
        f.Command1->click();
    });
    window.Awards[2]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.pendingTexts(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(nicknamesInside, 0);
    EXPECT_EQ(LeagueConst.UseNicknames, 1);
    // The backend is held by address and the PDF printer is a local, so the earlier one must be
    // back before this scope ends.
    plat::setPrinterBackend(previous);

    for (int job = 1; job <= 2; ++job) {
        const QString file = out.arg(job);
        ASSERT_TRUE(QFile::exists(file)) << job;
        EXPECT_EQ(tnxtest::pdfPageCount(file), 1);
        EXPECT_TRUE(tnxtest::pdfInfoField(file, QStringLiteral("Page size")).startsWith("612 x 1008 pts"))
            << tnxtest::pdfInfoField(file, QStringLiteral("Page size")).toStdString();
        const QList<QList<tnxtest::PdfWord>> pages = tnxtest::pdfWords(file);
        ASSERT_EQ(pages.size(), 1);
        bool found = false;
        QStringList words;
        for (int i = 0; i + 1 < pages[0].size(); ++i) {
            words << pages[0][i].text;
            if (pages[0][i].text == "Points" && pages[0][i + 1].text == "Earned") {
                found = true;
                // 9000 twips (450 pt) right of the quarter-inch margin, 12 pt type.
                EXPECT_NEAR(pages[0][i].xMin, 18 + 450, 1.5);
                EXPECT_NEAR(pages[0][i].yMax - pages[0][i].yMin, 12, 2);
            }
        }
        // The position checks run only when "Points Earned" is met; without this a page lacking
        // the heading would pass.
        EXPECT_TRUE(found);
        EXPECT_TRUE(words.contains("Metro")) << words.join(u' ').toStdString();
        EXPECT_TRUE(words.contains("Mary"));
    }
    // Two copies mean exactly two jobs, so no third file may exist.
    EXPECT_FALSE(QFile::exists(out.arg(3)));

    QFile constants(QStringLiteral("Constant.Tqk"));
    ASSERT_TRUE(constants.open(QIODevice::ReadOnly));
    const ConstantRec saved = decodeConstantRec(constants.read(ConstantRec::kSize));
    EXPECT_EQ(saved.Association.trimmed(), "Metro WBA");
    EXPECT_EQ(saved.AwardsText13.trimmed(), "Mary Jones");
    UnloadMainForm();
    UseInstallationIni(QString());
}
