/*
 * Prepares a new league's team and bowler records, carries the start page between those records
 * and its boxes, and removes the files of a start. Value 0 of each TeamWeek and BowlerWeek row
 * holds a record number; the code copies it to RecNo, and the Get and Put calls then work through
 * TeamRecBuf or BowlerRecBuf. The tables must therefore be numbered before ReadStartPage or
 * StoreStartPage is used. RecNo, TeamIdx, BowlerIdx and the two buffers are shared, so these calls
 * overwrite what they held. The file functions act on the current folder.
 */
#include "setup/NewLeagueStart.h"

#include "core/Averages.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/OldRuntime.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// Values of a bowler row set here.
enum : int { kRecNo = 0, kTeam = 1, kSlot = 2, kSexAge = 31 };

struct LeagueType {
    const char* text;
    int16_t adultMale, adultFemale, jrMale, jrFemale;
};
// The position is the entry number that LeagueTypeEntry returns, so reordering the rows means
// changing its numbers too.
constexpr std::array<LeagueType, kLeagueTypes> kTypes = {{
    {"This is an all male league with no junior bowlers", 1, 0, 0, 0},
    {"This is an all female league with no junior bowlers", 0, 1, 0, 0},
    {"This is a mixed male and female league with no junior bowlers", 1, 1, 0, 0},
    {"This is an all junior male league with no adult bowlers", 0, 0, 1, 0},
    {"This is an all junior female league with no adult bowlers", 0, 0, 0, 1},
    {"This is a mixed junior male and junior female league with no adult bowlers", 0, 0, 1, 1},
    {"This is a mixed league with adult and junior bowlers", 1, 1, 1, 1},
}};

// Index 0 is a filler so that the other positions equal the sex codes: 1 adult male, 2 adult
// female, 3 junior male, 4 junior female. Only a flag of exactly 1 counts.
std::array<bool, 5> groupsOf(const ConstantRec& rec)
{
    return {false, rec.AdultMale == 1, rec.AdultFemale == 1, rec.JrMale == 1, rec.JrFemale == 1};
}

QString here()
{
    return QDir::currentPath();
}

// Strips the trailing blanks and null characters of a stored field; leading blanks stay.
QString shown(const QString& field)
{
    QString text = field;
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == QChar(0)))
        text.chop(1);
    return text;
}

void removeFile(const QString& name)
{
    const QString path = plat::findFile(here(), name);
    if (QFile::exists(path))
        QFile::remove(path);
}

// Keeps loops within the tables whatever NumTeams holds; at 0 or below, loops from 1 do not run.
int lastTeam()
{
    return std::clamp<int>(NumTeams, 0, kMaxTeams);
}

int lastSlot()
{
    return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
}

// A blank bowler record written as `number`, which value 0 of the row of `team`, `slot` holds.
void newBowler(int team, int slot, int number)
{
    // The row gets its number before the blank record is written, so the row and the file agree on
    // which record belongs to this position.
    BowlerWeek[slot][team][kRecNo] = static_cast<float>(number);
    ClearBowlerRec();
    RecNo = static_cast<int16_t>(number);
    PutBowlerRec();
}

} // namespace

QString LeagueTypeText(int entry)
{
    return entry >= 0 && entry < kLeagueTypes ? QString::fromLatin1(kTypes[entry].text) : QString();
}

int LeagueTypeEntry(const ConstantRec& rec)
{
    const auto g = groupsOf(rec);
    const bool adult = g[1] || g[2];
    const bool junior = g[3] || g[4];
    // Each later test that matches replaces the choice, as the list was filled.
    int entry = -1;
    if (g[1] && !g[2] && !junior)
        entry = 0;
    if (g[2] && !g[1] && !junior)
        entry = 1;
    if (g[1] && g[2] && !junior)
        entry = 2;
    if (g[3] && !g[4] && !adult)
        entry = 3;
    if (g[4] && !g[3] && !adult)
        entry = 4;
    if (g[3] && g[4] && !adult)
        entry = 5;
    // Any mix of adults and juniors counts as entry 6, even adult males with junior males only.
    // Storing entry 6 through SetLeagueType would then switch on all four groups.
    if (adult && junior)
        entry = 6;
    return entry;
}

void SetLeagueType(ConstantRec& rec, int entry)
{
    // An entry outside the table, such as the -1 for a league without groups, leaves the record's
    // flags as they are.
    if (entry < 0 || entry >= kLeagueTypes)
        return;
    const LeagueType& t = kTypes[entry];
    rec.AdultMale = t.adultMale;
    rec.AdultFemale = t.adultFemale;
    rec.JrMale = t.jrMale;
    rec.JrFemale = t.jrFemale;
}

int16_t GameCountFromText(const QString& text)
{
    // Only the range 0..999 is ever accepted on leaving a box; a number is stored rounded.
    const double value = plat::Val(text);
    // The range is tested before rounding: 999.4 is accepted, while 999.6 is out of range and
    // gives 0.
    return GameCountInRange(text) ? plat::CInt(value) : int16_t{0};
}

bool GameCountInRange(const QString& text)
{
    const double value = plat::Val(text);
    return value >= 0 && value <= 999;
}

StartPageLayout StartPageLayoutFor(const ConstantRec& rec, int16_t avgOption)
{
    StartPageLayout layout;
    layout.nicknames = rec.UseNicknames == 1;
    layout.averages = avgOption == 6 || avgOption == 96 || avgOption == 99;
    const auto g = groupsOf(rec);
    const bool adultPair = g[1] && g[2];
    const bool juniorPair = g[3] && g[4];
    // Boxes appear only where there is a choice to make. An all male league gets none, and
    // SexCodeOfRow takes the code from the league's flags instead.
    if (adultPair) {
        layout.sexBoxes[1] = layout.sexBoxes[2] = true;
    }
    if (juniorPair) {
        layout.sexBoxes[3] = layout.sexBoxes[4] = true;
    }
    // Adults and juniors together, but not every group: the list cannot give such a league, and
    // the rule for a lone group would code every bowler by the junior group.
    if (LeagueTypeEntry(rec) == 6 && !(adultPair && juniorPair)) {
        for (int code = 1; code <= 4; ++code)
            layout.sexBoxes[code] = g[code];
    }
    return layout;
}

StartPage ReadStartPage(int team, const StartPageLayout& layout)
{
    StartPage page;
    RecNo = plat::TruncInteger(TeamWeek[team][kRecNo]);
    GetTeamRec();
    page.teamName = shown(TeamRecBuf.TeamName);
    for (int slot = 1; slot <= lastSlot(); ++slot) {
        StartRow& row = page.rows[slot];
        RecNo = plat::TruncInteger(BowlerWeek[slot][team][kRecNo]);
        GetBowlerRec();
        row.first = shown(BowlerRecBuf.FirstName);
        row.initial = shown(BowlerRecBuf.MidInit);
        row.last = shown(BowlerRecBuf.LastName);
        row.suffix = shown(BowlerRecBuf.Suffix);
        if (layout.nicknames)
            row.nickname = shown(BowlerRecBuf.NickName);
        if (layout.averages)
            row.average = plat::Str(BowlerRecBuf.BookAverage).trimmed();
        const int16_t code = SexCodeAsRead(BowlerRecBuf.SexCode);
        // Forces the stored code into 1 to 4 so that exactly one box of the row is ticked: 0 ticks
        // box 1 and 7 ticks box 4.
        const int ticked = code < 2 ? 1 : std::min<int>(code, 4);
        row.ticked[ticked] = true;
    }
    return page;
}

int16_t SexCodeOfRow(const StartPageLayout& layout, const std::array<bool, 5>& ticked, const ConstantRec& rec,
                     int16_t stored)
{
    const auto g = groupsOf(rec);
    // The stored code is the fallback: it survives when none of the shown boxes is ticked, or when
    // the league has no group at all.
    int16_t code = stored;
    if (layout.anySexBox()) {
        for (int c = 1; c <= 4; ++c)
            if (layout.sexBoxes[c] && ticked[c])
                code = static_cast<int16_t>(c);
        return code;
    }
    // One group alone: its code, the later group winning as the rules ran in order.
    for (int c = 1; c <= 4; ++c)
        if (g[c])
            code = static_cast<int16_t>(c);
    return code;
}

void StoreStartPage(int team, const StartPage& page, const StartPageLayout& layout, const ConstantRec& rec)
{
    TeamIdx = static_cast<int16_t>(team);
    RecNo = plat::TruncInteger(TeamWeek[team][kRecNo]);
    // The record is read before it is changed, so fields that are not on the page are written back
    // as they were. The bowlers below are handled the same way, and a nickname or average the
    // layout does not show is left alone.
    GetTeamRec();
    // The cuts here and below limit each text to its length in the record: 30 for a team name, 12
    // for a first name, 20 for a last name.
    TeamRecBuf.TeamName = page.teamName.left(30);
    PutTeamRec();
    for (int slot = 1; slot <= lastSlot(); ++slot) {
        BowlerIdx = static_cast<int16_t>(slot);
        const StartRow& row = page.rows[slot];
        WeekRow& weekRow = BowlerWeek[slot][team];
        RecNo = plat::TruncInteger(weekRow[kRecNo]);
        GetBowlerRec();
        BowlerRecBuf.FirstName = row.first.left(12);
        BowlerRecBuf.MidInit = row.initial.left(1);
        BowlerRecBuf.LastName = row.last.left(20);
        BowlerRecBuf.Suffix = row.suffix.left(3);
        if (layout.nicknames)
            BowlerRecBuf.NickName = row.nickname.left(10);
        if (layout.averages)
            BowlerRecBuf.BookAverage = static_cast<float>(plat::Val(row.average));
        const int16_t code = SexCodeOfRow(layout, row.ticked, rec, SexCodeAsRead(BowlerRecBuf.SexCode));
        BowlerRecBuf.SexCode = code;
        // The code is kept in the week row as well as in the master record, and both must change
        // together.
        weekRow[kSexAge] = code;
        // Set again from the row so that the write goes to this bowler's record whatever the calls
        // in between did to RecNo.
        RecNo = plat::TruncInteger(weekRow[kRecNo]);
        PutBowlerRec();
    }
}

QString TeamKeyText(int team)
{
    return QStringLiteral("Team ") + QString::number(team);
}

QString DummyBowlerText(int team, int counter)
{
    // Team 3 with counter 12 gives "Team3B12".
    return QStringLiteral("Team") + QString::number(team) + QStringLiteral("B") + QString::number(counter);
}

void ClearTeamRecAndRow()
{
    ClearTeamRec();
    TeamRecBuf.TeamName = QString(30, u' ');
    TeamRecBuf.Reserved34 = TeamRecBuf.Reserved36 = 0;
    TeamRecBuf.TeamDate = QStringLiteral("00/00/0000");
    // Clears the row of TeamIdx, which the caller must set first. This wipes the record number
    // too, so callers fill in value 0 afterwards.
    TeamWeek[TeamIdx].fill(0.0f);
}

void InitLeagueTables()
{
    // Bowlers are numbered straight through the teams: with 4 bowlers per team, team 1 has records
    // 1 to 4 and team 2 starts at 5.
    int counter = 0;
    for (int team = 1; team <= lastTeam(); ++team) {
        TeamWeek[team][kRecNo] = static_cast<float>(team);
        RecNo = static_cast<int16_t>(team);
        ClearTeamRec();
        PutTeamRec();
        for (int slot = 1; slot <= lastSlot(); ++slot) {
            TeamIdx = static_cast<int16_t>(team);
            BowlerIdx = static_cast<int16_t>(slot);
            // Comes before newBowler, which puts the record number into the row; clearing
            // afterwards could lose it.
            ClearBowlerRow();
            newBowler(team, slot, ++counter);
        }
    }
    TeamIdx = BowlerIdx = 1;
}

void InitStartupRecords()
{
    for (int team = 1; team <= lastTeam(); ++team) {
        TeamIdx = static_cast<int16_t>(team);
        // Unlike InitLeagueTables, this clears the team's week row as well, while of a bowler's
        // row it sets only the record number.
        ClearTeamRecAndRow();
        TeamWeek[team][kRecNo] = static_cast<float>(team);
        RecNo = static_cast<int16_t>(team);
        PutTeamRec();
    }
    int counter = 0;
    for (int team = 1; team <= lastTeam(); ++team)
        for (int slot = 1; slot <= lastSlot(); ++slot)
            newBowler(team, slot, ++counter);
    TeamIdx = BowlerIdx = 1;
}

void InitNewTeamsRecords()
{
    // Takes the last two teams as the new ones, so NumTeams must already include them; with 12
    // teams these are 11 and 12.
    const int first = std::max(1, lastTeam() - 1);
    for (int team = first; team <= lastTeam(); ++team) {
        TeamIdx = static_cast<int16_t>(team);
        ClearTeamRecAndRow();
        // New records are numbered after the highest slot used so far, not by team: with TeamSlots
        // at 14, teams 11 and 12 get records 15 and 16. Existing records are not overwritten. The
        // raised counts are changed here in memory only.
        ++LeagueConst.TeamSlots;
        TeamWeek[team][kRecNo] = LeagueConst.TeamSlots;
        RecNo = LeagueConst.TeamSlots;
        PutTeamRec();
    }
    // A second pass, so bowler numbers run on from BowlerSlots through the first new team and then
    // the second.
    for (int team = first; team <= lastTeam(); ++team)
        for (int slot = 1; slot <= lastSlot(); ++slot) {
            ++LeagueConst.BowlerSlots;
            newBowler(team, slot, LeagueConst.BowlerSlots);
        }
    TeamIdx = static_cast<int16_t>(first);
    BowlerIdx = 1;
}

void SeedAndNumberStartWeek()
{
    for (int team = 1; team <= lastTeam(); ++team) {
        TeamIdx = static_cast<int16_t>(team);
        SeedTeamAverages();
    }
    // Numbering starts only after every team has been seeded, and follows the same straight count
    // as InitLeagueTables.
    int counter = 0;
    for (int team = 1; team <= lastTeam(); ++team)
        for (int slot = 1; slot <= lastSlot(); ++slot)
            BowlerWeek[slot][team][kRecNo] = static_cast<float>(++counter);
}

void DeleteOldConfigWeek()
{
    removeFile(QStringLiteral("Config.tql"));
}

bool SuspendedStartExists()
{
    return plat::fileExists(here(), QString::fromUtf16(kSuspendedStart));
}

bool AnyScratchFileExists()
{
    return !plat::listFiles(here(), QStringLiteral("*.$$$")).isEmpty();
}

void KillTempStart()
{
    // This test protects a running league: the pattern below also covers its own files, such as
    // "Lanes.tqk", so they are deleted only when a suspended start is present.
    if (!SuspendedStartExists())
        return;
    removeFile(QString::fromUtf16(kSuspendedStart));
    for (const QString& name : plat::listFiles(here(), QStringLiteral("*.tq?")))
        removeFile(name);
}

void DeleteStartFiles()
{
    // No test for a suspended start here: scratch and league files in the current folder go
    // unconditionally, so the caller must be in the right folder.
    for (const QString& pattern : {QStringLiteral("*.$$$"), QStringLiteral("*.tq?")})
        for (const QString& name : plat::listFiles(here(), pattern))
            removeFile(name);
}
