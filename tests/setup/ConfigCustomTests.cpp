// The Custom tabs of the configuration dialog on plain data (checks, loading, storing) and the
// configuration report against a text written by hand.
#include "setup/ConfigCustom.h"
#include "setup/ConfigReport.h"

#include "formats/Records.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a stored league record, runs box checks and record round trips on it, then compares
// generated report text with expected lines. The check tests pair typed text with the message and
// the box content that must result; refused entries usually fall back to a value from
// storedCustom. The store tests load a record into tab values, change them and write them back,
// since some values change on the way. The report tests start from newLeagueControls, edit the
// snapshot per case and render it through reportOf, so no dialog is needed.
ConstantRec storedCustom()
{
    ConstantRec rec{};
    rec.AvgDecimals = 2;
    rec.MaxAvgDrop = 15;
    rec.FullHndcpOver = 700;
    rec.MaxTeamHndcp = 150;
    rec.MinHndcp = -10;
    rec.MaleHighGameBonus = 1;
    rec.HighTeamGameBonus = 2;
    rec.PetersonPins = 50;
    return rec;
}

// One row of the check table. The check is held as a function taking only the typed text and the
// record, so checks that also need a box index fit the same row type once the index is bound.
struct CheckCase {
    const char* what;
    std::function<BoxCheck(const QString&, const ConstantRec&)> check;
    const char* typed;
    const char* message; // empty: accepted
    const char* text;    // what the box holds afterwards
};

} // namespace

TEST(ConfigCustom, ChecksOfTheBoxesPutBackTheirOwnStoredSetting)
{
    // These helpers bind a box index to a check. The index is captured by value because the
    // returned closure outlives the helper's parameter; a reference capture would dangle by the
    // time the loop calls it.
    const auto avg = [](int i) { return [i](const QString& t, const ConstantRec& r) { return CheckAverageOption(i, t, r); }; };
    const auto special = [](int i) {
        return [i](const QString& t, const ConstantRec& r) { return CheckSpecialHandicap(i, t, r); };
    };
    const auto bonus = [](int i) { return [i](const QString& t, const ConstantRec& r) { return CheckBonusBox(i, t, r); }; };
    // Shared by the rows for typed 0 and 1: a team maximum starts at 2, so both are refused and
    // the stored 150 comes back.
    const char* maximum = "Must be a number from 2 to 999 and should never be 0";
    const CheckCase cases[] = {
        {"decimals 4", avg(0), "4", "Must be a number from 0 to 3", "2"},
        {"decimals 3", avg(0), "3", "", "3"},
        {"not a number reads 0", avg(0), "x", "", "0"},
        {"drop names 999 for a 0-99 box", avg(2), "-1", "Must be a number from 0 to 999", "15"},
        {"minimum team average 999", avg(3), "999", "", "999"},
        {"entering after 100 games", avg(4), "100", "Must be a number from 0 to 99", "0"},
        {"100% over 2500", special(0), "2500", "Must be a number from 0 to 2000", "700"},
        {"100% over 2000", special(0), "2000", "", "2000"},
        {"team maximum 0", special(2), "0", maximum, "150"},
        {"team maximum 1", special(2), "1", maximum, "150"},
        {"male maximum 999", special(3), "999", "", "999"},
        {"minimum -99", special(5), "-99", "", "-99"},
        {"minimum 5", special(5), "5", "Must be a number from -99 to 0", "-10"},
        {"minimum team handicap -100", special(1), "-100", "Must be a number from -99 to 0", "0"},
        {"highest team game 7", bonus(0), "7", "Must be a number from 0 to 6", "2"},
        {"male highest game 12", bonus(2), "12", "Must be a number from 0 to 10", "1"},
        {"Peterson pins 75", bonus(4), "75", "", "75"},
        {"Peterson pins 101", bonus(4), "101", "Must be a number from 0 to 100", "50"},
        {"margin 10", bonus(8), "10", "Must be a number from 25 to 201", "25"},
        {"margin 201", bonus(8), "201", "", "201"},
        {"margin 202", bonus(8), "202", "Must be a number from 25 to 201", "25"},
        {"margin points take any number", bonus(1), "99", "", "99"},
        {"field step emptied", bonus(6), "", "", "0"},
    };
    // One const record serves all rows, so no check can change what a later row falls back to. For
    // decimals, typed 4 is above 3 and the box returns to AvgDecimals, 2; typed 3 is accepted and
    // stays.
    const ConstantRec stored = storedCustom();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        const BoxCheck check = c.check(QString::fromLatin1(c.typed), stored);
        // An empty message stands for an empty list, not for a list holding one empty string. A
        // row can therefore expect no message or exactly one, and a second message from the check
        // fails the comparison.
        EXPECT_EQ(check.messages, *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(check.text, QString::fromLatin1(c.text));
    }
}

TEST(ConfigCustom, SpecialHandicapBoxNeverStaysEmptyButWaitsAfterASign)
{
    // A lone minus must survive, or a negative number could not be typed from its first character.
    // Text that is no number becomes 0, and so does "-0", while "-5" and "12" stay as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"}, {"-", "-"}, {"-5", "-5"}, {"abc", "0"}, {"12", "12"}, {"-0", "0"}, {" ", "0"}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(SpecialHandicapTyped(QString::fromLatin1(typed)), QString::fromLatin1(kept)) << typed;
}

TEST(ConfigCustom, MaximumHandicapsBelowOneAreStoredAsNoLimit)
{
    ConstantRec rec = storedCustom();
    // Zero and a negative number both lie below one, so they cover two ways into the no-limit
    // rule, while 120 is an ordinary limit that must pass through unchanged.
    rec.MaxTeamHndcp = 0;
    rec.MaxMaleHndcp = -5;
    rec.MaxFemaleHndcp = 120;
    // The minimum handicap is negative by nature, so the rule that turns values below one into 999
    // must not reach it.
    rec.MinHndcp = -99;
    rec.UseNicknames = 1;
    // Loading shows the record's numbers as they are, 0 and -5; the replacement by 999 happens
    // only on the way back into the record.
    const Custom1Values values = Custom1FromRecord(rec);
    EXPECT_EQ(values.Text11[2], "0");
    EXPECT_EQ(values.Text11[3], "-5");
    Custom1IntoRecord(values, rec);
    EXPECT_EQ(rec.MaxTeamHndcp, 999);
    EXPECT_EQ(rec.MaxMaleHndcp, 999);
    EXPECT_EQ(rec.MaxFemaleHndcp, 120);
    EXPECT_EQ(rec.MinHndcp, -99);
    EXPECT_EQ(rec.AvgDecimals, 2);
    // UseNicknames was set before loading and must come through the store untouched.
    EXPECT_EQ(rec.UseNicknames, 1);

    // The copy keeps the loaded texts and changes two of them, which shows per box what a store
    // does: unreadable text leaves AvgDecimals at 2, whereas a readable 0 in the female maximum
    // replaces 120 by 999.
    Custom1Values typed = values;
    typed.Text9[0] = QStringLiteral("not a number"); // leaves the field
    typed.Text11[4] = QStringLiteral("0");
    Custom1IntoRecord(typed, rec);
    EXPECT_EQ(rec.AvgDecimals, 2);
    EXPECT_EQ(rec.MaxFemaleHndcp, 999);
}

TEST(ConfigCustom, PetersonPinsAreFiftyAndEuropeanDatesStoredAsMinusOne)
{
    ConstantRec rec = storedCustom();
    rec.PetersonPins = 75;
    rec.EuroDates = -1;
    rec.BeatTeamPins = 40;
    // Loading also writes: the call takes the old 75 into the box text and sets the record's own
    // field to 50. A caller that needs the former number must read it before this call or from
    // Text8[4].
    Custom2Values values = Custom2FromRecord(rec);
    EXPECT_EQ(values.Text8[4], "75"); // shown as stored,
    EXPECT_EQ(rec.PetersonPins, 50);  // the record holds the only value supported
    EXPECT_EQ(values.Check8[1], 1);
    EXPECT_EQ(values.Text8[8], "40");

    // The box again holds 75 when storing, so the 50 checked below does not come from the typed
    // text.
    values.Text8[4] = QStringLiteral("75");
    Custom2IntoRecord(values, rec);
    EXPECT_EQ(rec.PetersonPins, 50);
    // The tick is held as 1 in the tab values but as -1 in the record. Code comparing the record
    // field with 1 would miss a ticked box.
    EXPECT_EQ(rec.EuroDates, -1);
    EXPECT_EQ(rec.BeatTeamPins, 40);
    // The opposite direction needs its own check, because the record already holds -1 and a store
    // that only handled ticked boxes would leave it there.
    values.Check8[1] = 0;
    Custom2IntoRecord(values, rec);
    EXPECT_EQ(rec.EuroDates, 0);
}

namespace {

// Adds the control or overwrites its text, label and label state, leaving the checked flag alone.
// Calling it again without the last argument enables the label, which some report cases rely on to
// switch on a line that starts disabled.
void box(ControlSnapshot& c, const QString& name, const char* text, const char* label = "", bool labelEnabled = true)
{
    ReportControl& control = c[name];
    control.text = QString::fromLatin1(text);
    control.label = QString::fromLatin1(label);
    control.labelEnabled = labelEnabled;
}

// For a button the caption goes into the text field, and label and labelEnabled keep their
// defaults, unlike with box.
void button(ControlSnapshot& c, const QString& name, const char* caption, bool checked)
{
    ReportControl& control = c[name];
    control.text = QString::fromLatin1(caption);
    control.checked = checked;
}

// Forms the key of a control in an array, so n("Text3", 2) gives "Text3(2)". The cases must use
// the same form: indexing the snapshot with another spelling would add a new control instead of
// editing the designed one.
QString n(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1StringView(array)).arg(index);
}

// The controls of a new league's dialog, as they are designed.
ControlSnapshot newLeagueControls()
{
    ControlSnapshot c;
    // Empty entries belong to boxes without a label of their own, such as index 4, which follows
    // the president's name and holds the phone in the officer case below.
    const char* officerLabels[] = {"League Name", "Sanction No.", "Association", "President", "",
                                   "Vice Pres.",  "",             "Secretary",   "",          "Treasurer"};
    // There are 14 boxes but only ten labels, so the i < 10 test keeps the loop from reading past
    // the array. Index 11 is the one box that starts with text.
    for (int i = 0; i < 14; ++i)
        box(c, n("Text1", i), i == 11 ? "Optional Officer" : "", i < 10 ? officerLabels[i] : "");
    box(c, n("Text2", 0), "6", "Number of teams in this league (From 2 to 58)     [Always use an even number]");
    box(c, n("Text2", 1), "3", "Number of bowlers that will actually be bowling on the team each time [ 1 to 9]");
    box(c, n("Text2", 2), "3", "Maximum number of bowlers that will be on any team in this league      [ 1 - 15]");

    // Exactly one of the four options starts checked. The snapshot is plain data and does not
    // enforce this, so a case that picks another option has to clear this one itself.
    button(c, n("Option2", 0), "Both teams receive a handicap based upon the sum of the individual handicaps", true);
    button(c, n("Option2", 1), "Teams receive a handicap by subtracting the total averages from base amount (ie. 700)",
           false);
    button(c, n("Option2", 2), "Only one team will receive a handicap based on the difference between averages", false);
    button(c, n("Option2", 3), "No handicaps will  be used to determine wins and losses. All scores will be scratch",
           false);
    // The first three boxes start ticked and the last two clear.
    for (int k = 0; k < 5; ++k)
        button(c, n("Check2", k), "", k < 3);
    // Text3 runs in pairs, a percentage at the even index and its base at the following odd one.
    // The team and junior pairs have disabled labels, matching the individual-handicap option
    // chosen above.
    box(c, n("Text3", 0), "0", "Team handicap   (example .80)", false);
    box(c, n("Text3", 1), "0", "Subtracted from (example 700)", false);
    box(c, n("Text3", 2), ".80", "Male handicap ");
    box(c, n("Text3", 3), "200", "Subtracted from ");
    box(c, n("Text3", 4), ".80", "Female handicap");
    box(c, n("Text3", 5), "200", "Subtracted from");
    box(c, n("Text3", 6), "0", "Jr. handicap ", false);
    box(c, n("Text3", 7), "0", "Subtracted from ", false);

    box(c, n("Text4", 0), "1");
    box(c, n("Text4", 1), "1");
    button(c, QStringLiteral("Check3"), "", false);
    box(c, n("Text6", 0), "0");
    box(c, n("Text6", 1), "0");
    box(c, n("Text7", 0), "3");
    box(c, n("Text7", 1), "300");

    box(c, n("Text5", 0), "10");
    box(c, n("Text5", 1), "10");
    // Indices 3 and 2 are given in the order handicap, then score, and 5 and 4 likewise; the index
    // does not follow the order of the labels, so take care when renumbering.
    box(c, n("Text5", 3), "10", "Enter the handicap you would like to use for a vacant male bowler");
    box(c, n("Text5", 2), "-120", "Enter the score you would like to use for a vacant male bowler (as a negative number)");
    box(c, n("Text5", 5), "10", "Enter the handicap you would like to use for a vacant female bowler");
    box(c, n("Text5", 4), "-120",
        "Enter the score you would like to use for a vacant female bowler (as a negative number)");
    box(c, n("Text5", 6), "0");
    box(c, n("Text5", 7), "0");

    const char* text9[] = {"0", "0", "0", "0", "21"};
    for (int i = 0; i < 5; ++i)
        box(c, n("Text9", i), text9[i]);
    // The three 999 entries at indices 2 to 4 are the handicap maximums, the same number the store
    // writes for no limit.
    const char* text11[] = {"0", "0", "999", "999", "999", "0"};
    for (int i = 0; i < 6; ++i)
        box(c, n("Text11", i), text11[i]);
    for (int k = 0; k < 3; ++k)
        button(c, n("Check7", k), "", k < 2);

    button(c, QStringLiteral("Check6"), "", false);
    // The last entry, 25, is the winning margin, whose check accepts 25 to 201; the other boxes
    // start at 0.
    const char* text8[] = {"0", "0", "0", "0", "0", "0", "0", "0", "25"};
    for (int i = 0; i < 9; ++i)
        box(c, n("Text8", i), text8[i]);
    button(c, QStringLiteral("Check5"), "", false);
    return c;
}

// Renders into a fresh writer each time, so the returned bytes belong to this snapshot alone.
QByteArray reportOf(const ControlSnapshot& controls)
{
    plat::ReportLineWriter out;
    WriteConfigReport(controls, out);
    return out.bytes();
}

QByteArray golden()
{
    // The file is opened without text mode, so its CR LF pairs stay as they are and can be
    // compared byte for byte.
    QFile file(QStringLiteral(TNX_FIXTURES_DIR "/config/ReportNewLeague.txt"));
    // EXPECT is used because ASSERT needs a void function. If the file does not open, an empty
    // array is returned and the comparison in the caller fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

TEST(ConfigReport, NewLeagueControlsGiveTheTextWrittenByHand)
{
    const QByteArray report = reportOf(newLeagueControls());
    EXPECT_EQ(report, golden());
    // Splitting at LF leaves the CR at the end of each line, which is why the heading below ends
    // in one.
    const QList<QByteArray> lines = report.split('\n');
    // Stops the test here on a short report, before lines[0] is read.
    ASSERT_GT(lines.size(), 20);
    EXPECT_EQ(lines[0], QByteArray(34, '=') + "[ Officers ]" + QByteArray(33, '=') + "\r");
    // The heading is 34 + 12 + 33 = 79 characters, and the CR makes 80.
    EXPECT_EQ(lines[0].size(), 79 + 1);
}

TEST(ConfigReport, LinesFollowTheControls)
{
    struct Case {
        const char* what;
        std::function<void(ControlSnapshot&)> edit;
        QList<QByteArray> present; // lines or their starts, in this order
        QList<QByteArray> absent;  // starts of lines
    };
    const Case cases[] = {
        {"only one team receives a handicap: the line ends after the percentage",
         [](ControlSnapshot& c) {
             // Both flags must change, otherwise two options would be checked at once.
             c[n("Option2", 0)].checked = false;
             c[n("Option2", 2)].checked = true;
             // Calling box again also enables the label that newLeagueControls disabled. The
             // expected line pads to a fixed end: 14 characters of label, 17 blanks and "0.8" make
             // 34.
             box(c, n("Text3", 0), "0.8", "Team handicap   (example .80)");
         },
         {"Only one team will receive a handicap based on the difference between averages",
          "Team handicap " + QByteArray(17, ' ') + "0.8"},
         {}},
        {"from a base amount: percentage and base",
         [](ControlSnapshot& c) {
             c[n("Option2", 0)].checked = false;
             c[n("Option2", 1)].checked = true;
             box(c, n("Text3", 0), "0.9", "Team handicap   (example .80)");
             // The base has its own label and needs enabling too. Its part adds 7 blanks, 16
             // characters, 18 blanks and 3 digits to the first 34, ending at column 78.
             box(c, n("Text3", 1), "700", "Subtracted from (example 700)");
         },
         {"Team handicap " + QByteArray(17, ' ') + "0.9" + QByteArray(7, ' ') + "Subtracted from " + QByteArray(18, ' ')
          + "700"},
         {}},
        {"0.667 and 2000 are printed whole",
         [](ControlSnapshot& c) {
             // Longer numbers take blanks from the gap instead of being cut: "0.667" follows 14
             // characters and 15 blanks and still ends at column 34, and "2000" ends at column 78
             // like a shorter value.
             c[n("Text3", 2)].text = QStringLiteral("0.667");
             c[n("Text11", 0)].text = QStringLiteral("2000");
         },
         {"Male handicap " + QByteArray(15, ' ') + "0.667" + QByteArray(7, ' ') + "Subtracted from " + QByteArray(18, ' ')
              + "200",
          "Use 100% handicap if the team average exceeds how many pins" + QByteArray(15, ' ') + "2000"},
         {}},
        {"no male bowlers: the male line is left out",
         [](ControlSnapshot& c) {
             // The tick and both labels are changed together; the texts .80 and 200 remain, so the
             // line must disappear although its values are still there.
             c[n("Check2", 1)].checked = false;
             c[n("Text3", 2)].labelEnabled = false;
             c[n("Text3", 3)].labelEnabled = false;
         },
         {},
         {"We will be using Adult Male", "Male handicap"}},
        {"match points ticked",
         [](ControlSnapshot& c) {
             // The tick and the two nonzero texts are set together, so this case does not tell
             // which of them brings the individual lines out. The games line is expected after
             // them, which fixes their place in the section.
             c[QStringLiteral("Check3")].checked = true;
             c[n("Text6", 0)].text = QStringLiteral("1");
             c[n("Text6", 1)].text = QStringLiteral("2");
         },
         {"The number of points a team will receive for winning the series is" + QByteArray(9, ' ') + "  1",
          "The number of Individual Points for a bowler winning one game is" + QByteArray(11, ' ') + "  1",
          "The number of Individual Points for a bowler winning the series is" + QByteArray(9, ' ') + "  2",
          "The number of games bowled each session  is"},
         {}},
        {"blind team and pins within the average",
         [](ControlSnapshot& c) {
             c[n("Text5", 6)].text = QStringLiteral("7");
             // Printed as typed, without a leading zero, right up to column 78.
             c[n("Text5", 7)].text = QStringLiteral(".20");
         },
         {"The blind team number is" + QByteArray(51, ' ') + "  7",
          "The number of pins to come within their average is" + QByteArray(25, ' ') + ".20"},
         {}},
        {"ticked options of Custom 2, margin as set",
         [](ControlSnapshot& c) {
             c[QStringLiteral("Check6")].checked = true;
             c[QStringLiteral("Check5")].checked = true;
             // The margin appears inside the sentence, "by 50 pins", while the points from
             // Text8(1) stand at its end. Text8(0) stays 0, and the line for the highest team game
             // must then be absent.
             c[n("Text8", 8)].text = QStringLiteral("50");
             c[n("Text8", 1)].text = QStringLiteral("1");
             c[n("Text8", 2)].text = QStringLiteral("2");
             c[n("Text8", 7)].text = QStringLiteral("9");
             c[n("Check7", 2)].checked = true;
         },
         {"You have set TenvoraNx to allow you to manually enter the wins and losses",
          "The team that wins the game gets the blind match point",
          "Number of extra bonus points beating the other team by 50 pins is" + QByteArray(10, ' ') + "  1",
          "Number of extra Individual Bonus Point for the highest individual game is" + QByteArray(2, ' ') + "  2",
          "The league will receive 1 point for every 50 pins bowled (Peterson Points)"},
         {"Number of extra bonus point for the highest team game is"}},
        {"officers as typed, trailing blanks kept",
         [](ControlSnapshot& c) {
             // The two trailing blanks are part of the expected start of the line, so trimming the
             // name would fail this case.
             c[n("Text1", 0)].text = QStringLiteral("Tuesday Mixers  ");
             c[n("Text1", 3)].text = QStringLiteral("Pat President");
             c[n("Text1", 4)].text = QStringLiteral("555-0101");
         },
         {"League Name" + QByteArray(9, ' ') + "Tuesday Mixers  ",
          "President" + QByteArray(11, ' ') + "Pat President" + QByteArray(16, ' ') + "555-0101"},
         {}},
        {"a control that cannot be read leaves its line out",
         [](ControlSnapshot& c) { c.remove(n("Text4", 0)); },
         {"==================================[ Points ]===================================",
          "The number of points a team will receive for winning the series is"},
         {"The number of points a team will receive for winning one game is"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits its own new snapshot, so an edit cannot leak into the next one.
        ControlSnapshot controls = newLeagueControls();
        c.edit(controls);
        QList<QByteArray> lines = reportOf(controls).split('\n');
        for (QByteArray& line : lines)
            line.chop(1); // the CR
        // Position from which the next expected line is searched. Moving it past every match
        // enforces the order: a line that occurs only before the previous match counts as missing.
        qsizetype at = 0;
        for (const QByteArray& line : c.present) {
            qsizetype found = at;
            while (found < lines.size() && !lines[found].startsWith(line))
                ++found;
            EXPECT_LT(found, lines.size()) << line.toStdString();
            // After a miss the position stays where it was, so the remaining expected lines are
            // still searched and one missing line does not report all later ones as missing.
            at = found < lines.size() ? found + 1 : at;
        }
        // Unlike the ordered search above, each unwanted start is compared with every line of the
        // report.
        for (const QByteArray& start : c.absent) {
            for (const QByteArray& line : lines)
                EXPECT_FALSE(line.startsWith(start)) << line.toStdString();
        }
    }
}
