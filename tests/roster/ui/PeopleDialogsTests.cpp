// People joining and leaving, driven as the user drives them: the new-sub form (caption, boxes,
// keys, refusals, Cancel), one more roster slot per team (aborted and done), a new bowler in
// place of a blank slot, the removal of a bowler, deleting, hiding and recalling subs through the
// sub picker, and the limits, all from the roster submenu.
#include "roster/ui/frmGetSub.h"
#include "roster/ui/frmNewBowler.h"
#include "roster/ui/frmNewSub.h"
#include "roster/ui/frmRemoveBowler.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/RecordFile.h"
#include "setup/ui/frmAverageInfo.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Just the opening words; tests compare it with startsWith, so the rest of the warning may change
// without touching them.
const QString kWarningStart = QStringLiteral("We must dissable the Re Input weekly scores");

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// A name that appears twice fails here instead of clicking the wrong person. The failure ends the
// helper and not its caller, whose later checks then run without the choice.
void ClickLine(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Moves the global RecNo and replaces the loaded bowler record. Code that sets RecNo for its own
// use must do so after calling this.
QString Name(float recNo)
{
    RecNo = static_cast<int16_t>(recNo);
    GetBowlerRec();
    return BowlerName;
}

// Team first, slot second, the reverse of the array's own order: Bowler(2, 3) is BowlerWeek[3][2].
// Being a reference, it reads the slot as it stands at the moment of the call, also from inside an
// open dialog.
WeekRow& Bowler(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

// The record as "BowlrRec.Tqk" holds it; false when the file does not reach it.
bool RecordInFile(int recNo, BowlerRec& rec)
{
    const QString path = QDir::current().filePath(QStringLiteral("BowlrRec.Tqk"));
    // Records count from 1, so record n ends at n * kSize bytes. Number 57 needs a file of at
    // least 57 record lengths; a shorter one would have nothing to decode.
    if (QFileInfo(path).size() < static_cast<qint64>(recNo) * BowlerRec::kSize)
        return false;
    QByteArray bytes;
    // Read straight from the disk, past the global record, so that the test sees what was written
    // and not what happens to be loaded. The path follows the current directory.
    plat::RecordFile(path, BowlerRec::kSize).read(recNo, bytes);
    rec = decodeBowlerRec(bytes);
    return true;
}

// Blanks the record and not the slot: the roster keeps its number, but no name stands behind it,
// which the dialogs show as a dummy. RecNo must be set first because the write goes to that
// record.
void ClearName(int recNo)
{
    RecNo = static_cast<int16_t>(recNo);
    ClearBowlerRec();
    PutBowlerRec();
}

// Most commands start from the roster submenu, so the main form is loaded for each test over a new
// league. Replies and dialog steps are queued in msgs and modal before item() is called, because
// the call works through the whole conversation before it returns.
class PeopleDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three teams of four slots make every list five rows per team, heading included; the row
        // numbers used in the tests below follow from that.
        tnxtest::LeagueBuilder().teams(3).positions(4).lineupSize(3).subs(3).weeks(1).build();
        window = &LoadMainForm();
        DataChanged = 0;
        RetCode = 0;
        OperationCode = 0;
        // The settings that change the new-sub form start at zero; a test that depends on one of
        // them sets it itself before the form is made.
        AvgOption = 0;
        LeagueConst.KeepAvgGames = 0;
        LeagueConst.UseNicknames = 0;
        LeagueConst.AutoProperCase = 0;
    }
    void TearDown() override
    {
        UnloadGetSub();
        UnloadAverageInfo();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The index is the item's number in the submenu, not its position. Dialogs and messages run
    // inside the trigger, so checks can follow directly.
    void item(int index) { window->mnuArrangeMain[index]->trigger(); }

    // The average dialog's OK on its first choice (the average is also the entering one).
    void expectAverageInfo()
    {
        // Queues the step without running it, so a caller places it where the average dialog comes
        // in the sequence, ahead of the new-sub form.
        modal.expect("frmAverageInfo", [](QDialog& d) { static_cast<frmAverageInfo&>(d).Command1->click(); });
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    // Borrowed: UnloadMainForm ends the form's life in TearDown, and the pointer may not be used
    // after that. It is null until SetUp has loaded the form.
    frmTenvoraNx* window = nullptr;
};

TEST_F(PeopleDialogs, NewSubFormTakesItsNumberAtOnceWalksTheBoxesByKeyAndCancelLeavesABlankRecord)
{
    // With the counter at 55 the new sub is given number 57, as the caption and the record read at
    // the end both show.
    LeagueConst.BowlerSlots = 55;
    LeagueConst.KeepAvgGames = 3;
    LeagueConst.AutoProperCase = 1;
    AvgOption = 6;
    modal.expect("frmNewSub", [&](QDialog& d) {
        auto& f = static_cast<frmNewSub&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(f.windowTitle(), "New Sub Record Number 57");
        // The count rises from 3 while the form is still open, so Cancel has work to do: it must
        // bring the 3 back.
        EXPECT_EQ(NumSubs, 4);
        EXPECT_EQ(f.Label1->text(), "Sub's Name");
        EXPECT_EQ(f.Label2->text(), "Enter the  Sub's  First Name");
        EXPECT_EQ(f.Check3->text(), "Keep averages for  3 Games");
        EXPECT_TRUE(f.Text1[5]->isHidden()); // no nicknames in this league
        // The keys below go to whichever box has the focus, so starting from the wrong box would
        // spoil all that follows.
        ASSERT_EQ(QApplication::focusWidget(), f.Text1[1]);

        // Typed as fast as a macro: each key lands where the one before it left the focus.
        QTest::keyClicks(QApplication::focusWidget(), "dummy");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(msgs.lastPrompt(), "Be sure to enter the blind or vacant bowler's Average");
        QTest::keyClicks(QApplication::focusWidget(), "q");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "van dyke");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // suffix left empty
        ASSERT_EQ(QApplication::focusWidget(), f.Text1[6]);           // the hidden nickname passed over
        EXPECT_TRUE(f.Label2->text().startsWith("Enter sub's current legal average."));
        // The average takes digits only; the keep box follows what the box held before each key.
        QTest::keyClicks(f.Text1[6], "1x");
        // Off, although the box already holds 1: when the 1 was typed the box was empty, and the
        // refused x leaves the tick alone. The 5 then finds a 1 in the box and sets the tick.
        EXPECT_FALSE(f.Check3->isChecked());
        QTest::keyClicks(f.Text1[6], "50");
        EXPECT_TRUE(f.Check3->isChecked());
        EXPECT_EQ(f.Text1[6]->text(), "150");
        EXPECT_GE(msgs.beeps(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.Check1[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), f.Text1[6]);
        // Typed in lower case and now capitalised word by word, as AutoProperCase was set above;
        // "van dyke" shows that both words are treated.
        EXPECT_EQ(f.Text1[1]->text(), "Dummy");
        EXPECT_EQ(f.Text1[2]->text(), "Q");
        EXPECT_EQ(f.Text1[3]->text(), "Van Dyke");
        // A sex box ticks itself and clears the others.
        f.Check1[3]->click();
        EXPECT_FALSE(f.Check1[0]->isChecked());
        EXPECT_TRUE(f.Check1[3]->isChecked());

        // A blank first name is refused and the form stays.
        f.Text1[1]->setText("  ");
        f.Command1->click();
        EXPECT_EQ(msgs.lastPrompt(), "You must enter a first name.");
        EXPECT_TRUE(f.isVisible());
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    ShowNewSubForm();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(NumSubs, 3);
    BowlerRec rec;
    // Cancel gives back the sub count but does not shorten the file: record 57 stays, carrying its
    // own number and empty names.
    ASSERT_TRUE(RecordInFile(57, rec));
    EXPECT_EQ(rec.RecNo, 57);
    EXPECT_EQ(rec.FirstName.trimmed(), "");
    EXPECT_EQ(rec.LastName.trimmed(), "");
}

TEST_F(PeopleDialogs, NewSubFormShowsTheBoxesTheSettingsAsk)
{
    // The first three numbers go into the settings; the three flags say which of the average, the
    // keep box and the nickname must then be on the form.
    struct Case {
        const char* what;
        int16_t option, keepGames, nicknames;
        bool average, keep, nickname;
    };
    // 100 takes away the average and the keep box with it, even though three games are asked for.
    // At 99 the average is still there. No kept games hides the keep box alone, and the nickname
    // follows its own setting.
    const Case cases[] = {
        {"no average", 100, 3, 0, false, false, false},
        {"no kept games", 6, 0, 1, true, false, true},
        {"kept games", 99, 2, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AvgOption = c.option;
        LeagueConst.KeepAvgGames = c.keepGames;
        LeagueConst.UseNicknames = c.nicknames;
        // The settings take effect when the form is made, hence a new one for each case. It is
        // never shown, so the checks use isHidden(), which tells whether a box was hidden on its
        // own account; isVisible() would be false throughout.
        frmNewSub f;
        EXPECT_EQ(!f.Text1[6]->isHidden(), c.average);
        EXPECT_EQ(!f.lblAverage->isHidden(), c.average);
        EXPECT_EQ(!f.Check3->isHidden(), c.keep);
        EXPECT_EQ(!f.Text1[5]->isHidden(), c.nickname);
        f.Command2->click();
    }
}

TEST_F(PeopleDialogs, OneMoreSlotPerTeamAbortedAtTheSecondTeamRollsBackAndDoneSaysSo)
{
    const int16_t counter = LeagueConst.BowlerSlots;
    int16_t firstNumber = 0;
    // In order: Yes to the re-input warning, Yes to adding bowlers, No to the first abort question
    // and Yes to the second. The warning is left out of the comparison below by mid(1).
    msgs.answer({plat::IDYES, plat::IDYES, plat::IDNO, plat::IDYES});
    modal.expect("frmNewSub", [&](QDialog& d) {
        auto& f = static_cast<frmNewSub&>(d);
        EXPECT_EQ(f.windowTitle(), "New Bowler #  5 for Team  1");
        EXPECT_EQ(f.Label1->text(), "Bowler's Name");
        EXPECT_EQ(f.Label2->text(), "Enter the bowler's First Name");
        // The slot has its number while the form is still open, so it can be read here; after the
        // abort the slot is back to 0.
        firstNumber = static_cast<int16_t>(Bowler(1, 5)[0]);
        QTest::keyClicks(f.Text1[1], "Tom");
        f.Command1->click();
    });
    modal.expect("frmNewSub", [&](QDialog& d) {
        auto& f = static_cast<frmNewSub&>(d);
        EXPECT_EQ(f.windowTitle(), "New Bowler #  5 for Team  2");
        // Both Cancel and Esc ask first when a roster slot is being filled. No keeps the form
        // open, so the same step can go on to the second question.
        f.Command2->click(); // No to the question: the form stays
        EXPECT_TRUE(f.isVisible());
        QTest::keyClick(&f, Qt::Key_Escape); // Yes
    });
    item(4);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts().mid(1), (QStringList{"Do you really wish add additional bowlers?",
                                                  "Do you really wish to abort?", "Do you really wish to abort?"}));
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(BowlersPerTeam, 4);
    EXPECT_EQ(LineupSize, 3);
    // An abort at team 2 must also undo team 1, which was already finished: the roster size, the
    // lineup size, the number counter and slot 5 of all three teams return to their old values.
    EXPECT_EQ(LeagueConst.BowlerSlots, counter);
    for (int team = 1; team <= 3; ++team)
        EXPECT_EQ(Bowler(team, 5)[0], 0) << team;
    BowlerRec rec;
    // The undo covers the league and not the file: Tom's record was written when his form closed
    // and is still there, under a number now above the counter.
    ASSERT_GT(firstNumber, counter);
    ASSERT_TRUE(RecordInFile(firstNumber, rec));
    EXPECT_EQ(rec.FirstName.trimmed(), "Tom");

    // Done for all three teams.
    msgs.forgetShown();
    msgs.answer({plat::IDYES, plat::IDYES});
    // The name is captured by value because the three steps run later, inside item(4), when the
    // loop variable is gone.
    for (const char* first : {"Ann", "Bea", "Cal"})
        modal.expect("frmNewSub", [first](QDialog& d) {
            auto& f = static_cast<frmNewSub&>(d);
            QTest::keyClicks(f.Text1[1], first);
            f.Command1->click();
        });
    item(4);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.lastPrompt(), "   All teams have been increased to 5 members" + kCrLf +
                                     "        Additional edits may be make under" + kCrLf + kCrLf +
                                     "Edit Teams Bowlers and Subs, from the main menu");
    EXPECT_EQ(BowlersPerTeam, 5);
    // The lineup grows along with the roster, from 3 to 4.
    EXPECT_EQ(LineupSize, 4);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(Name(Bowler(1, 5)[0]), "Ann");
    EXPECT_EQ(Name(Bowler(3, 5)[0]), "Cal");
    // Numbers are handed out team by team without a gap, so team 2's is one above team 1's, and
    // the last one taken is where the counter stands.
    EXPECT_EQ(Bowler(2, 5)[0], Bowler(1, 5)[0] + 1);
    EXPECT_EQ(Bowler(3, 5)[0], LeagueConst.BowlerSlots);
}

TEST_F(PeopleDialogs, ANewBowlerTakesABlankSlotAndTheSubCountStays)
{
    // Slot 3 of team 2 keeps its number and loses its name, which makes it the place a new bowler
    // can take.
    ClearName(static_cast<int>(Bowler(2, 3)[0]));
    // Yes to the warning, the explanation, No to another bowler.
    msgs.answer({plat::IDYES, plat::IDNO});
    expectAverageInfo();
    modal.expect("frmNewSub", [](QDialog& d) {
        auto& f = static_cast<frmNewSub&>(d);
        QTest::keyClicks(f.Text1[1], "Zed");
        QTest::keyClicks(f.Text1[3], "Zulu");
        // Set directly, so the digit filter that works on typed keys plays no part here.
        f.Text1[6]->setText("170");
        f.Command1->click();
    });
    modal.expect("frmNewBowler", [](QDialog& d) {
        auto& f = static_cast<frmNewBowler&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(f.windowTitle(), "Add New Bowler");
        EXPECT_EQ(f.Label3[1]->text(), "Zed Zulu");
        // Team 2's heading is row 5, after team 1's heading and four slots; its slot 3 is row 8.
        // The blank there is "Dummy 1" because this list counts the nameless slots of a team and
        // does not use the slot number.
        EXPECT_EQ(f.List1->item(5)->text(), "***" + QStringLiteral("Team 2").leftJustified(30));
        EXPECT_EQ(f.List1->item(8)->text(), "Dummy 1");
        EXPECT_FALSE(f.Command1->isEnabled());
        f.List1->setCurrentRow(5);
        QTest::keyClick(f.List1, Qt::Key_Return); // a heading: a beep, nothing chosen
        EXPECT_FALSE(f.Command1->isEnabled());
        f.List1->setCurrentRow(8);
        QTest::keyClick(f.List1, Qt::Key_Return);
        EXPECT_EQ(f.Label3[0]->text(), "Dummy 1");
        ASSERT_EQ(QApplication::focusWidget(), f.Command1);
        QTest::keyClick(f.Command1, Qt::Key_Return);
    });
    item(2);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts()[1], "We will add this new bowler as a sub and then swap them to" + kCrLf +
                                     "the team replacing an existing bowler with this new bowler");
    EXPECT_TRUE(msgs.prompts().contains("Dummy 1 and Zed Zulu were Swapped Successfully"));
    EXPECT_EQ(msgs.lastPrompt(), "Would you like to add another bowler");
    EXPECT_EQ(msgs.beeps(), 1);
    // The newcomer joins as a sub and is then swapped in. The blank that comes out in exchange is
    // not kept, so the count ends where it began.
    EXPECT_EQ(NumSubs, 3);
    EXPECT_EQ(Name(Bowler(2, 3)[0]), "Zed Zulu");
    EXPECT_EQ(Bowler(2, 3)[14], 170);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(AvgOption, 0);
}

TEST_F(PeopleDialogs, RemovingABowlerWithAllTracesTakesTheLineChosenAndListsTheSlotAsADummy)
{
    const int16_t leaving = static_cast<int16_t>(Bowler(2, 3)[0]);
    const QString name = Name(leaving);
    // A value planted in the slot: it must still be there after the removal, whereas the bowler's
    // high score on the next line must not.
    Bowler(2, 3)[37] = 12;
    HiScores[1][7] = {leaving, 640, 0};
    // Two nameless slots numbered 0: team 1 slot 4 and team 3 slot 2.
    Bowler(1, 4)[0] = 0;
    Bowler(3, 2)[0] = 0;
    // Both slots have number 0 and both are listed as "Dummy 1", so these two values are what
    // tells them apart once one row has moved to the sub list.
    Bowler(1, 4)[3] = 111;
    Bowler(3, 2)[3] = 222;
    // Yes to the warning, Yes to removing another bowler, No the second time. The dialog therefore
    // opens twice, with a step queued for each opening.
    msgs.answer({plat::IDYES, plat::IDYES, plat::IDNO});
    modal.expect("frmRemoveBowler", [&](QDialog& d) {
        auto& f = static_cast<frmRemoveBowler&>(d);
        EXPECT_EQ(f.windowTitle(), "Remove Bowler");
        EXPECT_EQ(f.List1->item(0)->text(), "*** " + QStringLiteral("Team 1").leftJustified(30));
        EXPECT_EQ(f.List1->item(4)->text(), "Dummy 1");
        EXPECT_TRUE(f.Option1[0]->isChecked());
        EXPECT_TRUE(f.Check1->isChecked());
        EXPECT_FALSE(f.Command1->isEnabled());
        ClickLine(f.List1, name);
        EXPECT_EQ(f.Label3[0]->text(), name);
        // The button's caption follows the option, and so does the outcome: this choice ends with
        // the sub marked deleted, while the default used at the second opening replaces the bowler
        // with a blank record.
        f.Option1[2]->click();
        EXPECT_EQ(f.Command1->text(), "Remove all traces of this bowler");
        f.Command1->click();
    });
    modal.expect("frmRemoveBowler", [&](QDialog& d) {
        auto& f = static_cast<frmRemoveBowler&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        // Team 2 now has a nameless slot; team 3's nameless slot is the one chosen.
        EXPECT_EQ(f.List1->item(8)->text(), "Dummy 1");
        EXPECT_EQ(f.List1->item(12)->text(), "Dummy 1");
        // Row 12 is team 3's slot 2: two teams of five rows, the heading, then two down. Choosing
        // by name could not work, since "Dummy 1" is there three times.
        f.List1->setCurrentRow(12);
        QTest::keyClick(f.List1, Qt::Key_Return);
        QTest::keyClick(f.Command1, Qt::Key_Return);
    });
    item(12);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts()[1], name + " has been moved to the sub list and deleted");
    EXPECT_EQ(msgs.prompts()[2], "Would you like to remove another bowler");
    EXPECT_EQ(msgs.prompts()[3], "Dummy 1 has been moved to the sub list and replaced with a blank record");
    // Three subs and the two who were removed; they were added at the end in the order they left,
    // so 4 is the named bowler and 5 the nameless slot of team 3.
    ASSERT_EQ(NumSubs, 5);
    EXPECT_EQ(SubWeek[4][0], leaving);
    EXPECT_EQ(SubWeek[4][34], 2);
    EXPECT_EQ(Bowler(2, 3)[37], 12);
    // The slot is not left at 0: it gets a new record, numbered above the old one, with an empty
    // name.
    EXPECT_EQ(Name(Bowler(2, 3)[0]), "");
    EXPECT_GT(Bowler(2, 3)[0], leaving);
    // The test asks that this score no longer stands under this bowler; it does not fix what takes
    // the entry's place.
    EXPECT_EQ(HiScores[1][7].Score == 640 && HiScores[1][7].RecNo == leaving, false);
    // The second removal took team 3's slot, not team 1's.
    EXPECT_EQ(SubWeek[5][3], 222);
    EXPECT_EQ(Bowler(1, 4)[3], 111);
    EXPECT_EQ(Bowler(1, 4)[0], 0);
    EXPECT_NE(Bowler(3, 2)[0], 0);
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(PeopleDialogs, WithoutAnActiveSubDeleteAndHideSayNoSubsWereFoundBeforeAnyDialog)
{
    // Field 34 is 1 for a hidden sub and 2 for a deleted one. With both kinds present and none at
    // 0, neither command has anyone to offer.
    SubWeek[1][34] = 1;
    SubWeek[2][34] = 2;
    SubWeek[3][34] = 1;
    const auto subs = SubWeek;
    for (int index : {13, 21}) {
        SCOPED_TRACE(index);
        msgs.forgetShown();
        msgs.answer(plat::IDYES);
        // Beeps are compared with the count before the command, so the check does not depend on
        // whether forgetShown clears them.
        const int beeps = msgs.beeps();
        item(index);
        EXPECT_EQ(msgs.beeps(), beeps + 1);
        EXPECT_TRUE(msgs.messages()[0].prompt.startsWith(kWarningStart));
        // A hard stop, because the checks that follow index the second message.
        ASSERT_EQ(msgs.messages().size(), 2u);
        EXPECT_EQ(msgs.messages()[1].prompt, "No subs were found" + kCrLf + "Select Add New Sub");
        EXPECT_EQ(msgs.messages()[1].title, "Hide Sub");
        EXPECT_EQ(msgs.messages()[1].buttons, plat::MB_ICONQUESTION | plat::MB_OK);
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(SubWeek, subs);
    }
    EXPECT_EQ(DataChanged, 0);
}

TEST_F(PeopleDialogs, HideRecallAndDeleteThroughTheSubPickerRefilledAtEachOpening)
{
    const QString sub1 = Name(SubWeek[1][0]);
    const QString sub2 = Name(SubWeek[2][0]);
    const QString sub3 = Name(SubWeek[3][0]);
    // Hide sub 2, then (Yes to another) cancel the picker.
    msgs.answer({plat::IDYES, plat::IDYES});
    modal.expect("frmGetSub", [&](QDialog& d) {
        auto& f = static_cast<frmGetSub&>(d);
        EXPECT_EQ(f.windowTitle(), "Choose Sub to Hide");
        EXPECT_EQ(Texts(f.List1), (QStringList{sub1, sub2, sub3}));
        // Row 1 is sub 2; hiding sets field 34 to 1 and leaves the row in the array, which is why
        // the recall below can find it.
        f.List1->setCurrentRow(1);
        QTest::keyClick(f.List1, Qt::Key_Return);
    });
    modal.expect("frmGetSub", [&](QDialog& d) {
        auto& f = static_cast<frmGetSub&>(d);
        EXPECT_EQ(Texts(f.List1), (QStringList{sub1, sub3}));
        QTest::keyClick(f.List1, Qt::Key_Escape);
    });
    item(21);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(SubWeek[2][34], 1);
    EXPECT_EQ(msgs.messages()[1].prompt, "               This sub was removed. Actually it was only (Hidden)." + kCrLf +
                                              "Select Restore Sub to recall the sub if you wish to restore this sub "
                                              "at a later time.");
    EXPECT_EQ(msgs.messages()[1].title, "Hide Sub");
    EXPECT_EQ(msgs.messages()[2].prompt, "Would you like to hide another sub?");
    // The hide was done, yet the code is that of a cancel: the last picker was left by Esc, and
    // that is what remains in RetCode.
    EXPECT_EQ(RetCode, 27);

    // Recall lists the hidden one only.
    msgs.forgetShown();
    DataChanged = 0;
    // No reply is queued for the recall, because it asks nothing: the list of prompts below holds
    // the closing message alone.
    modal.expect("frmGetSub", [&](QDialog& d) {
        auto& f = static_cast<frmGetSub&>(d);
        EXPECT_EQ(f.windowTitle(), "Choose Sub to Recall");
        EXPECT_EQ(Texts(f.List1), (QStringList{sub2}));
        f.Command1->click();
    });
    item(22);
    EXPECT_EQ(SubWeek[2][34], 0);
    EXPECT_EQ(msgs.prompts(), (QStringList{sub2 + " Sub was Recalled"}));
    EXPECT_EQ(DataChanged, -1);

    // Nothing hidden now: said, and nothing changes.
    msgs.forgetShown();
    DataChanged = 0;
    const auto subs = SubWeek;
    item(22);
    EXPECT_EQ(msgs.prompts(), (QStringList{"No subs were hidden"}));
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(SubWeek, subs);
    EXPECT_EQ(DataChanged, 0);

    // Delete sub 3: Yes to the warning, Yes to the question, No to another.
    msgs.forgetShown();
    msgs.answer({plat::IDYES, plat::IDYES, plat::IDNO});
    modal.expect("frmGetSub", [&](QDialog& d) {
        auto& f = static_cast<frmGetSub&>(d);
        EXPECT_EQ(f.windowTitle(), "Choose Sub to Delete");
        // Sub 2 is active again, so all three are listed and row 2 is sub 3. Right after the hide
        // the same person stood in row 1.
        f.List1->setCurrentRow(2);
        f.Command1->click();
    });
    item(13);
    EXPECT_EQ(SubWeek[3][34], 2);
    EXPECT_EQ(msgs.lastPrompt(), "Would you like to remove another sub?");
    EXPECT_EQ(msgs.lastTitle(), "Remove Subs");
}

TEST_F(PeopleDialogs, FullSubListAndFullRostersAreRefusedBeforeAnythingChanges)
{
    // Replaces the league from SetUp with one at both limits: 100 subs and 15 bowlers on each
    // roster.
    tnxtest::LeagueBuilder().teams(2).positions(15).lineupSize(9).subs(100).weeks(1).build();
    const QString subsFull = "The number of subs has reached 100, please delete some and repair bowler records to "
                             "make more room.";
    struct Case {
        int index;
        std::vector<int> answers;
        QString message;
    };
    // Adding a sub is refused with no question first, so it has no reply queued. The other two
    // show the warning before they look at the limit and need a Yes to get that far. Removing a
    // bowler is refused too, because the person removed would need a place among the subs.
    const Case cases[] = {
        {3, {}, subsFull},
        {12, {plat::IDYES}, subsFull},
        {4, {plat::IDYES}, "A team can have at most 15 bowlers on its roster"},
    };
    const int16_t counter = LeagueConst.BowlerSlots;
    // The counter and the file size together show that no number was handed out and no record
    // appended before the refusal.
    const qint64 records = QFileInfo(folder.filePath("BowlrRec.Tqk")).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        msgs.forgetShown();
        for (int a : c.answers)
            msgs.answer(a);
        item(c.index);
        EXPECT_EQ(msgs.lastPrompt(), c.message);
        EXPECT_EQ(NumSubs, 100);
        EXPECT_EQ(BowlersPerTeam, 15);
        EXPECT_EQ(LeagueConst.BowlerSlots, counter);
        EXPECT_EQ(QFileInfo(folder.filePath("BowlrRec.Tqk")).size(), records);
    }
}

} // namespace
