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

#include "platform/Files.h"

#include <QDir>
#include <QFile>

#include <algorithm>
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

// "BowlrRec.Tqk" held whole while a routine changes many records: read once, written once. The
// week loader may write records of its own, so the image is written before a week is loaded and
// read again after.
class MasterImage {
public:
    bool read()
    {
        path_ = plat::findFile(QDir::currentPath(), QStringLiteral("BowlrRec.Tqk"));
        bytes_.clear();
        dirty_ = false;
        QFile f(path_);
        if (!f.exists())
            return true;
        if (f.open(QIODevice::ReadOnly))
            bytes_ = f.readAll();
        if (!f.isOpen() || f.error() != QFileDevice::NoError) {
            ShowNotRead(path_, f.errorString());
            return false;
        }
        return true;
    }
    BowlerRec get(int n) const
    {
        QByteArray rec = n >= 1 ? bytes_.mid(qsizetype(n - 1) * BowlerRec::kSize, BowlerRec::kSize) : QByteArray();
        rec.append(QByteArray(BowlerRec::kSize - rec.size(), '\0'));
        return decodeBowlerRec(rec);
    }
    void put(int n, BowlerRec rec)
    {
        if (n < 1)
            return;
        rec.RecNo = int16_t(n);
        const qsizetype at = qsizetype(n - 1) * BowlerRec::kSize;
        if (bytes_.size() < at + BowlerRec::kSize)
            bytes_.append(QByteArray(at + BowlerRec::kSize - bytes_.size(), '\0'));
        bytes_.replace(at, BowlerRec::kSize, encodeBowlerRec(rec));
        dirty_ = true;
    }
    // False when the file could not be written: the user was told and it is as it was.
    bool flush()
    {
        if (!dirty_)
            return true;
        QString error;
        if (!plat::replaceFile(path_, bytes_, &error)) {
            ShowNotSaved(path_, error);
            return false;
        }
        dirty_ = false;
        return true;
    }

private:
    QString path_;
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

// Loads every week file in name order (the start week too, unless `skipStart`), runs `perWeek`
// on it and saves it. A week that does not load is reported and passed over; a save that fails
// ends the walk. The newest week done stays loaded.
bool walkWeeks(bool skipStart, MasterImage& master, const std::function<void(MasterImage&)>& perWeek)
{
    bool saved = true;
    bool newestFailed = false;
    for (const QString& name : WeekFileList()) {
        if (skipStart && IsStartWeek(name))
            continue;
        if (!master.flush()) {
            saved = false;
            break;
        }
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
    BowlerRec rec = master.get(n);
    float w = rec.BookAverage;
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
    rec.BookAverage = w;
    master.put(n, rec);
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
        BowlerRec rec = master.get(n);
        rec.BookAverage = row[kBook];
        master.put(n, rec);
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
            BowlerRec rec = m.get(n);
            rec.BookAverage = 0;
            m.put(n, rec);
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
        return true;
    forEachRow([&](WeekRow& row, bool, int, int) {
        const int n = recordNumber(row[0]);
        BowlerRec rec = master.get(n);
        rec.BookAverage = 0;
        master.put(n, rec);
    });

    // Value 12 of the first week that holds one, for the records the walk leaves without any.
    std::map<int, float> firstBook;
    walkWeeks(false, master, [&](MasterImage& m) {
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
            BowlerRec rec = m.get(n);
            float b = rec.BookAverage;
            const bool underKeep = keep > row[kGames];
            if (underKeep && b == 0 && row[kBook] > 0) {
                b = row[kBook];
                rec.BookAverage = b;
                m.put(n, rec);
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

    if (master.read()) {
        for (const auto& [n, book] : firstBook) {
            BowlerRec rec = master.get(n);
            if (rec.BookAverage == 0) {
                rec.BookAverage = book;
                master.put(n, rec);
            }
        }
        master.flush();
    }
    return true;
}
