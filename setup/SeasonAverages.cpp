// Entering averages and the calculate-or-keep marks across the season's week files.
#include "setup/SeasonAverages.h"

#include "core/Averages.h"
#include "core/FileMessages.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "setup/NewSeason.h"

#include "setup/WeekRows.h"

#include "formats/RecordFieldLookup.h"
#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <map>

namespace {

// Week-row values used here.
constexpr int kSeries = 9;
constexpr int kPins = 10;
constexpr int kGames = 11;
constexpr int kBook = 12;
constexpr int kPriorAvg = 13;
constexpr int kCurAvg = 14;
constexpr int kCurHdcp = 15;
constexpr int kPriorHdcp = 16;
constexpr int kAvgMode = 30;
constexpr int kSubStatus = 34;

using setup_rows::positionCount;
using setup_rows::recordNumber;
using setup_rows::subCount;
using setup_rows::teamCount;

long wholeNumber(float value)
{
    return std::isfinite(value) ? std::lround(value) : 0L;
}

constexpr int kRecNoOffset = tnx::layout::field(kBowlerRecFields, "RecNo").offset;
constexpr int kBookOffset = tnx::layout::field(kBowlerRecFields, "BookAverage").offset;

// "BowlrRec.Tqk" held whole in memory while a routine changes many records, in a record batch of
// the file: the week loader's own reads and writes of records go to the same image, so a walk
// reads the file once. Only the book averages (and the record numbers) are changed here, in place;
// the file is written only when a record changed.
class MasterImage {
public:
    MasterImage()
        : path_(plat::findFile(QDir::currentPath(), QStringLiteral("BowlrRec.Tqk")))
        , batch_(path_)
    {
    }
    // The records as they are now, with whatever the week loader changed.
    bool read()
    {
        dirty_ = false;
        QString error;
        if (!plat::readRecords(path_, bytes_, &error)) {
            ShowNotRead(path_, error);
            return false;
        }
        return true;
    }
    // A record past the end of the file reads as zeros.
    float bookAverage(int n) const
    {
        const qsizetype at = qsizetype(n - 1) * BowlerRec::kSize;
        return n >= 1 && bytes_.size() >= at + BowlerRec::kSize ? plat::getSingle(bytes_, int(at + kBookOffset)) : 0.0f;
    }
    // Writing past the end grows the file with zero records.
    void setBookAverage(int n, float value)
    {
        if (n < 1)
            return;
        const qsizetype at = qsizetype(n - 1) * BowlerRec::kSize;
        if (bytes_.size() >= at + BowlerRec::kSize && plat::getInt16(bytes_, int(at + kRecNoOffset)) == n
            && std::bit_cast<uint32_t>(plat::getSingle(bytes_, int(at + kBookOffset))) == std::bit_cast<uint32_t>(value))
            return;
        if (bytes_.size() < at + BowlerRec::kSize)
            bytes_.append(QByteArray(at + BowlerRec::kSize - bytes_.size(), '\0'));
        plat::putInt16(bytes_, int(at + kRecNoOffset), int16_t(n));
        plat::putSingle(bytes_, int(at + kBookOffset), value);
        dirty_ = true;
    }
    // Hands the changed records to the batch, where the next week load sees them.
    void keep()
    {
        if (dirty_)
            batch_.replace(bytes_);
        dirty_ = false;
    }
    // False when the file could not be written: the user was told and it is as it was.
    bool flush()
    {
        keep();
        QString error;
        if (!batch_.flush(&error)) {
            ShowNotSaved(path_, error);
            return false;
        }
        return true;
    }

private:
    QString path_;
    plat::RecordBatch batch_;
    QByteArray bytes_;
    bool dirty_ = false;
};

// Every roster slot of every team, then every sub: row, whether it is a sub, and its index.
void forEachRow(const std::function<void(WeekRow&, bool sub, int team, int index)>& f)
{
    for (int t = 1; t <= teamCount(); ++t)
        for (int s = 1; s <= positionCount(); ++s)
            f(BowlerWeek[s][t], false, t, s);
    for (int s = 1; s <= subCount(); ++s)
        f(SubWeek[s], true, 0, s);
}

// Loads every week file in week order (the start week too, unless `skipStart`; the pending
// team-count week last), runs `perWeek` on it and saves it, its changed records first. A week that does not load is reported and passed
// over; a save that fails ends the walk, and the records of the weeks after it stay unwritten. The
// newest week done stays loaded.
bool walkWeeks(bool skipStart, MasterImage& master, const std::function<void(MasterImage&)>& perWeek)
{
    bool saved = true;
    bool newestFailed = false;
    for (const QString& name : SeasonWeeksAndPending()) {
        if (skipStart && IsStartWeek(name))
            continue;
        master.keep();
        WeekFile = name;
        RetCode = 0;
        LoadWeekFile();
        newestFailed = RetCode == 2733 || RetCode == 27;
        if (RetCode == 2733)
            ShowBadWeekFile();
        if (newestFailed)
            continue;
        if (!master.read()) {
            saved = false;
            break;
        }
        perWeek(master);
        // The records first: a week is never on disk with averages its records do not hold.
        if (!master.flush() || !SaveWeekFile()) {
            saved = false;
            break;
        }
        StepProgress();
    }
    // What was changed before the walk is written even when no week loaded.
    if (saved)
        saved = master.flush();
    HideProgress();
    if (newestFailed)
        AllowLoadingAnotherWeek();
    return saved;
}

void recomputeRow(WeekRow& row, bool sub, MasterImage& master)
{
    if (sub && row[kSubStatus] != 0)
        return;
    const int n = recordNumber(row[0]);
    float w = master.bookAverage(n);
    if (w != 0) {
        row[kBook] = std::trunc(w);
        return;
    }
    const long u = wholeNumber(row[kGames]);
    const long t = wholeNumber(row[kPins]);
    const long v = LeagueConst.EntAvgGames;
    const long games = std::clamp<long>(LeagueConst.GamesPerSession, 1, 6);
    // Without a threshold there is nothing to compute (and nothing to divide by).
    if (v <= 0 || u < v) {
        row[kBook] = 0;
        return;
    }
    const long k = u - v;
    if (k == 0) {
        w = float(std::trunc(double(t) / double(u)));
    } else if (k >= 1 && k <= games - 1) {
        // The games of this week bowled after the threshold do not count.
        long late = 0;
        for (long g = games - k + 1; g <= games; ++g)
            late += wholeNumber(row[size_t(2 + g)]);
        w = float(std::trunc(double(t - late) / double(v)));
    } else {
        w = 0;
    }
    master.setBookAverage(n, w);
    row[kBook] = std::trunc(w);
}

void recomputeWeek(MasterImage& master)
{
    forEachRow([&](WeekRow& row, bool sub, int, int) { recomputeRow(row, sub, master); });
}

QString rightAligned(long value, int width)
{
    return QString::number(value).rightJustified(width, u' ');
}

} // namespace

std::vector<EntAvgLine> EntAvgLines()
{
    std::vector<EntAvgLine> lines;
    forEachRow([&](WeekRow& row, bool sub, int, int) {
        if (sub && row[kSubStatus] != 0)
            return;
        RecNo = recordNumber(row[0]);
        GetBowlerRec();
        EntAvgLine line;
        line.enteringAverage = int(std::trunc(BowlerRecBuf.BookAverage));
        line.games = int(wholeNumber(row[kGames]));
        line.text = BowlerName.leftJustified(30, u' ', true) + QString(19, u' ')
                    + rightAligned(line.enteringAverage, 3) + QStringLiteral("  ") + rightAligned(line.games, 3)
                    + QStringLiteral("  ");
        // A slot without a name is not listed.
        if (line.text.left(10).trimmed().isEmpty())
            return;
        lines.push_back(line);
    });
    return lines;
}

int NextDueEntAvg(const std::vector<EntAvgLine>& sorted)
{
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].enteringAverage == 0 && sorted[i].games >= LeagueConst.EntAvgGames)
            return int(i);
    return -1;
}

void InitEntAvg()
{
    const QStringList weeks = WeekFileList();
    if (weeks.isEmpty() || weeks.last().compare(WeekFile, Qt::CaseInsensitive) != 0)
        return;
    MasterImage master;
    if (!master.read())
        return;
    forEachRow([&](WeekRow& row, bool, int, int) {
        const int n = recordNumber(row[0]);
        master.setBookAverage(n, row[kBook]);
    });
    master.flush();
}

void RecomputeEnteringAverages()
{
    MasterImage master;
    if (!master.read())
        return;
    recomputeWeek(master);
    master.flush();
}

bool RecomputeEnteringAveragesAllWeeks()
{
    MasterImage master;
    return walkWeeks(true, master, recomputeWeek);
}

bool ZeroEnteringAveragesAllWeeks()
{
    MasterImage master;
    return walkWeeks(true, master, [](MasterImage& m) {
        forEachRow([&](WeekRow& row, bool, int, int) {
            row[kBook] = 0;
            const int n = recordNumber(row[0]);
            m.setBookAverage(n, 0);
        });
    });
}

bool SetCalcKeepAllWeeks()
{
    AskSaveData();
    if (RetCode == 27)
        return false;

    MasterImage master;
    if (!master.read())
        return false;
    forEachRow([&](WeekRow& row, bool, int, int) {
        const int n = recordNumber(row[0]);
        master.setBookAverage(n, 0);
    });

    // Value 12 of the first week that holds one, for the records the walk leaves without any.
    std::map<int, float> firstBook;
    const bool walked = walkWeeks(false, master, [&](MasterImage& m) {
        const float keep = LeagueConst.KeepAvgGames;
        const float night = LeagueConst.GamesPerSession;
        forEachRow([&](WeekRow& row, bool sub, int team, int index) {
            if (sub)
                SubIdx = int16_t(index);
            else {
                TeamIdx = int16_t(team);
                BowlerIdx = int16_t(index);
            }
            const int n = recordNumber(row[0]);
            if (n != 0 && row[kBook] > 0)
                firstBook.emplace(n, row[kBook]);
            float b = m.bookAverage(n);
            const bool underKeep = keep > row[kGames];
            if (underKeep && b == 0 && row[kBook] > 0) {
                b = row[kBook];
                m.setBookAverage(n, b);
            }
            if (b > 0 && underKeep) {
                row[kAvgMode] = 2;
                row[kBook] = row[kPriorAvg] = row[kCurAvg] = b;
                sub ? ComputeSubHandicap() : ComputeBowlerHandicap();
                row[kPriorHdcp] = row[kCurHdcp];
            }
            if (row[kSeries] > 0) {
                // The average before this week: the totals less this week's games.
                const float pins = row[kPins];
                const float games = row[kGames];
                row[kPins] -= row[kSeries];
                row[kGames] -= night;
                sub ? ComputeSubAverage() : ComputeBowlerAverage();
                row[kPriorAvg] = row[kCurAvg];
                row[kPriorHdcp] = row[kCurHdcp];
                row[kPins] = pins;
                row[kGames] = games;
            }
            sub ? ComputeSubAverage() : ComputeBowlerAverage();
            row[kAvgMode] = 1;
            if (underKeep && b > 0)
                row[kAvgMode] = 2;
        });
    });

    if (!master.read())
        return false;
    for (const auto& [n, book] : firstBook) {
        if (master.bookAverage(n) == 0)
            master.setBookAverage(n, book);
    }
    return master.flush() && walked;
}
