// The week-file dialogs: loading, saving, deleting, renaming and previewing week files of the
// open league, and the search for the week before the loaded one.
#include "LeagueFolders.h"
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"
#include "support/QtPrint.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmDeleteFiles.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmReNameFile.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Help.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTextBrowser>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tnxtest;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A league "Tuesday" of `weeks` weeks opened in its folder with its newest week loaded.
class WeekDialogsTest : public ::testing::Test {
protected:
    // Closes week forms that a test left open, before the data folder under them goes away.
    void TearDown() override { UnloadWeekForms(); }

    // Returns the week file names, oldest first. The list has one more entry than `weeks`, because
    // it begins with the start week: open(3) gives 00Start, 01Sep14, 02Sep21 and 03Sep28. Row
    // numbers in the tests below count from that start week.
    QStringList open(int weeks)
    {
        const QStringList files = data.league(QStringLiteral("Tuesday"), weeks);
        // The tests and the dialogs use bare file names, so the league's folder has to be the
        // current one before anything is loaded.
        QDir::setCurrent(data.leaguePath("Tuesday"));
        LeagueFolder = QStringLiteral("Tuesday");
        // Must be set before LoadWeekFile, which has no parameter and reads the week named here.
        WeekFile = files.last();
        LoadConstants();
        LoadWeekFile();
        EXPECT_EQ(RetCode, 0);
        return files;
    }

    // A file that cannot be opened gives the same empty result as an empty file, so callers
    // compare with content they know is not empty.
    static QByteArray bytesOf(const QString& name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Delivers the key press directly, so the box needs neither focus nor a visible window. The
    // key code is 0 and the character travels as text, so a handler under test has to judge the
    // text.
    static void type(QWidget* box, QChar c)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }

    DataFolder data;
};

} // namespace

TEST(FindPrevWeekFile, GivesTheWeekBeforeTheLoadedOne)
{
    const QStringList weeks = {"00Start.Tql", "01Sep14.Tql", "02Sep21.Tql", "03Sep28.Tql"};
    // `selected` is a row of the list, or -1 for no selection; `previous` is the expected
    // PrevWeekFile.
    struct Case {
        QStringList list;
        QString weekFile;
        int selected;
        QString previous;
    };
    // The loaded week's name decides first: 02Sep21 gives 01Sep14 without a selection. The
    // selection matters when the loaded week is the first entry: row 2 is 02Sep21, so the entry
    // before it is 01Sep14. With no selection there is nothing earlier and the result is empty.
    const Case cases[] = {
        {weeks, "02Sep21.Tql", -1, "01Sep14.Tql"},
        {weeks, "03Sep28.Tql", 3, "02Sep21.Tql"},
        {weeks, "", 3, "03Sep28.Tql"},            // nothing loaded: the newest week
        {weeks, "09Nov09.Tql", -1, "03Sep28.Tql"}, // not in the list: the newest week
        {weeks, "00Start.Tql", 2, "01Sep14.Tql"},  // the first: the entry before the selected one
        {weeks, "00Start.Tql", -1, ""},
        {{}, "", -1, ""},
    };
    for (const Case& c : cases) {
        WeekFile = c.weekFile;
        // A leftover value shows that the function clears PrevWeekFile when there is no earlier
        // week, instead of leaving the old name.
        PrevWeekFile = "stale";
        FindPrevWeekFile(c.list, c.selected);
        EXPECT_EQ(PrevWeekFile, c.previous) << c.weekFile.toStdString() << " selected " << c.selected;
    }
    // This test has no fixture, so it clears the shared names itself.
    ResetSharedState();
}

TEST_F(WeekDialogsTest, TheLoadDialogOpensOnTheNewestWeekAndLoadsTheChosenOne)
{
    open(3);
    MessageScript msgs;
    ModalScript modal;
    // The handler has to be registered first, because RunModal does not return until the dialog
    // closes. The cast to a reference throws if another kind of dialog turns up.
    modal.expect("frmLoadData", [](QDialog& d) {
        auto& load = dynamic_cast<frmLoadData&>(d);
        EXPECT_EQ(load.windowTitle(), "Load Data");
        EXPECT_EQ(load.Text1->text(), "Tuesday");
        // Three weeks and the start week.
        EXPECT_EQ(load.File1->count(), 4);
        EXPECT_EQ(load.ChosenFile(), "03Sep28.Tql");
        EXPECT_EQ(load.Label1->text(), "03SEP28.TQL");
        EXPECT_TRUE(load.Command4->isEnabled());
        // Row 1 is 01Sep14, an older week than the one loaded, so the checks after the dialog can
        // tell a real load from no change.
        load.File1->setCurrentRow(1);
        load.Command1->click();
    });
    plat::RunModal(LoadDataForm());
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_EQ(WeekFile, "01Sep14.Tql");
    EXPECT_EQ(WeekNo, 1);
    // The form is unloaded when it closes, so the next LoadDataForm call starts with a new one.
    EXPECT_EQ(LoadDataFormIfLoaded(), nullptr);
}

TEST_F(WeekDialogsTest, TheLoadDialogsCancelAndAnEmptyFolder)
{
    open(2);
    {
        // The inner block ends these two scripts before the second pair is created for the empty
        // folder.
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmLoadData", [](QDialog& d) { dynamic_cast<frmLoadData&>(d).Command2->click(); });
        plat::RunModal(LoadDataForm());
        // Cancel reports 27 through RetCode and leaves the loaded week's name alone.
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(WeekFile, "02Sep21.Tql");
        EXPECT_EQ(LoadDataFormIfLoaded(), nullptr);
    }
    for (const QString& name : WeekFileList())
        QFile::remove(name);
    MessageScript msgs;
    ModalScript modal;
    // The handler touches nothing, so the single prompt comes from the dialog finding an empty
    // folder.
    modal.expect("frmLoadData", [](QDialog&) {});
    plat::RunModal(LoadDataForm());
    EXPECT_EQ(msgs.prompts(), QStringList{"No Files were found"});
}

TEST_F(WeekDialogsTest, LoadingAWeekThatDoesNotReadIsReported)
{
    open(3);
    QFile bad("02Sep21.Tql");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Leaves just a first line in the file, so reading it as a week has to fail.
    bad.write("QM , 1.0.0 , 09/21/2004\r\n");
    bad.close();
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmLoadData", [](QDialog& d) {
        auto& load = dynamic_cast<frmLoadData&>(d);
        load.File1->setCurrentRow(2);
        load.Command1->click();
    });
    plat::RunModal(LoadDataForm());
    ASSERT_EQ(msgs.messages().size(), 1u);
    EXPECT_TRUE(msgs.lastPrompt().startsWith("02Sep21.Tqlwill not load properly"));
    // The failure code stays in RetCode for the caller, and the data menus go off, so a week that
    // was not read properly cannot be worked on from them.
    EXPECT_EQ(RetCode, 2733);
    EXPECT_FALSE(DataMenusEnabled());
}

TEST_F(WeekDialogsTest, TheSaveDialogProposesTheWeeksName)
{
    struct Case {
        const char* what;
        int16_t week;
        QString weekDate, scheduled, weekFile, reportName;
        QString weekBox, nameBox;
        bool okEnabled;
    };
    // Normally the name comes from WeekNo and the date: week 5 on 10/12/2004 gives 05 and Oct12,
    // although 04Oct05.Tql is loaded. With "Save As" the loaded file's own name is split instead,
    // giving 03 and Sep28. A name beginning with 99 is split the same way, and week 0 always
    // proposes 00 and Start.
    const Case cases[] = {
        {"start week", 0, "09/07/2004", "", "00Start.Tql", "", "00", "Start", true},
        {"week 5 in October", 5, "10/12/2004", "10/12/2004", "04Oct05.Tql", "", "05", "Oct12", true},
        {"save as", 5, "10/12/2004", "10/12/2004", "03Sep28.Tql", "Save As", "03", "Sep28", true},
        {"changed teams", 5, "10/12/2004", "10/12/2004", "99xxxxx.Tql", "", "99", "xxxxx", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeekNo = c.week;
        WeekDate = c.weekDate;
        // The date field of the record is filled to ten characters, so an empty schedule becomes
        // ten blanks and not an empty string.
        LaneRecord.WeekDate = c.scheduled.leftJustified(10);
        WeekFile = c.weekFile;
        ReportName = c.reportName;
        frmSaveTqlFiles& save = SaveTqlFilesForm();
        EXPECT_EQ(save.lblSaveDataMessage->text(), SaveDataExampleText());
        // The form is never shown here, so the step that fills the boxes is called directly.
        // Before it, the label still has the example text.
        save.Form_Activate();
        EXPECT_EQ(save.Text2->text(), c.weekBox);
        EXPECT_EQ(save.Text1->text(), c.nameBox);
        EXPECT_EQ(save.cmdSaveDataOK->isEnabled(), c.okEnabled);
        // The "Save As" request is used up on activation, so a later ordinary save does not take
        // it for its own.
        EXPECT_EQ(ReportName, "");
        if (c.weekFile.startsWith("99")) {
            EXPECT_TRUE(save.lblSaveDataMessage->text().startsWith("99xxxxx.Tql is a temporary file"));
        }
        // Unloads the form so that the next case starts from a new one and not from boxes already
        // filled.
        UnloadWeekForms();
    }
    ResetSharedState();
}

TEST_F(WeekDialogsTest, TheSaveDialogTakesOnlyItsCharactersAndNeedsAFiveCharacterName)
{
    frmSaveTqlFiles& save = SaveTqlFilesForm();
    MessageScript msgs;
    save.Text2->clear();
    // The digit is taken; the letter and the slash are refused with one beep each.
    for (QChar c : QString("4a/"))
        type(save.Text2, c);
    EXPECT_EQ(save.Text2->text(), "4");
    save.Text1->clear();
    // The dot and the slash are refused, which makes four beeps together with the two from the
    // week box.
    for (QChar c : QString("Oc./t1"))
        type(save.Text1, c);
    EXPECT_EQ(save.Text1->text(), "Oct1");
    EXPECT_EQ(msgs.beeps(), 4);
    // "Oct1" has four characters, one too few; the 2 typed next makes it five and enables the
    // button. The single digit in the week box does not hold it back.
    EXPECT_FALSE(save.cmdSaveDataOK->isEnabled());
    type(save.Text1, '2');
    EXPECT_TRUE(save.cmdSaveDataOK->isEnabled());
    // Pasted text with a separator is refused as a whole.
    save.Text1->selectAll();
    // The old text is selected and would be replaced if the paste were accepted, so "Oct12" must
    // survive the refusal.
    save.Text1->insert("../x");
    EXPECT_EQ(save.Text1->text(), "Oct12");
}

TEST_F(WeekDialogsTest, TheSaveDialogsOkWritesTheWeekAndItsCancelOnlyNamesIt)
{
    open(3);
    {
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmSaveTqlFiles", [&](QDialog& d) {
            auto& save = dynamic_cast<frmSaveTqlFiles&>(d);
            save.Text2->clear();
            // An empty week number is caught on OK: the dialog beeps, says what is missing and
            // stays open, so the same handler can correct the box and try again.
            save.cmdSaveDataOK->click();
            EXPECT_TRUE(save.isVisible());
            EXPECT_EQ(msgs.prompts(), QStringList{"You must enter the week number here 0 - 99"});
            EXPECT_EQ(msgs.beeps(), 1);
            // One digit is enough here; the file name gets it as two, 04Oct05.Tql.
            save.Text2->setText("4");
            save.Text1->setText("Oct05");
            save.cmdSaveDataOK->click();
        });
        plat::RunModal(SaveTqlFilesForm());
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(WeekFile, "04Oct05.Tql");
        EXPECT_TRUE(QFile::exists("04Oct05.Tql"));
        EXPECT_EQ(SaveTqlFilesFormIfLoaded(), nullptr);
    }
    const QStringList before = WeekFileList();
    ModalScript modal;
    modal.expect("frmSaveTqlFiles", [](QDialog& d) {
        auto& save = dynamic_cast<frmSaveTqlFiles&>(d);
        // The week box keeps its proposal of 03, because the loaded week is still number 3
        // although it was just saved under another name.
        save.Text1->setText("Sep29");
        save.cmdSaveDataCancel->click();
    });
    plat::RunModal(SaveTqlFilesForm());
    EXPECT_EQ(RetCode, 27);
    // Cancel still puts the chosen name into WeekFile, but no such file is written, as the
    // unchanged list shows. A caller has to look at RetCode 27 before it uses the name as a file.
    EXPECT_EQ(WeekFile, "03Sep29.Tql");
    EXPECT_EQ(WeekFileList(), before);
}

TEST_F(WeekDialogsTest, TheRenameDialogChecksEachBox)
{
    // Set before the form is created, because the form splits this name into its boxes: two
    // characters of week, three of month, two of day.
    WeekFile = "05Oct12.Tql";
    frmReNameFile& rename = ReNameFileForm();
    EXPECT_EQ(rename.Label6->text(), "Rename 05Oct12.Tql to");
    EXPECT_EQ(rename.Text1[0]->text(), "05");
    EXPECT_EQ(rename.Text1[1]->text(), "Oct");
    EXPECT_EQ(rename.Text1[2]->text(), "12");
    struct Case {
        // `box` is 0 for the week, 1 for the month and 2 for the day. `kept` is the text after the
        // box has tidied it, and an empty `refusal` means the entry is valid.
        int box;
        QString typed, kept, refusal;
    };
    const QString week = "Must be a week number from 00 to 99";
    const QString month = " Must be a a month from Jan to Dec, or xx";
    const QString day = "Must be the date bowled in two digits, xx or rt";
    // Valid entries are tidied: 5 becomes 05, DEC becomes Dec and xX becomes xx. Zero is a good
    // week, the start week, but not a day. Days run to 31, with 99, xx and rt also taken; "Sta"
    // and "rt" together let the name 00Start be entered.
    const Case cases[] = {
        {0, "5", "05", ""},  {0, "99", "99", ""},    {0, "0", "00", ""},   {0, "a1", "", week}, {0, "", "", week},
        {1, "jan", "Jan", ""}, {1, "DEC", "Dec", ""}, {1, "sta", "Sta", ""}, {1, "xX", "xx", ""},
        {1, "Jam", "", month}, {2, "5", "05", ""},    {2, "31", "31", ""},  {2, "99", "99", ""},
        {2, "32", "", day},   {2, "00", "", day},     {2, "0", "", day},    {2, "RT", "rt", ""},
        {2, "rt", "rt", ""},  {2, "Xx", "xx", ""},    {2, "/.", "", day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("box %1 typed \"%2\"").arg(c.box).arg(c.typed).toStdString());
        MessageScript msgs;
        // A refusal disables the button, so it is switched on again to keep one case from
        // affecting the next.
        rename.Command1->setEnabled(true);
        rename.Text1[c.box]->setText(c.typed);
        // Called directly in place of a real focus change; it returns whether the entry is valid.
        const bool valid = rename.Text1_LostFocus(c.box);
        EXPECT_EQ(valid, c.refusal.isEmpty());
        EXPECT_EQ(rename.Command1->isEnabled(), valid);
        if (valid) {
            EXPECT_EQ(rename.Text1[c.box]->text(), c.kept);
            EXPECT_TRUE(msgs.messages().empty());
        } else {
            EXPECT_EQ(msgs.prompts(), QStringList{c.refusal});
            // The month box refuses without a beep, the other two with one.
            EXPECT_EQ(msgs.beeps(), c.box == 1 ? 0 : 1);
        }
    }
    // The label follows the boxes as they change, without a focus change: 07, Nov and rt give
    // 07Novrt.Tql.
    rename.Text1[0]->setText("07");
    rename.Text1[1]->setText("Nov");
    rename.Text1[2]->setText("rt");
    EXPECT_EQ(rename.Label8->text(), "07Novrt.Tql");
}

TEST_F(WeekDialogsTest, RenamingNeverOverwritesAnotherWeek)
{
    open(3);
    // Read before any attempt, so the comparison after the loop shows that the existing week was
    // not touched.
    const QByteArray target = bytesOf("02Sep21.Tql");
    struct Case {
        QString month, day;
        QString error;
    };
    // A second file whose name differs in case from the one the dialog builds. SEP and 22 lead to
    // 02Sep22.Tql, which must count as taken by 02sep22.tql, and the message gives the name as it
    // is on disk.
    QFile::copy("02Sep21.Tql", "02sep22.tql");
    for (const Case& c : {Case{"Sep", "21", "File already exists: 02Sep21.Tql"}, Case{"SEP", "22", "File already exists: 02sep22.tql"}}) {
        MessageScript msgs;
        WeekFile = "01Sep14.Tql";
        frmReNameFile& rename = ReNameFileForm();
        rename.Text1[0]->setText("02");
        rename.Text1[1]->setText(c.month);
        rename.Text1[2]->setText(c.day);
        // Reset so that the 27 below belongs to this attempt.
        RetCode = 0;
        rename.Command1_Click();
        EXPECT_EQ(msgs.prompts(), QStringList{c.error});
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(WeekFile, "01Sep14.Tql");
        EXPECT_TRUE(QFile::exists("01Sep14.Tql"));
        UnloadWeekForms();
    }
    EXPECT_EQ(bytesOf("02Sep21.Tql"), target);

    MessageScript msgs;
    WeekFile = "01Sep14.Tql";
    frmReNameFile& rename = ReNameFileForm();
    // The day is set without leaving the box, and the file still becomes 01Sep05.Tql, so the
    // button tidies the boxes itself before renaming.
    rename.Text1[2]->setText("5");
    rename.Command1_Click();
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_EQ(WeekFile, "01Sep05.Tql");
    EXPECT_TRUE(QFile::exists("01Sep05.Tql"));
    EXPECT_FALSE(QFile::exists("01Sep14.Tql"));

    // The re-input snapshot saved with the week renamed names it anew; one of another week stays.
    for (const QString& named : {QString("01Sep05.Tql"), QString("02Sep21.Tql")}) {
        SCOPED_TRACE(named.toStdString());
        // Stands for the lines ahead of the week name in the snapshot. Its blanks and line breaks
        // are irregular on purpose of the check: they must come back byte for byte.
        const QByteArray season = " 1  2 \r\n 3 ";
        QFile snapshot("RedoScores.tqk");
        ASSERT_TRUE(snapshot.open(QIODevice::WriteOnly | QIODevice::Truncate));
        snapshot.write(season + "\r\n\"" + named.toLatin1() + "\"\r\n");
        snapshot.close();
        WeekFile = "01Sep05.Tql";
        frmReNameFile& again = ReNameFileForm();
        again.Text1[2]->setText("6");
        again.Command1_Click();
        EXPECT_EQ(WeekFile, "01Sep06.Tql");
        // The quoted name changes to 01Sep06.Tql when it named the renamed week; a snapshot of
        // 02Sep21.Tql has to stay exactly as written.
        EXPECT_EQ(bytesOf("RedoScores.tqk"),
                  season + "\r\n\"" + (named == "01Sep05.Tql" ? "01Sep06.Tql" : named).toLatin1() + "\"\r\n");
        // Gives the file its old name back, so the second round finds 01Sep05.Tql again.
        QFile::rename("01Sep06.Tql", "01Sep05.Tql");
    }
}

TEST_F(WeekDialogsTest, RenamingTheLoadedWeekFromTheLoadDialogKeepsItsNameInStep)
{
    open(3);
    MessageScript msgs;
    ModalScript modal;
    // Both handlers are registered before the load dialog runs, because the rename dialog opens
    // while the first handler is still at work.
    modal.expect("frmLoadData", [](QDialog& d) {
        auto& load = dynamic_cast<frmLoadData&>(d);
        // Returns once the rename dialog has closed, so the lines after it see the list already
        // refreshed.
        load.Command4->click();
        // Shown again on the newest week, the renamed one.
        EXPECT_TRUE(load.isVisible());
        EXPECT_EQ(load.ChosenFile(), "03Sep29.Tql");
        load.Command2->click();
    });
    modal.expect("frmReNameFile", [](QDialog& d) {
        auto& rename = dynamic_cast<frmReNameFile&>(d);
        rename.Text1[2]->setText("29");
        rename.Command1->click();
    });
    plat::RunModal(LoadDataForm());
    // The load dialog was cancelled, yet WeekFile has the new name: the loaded week's file was
    // renamed, and the old name would point at nothing.
    EXPECT_EQ(WeekFile, "03Sep29.Tql");
    EXPECT_TRUE(QFile::exists("03Sep29.Tql"));
    EXPECT_FALSE(QFile::exists("03Sep28.Tql"));
}

TEST_F(WeekDialogsTest, PreviewingAnotherWeekLeavesTheLoadedWeekInMemory)
{
    open(3);
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmLoadData", [&](QDialog& d) {
        auto& load = dynamic_cast<frmLoadData&>(d);
        load.File1->setCurrentRow(1);
        // The chosen week's standing sheet, without the comment editor (which would be an
        // unexpected dialog here).
        modal.expect("frmPrintPreview", [](QDialog& preview) {
            EXPECT_EQ(preview.windowTitle(), "Print Preview");
            QFile rtf(QStringLiteral("Screen.Rtf"));
            EXPECT_TRUE(rtf.open(QIODevice::ReadOnly));
            // Row 1 is the week of 09/14, while the loaded week is 09/28, so this date shows that
            // the sheet was made from the chosen file.
            EXPECT_TRUE(rtf.readAll().contains("Date Bowled: 09/14/"));
            preview.accept();
        });
        load.Command5->click();
        EXPECT_TRUE(load.isVisible());
        EXPECT_EQ(msgs.messages().size(), 0u);
        // Checked while the load dialog is still open: the loaded week must be back as soon as the
        // preview closes, not just after the dialog ends.
        EXPECT_EQ(WeekFile, "03Sep28.Tql");
        EXPECT_EQ(WeekNo, 3);
        load.Command2->click();
    });
    plat::RunModal(LoadDataForm());
    EXPECT_EQ(WeekFile, "03Sep28.Tql");
    EXPECT_EQ(WeekNo, 3);
}

TEST_F(WeekDialogsTest, DeletingTheNewestOfFiveFilesLoadsTheFourth)
{
    TestTrash trash;
    // Four weeks and the start week, so row 4 is 04Oct05, the week now loaded.
    ASSERT_EQ(open(4).size(), 5);
    MessageScript msgs;
    msgs.answer(plat::IDYES);
    ModalScript modal;
    modal.expect("frmDeleteFiles", [](QDialog& d) {
        auto& del = dynamic_cast<frmDeleteFiles&>(d);
        // This button needs a chosen file and stays off until a row is selected.
        EXPECT_FALSE(del.Command4->isEnabled());
        del.File1->setCurrentRow(4);
        EXPECT_TRUE(del.Command4->isEnabled());
        del.Command1->click();
    });
    plat::RunModal(DeleteFilesForm());
    EXPECT_EQ(msgs.prompts(), QStringList{"Are you sure you want to move 04Oct05.Tql to the trash?"});
    EXPECT_TRUE(trash.holds("04Oct05.Tql"));
    // The loaded file is gone, so the newest one left, 03Sep28, is loaded in its place.
    EXPECT_EQ(WeekFile, "03Sep28.Tql");
    EXPECT_EQ(WeekNo, 3);
    EXPECT_EQ(DeleteFilesFormIfLoaded(), nullptr);
}

TEST_F(WeekDialogsTest, AnOlderWeekDeletedLeavesTheLoadedWeekAndADeclinedOrFailedMoveChangesNothing)
{
    TestTrash trash;
    open(4);
    MessageScript msgs;
    // Used in this order: No for the declined move, Yes for the one that fails, Yes for the one
    // that works.
    msgs.answer({plat::IDNO, plat::IDYES, plat::IDYES});
    ModalScript modal;
    modal.expect("frmDeleteFiles", [&](QDialog& d) {
        auto& del = dynamic_cast<frmDeleteFiles&>(d);
        del.File1->setCurrentRow(2);
        del.Command1->click(); // declined
        EXPECT_TRUE(del.isVisible());
        EXPECT_TRUE(QFile::exists("02Sep21.Tql"));
        QFile::remove("02Sep21.Tql"); // gone before the move: the move fails
        del.Command1->click();
        EXPECT_EQ(msgs.lastPrompt(), "Can't delete 02Sep21.Tql");
        EXPECT_TRUE(del.isVisible());
        // Row 1 is 01Sep14. The dialog stayed open after both earlier attempts, so the same
        // instance carries out this move.
        del.File1->setCurrentRow(1);
        del.Command1->click();
    });
    plat::RunModal(DeleteFilesForm());
    EXPECT_TRUE(trash.holds("01Sep14.Tql"));
    EXPECT_FALSE(trash.holds("02Sep21.Tql"));
    // The deleted week was not the loaded one, so nothing is reloaded.
    EXPECT_EQ(WeekFile, "04Oct05.Tql");
    EXPECT_EQ(WeekNo, 4);
}

TEST_F(WeekDialogsTest, WithTheMainWindowAnOlderWeekEndsReInputAndAWeekThatDoesNotReadLeavesOpen)
{
    const QStringList weeks = open(3);
    QFile("RedoScores.tqk").open(QIODevice::WriteOnly);
    // Every week is saved again with re-input on, so the menu item going off for week 2 below is
    // due to the choice of an older week. The flag is set after loading, so that the load cannot
    // replace it.
    for (const QString& week : weeks) {
        WeekFile = week;
        LoadWeekFile();
        ReInputMode = -1;
        ASSERT_TRUE(SaveWeekFile());
    }
    frmTenvoraNx& main = LoadMainForm();
    // Takes a new ModalScript for each call, so one load dialog is expected per load.
    const auto loadRow = [](int row) {
        ModalScript modal;
        modal.expect("frmLoadData", [row](QDialog& d) {
            auto& load = dynamic_cast<frmLoadData&>(d);
            load.File1->setCurrentRow(row);
            load.Command1->click();
        });
        plat::RunModal(LoadDataForm());
    };
    MessageScript msgs;
    loadRow(3);
    EXPECT_TRUE(main.mnuInput[2]->isEnabled());
    // Week 2 is not the newest, so loading it must switch the re-input item off that row 3 had
    // left on.
    loadRow(2);
    EXPECT_EQ(WeekNo, 2);
    EXPECT_FALSE(main.mnuInput[2]->isEnabled());

    QFile bad(weeks[1]);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("QM , 1.0.0 , 09/14/2004\r\n");
    bad.close();
    loadRow(1);
    // Loading stays possible so that the user can pick another week, while saving and editing go
    // off because no good week is in memory.
    EXPECT_EQ(msgs.messages().size(), 1u);
    EXPECT_TRUE(main.mnuFiles[1]->isEnabled());
    EXPECT_FALSE(main.mnuFiles[2]->isEnabled());
    EXPECT_FALSE(main.mnuEditBar->menuAction()->isEnabled());
    // A week that reads properly brings the data menus back after the failure.
    loadRow(0);
    EXPECT_EQ(WeekNo, 0);
    EXPECT_TRUE(main.mnuFiles[2]->isEnabled());
    // The fixture's TearDown unloads the week forms but not the main one.
    UnloadMainForm();
}

TEST_F(WeekDialogsTest, APreviewWhoseSavePromptIsCancelledKeepsTheUnsavedWeek)
{
    open(3);
    DataChanged = -1;
    // A mark that exists in memory alone: if the week were read again from its file, the value
    // would be lost and the last check would fail.
    TeamWeek[1][10] = 999;
    MessageScript msgs;
    msgs.answer(plat::IDCANCEL);
    ModalScript modal;
    modal.expect("frmLoadData", [](QDialog& d) {
        auto& load = dynamic_cast<frmLoadData&>(d);
        load.File1->setCurrentRow(1);
        // Cancel at the save prompt stops the preview before its window opens; no handler for a
        // preview dialog is registered here.
        load.Command5->click();
        EXPECT_TRUE(load.isVisible());
        load.Command2->click();
    });
    plat::RunModal(LoadDataForm());
    EXPECT_EQ(msgs.prompts(), QStringList{"Data has not been saved! Save it Now?"});
    EXPECT_EQ(WeekFile, "03Sep28.Tql");
    EXPECT_EQ(WeekNo, 3);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(TeamWeek[1][10], 999);
}

TEST_F(WeekDialogsTest, HelpButtonsOpenTheirTopics)
{
    open(1);
    struct Case {
        // A function and not a button, so that each form is created in its own round and not while
        // the table is built.
        std::function<QPushButton*()> button;
        QString page;
    };
    const Case cases[] = {
        {[] { return LoadDataForm().Command3; }, "4810.html"},
        {[] { return SaveTqlFilesForm().Command1; }, "10960.html"},
        {[] { return DeleteFilesForm().Command3; }, "500.html"},
    };
    for (const Case& c : cases) {
        c.button()->click();
        ASSERT_NE(plat::helpBrowser(), nullptr);
        EXPECT_EQ(plat::helpBrowser()->source().fileName(), c.page);
        // Closes the help window so that the next round has to open its own.
        plat::closeHelp();
    }
}

TEST_F(WeekDialogsTest, SaveAsRunsModelessFromTheLoadedWeeksName)
{
    open(3);
    // Set before the form is made and shown, so that the boxes are filled from the loaded file's
    // name.
    ReportName = "Save As";
    frmSaveTqlFiles& save = SaveTqlFilesForm();
    save.show(); // returns at once
    EXPECT_EQ(save.Text2->text(), "03");
    EXPECT_EQ(save.Text1->text(), "Sep28");
    EXPECT_EQ(ReportName, "");
    save.Text1->setText("Sep30");
    // There is no modal loop here, so the form has to save the week and unload itself within this
    // click.
    save.cmdSaveDataOK->click();
    EXPECT_EQ(SaveTqlFilesFormIfLoaded(), nullptr);
    EXPECT_EQ(WeekFile, "03Sep30.Tql");
    EXPECT_TRUE(QFile::exists("03Sep30.Tql"));
    // Saving under a new name adds a file; the old one stays, unlike with a rename.
    EXPECT_TRUE(QFile::exists("03Sep28.Tql"));
}
