// The Custom tabs of the configuration dialog through their keys, and the configuration report
// printed from the dialog; an untouched OK over every tab leaves the configuration file as it was.
#include "setup/ui/frmConfigNx.h"
#include "ConfigDialogDriver.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace configtest;

// A league with two weeks whose Custom settings differ from a new league's.
void buildLeague(const std::function<void(ConstantRec&)>& more = {})
{
    // Writes the league to disk, loads its configuration back into LeagueConst and marks the data
    // unchanged, so the dialog starts as it would on an existing league. The tests rely on these
    // numbers: a refused entry is expected to fall back to one of them, such as 2 for the decimals
    // or 150 for the team maximum.
    tnxtest::LeagueBuilder()
        .weeks(2)
        .configure([&](ConstantRec& rec) {
            rec.AvgDecimals = 2;
            rec.KeepAvgGames = 9;
            rec.MaxAvgDrop = 15;
            rec.MinTeamAvg = 400;
            rec.EntAvgGames = 12;
            rec.FullHndcpOver = 700;
            rec.MinTeamHndcp = -20;
            rec.MaxTeamHndcp = 150;
            rec.MaxMaleHndcp = 80;
            rec.MaxFemaleHndcp = 90;
            rec.MinHndcp = -10;
            rec.UseNicknames = 0;
            rec.TurboKey = 1;
            rec.ManualWinLoss = 1;
            rec.BlindMatchPoint = 1;
            rec.HighTeamGameBonus = 2;
            rec.BeatTeamPins = 40;
            rec.BeatTeamBonus = 1;
            rec.MaleHighGameBonus = 1;
            rec.FemaleHighGameBonus = 3;
            rec.BeatAvgBonus = 1;
            rec.PetersonPoints = 1;
            rec.PetersonPins = 50;
            rec.FieldSystem = 1;
            rec.FieldTopPoints = 9;
            rec.FieldStep = 1;
            rec.FieldSeries = 1;
            rec.USAFormat = 0;
            rec.EuroDates = -1;
            rec.TeamHndcpType = 1; // scratch, stored as the dialog saves it
            // Runs last, so a test's own settings override those above. The check is needed
            // because calling an empty std::function throws, and both the default argument and the
            // first untouched-OK case pass an empty one.
            if (more)
                more(rec);
        })
        .build();
    ASSERT_TRUE(LoadConstants());
    DataChanged = 0;
}

class ConfigCustomTabs : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Closes the dialog before the main window, then delivers the posted deletions, so that no
        // form outlives its test and meets the next league.
        UnloadConfigNx();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QByteArray constantBytes() const { return fileBytes(folder.filePath("Constant.Tqk")); }
    // Enters the box, types, presses Enter: the messages shown and the text the box holds after.
    void typeInto(frmConfigNx& f, QLineEdit* box, int tab, const QString& typed)
    {
        // Drops what earlier entries showed, so the prompts read after this call belong to this
        // entry alone.
        msgs.forgetShown();
        focusOn(f, box, tab);
        typeAndEnter(box, typed);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

} // namespace

TEST_F(ConfigCustomTabs, Custom1RefusalsPutBackTheStoredSettingAndReturnTheFocus)
{
    buildLeague();
    frmConfigNx& f = openDialog();
    ASSERT_FALSE(f.WizardMode());
    struct Case {
        // The boxes are pointers into the open dialog, so the table can be filled in only after
        // openDialog.
        QLineEdit* box;
        const char* typed;
        const char* message; // empty: accepted
        const char* text;
    };
    const char* maximum = "Must be a number from 2 to 999 and should never be 0";
    // The cases run in order on one dialog. Box 5 first accepts -99 and then refuses 5, and it
    // falls back to -10: the setting in the record, not the last accepted entry.
    const Case cases[] = {
        {f.Text9[0], "4", "Must be a number from 0 to 3", "2"},
        {f.Text11[2], "0", maximum, "150"},
        {f.Text11[5], "-99", "", "-99"},
        {f.Text11[5], "5", "Must be a number from -99 to 0", "-10"},
        {f.Text11[0], "2500", "Must be a number from 0 to 2000", "700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed);
        typeInto(f, c.box, 5, QString::fromLatin1(c.typed));
        EXPECT_EQ(msgs.prompts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.text));
        // Enter moves the focus on, so a box that still has it afterwards is one whose entry was
        // refused.
        EXPECT_EQ(c.box->hasFocus(), *c.message != 0);
    }
    // The help of a number box shows on entering it.
    focusOn(f, f.Text9[3], 5);
    EXPECT_EQ(f.StatusBar1->currentMessage(), "This will keep the team averages from falling below a certain amount");
}

TEST_F(ConfigCustomTabs, MaximumHandicapsOfZeroOrBelowAreSavedAsNoLimit)
{
    buildLeague([](ConstantRec& rec) {
        rec.MaxTeamHndcp = 0;
        rec.MaxMaleHndcp = -5;
    });
    frmConfigNx& f = openDialog();
    // The boxes show the stored 0 and -5 as they are. The change to 999 comes with the saving,
    // although 0 typed into the same box would be refused.
    EXPECT_EQ(f.Text11[2]->text(), "0");
    EXPECT_EQ(f.Text11[3]->text(), "-5");
    f.Command2_Click();
    // Reads the file again, so the checks below are on what was saved and not on what the dialog
    // left in memory.
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.MaxTeamHndcp, 999);
    EXPECT_EQ(LeagueConst.MaxMaleHndcp, 999);
    EXPECT_EQ(LeagueConst.MaxFemaleHndcp, 90);
}

TEST_F(ConfigCustomTabs, SpecialHandicapBoxShowsZeroWhenEmptiedAndKeepsALoneSign)
{
    buildLeague();
    frmConfigNx& f = openDialog();
    focusOn(f, f.Text11[1], 5);
    QTest::keyClick(f.Text11[1], Qt::Key_Backspace); // the whole text was selected
    EXPECT_EQ(f.Text11[1]->text(), "0");
    f.Text11[1]->selectAll();
    // Selecting the text first lets the minus replace the 0. The lone sign has to survive, because
    // turning it into 0 at once would make it impossible to type -15 from the left.
    QTest::keyClick(f.Text11[1], Qt::Key_Minus);
    EXPECT_EQ(f.Text11[1]->text(), "-");
    QTest::keyClicks(f.Text11[1], "15");
    EXPECT_EQ(f.Text11[1]->text(), "-15");
}

TEST_F(ConfigCustomTabs, MiscellaneousHelpShowsOnLeavingAndTheLastBoxBringsUpCustom2)
{
    buildLeague();
    frmConfigNx& f = openDialog();
    focusOn(f, f.Text11[5], 5);
    QTest::keyClick(f.Text11[5], Qt::Key_Return);
    settle();
    ASSERT_TRUE(f.Check7[0]->hasFocus());
    // The focus is already in the check box, yet its help is not showing. It appears after the
    // next Enter, unlike the number boxes' help, which shows on entering.
    EXPECT_NE(f.StatusBar1->currentMessage(),
              "TenvoraNx will use the bowler's nicknames in most printouts if you check this box");
    QTest::keyClick(f.Check7[0], Qt::Key_Return);
    settle();
    EXPECT_EQ(f.StatusBar1->currentMessage(),
              "TenvoraNx will use the bowler's nicknames in most printouts if you check this box");
    QTest::keyClick(f.Check7[1], Qt::Key_Return);
    settle();
    ASSERT_TRUE(f.Check7[2]->hasFocus());
    QTest::keyClick(f.Check7[2], Qt::Key_Return);
    settle();
    // Enter on the last box of this tab both moves the focus and brings its new tab, index 6, to
    // the front.
    EXPECT_TRUE(f.Check6->hasFocus());
    EXPECT_EQ(f.SSTab1->currentIndex(), 6);
}

TEST_F(ConfigCustomTabs, Custom2ChecksPetersonPinsEuropeanDatesAndEnterToOk)
{
    buildLeague([](ConstantRec& rec) { rec.MaleHighGameBonus = 1; });
    frmConfigNx& f = openDialog();
    EXPECT_TRUE(f.Check8[1]->isChecked()); // stored -1
    EXPECT_EQ(LeagueConst.PetersonPins, 50);

    struct Case {
        int index;
        const char* typed;
        const char* message;
        const char* text;
    };
    // A refusal in box 8 leaves 25, the low end of its range, even when 201 was accepted just
    // before. Both ends of the range are shown: 201 passes and 202 does not.
    const Case cases[] = {
        {8, "10", "Must be a number from 25 to 201", "25"},
        {8, "201", "", "201"},
        {8, "202", "Must be a number from 25 to 201", "25"},
        {2, "12", "Must be a number from 0 to 10", "1"},
        {4, "75", "", "75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.typed);
        typeInto(f, f.Text8[c.index], 6, QString::fromLatin1(c.typed));
        EXPECT_EQ(msgs.prompts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(f.Text8[c.index]->text(), QString::fromLatin1(c.text));
    }

    focusOn(f, f.Check8[1], 6);
    QTest::keyClick(f.Check8[1], Qt::Key_Return);
    settle();
    EXPECT_TRUE(f.Command2->hasFocus());
    EXPECT_TRUE(f.Check8[1]->isChecked()); // Enter moves on, it does not tick

    f.Command2_Click();
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.PetersonPins, 50);
    EXPECT_EQ(LeagueConst.EuroDates, -1);
    EXPECT_EQ(LeagueConst.BeatTeamPins, 25);
}

TEST_F(ConfigCustomTabs, UntouchedOkKeepsTheFileExceptPetersonPinsOfFifty)
{
    struct Case {
        const char* what;
        std::function<void(ConstantRec&)> more;
        // True where bytes 320 and 321 of the file are expected to change. The rest of the file
        // has to stay the same in that case too.
        bool petersonPinsChange;
    };
    const Case cases[] = {
        {"custom settings", {}, false},
        {"new-league values", [](ConstantRec& rec) {
             rec.UseNicknames = 1;
             rec.ManualWinLoss = 0;
             rec.EuroDates = 0;
             rec.MaxTeamHndcp = rec.MaxMaleHndcp = rec.MaxFemaleHndcp = 999;
             rec.BlindMatchPoint = rec.PetersonPoints = rec.FieldSystem = rec.FieldSeries = 0;
         }, false},
        {"pins per Peterson point 0", [](ConstantRec& rec) { rec.PetersonPins = 0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a folder of its own, so the bytes are read through this object and not
        // through the fixture's folder.
        tnxtest::TempLeagueFolder league;
        buildLeague(c.more);
        const QByteArray before = fileBytes(league.filePath("Constant.Tqk"));
        frmConfigNx& f = openDialog();
        f.Command2_Click();
        QByteArray after = fileBytes(league.filePath("Constant.Tqk"));
        // An ASSERT, because the replacement below works at a fixed offset and would mean nothing
        // in a file of another length.
        ASSERT_EQ(after.size(), before.size());
        if (c.petersonPinsChange) {
            // The two bytes are 50 as a 16-bit number, low byte first: 0x32 is 50. The length is
            // passed because the second byte is zero and would otherwise end the array. Putting
            // the old bytes back lets the whole files be compared afterwards.
            EXPECT_EQ(after.mid(320, 2), QByteArray("\x32\x00", 2));
            after.replace(320, 2, before.mid(320, 2));
        }
        EXPECT_EQ(after, before);
    }
}

namespace {

// The lines of one section of the report: its heading up to the next heading.
QByteArray section(const QByteArray& report, const QByteArray& title)
{
    // Cuts out whole lines. From the title it goes back to the start of its line; on the report's
    // first line lastIndexOf gives -1, so the cut begins at 0. The search for the next heading
    // starts behind the title, so it cannot find this one again, and the last section runs to the
    // end. A missing title gives an empty array.
    const qsizetype start = report.indexOf(title);
    if (start < 0)
        return {};
    const qsizetype from = report.lastIndexOf('\n', start) + 1;
    const qsizetype next = report.indexOf("=[ ", start + title.size());
    const qsizetype to = next < 0 ? report.size() : report.lastIndexOf('\n', next) + 1;
    return report.mid(from, to - from);
}

} // namespace

TEST_F(ConfigCustomTabs, ReportOfANewLeagueMatchesTheTextWrittenByHandAndShowsUnsavedChanges)
{
    tnxtest::RequestScript requests;
    int16_t kind = 0;
    int16_t isText = 0;
    QString name;
    // Copies the globals at the moment the report is asked for, as they could have changed by the
    // time mnuPrint_Click returns.
    requests.answer("ShowReport", [&] {
        kind = PrintoutNo;
        isText = ReportIsText;
        name = ReportName;
    });
    frmConfigNx& f = openDialog();
    ASSERT_TRUE(f.WizardMode());
    f.mnuPrint_Click();
    EXPECT_EQ(requests.shown(), QStringList{"ShowReport"});
    EXPECT_EQ(kind, 29);
    EXPECT_EQ(isText, -1);
    EXPECT_EQ(name, "PrintConfig");
    EXPECT_TRUE(QFile::exists(folder.filePath("Screen.Rtf")));

    QFile file(QStringLiteral(TNX_FIXTURES_DIR "/config/ReportNewLeague.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray golden = file.readAll();
    const QByteArray report = fileBytes(folder.filePath("Screen.Txt"));
    for (const char* title : {"[ Officers ]", "[ Teams ]", "[ Scoring ]", "[ Points ]", "[ Blinds ]", "[ Custom 1 ]",
                              "[ Custom 2 ]"}) {
        SCOPED_TRACE(title);
        // A title missing from both texts would give two empty sections that compare equal, so
        // this check has to come first.
        EXPECT_FALSE(section(golden, title).isEmpty());
        EXPECT_EQ(section(report, title), section(golden, title));
    }
    // The sections tell where a difference lies. This comparison also covers their order and
    // anything outside them.
    EXPECT_EQ(report, golden);

    // Unsaved entries are printed as they stand.
    f.Text1[0]->setText(QStringLiteral("Tuesday Mixers"));
    f.Text9[4]->setText(QStringLiteral("30"));
    f.Text11[0]->setText(QStringLiteral("2000"));
    f.mnuPrint_Click();
    const QByteArray changed = fileBytes(folder.filePath("Screen.Txt"));
    // The heading is 79 characters wide, 34 and 33 signs around a title of 12, and the value
    // starts after 20.
    EXPECT_TRUE(changed.startsWith(QByteArray(34, '=') + "[ Officers ]" + QByteArray(33, '=') + "\r\n"
                                   + "League Name" + QByteArray(9, ' ') + "Tuesday Mixers\r\n"));
    // Numbers are set flush right and end at character 78: 46 of label, 29 blanks and " 30" here,
    // then 59, 15 and "2000" in the next line.
    EXPECT_TRUE(changed.contains("\r\nCompute entering averages after how many games" + QByteArray(29, ' ') + " 30\r\n"));
    EXPECT_TRUE(changed.contains("\r\nUse 100% handicap if the team average exceeds how many pins" + QByteArray(15, ' ')
                                 + "2000\r\n"));
    EXPECT_NE(LeagueConst.EntAvgGames, 30); // printed, not stored
}
