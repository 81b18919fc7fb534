// The weekly payments from the main window: Edit > "&Weekly Bowler Payments" with payments typed
// on two team pages and saved with the week, a treasurer-only league's Input road, and the Print
// menu's financial printouts, which never show the dialog.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include "core/MasterRecords.h"
#include "core/Notifier.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "core/ui/frmTenvoraNx.h"
#include "finance/ui/frmCharges.h"
#include "platform/Fonts.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Builds a fresh two-team league with the main window for every test. The tests' arithmetic rests
// on its figures: three weeks bowled at a fee of 10 make 30 owed per bowler.
class WeeklyPayments : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The week tables and league constants are globals that outlive a test, so they are reset
        // before the league is built and again after the window is gone.
        ResetSharedState();
        builder.teams(2)
            .positions(3)
            .weeks(3)
            .schedule(32)
            .configure([](ConstantRec& c) {
                c.WeeklyFee = 10;
                c.WeeksToBowl = 32;
                c.TrackFinances = 1;
            })
            .build();
        window = &LoadMainForm();
    }
    void TearDown() override
    {
        UnloadMainForm();
        // No event loop runs between tests, so forms waiting in deleteLater are destroyed here,
        // before the state is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }
    // BowlerWeek is indexed slot first, while callers name the team first: row(2, 1) is
    // BowlerWeek[1][2]. The reference lets a test overwrite the live row.
    static WeekRow& row(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

    // Types `amount` into row 1's paid-today box of the page shown and leaves it with Enter.
    static void payRowOne(frmCharges& form, const QString& amount)
    {
        QLineEdit* box = form.Text3[1];
        form.activateWindow();
        box->setFocus();
        // Lets the focus change be handled before the text is selected; with everything selected,
        // "7" replaces the amount in the box instead of being added to it.
        QCoreApplication::processEvents();
        box->selectAll();
        tnxtest::typeKeys(box, amount + QStringLiteral("\r"));
        QCoreApplication::processEvents();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder builder;
    frmTenvoraNx* window = nullptr;
};

// The script is registered before the menu item is triggered, because trigger() returns only after
// the dialog has closed.
TEST_F(WeeklyPayments, PaymentsOfTwoTeamsAreSavedWithTheWeekAndTheSanctionCodesInTheRecords)
{
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmCharges", [](QDialog& d) {
        auto& form = static_cast<frmCharges&>(d);
        payRowOne(form, QStringLiteral("7"));
        form.Sanction[1][2]->click(); // "O"
        // Turns to the other team's page, so row 1 now means team 2's first bowler.
        form.Command6->click();
        QCoreApplication::processEvents();
        payRowOne(form, QStringLiteral("25"));
        form.Sanction[1][4]->click(); // "L"
        form.Command1->click();
    });
    window->mnuEdit[12]->trigger();
    EXPECT_EQ(modal.pending(), 0);

    // What the week file holds, read back.
    row(1, 1)[35] = row(1, 1)[37] = row(2, 1)[35] = row(2, 1)[37] = 0;
    // The four cells were just zeroed in memory, so the amounts checked below can only have come
    // from the file.
    LoadWeekFile();
    EXPECT_EQ(ChargesInitialized, -1);
    // Today's pre-fill of 10.00 replaced by what was typed, paid to date and plus or minus (three
    // weeks of 10.00 owed so far) following it; an untouched row keeps the pre-fill.
    for (const auto& [team, slot, today] : {std::tuple{1, 1, 7.0f}, std::tuple{2, 1, 25.0f}, std::tuple{1, 2, 10.0f}}) {
        // The trace number reads as team then slot: 12 is team 1, slot 2.
        SCOPED_TRACE(team * 10 + slot);
        const WeekRow& r = row(team, slot);
        EXPECT_EQ(r[35], today);
        // Paid to date is the sum before today plus today's payment. With nothing paid earlier, 7
        // today gives 7 to date and 7 - 30 = -23 as plus or minus.
        EXPECT_EQ(r[37], r[38] + today);
        EXPECT_EQ(r[36], r[37] - 30);
    }

    // Element 0 of a row holds the bowler's record number as a float. GetBowlerRec takes it from
    // the global RecNo and fills BowlerRecBuf, so RecNo must be set first.
    RecNo = static_cast<int16_t>(static_cast<int>(row(1, 1)[0]));
    GetBowlerRec();
    EXPECT_EQ(BowlerRecBuf.FeesPaidWhere, 2);
    EXPECT_EQ(QString(BowlerRecBuf.CardPaidDate).trimmed(), "00/00/0000");
    RecNo = static_cast<int16_t>(static_cast<int>(row(2, 1)[0]));
    GetBowlerRec();
    // The stored code is not the box's index: box 4 stores 3. It also dates the card with the
    // week's date, while box 2 above leaves the date zeroed.
    EXPECT_EQ(BowlerRecBuf.FeesPaidWhere, 3);
    EXPECT_EQ(QString(BowlerRecBuf.CardPaidDate).trimmed(), WeekDate);
}

TEST_F(WeeklyPayments, CancelReloadsTheWeekWhileTheMasterRecordsKeepTheirChanges)
{
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    tnxtest::ModalScript modal;
    modal.expect("frmCharges", [](QDialog& d) {
        auto& form = static_cast<frmCharges&>(d);
        payRowOne(form, QStringLiteral("7"));
        form.Text5[1]->setFocus();
        QCoreApplication::processEvents();
        form.Text5[1]->selectAll();
        tnxtest::typeKeys(form.Text5[1], QStringLiteral("2\r"));
        QCoreApplication::processEvents();
        form.Sanction[1][1]->click(); // "T"
        form.Command6->click();       // leaving the page stores its sanction boxes
        form.Command2->click();
    });
    // Taken before the dialog opens, so Cancel has to undo the typed 7 and whatever the dialog
    // itself filled in.
    const float before = row(1, 1)[35];
    window->mnuEdit[12]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList{"Do you wish to abort editing the charges?"});
    EXPECT_EQ(row(1, 1)[35], before);
    RecNo = static_cast<int16_t>(static_cast<int>(row(1, 1)[0]));
    GetBowlerRec();
    // Weeks exempt and the sanction code live in the bowler's master record, which reloading the
    // week does not touch.
    EXPECT_EQ(BowlerRecBuf.WeeksExempt, 2);
    EXPECT_EQ(BowlerRecBuf.FeesPaidWhere, 1);
    EXPECT_EQ(QString(BowlerRecBuf.CardPaidDate).trimmed(), WeekDate);
}

TEST_F(WeeklyPayments, ATreasurerOnlyLeaguesInputEndsInTheWeekSaveDialog)
{
    LeagueConst.TreasurerMode = 1;
    // The mode was changed in memory after the window was loaded, so the menus have to be brought
    // in line before the Input item is used.
    EnableDataMenus();
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmCharges", [](QDialog& d) { static_cast<frmCharges&>(d).Command1->click(); });
    modal.expect("frmSaveTqlFiles", [](QDialog& d) { static_cast<frmSaveTqlFiles&>(d).cmdSaveDataCancel->click(); });
    window->mnuInput[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(modal.shown(), (QStringList{"frmCharges", "frmSaveTqlFiles"}));
}

TEST_F(WeeklyPayments, TheFinancialPrintoutsNeverShowTheDialog)
{
    // Each printout in the viewer, saved as PDF, the dialog never seen.
    plat::installFontSubstitutions();
    LeagueConst.AskEditor = 0;
    LeagueConst.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
    // Runs one printout from the menu and returns its PDF as text lines per page. The scripts are
    // local, so nothing left from one printout can satisfy the next.
    const auto print = [&](int item, const QString& pdf) {
        tnxtest::MessageScript msgs;
        tnxtest::ModalScript modal;
        bool dialogSeen = false;
        modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
            // Looked up while the viewer is open, in the middle of the printout; a hidden
            // frmCharges is allowed here.
            for (QWidget* w : QApplication::topLevelWidgets())
                dialogSeen = dialogSeen || (w->objectName() == "frmCharges" && w->isVisible());
            // Opens the file dialog inside this handler, so the "CommonDialog1" step below is
            // played before the viewer is accepted.
            static_cast<frmTenvoraNxEditor&>(d).mnuFileSaveAs_Click();
            d.accept();
        });
        modal.expect("CommonDialog1", [&](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(pdf);
            d.accept();
        });
        QSignalSpy status(&LeagueNotifier(), &Notifier::statusLineChanged);
        // A stale nonzero code must not be taken for a cancel of this printout.
        RetCode = 27; // left by an earlier cancelled dialog
        window->mnuFinance[item]->trigger();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(msgs.prompts(), QStringList());
        EXPECT_EQ(OperationCode, 1160 + item);
        EXPECT_FALSE(dialogSeen);
        EXPECT_FALSE(status.isEmpty()) << "the status line is refreshed";
        // Stricter than the check in the viewer: afterwards not even a hidden frmCharges may
        // remain.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_NE(w->objectName(), "frmCharges") << "the dialog is unloaded";
        return tnxtest::pdfPages(pdf);
    };

    const QList<QStringList> report = print(1, folder.filePath(QStringLiteral("charges.pdf")));
    EXPECT_EQ(PrintoutNo, 23);
    EXPECT_EQ(ReportName, "Charges");
    ASSERT_FALSE(report.isEmpty());
    // All pages are joined, so a heading is found whichever page it falls on.
    const QString all = [&] {
        QStringList text;
        for (const QStringList& page : report)
            text << page;
        return text.join('\n');
    }();
    EXPECT_TRUE(all.contains("Bowler's Charges"));
    EXPECT_TRUE(all.contains("League Totals"));
    EXPECT_TRUE(all.contains("Total Sponsor Fees Paid to date"));

    // The payment sheets: a page per team.
    const QList<QStringList> pages = print(2, folder.filePath(QStringLiteral("sheets.pdf")));
    EXPECT_EQ(PrintoutNo, 20);
    EXPECT_EQ(ReportName, "WeeklySheets");
    ASSERT_EQ(pages.size(), 2);
    for (const QStringList& page : pages)
        EXPECT_TRUE(page.join('\n').contains("WEEKLY PAYMENT SHEET"));
}

} // namespace
