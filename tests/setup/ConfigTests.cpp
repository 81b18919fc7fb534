// The configuration dialog's rules on plain data: the checks of the count boxes, automatic
// capitals, what the Officers and Teams tabs load and store, the values a new league starts
// with, and the rewrites, checks and total line of the Scoring, Points and Blinds tabs.
#include "setup/ConfigBlinds.h"
#include "setup/ConfigBoxes.h"
#include "setup/ConfigOfficers.h"
#include "setup/ConfigPoints.h"
#include "setup/ConfigScoring.h"
#include "setup/NewLeagueConfig.h"

#include "core/Constants.h"
#include "platform/PasswordStore.h"
#include "core/State.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Feeds typed texts, stored values and counts to the dialog's rule functions and compares the
// messages and texts they return, then checks what reaches the record, the shared week values and
// the constants file. Most check tests are tables whose results are computed while the table is
// built and compared in a loop afterwards. The tests of team counts and of a new league work on
// global state, so they set it up first and put back a neutral state at the end.
const QString kOddTeams = QStringLiteral(
    "You must be an even number, from 2 to 58\r\nSelect blind team from the Blinds menu\r\nif have an odd number of teams");
const QString kTeamRange = QStringLiteral("You must enter a number between 2 and 58");
const QString kLineupRange = QStringLiteral("You must enter a number between 1 and 9");
const QString kAboveRoster = QStringLiteral(
    "You must enter a number between 1 and maximum bowlers\r\nTo change the number of bowlers on a team, you must\r\n"
    "Go to Edit, Add Remove Teams and Bowlers and Increment\r\nnumber of bowlers bowling and then return to this "
    "screen\r\n");

// Gives the two bytes of a 16-bit number, low byte first, as they are compared with the constants
// file: 10 becomes 0A 00. The masks keep only the lowest 16 bits.
QByteArray int16Bytes(int v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}

} // namespace

TEST(ConfigChecks, CountBoxes)
{
    struct Case {
        const char* what;
        BoxCheck check;
        QStringList messages;
        QString text;
    };
    // The arguments of CheckBowlersBowling are the typed count, the roster size, the week and the
    // stored count. Before week 1 the roster is not compared: typed 5 with a roster of 4 is
    // accepted in week 0, but from week 1 it is refused and the stored count returns.
    const Case cases[] = {
        {"odd teams", CheckNumTeams("7"), {kOddTeams}, "6"},
        {"too many teams", CheckNumTeams("60"), {kTeamRange}, "6"},
        {"no number reads 0", CheckNumTeams("x"), {kTeamRange}, "6"},
        {"even teams", CheckNumTeams("12"), {}, "12"},
        {"bowlers out of range before week 1", CheckBowlersBowling("12", "2", 0, 2), {kLineupRange}, "3"},
        {"bowlers above the roster before week 1", CheckBowlersBowling("5", "4", 0, 3), {}, "5"},
        {"bowlers above the roster after week 1", CheckBowlersBowling("5", "4", 1, 4), {kAboveRoster}, "4"},
        // The "3" a range refusal puts back is also more than the roster: the stored count returns.
        {"both refusals", CheckBowlersBowling("12", "2", 3, 2), {kLineupRange, kAboveRoster}, "2"},
        {"bowlers within the roster after week 1", CheckBowlersBowling("4", "4", 1, 3), {}, "4"},
        {"roster too large", CheckRosterSize("16"), {"You must enter a number between 1 and 15"}, "3"},
        {"empty roster", CheckRosterSize(""), {"You must enter a number between 1 and 15"}, "3"},
        {"roster", CheckRosterSize("15"), {}, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole list is compared, so both the number of messages and their order count, as in
        // the row with two refusals.
        EXPECT_EQ(c.check.messages, c.messages);
        EXPECT_EQ(c.check.text, c.text);
    }
}

TEST(ConfigChecks, ProperCaseCapitalisesAtTheStartAndAfterABlankOnly)
{
    struct Case {
        QChar typed;
        const char* before;
        QChar put;
    };
    // The decision rests on the character before the typed one: none, a blank or a tab gives a
    // capital, while an apostrophe, a hyphen or a letter leaves the key as typed. Capitals and
    // digits come back unchanged.
    const Case cases[] = {
        {u'm', "", u'M'}, {u'a', "Mary ", u'A'}, {u'a', "Mary", u'a'}, {u'n', "O'", u'n'},
        {u's', "Jones-", u's'}, {u'x', "a\t", u'X'}, {u'7', "", u'7'}, {u'Q', "", u'Q'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(ProperCaseKey(c.typed, QString::fromLatin1(c.before)), c.put);
    }
}

TEST(ConfigOfficers, PhonesAreTrimmedButTheExtraOfficersAndTextsAreCutAndFilled)
{
    ConstantRec rec;
    rec.LeagueName = QStringLiteral("Monday Mixed").leftJustified(30);
    // Both phones carry blanks on both sides, so the different treatment of the two fields shows:
    // the president's is trimmed on loading, the optional officer's is not.
    rec.PresPhone = QStringLiteral("  555-1234    ");
    rec.OptOfficerPhone = QStringLiteral("  555-9999    ");
    rec.TreasurerMode = 1;
    OfficersValues v = OfficersFromRecord(rec);
    EXPECT_EQ(v.Text1[0], QStringLiteral("Monday Mixed").leftJustified(30));
    EXPECT_EQ(v.Text1[4], "555-1234");
    EXPECT_EQ(v.Text1[13], "  555-9999    ");
    EXPECT_EQ(v.TreasurerMode, 1);
    EXPECT_EQ(v.AutoProperCase, 0);

    // Cut after 30 characters, which leaves "A name far longer than thirty " with its last blank.
    v.Text1[0] = QStringLiteral("A name far longer than thirty characters");
    // Trimmed to 8 characters first and then filled with 6 blanks to the field's 14. The optional
    // officer's " 12" keeps its leading blank and gets 11 more.
    v.Text1[6] = QStringLiteral("  555-0000 ");
    v.Text1[13] = QStringLiteral(" 12");
    v.AutoProperCase = 1;
    OfficersIntoRecord(v, rec);
    EXPECT_EQ(rec.LeagueName, "A name far longer than thirty ");
    EXPECT_EQ(rec.VicePhone, "555-0000      ");
    EXPECT_EQ(rec.OptOfficerPhone, " 12           ");
    // An empty box is stored as a field full of blanks, not as an empty string.
    EXPECT_EQ(rec.Secretary, QString(25, u' '));
    EXPECT_EQ(rec.AutoProperCase, 1);
}

TEST(ConfigTeams, CountsGoIntoTheWeekWhenTheyAreNumbers)
{
    // These counts are global variables, and the functions below compare with and write to them
    // directly.
    NumTeams = 8;
    LineupSize = 3;
    BowlersPerTeam = 4;
    EXPECT_FALSE(TeamCountsDiffer(TeamCountsFromWeek()));
    // Blanks around a number do not make it different, but text that is no number does, as the "x"
    // below shows.
    EXPECT_FALSE(TeamCountsDiffer({" 8", "3", "4 "}));
    EXPECT_TRUE(TeamCountsDiffer({"10", "3", "4"}));
    EXPECT_TRUE(TeamCountsDiffer({"8", "3", "x"}));
    // Each count is taken separately: "x" leaves LineupSize at 3 while its two neighbours are
    // still stored.
    TeamCountsIntoWeek({"10", "x", "5"});
    EXPECT_EQ(NumTeams, 10);
    EXPECT_EQ(LineupSize, 3);
    EXPECT_EQ(BowlersPerTeam, 5);
    // Puts the shared values back so that tests running later in the same process do not see these
    // counts.
    ResetSharedState();
}

TEST(NewLeagueConfig, StartsClearedWhateverLeagueWasOpenBefore)
{
    // Kept as a local object so that the entries can be looked at after the run. The store
    // installed on the next line is replaced at the end of the test, before this object goes out
    // of scope.
    MemoryPasswordStore::Contents keyring;
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(keyring));
    tnxtest::TempLeagueFolder old;
    tnxtest::LeagueBuilder()
        .weeks(1)
        .configure([](ConstantRec& rec) {
            rec.FieldSystem = 1;
            rec.FieldTopPoints = 12;
            rec.President = QStringLiteral("Old President").leftJustified(25);
            rec.SitePassword = QStringLiteral("secret").leftJustified(12);
            rec.UseNicknames = 0;
            rec.TurboKey = 0;
            // Goes through pointers to members to set six flags to 1, so that each differs from
            // the 0 expected in the new file.
            for (int16_t ConstantRec::*f : {&ConstantRec::BlindMatchPoint, &ConstantRec::PetersonPoints,
                                            &ConstantRec::ManualWinLoss, &ConstantRec::VacantTeamHndcpZero,
                                            &ConstantRec::VacantWinLossInc, &ConstantRec::BlindBowlerHndcpZero})
                rec.*f = 1;
        })
        .build();
    ASSERT_TRUE(LoadConstants());
    // Makes sure the old password really is in memory; otherwise finding blanks later would prove
    // nothing about clearing it.
    ASSERT_EQ(LeagueConst.SitePassword.trimmed(), "secret");
    // A new league's folder while the old league's values are still in memory.
    tnxtest::TempLeagueFolder fresh;
    // Leftovers in the week values, to be cleared along with the constants: the count must go to 0
    // and the comment must become empty.
    NumTeams = 8;
    WeekComments = QStringLiteral("old");
    tnxtest::MessageScript msgs;
    ASSERT_TRUE(InitConfigqm());

    const QByteArray b = fileBytes(fresh.filePath("Constant.Tqk"));
    // An ASSERT, because the checks below read fields by their position and mean nothing in a file
    // of another size.
    ASSERT_EQ(b.size(), 2048);
    // Offsets count from 0. Text fields are compared with blanks over their full width, so a
    // remainder of "Old President" anywhere in the 25 bytes would fail.
    EXPECT_EQ(b.mid(45, 25), QByteArray(25, ' '));   // President
    EXPECT_EQ(b.mid(1028, 12), QByteArray(12, ' ')); // no password
    EXPECT_EQ(b.mid(274, 2), int16Bytes(0));         // FieldSystem
    EXPECT_EQ(b.mid(280, 2), int16Bytes(0));         // FieldTopPoints
    // UseNicknames and TurboKey were set to 0 in the old league, so a 1 here shows a start value
    // being written rather than an old one surviving.
    EXPECT_EQ(b.mid(1020, 2), int16Bytes(1));        // UseNicknames
    EXPECT_EQ(b.mid(632, 2), int16Bytes(1));         // TurboKey
    for (int offset : {318, 278, 630, 566, 568, 582})
        EXPECT_EQ(b.mid(offset, 2), int16Bytes(0)) << offset;
    EXPECT_EQ(b.mid(270, 2), int16Bytes(2));  // TeamHndcpType, a start value
    EXPECT_EQ(b.mid(580, 2), int16Bytes(10)); // VacantHndcpFemale
    // The file was checked above; this looks at the record in memory, which held "secret" before
    // the call.
    EXPECT_EQ(LeagueConst.SitePassword.trimmed(), "");
    // The password must not appear in the password store under the league's key either.
    EXPECT_EQ(keyring.entries.count(LeaguePasswordKey()), 0u);
    EXPECT_EQ(NumTeams, 0);
    EXPECT_EQ(StartLane, 1);
    EXPECT_EQ(NextToNameItem, 2);
    EXPECT_EQ(TeamHighsCode, 3);
    EXPECT_TRUE(WeekComments.isEmpty());
    EXPECT_TRUE(msgs.messages().empty());
    // Replaces the test's store before the local keyring is destroyed.
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
}

// Entries the dialog tests do not type: the rewrite's corner cases, the checks' second refusals
// and the sound refusal of a negative highest game.
TEST(ConfigChecks, ScoringPointsAndBlindBoxes)
{
    // The 8 in this message is the typed team count, the second argument of CheckBlindTeam, while
    // the third is the stored blind team that comes back on refusal.
    const QString teams8 = QStringLiteral("Must be a number from 0 to 8");
    struct Case {
        const char* what;
        BoxCheck check;
        QStringList messages;
        QString text;
    };
    // Two kinds of fallback appear here. A refused highest game always becomes 300, whereas team
    // base, games, points and vacant score return the stored value passed in. For percentages,
    // "166" gives 0.667 because the text contains 66, but "-66" gives 0.
    const Case cases[] = {
        {"percent zero keeps two decimals", CheckPercent("0"), {}, ".00"},
        {"no number", CheckPercent("x"), {}, ".00"},
        {"one", CheckPercent("1"), {}, "1.00"},
        {"any text holding 66", CheckPercent("166"), {}, "0.667"},
        {"negative two thirds", CheckPercent("-66"), {}, "0"},
        {"team base at the limit", CheckTeamBase("2000", 700), {}, "2000"},
        {"negative team base", CheckTeamBase("-1", 700), {"You must enter a number between 0 and 2000"}, "700"},
        {"negative highest game", CheckMaxGame("-5"), {"Must be 300 or higher"}, "300"},
        {"highest game 299", CheckMaxGame("299"), {"Must be 300 or higher"}, "300"},
        {"empty highest game", CheckMaxGame(""), {}, "0"},
        {"no games", CheckGamesPerNight("0", 4), {"Must be between 1 and 6"}, "4"},
        {"negative points", CheckPoints("-1", 2), {"You must enter a number between 0 and 10"}, "2"},
        {"vacant score kept", CheckVacantScore("-300", -120), {}, "-300"},
        {"positive vacant score too low", CheckVacantScore("350", -120), {"Must be a number from -300 to 0"}, "-120"},
        {"blind team against the typed count", CheckBlindTeam("9", "8", 10), {teams8}, "10"},
        {"negative blind team", CheckBlindTeam("-3", "8", 10), {teams8}, "10"},
        {"pins within", CheckWithinPins("-30"), {}, "-30"},
        {"pins to drop", CheckPinsToDrop("90", 10), {}, "90"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.check.messages, c.messages) << c.what;
        EXPECT_EQ(c.check.text, c.text) << c.what;
    }
}

TEST(ConfigChecks, NumberFormsOfTheBoxes)
{
    // 0.667 is the one value shown here with three decimals; 0.6667 is rounded to two and loses
    // its leading zero.
    EXPECT_EQ(PercentText(0.667f), "0.667");
    EXPECT_EQ(PercentText(0.6667f), ".67");
    EXPECT_EQ(PercentText(1.0f), "1.00");
    // Unlike PercentText, this form keeps the leading zero and adds no decimals to a whole number.
    EXPECT_EQ(PlainNumber(0.8f), "0.8");
    EXPECT_EQ(PlainNumber(-0.25f), "-0.25");
    EXPECT_EQ(PlainNumber(10.0f), "10");
    // Whole scores stay as they are, and fractions get two decimals without a leading zero.
    EXPECT_EQ(FormatBlindScore("10"), "10");
    EXPECT_EQ(FormatBlindScore("0.5"), ".50");
    EXPECT_EQ(FormatBlindScore("1.5"), "1.50");
    float single = 1;
    StoreSingle(u"0.667", single);
    // Compared with a float literal, since the double 0.667 is not equal to the rounded float.
    EXPECT_EQ(single, 0.667f);
    // Text that is no number leaves the variable alone, so the 0.667 stored before must still be
    // there.
    StoreSingle(u"abc", single);
    EXPECT_EQ(single, 0.667f);
}

TEST(ConfigChecks, TotalLine)
{
    struct Case {
        const char* what;
        PointsTexts texts;
        const char* total;
    };
    // The first row gives 1 point x 3 games + 1 for the series = 4. In the second, 2 x 3 + 1 is 7
    // and the individual points add 1 x 3 games x 5 bowlers = 15, making 22. Scratch doubles 3 + 1
    // + 15 + 5 = 24 to 48, while separate shows only the team part, 3 + 1 = 4.
    const Case cases[] = {
        {"team points", {"1", "1", "0", "0", "3", "3", false, false}, "4"},
        {"a part that is not a number counts 0", {"2", "1", "1", "x", "3", "5", false, false}, "22"},
        {"no games: the game parts count 0", {"2", "1", "1", "1", "", "5", false, false}, "5"},
        {"scratch doubles all parts", {"1", "1", "1", "1", "3", "5", true, false}, "48"},
        {"separate shows the team part undoubled", {"1", "1", "1", "1", "3", "5", true, true}, "4"},
        {"half points", {".5", "0", "0", "0", "3", "3", false, false}, "1.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TotalPointsText(c.texts), c.total) << c.what;
}

TEST(ConfigChecks, ScoringAndBlindsIntoTheRecord)
{
    ConstantRec rec{};
    // Set beforehand so that the empty second text has something to leave in place.
    rec.TeamHndcpBase = 850;
    ScoringValues scoring;
    scoring.option = kScratch;
    // Percentages and bases alternate: team, male, female, junior. Thus the third text reaches
    // MaleHndcpPct and the sixth FemaleHndcpBase.
    scoring.Text3 = {"0", "", "0.667", "200", ".80", "210", "0", "0"};
    scoring.groups = {true, true, false, true};
    ScoringIntoRecord(scoring, rec);
    EXPECT_EQ(rec.TeamHndcpType, 1);
    EXPECT_EQ(rec.TeamHndcpBase, 850); // an empty box leaves its field
    EXPECT_EQ(rec.MaleHndcpPct, 0.667f);
    EXPECT_EQ(rec.FemaleHndcpBase, 210);
    EXPECT_EQ(rec.JrFemale, 1);
    // The conversion from a method number to an option is checked at 0 and at 4 only.
    EXPECT_EQ(OptionForMethod(0), kScratch);
    EXPECT_EQ(OptionForMethod(4), kOnlyOneTeam);

    BlindsValues blinds = BlindsFromRecord(rec, 0);
    blinds.Check4[2] = true;
    blinds.Text5[6] = "?"; // the ticked box stands when the team number is no number
    blinds.Check4[7] = true;
    // The draw setting is kept outside the record, so it is passed in on loading and returned
    // through this variable on storing. Starting at 0 makes the 1 below come from the store.
    int16_t byeDraw = 0;
    BlindsIntoRecord(blinds, rec, byeDraw);
    EXPECT_EQ(rec.BlindTeamNo, 1);
    EXPECT_EQ(byeDraw, 1);
}
