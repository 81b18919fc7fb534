// The score entry forms from the Input menu: one form per pair shown after the pairing, typing
// into its grids, the moves between the pairs, and the ways out (Cancel, OK on the last pair).
#include "scoring/ui/frmInputScores.h"

#include "awards/ui/frmSpecialAward.h"
#include "core/LineupEntry.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/ui/frmCalc.h"
#include "platform/Files.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Printers.h"
#include "scoring/ui/EntryForms.h"
#include "scoring/ui/frmBowlerLineup.h"
#include "scoring/ui/frmHotKeys.h"
#include "scoring/ui/frmPairTeam.h"
#include "support/FileBytes.h"
#include "finance/ui/frmCharges.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/RequestScript.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace scoring;

class EntryForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        window = &LoadMainForm();
    }
    void TearDown() override
    {
        UnloadForms();
        UnloadPairTeam();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }

    // Four teams of three bowlers, three games, lineups of three, one week bowled (or as many as
    // asked for); the next week pairs
    // the teams in order on lanes 1 to 4. Score entry is started from the Input menu and the
    // pairing is left with OK.
    frmInputScores& startEntry(const std::function<void(ConstantRec&)>& edit = {}, int subs = 0, int weeksBowled = 1)
    {
        tnxtest::LeagueBuilder builder;
        builder.teams(4).positions(3).subs(subs).gamesPerNight(3).weeks(weeksBowled).teamName(1, "Pin Pals").teamName(2, "Split Ends");
        bool keyCard = false;
        builder.configure([&](ConstantRec& rec) {
            rec.WeeksToBowl = 10;
            rec.OfferUpdates = 0;
            rec.HideHotKeys = 1;
            rec.TeamHndcpType = 2;
            rec.MaleHndcpBase = 200;
            rec.MaleHndcpPct = 0.9f;
            if (edit)
                edit(rec);
            keyCard = rec.HideHotKeys == 0;
        });
        builder.build();
        if (editNewestWeek) {
            editNewestWeek();
            EXPECT_TRUE(SaveWeekFile());
        }
        std::vector<tnxtest::ScheduleWeek> weeks;
        for (int w = 1; w <= 10; ++w)
            weeks.push_back({w, QDate(2004, 9, 7).addDays(7 * w).toString("MM/dd/yyyy"), "", {1, 2, 3, 4}, 1});
        tnxtest::WriteSchedule(4, weeks);
        LoadNewestWeek();
        LoadNextWeekSchedule();
        schedule = fileBytes("Lanes.tqk");
        newestWeek = fileBytes(WeekFile);
        storedBowlers = BowlerWeek;

        tnxtest::ModalScript modal;
        modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command1->click(); });
        if (keyCard)
            modal.expect("frmHotKeys", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        window->mnuInput[1]->trigger();
        EXPECT_EQ(modal.pending(), 0);
        shownModals = modal.shown();
        frmInputScores* form = InputScoresFormIfLoaded(0);
        EXPECT_NE(form, nullptr);
        return *form;
    }

    static void keys(frmInputScores& form, int side, const QString& text)
    {
        tnxtest::typeKeys(form.MSFlexGrid1[static_cast<size_t>(side)], text);
    }
    static void cursor(frmInputScores& form, int side, int row, int col)
    {
        form.MSFlexGrid1_GotFocus(side);
        form.Pair.scores(side).setRow(row);
        form.Pair.scores(side).setCol(col);
    }
    static QString cell(frmInputScores& form, int side, int row, int col) { return form.Pair.scores(side).TextMatrix(row, col); }
    // Games for every lineup row of both sides (three rows of three games each), then the totals.
    static void typePair(frmInputScores& form, const QString& left, const QString& right)
    {
        cursor(form, 0, 1, 3);
        keys(form, 0, left);
        cursor(form, 1, 1, 3);
        keys(form, 1, right + "\x1b");
    }
    // Types a pair into each form and accepts the last one: the posting starts.
    static void typeTheNight()
    {
        for (int pair = 0; pair < 2; ++pair) {
            frmInputScores& form = *InputScoresFormIfLoaded(pair);
            typePair(form, "150\r150\r150\r150\r150\r150\r150\r150\r150\r", "140\r140\r140\r140\r140\r140\r140\r140\r140\r");
            form.Command1->click();
        }
    }

    tnxtest::TempLeagueFolder folder;
    frmTenvoraNx* window = nullptr;
    QByteArray schedule, newestWeek;
    QStringList shownModals; // the dialogs shown while score entry started
    decltype(BowlerWeek) storedBowlers{};
    std::function<void()> editNewestWeek; // changes the newest week before score entry starts
};

TEST_F(EntryForms, FirstPairIsShownAndTypedScoresMoveOn)
{
    tnxtest::MessageScript msgs;
    frmInputScores& form = startEntry();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(InputScoresFormCount(), 2);
    EXPECT_EQ(PairingDone, 0);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(WeekNo, 2);
    EXPECT_TRUE(QFile::exists("Lanes.$$$"));
    EXPECT_EQ(form.windowTitle(), "Teams 1 and 2 on Lanes { 1 -  2 }");
    EXPECT_EQ(cell(form, 0, 0, 0), " " + QString("Pin Pals").leftJustified(30));
    EXPECT_EQ(cell(form, 1, 0, 0), " " + QString("Split Ends").leftJustified(30));
    EXPECT_EQ(cell(form, 0, 1, 0), " Bowler 1");
    EXPECT_EQ(cell(form, 1, 2, 0), " Bowler 5");
    EXPECT_EQ(cell(form, 0, 1, kAvgCol), WholeText(BowlerWeek[1][1][14]));
    EXPECT_EQ(cell(form, 0, 1, kHndCol), WholeText(BowlerWeek[1][1][15]));
    EXPECT_FALSE(form.Command3->isEnabled()); // Back on the first pair

    cursor(form, 0, 1, 3);
    keys(form, 0, "150\r160");
    EXPECT_FALSE(form.Command1->isEnabled()); // OK waits for the totals
    EXPECT_FALSE(form.Command4->isEnabled());
    keys(form, 0, "\r170\r");
    EXPECT_EQ(form.Pair.series(0).TextMatrix(1, 0), " 480  ");
    EXPECT_EQ(cell(form, 0, kScratchRow, 5), "170");
    EXPECT_EQ(form.Pair.scores(0).Row(), 2);
    EXPECT_EQ(form.Pair.scores(0).Col(), 3);
    EXPECT_EQ(form.MSFlexGrid1[0]->currentRow(), form.MSFlexGrid1[0]->viewRow(2));

    // After a commit a digit replaces the cell; Backspace takes the last character off.
    cursor(form, 0, 1, 3);
    keys(form, 0, "7");
    EXPECT_EQ(cell(form, 0, 1, 3), "7");
    keys(form, 0, "\b\b150\r");
    cursor(form, 0, 1, 3);
    keys(form, 0, "\b");
    EXPECT_EQ(cell(form, 0, 1, 3), "15");
    keys(form, 0, "0\r");

    // Above the maximum (300 when MaxGame is 0): refused with a beep, the cursor stays.
    cursor(form, 0, 2, 4);
    keys(form, 0, "301\r");
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(cell(form, 0, 2, 4), "0");
    EXPECT_EQ(form.Pair.scores(0).Col(), 4);

    // Esc totals the pair and gives OK and Next back.
    cursor(form, 1, 1, 3);
    keys(form, 1, "100\r100\r100\r\x1b");
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_TRUE(form.Command4->isEnabled());
    EXPECT_EQ(form.Check1[0]->text(), "W");
    EXPECT_TRUE(form.Check1[0]->isChecked());
    EXPECT_TRUE(msgs.prompts().isEmpty());
    // A picture of the filled form for a reviewer, when asked for (run under a real display).
    const QString shots = qEnvironmentVariable("TNX_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        form.grab().save(shots + "/frmInputScores.png");
}

// The lineup button on the first pair: a sub put in the second slot of the upper team bowls
// there when the form comes back, and the pair's moves wait for the totals of the new rows.
TEST_F(EntryForms, ASubChosenInTheLineupDialogTakesHisSlotOnTheForm)
{
    tnxtest::MessageScript msgs;
    frmInputScores& form = startEntry({}, 1);
    form.MSFlexGrid1_GotFocus(0); // the upper grid has the focus: the dialog works on its side
    tnxtest::ModalScript modal;
    QString subName;
    modal.expect("frmBowlerLineup", [&](QDialog& d) {
        auto& lineup = static_cast<frmBowlerLineup&>(d);
        EXPECT_FALSE(form.isVisible()) << "the form is hidden while the lineup is set";
        const auto click = [](QListWidget* list, const QString& text) {
            const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty()) << text.toStdString();
            const QRect at = list->visualItemRect(found.first());
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at.center());
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at.center());
        };
        ASSERT_GE(lineup.List3->count(), 1);
        subName = lineup.List3->item(0)->text();
        click(lineup.List1, "Bowler 1"); // the first click starts the order afresh
        click(lineup.List3, subName);     // the sub in the second slot
        click(lineup.List1, "Bowler 3");
        ASSERT_TRUE(lineup.Command1->isEnabled());
        lineup.Command1->click();
    });
    form.Command5->click();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(cell(form, 0, 1, 0), " Bowler 1");
    EXPECT_TRUE(subName.contains(cell(form, 0, 2, 0).trimmed().section(u' ', -1))) << subName.toStdString();
    EXPECT_EQ(cell(form, 0, 3, 0), " Bowler 3");
    EXPECT_EQ(cell(form, 1, 1, 0), " Bowler 4"); // the lower team as it was
    EXPECT_FALSE(form.Command1->isEnabled());
    EXPECT_FALSE(form.Command4->isEnabled());
    EXPECT_EQ(msgs.prompts(), QStringList());
}

TEST_F(EntryForms, NextAndBackKeepEachPairsScores)
{
    tnxtest::MessageScript msgs;
    frmInputScores& first = startEntry();
    cursor(first, 0, 1, 3);
    keys(first, 0, "150\r\x1b");
    first.Command4->click();
    frmInputScores* second = InputScoresFormIfLoaded(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LeftSlot, 3);
    EXPECT_EQ(PairFormNo, 1);
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->windowTitle(), "Teams 3 and 4 on Lanes { 3 -  4 }");
    EXPECT_EQ(cell(*second, 0, 1, 0), " Bowler 7");
    EXPECT_FALSE(second->Command4->isEnabled()); // the last pair
    EXPECT_TRUE(second->Command3->isEnabled());

    second->Command3->click();
    EXPECT_EQ(LeftSlot, 1);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(cell(first, 0, 1, 3), "150");
    EXPECT_EQ(first.Pair.series(0).TextMatrix(kScratchRow, 0), " 150  ");
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST_F(EntryForms, CancelAsksAndPutsTheLeagueBack)
{
    tnxtest::MessageScript msgs;
    frmInputScores& form = startEntry();
    cursor(form, 0, 1, 3);
    keys(form, 0, "150\r");

    msgs.answer(plat::IDNO);
    form.Command2->click();
    EXPECT_TRUE(form.isVisible());

    msgs.answer(plat::IDYES);
    form.Command2->click();
    ASSERT_EQ(msgs.messages().size(), 2u);
    EXPECT_EQ(msgs.lastTitle(), "Abort Data Entry");
    EXPECT_EQ(msgs.lastPrompt(), "Do you really wish to abort data entry?");
    EXPECT_EQ(msgs.lastButtons(), plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(InputScoresFormIfLoaded(0), nullptr);
    EXPECT_EQ(WeekNo, 1);
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(RetCode, 0);
    EXPECT_FALSE(QFile::exists("Lanes.$$$"));
    EXPECT_EQ(fileBytes("Lanes.tqk"), schedule);
    EXPECT_EQ(fileBytes(WeekFile), newestWeek);
    EXPECT_TRUE(BowlerWeek == storedBowlers);
}

TEST_F(EntryForms, OkOnTheLastPairAsksAboutABlankTeam)
{
    tnxtest::MessageScript msgs;
    frmInputScores& first = startEntry();
    first.Command1->click(); // not the last pair: the next form
    frmInputScores& last = *InputScoresFormIfLoaded(1);
    ASSERT_TRUE(last.isVisible());
    cursor(last, 0, 1, 3);
    keys(last, 0, "150\r\x1b");

    msgs.answer(plat::IDNO);
    last.Command1->click();
    EXPECT_EQ(msgs.lastTitle(), "One or more blank teams");
    EXPECT_EQ(msgs.lastPrompt(), "You have not entered scores for both teams\r\nDo you really wish to continue?");
    EXPECT_EQ(msgs.lastButtons(), plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON3);
    EXPECT_TRUE(last.isVisible());

    // Yes goes on to posting: the forms are gone and the save dialog proposes the week's file.
    msgs.answer(plat::IDYES);
    tnxtest::ModalScript modal;
    modal.expect("frmSaveTqlFiles", [](QDialog& d) {
        auto& save = static_cast<frmSaveTqlFiles&>(d);
        EXPECT_EQ(save.Text2->text(), "02");
        save.cmdSaveDataCancel->click();
    });
    last.Command1->click();
    EXPECT_EQ(modal.pending(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(InputScoresFormIfLoaded(1), nullptr);
}

// With the turbo key on, a whole pair typed key by key, no Enter: the games, series, team totals,
// win colours and W boxes as the model holds them, and the focus handed on from grid to grid.
TEST_F(EntryForms, AWholePairTypedWithTheTurboKey)
{
    tnxtest::MessageScript msgs;
    frmInputScores& form = startEntry([](ConstantRec& c) {
        c.TurboKey = 1;
        c.TeamHndcpType = 1; // scratch: the scratch row decides the wins
        c.GamePoints = 1;
        c.SeriesPoints = 1;
        c.HideHotKeys = 0;
    });
    EXPECT_EQ(shownModals, (QStringList{"frmPairTeam", "frmHotKeys"}));
    EXPECT_TRUE(form.mnuOptions[1]->isChecked());
    // The form is the active window, as on the desktop, so the focus moves as it is handed on.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TestScore = 100;
    cursor(form, 0, 1, 3);
    // 99 is above 30 after two digits, a first 0 at once, "=" the test score 100, "[" 120.
    keys(form, 0, "150160170" "99035" "=[201");
    EXPECT_EQ(form.Pair.ActiveSide, 1);
    EXPECT_EQ(QApplication::focusWidget(), form.MSFlexGrid1[1]);
    EXPECT_EQ(form.Pair.scores(1).Row(), 1);
    EXPECT_EQ(form.Pair.scores(1).Col(), 3);
    keys(form, 1, "140140140" "100100100" "909090");
    EXPECT_EQ(QApplication::focusWidget(), form.Command1);
    EXPECT_TRUE(form.Command1->isEnabled());

    const char* const games[2][3][3] = {{{"150", "160", "170"}, {"99", "0", "35"}, {"100", "120", "201"}},
                                        {{"140", "140", "140"}, {"100", "100", "100"}, {"90", "90", "90"}}};
    const char* const series[2][3] = {{" 480  ", " 134  ", " 421  "}, {" 420  ", " 300  ", " 270  "}};
    const char* const scratch[2][3] = {{"349", "280", "406"}, {"330", "330", "330"}};
    for (int side = 0; side < 2; ++side) {
        for (int row = 1; row <= 3; ++row) {
            for (int g = 0; g < 3; ++g)
                EXPECT_EQ(cell(form, side, row, 3 + g), games[side][row - 1][g]) << side << row << g;
            EXPECT_EQ(form.Pair.series(side).TextMatrix(row, 0), series[side][row - 1]) << side << row;
        }
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(cell(form, side, kScratchRow, 3 + g), scratch[side][g]) << side << g;
    }
    EXPECT_EQ(form.Pair.series(0).TextMatrix(kScratchRow, 0), " 1035  ");
    EXPECT_EQ(form.Pair.series(1).TextMatrix(kScratchRow, 0), " 990  ");
    // Left wins games 1 and 3 and the series, right game 2.
    const bool leftWon[4] = {true, false, true, true};
    for (int box = 0; box < 4; ++box) {
        const int index = box == 3 ? kSeriesBox : box;
        const bool left = leftWon[box];
        EXPECT_EQ(form.Check1[static_cast<size_t>(index)]->text(), left ? "W" : "L") << box;
        EXPECT_EQ(form.Check2[static_cast<size_t>(index)]->text(), left ? "L" : "W") << box;
        EXPECT_EQ(form.Check1[static_cast<size_t>(index)]->isChecked(), left) << box;
        EXPECT_EQ(form.Check2[static_cast<size_t>(index)]->isChecked(), !left) << box;
        const QColor upper = box == 3 ? form.Pair.series(0).CellBackColor(kScratchRow, 0)
                                      : form.Pair.scores(0).CellBackColor(kScratchRow, 3 + box);
        const QColor lower = box == 3 ? form.Pair.series(1).CellBackColor(kScratchRow, 0)
                                      : form.Pair.scores(1).CellBackColor(kScratchRow, 3 + box);
        EXPECT_EQ(upper, left ? kWinColour : kNoWinColour) << box;
        EXPECT_EQ(lower, left ? kNoWinColour : kWinColour) << box;
    }
    EXPECT_EQ(msgs.beeps(), 0);
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

// "!", the double quote, F6 and F7 are Back and Next only while those are enabled: not after a
// digit, before Esc totals the pair.
TEST_F(EntryForms, BackAndNextKeysWaitForTheTotals)
{
    tnxtest::MessageScript msgs;
    frmInputScores& first = startEntry();
    const auto press = [](frmInputScores& form, int side, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(form.MSFlexGrid1[static_cast<size_t>(side)], &event);
        QCoreApplication::processEvents();
    };
    struct Step {
        const char* what;
        bool nextKey; // the double quote or F7 on the first pair, else "!" or F6 on the second
        bool fkey;
    };
    const Step steps[] = {{"double quote", true, false}, {"F7", true, true}, {"!", false, false}, {"F6", false, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int row = step.fkey ? 2 : 1; // a cell of its own on each form
        if (!step.nextKey)
            first.Command4->click(); // on to the second pair
        frmInputScores& from = step.nextKey ? first : *InputScoresFormIfLoaded(1);
        const int16_t pairBefore = PairFormNo;
        ASSERT_TRUE(from.isVisible());
        cursor(from, 0, row, 3);
        from.MSFlexGrid1_LeaveCell(0); // the cursor came from another cell
        keys(from, 0, "1");
        if (step.fkey)
            press(from, 0, step.nextKey ? Qt::Key_F7 : Qt::Key_F6);
        else
            keys(from, 0, step.nextKey ? "\"" : "!");
        EXPECT_EQ(PairFormNo, pairBefore);
        EXPECT_TRUE(from.isVisible());
        EXPECT_EQ(cell(from, 0, row, 3), "1");
        keys(from, 0, "\x1b");
        if (step.fkey)
            press(from, 0, step.nextKey ? Qt::Key_F7 : Qt::Key_F6);
        else
            keys(from, 0, step.nextKey ? "\"" : "!");
        EXPECT_EQ(PairFormNo, pairBefore + (step.nextKey ? 1 : -1));
        EXPECT_FALSE(from.isVisible());
        if (step.nextKey)
            InputScoresFormIfLoaded(1)->Command3->click(); // back to the first pair
        ASSERT_TRUE(first.isVisible());
    }
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST_F(EntryForms, BlindTeamGridIsDisabledAndItsNameRed)
{
    tnxtest::MessageScript msgs;
    frmInputScores& form = startEntry([](ConstantRec& c) { c.BlindTeamNo = 2; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.MSFlexGrid1[0]->isEnabled());
    EXPECT_FALSE(form.MSFlexGrid1[1]->isEnabled());
    EXPECT_EQ(form.Pair.scores(1).CellBackColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(form.Pair.scores(0).CellBackColor(0, 0), LightColour());
    EXPECT_EQ(form.Pair.WinRow, kScratchRow);
}

TEST_F(EntryForms, PlaceholdersHintsAndMenus)
{
    tnxtest::MessageScript msgs;
    frmInputScores& form = startEntry();
    // F5 opens the lineup dialog; left untouched it gives the form back as it was.
    tnxtest::ModalScript modal;
    modal.expect("frmBowlerLineup", [](QDialog& d) { static_cast<frmBowlerLineup&>(d).Command1->click(); });
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(form.MSFlexGrid1[0], &f5);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(cell(form, 0, 1, 0), " Bowler 1");
    // Help > HotKeys shows the key card; turning the turbo key on there ticks the Options item.
    EXPECT_FALSE(form.mnuOptions[1]->isChecked());
    modal.expect("frmHotKeys", [](QDialog& d) {
        auto& card = static_cast<frmHotKeys&>(d);
        card.Check2->click();
        card.Command1->click();
    });
    form.mnuHelp[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(LeagueConst.TurboKey, 1);
    EXPECT_TRUE(form.mnuOptions[1]->isChecked());
    form.mnuOptions[1]->trigger();
    EXPECT_EQ(LeagueConst.TurboKey, 0);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    // F3: the calculator, which asks nothing back.
    RetCode = 5;
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(form.MSFlexGrid1[0], &f3);
    ASSERT_NE(ModelessCalculator(), nullptr);
    ModelessCalculator()->Command1_Click();
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_EQ(RetCode, 0);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(form.Command2, &enter);
    EXPECT_EQ(window->Text1->text(), "Click Cancel to abort data entry and remove any scores entered.");

    form.mnuOptions[1]->trigger();
    EXPECT_EQ(LeagueConst.TurboKey, 1);
    form.mnuOptions[1]->trigger();
    EXPECT_EQ(LeagueConst.TurboKey, 0);

    // The tests run against a print server without a queue: there is no printer.
    ASSERT_TRUE(plat::currentPrinterName().isEmpty()) << plat::currentPrinterName().toStdString();
    msgs.forgetShown();
    form.mnuOptions[3]->trigger();
    EXPECT_EQ(msgs.prompts(), QStringList{"There is no printer to print the form on."});
}

// F3 opens the calculator beside the form without waiting: the form still takes scores while it
// is open, and F3 or the "Calculator" button again bring the same one back.
TEST_F(EntryForms, CalculatorBesideTheForm)
{
    tnxtest::MessageScript msgs;
    frmInputScores& form = startEntry();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    RetCode = 5;
    QTest::keyClick(form.MSFlexGrid1[0], Qt::Key_F3);
    EXPECT_EQ(RetCode, 0);
    frmCalc* calc = ModelessCalculator();
    ASSERT_NE(calc, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([calc] { return QGuiApplication::focusWindow() == calc->windowHandle(); }));
    EXPECT_EQ(calc->Text1[0]->text(), ".9"); // the league's male percentage and base
    EXPECT_EQ(calc->Text1[1]->text(), "200");
    tnxtest::typeKeys(calc->Number[0], "150+160=");
    EXPECT_EQ(calc->Readout->text(), "310");

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    cursor(form, 0, 1, 3);
    keys(form, 0, "150\r160\r");
    EXPECT_EQ(cell(form, 0, 1, 3), "150");
    EXPECT_EQ(cell(form, 0, 1, 4), "160");
    EXPECT_TRUE(calc->isVisible());

    RetCode = 5;
    form.Calculator->click();
    EXPECT_EQ(RetCode, 0);
    QTest::keyClick(form.MSFlexGrid1[0], Qt::Key_F3);
    EXPECT_EQ(ModelessCalculator(), calc);
    EXPECT_EQ(calc->Readout->text(), "310");
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(), [](const QWidget* w) { return qobject_cast<const frmCalc*>(w); }), 1);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    calc->Command1_Click();
}

// The night posted from the forms: a sub and a borrowed bowler bowl, the save is accepted and the
// new week file holds what the night gave, computed here from the typed games.
TEST_F(EntryForms, PostingTheNightWritesTheNewWeek)
{
    tnxtest::MessageScript msgs;
    frmInputScores& first = startEntry(
        [](ConstantRec& rec) {
            rec.TeamHndcpType = 1; // scratch: the W boxes follow the scratch games
            rec.GamePoints = 1;
            rec.SeriesPoints = 1;
            rec.BeatAvgBonus = 0;
            rec.BlindTeamNo = 0;
            rec.AvgDecimals = 0;
            rec.KeepAvgGames = 0;
            rec.MaxAvgDrop = 0;
            rec.MinHndcp = 0;
            rec.FemaleHndcpBase = 200;
            rec.FemaleHndcpPct = 0.9f;
            rec.MaxMaleHndcp = rec.MaxFemaleHndcp = 300;
            rec.TrackFinances = 0;
        },
        1);
    ShowAwardsAfterInput = 0;
    // Sub 1 bowls for team 1 in position 2, whose own bowler is borrowed by team 3 for position 3.
    Lineup[2][1] = 1001;
    Lineup[3][3] = BorrowedEntry(1, 2);
    BowlerWeek[2][1][1] = 3;
    BowlerWeek[2][1][2] = 3;
    BowlerWeek[3][3][1] = 0;
    first.SetNames();
    const auto bowlers = BowlerWeek;
    const auto subs = SubWeek;
    const auto teams = TeamWeek;

    typePair(first, "200\r210\r220\r180\r190\r200\r170\r160\r150\r", "100\r110\r120\r100\r110\r120\r100\r110\r120\r");
    first.Command1->click();
    frmInputScores& second = *InputScoresFormIfLoaded(1);
    typePair(second, "140\r150\r160\r130\r130\r130\r210\r220\r230\r", "160\r160\r160\r160\r160\r160\r160\r160\r160\r");
    tnxtest::ModalScript modal;
    modal.expect("frmSaveTqlFiles", [](QDialog& d) { static_cast<frmSaveTqlFiles&>(d).cmdSaveDataOK->click(); });
    // Enter on OK, where the focus was put, posts the night.
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    second.Command1->setFocus(Qt::TabFocusReason);
    tnxtest::typeFast("\r");
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());

    EXPECT_EQ(WeekFile, "02Sep21.Tql");
    EXPECT_EQ(DataChanged, 0);
    // The week on disk is the one loaded: "File Saved" is ticked and Input asks no save question.
    EXPECT_TRUE(window->Check1->isChecked());
    AskSaveData();
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(MsgAnswer, plat::IDYES);
    EXPECT_FALSE(QFile::exists("Lanes.$$$"));
    EXPECT_TRUE(QFile::exists("RedoScores.tqk"));
    WeekText saved;
    ASSERT_EQ(DecodeWeekText(fileBytes(WeekFile), saved), WeekTextRead::Read);
    EXPECT_EQ(saved.integers[24], -1);
    EXPECT_EQ(saved.date, "09/21/2004");

    // Members: games, series, pins, games bowled, then the average and handicap from them.
    struct Member {
        const char* who;
        const WeekRow& before;
        size_t savedRow; // bowlers team by team, position by position; subs after the 12 bowlers
        std::array<int, 3> games;
        bool handicapChecked;
    };
    const Member members[] = {
        {"team 1 position 1", bowlers[1][1], 0, {200, 210, 220}, true},
        {"sub 1", subs[1], 12, {180, 190, 200}, false},
        {"team 1 position 3", bowlers[3][1], 2, {170, 160, 150}, true},
        {"borrowed by team 3", bowlers[2][1], 1, {210, 220, 230}, true},
        {"team 4 position 2", bowlers[2][4], 10, {160, 160, 160}, true},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.who);
        const WeekRow& row = m.savedRow < 12 ? saved.bowlers[m.savedRow] : saved.subs[m.savedRow - 12];
        const float series = static_cast<float>(m.games[0] + m.games[1] + m.games[2]);
        EXPECT_EQ((std::array<float, 3>{row[3], row[4], row[5]}),
                  (std::array<float, 3>{float(m.games[0]), float(m.games[1]), float(m.games[2])}));
        EXPECT_EQ(row[9], series);
        EXPECT_EQ(row[10], m.before[10] + series);
        EXPECT_EQ(row[11], m.before[11] + 3);
        const float average = std::trunc(row[10] / row[11]);
        EXPECT_EQ(row[14], average);
        if (m.handicapChecked) {
            EXPECT_EQ(row[15], std::max(0.0f, std::trunc(0.9f * (200 - average))));
        }
    }
    // Team 3's own third bowler sat out: his games stay as the roll-over left them.
    EXPECT_EQ(saved.bowlers[8][9], bowlers[3][3][9]);
    // The sub shares team 1's points, the borrowed bowler team 3's.
    EXPECT_EQ(saved.subs[0][40], 4);
    EXPECT_EQ(saved.bowlers[1][40], 3.5f);

    // Teams: games, series, pins, games bowled and points (team 1 takes all four, team 3 ties the
    // first game 480 to 480 and takes the rest).
    struct Team {
        int team;
        std::array<float, 3> games;
        float won, lost;
    };
    const Team expected[] = {
        {1, {550, 560, 570}, 4, 0},
        {2, {300, 330, 360}, 0, 4},
        {3, {480, 500, 520}, 3.5f, 0.5f},
        {4, {480, 480, 480}, 0.5f, 3.5f},
    };
    for (const Team& t : expected) {
        SCOPED_TRACE(t.team);
        const WeekRow& row = saved.teams[static_cast<size_t>(t.team - 1)];
        const WeekRow& before = teams[static_cast<size_t>(t.team)];
        const float series = t.games[0] + t.games[1] + t.games[2];
        EXPECT_EQ((std::array<float, 3>{row[3], row[4], row[5]}), t.games);
        EXPECT_EQ(row[9], series);
        EXPECT_EQ(row[10], before[10] + series);
        EXPECT_EQ(row[17], before[17] + 3);
        EXPECT_EQ((std::array<float, 5>{row[12], row[13], row[14], row[15], row[34]}),
                  (std::array<float, 5>{before[12] + t.won, before[13] + t.lost, before[14] + t.won, before[15] + t.lost, t.won}));
        EXPECT_EQ(row[18], std::max(before[18], *std::max_element(t.games.begin(), t.games.end())));
        EXPECT_EQ(row[20], std::max(before[20], series));
    }
    // The season's team game list holds team 1's 570 unless it already held better.
    bool listed = false;
    for (int place = 1; place <= kHiScorePlaces; ++place)
        listed = listed || (saved.highs[place][1].RecNo == 1 && std::abs(saved.highs[place][1].Score) >= 570);
    EXPECT_TRUE(listed);
}

TEST_F(EntryForms, ACancelledSaveEndsThePostingBeforeAwardsPaymentsAndBackup)
{
    tnxtest::MessageScript msgs;
    startEntry([](ConstantRec& rec) { rec.TrackFinances = 1; }, 0, 3); // entering week 4
    ShowAwardsAfterInput = 1;
    const auto before = currentFolderFiles();
    tnxtest::ModalScript modal;
    modal.expect("frmSaveTqlFiles", [](QDialog& d) { static_cast<frmSaveTqlFiles&>(d).cmdSaveDataCancel->click(); });
    typeTheNight();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(DataChanged, -1);
    // Not even the re-input snapshot: it goes to disk only with its week.
    EXPECT_EQ(currentFolderFiles(), before);
}

TEST_F(EntryForms, ASavedPostingGoesOnToAwardsPaymentsAndTheBackupOfEveryFourthWeek)
{
    const QString backup = "Do you want to back your league files now?";
    struct Case {
        int weeksBowled;
        bool awardsAndPayments;
        QStringList prompts;
    };
    const Case cases[] = {
        {7, false, {backup}},
        {5, false, {}},
        {7, true,
         {"No Awards Pending for this week or category not checked", backup}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weeksBowled);
        tnxtest::TempLeagueFolder league;
        tnxtest::MessageScript msgs;
        if (c.prompts.contains(backup))
            msgs.answer(plat::IDNO);
        startEntry(
            [&](ConstantRec& rec) {
                rec.TrackFinances = c.awardsAndPayments ? 1 : 0;
                rec.WeeksToBowl = 30; // week 6 is no split-season week
            },
            0, c.weeksBowled);
        ShowAwardsAfterInput = c.awardsAndPayments ? 1 : 0;
        tnxtest::ModalScript modal;
        modal.expect("frmSaveTqlFiles", [](QDialog& d) { static_cast<frmSaveTqlFiles&>(d).cmdSaveDataOK->click(); });
        if (c.awardsAndPayments)
            modal.expect("frmCharges", [](QDialog& d) {
                // A payment typed on the first page (whose first slot may hold no bowler) and one
                // on the second, then Exit.
                auto& form = static_cast<frmCharges&>(d);
                for (const char* amount : {"7\r", "4\r"}) {
                    form.activateWindow();
                    form.Text3[1]->setFocus();
                    QCoreApplication::processEvents();
                    form.Text3[1]->selectAll();
                    tnxtest::typeKeys(form.Text3[1], QString::fromLatin1(amount));
                    QCoreApplication::processEvents();
                    if (TeamIdx == 1)
                        form.Command6->click();
                }
                form.Command1->click();
            });
        typeTheNight();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(msgs.prompts(), c.prompts);
        EXPECT_EQ(WeekNo, c.weeksBowled + 1);
        EXPECT_TRUE(WeekFile.startsWith(QStringLiteral("%1").arg(WeekNo, 2, 10, QChar(u'0'))));
        EXPECT_TRUE(QFile::exists(WeekFile));
        EXPECT_EQ(DataChanged, 0);
        if (c.awardsAndPayments) {
            // The week file holds the payments typed after posting.
            BowlerWeek[1][1][35] = BowlerWeek[1][2][35] = 0;
            LoadWeekFile();
            EXPECT_EQ(BowlerWeek[1][2][35], 4.0f);
            EXPECT_EQ(BowlerWeek[1][2][37], BowlerWeek[1][2][38] + 4.0f);
        }
        UnloadForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EntryForms, APostingThatShowsAwardsListsThemWithoutTheDialogAndKeepsNicknames)
{
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDNO); // no backup
    startEntry(
        [](ConstantRec& rec) {
            rec.WeeksToBowl = 30;
            rec.UseNicknames = 1;
            rec.IncludeSpecialMale = rec.IncludeSpecialFemale = 1;
            rec.MaleHiGameSpecial = rec.FemaleHiGameSpecial = 100;
        },
        0, 7);
    ShowAwardsAfterInput = 1;
    tnxtest::RequestScript requests;
    QStringList shown;
    int nicknames = -1;
    requests.answer("ShowReport", [&] {
        shown << ReportName + ' ' + QString::number(PrintoutNo);
        nicknames = LeagueConst.UseNicknames;
    });
    tnxtest::ModalScript modal;
    modal.expect("frmSaveTqlFiles", [](QDialog& d) { static_cast<frmSaveTqlFiles&>(d).cmdSaveDataOK->click(); });
    typeTheNight();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(modal.shown(), QStringList{"frmSaveTqlFiles"}) << "no awards dialog";
    EXPECT_EQ(shown, QStringList{"SpecialAwards2 26"});
    EXPECT_EQ(nicknames, 1);
    EXPECT_EQ(LeagueConst.UseNicknames, 1);
    EXPECT_TRUE(plat::fileExists(QDir::currentPath(), "Awards.$$$"));
    EXPECT_EQ(SpecialAwardFormIfLoaded(), nullptr);
    UnloadForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// A game of 245 typed for 145, found after posting: re-entering the week with the game corrected
// leaves the league exactly as entering the week once with 145 does (every team, bowler and sub
// value, the high-score lists, the week's header: the saved week file byte for byte), also when
// the week is re-entered once more, in week 2 and in week 1 of a season.
TEST_F(EntryForms, ReEnteringACorrectedWeekGivesTheSeasonOfEnteringItOnce)
{
    const QString left = "%1\r150\r150\r150\r150\r150\r150\r150\r150\r";
    const QString right = "140\r140\r140\r140\r140\r140\r140\r140\r140\r";
    auto save = [](tnxtest::ModalScript& modal) {
        modal.expect("frmSaveTqlFiles", [](QDialog& d) { static_cast<frmSaveTqlFiles&>(d).cmdSaveDataOK->click(); });
    };
    // The night typed with `game` as the first game of the first pair's first bowler, posted and saved.
    auto enterNight = [&](int weeksBowled, const QString& game) {
        startEntry({}, 1, weeksBowled);
        ShowAwardsAfterInput = 0;
        tnxtest::ModalScript modal;
        for (int pair = 0; pair < 2; ++pair) {
            frmInputScores& form = *InputScoresFormIfLoaded(pair);
            typePair(form, left.arg(pair == 0 ? game : QStringLiteral("150")), right);
            if (pair == 1)
                save(modal);
            form.Command1->click();
        }
        EXPECT_EQ(modal.pending(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DataChanged, 0);
        return fileBytes(WeekFile);
    };
    auto reEnter = [&](const QString& typed, const QString& game) {
        tnxtest::ModalScript modal;
        modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command1->click(); });
        ASSERT_TRUE(window->mnuInput[2]->isEnabled());
        window->mnuInput[2]->trigger();
        frmInputScores* first = InputScoresFormIfLoaded(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(cell(*first, 0, 1, 3), typed);
        cursor(*first, 0, 1, 3);
        keys(*first, 0, game + "\r\x1b");
        first->Command1->click();
        save(modal);
        InputScoresFormIfLoaded(1)->Command1->click();
        EXPECT_EQ(modal.pending(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DataChanged, 0);
    };

    for (const int weeksBowled : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "week " << weeksBowled + 1);
        tnxtest::MessageScript msgs;
        QByteArray once;
        {
            tnxtest::TempLeagueFolder league;
            once = enterNight(weeksBowled, "145");
        }
        ASSERT_FALSE(once.isEmpty());
        tnxtest::TempLeagueFolder league;
        const QByteArray typo = enterNight(weeksBowled, "245");
        ASSERT_NE(typo, once);
        reEnter("245", "145");
        EXPECT_EQ(fileBytes(WeekFile), once);
        reEnter("145", "145");
        EXPECT_EQ(fileBytes(WeekFile), once);
        EXPECT_EQ(msgs.prompts(), QStringList());
    }
}

// Night 3 posted and its save cancelled puts nothing on disk, not even its snapshot: the league
// reopened and its newest week (2) re-entered gives the files of re-entering week 2 when night 3
// was never typed, byte for byte; entered twice, the cancelled night would be counted twice.
TEST_F(EntryForms, ACancelledNightLeavesTheSnapshotOfTheNewestSavedWeek)
{
    tnxtest::MessageScript msgs;
    const auto modalOk = [](tnxtest::ModalScript& modal, bool save) {
        modal.expect("frmSaveTqlFiles", [save](QDialog& d) {
            auto& dialog = static_cast<frmSaveTqlFiles&>(d);
            (save ? dialog.cmdSaveDataOK : dialog.cmdSaveDataCancel)->click();
        });
    };
    // Week 2 typed, posted and saved; with `cancelledNight`, night 3 typed and its save cancelled.
    // Then week 2 is re-entered unchanged and saved: the league's files.
    const auto league = [&](bool cancelledNight) {
        tnxtest::TempLeagueFolder here;
        startEntry({}, 1, 1);
        ShowAwardsAfterInput = 0;
        {
            tnxtest::ModalScript modal;
            modalOk(modal, true);
            typeTheNight();
            EXPECT_EQ(modal.pending(), 0);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DataChanged, 0);
        if (cancelledNight) {
            LoadNewestWeek();
            LoadNextWeekSchedule();
            tnxtest::ModalScript modal;
            modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command1->click(); });
            window->mnuInput[1]->trigger();
            modalOk(modal, false);
            typeTheNight();
            EXPECT_EQ(modal.pending(), 0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(DataChanged, -1);
            EXPECT_EQ(WeekNo, 3);
            // The league opened again: its newest week is week 2.
            LoadNewestWeek();
        }
        tnxtest::ModalScript modal;
        modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command1->click(); });
        EXPECT_TRUE(window->mnuInput[2]->isEnabled());
        window->mnuInput[2]->trigger();
        EXPECT_EQ(WeekNo, 2);
        modalOk(modal, true);
        InputScoresFormIfLoaded(0)->Command1->click();
        InputScoresFormIfLoaded(1)->Command1->click();
        EXPECT_EQ(modal.pending(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DataChanged, 0);
        return currentFolderFiles();
    };
    const auto once = league(false);
    ASSERT_TRUE(once.count("RedoScores.tqk"));
    EXPECT_TRUE(league(true) == once);
    EXPECT_EQ(msgs.prompts(), QStringList());
}

// A bowler new to the league (no average before week 1) has his average and handicap worked out
// from his games when his row is typed. Re-entering the week works them out again from the
// stored games: re-entered unchanged the week file is the same byte for byte, and with one game
// of another bowler changed it is the file of entering the week once with that game.
TEST_F(EntryForms, ReEnteringTheFirstWeekOfANewBowlerKeepsHisHandicap)
{
    const QString left = "%1\r150\r150\r130\r120\r110\r150\r150\r150\r";
    const QString right = "140\r140\r140\r140\r140\r140\r140\r140\r140\r";
    editNewestWeek = [] {
        WeekRow& b = BowlerWeek[2][1];
        std::fill(b.begin() + 10, b.begin() + 23, 0.0f);
    };
    auto save = [](tnxtest::ModalScript& modal) {
        modal.expect("frmSaveTqlFiles", [](QDialog& d) { static_cast<frmSaveTqlFiles&>(d).cmdSaveDataOK->click(); });
    };
    QString newHandicap;
    auto enterNight = [&](const QString& game) {
        // The new bowler is a woman: her handicap is (200 - 120) x 0.8.
        startEntry([](ConstantRec& rec) { rec.FemaleHndcpBase = 200, rec.FemaleHndcpPct = 0.8f, rec.MaxFemaleHndcp = 100; }, 1, 0);
        ShowAwardsAfterInput = 0;
        tnxtest::ModalScript modal;
        for (int pair = 0; pair < 2; ++pair) {
            frmInputScores& form = *InputScoresFormIfLoaded(pair);
            typePair(form, left.arg(pair == 0 ? game : QStringLiteral("150")), right);
            if (pair == 0) {
                newHandicap = cell(form, 0, 2, 2);
                EXPECT_EQ(cell(form, 0, 2, 1), " 120");
            }
            if (pair == 1)
                save(modal);
            form.Command1->click();
        }
        EXPECT_EQ(modal.pending(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DataChanged, 0);
        return fileBytes(WeekFile);
    };
    auto reEnter = [&](const QString& game) {
        tnxtest::ModalScript modal;
        modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command1->click(); });
        ASSERT_TRUE(window->mnuInput[2]->isEnabled());
        window->mnuInput[2]->trigger();
        frmInputScores* first = InputScoresFormIfLoaded(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(cell(*first, 0, 2, 1), " 120");
        EXPECT_EQ(cell(*first, 0, 2, 2), newHandicap);
        cursor(*first, 0, 1, 3);
        keys(*first, 0, game + "\r\x1b");
        first->Command1->click();
        save(modal);
        InputScoresFormIfLoaded(1)->Command1->click();
        EXPECT_EQ(modal.pending(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DataChanged, 0);
    };

    tnxtest::MessageScript msgs;
    QByteArray once, changed;
    {
        tnxtest::TempLeagueFolder league;
        once = enterNight("150");
    }
    EXPECT_EQ(newHandicap, " 64");
    {
        tnxtest::TempLeagueFolder league;
        changed = enterNight("190");
    }
    ASSERT_FALSE(once.isEmpty());
    ASSERT_NE(once, changed);
    tnxtest::TempLeagueFolder league;
    ASSERT_EQ(enterNight("150"), once);
    reEnter("150");
    EXPECT_EQ(fileBytes(WeekFile), once);
    reEnter("190");
    EXPECT_EQ(fileBytes(WeekFile), changed);
    EXPECT_EQ(msgs.prompts(), QStringList());
}
