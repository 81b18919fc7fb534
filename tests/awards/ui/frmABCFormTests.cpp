// "ABC Form": the list of the week's men and men's-card women, a bowler's data, the list filter,
// the sheet cycle through the buttons (one job a sheet on a recording printer), a job that cannot
// start, the keys, and the closing that ends an open sheet and writes the league block.
#include "awards/ui/frmABCForm.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"

#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/TypeKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class AbcFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        previous = &plat::currentPrinterBackend();
        plat::setPrinterBackend(&printer);
        // Team 1: a man, a woman with the men's card, one without, a junior boy; team 2: "bLiNd"
        // in mixed case, a lower-case "vacant", a "VACANT" slot, a hidden man; subs: a deleted
        // man and a second "Bob Brown".
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(4)
            .lineupSize(3)
            .subs(2)
            .bowler(1, 1, QStringLiteral("Bob"), QStringLiteral("Brown"), 1)
            .bowler(1, 2, QStringLiteral("Ann"), QStringLiteral("Card"), 2)
            .bowler(1, 3, QStringLiteral("Zoe"), QStringLiteral("Young"), 2)
            .bowler(1, 4, QStringLiteral("Jim"), QStringLiteral("Junior"), 3)
            .bowler(2, 1, QStringLiteral("Ed"), QStringLiteral("bLiNdman"), 1)
            .bowler(2, 2, QStringLiteral("vacant"), QStringLiteral("lane"), 1)
            .bowler(2, 3, QStringLiteral("VACANT"), QString(), 1)
            .bowler(2, 4, QStringLiteral("Hal"), QStringLiteral("Hidden"), 1)
            .sub(1, QStringLiteral("Del"), QStringLiteral("Deleted"), 1)
            .sub(2, QStringLiteral("Bob"), QStringLiteral("Brown"), 1)
            .configure([](ConstantRec& c) {
                c.GamesPerSession = 3;
                c.UseNicknames = 0;
                c.AwardsText6 = QStringLiteral("Pin Palace");
                c.SanctionNo = QStringLiteral("SAN-77");
            })
            .build();
        WeekDate = QStringLiteral("03/07/2004");
        BowlerWeek[4][2][34] = 1;
        SubWeek[1][34] = 2;
        editRecord(BowlerWeek[1][1], [](BowlerRec& r) {
            r.SSNo = QStringLiteral("123-45-6789");
            r.CardMen1 = 12345;
            r.CardMen2 = 678;
            r.Age = 44;
            r.Address1 = QStringLiteral("12 Elm St");
        });
        editRecord(BowlerWeek[2][1], [](BowlerRec& r) {
            r.SanctionMember = 1;
            r.CardMen1 = 777;
            r.CardMen2 = 1;
            r.CardWomen1 = 555;
            r.CardWomen2 = 2;
        });
        // Bob: 24 games (21 before the week), prior 152.9, book 140; the week 201 187 222.
        WeekRow& bob = BowlerWeek[1][1];
        for (const auto& [i, v] : std::initializer_list<std::pair<int, float>> {
                 {3, 201}, {4, 187}, {5, 222}, {11, 24}, {12, 140}, {13, 152.9f}})
            bob[i] = v;
        // Ann: 23 games, book 131.
        BowlerWeek[2][1][11] = 23;
        BowlerWeek[2][1][12] = 131.6f;
    }
    void TearDown() override { plat::setPrinterBackend(previous); }

    static void editRecord(const WeekRow& row, const std::function<void(BowlerRec&)>& edit)
    {
        RecNo = static_cast<int16_t>(row[0]);
        GetBowlerRec();
        edit(BowlerRecBuf);
        ASSERT_TRUE(PutBowlerRec());
    }
    static QStringList entries(const frmABCForm& f)
    {
        QStringList out;
        for (int i = 0; i < f.Combo1->count(); ++i)
            out << f.Combo1->itemText(i);
        return out;
    }
    // The application tops printed in each job, in thousandths of an inch.
    std::vector<std::vector<int>> tops() const
    {
        std::vector<std::vector<int>> out;
        for (const plat::PrintedJob& job : printer.jobs) {
            out.emplace_back();
            for (const plat::PrintedPage& page : job.pages)
                for (const plat::PrintedText& t : page.texts)
                    if (t.text == AbcHeading())
                        out.back().push_back(qRound((t.at.y() - 360) / 1.44));
        }
        return out;
    }

    tnxtest::TempLeagueFolder folder;
    plat::RecordingPrinter printer;
    plat::PrinterBackend* previous = nullptr;
};

using Tops = std::vector<std::vector<int>>;

} // namespace

TEST_F(AbcFormTest, LoadingListsMenAndCardWomenSortedAndFillsTheFirstBowler)
{
    RetCode = 27; // left by an earlier dialog
    frmABCForm f;
    f.Form_Load();
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(f.windowTitle(), "ABC Form");
    EXPECT_EQ(entries(f), (QStringList {"Ann Card", "Bob Brown", "Bob Brown", "vacant lane"}));
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    EXPECT_TRUE(f.Command2->isEnabled());
    EXPECT_TRUE(f.Check2->isChecked());
    EXPECT_EQ(f.Label5->text(), "0");
    EXPECT_EQ(f.Text3[2]->text(), "03/07/2004");
    // Ann holds the men's card: its numbers; 20 games before the week, a book average.
    EXPECT_EQ(f.Text3[7]->text(), "777");
    EXPECT_EQ(f.Text3[8]->text(), "1");
    EXPECT_EQ(f.Text3[20]->text(), "20");
    EXPECT_EQ(f.Label3_9->text(), "Entering Average");
    EXPECT_EQ(f.Text3[19]->text(), "131");
    // The league block as stored, padded to its fields' widths.
    EXPECT_EQ(f.Text1[2]->text(), "Pin Palace          ");
    EXPECT_EQ(f.Text1[0]->text(), "SAN-77         ");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);

    // Bob: the first "Bob Brown" of the roster, not the sub of that name.
    f.Combo1->setCurrentIndex(1);
    EXPECT_EQ(f.Text3[1]->text(), "123-45-6789");
    EXPECT_EQ(f.Text3[7]->text(), "12345");
    EXPECT_EQ(f.Text3[8]->text(), "678");
    EXPECT_EQ(f.Text3[21]->text(), "44");
    EXPECT_EQ((QStringList {f.Text3[3]->text(), f.Text3[4]->text(), f.Text3[5]->text(), f.Text3[6]->text()}),
        (QStringList {"201", "187", "222", "610"}));
    EXPECT_EQ(f.Text3[20]->text(), "21");
    EXPECT_EQ(f.Label3_9->text(), "Current Average");
    EXPECT_EQ(f.Text3[19]->text(), "152");
    EXPECT_EQ(f.Values().Address1.trimmed(), "12 Elm St");

    // The filter removes nothing and says how to undo it; either way the first entry is chosen.
    f.Check3->click();
    EXPECT_EQ(f.Check3->text(), "Restore all names to the list");
    EXPECT_EQ(entries(f).size(), 4);
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    EXPECT_EQ(f.Text3[7]->text(), "777");
    f.Check3->click();
    EXPECT_EQ(f.Check3->text(), "Remove all Non ABC card holders");
    EXPECT_EQ(entries(f).size(), 4);
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
}

TEST_F(AbcFormTest, AnEmptyListLeavesPrintAsleep)
{
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            BowlerWeek[p][t][34] = 1;
    SubWeek[2][34] = 1;
    frmABCForm f;
    f.Form_Load();
    EXPECT_EQ(f.Combo1->count(), 0);
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_EQ(f.Text3[1]->text(), "");
    EXPECT_EQ(f.Text3[2]->text(), "03/07/2004");
}

TEST_F(AbcFormTest, ThreeApplicationsFillASheetAndEjectSendsAPartOne)
{
    frmABCForm f;
    f.Form_Load();
    f.show();
    f.Combo1->setCurrentIndex(1);
    f.Check1[4]->click();
    f.Command2->click();
    EXPECT_FALSE(f.Check1[4]->isChecked()); // unticked after every print
    EXPECT_TRUE(f.Command5->isEnabled());
    f.Command2->click();
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_FALSE(printer.jobs[0].ended);
    f.Command2->click();
    EXPECT_TRUE(printer.jobs[0].ended);
    EXPECT_FALSE(f.Command5->isEnabled());
    EXPECT_EQ(f.Label5->text(), "3");
    EXPECT_EQ(f.SheetCount(), 0);
    EXPECT_EQ(tops(), (Tops {{0, 3625, 7125}}));
    EXPECT_EQ(printer.jobs[0].page.copies, 1);

    // One, Eject, two: the second sheet is still open; the fourth print ends it.
    f.Command2->click();
    f.Check1[0]->click();
    f.Command5->click();
    EXPECT_FALSE(f.Check1[0]->isChecked());
    EXPECT_EQ(f.SheetCount(), 0);
    f.Command2->click();
    f.Command2->click();
    ASSERT_EQ(printer.jobs.size(), 3u);
    EXPECT_TRUE(printer.jobs[1].ended);
    EXPECT_FALSE(printer.jobs[2].ended);
    EXPECT_TRUE(f.Command5->isEnabled());
    f.Command2->click();
    EXPECT_TRUE(printer.jobs[2].ended);
    EXPECT_EQ(tops(), (Tops {{0, 3625, 7125}, {0}, {3625, 7125, 0}}));
    EXPECT_EQ(f.Label5->text(), "7");
    f.hide();
}

TEST_F(AbcFormTest, ClosingEndsTheOpenSheetAndWritesTheBlockUnlessRetCodeIs27)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        printer.jobs.clear();
        frmABCForm f;
        f.Form_Load();
        f.show();
        f.Text1[9]->setText(QStringLiteral("CERT-1234567")); // the box takes 15, the field 10
        f.Text1[10]->setText(closeBox ? QStringLiteral("Ohio") : QStringLiteral("Iowa"));
        f.Command2->click();
        EXPECT_FALSE(printer.jobs[0].ended);
        if (closeBox)
            f.close();
        else
            f.Command1->click();
        EXPECT_FALSE(f.isVisible());
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_TRUE(printer.jobs[0].ended);
        QFile file(QStringLiteral("Constant.Tqk"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const ConstantRec saved = decodeConstantRec(file.read(ConstantRec::kSize));
        EXPECT_EQ(saved.AwardsText2, "CERT-12345");
        EXPECT_EQ(saved.AwardsText16.trimmed(), closeBox ? "Ohio" : "Iowa");
        EXPECT_EQ(LeagueConst.AwardsText16, (closeBox ? QStringLiteral("Ohio") : QStringLiteral("Iowa")).leftJustified(20));
    }
    // RetCode 27 at the closing: the block is not written (Esc closes too).
    frmABCForm f;
    f.Form_Load();
    f.show();
    QApplication::setActiveWindow(&f);
    f.Text1[10]->setText(QStringLiteral("Utah"));
    RetCode = 27;
    f.Text1[10]->setFocus();
    tnxtest::typeFast(QStringLiteral("\x1b"));
    EXPECT_FALSE(f.isVisible());
    QFile file(QStringLiteral("Constant.Tqk"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(decodeConstantRec(file.read(ConstantRec::kSize)).AwardsText16.trimmed(), "Ohio");
    RetCode = 0;
}

TEST_F(AbcFormTest, AJobThatCannotStartIsToldAndTheCountsStay)
{
    struct Refusing : plat::RecordingPrinter {
        bool startJob(const QString&, const plat::PageSetup&, QString* error) override
        {
            *error = QStringLiteral("There is no printer.");
            return false;
        }
    } refusing;
    plat::setPrinterBackend(&refusing);
    frmABCForm f;
    f.Form_Load();
    f.Check1[1]->click();
    tnxtest::MessageScript msgs;
    f.Command2->click();
    EXPECT_EQ(msgs.prompts(), QStringList {"There is no printer."});
    EXPECT_EQ(msgs.lastTitle(), "Printer Error");
    EXPECT_EQ(f.Label5->text(), "0");
    EXPECT_EQ(f.SentCount(), 0);
    EXPECT_TRUE(f.Check1[1]->isChecked()); // nothing printed: the ticks stay for another try
}

TEST_F(AbcFormTest, EnterAndTheArrowsWalkTheBoxesAndKeysTypedFastLandInOrder)
{
    frmABCForm f;
    f.Form_Load();
    f.show();
    QApplication::setActiveWindow(&f);
    f.Text1[5]->setFocus();
    // Each box selects its whole text on entry, so typing replaces it.
    tnxtest::typeFast(QStringLiteral("Monday Men\rSAN-1\rSue\r"));
    EXPECT_EQ(f.Text1[5]->text(), "Monday Men");
    EXPECT_EQ(f.Text1[0]->text(), "SAN-1");
    EXPECT_EQ(f.Text1[1]->text(), "Sue");
    EXPECT_EQ(QApplication::focusWidget(), f.Text1[8]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.Text1[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.Text1[4]);
    // Member boxes alike, on the second tab.
    f.SSTab1->setCurrentIndex(1);
    f.Text3[3]->setFocus();
    tnxtest::typeFast(QStringLiteral("300\r299\r"));
    EXPECT_EQ(f.Text3[3]->text(), "300");
    EXPECT_EQ(f.Text3[4]->text(), "299");
    EXPECT_EQ(QApplication::focusWidget(), f.Text3[5]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.Text3[4]);
    f.hide();
}
