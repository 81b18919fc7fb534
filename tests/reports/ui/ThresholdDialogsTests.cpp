// "Track High Games" and "Top Average Options": the keyboard, what OK, Esc, Page Down and Cancel
// store, the defaults offered for marks all at 0, the recount button, and Configure item 6.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/ui/frmUpdateHiGames.h"

#include "core/Requests.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/RecordFile.h"
#include "reports/ReportBuffer.h"
#include "reports/ui/frmConfigureAltStandings.h"
#include "reports/ui/frmTopAverages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Keys as typed faster than the dialog draws: each goes to whatever has the focus when it comes.
// "\r" is Enter, "\x1b" Esc, "\b" Backspace, "\x0c" Page Down.
void TypeIntoFocus(const QString& keys)
{
    // The focus is looked up again for each key because Enter can move it. In "180x\r\b" the
    // digits go to one box and the Backspace to the next.
    for (const QChar c : keys) {
        QWidget* target = QApplication::focusWidget();
        // A fatal check in a helper returns only from the helper, so the remaining keys are
        // dropped while the calling test carries on.
        ASSERT_NE(target, nullptr) << "no focus for key " << int(c.unicode());
        if (c == u'\r')
            QTest::keyClick(target, Qt::Key_Return);
        else if (c == u'\x1b')
            QTest::keyClick(target, Qt::Key_Escape);
        else if (c == u'\b')
            QTest::keyClick(target, Qt::Key_Backspace);
        else if (c == u'\x0c')
            QTest::keyClick(target, Qt::Key_PageDown);
        else
            QTest::keyClick(target, c.toLatin1());
    }
}

// Qt reports a focus widget only once one of the windows is active. Tests that go through
// TypeIntoFocus() therefore call this first, or the first key would find no target.
void ShowActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Reads record 1 of the file and decodes it without touching LeagueConst, so a test can tell what
// was stored from what merely stands in memory.
ConstantRec ConfigOnDisk()
{
    QByteArray bytes;
    plat::RecordFile(QDir::current().filePath("Constant.Tqk"), ConstantRec::kSize).read(1, bytes);
    return decodeConstantRec(bytes);
}

// Gathers the six separate fields so that one comparison covers them all. Index 0 is Threshold1,
// the same order as the dialog's Text1 boxes.
std::array<int16_t, 6> Marks(const ConstantRec& c)
{
    return {c.Threshold1, c.Threshold2, c.Threshold3, c.Threshold4, c.Threshold5, c.Threshold6};
}

// Changes memory alone; the file keeps its old marks until a dialog stores. An argument of {} sets
// all six to 0.
void SetMarks(std::array<int16_t, 6> m)
{
    ConstantRec& c = LeagueConst;
    c.Threshold1 = m[0];
    c.Threshold2 = m[1];
    c.Threshold3 = m[2];
    c.Threshold4 = m[3];
    c.Threshold5 = m[4];
    c.Threshold6 = m[5];
}

using Six = std::array<int16_t, 6>;

class ThresholdDialogs : public ::testing::Test {
protected:
    // The folder member is constructed before SetUp runs, so the league is built with the
    // temporary folder already in place.
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(5)
            .configure([](ConstantRec& c) {
                // These are the same six numbers that the dialog offers as defaults when all marks
                // are 0.
                c.Threshold1 = 175;
                c.Threshold2 = 200;
                c.Threshold3 = 450;
                c.Threshold4 = 500;
                c.Threshold5 = 600;
                c.Threshold6 = 700;
                // The column is stored as the list index plus one: 2 shows the entry at index 1,
                // and choosing index 7 stores 8.
                c.AltExtraColumn = 2;
                c.AltLastColumn = 0;
                // A stored 1 shows as Option1[0] checked; choosing Option1[1] stores 0.
                c.AltGroupByTeam = 1;
                c.AltBlankBeforeTeam = 0;
                c.TopAvgCount = 0;
                c.TopAvgDecimals = 1;
                c.TopAvgMinGames = 9;
                // Stored as the list index plus one as well: 3 shows index 2, and index 1 is
                // stored as 2.
                c.TopAvgNameOption = 3;
                c.SortLowToHigh = 1;
            })
            .build();
        // These globals outlive a test. A RetCode of 27 after a Cancel, or a ReportName that
        // suppresses the question about zero marks, would otherwise carry over into the next one.
        ReportName.clear();
        RetCode = 0;
    }
    // Members are destroyed after TearDown, so waiting events are handled and the report files
    // closed while the temporary folder still exists.
    void TearDown() override
    {
        QApplication::processEvents();
        CloseReportFiles();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(ThresholdDialogs, TheMarksAndOptionsFromTheKeyboardAndPageDownStoresThem)
{
    tnxtest::MessageScript msgs;
    // The script has to be registered before the dialog is shown: the Show call comes back only
    // after the dialog has closed, and this function runs in between.
    modal.expect("frmConfigureAltStandings", [&msgs](QDialog& d) {
        auto& f = static_cast<frmConfigureAltStandings&>(d);
        EXPECT_EQ(f.windowTitle(), "Track High Games");
        EXPECT_EQ(f.Combo1->count(), 10);
        EXPECT_EQ(f.Combo1->currentText(), "Bowler's handicap");
        EXPECT_TRUE(f.Option1[0]->isChecked());
        EXPECT_TRUE(f.Option4[0]->isChecked()); // a last column of 0 reads as 1
        ShowActive(f);
        ASSERT_EQ(QApplication::focusWidget(), f.Text1[0]);
        EXPECT_EQ(f.Label5->text(), "You can change the default value from 175 to any amount");
        // 180 over the selected 175; a letter beeps and is dropped; the second box emptied
        // becomes 0 when left; the third takes 2.5, rounded to 2; the sixth box, left forwards,
        // hands on past "&Set to Defaults".
        TypeIntoFocus(QStringLiteral("180x\r\b\r2.5\r\r\r-7\r"));
        // A single beep for the whole string shows that the point in 2.5, the minus in -7 and the
        // emptied box are all accepted without one.
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_EQ(f.Text1[1]->text(), "0");
        // The label still quotes 700, the mark the sixth box had when it was entered, although -7
        // has been typed since.
        EXPECT_EQ(f.Label5->text(), "You can change the default value from 700 to any amount");
        EXPECT_EQ(QApplication::focusWidget(), f.Combo1);
        // Setting the index from code does not move the focus, so the Enter that follows still
        // goes to Combo1.
        f.Combo1->setCurrentIndex(7);
        TypeIntoFocus(QStringLiteral("\r")); // to the chosen last-column option
        ASSERT_EQ(QApplication::focusWidget(), f.Option4[0]);
        f.Option4[2]->setChecked(true);
        f.Check1->setChecked(true);
        f.Option1[1]->setChecked(true);
        TypeIntoFocus(QStringLiteral("\x0c"));
    });
    ShowConfigureAltStandings();
    // Were the dialog never opened, none of the checks in the function above would have run; a
    // pending count of 0 rules that out.
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(RetCode, 0);
    // The fourth and fifth boxes got a bare Enter and keep 500 and 600, while -7 shows that a
    // negative mark is stored as typed.
    const Six stored {180, 0, 2, 500, 600, -7};
    // Memory and file are held to the same values, so a store that reached only one of them fails.
    for (const ConstantRec& c : {LeagueConst, ConfigOnDisk()}) {
        EXPECT_EQ(Marks(c), stored);
        EXPECT_EQ(c.AltExtraColumn, 8);
        EXPECT_EQ(c.AltLastColumn, 3);
        EXPECT_EQ(c.AltBlankBeforeTeam, 1);
        EXPECT_EQ(c.AltGroupByTeam, 0);
    }
}

TEST_F(ThresholdDialogs, EscStoresAsOkAndCancelStoresNothing)
{
    tnxtest::MessageScript msgs;
    modal.expect("frmConfigureAltStandings", [](QDialog& d) {
        auto& f = static_cast<frmConfigureAltStandings&>(d);
        ShowActive(f);
        // A text that is no whole number beeps when left and shows the stored mark.
        TypeIntoFocus(QStringLiteral("1.2.3\r"));
        EXPECT_EQ(f.Text1[0]->text(), "175");
        // The Enter before moved the focus to the second box, so 210 becomes Threshold2. Esc comes
        // while that box is still being edited, and its text must be stored all the same.
        TypeIntoFocus(QStringLiteral("210\x1b"));
    });
    ShowConfigureAltStandings();
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(ConfigOnDisk().Threshold2, 210);

    modal.expect("frmConfigureAltStandings", [](QDialog& d) {
        auto& f = static_cast<frmConfigureAltStandings&>(d);
        ShowActive(f);
        TypeIntoFocus(QStringLiteral("99"));
        // Index 0 would be stored as 1, so the 2 found afterwards shows that Cancel dropped the
        // choice.
        f.Combo1->setCurrentIndex(0);
        f.Command3->click();
    });
    ShowConfigureAltStandings();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(LeagueConst.Threshold1, 175);
    EXPECT_EQ(LeagueConst.AltExtraColumn, 2);
    EXPECT_EQ(ConfigOnDisk().Threshold1, 175);
}

TEST_F(ThresholdDialogs, MarksAllAtZeroOfferTheDefaults)
{
    const Six defaults {175, 200, 450, 500, 600, 700};
    const QString question = "The 175 200 games are all set to zero\r\nDo you want to set them to their default values?";
    const QString recount = "Click on recount the number of 175 200 games to bring them all up to date";
    struct Case {
        const char* reportName;
        int answer; // 0: not asked
        Six stored;
        QStringList prompts;
    };
    // Yes stores the defaults and then points to the recount. No keeps the zeros and says nothing
    // more. With "InRecap" as report name the defaults are filled in without the question.
    const Case cases[] = {
        {"", plat::IDYES, defaults, {question, recount}},
        {"", plat::IDNO, {}, {question}},
        {"InRecap", 0, defaults, {recount}},
    };
    for (const Case& c : cases) {
        // Cleared for every case, because the first one stores the defaults and the second would
        // then find no zero marks to ask about.
        SetMarks({});
        ReportName = QString::fromLatin1(c.reportName);
        tnxtest::MessageScript msgs;
        if (c.answer != 0)
            msgs.answer(c.answer);
        modal.expect("frmConfigureAltStandings", [](QDialog& d) {
            auto& f = static_cast<frmConfigureAltStandings&>(d);
            ShowActive(f);
            f.Command1->click();
        });
        ShowConfigureAltStandings();
        EXPECT_EQ(msgs.prompts(), c.prompts) << c.reportName << c.answer;
        if (c.answer != 0) {
            // value(0) gives an empty string when no title was recorded, so a missing question
            // fails the check instead of reading past the list.
            EXPECT_EQ(msgs.titles().value(0), "Set to defaults");
        }
        EXPECT_EQ(Marks(ConfigOnDisk()), c.stored) << c.reportName << c.answer;
    }
}

TEST_F(ThresholdDialogs, TheRecountIsOffWhileASheetIsBeingBuiltAndElseStoresAndRecounts)
{
    // An open screen report is what makes the dialog take a sheet to be under construction. It is
    // closed again before the second part, which needs the button enabled.
    OpenScreenRtf();
    modal.expect("frmConfigureAltStandings", [](QDialog& d) {
        auto& f = static_cast<frmConfigureAltStandings&>(d);
        EXPECT_FALSE(f.Command2->isEnabled());
        f.Command1->click();
    });
    ShowConfigureAltStandings();
    CloseScreenRtf();

    tnxtest::MessageScript msgs;
    // Both dialogs are scripted before the first one opens, since the second is brought up by a
    // click made inside the first.
    modal.expect("frmConfigureAltStandings", [](QDialog& d) {
        auto& f = static_cast<frmConfigureAltStandings&>(d);
        ASSERT_TRUE(f.Command2->isEnabled());
        // The text is set from code and the box is never left, so the recount button itself has to
        // take the 650 over.
        f.Text1[5]->setText(QStringLiteral("650"));
        f.Command2->click();
    });
    // "Update High Games" opens with its recount box ticked; cancelled, the mark stays stored.
    modal.expect("frmUpdateHiGames", [](QDialog& d) {
        auto& f = static_cast<frmUpdateHiGames&>(d);
        EXPECT_TRUE(f.Check1->isChecked());
        f.Command2->click();
    });
    ShowConfigureAltStandings();
    EXPECT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join('|').toStdString();
    EXPECT_EQ(ConfigOnDisk().Threshold6, 650);
    // The inner dialog was cancelled, yet the outer one ends with the same code as after OK.
    EXPECT_EQ(RetCode, 0);
}

TEST_F(ThresholdDialogs, ConfigureItemSixOpensTheDialog)
{
    // The menu handler belongs to the main form, so the form is loaded first and unloaded at the
    // end to keep it from outliving the test.
    frmTenvoraNx& window = LoadMainForm();
    modal.expect("frmConfigureAltStandings", [](QDialog& d) {
        auto& f = static_cast<frmConfigureAltStandings&>(d);
        f.Text1[3]->setText(QStringLiteral("525"));
        f.Command1->click();
    });
    window.mnuCnfg_Click(6);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(ConfigOnDisk().Threshold4, 525);
    UnloadMainForm();
}

TEST_F(ThresholdDialogs, TopAverageOptionsFromTheKeyboard)
{
    tnxtest::MessageScript msgs;
    modal.expect("frmTopAverages", [&msgs](QDialog& d) {
        auto& f = static_cast<frmTopAverages&>(d);
        EXPECT_EQ(f.windowTitle(), "Top Average Options");
        EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(f.Combo1->currentText(), "Leave it blank");
        EXPECT_TRUE(f.Option1[1]->isChecked());
        EXPECT_EQ(f.Label1[2]->text(), "20"); // 4 teams of 5
        EXPECT_EQ(f.Text1[0]->text(), "10");  // 0 places shown as 10
        EXPECT_EQ(f.Text1[1]->text(), "1");
        EXPECT_EQ(f.Text1[2]->text(), "9");
        ShowActive(f);
        f.Text1[0]->setFocus();
        // 25 places are more than the league's 20 bowlers: refused, the focus back on the box.
        TypeIntoFocus(QStringLiteral("25\r"));
        EXPECT_EQ(msgs.prompts(), QStringList {"You cannot exceed the number of bowlers on your league"});
        EXPECT_EQ(msgs.beeps(), 1);
        // The 12 typed next ends up as 12 and not as 2512, so the box must have its text selected
        // when the focus returns.
        EXPECT_EQ(QApplication::focusWidget(), f.Text1[0]);
        // 12 places, a letter beeps, 2 decimals, the fewest games emptied become 0; Esc is OK.
        TypeIntoFocus(QStringLiteral("12\rq2\r\b\r"));
        // The count runs from the start of the test: one beep for the refused 25 and one for the
        // letter q.
        EXPECT_EQ(msgs.beeps(), 2);
        EXPECT_EQ(f.Text1[2]->text(), "0");
        f.Combo1->setCurrentIndex(1);
        f.Option1[0]->setChecked(true);
        f.Text1[2]->setFocus();
        TypeIntoFocus(QStringLiteral("\x1b"));
    });
    ShowTopAveragesDialog();
    EXPECT_EQ(RetCode, 0);
    for (const ConstantRec& c : {LeagueConst, ConfigOnDisk()}) {
        EXPECT_EQ(c.TopAvgCount, 12);
        EXPECT_EQ(c.TopAvgDecimals, 2);
        EXPECT_EQ(c.TopAvgMinGames, 0);
        EXPECT_EQ(c.TopAvgNameOption, 2);
        EXPECT_EQ(c.SortLowToHigh, 0);
    }

    modal.expect("frmTopAverages", [](QDialog& d) {
        auto& f = static_cast<frmTopAverages&>(d);
        // The box at index 1 holds the decimals. The first half stored 2, and that must survive
        // the 3 entered here and cancelled.
        f.Text1[1]->setText(QStringLiteral("3"));
        f.Command2->click();
    });
    ShowTopAveragesDialog();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(LeagueConst.TopAvgDecimals, 2);
    EXPECT_EQ(ConfigOnDisk().TopAvgDecimals, 2);
}
