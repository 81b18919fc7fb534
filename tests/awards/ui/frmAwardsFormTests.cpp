// "WIBC  Awards": the list of the week's women, a member's data, the achievements' choices, the
// one-digit boxes' keys, the copies prompt and leaving, on a league built for each test and a
// recording printer.
#include "awards/ui/frmAwardsForm.h"

#include "core/Constants.h"
#include "core/State.h"
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"

#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Each test runs against shared global state (LeagueConst, BowlerWeek, WeekDate, RetCode) that
// SetUp fills before the form exists, so a test builds its own frmAwardsForm and calls Form_Load
// itself. Print output goes to the recording printer, and the league's files live in the temporary
// folder.
class AwardsFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        // The backend in use must be noted before the recording one is installed. Afterwards the
        // global would already point at a printer that dies with this fixture.
        previous = &plat::currentPrinterBackend();
        plat::setPrinterBackend(&printer);
        // Team 1: two women, a man, a junior girl; team 2: a woman called "Blind" in small
        // letters, a lower-case "vacant", a "VACANT" slot; subs: a woman and a man.
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(4)
            .lineupSize(3)
            .subs(2)
            .bowler(1, 1, QStringLiteral("Zoe"), QStringLiteral("Young"), 2)
            .bowler(1, 2, QStringLiteral("Ann"), QStringLiteral("Smith"), 2)
            .bowler(1, 3, QStringLiteral("Bob"), QStringLiteral("Brown"), 1)
            .bowler(1, 4, QStringLiteral("Jill"), QStringLiteral("Junior"), 4)
            .bowler(2, 1, QStringLiteral("Mary"), QStringLiteral("Blindman"), 2)
            .bowler(2, 2, QStringLiteral("vacant"), QStringLiteral("lane"), 2)
            .bowler(2, 3, QStringLiteral("VACANT"), QString(), 2)
            .bowler(2, 4, QStringLiteral("Ed"), QStringLiteral("East"), 1)
            .sub(1, QStringLiteral("Meg"), QStringLiteral("Moss"), 2)
            .sub(2, QStringLiteral("Sam"), QStringLiteral("Stone"), 1)
            .configure([](ConstantRec& c) {
                c.GamesPerSession = 3;
                c.AwardsText0 = QStringLiteral("LC-77");
                // The trailing blanks are deliberate: the box has to show the text without them.
                c.AwardsText8 = QStringLiteral("Secretary  ");
                // Neither 0 nor 1, so the loading test can see that a nonzero value is brought to
                // 1 in LeagueConst as well as ticking Check3.
                c.NoLegalPaper = 5;
                c.BowledInLeague = 0;
                c.UseNicknames = 0;
            })
            .build();
        WeekDate = QStringLiteral("03/07/2004");
        // Ann: 24 games, prior 152.5, book 140; the week 145 201 99.
        WeekRow& ann = BowlerWeek[2][1];
        // Slots 3 to 5 are the three games and slot 9 is their series, 145 + 201 + 99 = 445. Slot
        // 11 holds the 24 games, 12 the book average and 13 the prior one. Keep the series in step
        // when a game is changed, as the form's boxes show both.
        for (const auto& [i, v] : std::initializer_list<std::pair<int, float>> {
                 {3, 145}, {4, 201}, {5, 99}, {9, 445}, {11, 24}, {12, 140}, {13, 152.5f}, {14, 156}})
            ann[i] = v;
    }
    // Runs before the members are destroyed, so the global backend never points at a dead printer.
    void TearDown() override { plat::setPrinterBackend(previous); }

    // Compares the whole text, case included, and gives -1 for an absent name, which is also the
    // row number of a list with nothing chosen.
    static int rowOf(const QListWidget* list, const QString& name)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == name)
                return i;
        return -1;
    }
    // Joins a run of boxes into one string to compare at once. An empty box becomes "_", so it
    // stays distinct from a box holding a blank: 1, empty, 2 reads "1_2".
    static QString boxes(const frmAwardsForm& f, int first, int count)
    {
        QString out;
        for (int i = first; i < first + count; ++i)
            out += f.Text2[i]->text().isEmpty() ? QStringLiteral("_") : f.Text2[i]->text();
        return out;
    }

    // Members are built in this order before SetUp and destroyed in reverse after TearDown, so the
    // folder outlasts the others.
    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    plat::RecordingPrinter printer;
    // Not owned; it only carries the earlier backend from SetUp to TearDown.
    plat::PrinterBackend* previous = nullptr;
};

} // namespace

TEST_F(AwardsFormTest, LoadingListsTheWeeksWomenSortedAndFillsTheLeagueBlock)
{
    frmAwardsForm f;
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), "WIBC  Awards");
    QStringList listed;
    for (int i = 0; i < f.List1->count(); ++i)
        listed << f.List1->item(i)->text();
    // The order ignores case, or "vacant lane" would come after "Zoe Young". The capital "VACANT"
    // slot and "Mary Blindman" are left out, while the lower-case "vacant" counts as a bowler. The
    // sub Meg Moss is sorted in among the team members, and the junior girl is not listed.
    EXPECT_EQ(listed, (QStringList {"Ann Smith", "Meg Moss", "vacant lane", "Zoe Young"}));
    EXPECT_EQ(f.List1->currentRow(), -1);
    EXPECT_EQ(f.Text1[0]->text(), "LC-77");
    EXPECT_EQ(f.Text1[8]->text(), "Secretary");
    EXPECT_TRUE(f.Check3->isChecked());
    EXPECT_EQ(LeagueConst.NoLegalPaper, 1);
    EXPECT_TRUE(f.Option2[1]->isChecked());
    QString date;
    // One character to a box and no slashes: "03/07/2004" fills eight boxes as 03072004.
    for (QLineEdit* b : f.Text4)
        date += b->text();
    EXPECT_EQ(date, "03072004");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    // This caption follows the form's state: "E&xit" with nobody chosen, "&Cancel" once a member
    // is, "&OK" after the copies question was left empty.
    EXPECT_EQ(f.Command1->text(), "E&xit");
    EXPECT_FALSE(f.Command2->isEnabled());
    // The choices wait for their achievements.
    EXPECT_FALSE(f.Check1[7]->isEnabled());
    EXPECT_FALSE(f.Check2[24]->isEnabled());
}

TEST_F(AwardsFormTest, ChoosingAMemberFillsHerDataAndTheAverageRuleCanBeChanged)
{
    frmAwardsForm f;
    f.Form_Load();
    f.List1->setCurrentRow(rowOf(f.List1, QStringLiteral("Ann Smith")));
    EXPECT_TRUE(f.memberChosen());
    EXPECT_EQ(f.Command1->text(), "&Cancel");
    EXPECT_TRUE(f.Command2->isEnabled());
    EXPECT_EQ(f.Text2[0]->text(), "Ann Smith");
    EXPECT_EQ(f.Text2[2]->text(), "156");
    // Four groups of three boxes: the games 145, 201 and 99, then the series 445. A two-digit
    // score is padded in front with a blank, not left with an empty box.
    EXPECT_EQ(boxes(f, 5, 12), "145201 99445");
    // The games before this week: 24 less the 3 just bowled is 21, padded to three boxes.
    EXPECT_EQ(boxes(f, 20, 3), " 21");
    EXPECT_TRUE(f.Option1[0]->isChecked());
    // The prior average 152.5 is shown as 152, not 153.
    EXPECT_EQ(boxes(f, 17, 3), "152");
    EXPECT_EQ(f.Label7->text(), "Current Average");

    // Each choice rewrites the same three boxes, 17 to 19, and the label beside them; here the
    // source becomes the book average of 140.
    f.Option1[1]->click();
    EXPECT_EQ(f.Label7->text(), "Last seasons final Avg");
    EXPECT_EQ(boxes(f, 17, 3), "140");
    f.Option1[2]->click();
    EXPECT_EQ(f.Label7->text(), "Highest final avg last season");
    // Zeros fill the boxes here, unlike the blank that pads " 21".
    EXPECT_EQ(boxes(f, 17, 3), "000");
}

TEST_F(AwardsFormTest, AnAchievementWakesItsChoicesWhichExcludeEachOther)
{
    frmAwardsForm f;
    f.Form_Load();
    // click() toggles, so the order of clicks matters: the second click on this box below turns
    // the achievement off again.
    f.Check1[2]->click(); // "All Spare game": its emblem ticked
    EXPECT_TRUE(f.Check1[11]->isEnabled() && f.Check1[12]->isEnabled());
    EXPECT_TRUE(f.Check1[11]->isChecked());
    f.Check1[12]->click(); // the points instead
    EXPECT_FALSE(f.Check1[11]->isChecked());
    EXPECT_TRUE(f.Check1[12]->isChecked());
    f.Check1[2]->click(); // off: the choices cleared and asleep
    EXPECT_FALSE(f.Check1[11]->isChecked() || f.Check1[12]->isChecked());
    EXPECT_FALSE(f.Check1[11]->isEnabled() || f.Check1[12]->isEnabled());

    // "100 Pins over avg (Game)": emblem, watch and points awake, none ticked; one at a time.
    f.Check2[6]->click();
    for (int k : {20, 21, 22}) {
        EXPECT_TRUE(f.Check2[k]->isEnabled());
        EXPECT_FALSE(f.Check2[k]->isChecked());
    }
    f.Check2[21]->click();
    // Check boxes do not exclude each other by themselves, so ticking 22 must make the form clear
    // 21.
    f.Check2[22]->click();
    EXPECT_FALSE(f.Check2[21]->isChecked());
    EXPECT_TRUE(f.Check2[22]->isChecked());
    // "11 Strikes in a row": the plaque.
    f.Check2[7]->click();
    // With this achievement the tick comes by itself, unlike the three choices above, which wait
    // for the user.
    EXPECT_TRUE(f.Check2[23]->isChecked());
    // Values() must report what the boxes show now: the emblem cleared along the way comes out
    // unmarked.
    const WibcAwardForm v = f.Values();
    EXPECT_TRUE(v.Check2[22].marked());
    EXPECT_TRUE(v.Check2[23].marked());
    EXPECT_FALSE(v.Check1[11].marked());
}

TEST_F(AwardsFormTest, TheOneDigitBoxesFollowTheirKeyTable)
{
    frmAwardsForm f;
    f.Form_Load();
    // The form has to be shown and active, since focusWidget() gives null while no window of the
    // application is active.
    f.show();
    QApplication::setActiveWindow(&f);
    tnxtest::MessageScript msgs;
    // Scores: a digit or blank typed moves on; "." and letters beep; Backspace goes back.
    f.SSTab1->setCurrentIndex(1);
    f.Text2[5]->setFocus();
    // The 1 goes into box 5, the blank into 6 and the 2 into 7, which leaves the focus in 8.
    tnxtest::typeFast(QStringLiteral("1 2"));
    // (a blank typed is trimmed away as its box is left)
    EXPECT_EQ(boxes(f, 5, 3), "1_2");
    EXPECT_EQ(QApplication::focusWidget(), f.Text2[8]);
    tnxtest::typeFast(QStringLiteral(".x"));
    EXPECT_EQ(msgs.beeps(), 2);
    EXPECT_EQ(f.Text2[8]->text(), "");
    // From the empty box 8 the first Backspace goes to 7 and the second to 6.
    tnxtest::typeFast(QStringLiteral("\b\b"));
    EXPECT_EQ(QApplication::focusWidget(), f.Text2[6]);
    // In the first score box Backspace acts as usual.
    f.Text2[5]->setFocus();
    // Puts the cursor behind the digit with nothing selected, so that Backspace has a character to
    // delete. The focus must not go back from here into a box outside the scores.
    f.Text2[5]->end(false);
    tnxtest::typeFast(QStringLiteral("\b"));
    EXPECT_EQ(f.Text2[5]->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f.Text2[5]);
    // Date boxes alike.
    f.Text4[0]->setFocus();
    tnxtest::typeFast(QStringLiteral("12"));
    EXPECT_EQ(f.Text4[0]->text() + f.Text4[1]->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), f.Text4[2]);
    // Merchandise: "." is typed and the focus stays; a letter beeps.
    f.SSTab1->setCurrentIndex(3);
    f.Text3[3]->setFocus();
    // The 7 moves on to the next box and the point goes in there without moving further.
    tnxtest::typeFast(QStringLiteral("7."));
    EXPECT_EQ(f.Text3[3]->text(), "7");
    EXPECT_EQ(f.Text3[4]->text(), ".");
    EXPECT_EQ(QApplication::focusWidget(), f.Text3[4]);
    tnxtest::typeFast(QStringLiteral("q"));
    // The script counts over the whole test: two beeps from ".x" above and this one.
    EXPECT_EQ(msgs.beeps(), 3);
    // Enter in the last box of the league block goes on to the member's name.
    f.SSTab1->setCurrentIndex(0);
    f.Text1[17]->setFocus();
    // This box takes a whole text, so its digits do not move the focus; only Enter does, across to
    // the next tab. The text must be in LeagueConst by then, without the form being closed.
    tnxtest::typeFast(QStringLiteral("62701\r"));
    EXPECT_EQ(QApplication::focusWidget(), f.Text2[0]);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(LeagueConst.AwardsText17, "62701");
    f.hide();
}

TEST_F(AwardsFormTest, CopiesPrintThatManyJobsAndAnEmptyAnswerPrintsNothing)
{
    // Each case lists the answers typed in turn and the jobs expected. All answers but the last
    // are refused: "0", "2.0" and "abc" give three messages and three beeps before "2" prints two
    // jobs.
    const std::pair<QStringList, int> cases[] = {
        {{"3"}, 3}, {{"99"}, 99}, {{"5x"}, 5}, {{"100"}, 100}, {{"0", "2.0", "abc", "2"}, 2}};
    for (const auto& [answers, jobs] : cases) {
        SCOPED_TRACE(answers.join(u',').toStdString());
        printer.jobs.clear();
        // RetCode is global, so without this a 26 from the case before would satisfy the check
        // below.
        RetCode = 0;
        frmAwardsForm f;
        f.Form_Load();
        f.List1->setCurrentRow(rowOf(f.List1, QStringLiteral("Ann Smith")));
        tnxtest::MessageScript msgs;
        // The answers are queued before the click, because the click asks its questions and prints
        // before it returns.
        for (const QString& a : answers)
            msgs.type(a);
        f.Command2->click();
        EXPECT_EQ(static_cast<int>(printer.jobs.size()), jobs);
        // Only refusals are listed here; the question for the number of copies is not, so a first
        // answer that is accepted leaves the list empty.
        EXPECT_EQ(msgs.prompts(),
                  QStringList(static_cast<int>(answers.size() - 1), "Must be between 1 and 99  no decimals"));
        EXPECT_EQ(msgs.beeps(), answers.size() - 1);
        EXPECT_EQ(RetCode, 26);
        // Printing ends the choice of member, so the next print needs a new one.
        EXPECT_FALSE(f.memberChosen());
        // Each copy is a job of its own with one page, not one job with many pages.
        for (const plat::PrintedJob& job : printer.jobs) {
            EXPECT_TRUE(job.ended);
            EXPECT_EQ(job.pages.size(), 1u);
        }
    }
    printer.jobs.clear();
    RetCode = 0;
    frmAwardsForm f;
    f.Form_Load();
    f.show();
    f.List1->setCurrentRow(rowOf(f.List1, QStringLiteral("Ann Smith")));
    tnxtest::MessageScript msgs;
    msgs.type(QString());
    f.Command2->click();
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(f.Command1->text(), "&OK");
    EXPECT_TRUE(f.isVisible());
    // RetCode becomes 26 only after printing; an empty answer leaves it as it was.
    EXPECT_EQ(RetCode, 0);
    // "&OK" leaves without asking.
    f.Command1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(msgs.prompts(), QStringList());
}

TEST_F(AwardsFormTest, LeavingAfterChoosingAsksAndEveryClosingWritesTheLeagueBlock)
{
    frmAwardsForm f;
    f.Form_Load();
    f.show();
    // Any listed woman will do, since having a member chosen is what makes leaving ask.
    f.List1->setCurrentRow(0);
    f.Text1[2]->setText(QStringLiteral("CENTER-1234567")); // the box takes 20, the field 10
    f.Check3->click(); // legal paper back on, stored at once
    EXPECT_EQ(LeagueConst.NoLegalPaper, 0);
    f.Option2[0]->click();
    tnxtest::MessageScript msgs;
    // The question appears under whatever title was set last, which this value makes visible.
    MsgTitle = QStringLiteral("Earlier title");
    msgs.answer(plat::IDNO);
    f.Command1->click();
    EXPECT_EQ(msgs.lastPrompt(), "Do you really wish to abort?");
    EXPECT_EQ(msgs.lastTitle(), "Earlier title");
    EXPECT_TRUE(f.isVisible());
    msgs.answer(plat::IDYES);
    f.Command1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(RetCode, 0);

    // Reads the file itself, since LeagueConst alone would not prove that closing wrote the
    // record.
    QFile file(QStringLiteral("Constant.Tqk"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ConstantRec saved = decodeConstantRec(file.read(ConstantRec::kSize));
    // The ten-character field keeps the front of the text: "CENTER-1234567" becomes "CENTER-123".
    EXPECT_EQ(saved.AwardsText2, "CENTER-123");
    // Stored texts are padded with blanks to the field's width, so the comparison must include
    // them.
    EXPECT_EQ(saved.AwardsText0, "LC-77               ");
    EXPECT_EQ(saved.NoLegalPaper, 0);
    // The first option is stored as -1; the league started at 0, which ticked the second.
    EXPECT_EQ(saved.BowledInLeague, -1);
}
