/*
 * Prints a sheet of weekly scores for each chosen team or bowler out of a cache of fixed-size
 * records, where a record holds one team's or bowler's week. IndividualRecapEntries() lists the
 * names to choose from. PrintIndividualRecaps() runs the job: it takes the cache file when the
 * choice matches the last build, else BuildRecapCache() decodes the ticked week files into records
 * in memory. PrintRecapSheets() then groups the records by name and SheetWriter prints a group
 * oldest week first. Printed records get a negative id, so ids must be positive before a print
 * pass; the file is written last, if it changed.
 */
#include "reports/IndividualRecaps.h"

#include "core/Constants.h"
#include "core/Dates.h"
#include "core/FileMessages.h"
#include "core/MasterRecords.h"
#include "core/Notifier.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "platform/Win1252.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cstring>
#include <string_view>
#include <unordered_map>

#include <algorithm>
#include <array>
#include <map>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Row values read here.
enum : int {
    // Teams and bowlers use the same row type with different meanings, so some numbers appear
    // twice: column 12 is the book average in a bowler's row but games won in a team's, and 14 and
    // 15 differ the same way. Pick the constant by the kind of row at hand.
    kRecNo = 0,
    kGame1 = 3,
    kSeries = 9,
    kPins = 10,
    kGames = 11,
    kBookAvg = 12,
    kTeamWon = 12,
    kTeamLost = 13,
    kCurAvg = 14,
    kTeamCurWon = 14,
    kPriorHndcp = 15,
    kTeamCurLost = 15,
    kCurHndcp = 16,
    kTeamGames = 17,
    kBowlerWon = 21,
    kBowlerLost = 22,
    kTeamHndcp = 23,
    kCount2 = 25,
    kSexCode = 31,
    kPacer = 32,
    kAhead = 33,
    kStatus = 34,
};

// A cache file with fewer whole records than this has its week count set to 0 before the reuse
// test, so with weeks in the list 999 records lead to a rebuild while 1000 may be reused.
constexpr int kKeptCacheRecords = 1000;

// Blanks off both ends, as the old Trim took them (blanks only).
QString TrimBlanks(const QString& text)
{
    // A text of nothing but blanks ends with from equal to to and gives an empty text, which
    // LeftOut() then rejects. Tabs and other white space stay.
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

// Tells placeholder names from real ones by their first five letters in either case, so "Vacant"
// and "BLIND 2" are both left out, as is an empty name. The test starts at the first character, so
// callers trim leading blanks first.
bool LeftOut(const QString& name)
{
    if (name.isEmpty())
        return true;
    const QString head = name.left(5).toUpper();
    return head == u"DUMMY" || head == u"BLIND" || head == u"VACAN";
}

int16_t Whole(float value)
{
    return plat::CInt(value);
}

// Sums are held at the 16-bit limits instead of wrapping round: 1000 + 32000 gives 32767, where a
// plain cast would turn negative and make a fresh record look already printed.
int16_t ClampedSum(long value)
{
    return static_cast<int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

// Names are looked up in the current directory, so the league folder has to be the current one for
// the whole run.
QString LeagueFilePath(const QString& name)
{
    return plat::findFile(QDir::currentPath(), name);
}

// The highest game the counts reach: a MaxGame of 0 is a perfect game, as score entry takes it.
int HighestGame()
{
    return LeagueConst.MaxGame > 0 ? LeagueConst.MaxGame : 300;
}

// Cuts a text at its first NUL. This has to come before TrimBlanks(): in "Pins  " followed by a
// NUL and more characters, the two blanks are at the end only once the rest is gone.
QString BeforeNul(const QString& field)
{
    const qsizetype nul = field.indexOf(QChar(0));
    return nul < 0 ? field : field.left(nul);
}

// The rule is as wide as the lines above and below it: the scratch columns end at 79 (column 76,
// four wide), the two handicap columns at 89 (column 86, four wide).
QString Rule(bool scratchOnly)
{
    return QString(scratchOnly ? 79 : 89, u'=');
}

} // namespace

// ---- The selection list ----

QStringList IndividualRecapEntries()
{
    MasterRecordsInMemory masters;
    QStringList entries;
    // The three counts are held to the sizes of the week tables because they serve as subscripts
    // below; a negative count becomes 0 and its loop does not run.
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    for (int t = 1; t <= teams; ++t) {
        // The master readers take no argument: RecNo must be set before the call, and the name
        // must be taken from TempStr or BowlerName before the next read replaces it.
        RecNo = plat::ToInteger(plat::Fix(TeamWeek[size_t(t)][kRecNo]));
        GetTeamRec();
        const QString team = TrimBlanks(BeforeNul(TempStr));
        // The "** " is part of the name the cache stores for a team, so it must match the prefix
        // in RecapNames::team(). The blanks before bowlers and subs are only indentation, trimmed
        // off again before the lookup. A team left out here still has its bowlers listed.
        if (!LeftOut(team))
            entries << QStringLiteral("** ") + team;
        for (int p = 1; p <= positions; ++p) {
            RecNo = plat::ToInteger(plat::Fix(BowlerWeek[size_t(p)][size_t(t)][kRecNo]));
            GetBowlerRec();
            const QString name = TrimBlanks(BowlerName);
            if (!LeftOut(name))
                entries << QString(5, u' ') + name;
        }
    }
    for (int s = 1; s <= subs; ++s) {
        const WeekRow& row = SubWeek[size_t(s)];
        RecNo = plat::ToInteger(plat::Fix(row[kRecNo]));
        GetBowlerRec();
        const QString name = TrimBlanks(BowlerName);
        // Same status test as in AddRecords(): a sub with another status gets no record in the
        // cache, so an entry for him would find nothing to print.
        if (row[kStatus] == 0 && !LeftOut(name))
            entries << QString(8, u' ') + name;
    }
    return entries;
}

// ---- The cache's records ----

bool RecapDateFitsBox(const QString& text)
{
    // Checks the shape alone: ten characters, slashes at positions 2 and 5, digits elsewhere.
    // "99/99/2024" passes, "3/15/2024" does not.
    if (text.size() != 10)
        return false;
    for (int i = 0; i < 10; ++i) {
        const bool slash = i == 2 || i == 5;
        if (slash ? text[i] != u'/' : (text[i] < u'0' || text[i] > u'9'))
            return false;
    }
    return true;
}

// Gives the five characters that fit the record's date field. Both pairs are taken by position, so
// either separator works: "03/15/2024" gives "03/15", and "03-15-2024" with euroDates gives
// "15/03".
QString RecapShortDate(const QString& weekDate, bool euroDates)
{
    QString date = weekDate;
    if (date.contains(u'-') && !euroDates)
        date = SlashDate(date);
    const QString month = date.mid(0, 2);
    const QString day = date.mid(3, 2);
    return euroDates ? day + u'/' + month : month + u'/' + day;
}

// Turns one row of a week into a cache record, reading the columns that belong to its kind. A
// sub's won and lost games are not filled in and keep the record's initial values.
RecapRec MakeRecapRec(RecapKind kind, const WeekRow& row, const QString& name, int16_t weekNo,
                      const QString& shortDate, const ConstantRec& config, bool marksPacers, bool currentWins)
{
    const bool team = kind == RecapKind::Team;
    RecapRec rec;
    // Bowlers and subs are moved up by 1000 so that their ids stay apart from the teams': team
    // record 7 has the id 7, bowler record 7 the id 1007.
    rec.RecId = team ? Whole(row[kRecNo]) : ClampedSum(1000L + Whole(row[kRecNo]));
    rec.WeekNo = weekNo;
    rec.Name = name;
    rec.WeekDate = shortDate;
    if (team) {
        rec.Won = row[currentWins ? kTeamCurWon : kTeamWon];
        rec.Lost = row[currentWins ? kTeamCurLost : kTeamLost];
    } else if (kind == RecapKind::Bowler) {
        rec.Won = row[kBowlerWon];
        rec.Lost = row[kBowlerLost];
    }
    rec.SexCode = team ? 0 : Whole(row[kSexCode]);
    // Pointers to the separately named fields let one loop fill them and let the series sum below
    // walk the same games.
    const std::array<int16_t*, 6> games = {&rec.Game1, &rec.Game2, &rec.Game3, &rec.Game4, &rec.Game5, &rec.Game6};
    for (int g = 0; g < 6; ++g)
        *games[size_t(g)] = Whole(row[size_t(kGame1 + g)]);
    rec.Series = row[kSeries];
    rec.TotalPins = row[kPins];
    if (team) {
        rec.Games = Whole(row[kTeamGames]);
        // The team average is worked out here and cut to a whole number: 5000 pins in 27 games is
        // 185.18 and is stored as 185. No games gives 0 instead of a division by zero.
        rec.Average = row[kTeamGames] > 0 ? plat::Fix(row[kPins] / row[kTeamGames]) : 0.0f;
        rec.Hndcp = Whole(row[kTeamHndcp]);
    } else {
        rec.Games = Whole(row[kGames]);
        rec.Average = plat::Fix(row[kCurAvg]);
        rec.BookAvg = row[kBookAvg];
        // A bowler who bowled has his handicap of the night; a sub who bowled the one he came in with.
        const bool bowled = row[kSeries] != 0;
        // The test is reversed for subs: column 16 serves a bowler with a series and a sub without
        // one, column 15 the other two cases.
        const bool current = kind == RecapKind::Bowler ? bowled : !bowled;
        rec.Hndcp = Whole(row[current ? kCurHndcp : kPriorHndcp]);
        // Columns 25 to 30 lie side by side, so the average status is filled by the same loop as
        // the five counts, as its sixth value.
        const std::array<int16_t*, 6> counts = {&rec.Count2, &rec.Count3, &rec.Count4,
                                                &rec.Count5, &rec.Count6, &rec.AvgStatus};
        for (int c = 0; c < 6; ++c)
            *counts[size_t(c)] = Whole(row[size_t(kCount2 + c)]);
    }
    const int seriesGames = config.SeriesGames;
    // Outside 1 to 6 the loop would run past the six games, so the series fields then keep their
    // initial values. Example with SeriesGames 3: games of 150, 160 and 170 with a handicap of 20
    // give 480 scratch and 480 + 3 * 20 = 540 with handicap.
    if (seriesGames >= 1 && seriesGames <= 6) {
        long scratch = 0;
        for (int g = 0; g < seriesGames; ++g)
            scratch += *games[size_t(g)];
        rec.SeriesScratch = ClampedSum(scratch);
        rec.SeriesHndcp = ClampedSum(scratch + long(rec.Hndcp) * seriesGames);
    }
    // A sub is stored as "B" too; the print pass only has to tell team sheets from the others.
    rec.Kind = team ? QStringLiteral("T") : QStringLiteral("B");
    const bool pacer = !team && row[kPacer] + row[kAhead] != 0;
    // The star is fixed when the cache is built, not when a sheet is printed, which is why
    // marksPacers is part of BuildKey().
    rec.Mark = marksPacers && pacer ? QStringLiteral("*") : QStringLiteral(" ");
    return rec;
}

// ---- The rebuild ----

namespace {

// The display names of the master records, each read once for the whole rebuild.
class RecapNames {
public:
    // The first request for a number goes through the global RecNo and TempStr, later ones come
    // from the map. Teams and bowlers need separate maps because the same record number can occur
    // in both.
    QString team(int16_t recNo)
    {
        auto it = teams_.find(recNo);
        if (it == teams_.end()) {
            RecNo = recNo;
            GetTeamRec();
            it = teams_.emplace(recNo, QStringLiteral("** ") + TrimBlanks(BeforeNul(TempStr))).first;
        }
        return it->second;
    }
    QString bowler(int16_t recNo)
    {
        auto it = bowlers_.find(recNo);
        if (it == bowlers_.end()) {
            RecNo = recNo;
            GetBowlerRec();
            // The name is stored as read, blanks included; the print pass trims for the lookup but
            // compares the full field when it gathers a sheet.
            it = bowlers_.emplace(recNo, BowlerName).first;
        }
        return it->second;
    }

private:
    MasterRecordsInMemory masters_;
    std::map<int16_t, QString> teams_;
    std::map<int16_t, QString> bowlers_;
};

// Appends one week's records to out: teams first, then bowlers team by team, then subs. Names come
// from the master records as they are now, not from the week file, so all weeks of one record
// number carry the same name and end up on one sheet.
void AddRecords(const WeekText& week, RecapNames& names, const RecapChoice& choice, QByteArray& out)
{
    const ConstantRec& c = LeagueConst;
    const int teams = week.integers[kWeekTeamsPosition];
    const int positions = week.integers[kWeekPositionsPosition];
    const int subs = week.integers[kWeekSubsPosition];
    const int16_t weekNo = week.integers[5];
    const QString date = RecapShortDate(week.date, c.EuroDates != 0);
    auto add = [&](RecapKind kind, const WeekRow& row, const QString& name) {
        out += encodeRecapRec(MakeRecapRec(kind, row, name, weekNo, date, c, choice.marksPacers, choice.currentWins));
        StepProgress();
    };
    for (int t = 0; t < teams; ++t) {
        const WeekRow& row = week.teams[size_t(t)];
        add(RecapKind::Team, row, names.team(Whole(row[kRecNo])));
    }
    for (int t = 0; t < teams; ++t)
        for (int p = 0; p < positions; ++p) {
            // The bowlers are one flat list, a team's positions together: with 5 positions, the
            // third bowler of the second team is at 1 * 5 + 2 = 7.
            const WeekRow& row = week.bowlers[size_t(t) * size_t(positions) + size_t(p)];
            add(RecapKind::Bowler, row, names.bowler(Whole(row[kRecNo])));
        }
    for (int s = 0; s < subs; ++s) {
        const WeekRow& row = week.subs[size_t(s)];
        // A sub who is passed over still moves the progress on, so the steps follow the number of
        // rows and not the number of records.
        if (row[kStatus] == 0)
            add(RecapKind::Sub, row, names.bowler(Whole(row[kRecNo])));
        else
            StepProgress();
    }
}

} // namespace

// A week that cannot be read is noted and skipped, while an empty or refused one ends the build at
// once. In that case bytes holds only the weeks done so far, and the caller must test emptyWeek
// and refusedWeek before using it.
RecapBuild BuildRecapCache(const RecapChoice& choice)
{
    RecapBuild build;
    RecapNames names;
    // Runs from the end of the list so that the newest week's records come first;
    // SheetWriter::sheet() reads them backwards and relies on it. The index is signed, so the
    // countdown can end at -1.
    for (qsizetype i = choice.weeks.size() - 1; i >= 0; --i) {
        // A week without an entry in ticked counts as not ticked; BuildKey() uses the same test,
        // so the key names exactly the weeks that are read here.
        if (size_t(i) >= choice.ticked.size() || !choice.ticked[size_t(i)])
            continue;
        const QString& name = choice.weeks[i];
        StepProgress();
        ShowBusyPointer();
        QFile file(LeagueFilePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            build.unreadable << name;
            continue;
        }
        const QByteArray bytes = file.readAll();
        // readAll() returns what it got even when reading broke off, so the error has to be asked
        // for separately. Without this a broken read could pass for an empty week and end the
        // whole build.
        if (file.error() != QFileDevice::NoError) {
            build.unreadable << name;
            continue;
        }
        if (bytes.isEmpty()) {
            build.emptyWeek = name;
            return build;
        }
        WeekText week;
        const WeekTextRead read = DecodeWeekText(bytes, week, [] { StepProgress(); });
        if (read == WeekTextRead::Refused) {
            build.refusedWeek = name;
            return build;
        }
        if (read == WeekTextRead::Failed) {
            build.unreadable << name;
            continue;
        }
        AddRecords(week, names, choice, build.bytes);
    }
    return build;
}

// ---- The print pass ----

namespace {

constexpr int kRec = RecapRec::kSize;

constexpr int kNameOffset = 5;
constexpr int kNameWidth = 30;

// The result points into the cache's own bytes and copies nothing, so it holds only as long as
// that buffer is neither moved nor resized.
std::string_view TrimmedName(const char* name)
{
    std::string_view view(name, kNameWidth);
    while (!view.empty() && view.front() == ' ')
        view.remove_prefix(1);
    while (!view.empty() && view.back() == ' ')
        view.remove_suffix(1);
    return view;
}

// The fields a week line reads, without the texts it does not print.
RecapRec WeekRecord(const QByteArray& cache, qsizetype index)
{
    // The offsets repeat the record layout of encodeRecapRec(): a field moved there must be moved
    // here as well. Name and Kind are not filled, so the caller takes them from the fully decoded
    // starting record.
    const int at = int(index * kRec);
    RecapRec r;
    r.RecId = plat::getInt16(cache, at + 1);
    r.WeekDate = QString::fromLatin1(cache.constData() + at + 37, 5);
    r.Won = plat::getSingle(cache, at + 47);
    r.Lost = plat::getSingle(cache, at + 51);
    r.Game1 = plat::getInt16(cache, at + 57);
    r.Game2 = plat::getInt16(cache, at + 59);
    r.Game3 = plat::getInt16(cache, at + 61);
    r.Game4 = plat::getInt16(cache, at + 63);
    r.Game5 = plat::getInt16(cache, at + 65);
    r.Game6 = plat::getInt16(cache, at + 67);
    r.Series = plat::getSingle(cache, at + 69);
    r.TotalPins = plat::getSingle(cache, at + 73);
    r.Games = plat::getInt16(cache, at + 77);
    r.Average = plat::getSingle(cache, at + 79);
    r.BookAvg = plat::getSingle(cache, at + 83);
    r.SeriesHndcp = plat::getInt16(cache, at + 89);
    r.SeriesScratch = plat::getInt16(cache, at + 93);
    r.Hndcp = plat::getInt16(cache, at + 95);
    r.Mark = QString(QChar::fromLatin1(cache.at(at + 110)));
    return r;
}

// The sign of the id is the printed mark: above 0 the record still waits for its sheet, below 0 it
// has been on one.
int16_t RecIdAt(const QByteArray& cache, qsizetype index)
{
    return plat::getInt16(cache, int(index * kRec + 1));
}

void SetRecIdAt(QByteArray& cache, qsizetype index, int16_t id)
{
    plat::putInt16(cache, int(index * kRec + 1), id);
}

// A best starts at 0 with no date, so a name that never scored shows 0 and a blank date. Weeks are
// offered oldest first: 210 on 09/12 and again on 10/03 keeps 09/12.
struct SheetBests {
    int value = 0;
    QString date;
    void offer(int candidate, const QString& when)
    {
        // A tie keeps the earlier week.
        if (candidate > value) {
            value = candidate;
            date = when;
        }
    }
};

// Holds the league's settings for the whole pass and the totals of the sheet in hand, which
// sheet() clears before its first week. It keeps references to the cache and the choice, so both
// must outlive it.
class SheetWriter {
public:
    SheetWriter(QByteArray& cache, const RecapChoice& choice) : cache_(cache), choice_(choice)
    {
        const ConstantRec& c = LeagueConst;
        games_ = c.GamesPerSession;
        // With no handicap base set for men, women or juniors, bowler sheets of up to four games
        // print no handicap figure; team sheets print it regardless.
        handicaps_ = c.MaleHndcpBase + c.FemaleHndcpBase + c.JrHndcpBase > 0;
        // The first two thresholds bound the game counts, the other four the series counts.
        // weekLine() counts by them and footer() prints them as ranges, so the two must be changed
        // together.
        t_ = {c.Threshold1, c.Threshold2, c.Threshold3, c.Threshold4, c.Threshold5, c.Threshold6};
    }

    // One sheet for the records `weeks` (indexes in record order) of the name that `start` holds.
    void sheet(const RecapRec& start, const std::vector<qsizetype>& weeks);

private:
    void headings(bool teamSheet);
    void weekLine(const RecapRec& r, bool teamSheet);
    void footer(bool teamSheet);

    QByteArray& cache_;
    const RecapChoice& choice_;
    int games_ = 3;
    bool handicaps_ = false;
    std::array<int, 6> t_{};
    bool first_ = true;

    SheetBests bestGame_, bestHndcpGame_, bestSeries_, bestHndcpSeries_;
    // Sums and games played are indexed by game number from 1; element 0 is not used.
    std::array<long, 7> sums_{};
    std::array<int, 7> played_{};
    std::array<int, 6> counts_{};
    float entering_ = 0;
    float final_ = 0;
};

// The columns here must agree with those in weekLine(). From five games on, the games start at
// column 19 to make room, and the handicap column is dropped.
void SheetWriter::headings(bool teamSheet)
{
    plat::ReportLineWriter& out = ScreenTxt();
    // RecapNoWonLost takes the won and lost columns off bowler sheets only; a team sheet keeps
    // them.
    const bool wonLost = teamSheet || RecapNoWonLost == 0;
    if (teamSheet)
        out.tab(8).text(u" Game/Point").text(choice_.currentWins ? u"-Current" : u"-Season").tab(56).text(u"Grand");
    else if (wonLost)
        out.tab(8).text(u"Game/Point").tab(56).text(u"Grand");
    out.tab(64).text(u"No").tab(71).text(u"Hi S").tab(76).text(u"Hi S");
    if (!choice_.scratchHighsOnly)
        out.tab(81).text(u"Hi H").tab(86).text(u"Hi H");
    out.endLine();

    out.text(u"Date");
    if (teamSheet)
        out.tab(9).text(u" Won").tab(14).text(u" Lost");
    else if (wonLost)
        out.tab(9).text(u"Won").tab(14).text(u"Lost");
    if (games_ <= 3) {
        if (teamSheet || handicaps_)
            out.tab(20).text(u" Hndcp");
        out.tab(28).text(u"Gm 1").tab(33).text(u"Gm 2").tab(38).text(u"Gm 3");
    } else if (games_ == 4) {
        out.tab(20).text(u"Hndcp").tab(28).text(u"Gm 1").tab(33).text(u"Gm 2").tab(38).text(u"Gm 3").tab(43).text(u"Gm 4");
    } else {
        out.tab(19).text(u"Gm 1").tab(24).text(u"Gm 2").tab(29).text(u"Gm 3").tab(34).text(u"Gm 4").tab(39).text(u"Gm 5");
        if (games_ >= 6)
            out.tab(44).text(u"Gm 6");
    }
    out.tab(49).text(u"Series").tab(56).text(u"Total").tab(63).text(u"Gms").tab(67).text(u"Avg").tab(71).text(u"Game").tab(76).text(u"Ser");
    if (!choice_.scratchHighsOnly)
        out.tab(81).text(u"Game").tab(86).text(u"Ser");
    out.endLine();
    out.text(Rule(choice_.scratchHighsOnly)).endLine();
}

// Prints a week and at the same time feeds the bests, the counts and the two averages of the
// footer. A week that sheet() does not pass on is therefore missing from all of these, though its
// games still enter the averages per game.
void SheetWriter::weekLine(const RecapRec& r, bool teamSheet)
{
    plat::ReportLineWriter& out = ScreenTxt();
    const std::array<int16_t, 6> games = {r.Game1, r.Game2, r.Game3, r.Game4, r.Game5, r.Game6};
    const QString when = r.WeekDate.left(5);
    int weekBest = games[0];
    int weekBestHndcp = games[0] + r.Hndcp;

    out.text(when);
    if (r.Mark == u"*")
        out.tab(6).text(u"*");
    if (teamSheet) {
        out.tab(7).text(plat::RightIn(6, plat::Format(r.Won, u"####.0")));
        out.tab(13).text(plat::RightIn(6, plat::Format(r.Lost, u"####.0")));
    } else if (RecapNoWonLost == 0) {
        out.tab(7).text(plat::RightIn(5, plat::Format(r.Won, u"###.0")));
        out.tab(12).text(plat::RightIn(6, plat::Format(r.Lost, u"####.0")));
    }
    if (games_ <= 4 && (teamSheet || handicaps_))
        out.tab(21).text(plat::RightIn(3, r.Hndcp));

    std::vector<std::pair<int, int>> shown; // (game number from 0, column)
    // Up to three games share one layout with three columns, even in a league that bowls fewer.
    // With five or six the columns are 5 apart from 19, so game 6 is at 19 + 5 * 5 = 44.
    if (games_ <= 4) {
        shown = {{0, 28}, {1, 33}, {2, 38}};
        if (games_ == 4)
            shown.push_back({3, 43});
    } else {
        for (int g = 0; g < std::min(games_, 6); ++g)
            shown.push_back({g, 19 + 5 * g});
    }
    const int highest = HighestGame();
    for (const auto& [g, column] : shown) {
        const int game = games[size_t(g)];
        out.tab(column).text(plat::RightIn(4, game));
        // With thresholds of 200 and 250, a 249 falls in the first range and a 250 in the second,
        // which runs up to the highest possible game.
        if (game >= t_[0] && game <= t_[1] - 1)
            ++counts_[0];
        if (game >= t_[1] && game <= highest)
            ++counts_[1];
        weekBest = std::max(weekBest, game);
        weekBestHndcp = std::max(weekBestHndcp, game + r.Hndcp);
        bestGame_.offer(game, when);
        bestHndcpGame_.offer(game + r.Hndcp, when);
    }
    const float series = r.Series;
    // The series ranges meet without overlapping: with thresholds of 500 and 550, 549 counts in
    // the lower and 550 in the next. A series below the third threshold counts nowhere, and the
    // last range has no upper limit.
    if (series >= t_[2] && series <= t_[3] - 1)
        ++counts_[2];
    else if (series >= t_[3] && series <= t_[4] - 1)
        ++counts_[3];
    else if (series >= t_[4] && series <= t_[5] - 1)
        ++counts_[4];
    else if (series >= t_[5])
        ++counts_[5];
    // Each printed week overwrites both values, so after the last line they are those of the
    // newest week printed.
    if (!teamSheet) {
        entering_ = r.BookAvg;
        final_ = r.Average;
    }
    out.tab(51).text(plat::RightIn(4, r.Series)).tab(56).text(plat::RightIn(5, r.TotalPins));
    out.tab(62).text(plat::RightIn(3, r.Games)).tab(66).text(plat::RightIn(4, r.Average));
    // The bests are offered before the high columns are printed, so the running highs include this
    // very week.
    bestHndcpSeries_.offer(r.SeriesHndcp, when);
    bestSeries_.offer(r.SeriesScratch, when);
    // Series of 480, 510 and 450 show as 480, 510, 450 with weekly highs, and as 480, 510, 510
    // with the running best so far.
    if (choice_.weeklyHighs) {
        out.tab(71).text(plat::RightIn(4, weekBest)).tab(76).text(plat::RightIn(4, r.SeriesScratch));
        if (!choice_.scratchHighsOnly)
            out.tab(81).text(plat::RightIn(4, weekBestHndcp)).tab(86).text(plat::RightIn(4, r.SeriesHndcp));
    } else {
        out.tab(71).text(plat::RightIn(4, bestGame_.value)).tab(76).text(plat::RightIn(4, bestSeries_.value));
        if (!choice_.scratchHighsOnly)
            out.tab(81).text(plat::RightIn(4, bestHndcpGame_.value)).tab(86).text(plat::RightIn(4, bestHndcpSeries_.value));
    }
    out.endLine();
}

void SheetWriter::footer(bool teamSheet)
{
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(Rule(choice_.scratchHighsOnly)).endLine();
    // Whole-number average over the weeks in which that game was bowled: 500 pins in 3 games gives
    // 166, and a game never bowled gives 0.
    auto average = [this](int g) { return played_[size_t(g)] > 0 ? int(sums_[size_t(g)] / played_[size_t(g)]) : 0; };
    if (games_ >= 5) {
        out.text(u"Averages");
        for (int g = 1; g <= std::min(games_, 6); ++g)
            out.tab(19 + 5 * (g - 1)).text(plat::RightIn(4, average(g)));
        if (games_ >= 6)
            out.endLine();
    } else {
        out.text(u"Averages for each game");
        for (int g = 1; g <= (games_ == 4 ? 4 : 3); ++g)
            out.tab(28 + 5 * (g - 1)).text(plat::RightIn(4, average(g)));
        out.endLine();
    }
    out.tab(26).text(u"Score    Date").tab(64).text(u"Score    Date");
    out.tab(26).text(u"-----   -----").tab(64).text(u"-----   -----").endLine();
    out.text(u"High Game Handicap     =").tab(27).text(plat::RightIn(4, bestHndcpGame_.value)).tab(34).text(bestHndcpGame_.date);
    out.tab(40).text(u"High Game Scratch     =").tab(65).text(plat::RightIn(4, bestGame_.value)).tab(72).text(bestGame_.date).endLine();
    out.text(u"High Series Handicap   =").tab(27).text(plat::RightIn(4, bestHndcpSeries_.value)).tab(34).text(bestHndcpSeries_.date);
    out.tab(40).text(u"High Series Scratch   =").tab(65).text(plat::RightIn(4, bestSeries_.value)).tab(72).text(bestSeries_.date).endLine();
    out.endLine();
    // A team sheet ends here; entering and final average and the score ranges are for bowlers.
    if (teamSheet)
        return;
    out.text(u"Entering Avg  ").tab(18).text(plat::RightIn(3, entering_)).tab(24).text(u"Final Average");
    out.tab(40).text(plat::RightIn(3, final_)).tab(48).text(u"Change From Entering Avg");
    out.tab(73).text(plat::RightIn(4, final_ - entering_)).endLine();
    out.endLine();
    const std::array<std::pair<int, int>, 6> ranges = {{{t_[0], t_[1] - 1},
                                                        {t_[1], HighestGame()},
                                                        {t_[2], t_[3] - 1},
                                                        {t_[3], t_[4] - 1},
                                                        {t_[4], t_[5] - 1},
                                                        {t_[5], 900}}};
    const std::array<int, 6> columns = {1, 14, 28, 42, 56, 70};
    for (size_t i = 0; i < 6; ++i)
        out.tab(columns[i]).text(plat::RightIn(3, ranges[i].first) + u'-' + plat::RightIn(3, ranges[i].second));
    out.endLine();
    for (int column : columns)
        out.tab(column).text(u"-------");
    out.endLine();
    const std::array<int, 6> countColumns = {3, 17, 31, 45, 59, 73};
    for (size_t i = 0; i < 6; ++i)
        out.tab(countColumns[i]).text(plat::RightIn(3, counts_[i]));
    out.endLine();
    // sheet() does not clear these two. Without this line, a bowler whose weeks were all skipped
    // as not bowled would show the averages of the bowler before him.
    entering_ = final_ = 0;
}

void SheetWriter::sheet(const RecapRec& start, const std::vector<qsizetype>& weeks)
{
    plat::ReportLineWriter& out = ScreenTxt();
    // The kind of sheet by the starting record as read, before its id is negated below.
    const bool teamSheet = start.Kind == u"T";
    // The page break goes before a sheet and not after it, so the report neither starts nor ends
    // with an empty page.
    if (!first_)
        out.formFeed();
    first_ = false;
    ShowStatusLine();
    emit LeagueNotifier().statusLineChanged(BeforeNul(LeagueFolder) + QStringLiteral(": ") + WeekFile + u' '
                                            + start.Name);
    StepProgress();

    const ConstantRec& c = LeagueConst;
    out.text(plat::LeftIn(30, c.LeagueName)).tab(51).text(u"From ").text(c.StartDate).text(u" To ").text(c.WeekDate).endLine();
    out.text(plat::LeftIn(30, start.Name));
    if (choice_.marksPacers)
        out.tab(30).text(u"PreBowl or Pacer = *");
    else
        out.endLine();
    headings(teamSheet);

    bestGame_ = bestHndcpGame_ = bestSeries_ = bestHndcpSeries_ = SheetBests{};
    sums_ = {};
    played_ = {};
    counts_ = {};
    // The rebuild wrote the newest week first: from the last record back is oldest first.
    for (auto it = weeks.rbegin(); it != weeks.rend(); ++it) {
        const qsizetype index = *it;
        const RecapRec r = WeekRecord(cache_, index);
        if (!choice_.skipNotBowled || r.Series > 0)
            weekLine(r, teamSheet);
        // Every week of the name is marked, including one that printed no line; otherwise that
        // record would start a second sheet for the same name. An id that is already negative or 0
        // is left alone.
        if (r.RecId > 0)
            SetRecIdAt(cache_, index, int16_t(-r.RecId));
        const std::array<int16_t, 6> games = {r.Game1, r.Game2, r.Game3, r.Game4, r.Game5, r.Game6};
        for (int g = 1; g <= 6; ++g)
            if (games[size_t(g - 1)] > 0) {
                sums_[size_t(g)] += games[size_t(g - 1)];
                ++played_[size_t(g)];
            }
    }
    footer(teamSheet);
}

} // namespace

// Looks up each chosen name by its trimmed bytes and prints one sheet per exact name found. A name
// that is not in the cache is passed over, and one chosen twice prints once, since its records are
// negative by then.
void PrintRecapSheets(QByteArray& cache, const RecapChoice& choice)
{
    cache.detach(); // the views below point into it while its ids change in place
    // Whole-number division leaves an incomplete record at the end out of the count.
    const qsizetype records = cache.size() / kRec;
    // Each name's records once, in record order, by the name's bytes with the blanks trimmed.
    std::unordered_map<std::string_view, std::vector<qsizetype>> byTrimmed;
    byTrimmed.reserve(4096);
    const char* data = cache.constData();
    for (qsizetype i = 0; i < records; ++i)
        byTrimmed[TrimmedName(data + i * kRec + kNameOffset)].push_back(i);
    OpenScreenTxt();
    SheetWriter writer(cache, choice);
    std::vector<qsizetype> weeks;
    for (const QString& entry : choice.names) {
        StepProgress();
        // The cache holds names as Windows-1252 bytes, so the entry is converted before the
        // comparison. The match is exact, upper and lower case included.
        const QByteArray key = plat::toWin1252(TrimBlanks(entry));
        const auto found = byTrimmed.find(std::string_view(key.constData(), size_t(key.size())));
        if (found == byTrimmed.end())
            continue;
        for (qsizetype index : found->second) {
            // The first unprinted record of a name starts the sheet and sheet() marks all its
            // weeks. With three weeks cached, the first prints all three and the other two are
            // skipped here.
            if (RecIdAt(cache, index) <= 0)
                continue;
            // The sheet's weeks: the records of exactly this name, all 30 characters.
            const char* name = data + index * kRec + kNameOffset;
            weeks.clear();
            // Names that differ only in their surrounding blanks share one group in the map but
            // not a sheet: the full field is compared, so each spelling gets its own.
            for (qsizetype other : found->second)
                if (std::memcmp(data + other * kRec + kNameOffset, name, kNameWidth) == 0)
                    weeks.push_back(other);
            const RecapRec start = decodeRecapRec(cache.mid(index * kRec, kRec));
            writer.sheet(start, weeks);
        }
    }
    ReportIsText = -1;
    RestoreDefaultPointer();
    CloseScreenTxt();
}

// ---- The run ----

namespace {

// Describes the choices that shape the cache's bytes: the ticked weeks in lower case and two
// digits for marksPacers and currentWins, as in "week1", "week2", "10", joined by line feeds.
// Names, weekly highs, scratch highs and skipped weeks only affect printing, so changing them does
// not force a rebuild.
QString BuildKey(const RecapChoice& choice)
{
    QStringList parts;
    for (qsizetype i = 0; i < choice.weeks.size(); ++i)
        if (size_t(i) < choice.ticked.size() && choice.ticked[size_t(i)])
            parts << choice.weeks[i].toLower();
    parts << QString::number(choice.marksPacers ? 1 : 0) + QString::number(choice.currentWins ? 1 : 0);
    return parts.join(u'\n');
}

// Tells the user twice: in a message box, and as the report text itself, which takes the place of
// the recap sheets.
void ExplainEmptyWeek(const QString& name)
{
    const QString first = name + QStringLiteral(" is not complete and needs to be re entered or deleted.");
    plat::MsgBox(first);
    OpenScreenTxt();
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(first).endLine();
    out.text(u"Go to files and Open now load in the week before this week and ").endLine();
    out.text(QStringLiteral("re enter the scores for ") + name + u'.').endLine();
    out.text(u"You can also delete this file by deslecting it from the list of weeks ").endLine();
    out.text(u"before doing the individual recap sheets.").endLine();
    out.text(QStringLiteral("To permanetly remove this file, go to files and delete ") + name + u'.').endLine();
    CloseScreenTxt();
    ReportIsText = -1;
}

// The end of every run that got as far as the cache: the status line as it was, and the
// configuration with the number of week files the cache was finished for (0: rebuild next time).
void FinishRecaps(const QString& keptWeek, int16_t weeksCached)
{
    CloseReportFiles();
    WeekFile = keptWeek;
    MakeVersionText();
    ShowStatusLine();
    RestoreDefaultPointer();
    // Must come before SaveConstants(), or the saved configuration would keep the old count and
    // the next run would judge the cache by it.
    LeagueConst.RecapWeeksCached = weeksCached;
    SaveConstants();
}

// A cache that cannot be written is told; the sheets are still printed from memory and the next
// run builds it afresh.
bool WriteCache(const QString& path, const QByteArray& cache)
{
    QString reason;
    if (plat::replaceFile(path, cache, &reason))
        return true;
    // With the key gone, the next run cannot take the old file for the cache just printed; the
    // caller also stores a week count of 0.
    RecapCacheBuiltFrom.clear();
    ShowNotSaved(path, reason);
    return false;
}

} // namespace

// Runs in order: read the cache file, decide between reuse and rebuild, print, write back, save
// the settings. RetCode ends as 27 when a cache due for reuse cannot be read or a week is refused,
// and as 0 otherwise, even when an empty week took the place of the sheets.
void PrintIndividualRecaps(const RecapChoice& choice)
{
    const QString keptWeek = WeekFile;
    // Counts all weeks in the list, ticked or not, held to what the 16-bit setting can store.
    // Which of them are ticked is told by the key.
    const auto weekCount = int16_t(std::min<qsizetype>(choice.weeks.size(), INT16_MAX));
    CloseReportFiles();
    SaveConstants();
    RetCode = 0;

    const QString folder = QDir::currentPath();
    QString path = plat::findFile(folder, QLatin1String(kRecapsFileName));
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = QDir(folder).filePath(QLatin1String(kRecapsFileName));
    QByteArray cache;
    // Stays true when there is no file: a missing cache is no error, it just leaves the cache
    // empty and leads to a rebuild.
    bool readable = true;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        readable = file.open(QIODevice::ReadOnly);
        if (readable)
            cache = file.readAll();
        readable = readable && file.error() == QFileDevice::NoError;
    }
    const QString key = BuildKey(choice);
    const bool sameBuild = LeagueConst.RecapWeeksCached == weekCount && RecapCacheBuiltFrom == key;
    // An unreadable file matters only when it was to be reused; in any other case it is rebuilt
    // and its content is not needed.
    if (!readable && sameBuild) {
        // The kept cache cannot be read: it goes, and the next run builds it afresh.
        QFile::remove(path);
        RecapCacheBuiltFrom.clear();
        plat::MsgBox(QString::fromLatin1(kRecapCacheError));
        FinishRecaps(keptWeek, 0);
        RetCode = 27;
        return;
    }
    if (cache.size() / RecapRec::kSize < kKeptCacheRecords)
        LeagueConst.RecapWeeksCached = 0;
    // What the file holds, so that an unchanged cache is not written again: of a kept cache only
    // the ids change, so only they are kept (not a second copy of the whole file).
    QByteArray onDisk;
    std::vector<int16_t> idsOnDisk;
    // Worked out again and not taken from sameBuild, because a cache that is too small has just
    // had its week count set to 0.
    const bool kept = LeagueConst.RecapWeeksCached == weekCount && RecapCacheBuiltFrom == key;
    // Measured before the file's odd bytes are cut off below, so that a file with an incomplete
    // last record is written again even when no id changed.
    const bool wholeRecords = cache.size() % RecapRec::kSize == 0;
    if (kept) {
        // The ids the last run negated are positive again.
        cache.truncate(cache.size() - cache.size() % RecapRec::kSize);
        idsOnDisk.reserve(size_t(cache.size() / RecapRec::kSize));
        for (qsizetype i = 0; i < cache.size() / RecapRec::kSize; ++i) {
            const int16_t id = RecIdAt(cache, i);
            idsOnDisk.push_back(id);
            // The print pass starts sheets only at positive ids, so without this a name printed
            // last time would print nothing now.
            if (id < 0)
                SetRecIdAt(cache, i, int16_t(-id));
        }
    } else {
        // Shares the bytes instead of copying them; the rebuild puts new data in cache and leaves
        // these as the file had them.
        onDisk = cache;
        // Cleared before the build and set again only once it has succeeded, so a run that ends
        // early cannot leave a key that matches a stale file.
        RecapCacheBuiltFrom.clear();
        RecapBuild build = BuildRecapCache(choice);
        if (!build.refusedWeek.isEmpty()) {
            // No sheet: the run ends here, and the next one builds the cache afresh.
            CloseReportFiles();
            RestoreDefaultPointer();
            plat::MsgBox(QString::fromLatin1(kRecapOtherEdition));
            RetCode = 27;
            return;
        }
        if (!build.unreadable.isEmpty())
            plat::MsgBox(QStringLiteral("These week files could not be read and are left out of the recap sheets:")
                         + kCrLf + build.unreadable.join(kCrLf));
        if (!build.emptyWeek.isEmpty()) {
            // Its explanation is the report; the cache stays as it was and is built next time.
            RestoreDefaultPointer();
            ExplainEmptyWeek(build.emptyWeek);
            FinishRecaps(keptWeek, 0);
            RetCode = 0;
            return;
        }
        cache = std::move(build.bytes);
        RecapCacheBuiltFrom = key;
    }

    PrintRecapSheets(cache, choice);
    // One write of the whole cache, the printed ids negated, when it differs from the file.
    bool unchanged = QFileInfo::exists(path);
    if (kept) {
        unchanged = unchanged && wholeRecords;
        // Printing changes only ids, so comparing them is enough. Printing the same names again
        // turns -7 into 7 and back into -7, and the file is left as it is; other names give other
        // signs and lead to a write.
        for (qsizetype i = 0; unchanged && i < qsizetype(idsOnDisk.size()); ++i)
            unchanged = RecIdAt(cache, i) == idsOnDisk[size_t(i)];
    } else {
        unchanged = unchanged && cache == onDisk;
    }
    // An unchanged file counts as written and keeps its week count. A failed write stores 0, which
    // makes the next run rebuild.
    const bool written = unchanged || WriteCache(path, cache);
    FinishRecaps(keptWeek, written ? weekCount : int16_t(0));
    RetCode = 0;
}
