// Print > "&Individual Recap Sheets" from the menu: the week picker, the recap dialog, the sheets
// shown and saved as PDF, and the weeks that stop the run.
#include "support/TempLeagueFolder.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/RequestScript.h"
#include "support/ui/ModalScript.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmBackup.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "reports/IndividualRecaps.h"
#include "reports/ui/ShowReport.h"
#include "reports/ui/frmInRecap.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as "<missing>", so a comparison with it fails visibly instead
// of passing for an empty file. Names are resolved against the current folder.
QByteArray ReadFile(const QString& name)
{
    QFile f(QDir::current().filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Each test scripts its dialogs in `modal` before it triggers the menu action, because the
// handlers run while that action is still working. Afterwards `modal.pending()` must be 0, which
// proves that every scripted dialog really came up.
class RecapMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        // The list returned by the builder starts with the start week, followed by the three
        // bowled weeks. That is why the tests use `mid(1)` for the season's weeks and `weeks[2]`
        // for the second of them.
        weeks = tnxtest::LeagueBuilder()
                    .teams(2)
                    .positions(2)
                    .subs(1)
                    .weeks(3)
                    .leagueName("Friday Mixers")
                    .teamName(1, "Eagles")
                    .bowler(1, 1, "Bob", "Smith")
                    .configure([](ConstantRec& c) {
                        // These limits become the column headings checked in the PDF. 175 and 200
                        // with a top game of 300 give 175-199 and 200-300; 450, 500, 600 and 700
                        // give 450-499, 500-599, 600-699 and 700-900, the last ending at three
                        // games of 300.
                        c.Threshold1 = 175;
                        c.Threshold2 = 200;
                        c.Threshold3 = 450;
                        c.Threshold4 = 500;
                        c.Threshold5 = 600;
                        c.Threshold6 = 700;
                        c.MaxGame = 300;
                        c.StartDate = "09/07/2004";
                        c.AskEditor = 0;
                        c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
                    })
                    .build();
        // A pending team-count week is no week of the season either.
        QFile::copy(weeks.last(), QLatin1String(kPendingWeekName));
        // Taken after the league is built and before any menu run, as the state that
        // `ExpectLoadedWeekAsBefore` compares with.
        loadedWeek = WeekFile;
        loadedWeekNo = WeekNo;
        window = &LoadMainForm();
    }
    void TearDown() override
    {
        UnloadSimpleViewer();
        UnloadMainForm();
        // The fixture's temporary folder is removed after this, and some platforms refuse to
        // delete a folder that is still the current one.
        QDir::setCurrent(QDir::tempPath());
    }

    // The picker: the season's weeks without the start week, all chosen; OK.
    void PickAllWeeks()
    {
        modal.expect("frmBackup", [this](QDialog& d) {
            auto& picker = static_cast<frmBackup&>(d);
            EXPECT_EQ(picker.windowTitle(), "Individual Recaps");
            // The pending week copied in `SetUp` would show here as an extra entry and fail the
            // comparison.
            EXPECT_EQ(picker.Entries(), weeks.mid(1));
            EXPECT_EQ(picker.Selection(), std::vector<bool>(3, true));
            picker.Command1->click();
        });
    }
    // The dialog: the team and Bob ticked; OK.
    void TickEaglesAndBob()
    {
        modal.expect("frmInRecap", [](QDialog& d) {
            auto& recap = static_cast<frmInRecap&>(d);
            EXPECT_FALSE(recap.Command1->isEnabled());
            // `item()` returns null beyond the end of the list, so the count is checked before the
            // entries are used.
            ASSERT_GE(recap.List1->count(), 2);
            EXPECT_EQ(recap.List1->item(0)->text(), "** Eagles");
            EXPECT_EQ(recap.List1->item(1)->text(), "     Bob Smith");
            recap.List1->item(0)->setCheckState(Qt::Checked);
            recap.List1->item(1)->setCheckState(Qt::Checked);
            EXPECT_TRUE(recap.Command1->isEnabled());
            recap.Command1->click();
        });
    }
    // A run must put back the loaded week, keep the start week's file and leave no picker loaded,
    // whether it finished, stopped or was cancelled.
    void ExpectLoadedWeekAsBefore()
    {
        EXPECT_EQ(WeekFile, loadedWeek);
        EXPECT_EQ(WeekNo, loadedWeekNo);
        EXPECT_TRUE(plat::fileExists(QDir::currentPath(), "00Start.Tql"));
        EXPECT_EQ(BackupFormIfLoaded(), nullptr);
    }

    QTemporaryDir folder;
    QStringList weeks;
    QString loadedWeek;
    int16_t loadedWeekNo = 0;
    frmTenvoraNx* window = nullptr;
    tnxtest::ModalScript modal;
};

TEST_F(RecapMenuTest, TheSheetsFromTheMenuToThePdf)
{
    PickAllWeeks();
    TickEaglesAndBob();
    const QString pdf = folder.filePath("recaps.pdf");
    // Save As opens the file dialog from inside this handler, so the next expectation is answered
    // before `d.accept()` closes the editor.
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        static_cast<frmTenvoraNxEditor&>(d).mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    tnxtest::MessageScript msgs;
    window->mnuPrint[9]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(ReportName, "PrintInRecapSheet");
    EXPECT_EQ(PrintoutNo, 11);
    ExpectLoadedWeekAsBefore();
    // The file covers the whole league, not just the two ticked entries: two teams, four lineup
    // bowlers and one sub for each of three weeks, at 111 bytes each, make 2331 bytes.
    EXPECT_EQ(ReadFile(kRecapsFileName).size(), 3 * (2 + 4 + 1) * 111);

    // Two sheets, each on a page of its own; the week lines oldest first.
    const QList<QStringList> pages = tnxtest::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    QStringList bob;
    for (const QString& line : pages[1])
        bob << line.mid(3); // the margin of 360 twips is three columns of a 6-point pitch
    ASSERT_GE(bob.size(), 8);
    EXPECT_TRUE(bob[0].startsWith("Friday Mixers")) << bob[0].toStdString();
    EXPECT_EQ(bob[0].indexOf("From 09/07/2004 To "), 50);
    EXPECT_EQ(bob[1], "Bob Smith");
    // One line beginning with a date for each of the three chosen weeks.
    EXPECT_EQ(bob.filter(QRegularExpression("^\\d\\d/\\d\\d ")).size(), 3);
    // `indexOf` gives -1 when no line matches, so "> 0" asks for a heading that exists and is not
    // the first line.
    EXPECT_EQ(bob.indexOf(QRegularExpression("^175-199 +200-300 +450-499 +500-599 +600-699 +700-900$")) > 0, true);
    EXPECT_TRUE(pages[0][1].mid(3).startsWith("** Eagles"));
}

// Both cases damage the same week file, which the picker still offers. A week of another edition
// ends the run with a message alone; an empty one also shows a report explaining what to do.
TEST_F(RecapMenuTest, WeeksThatStopTheRun)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList prompts;
        bool shown;
    };
    const QString week = weeks[2];
    const QString notComplete = week + " is not complete and needs to be re entered or deleted.";
    const Case cases[] = {
        {"another edition", "JD , 1.1.00 , 09/14/2004\r\n", {kRecapOtherEdition}, false},
        {"an empty week file", "", {notComplete}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block closes the file, so the new bytes are written out before the menu
            // run reads it.
            QFile f(week);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        // The previous case used up its expectations, so each pass queues both dialogs anew.
        PickAllWeeks();
        TickEaglesAndBob();
        tnxtest::MessageScript msgs;
        tnxtest::RequestScript requests;
        QByteArray shown;
        // Screen.Txt is read at the moment the report is requested, so the check sees what the
        // user would be shown.
        requests.answer("ShowReport", [&] { shown = ReadFile("Screen.Txt"); });
        window->mnuPrint[9]->trigger();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(msgs.prompts(), c.prompts);
        EXPECT_EQ(requests.shown(), c.shown ? QStringList{"ShowReport"} : QStringList());
        if (c.shown) {
            // The text is compared byte for byte, so its spelling, trailing blanks and line ends
            // must match the program's exactly.
            EXPECT_EQ(shown, (notComplete + "\r\n"
                              "Go to files and Open now load in the week before this week and \r\n"
                              "re enter the scores for " + week + ".\r\n"
                              "You can also delete this file by deslecting it from the list of weeks \r\n"
                              "before doing the individual recap sheets.\r\n"
                              "To permanetly remove this file, go to files and delete " + week + ".\r\n")
                                 .toLatin1());
        }
        ExpectLoadedWeekAsBefore();
    }
}

TEST_F(RecapMenuTest, CancelledPickerOrDialogShowsNothing)
{
    // Only the picker is scripted for the first run: cancelling it must end the run before the
    // recap dialog.
    modal.expect("frmBackup", [](QDialog& d) { d.reject(); });
    tnxtest::RequestScript requests;
    window->mnuPrint[9]->trigger();
    PickAllWeeks();
    modal.expect("frmInRecap", [](QDialog& d) {
        auto& recap = static_cast<frmInRecap&>(d);
        // "Total" ticks every entry; Esc cancels.
        recap.Option1[1]->click();
        EXPECT_EQ(recap.TickedNames().size(), recap.List1->count());
        d.reject();
    });
    window->mnuPrint[9]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    // `requests` lives through both runs, so an empty list means that neither cancellation led to
    // a report.
    EXPECT_EQ(requests.shown(), QStringList());
    ExpectLoadedWeekAsBefore();
}

} // namespace
