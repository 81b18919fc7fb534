// Print > "&ABC/WIBC/YABA Awards" > "&ABC Award Forms" on a league's week: three bowlers printed
// into one PDF (one letter page, three applications) and read back, the typed league block kept
// in "Constant.Tqk" and shown in the women's form, the nickname option as it was.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/ui/frmABCForm.h"
#include "awards/ui/frmAwardsForm.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

// One modal dialog run produces everything checked afterwards: the handler types the league block
// and adds three bowlers, and the test then reads back the PDF, the constants file and a second
// dialog.
TEST(AbcAwardFormE2E, ThreeBowlersPrintOnOneLetterSheetAndTheBlockIsKept)
{
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    // The settings path points into the temporary folder, at a file this test never writes, and is
    // reset in the last line so that later tests do not keep a path into a deleted folder.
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
        .bowler(2, 2, QStringLiteral("Carl"), QStringLiteral("Lee"), 1)
        .configure([](ConstantRec& c) {
            // Starts at 1 so that the 0 read inside the dialog and the 1 read after it prove both
            // the switch and its restoration.
            c.UseNicknames = 1;
            c.GamesPerSession = 3;
        })
        .build();
    WeekDate = QStringLiteral("03/07/2004");
    ASSERT_TRUE(SaveWeekFile());

    const QString out = folder.filePath(QStringLiteral("sheet%1.pdf"));
    // The job number becomes part of the file name, so job 1 writes sheet1.pdf and a second job
    // would leave a sheet2.pdf. That is how the test later tells one print job from several.
    plat::PdfPrinter pdf([&](int job, const QString&) { return out.arg(job); });
    // The backend is process-wide while pdf is a local, so the earlier one is remembered and put
    // back before pdf goes out of scope.
    plat::PrinterBackend* previous = &plat::currentPrinterBackend();
    plat::setPrinterBackend(&pdf);

    frmTenvoraNx& window = LoadMainForm();
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
    // -1 is neither option value, so the later comparison with 0 also fails if the handler never
    // reaches its reading.
    int nicknamesInside = -1;
    // Registered before the menu action, because the dialog is answered while trigger() is still
    // running. A failed ASSERT in here leaves only the lambda, not the test.
    modal.expect("frmABCForm", [&](QDialog& d) {
        auto& f = static_cast<frmABCForm&>(d);
        nicknamesInside = LeagueConst.UseNicknames;
        // Of the four bowlers built, Mary Jones has 2 as her last argument and the others 1, which
        // leaves three in the list.
        ASSERT_EQ(f.Combo1->count(), 3); // the men
        f.Text1[2]->setText(QStringLiteral("Pin Palace"));
        f.Text1[5]->setText(QStringLiteral("Monday Men"));
        for (int i = 0; i < 3; ++i) {
            f.Combo1->setCurrentIndex(i);
            f.Command2->click();
        }
        EXPECT_FALSE(f.Command5->isEnabled());
        f.Command1->click();
    });
    window.Awards[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(nicknamesInside, 0);
    EXPECT_EQ(LeagueConst.UseNicknames, 1);
    plat::setPrinterBackend(previous);

    const QString sheet = out.arg(1);
    ASSERT_TRUE(QFile::exists(sheet));
    EXPECT_FALSE(QFile::exists(out.arg(2)));
    EXPECT_EQ(tnxtest::pdfPageCount(sheet), 1);
    // 612 by 792 points at 72 to the inch is 8.5 by 11 inches.
    EXPECT_TRUE(tnxtest::pdfInfoField(sheet, QStringLiteral("Page size")).startsWith("612 x 792 pts"))
        << tnxtest::pdfInfoField(sheet, QStringLiteral("Page size")).toStdString();
    const QList<QStringList> pages = tnxtest::pdfPages(sheet);
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0].join(u'\n');
    EXPECT_EQ(text.count(QStringLiteral("ABC SPECIAL ACHIEVEMENT AWARDS APPLICATION --")), 3) << text.toStdString();
    for (const char* name : {"Carl Lee", "John Smith", "Tom Brown"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
    // The center's name stands on its underscores: counted as a word.
    const QList<QList<tnxtest::PdfWord>> words = tnxtest::pdfWords(sheet);
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(std::count_if(words[0].begin(), words[0].end(),
                  [](const tnxtest::PdfWord& w) { return w.text.contains(QStringLiteral("Palace")); }),
        3);
    EXPECT_EQ(text.count(QStringLiteral("Mail application within 20 days")), 2);

    // Opened by bare name, so this depends on the league folder still being the current directory.
    QFile constants(QStringLiteral("Constant.Tqk"));
    ASSERT_TRUE(constants.open(QIODevice::ReadOnly));
    const ConstantRec saved = decodeConstantRec(constants.read(ConstantRec::kSize));
    // Text typed into Text1[2] arrives in AwardsText6 and that of Text1[5] in LeagueName; trimming
    // leaves padding out of the comparison.
    EXPECT_EQ(saved.AwardsText6.trimmed(), "Pin Palace");
    EXPECT_EQ(saved.LeagueName.trimmed(), "Monday Men");

    // The women's form shows the center's name typed here.
    modal.expect("frmAwardsForm", [](QDialog& d) {
        auto& f = static_cast<frmAwardsForm&>(d);
        // The same value sits at index 6 here but at index 2 in the first dialog, while the league
        // name is at 5 in both.
        EXPECT_EQ(f.Text1[6]->text(), "Pin Palace");
        EXPECT_EQ(f.Text1[5]->text(), "Monday Men");
        f.Command1->click();
    });
    window.Awards[2]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    UnloadMainForm();
    UseInstallationIni(QString());
}
