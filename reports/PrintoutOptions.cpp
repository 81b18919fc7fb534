/*
 * Carries printout settings between the global state and the value sets of the option tabs, with a
 * read side and a store side for each tab. Tables of member pointers tie a row's position to its
 * setting, so row order and table order have to change together. Plain settings in LeagueConst are
 * simply overwritten, while values kept with the week go through storeWeekValue, which marks the
 * week changed only on a real difference. Some stores also settle rows that conflict and write the
 * result back to the caller's values. Officer teams are found by searching the bowlers' records.
 */
#include "reports/PrintoutOptions.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"

namespace {

// Team row values the "Zero the Current Won Lost" rewrite reads and writes.
enum : int {
    kRecNo = 0,
    kCurWon = 14,
    kCurLost = 15,
    kGames = 17,
    kWeekWon = 34,
};

int16_t flag(bool on)
{
    // Rows are read back as on for any nonzero value, so a stored -1 comes out of a tab as 1.
    return on ? 1 : 0;
}

void markWeekChanged()
{
    DataChanged = -1;
    ShowFileSaved();
}

// The Teams rows 0 to 10 in order (row 1, ZeroWeekly, is stored with its own rule; row 11 is the
// week's DoubleSpaceTeams).
int16_t ConstantRec::*const kTeamRows[11] = {
    &ConstantRec::SortedWonLostOnly,
    &ConstantRec::ZeroWeekly,
    &ConstantRec::SortOnCurrent,
    &ConstantRec::NoPinsHndcpTotal,
    &ConstantRec::NoHndcpHighs,
    &ConstantRec::NoPinsScratchTotal,
    &ConstantRec::NoScratchHighs,
    &ConstantRec::PointsWonOnly,
    &ConstantRec::NoPctColumn,
    &ConstantRec::NoTeamAverages,
    &ConstantRec::FreezeSeason,
};

// The Highs rows 4 to 11.
int16_t ConstantRec::*const kHighsRows[8] = {
    &ConstantRec::SortHighsByPrecedence,
    &ConstantRec::AllGamesSeries,
    &ConstantRec::ZeroYearlyHighs,
    &ConstantRec::SeriesFirst,
    &ConstantRec::NoBowlerHndcpHighsAtZero,
    &ConstantRec::IgnoreZeroHdcpTeamHighs,
    &ConstantRec::LastWeekHighs,
    &ConstantRec::SubsInHighs,
};

// The Bowlers rows 2 to 6.
int16_t ConstantRec::*const kBowlersRows[5] = {
    &ConstantRec::TeamHndcpOnSheet,
    &ConstantRec::ExtraLineTeams,
    &ConstantRec::BowlersBySchedule,
    &ConstantRec::NoLaneNumbers,
    &ConstantRec::BookAverages,
};

// Scratch and handicap rows as the highs codes hold them: 1 scratch, 2 handicap, 3 both.
int16_t highsCode(bool scratch, bool handicap)
{
    // With neither row on the code is 0, which scratchIn and handicapIn both read as off.
    return static_cast<int16_t>((scratch ? 1 : 0) + (handicap ? 2 : 0));
}

bool scratchIn(int16_t code)
{
    return code == 1 || code == 3;
}

bool handicapIn(int16_t code)
{
    return code == 2 || code == 3;
}

// A name part of a bowler record as the officer search compares it.
QString namePart(const QString& stored)
{
    // Text behind a NUL is ignored. Upper case here and in FindOfficerTeam makes the comparison
    // blind to case.
    const qsizetype nul = stored.indexOf(QChar(0));
    return (nul >= 0 ? stored.left(nul) : stored).trimmed().toUpper();
}

// Every team that has bowled: current won = this week's points won, lost = the night's points
// less that.
void zeroCurrentWonLost()
{
    // The points of a whole night. With 2 points a game, 3 games and 1 for the series the night is
    // 7, so a team that won 5 this week gets 2 lost.
    const float night = static_cast<float>(LeagueConst.GamePoints) * static_cast<float>(LeagueConst.GamesPerSession)
        + static_cast<float>(LeagueConst.SeriesPoints);
    for (int team = 1; team <= NumTeams && team <= kMaxTeams; ++team) {
        WeekRow& row = TeamWeek[static_cast<size_t>(team)];
        if (row[kGames] > 0) {
            row[kCurWon] = row[kWeekWon];
            row[kCurLost] = night - row[kWeekWon];
        }
    }
}

// One nonzero value is enough, and StoreTeamTab then leaves the current won and lost points
// untouched.
bool bonusPointsUsed()
{
    const ConstantRec& c = LeagueConst;
    return c.PetersonPoints != 0 || c.HighTeamGameBonus != 0 || c.BeatTeamBonus != 0 || c.MaleHighGameBonus != 0
        || c.FemaleHighGameBonus != 0 || c.BeatAvgBonus != 0;
}

void storeWeekValue(int16_t& field, int16_t value)
{
    // An equal value neither writes nor marks, so storing an unchanged tab does not make the week
    // look edited.
    if (field != value) {
        field = value;
        markWeekChanged();
    }
}

} // namespace

// ---- Heading tab ----

std::array<QString, 3> HeadingBoxTexts()
{
    return {QString::number(LeagueConst.SecretaryTeam), QString::number(LeagueConst.TreasurerTeam),
        QString::number(LeagueConst.LaneWeeksToShow)};
}

bool StoreHeadingBox(int index, const QString& text)
{
    // Boxes 0 and 1 hold team numbers and go up to NumTeams; box 2 is the number of lane weeks, up
    // to 99. 0 is allowed in each.
    const bool team = index != 2;
    const double high = team ? NumTeams : 99;
    const QString message = QStringLiteral("Must be a number between 0 and ")
        + (team ? plat::NumberForm(static_cast<float>(NumTeams)) : QStringLiteral("99"));
    const BoxCheck check = CheckBoxRange(text, 0, high, message, QString());
    if (!check.accepted()) {
        BeepUser();
        plat::MsgBox(check.messages.front());
        return false;
    }
    int16_t& field = index == 0 ? LeagueConst.SecretaryTeam
        : index == 1            ? LeagueConst.TreasurerTeam
                                : LeagueConst.LaneWeeksToShow;
    field = plat::CInt(plat::Val(check.text));
    return true;
}

// Returns the first team, in team and position order, with a bowler whose first and last names
// both occur in the officer's text; 0 when none does or the text is blank. The order of the two
// names does not matter, and a name also matches inside a longer word.
int16_t FindOfficerTeam(const QString& officer)
{
    const QString wanted = officer.toUpper();
    if (wanted.trimmed().isEmpty())
        return 0;
    // The search moves the global RecNo, so it is put back at the end; BowlerRecBuf is left with
    // the last bowler read.
    const int16_t savedRecNo = RecNo;
    int16_t found = 0;
    for (int team = 1; team <= NumTeams && team <= kMaxTeams && found == 0; ++team) {
        for (int slot = 1; slot <= BowlersPerTeam && slot <= kMaxPositions; ++slot) {
            RecNo = plat::TruncInteger(BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)][kRecNo]);
            if (RecNo <= 0)
                continue;
            GetBowlerRec();
            const QString first = namePart(BowlerRecBuf.FirstName);
            const QString last = namePart(BowlerRecBuf.LastName);
            // An empty string is contained in every text, so without the two isEmpty tests a
            // record missing one name would match by the other alone.
            if (!first.isEmpty() && !last.isEmpty() && wanted.contains(first) && wanted.contains(last)) {
                found = static_cast<int16_t>(team);
                break;
            }
        }
    }
    RecNo = savedRecNo;
    return found;
}

void FindSecretaryTeam()
{
    // A search without result keeps the team already entered.
    if (const int16_t team = FindOfficerTeam(LeagueConst.Secretary); team != 0)
        LeagueConst.SecretaryTeam = team;
}

void FindTreasurerTeam()
{
    if (const int16_t team = FindOfficerTeam(LeagueConst.Treasurer); team != 0)
        LeagueConst.TreasurerTeam = team;
}

// ---- Teams tab ----

TeamTabValues TeamTabFromSettings()
{
    TeamTabValues v;
    for (size_t i = 0; i < std::size(kTeamRows); ++i)
        v.List1[i] = LeagueConst.*kTeamRows[i] != 0;
    v.List1[11] = DoubleSpaceTeams != 0;
    v.Option1 = LeagueConst.SortWinsScratch == 1 ? 0 : 1;
    // Columns 1 to 4 become choices 0 to 3. Anything else shows as the first choice, and
    // StoreTeamTab then stores it as 1.
    const int pct = LeagueConst.PctColumn;
    v.Option2 = pct >= 1 && pct <= 4 ? pct - 1 : 0;
    return v;
}

void StoreTeamTab(TeamTabValues& values)
{
    if (values.List1[7] && LeagueConst.FieldSystem != 0) {
        plat::MsgBox(QStringLiteral("You cannot have points lost, using the Field System"));
        // The caller's row is cleared as well, so the tab can show what was really stored.
        values.List1[7] = false;
    }
    const bool zeroWeekly = values.List1[1];
    // Has to be compared before the loop below overwrites ZeroWeekly: only a change of this row
    // touches the week's points.
    if (zeroWeekly != (LeagueConst.ZeroWeekly != 0)) {
        if (zeroWeekly) {
            if (!bonusPointsUsed()) {
                zeroCurrentWonLost();
                markWeekChanged();
            }
        } else {
            // Turning the row off loads the week from its file again instead of calculating the
            // current points back. DoubleSpaceTeams is stored after this, so the chosen row has
            // the last word.
            LoadWeekFile();
        }
    }
    for (size_t i = 0; i < std::size(kTeamRows); ++i)
        LeagueConst.*kTeamRows[i] = flag(values.List1[i]);
    storeWeekValue(DoubleSpaceTeams, flag(values.List1[11]));
    LeagueConst.SortWinsScratch = values.Option1 == 0 ? 1 : 0;
    LeagueConst.PctColumn = static_cast<int16_t>(values.Option2 + 1);
}

// ---- Highs tab ----

HighsTabValues HighsTabFromSettings()
{
    HighsTabValues v;
    v.List2[0] = scratchIn(TeamHighsCode);
    v.List2[1] = handicapIn(TeamHighsCode);
    v.List2[2] = scratchIn(LeagueConst.BowlerHighsCode);
    v.List2[3] = handicapIn(LeagueConst.BowlerHighsCode);
    for (size_t i = 0; i < std::size(kHighsRows); ++i)
        v.List2[i + 4] = LeagueConst.*kHighsRows[i] != 0;
    return v;
}

void StoreHighsTab(const HighsTabValues& values)
{
    storeWeekValue(TeamHighsCode, highsCode(values.List2[0], values.List2[1]));
    LeagueConst.BowlerHighsCode = highsCode(values.List2[2], values.List2[3]);
    for (size_t i = 0; i < std::size(kHighsRows); ++i)
        LeagueConst.*kHighsRows[i] = flag(values.List2[i + 4]);
}

// ---- Precedence tab ----

const QStringList& PrecedenceTexts()
{
    // The position of a text is its precedence mode less 1, so the ten entries must stay in this
    // order.
    static const QStringList texts = {
        QStringLiteral("One award in each category"),
        QStringLiteral("HSeries HGame SSeries SGame"),
        QStringLiteral("SSeries SGame HSeries HGame"),
        QStringLiteral("HGame HSeries SGame SSeries"),
        QStringLiteral("SGame SSeries HGame HSeries"),
        QStringLiteral("No precedence win all awards"),
        QStringLiteral("SGame and SSeries No Handicap Scores"),
        QStringLiteral("HGame and HSeries No Scratch Scores"),
        QStringLiteral("HSeries SSeries and HGame SGame"),
        QStringLiteral("SSeries HSeries and SGame HGame"),
    };
    return texts;
}

PrecedenceValues PrecedenceFromSettings()
{
    // Modes 1 to 10 become 0 to 9; a value outside shows as the first entry.
    const auto index = [](int16_t mode) { return mode >= 1 && mode <= 10 ? mode - 1 : 0; };
    PrecedenceValues v;
    v.Combo1 = index(LeagueConst.TeamPrecedence);
    v.Combo2 = index(LeagueConst.BowlerPrecedence);
    v.Text3 = {QString::number(TeamHdcpHighGames), QString::number(BowlerHdcpHighGames),
        QString::number(LeagueConst.SeriesGames)};
    return v;
}

void StorePrecedence(const PrecedenceValues& values)
{
    LeagueConst.TeamPrecedence = static_cast<int16_t>(values.Combo1 + 1);
    LeagueConst.BowlerPrecedence = static_cast<int16_t>(values.Combo2 + 1);
    // StoreInteger writes straight into its target. Local copies let storeWeekValue compare old
    // and new values, which it could not do if the globals were filled directly.
    int16_t team = TeamHdcpHighGames;
    int16_t bowler = BowlerHdcpHighGames;
    StoreInteger(values.Text3[0], team);
    StoreInteger(values.Text3[1], bowler);
    storeWeekValue(TeamHdcpHighGames, team);
    storeWeekValue(BowlerHdcpHighGames, bowler);
    StoreInteger(values.Text3[2], LeagueConst.SeriesGames);
}

BoxCheck CheckHighsBox(int index, const QString& text)
{
    BoxCheck check;
    switch (index) {
    case 0:
        check = CheckBoxRange(
            text, 0, 99, QStringLiteral("Must be a number between 0 and 99"), QString::number(TeamHdcpHighGames));
        break;
    case 1:
        check = CheckBoxRange(
            text, 0, 6, QStringLiteral("Must be a number between 0 and 6"), QString::number(BowlerHdcpHighGames));
        break;
    case 2:
        check = CheckBoxRange(text, 0, 6, QStringLiteral("Must be a number between 0 and 6"),
            QString::number(LeagueConst.GamesPerSession));
        // This is the one box that changes a setting on refusal: SeriesGames falls back to the
        // games of a session. Accepted texts of boxes 0 to 2 are stored by StorePrecedence.
        if (!check.accepted())
            LeagueConst.SeriesGames = LeagueConst.GamesPerSession;
        break;
    default:
        check = CheckBoxRange(text, 0, 12, QStringLiteral("Must be a number between 0 and 12"),
            QString::number(LeagueConst.HighsToPrint));
        if (check.accepted())
            StoreInteger(check.text, LeagueConst.HighsToPrint);
        break;
    }
    if (!check.accepted()) {
        BeepUser();
        plat::MsgBox(check.messages.front());
    }
    return check;
}

// ---- Bowlers tab ----

BowlersTabValues BowlersTabFromSettings()
{
    BowlersTabValues v;
    v.List3[0] = TotalHandicaps != 0;
    v.List3[1] = TotalAverages != 0;
    for (size_t i = 0; i < std::size(kBowlersRows); ++i)
        v.List3[i + 2] = LeagueConst.*kBowlersRows[i] != 0;
    // Items 1 to 18 match the 18 texts of NextToNameTexts: 3 fixed ones, 6 thresholds and 9 more
    // fixed ones.
    v.Combo4 = NextToNameItem >= 1 && NextToNameItem <= 18 ? NextToNameItem - 1 : 0;
    return v;
}

QStringList NextToNameTexts()
{
    const ConstantRec& c = LeagueConst;
    const int16_t thresholds[] = {c.Threshold1, c.Threshold2, c.Threshold3, c.Threshold4, c.Threshold5, c.Threshold6};
    QStringList texts = {QStringLiteral("Leave it blank"), QStringLiteral("Bowler's handicap"),
        QStringLiteral("Individual points or wins")};
    // The first two thresholds count games and the other four series.
    for (int k = 0; k < 6; ++k)
        texts << QStringLiteral("Number of ") + plat::NumberForm(static_cast<float>(thresholds[k]))
                + (k < 2 ? QStringLiteral(" Games") : QStringLiteral(" Series"));
    texts << QStringLiteral("Percentages") << QStringLiteral("Entering averages") << QStringLiteral("Last weeks series")
          << QStringLiteral("Both points and handicaps") << QStringLiteral("Series needed to bump average by 1")
          << QStringLiteral("Pins over or under last weeks average")
          << QStringLiteral("Series to Bump Avg by + 1 and handicaps") << QStringLiteral("Change in last weeks Average")
          << QStringLiteral("High Scratch Game, High Scratch Series");
    return texts;
}

void StoreBowlersTab(BowlersTabValues& values, int currentRow)
{
    // Row 2 is TeamHndcpOnSheet and row 4 BowlersBySchedule: with handicap type 4 the first needs
    // the second.
    if (LeagueConst.TeamHndcpType == 4 && values.List3[2] && !values.List3[4]) {
        plat::MsgBox(QStringLiteral("We must have the teams in the order they bowl to print the team handicaps"));
        values.List3[2] = false;
    }
    // Total handicaps (row 0) and book averages (row 6) exclude each other, and the current row
    // wins.
    if (currentRow == 0 && values.List3[0])
        values.List3[6] = false;
    else if (currentRow == 6 && values.List3[6])
        values.List3[0] = false;
    // Both rows on with neither current (an older configuration): the handicaps keep theirs.
    if (values.List3[0] && values.List3[6])
        values.List3[6] = false;
    // A stored 0 shows, and prints, as the first item: choosing that item changes nothing.
    const int16_t item = static_cast<int16_t>(values.Combo4 + 1);
    if (!(item == 1 && NextToNameItem <= 0))
        storeWeekValue(NextToNameItem, item);
    // The first two rows are values of the week; the other five are settings and do not mark it
    // changed.
    storeWeekValue(TotalHandicaps, flag(values.List3[0]));
    storeWeekValue(TotalAverages, flag(values.List3[1]));
    for (size_t i = 0; i < std::size(kBowlersRows); ++i)
        LeagueConst.*kBowlersRows[i] = flag(values.List3[i + 2]);
}

// ---- Subs tab ----

SubsTabValues SubsTabFromSettings()
{
    return {{LeagueConst.SubsWithPhones != 0, LeagueConst.NoSubsList != 0}};
}

void StoreSubsTab(const SubsTabValues& values)
{
    // Both are league settings, so the week is not marked changed.
    LeagueConst.SubsWithPhones = flag(values.Check2[0]);
    LeagueConst.NoSubsList = flag(values.Check2[1]);
}
