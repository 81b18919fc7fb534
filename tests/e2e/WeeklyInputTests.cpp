// A league night from the Input menu: the new week, the pairing of the schedule, and every way
// back out of it that must leave the league as it was saved.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/RedoSnapshotText.h"
#include "support/RequestScript.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Schedule.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "finance/ui/frmCharges.h"
#include "scoring/PairTeams.h"
#include "scoring/ui/EntryForms.h"
#include "scoring/ui/frmInputScores.h"
#include "core/ui/FormSlot.h"
#include "scoring/ui/frmPairTeam.h"
#include "setup/ScheduleModel.h"
#include "setup/ui/frmConfigNx.h"
#include "setup/ui/frmManualSchedule.h"
#include "setup/ui/frmSchedule.h"
#include "setup/ui/frmSplitSeason.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kNoSchedule = "No schedule found either manually pair teams or configure schedule to continue";

QStringList listTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QString entry(int team, const QString& name)
{
    return QStringLiteral("[ %1] ").arg(team) + name.leftJustified(30);
}

void pressEsc(QDialog& d)
{
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(d.focusWidget() ? d.focusWidget() : &d, &esc);
}

class WeeklyInput : public ::testing::Test {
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

    // Six teams with two weeks bowled; the schedule of 32 weeks pairs week 3 as slots 3, 5, 1,
    // 2, 6, 4 (the other weeks in team order). `week3` may change week 3's record. The newest
    // week is loaded as a league is after opening.
    void buildLeague(const std::function<void(tnxtest::ScheduleWeek&)>& week3 = {},
                     const std::function<void(ConstantRec&)>& edit = {})
    {
        tnxtest::LeagueBuilder builder;
        builder.teams(6).positions(4).subs(2).weeks(2);
        for (int t = 1; t <= 6; ++t)
            builder.teamName(t, QStringLiteral("Team %1").arg(QChar(u'A' + t - 1)));
        builder.configure([&](ConstantRec& rec) {
            rec.WeeksToBowl = 32;
            rec.OfferUpdates = 0;
            if (edit)
                edit(rec);
        });
        builder.build();
        std::vector<tnxtest::ScheduleWeek> weeks;
        for (int w = 1; w <= 32; ++w) {
            tnxtest::ScheduleWeek week{w, QDate(2004, 9, 7).addDays(7 * w).toString("MM/dd/yyyy"), "", {1, 2, 3, 4, 5, 6}, 1};
            if (w == 3) {
                week.teams = {3, 5, 1, 2, 6, 4};
                if (week3)
                    week3(week);
            }
            weeks.push_back(week);
        }
        tnxtest::WriteSchedule(6, weeks);
        // As opening the league does: the newest week, then the lane numbers of the schedule.
        LoadNewestWeek();
        LoadNextWeekSchedule();
        ASSERT_EQ(WeekNo, 2);
        ASSERT_EQ(DataChanged, 0);
        schedule = fileBytes("Lanes.tqk");
        newestWeek = fileBytes(WeekFile);
        storedBowlers = BowlerWeek;
        storedTeams = TeamWeek;
    }

    // The league is back as saved: the newest week loaded, the schedule as it was, no copy.
    void expectLeagueAsSaved()
    {
        EXPECT_EQ(WeekNo, 2);
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(fileBytes("Lanes.tqk"), schedule);
        EXPECT_FALSE(QFile::exists("Lanes.$$$"));
        EXPECT_EQ(fileBytes(WeekFile), newestWeek);
        EXPECT_TRUE(BowlerWeek == storedBowlers);
        EXPECT_TRUE(TeamWeek == storedTeams);
        EXPECT_EQ(DataChanged, 0);
    }

    // Week 2 as posted: the pairing slots held teams 4, 1, 2, 5, 6, 3; position 4 of team 1 sat
    // out with games still in his row; "RedoScores.tqk" holds the season before the week, every
    // pins value 100 lower (`snapshot` may change its bytes). The league is then loaded again.
    void postedWeek(const std::function<void(QByteArray&)>& snapshot = {})
    {
        const int teamOfSlot[] = {4, 1, 2, 5, 6, 3};
        for (int s = 1; s <= 6; ++s)
            TeamWeek[s][1] = static_cast<float>(teamOfSlot[s - 1]);
        BowlerWeek[4][1][1] = BowlerWeek[4][1][2] = 0;
        BowlerWeek[4][1][3] = 150;
        ReInputMode = -1;
        tnxtest::RedoSnapshotText text;
        auto row = [&text](const WeekRow& r, int from) {
            if (from == 11)
                text.number(r[11]);
            for (int v = 10; v <= (from == 11 ? 45 : 19); ++v)
                text.number(r[static_cast<size_t>(v)] - (v == 10 ? 100 : 0));
            text.endLine();
        };
        for (int t = 1; t <= 6; ++t)
            row(TeamWeek[t], 10);
        for (int t = 1; t <= 6; ++t)
            for (int p = 1; p <= 4; ++p)
                row(BowlerWeek[p][t], 11);
        for (int s = 1; s <= 2; ++s)
            row(SubWeek[s], 11);
        for (int l = 1; l <= 20; ++l) {
            for (int p = 1; p <= 12; ++p)
                text.numbers({static_cast<double>(HiScores[p][l].RecNo), static_cast<double>(HiScores[p][l].Score)});
            text.endLine();
        }
        for (int slot = 1; slot <= 6; ++slot)
            text.numbers({1, 2, 3});
        if (snapshot)
            snapshot(text.bytes);
        writeFileBytes("RedoScores.tqk", text.bytes);
        ASSERT_TRUE(SaveWeekFile());
        LoadNewestWeek();
        ASSERT_EQ(ReInputMode, -1);
        ASSERT_TRUE(window->mnuInput[2]->isEnabled());
        newestWeek = fileBytes(WeekFile);
        storedBowlers = BowlerWeek;
        storedTeams = TeamWeek;
    }

    tnxtest::TempLeagueFolder folder;
    frmTenvoraNx* window = nullptr;
    QByteArray schedule, newestWeek;
    decltype(BowlerWeek) storedBowlers{};
    decltype(TeamWeek) storedTeams{};
};

} // namespace

TEST_F(WeeklyInput, NewWeekShowsTheSchedulesPairsAndEveryWayOutPutsTheLeagueBack)
{
    struct Case {
        const char* what;
        std::function<void(frmPairTeam&)> leave;
        QStringList messages;
        bool showsAgain; // the pairing comes back and is then left with Esc
    };
    const Case cases[] = {
        {"Cancel", [](frmPairTeam& d) { d.Command2->click(); }, {}, false},
        {"Esc", [](frmPairTeam& d) { pressEsc(d); }, {}, false},
        {"Split Season, OK, then Esc", [](frmPairTeam& d) { d.Command5->click(); }, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildLeague();
        tnxtest::MessageScript msgs;
        tnxtest::ModalScript modal;
        QByteArray markedSchedule;
        modal.expect("frmPairTeam", [&](QDialog& dialog) {
            auto& d = static_cast<frmPairTeam&>(dialog);
            EXPECT_EQ(fileBytes("Lanes.$$$"), schedule);
            EXPECT_EQ(WeekNo, 3);
            EXPECT_EQ(NewWeek, -1);
            EXPECT_EQ(d.windowTitle(), "Pair Teams");
            EXPECT_EQ(listTexts(d.lstPairTeam), (QStringList{entry(3, "Team C"), entry(1, "Team A"), entry(6, "Team F")}));
            EXPECT_EQ(listTexts(d.lstPairTeam2), (QStringList{entry(5, "Team E"), entry(2, "Team B"), entry(4, "Team D")}));
            EXPECT_EQ(d.Label1[0]->text(), "Lane");
            EXPECT_EQ(d.Label1[2]->text(), " 1");
            EXPECT_EQ(d.Label1[3]->text(), " 2");
            EXPECT_EQ(d.Label1[4]->text(), " 3");
            EXPECT_EQ(d.Label1[5]->text(), "09/28/2004");
            EXPECT_EQ(d.Label5->text(), "Regular Week");
            EXPECT_TRUE(d.Command1->isEnabled());
            c.leave(d);
            markedSchedule = fileBytes("Lanes.tqk");
        });
        if (c.showsAgain) {
            modal.expect("frmSplitSeason", [](QDialog& d) { static_cast<frmSplitSeason&>(d).Command1->click(); });
            modal.expect("frmPairTeam", [&](QDialog& d) {
                // Shown again without the split question, the week marked.
                EXPECT_EQ(SplitAsked, -1);
                EXPECT_EQ(static_cast<frmPairTeam&>(d).Label5->text(), "Split Season");
                pressEsc(d);
            });
        }

        window->mnuInput[1]->trigger();

        EXPECT_EQ(msgs.prompts(), c.messages);
        if (c.showsAgain) {
            QByteArray marked = schedule;
            marked.replace(2 * 93 + 12, 20, "Split Season        ");
            EXPECT_EQ(markedSchedule, marked);
        }
        expectLeagueAsSaved();
    }
}

TEST_F(WeeklyInput, OkOpensTheFirstPairsEntryFormAndItsCancelPutsTheLeagueBack)
{
    buildLeague({}, [](ConstantRec& rec) { rec.HideHotKeys = 1; });
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command1->click(); });
    window->mnuInput[1]->trigger();

    // The week's first pair, as the pairing put it: teams 3 and 5 on lanes 1 and 2.
    frmInputScores* form = InputScoresFormIfLoaded(0);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Teams 3 and 5 on Lanes { 1 -  2 }");
    EXPECT_EQ(form->Pair.scores(0).TextMatrix(0, 0), " " + QString("Team C").leftJustified(30));
    EXPECT_EQ(WeekNo, 3);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_TRUE(QFile::exists("Lanes.$$$"));
    EXPECT_TRUE(msgs.prompts().isEmpty());

    msgs.answer(plat::IDYES);
    form->Command2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(InputScoresFormIfLoaded(0), nullptr);
    EXPECT_EQ(msgs.prompts(), QStringList{"Do you really wish to abort data entry?"});
    expectLeagueAsSaved();
}

TEST_F(WeeklyInput, ManualPairingPairsTheWeekBeingEnteredAndCancellingTheInputKeepsIt)
{
    buildLeague({}, [](ConstantRec& rec) { rec.PrintIniState = 2; });
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    QByteArray paired;
    modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command6->click(); });
    modal.expect("frmManualSchedule", [](QDialog& dialog) {
        auto& d = static_cast<frmManualSchedule&>(dialog);
        // Teams 6 down to 1: the list's last entry each time.
        while (d.List1->count() > 0) {
            d.List1->setCurrentRow(d.List1->count() - 1);
            d.List1_Place();
        }
        d.Text1->setText(QStringLiteral("Bye week"));
        d.Command1->click();
    });
    modal.expect("frmPairTeam", [&](QDialog& d) {
        paired = fileBytes("Lanes.tqk");
        EXPECT_EQ(listTexts(static_cast<frmPairTeam&>(d).lstPairTeam),
                  (QStringList{entry(6, "Team F"), entry(4, "Team D"), entry(2, "Team B")}));
        pressEsc(d);
    });

    window->mnuInput[1]->trigger();

    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    // Week 3 (record 3) paired and saved at once, whatever row the schedule had selected.
    ASSERT_EQ(paired.size(), schedule.size());
    EXPECT_EQ(paired.mid(2 * 93 + 12, 20), "<Bye week>          ");
    EXPECT_EQ(paired.mid(2 * 93 + 33, 7), QByteArray("\x01\x06\x05\x04\x03\x02\x01", 7));
    EXPECT_EQ(paired.mid(3 * 93 + 12, 28), schedule.mid(3 * 93 + 12, 28)) << "week 4 as it was";
    // The pairing was confirmed with OK: abandoning the input keeps it.
    schedule = paired;
    expectLeagueAsSaved();
}

// Each Cancel puts back what its own dialog changed: the schedule dialog's Cancel its own edits,
// the input's Cancel the input's own mark; what was confirmed with OK in a dialog opened from the
// pairing dialog (the schedule dialog, the manual pairing) stays.
TEST_F(WeeklyInput, EachCancelPutsBackWhatItsOwnDialogChangedAndConfirmedChangesStay)
{
    buildLeague({}, [](ConstantRec& rec) { rec.PrintIniState = 2; });
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    QByteArray adjusted, confirmed;
    // Adjust Schedule, edited and saved at once by a swap, then cancelled: byte for byte as before.
    modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command3->click(); });
    modal.expect("frmSchedule", [&](QDialog& dialog) {
        auto& d = static_cast<frmSchedule&>(dialog);
        EXPECT_EQ(fileBytes("Lanes.$$$"), schedule) << "the input's copy is not the dialog's";
        d.Schedule.Grid.setRow(4);
        d.Schedule.SwapSchedule(1);
        EXPECT_NE(fileBytes("Lanes.tqk"), schedule);
        d.Command2->click();
    });
    // Adjust Schedule again: a holiday note, confirmed with OK.
    modal.expect("frmPairTeam", [&](QDialog& d) {
        EXPECT_EQ(fileBytes("Lanes.tqk"), schedule);
        static_cast<frmPairTeam&>(d).Command3->click();
    });
    modal.expect("frmSchedule", [&](QDialog& dialog) {
        auto& d = static_cast<frmSchedule&>(dialog);
        d.Schedule.Grid.SetTextMatrix(5, kNoteCol, QStringLiteral("Holiday"));
        d.Command1->click();
    });
    // The week paired by hand, confirmed with OK.
    modal.expect("frmPairTeam", [&](QDialog& d) {
        adjusted = fileBytes("Lanes.tqk");
        static_cast<frmPairTeam&>(d).Command6->click();
    });
    modal.expect("frmManualSchedule", [](QDialog& dialog) {
        auto& d = static_cast<frmManualSchedule&>(dialog);
        while (d.List1->count() > 0) {
            d.List1->setCurrentRow(d.List1->count() - 1);
            d.List1_Place();
        }
        d.Command1->click();
    });
    // The input's own change: the week marked for a split season. Then the input is cancelled.
    modal.expect("frmPairTeam", [&](QDialog& d) {
        confirmed = fileBytes("Lanes.tqk");
        static_cast<frmPairTeam&>(d).Command5->click();
    });
    modal.expect("frmSplitSeason", [](QDialog& d) { static_cast<frmSplitSeason&>(d).Command1->click(); });
    modal.expect("frmPairTeam", [](QDialog& d) {
        EXPECT_EQ(static_cast<frmPairTeam&>(d).Label5->text(), "Split Season");
        pressEsc(d);
    });

    window->mnuInput[1]->trigger();

    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(adjusted.mid(4 * 93 + 12, 20), "Holiday             ");
    EXPECT_EQ(confirmed.mid(4 * 93 + 12, 20), "Holiday             ");
    EXPECT_EQ(confirmed.mid(2 * 93 + 33, 7), QByteArray("\x01\x06\x05\x04\x03\x02\x01", 7)) << "week 3 paired";
    EXPECT_EQ(fileBytes("Lanes.tqk"), confirmed) << "the confirmed changes kept, the split mark put back";
    EXPECT_FALSE(QFile::exists("Lanes.$$$"));
    EXPECT_EQ(WeekNo, 2);
    EXPECT_EQ(fileBytes(WeekFile), newestWeek);
}

// A configuration opened over the pairing dialog while it stepped aside hands back to it when it
// closes with "Schedule Only": the pairing dialog comes back in the same loop, with the schedule
// read afresh.
TEST_F(WeeklyInput, AConfigurationOpenedFromThePairingHandsBackToIt)
{
    buildLeague();
    InstallPairTeamHandBack();
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmPairTeam", [&](QDialog& dialog) {
        auto& d = static_cast<frmPairTeam&>(dialog);
        HideKeepingLoop(d);
        ReportName = QStringLiteral("Schedule Only");
        ShowConfigNx();
        frmConfigNx* config = ConfigNxFormIfLoaded();
        ASSERT_NE(config, nullptr);
        EXPECT_FALSE(d.isVisible());
        // Chosen meanwhile: week 3 in team order.
        QByteArray bytes = fileBytes("Lanes.tqk");
        bytes.replace(2 * 93 + 34, 6, QByteArray("\x01\x02\x03\x04\x05\x06", 6));
        writeFileBytes("Lanes.tqk", bytes);
        config->mnuExit_Click();
        EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);
        EXPECT_TRUE(ReportName.isEmpty());
        EXPECT_TRUE(d.isVisible()) << "handed back";
        EXPECT_EQ(listTexts(d.lstPairTeam), (QStringList{entry(1, "Team A"), entry(3, "Team C"), entry(5, "Team E")}));
        pressEsc(d);
    });
    window->mnuInput[1]->trigger();
    SetPairTeamHandBack({});
    EXPECT_EQ(modal.pending(), 0);
    expectLeagueAsSaved();
}

TEST_F(WeeklyInput, SplitQuestionComesOnceInTheFirstWeekOfTheSecondHalfOrOfASplitNote)
{
    struct Case {
        const char* what;
        int weeksToBowl;
        const char* note;
        int answer;
    };
    // Week 3 is the first week of the second half of 4 weeks; of 32 only with the note.
    const Case cases[] = {
        {"week 3 of 4, No", 4, "", plat::IDNO},
        {"week 3 of 32 noted Split Season, No", 32, "Split Season", plat::IDNO},
        {"week 3 of 4, Yes", 4, "", plat::IDYES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildLeague([&](tnxtest::ScheduleWeek& w) { w.note = c.note; },
                    [&](ConstantRec& rec) { rec.WeeksToBowl = static_cast<int16_t>(c.weeksToBowl); });
        tnxtest::MessageScript msgs;
        msgs.answer(c.answer);
        tnxtest::ModalScript modal;
        tnxtest::RequestScript requests;
        if (c.answer == plat::IDNO) {
            // No: the dialog is shown; the schedule changed in the schedule dialog is read
            // afresh and the question does not come again.
            modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command3->click(); });
            requests.answer("ShowScheduleDialog", [this] {
                QByteArray bytes = fileBytes("Lanes.tqk");
                bytes.replace(2 * 93 + 34, 6, QByteArray("\x01\x02\x03\x04\x05\x06", 6));
                writeFileBytes("Lanes.tqk", bytes);
                // Not cancelled there: the change stays when the input is abandoned.
                schedule = bytes;
            });
            modal.expect("frmPairTeam", [](QDialog& d) {
                EXPECT_EQ(static_cast<frmPairTeam&>(d).lstPairTeam->item(0)->text(), entry(1, "Team A"));
                pressEsc(d);
            });
        } else {
            // Yes: the split-season dialog comes first, then the pairing.
            modal.expect("frmSplitSeason", [](QDialog& d) { static_cast<frmSplitSeason&>(d).Command1->click(); });
            modal.expect("frmPairTeam", [](QDialog& d) { pressEsc(d); });
        }
        window->mnuInput[1]->trigger();

        ASSERT_GE(msgs.messages().size(), 1u);
        const tnxtest::ShownMessage& question = msgs.messages()[0];
        EXPECT_EQ(question.title, "Zero wins and losses");
        EXPECT_EQ(question.prompt, SplitQuestionText());
        EXPECT_EQ(question.buttons, plat::MB_YESNO | plat::MB_ICONQUESTION);
        EXPECT_EQ(msgs.messages().size(), 1u);
        EXPECT_EQ(requests.shown().size(), c.answer == plat::IDYES ? 0 : 1);
        expectLeagueAsSaved();
    }
    // A week that is neither asks nothing.
    buildLeague();
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmPairTeam", [](QDialog& d) { pressEsc(d); });
    window->mnuInput[1]->trigger();
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST_F(WeeklyInput, AnEmptyPairingDisablesOkAndSaysSoOnlyOnScreen)
{
    buildLeague([](tnxtest::ScheduleWeek& w) { w.teams = {0, 0, 0, 0, 0, 0}; });
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmPairTeam", [&](QDialog& d) {
        EXPECT_FALSE(static_cast<frmPairTeam&>(d).Command1->isEnabled());
        // The activation ran before the dialog was on screen: nothing was said yet.
        EXPECT_TRUE(msgs.prompts().isEmpty());
        QCoreApplication::sendPostedEvents(&d);
        EXPECT_EQ(msgs.prompts(), QStringList{kNoSchedule});
        static_cast<frmPairTeam&>(d).Command2->click();
    });
    window->mnuInput[1]->trigger();
    EXPECT_EQ(msgs.prompts(), QStringList{kNoSchedule});
    expectLeagueAsSaved();
}

TEST_F(WeeklyInput, TreasurerOnlyLeagueRollsTheWeekOverAndTakesTheNextWeeksPayments)
{
    buildLeague({}, [](ConstantRec& rec) { rec.TreasurerMode = 1; });
    ASSERT_EQ(window->mnuInput[1]->text(), "&Weekly Bowler Payments");
    tnxtest::MessageScript msgs;
    // What the payments dialog was opened on.
    int16_t week = 0;
    QString date;
    float prior = -1, paidBefore = -1;
    BowlerWeek[1][1][14] = 171.5f;
    BowlerWeek[1][1][37] = 42;
    msgs.answer(plat::IDYES); // abort editing the charges
    tnxtest::ModalScript modal;
    modal.expect("frmCharges", [&](QDialog& d) {
        week = WeekNo;
        date = WeekDate;
        prior = BowlerWeek[1][1][13];
        paidBefore = BowlerWeek[1][1][38];
        static_cast<frmCharges&>(d).Command2->click(); // Cancel
    });
    window->mnuInput[1]->trigger();
    EXPECT_EQ(week, 3);
    EXPECT_EQ(date, "09/28/2004");
    EXPECT_EQ(prior, 171.5f);
    EXPECT_EQ(paidBefore, 42);
    EXPECT_EQ(modal.pending(), 0);
    // Cancelled: the newest week is read again.
    EXPECT_EQ(WeekNo, 2);
    EXPECT_EQ(fileBytes(WeekFile), newestWeek);
    EXPECT_FALSE(QFile::exists("Lanes.$$$"));
}

TEST_F(WeeklyInput, ReInputIsRefusedWithUnsavedDataOrAnUnreadableSnapshot)
{
    struct Case {
        const char* what;
        bool unsaved;
        std::function<void(QByteArray&)> snapshot;
        bool removed; // the snapshot is gone after the menu item was enabled
        QStringList messages;
    };
    const Case cases[] = {
        {"unsaved data kept", true, {}, false,
         {"Data has not been saved! Save it Now?", "You must save your files before you can re input weekly scores"}},
        {"cut-off snapshot", false, [](QByteArray& b) { b.chop(8); }, false,
         {"This week cannot be re-entered: RedoScores.tqk is cut short or damaged. Nothing was changed."}},
        {"missing snapshot", false, {}, true,
         {"This week cannot be re-entered: RedoScores.tqk is missing. Nothing was changed."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildLeague();
        postedWeek(c.snapshot);
        if (c.removed)
            QFile::remove("RedoScores.tqk");
        const QByteArray snapshotBytes = fileBytes("RedoScores.tqk");
        if (c.unsaved)
            DataChanged = -1;
        tnxtest::MessageScript msgs;
        if (c.unsaved)
            msgs.answer(plat::IDNO);
        tnxtest::ModalScript modal; // no pairing may be shown

        window->mnuInput[2]->trigger();

        EXPECT_EQ(msgs.prompts(), c.messages);
        EXPECT_EQ(fileBytes("RedoScores.tqk"), snapshotBytes);
        EXPECT_EQ(fileBytes(WeekFile), newestWeek);
        EXPECT_EQ(fileBytes("Lanes.tqk"), schedule);
        EXPECT_TRUE(BowlerWeek == storedBowlers);
        EXPECT_TRUE(TeamWeek == storedTeams);
        EXPECT_EQ(DataChanged, c.unsaved ? -1 : 0);
        EXPECT_EQ(InputScoresFormIfLoaded(0), nullptr);
        DataChanged = 0;
    }
}

TEST_F(WeeklyInput, ReInputShowsThePairsAsBowledAndCancelPutsTheWeekBack)
{
    const char* ways[] = {"pairing", "entry form"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        const bool atPairing = way == ways[0];
        buildLeague({}, [](ConstantRec& rec) {
            rec.AlwaysShowLineup = 1;
            rec.HideHotKeys = 1;
        });
        postedWeek();
        tnxtest::MessageScript msgs;
        tnxtest::ModalScript modal;
        modal.expect("frmPairTeam", [&](QDialog& dialog) {
            auto& d = static_cast<frmPairTeam&>(dialog);
            EXPECT_EQ(NewWeek, 0);
            EXPECT_EQ(ReInputMode, -1);
            EXPECT_EQ(LineupFirst, 0);
            EXPECT_EQ(LeagueConst.AlwaysShowLineup, 0);
            EXPECT_EQ(WeekNo, 2);
            EXPECT_EQ(listTexts(d.lstPairTeam), (QStringList{entry(4, "Team D"), entry(2, "Team B"), entry(6, "Team F")}));
            EXPECT_EQ(listTexts(d.lstPairTeam2), (QStringList{entry(1, "Team A"), entry(5, "Team E"), entry(3, "Team C")}));
            (atPairing ? d.Command2 : d.Command1)->click();
        });

        window->mnuInput[2]->trigger();

        if (!atPairing) {
            frmInputScores* form = InputScoresFormIfLoaded(0);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->windowTitle().left(12), "Teams 4 and ");
            // The season before the week, the week's games on the form, the series worked out
            // again; the member who sat out has lost the week's games.
            EXPECT_EQ(TeamWeek[4][10], storedTeams[4][10] - 100);
            EXPECT_EQ(BowlerWeek[1][4][10], storedBowlers[1][4][10] - 100);
            EXPECT_EQ(BowlerWeek[1][4][9], 0);
            EXPECT_EQ(form->Pair.scores(0).TextMatrix(1, 3), QString::number(storedBowlers[1][4][3]));
            EXPECT_EQ(BowlerWeek[4][1][3], 0);
            EXPECT_EQ(BowlerWeek[4][1][10], storedBowlers[4][1][10] - 100);
            EXPECT_EQ(DataChanged, -1);
            msgs.answer(plat::IDYES);
            form->Command2->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(InputScoresFormIfLoaded(0), nullptr);
        EXPECT_FALSE(QFile::exists("Lanes.$$$"));
        EXPECT_EQ(fileBytes("Lanes.tqk"), schedule);
        EXPECT_EQ(fileBytes(WeekFile), newestWeek);
        EXPECT_TRUE(BowlerWeek == storedBowlers);
        EXPECT_TRUE(TeamWeek == storedTeams);
        EXPECT_EQ(DataChanged, 0);
        EXPECT_EQ(LeagueConst.AlwaysShowLineup, 1) << "not saved";
    }
}
