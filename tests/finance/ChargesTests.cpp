// The weekly payment rules: the pre-fill of today's payments and the figures of a row, the
// number of charges, the edits of a row, the settings, initialising every bowler, the 50/50 fund,
// the sponsor fee per team and the week's roll-over, each to the cent.
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "finance/Charges.h"
#include "platform/Files.h"
#include "platform/OldRuntime.h"
#include "scoring/WeekInput.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using plat::Currency;

namespace {

// Two teams of four and two subs: team 1 slot 3 is a blind, team 2 slot 2 vacant, team 2 slot 3
// a "DUMMY" (a real bowler for these rules).
class Charges : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(4)
            .subs(2)
            .bowler(1, 3, QStringLiteral("Blind"), QString())
            .bowler(2, 2, QStringLiteral("VACANT"), QString())
            .bowler(2, 3, QStringLiteral("Dan"), QStringLiteral("DUMMY"))
            .build();
        for (int t = 1; t <= 2; ++t)
            for (int p = 1; p <= 4; ++p)
                setMoney(row(t, p), 0, 0, 0, 0);
        settings("10.00", 32, 5);
    }
    void TearDown() override { ResetSharedState(); }

    static WeekRow& row(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }
    static void setMoney(WeekRow& r, float today, float plusOrMinus, float toDate, float before)
    {
        r[35] = today;
        r[36] = plusOrMinus;
        r[37] = toDate;
        r[38] = before;
    }
    // The fee as the configuration holds it and the settings boxes show it.
    void settings(const char* fee, int weeks, int week)
    {
        LeagueConst.WeeklyFee = Currency::fromText(QString::fromLatin1(fee)).toSingle();
        LeagueConst.WeeksToBowl = static_cast<int16_t>(weeks);
        WeekNo = static_cast<int16_t>(week);
        model.LoadInitText();
    }
    static BowlerRec record(int team, int slot)
    {
        RecNo = static_cast<int16_t>(row(team, slot)[0]);
        GetBowlerRec();
        return BowlerRecBuf;
    }
    static void editRecord(int team, int slot, const std::function<void(BowlerRec&)>& edit)
    {
        RecNo = static_cast<int16_t>(row(team, slot)[0]);
        GetBowlerRec();
        edit(BowlerRecBuf);
        ASSERT_TRUE(PutBowlerRec());
    }
    // The page of a team as the dialog fills it: every row computed and shown.
    void showPage(int team)
    {
        TeamIdx = static_cast<int16_t>(team);
        for (int r = 1; r <= BowlersPerTeam; ++r) {
            BowlerIdx = static_cast<int16_t>(r);
            model.CalculateChanges();
            model.FormatTheBoxes();
        }
    }
    static QString money(float v) { return plat::Format(v, u"###.00"); }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    ChargesModel model;
};

} // namespace

// F 10.00, S 32: today's payment and the figures of team 2's first bowler after the pre-fill.
TEST_F(Charges, PreFillSetsTodayAndTheRowFigures)
{
    const struct {
        const char* name;
        int week;
        int exempt;
        float before; // [37] and [38] when the week starts
        float today, toDate;
        const char* plusOrMinus;
        const char* payoff;
        const char* charges;
    } cases[] = {
        {"paid up to date", 5, 0, 40, 10, 50, ".00", "270.00", " 0"},
        {"two weeks exempt", 5, 2, 40, 10, 50, "20.00", "250.00", " 0"},
        {"week 1, two weeks exempt: all of it counts as plus", 1, 2, 0, 10, 10, "10.00", "290.00", " 0"},
        {"behind by two weeks", 5, 0, 20, 10, 30, "-20.00", "290.00", " 2"},
        {"the whole season paid", 5, 0, 320, 0, 320, "270.00", ".00", " 0"},
        {"paid beyond the season", 5, 0, 330, 0, 330, "280.00", "-10.00", " 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings("10.00", 32, c.week);
        editRecord(2, 1, [&](BowlerRec& b) { b.WeeksExempt = static_cast<int16_t>(c.exempt); });
        setMoney(row(2, 1), 99, 99, c.before, c.before);
        ChargesInitialized = 0;
        TeamIdx = 2;
        model.PaidToday();
        EXPECT_EQ(ChargesInitialized, -1);
        EXPECT_EQ(TeamIdx, 2);
        EXPECT_EQ(BowlerIdx, 1);
        EXPECT_EQ(row(2, 1)[35], c.today);
        EXPECT_EQ(row(2, 1)[37], c.toDate);
        EXPECT_EQ(row(2, 1)[38], c.before);
        showPage(2);
        EXPECT_EQ(model.Text3[1], money(c.today));
        EXPECT_EQ(model.Text2[1], money(c.toDate));
        EXPECT_EQ(model.Label2[1], c.plusOrMinus);
        EXPECT_EQ(model.Label2Red[1], c.plusOrMinus[0] == '-');
        EXPECT_EQ(model.Label5[1], c.payoff);
        EXPECT_EQ(model.Label10[1], c.charges);
    }
    // Only real bowlers are pre-filled; a "DUMMY" is one of them.
    EXPECT_EQ(row(1, 3)[35], 0); // blind
    EXPECT_EQ(row(2, 2)[35], 0); // vacant
    EXPECT_EQ(row(2, 3)[35], 10);
    EXPECT_EQ(row(1, 1)[37], 10);
}

// Week 0: nothing owed yet; paid to date and plus or minus become 0, today's payment is left.
TEST_F(Charges, WeekZeroClearsPaidToDateAndLeavesToday)
{
    settings("10.00", 32, 0);
    setMoney(row(1, 2), 7, 5, 40, 40);
    setMoney(row(1, 3), 7, 5, 40, 40); // the blind keeps everything
    model.Label2[2] = model.Label5[2] = QStringLiteral("1.00");
    TeamIdx = 1;
    model.PaidToday();
    EXPECT_EQ(row(1, 2)[35], 7);
    EXPECT_EQ(row(1, 2)[36], 0);
    EXPECT_EQ(row(1, 2)[37], 0);
    EXPECT_EQ(row(1, 2)[38], 40);
    EXPECT_EQ(row(1, 3)[37], 40);
    EXPECT_EQ(model.Label2[2], ".00");
    EXPECT_EQ(model.Label5[2], ".00");
    EXPECT_EQ(model.Label10[2], "0");
    EXPECT_EQ(ChargesInitialized, -1);
}

// The number of weekly fees owed: the amount owed in whole units, divided by the fee; "+" when
// part of a fee is owed besides.
TEST_F(Charges, ChargesCountWholeFeesAndMarkAPartOne)
{
    const struct {
        const char* fee;
        int week;
        float paid;
        const char* charges;
    } cases[] = {
        {"10.00", 5, 25, " 2+"},
        {"10.00", 5, 30, " 2"},
        {"10.00", 5, 60, " 0"},   // paid ahead
        {"10.00", 5, 49.5f, " 0"}, // half a unit owed is cut off
        {"13.40", 6, 13.40f, " 5"}, // 67.00 owed; in Singles 66.99999, cut to 66: "4+"
        {"12.35", 3, 0, " 2+"},  // 37.05 owed, cut to 37
        {"0", 5, 0, " 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fee + std::string(" ") + std::to_string(c.paid));
        settings(c.fee, 32, c.week);
        setMoney(row(1, 1), c.paid, 0, c.paid, 0);
        TeamIdx = 1;
        BowlerIdx = 1;
        model.GetSubBowler();
        model.CalculateCharges();
        EXPECT_EQ(model.Label10[1], c.charges);
    }
    // A fee of 0 owes nothing for anybody, whatever was paid.
    settings("0", 32, 5);
    ChargesInitialized = 0;
    model.PaidToday();
    showPage(1);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(model.Label10[static_cast<size_t>(r)], " 0") << r;
    // Hidden charges are not counted at all.
    LeagueConst.HideCharges = 1;
    model.Label10[1] = QStringLiteral("kept");
    settings("10.00", 32, 5);
    BowlerIdx = 1;
    model.CalculateCharges();
    EXPECT_EQ(model.Label10[1], "kept");
}

TEST_F(Charges, RowEditsMoveThePaidToDate)
{
    settings("10.00", 32, 5);
    setMoney(row(1, 1), 10, 0, 50, 40);
    setMoney(row(1, 2), 10, 0, 50, 40);
    ChargesInitialized = -1;
    showPage(1);
    EXPECT_EQ(model.Label1[0], "20.00");

    // Today lowered from 10.00 to 4.00: paid to date goes down by 6.00.
    model.Text3[1] = QStringLiteral("4");
    EXPECT_EQ(model.PaidTodayLeft(1), ChargesModel::Edit::Taken);
    EXPECT_EQ(row(1, 1)[35], 4);
    EXPECT_EQ(row(1, 1)[37], 44);
    EXPECT_EQ(row(1, 1)[36], -6);
    EXPECT_EQ(model.Text3[1], "4.00");
    EXPECT_EQ(model.Text2[1], "44.00");
    EXPECT_EQ(model.Label2[1], "-6.00");
    EXPECT_TRUE(model.Label2Red[1]);
    EXPECT_EQ(model.Label5[1], "276.00");
    EXPECT_EQ(model.Label10[1], " 0+");
    EXPECT_EQ(model.Label1[0], "14.00");
    EXPECT_EQ(model.Label1[1], "94.00");

    // An amount with cents: 10.10 today, 0.10 more to date, exactly.
    model.Text3[2] = QStringLiteral("10.10");
    model.PaidTodayLeft(2);
    EXPECT_EQ(model.Text2[2], "50.10");
    EXPECT_EQ(model.Label2[2], ".10");

    // A paid to date below today's payment becomes today's.
    model.Text2[1] = QStringLiteral("2.50");
    EXPECT_EQ(model.PaidToDateLeft(1), ChargesModel::Edit::Taken);
    EXPECT_EQ(row(1, 1)[37], 4);
    EXPECT_EQ(model.Text2[1], "4.00");
    model.Text2[1] = QStringLiteral("75x");
    model.PaidToDateLeft(1);
    EXPECT_EQ(row(1, 1)[37], 75);
    EXPECT_EQ(model.Label2[1], "25.00");
    EXPECT_FALSE(model.Label2Red[1]);

    // Leaving the page stores the boxes of its real bowlers.
    model.Text3[1] = QStringLiteral("8.00");
    model.Text3[3] = QStringLiteral("8.00"); // the blind's row
    model.SavePaidToDay();
    EXPECT_EQ(row(1, 1)[35], 8);
    EXPECT_EQ(row(1, 3)[35], 0);
}

TEST_F(Charges, NoPaymentIsTakenInWeekZero)
{
    settings("10.00", 32, 0);
    TeamIdx = 1;
    model.Text3[1] = QStringLiteral("5");
    EXPECT_EQ(model.PaidTodayLeft(1), ChargesModel::Edit::Refused);
    EXPECT_EQ(model.Text3[1], ".00");
    EXPECT_EQ(row(1, 1)[35], 0);
    EXPECT_EQ(row(1, 1)[37], 0);
}

// Weeks exempt: the leading number of the entry, 0 to 99, written to the master record at once.
TEST_F(Charges, WeeksExemptAreWrittenAtOnce)
{
    settings("10.00", 32, 5);
    setMoney(row(1, 1), 10, 0, 50, 40);
    ChargesInitialized = -1;
    TeamIdx = 1;
    const struct {
        const char* typed;
        ChargesModel::Edit result;
        const char* shown;
        int16_t stored;
    } cases[] = {
        {"3x", ChargesModel::Edit::Taken, "3", 3},
        {"150", ChargesModel::Edit::Refused, "3", 3},
        {"-1", ChargesModel::Edit::Refused, "3", 3},
        {"99.6", ChargesModel::Edit::Refused, "3", 3},
        {"2.5", ChargesModel::Edit::Taken, "2", 2},
        {"abc", ChargesModel::Edit::Taken, "0", 0},
        {"99", ChargesModel::Edit::Taken, "99", 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        model.Text5[1] = QString::fromLatin1(c.typed);
        EXPECT_EQ(model.WeeksExemptLeft(1), c.result);
        EXPECT_EQ(model.Text5[1], c.shown);
        EXPECT_EQ(record(1, 1).WeeksExempt, c.stored); // read back from the file
    }
    model.Text5[1] = QStringLiteral("3");
    model.WeeksExemptLeft(1);
    EXPECT_EQ(model.Label2[1], "30.00"); // 50 - 2 x 10
    EXPECT_EQ(model.Label5[1], "240.00");

    // A record that cannot be written is told; the box shows what is stored.
    plat::setWriteFault({plat::WriteFault::Fail, 0, QStringLiteral("BowlrRec.Tqk")});
    model.Text5[1] = QStringLiteral("7");
    EXPECT_EQ(model.WeeksExemptLeft(1), ChargesModel::Edit::NotWritten);
    plat::clearWriteFault();
    EXPECT_EQ(model.Text5[1], "3");
    EXPECT_EQ(record(1, 1).WeeksExempt, 3);
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.lastPrompt().startsWith("BowlrRec.Tqk could not be saved")) << messages.lastPrompt().toStdString();
}

TEST_F(Charges, SettingsAreStoredAndFillAWeekNotYetPreFilled)
{
    settings("10.00", 32, 6);
    model.Text1 = {QStringLiteral("12.5x"), QStringLiteral("32.5"), QStringLiteral("25"), QStringLiteral("22.5"),
                   QStringLiteral("abc"), QStringLiteral("500"), QStringLiteral("8")};
    setMoney(row(1, 1), 0, 3, 40, 40);
    setMoney(row(1, 3), 0, 3, 40, 40);
    ChargesInitialized = 0;
    model.SettingsBoxLeft();
    EXPECT_EQ(model.Text1, (std::array<QString, 7>{"12.50", "32", "25.00", "22.50", ".00", "500.00", "8.00"}));
    EXPECT_EQ(model.WeekNumberLabel, "6");
    EXPECT_EQ(model.ShouldHavePaidLabel, "75.00");
    EXPECT_EQ(model.SeasonCostLabel, "400.00");
    EXPECT_EQ(LeagueConst.WeeklyFee, 12.5f);
    EXPECT_EQ(LeagueConst.WeeksToBowl, 32); // 32.5 to the even neighbour
    EXPECT_EQ(LeagueConst.SanctionFeeFemale, 22.5f);
    EXPECT_EQ(LeagueConst.AssocFeeMale, 0);
    EXPECT_EQ(LeagueConst.SponsorTotal, 500);
    EXPECT_EQ(LeagueConst.AssocFeeFemale, 8);
    // Every real bowler paid up to date; the blind is left.
    EXPECT_EQ(row(1, 1)[35], 12.5f);
    EXPECT_EQ(row(1, 1)[36], 0);
    EXPECT_EQ(row(1, 1)[37], 75);
    EXPECT_EQ(row(2, 3)[37], 75);
    EXPECT_EQ(row(1, 3)[37], 40);

    // Once pre-filled, a settings change leaves the rows alone.
    ChargesInitialized = -1;
    model.Text1[0] = QStringLiteral("20");
    model.SettingsBoxLeft();
    EXPECT_EQ(LeagueConst.WeeklyFee, 20);
    EXPECT_EQ(row(1, 1)[37], 75);

    // A season length no week count holds keeps the stored one.
    model.Text1[1] = QStringLiteral("1E9");
    model.SettingsBoxLeft();
    EXPECT_EQ(model.Text1[1], "32");
    EXPECT_EQ(LeagueConst.WeeksToBowl, 32);
}

// Week 6, S 32, F 12.00: every bowler paid up to the week and today pre-filled again.
TEST_F(Charges, InitialisingSetsEveryBowlerPaidUpToTheWeek)
{
    for (const bool retain : {false, true}) {
        SCOPED_TRACE(retain ? "retaining" : "not retaining");
        settings("12.00", 32, 6);
        for (int t = 1; t <= 2; ++t)
            for (int p = 1; p <= 4; ++p) {
                setMoney(row(t, p), 1, 2, 3, 4);
                editRecord(t, p, [](BowlerRec& b) {
                    b.WeeksExempt = 3;
                    b.FeesPaidWhere = 2;
                    b.CardPaidDate = QStringLiteral("09/14/2004");
                });
            }
        for (int s = 1; s <= 2; ++s) {
            setMoney(SubWeek[static_cast<size_t>(s)], 5, 6, 7, 8);
            RecNo = static_cast<int16_t>(SubWeek[static_cast<size_t>(s)][0]);
            GetBowlerRec();
            BowlerRecBuf.WeeksExempt = 4;
            BowlerRecBuf.FeesPaidWhere = 3;
            BowlerRecBuf.CardPaidDate = QStringLiteral("09/14/2004");
            ASSERT_TRUE(PutBowlerRec());
        }
        ChargesInitialized = -1;
        TeamIdx = 2;

        ASSERT_TRUE(model.InitializeAllBowlers(retain));
        EXPECT_EQ(ChargesInitialized, -1); // pre-filled again
        EXPECT_EQ(TeamIdx, 1);
        for (const auto& [t, p] : {std::pair{1, 1}, {1, 2}, {1, 4}, {2, 1}, {2, 3}, {2, 4}}) {
            SCOPED_TRACE(testing::Message() << "team " << t << " slot " << p);
            EXPECT_EQ(row(t, p)[38], 60);
            EXPECT_EQ(row(t, p)[35], 12);
            EXPECT_EQ(row(t, p)[37], 72);
            EXPECT_EQ(row(t, p)[36], 0);
        }
        // The blind and the vacant slot: today's fee and no plus or minus, their history kept.
        EXPECT_EQ(row(1, 3)[35], 12);
        EXPECT_EQ(row(1, 3)[36], 0);
        EXPECT_EQ(row(1, 3)[37], 3);
        EXPECT_EQ(row(1, 3)[38], 4);
        for (int s = 1; s <= 2; ++s)
            EXPECT_EQ(SubWeek[static_cast<size_t>(s)][35] + SubWeek[static_cast<size_t>(s)][36]
                          + SubWeek[static_cast<size_t>(s)][37] + SubWeek[static_cast<size_t>(s)][38],
                      0);
        for (int t = 1; t <= 2; ++t)
            for (int p = 1; p <= 4; ++p) {
                const BowlerRec b = record(t, p);
                EXPECT_EQ(b.WeeksExempt, 0);
                EXPECT_EQ(b.FeesPaidWhere, retain ? 2 : 0);
                EXPECT_EQ(b.CardPaidDate, retain ? "09/14/2004" : "00/00/0000");
            }
        // The subs' master records alike.
        SubIdx = 2;
        model.GetJustSub();
        EXPECT_EQ(model.WeeksExempt, 0);
        EXPECT_EQ(model.FeesPaidWhere, retain ? 3 : 0);
        EXPECT_EQ(model.CardPaidDate, retain ? "09/14/2004" : "00/00/0000");
    }
    EXPECT_TRUE(messages.prompts().isEmpty());
}

// Every record is written in one replacement of "BowlrRec.Tqk": when it fails, no record and no
// week value has changed, and the failure is told.
TEST_F(Charges, InitialisingWritesTheRecordsOnceOrNotAtAll)
{
    settings("12.00", 32, 6);
    editRecord(1, 1, [](BowlerRec& b) { b.WeeksExempt = 3; });
    setMoney(row(1, 1), 1, 2, 3, 4);
    ChargesInitialized = -1;
    TeamIdx = 2;
    const QByteArray before = fileBytes(folder.filePath(QStringLiteral("BowlrRec.Tqk")));

    plat::setWriteFault({plat::WriteFault::Fail, 0, QStringLiteral("BowlrRec.Tqk")});
    EXPECT_FALSE(model.InitializeAllBowlers(false));
    plat::clearWriteFault();
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("BowlrRec.Tqk"))), before);
    EXPECT_EQ(row(1, 1)[35], 1);
    EXPECT_EQ(row(1, 1)[38], 4);
    EXPECT_EQ(ChargesInitialized, -1);
    EXPECT_EQ(TeamIdx, 2);
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.lastPrompt().startsWith("BowlrRec.Tqk could not be saved")) << messages.lastPrompt().toStdString();
}

// Seven weeks of 10.10 reach the week file as the amount typed.
TEST_F(Charges, AmountsReachTheWeekFileAsTyped)
{
    settings("10.10", 32, 7);
    ASSERT_TRUE(model.InitializeAllBowlers(false));
    EXPECT_EQ(row(1, 1)[37], 70.7f);
    EXPECT_EQ(row(1, 1)[38], 60.6f);
    ASSERT_TRUE(SaveWeekFile());
    const QByteArray text = fileBytes(folder.filePath(WeekFile));
    EXPECT_TRUE(text.contains(" 10.1  0  70.7  60.6 ")) << text.left(2000).toStdString();
}

TEST_F(Charges, FiftyFiftyFundCarriesTodayIntoTheTotal)
{
    FiftyFiftyToDate = 100;
    model.Load50_50();
    EXPECT_EQ(model.Text4, (std::array<QString, 2>{".00", "100.00"}));
    EXPECT_FALSE(model.SpecialFundAsked);
    DataChanged = 0;

    model.Text4[0] = QStringLiteral("20");
    model.FundTodayLeft();
    EXPECT_EQ(model.Text4, (std::array<QString, 2>{"20.00", "120.00"}));
    EXPECT_EQ(FiftyFiftyToday, 20);
    EXPECT_EQ(FiftyFiftyToDate, 120);
    EXPECT_EQ(DataChanged, -1);

    model.Text4[0] = QStringLiteral("25");
    model.FundTodayLeft();
    EXPECT_EQ(model.Text4, (std::array<QString, 2>{"25.00", "125.00"}));
    EXPECT_EQ(FiftyFiftyToDate, 125);

    // The to-date box alone is only stored; an unchanged today marks nothing.
    DataChanged = 0;
    model.Text4[1] = QString();
    model.FundToDateLeft();
    EXPECT_EQ(model.Text4[1], ".00");
    EXPECT_EQ(FiftyFiftyToDate, 0);
    EXPECT_EQ(DataChanged, 0);
}

TEST_F(Charges, SpecialFundIsAskedOnlyWhileNothingWasCollected)
{
    FiftyFiftyToDate = 100;
    LeagueConst.AskSpecialFund = 1;
    model.Load50_50();
    EXPECT_TRUE(model.CheckSpecialFund());
    EXPECT_TRUE(model.SpecialFundAsked);
    model.SpecialFundAnswered(QStringLiteral("15.50"));
    EXPECT_EQ(FiftyFiftyToday, 15.5f);
    EXPECT_EQ(FiftyFiftyToDate, 115.5f);
    EXPECT_FALSE(model.CheckSpecialFund());

    model.SpecialFundAnswered(QString()); // cancelled: nothing today
    EXPECT_EQ(FiftyFiftyToday, 0);
    EXPECT_EQ(FiftyFiftyToDate, 100);

    LeagueConst.AskSpecialFund = 0;
    ChargesModel fresh;
    EXPECT_FALSE(fresh.CheckSpecialFund());
    FiftyFiftyToday = 5;
    fresh.SpecialFundAsked = false;
    fresh.Load50_50();
    EXPECT_TRUE(fresh.SpecialFundAsked); // an amount collected today counts as asked
}

TEST_F(Charges, SponsorFeeIsWholeUnitsPerTeam)
{
    const struct {
        float total;
        int teams;
        int64_t perTeam;
    } cases[] = {{500.00f, 12, 41}, {500.50f, 12, 41}, {503.50f, 12, 42}, {504.49f, 2, 252}, {0, 12, 0}, {500, 0, 0}};
    for (const auto& c : cases) {
        LeagueConst.SponsorTotal = c.total;
        NumTeams = static_cast<int16_t>(c.teams);
        EXPECT_EQ(SponsorFeePerTeam(), c.perTeam) << c.total << " over " << c.teams;
    }
}

// The next week starts from what was paid to date: the roll-over of score entry carries it into
// paid before today, and the next pre-fill adds today's fee to it.
TEST_F(Charges, TheNextWeekStartsFromThePaidToDate)
{
    settings("10.00", 32, 5);
    setMoney(row(1, 1), 0, 0, 40, 40);
    setMoney(SubWeek[1], 10, 0, 30, 20);
    FiftyFiftyToday = 20;
    FiftyFiftyToDate = 120;
    ChargesInitialized = 0;
    model.PaidToday();
    ASSERT_EQ(row(1, 1)[37], 50);

    RollOverWeek();
    EXPECT_EQ(row(1, 1)[38], 50);
    EXPECT_EQ(SubWeek[1][35], 0);
    EXPECT_EQ(FiftyFiftyToday, 0);
    EXPECT_EQ(FiftyFiftyToDate, 120);
    EXPECT_EQ(ChargesInitialized, 0);

    settings("10.00", 32, 6);
    model.PaidToday();
    EXPECT_EQ(row(1, 1)[35], 10);
    EXPECT_EQ(row(1, 1)[37], 60);
    showPage(1);
    EXPECT_EQ(model.Label2[1], ".00");
    EXPECT_EQ(model.Label5[1], "260.00");
}
