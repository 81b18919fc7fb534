// Starting the league over for a new season.
#include "setup/NewSeason.h"

#include "core/Constants.h"
#include "core/FileMessages.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"

#include "setup/WeekRows.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Week-row values the new season touches.
constexpr int kGames = 11;
constexpr int kBook = 12;
constexpr int kPriorAvg = 13;
constexpr int kCurAvg = 14;
constexpr int kCurHdcp = 15;
constexpr int kPriorHdcp = 16;
// resetRow gives this value 1 when the book average is 0, and 2 when it is above 0 and
// KeepAvgGames is above 0. Otherwise the old value stays.
constexpr int kAvgMode = 30;
// 0 keeps a sub and 2 drops him: MarkKeptSubs writes the value and CompactMasterRecords reads it,
// so marking has to come first.
constexpr int kSubStatus = 34;

const QString kTeamFile = QStringLiteral("TeamRec.Tqk");
const QString kBowlerFile = QStringLiteral("BowlrRec.Tqk");
const QString kNoDate = QStringLiteral("00/00/0000");

using setup_rows::positionCount;
using setup_rows::recordNumber;
using setup_rows::subCount;
using setup_rows::teamCount;

QString folder() { return QDir::currentPath(); }

// The filler at index 0 makes the vector index equal the record number. A missing file leaves just
// the filler and counts as success, so the caller goes on with no records.
template <typename Rec, Rec (*decode)(const QByteArray&)>
bool readMaster(const QString& name, std::vector<Rec>& out)
{
    out.assign(1, Rec{});
    const QString path = plat::findFile(folder(), name);
    QFile f(path);
    if (!f.exists())
        return true;
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    // The first test catches a failed open, the second a read that broke off; either way nothing
    // of the partial bytes is decoded.
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        ShowNotRead(path, f.errorString());
        return false;
    }
    // A short last record reads with a zero tail, as a record read does.
    for (qsizetype at = 0; at < bytes.size(); at += Rec::kSize) {
        QByteArray rec = bytes.mid(at, Rec::kSize);
        rec.append(QByteArray(Rec::kSize - rec.size(), '\0'));
        out.push_back(decode(rec));
    }
    return true;
}

// Record n of `recs`; a number past the end reads as a zero record, as from the file.
template <typename Rec, Rec (*decode)(const QByteArray&)>
Rec recordOf(const std::vector<Rec>& recs, int n)
{
    if (n >= 1 && n < int(recs.size()))
        return recs[size_t(n)];
    return decode(QByteArray(Rec::kSize, '\0'));
}

// Starts at index 1 because index 0 is the filler, so record n lands at byte (n - 1) x kSize,
// where readMaster expects it.
template <typename Rec, QByteArray (*encode)(const Rec&)>
QByteArray masterBytes(const std::vector<Rec>& recs)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(recs.size()) * Rec::kSize);
    for (size_t n = 1; n < recs.size(); ++n)
        bytes.append(encode(recs[n]));
    return bytes;
}

// The pointer goes into the vector itself, so it holds until m.bowlers is resized or replaced. A
// row without a valid record number gives null, which callers must test.
BowlerRec* bowlerOf(SeasonMasters& m, float rowValue)
{
    const int n = recordNumber(rowValue);
    return n >= 1 && n < int(m.bowlers.size()) ? &m.bowlers[size_t(n)] : nullptr;
}

TeamRec* teamOf(SeasonMasters& m, float rowValue)
{
    const int n = recordNumber(rowValue);
    return n >= 1 && n < int(m.teams.size()) ? &m.teams[size_t(n)] : nullptr;
}

// Names and the sanction number stay here; StartSeasonOver blanks the sanction number afterwards.
void resetSeasonFields(BowlerRec& rec)
{
    rec.BookAverage = 0;
    rec.WeeksExempt = 0;
    rec.Reserved290 = 0;
    rec.Reserved296 = 0;
    rec.CardPaidDate = kNoDate;
    rec.FeesPaidWhere = 0;
}

// Values 3 to 45 of a bowler's or sub's row for the new season, in the order the rules build on.
void resetRow(WeekRow& row, bool startWeek, bool isSub, bool zeroBook, bool zeroAverages)
{
    // With a limit of 12, a bowler with 15 games and an average of 172.8 gets book average 172 and
    // prior average 172.8. With 9 games a rostered bowler keeps his old values and a sub gets
    // zeros. A limit of 0 carries the average over even for a bowler without games.
    const int keep = LeagueConst.KeepAvgGames;
    // The rising order matters: value 11 settles the book average before value 30 tests it, and
    // the current average is still whole when it is copied. Values 23 and 31 are in no branch and
    // keep what they hold.
    for (int i = 3; i <= 45; ++i) {
        if (i == kGames) {
            if (!startWeek && row[kGames] >= keep) {
                // The season's average is carried over as next season's book average.
                row[kBook] = std::trunc(row[kCurAvg]);
                row[kPriorAvg] = row[kCurAvg];
                row[kPriorHdcp] = row[kCurHdcp];
            } else if (!startWeek && isSub) {
                // A sub who bowled too few games starts without averages; a rostered bowler
                // keeps the ones he has.
                for (int v = kBook; v <= kPriorHdcp; ++v)
                    row[v] = 0;
            }
            // Comes after the carry-over so that the user's choice wins. A book average of 0 also
            // makes the step for value 30 clear the averages and handicaps.
            if (zeroBook)
                row[kBook] = 0;
            if (zeroAverages)
                for (int v = kPriorAvg; v <= kPriorHdcp; ++v)
                    row[v] = 0;
            // Cleared last, since the carry-over above still needs the season's game count.
            row[kGames] = 0;
        } else if (i == kAvgMode) {
            // Also true for a carried average below 1, such as 0.6, which was cut to 0. Without a
            // book average the prior and current averages and handicaps go too.
            if (row[kBook] == 0) {
                row[kAvgMode] = 1;
                for (int v = kPriorAvg; v <= kPriorHdcp; ++v)
                    row[v] = 0;
            }
            if (keep > 0 && row[kBook] > 0)
                row[kAvgMode] = 2;
        } else if ((i >= 3 && i <= 10) || (i >= 17 && i <= 22) || (i >= 24 && i <= 29) || i >= 32) {
            row[size_t(i)] = 0;
        }
    }
}

// Puts the retired week files back under their own names.
void restoreWeeks(const QStringList& retired)
{
    for (const QString& path : retired) {
        const QString aside = path + QStringLiteral(".$$$");
        // QFile::rename does not overwrite, so a file standing under the old name has to go first.
        QFile::remove(path);
        QFile::rename(aside, path);
    }
}

// By the time a save fails, the loaded rows and the configuration already hold the new season.
// Both are read again from disk, which must come after restoreWeeks so that the old weeks can be
// found.
void reloadAfterFailure()
{
    LoadConstants();
    LoadNewestRemainingWeek();
}

} // namespace

bool IsStartWeek(const QString& name)
{
    return name.compare(kStartWeekFile, Qt::CaseInsensitive) == 0;
}

bool ReadSeasonMasters(SeasonMasters& masters)
{
    // The && stops at the first failure, so the user gets one message and the bowler file is not
    // read after a bad team file.
    return readMaster<TeamRec, decodeTeamRec>(kTeamFile, masters.teams)
           && readMaster<BowlerRec, decodeBowlerRec>(kBowlerFile, masters.bowlers);
}

void MarkKeptSubs(const std::vector<int16_t>& kept)
{
    for (int s = 1; s <= subCount(); ++s) {
        const int16_t n = recordNumber(SubWeek[s][0]);
        // The test for 0 keeps a row without a record from being kept, even if `kept` contains a
        // 0.
        const bool keep = n != 0 && std::find(kept.begin(), kept.end(), n) != kept.end();
        SubWeek[s][kSubStatus] = keep ? 0.0f : 2.0f;
    }
}

void CompactMasterRecords(SeasonMasters& m)
{
    // The new records are gathered apart from `m`, so the old numbers still find the right records
    // while the rows are being renumbered. Two rows that point to one record each get their own
    // copy.
    SeasonMasters out;
    out.teams.assign(1, TeamRec{});
    out.bowlers.assign(1, BowlerRec{});

    LeagueConst.TeamSlots = 0;
    for (int t = 1; t <= teamCount(); ++t) {
        out.teams.push_back(recordOf<TeamRec, decodeTeamRec>(m.teams, recordNumber(TeamWeek[t][0])));
        TeamWeek[t][0] = float(t);
        LeagueConst.TeamSlots = int16_t(t);
    }

    // Counts on through roster and subs without a gap, because an empty slot takes a zero record
    // too. With 2 teams of 4, team 2 slot 1 gets record 5 and the first kept sub record 9.
    int16_t n = 0;
    for (int t = 1; t <= teamCount(); ++t) {
        for (int s = 1; s <= positionCount(); ++s) {
            BowlerRec rec = recordOf<BowlerRec, decodeBowlerRec>(m.bowlers, recordNumber(BowlerWeek[s][t][0]));
            ++n;
            BowlerWeek[s][t][0] = float(n);
            rec.FeesPaidWhere = 0;
            out.bowlers.push_back(rec);
        }
    }

    // `kept` does not run ahead of `s`, so moving rows forward overwrites no row still to be
    // tested. Statuses 2, 0, 0 move rows 2 and 3 to rows 1 and 2.
    int kept = 0;
    for (int s = 1; s <= subCount(); ++s)
        if (SubWeek[s][kSubStatus] == 0)
            SubWeek[++kept] = SubWeek[s];
    NumSubs = int16_t(kept);
    for (int s = 1; s <= kept; ++s) {
        out.bowlers.push_back(recordOf<BowlerRec, decodeBowlerRec>(m.bowlers, recordNumber(SubWeek[s][0])));
        ++n;
        SubWeek[s][0] = float(n);
    }
    LeagueConst.BowlerSlots = n;
    // Pointers from bowlerOf or teamOf taken before this line are no longer valid.
    m = std::move(out);
}

void ResetSeasonRecords(SeasonMasters& m, bool zeroBookAverages, bool zeroAverages)
{
    // Depends on the name of the week that was loaded, so this must run before SaveNewSeason sets
    // WeekFile to the start week. From a start week no averages are carried over.
    const bool startWeek = IsStartWeek(WeekFile);
    for (int t = 1; t <= teamCount(); ++t) {
        if (TeamRec* rec = teamOf(m, TeamWeek[t][0])) {
            rec->SponsorPaid = 0;
            rec->TeamDate = kNoDate;
        }
        for (int i = 3; i <= 45; ++i)
            TeamWeek[t][size_t(i)] = 0;
    }
    for (int t = 1; t <= teamCount(); ++t) {
        for (int s = 1; s <= positionCount(); ++s) {
            WeekRow& row = BowlerWeek[s][t];
            row[1] = float(t);
            if (BowlerRec* rec = bowlerOf(m, row[0]))
                resetSeasonFields(*rec);
            row[2] = float(s);
            resetRow(row, startWeek, false, zeroBookAverages, zeroAverages);
        }
    }
    for (int s = 1; s <= subCount(); ++s) {
        WeekRow& row = SubWeek[s];
        if (BowlerRec* rec = bowlerOf(m, row[0]))
            resetSeasonFields(*rec);
        // A sub belongs to no team and no slot, hence 0 in both values.
        row[1] = 0;
        row[2] = 0;
        resetRow(row, startWeek, true, zeroBookAverages, zeroAverages);
    }
    for (auto& place : HiScores)
        for (HiScore& h : place) {
            h.RecNo = 0;
            h.Score = 0;
        }
    FiftyFiftyToday = 0;
    FiftyFiftyToDate = 0;
}

// CompactMasterRecords must have run first: the rows are numbered here, but no record is moved to
// match.
void StartSeasonOver(SeasonMasters& m, bool zeroBookAverages, bool zeroAverages)
{
    ResetSeasonRecords(m, zeroBookAverages, zeroAverages);
    const QString noSanction(10, u' '); // the record's sanction number field
    auto resetRecord = [&](BowlerRec& rec) {
        rec.CardPaidDate = kNoDate;
        rec.SanctionNo = noSanction;
        rec.FeesPaidWhere = 0;
    };
    int n = 0;
    for (int t = 1; t <= teamCount(); ++t) {
        if (TeamRec* rec = teamOf(m, TeamWeek[t][0])) {
            rec->TeamDate = kNoDate;
            rec->SponsorPaid = 0;
        }
        for (int s = 1; s <= positionCount(); ++s) {
            WeekRow& row = BowlerWeek[s][t];
            // The record is looked up by the row's number before that number is set again below.
            if (BowlerRec* rec = bowlerOf(m, row[0]))
                resetRecord(*rec);
            row[0] = float(++n);
            row[1] = float(t);
            row[2] = float(s);
        }
    }
    for (int s = 1; s <= subCount(); ++s)
        if (BowlerRec* rec = bowlerOf(m, SubWeek[s][0]))
            resetRecord(*rec);
    // Every record carries its own number, as a write of each one would leave it.
    for (size_t i = 1; i < m.bowlers.size(); ++i)
        m.bowlers[i].RecNo = int16_t(i);
    // Set before SaveNewSeason takes the bytes of the loaded week.
    WeekNo = 0;
    WeekNo2 = 0;
    WeekComments.clear();
}

bool SaveNewSeason(const SeasonMasters& m)
{
    const QString dir = folder();
    QString configPath;
    QByteArray configBytes;
    // The bytes of the configuration and the start week are built before any file is touched, so a
    // failure here needs no week put back.
    if (!ConstantsFileBytes(configPath, configBytes)) {
        reloadAfterFailure();
        return false;
    }
    WeekFile = kStartWeekFile;
    const QString startPath = plat::findFile(dir, WeekFile);
    // The file may already exist in another spelling; WeekFile takes the name findFile gave, which
    // is the one written below.
    WeekFile = QFileInfo(startPath).fileName();
    const QByteArray weekBytes = WeekFileBytes();

    // The old weeks are set aside under scratch names first (a rename is whole and can be undone),
    // so that no week of the old season is lost until the new one is in place.
    QStringList retired;
    for (const QString& name : WeekFileList()) {
        const QString path = QDir(dir).filePath(name);
        // The start week stays in place because replaceFiles exchanges it together with the other
        // three files.
        if (path == startPath)
            continue;
        const QString aside = path + QStringLiteral(".$$$");
        // A leftover under the scratch name would make the rename fail.
        QFile::remove(aside);
        QFile file(path);
        if (!file.rename(aside)) {
            const QString reason = file.errorString();
            // `retired` holds the weeks renamed so far; the one that failed still has its own
            // name.
            restoreWeeks(retired);
            ShowNotSaved(path, reason);
            reloadAfterFailure();
            return false;
        }
        retired << path;
    }

    QString error;
    QString failed;
    const QList<plat::FileReplacement> files = {
        {configPath, configBytes},
        {plat::findFile(dir, kTeamFile), masterBytes<TeamRec, encodeTeamRec>(m.teams)},
        {plat::findFile(dir, kBowlerFile), masterBytes<BowlerRec, encodeBowlerRec>(m.bowlers)},
        {startPath, weekBytes},
    };
    if (!plat::replaceFiles(files, &error, &failed)) {
        restoreWeeks(retired);
        ShowNotSaved(QFileInfo(failed).fileName(), error);
        reloadAfterFailure();
        return false;
    }

    // The new season is on disk: the scratch files go, the old weeks among them.
    for (const QString& name : plat::listFiles(dir, QStringLiteral("*.$$$")))
        QFile::remove(QDir(dir).filePath(name));
    // Cleared once all four files are written, so a failed save does not pass for a saved one.
    DataChanged = 0;
    EnableDataMenus();
    return true;
}

bool StartNewSeason(bool keepSubs, bool zeroBookAverages, bool zeroAverages)
{
    SeasonMasters masters;
    // Read before anything in memory changes, so a failure here leaves the loaded week as it was.
    if (!ReadSeasonMasters(masters))
        return false;
    if (keepSubs)
        RetCode = 0;
    else
        NumSubs = 0;
    // The order is fixed: compacting drops subs by their status and gives records and rows
    // matching numbers, the reset works on those numbers, and the save writes the result.
    CompactMasterRecords(masters);
    StartSeasonOver(masters, zeroBookAverages, zeroAverages);
    return SaveNewSeason(masters);
}
