#include "formats/WeekText.h"

#include "platform/ItemReader.h"
#include "platform/OldRuntime.h"
#include "platform/TextWriter.h"
#include "platform/Win1252.h"

#include <QStringList>

#include <cmath>

namespace {

constexpr char kCrLf[] = "\r\n";
// The fixed markers the writer puts after the values: 1, 2, 3, 4, 5 at these positions.
constexpr std::array<int, 5> kMarkerPositions = {30, 43, 56, 68, 80};

void stepOn(const std::function<void()>& step)
{
    if (step)
        step();
}

void putRow(plat::TextWriter& out, const WeekRow& row)
{
    for (float v : row)
        out.printNumber(v);
    out.endLine();
}

} // namespace

QByteArray EncodeWeekText(const WeekText& week, const std::function<void()>& step)
{
    const size_t rows = week.teams.size() + week.bowlers.size() + week.subs.size();
    plat::TextWriter out(static_cast<qsizetype>(1024 + rows * kWeekRowValues * 10 + kHiScoreLists * 200)
                         + week.comments.size());

    out.printText("QM , ");
    out.printText(week.version);
    out.printText(" , ");
    out.printText(week.date);
    out.endLine();

    std::array<int16_t, kWeekHeaderValues + 1> integers{};
    std::array<bool, kWeekHeaderValues + 1> isSingle{};
    for (int pos : kWeekIntegerPositions)
        integers[pos] = week.integers[pos];
    for (int pos : kWeekSinglePositions)
        isSingle[pos] = true;
    for (size_t i = 0; i < kMarkerPositions.size(); ++i)
        integers[kMarkerPositions[i]] = static_cast<int16_t>(i + 1);
    for (int pos = 1; pos <= kWeekHeaderValues; ++pos) {
        if (isSingle[pos])
            out.printNumber(week.singles[pos]);
        else
            out.printNumber(integers[pos]);
    }
    out.endLine();

    for (const WeekRow& row : week.teams) {
        putRow(out, row);
        stepOn(step);
    }
    // The bowler rows are written team by team; the progress steps once per team.
    const size_t perTeam = week.teams.empty() ? 0 : week.bowlers.size() / week.teams.size();
    for (size_t t = 0; t < week.teams.size(); ++t) {
        for (size_t p = 0; p < perTeam; ++p)
            putRow(out, week.bowlers[t * perTeam + p]);
        stepOn(step);
    }
    for (const WeekRow& row : week.subs) {
        putRow(out, row);
        stepOn(step);
    }
    for (int list = 1; list <= kHiScoreLists; ++list) {
        for (int place = 1; place <= kHiScorePlaces; ++place) {
            out.printNumber(week.highs[place][list].RecNo);
            out.printNumber(week.highs[place][list].Score);
            stepOn(step);
        }
        out.endLine();
    }

    // The comments end with one line end. The reader gives every line back with its line end, so
    // one is added only where the text lacks it: saving and loading again gives the same file,
    // and an empty text is one empty line.
    out.printText(week.comments);
    if (!week.comments.endsWith(QLatin1String(kCrLf)))
        out.endLine();
    return out.take();
}

WeekTextRead DecodeWeekText(const QByteArray& bytes, WeekText& week, const std::function<void()>& step)
{
    plat::ItemReader in(bytes);

    // Line 1: the edition tag, the version text and the week's date. The version text may hold a
    // comma where a decimal comma was written: every item between the tag and the date belongs
    // to it.
    QString line;
    if (!in.readLine(line))
        return WeekTextRead::Failed;
    plat::ItemReader header(plat::toWin1252(line));
    QStringList items;
    for (QString item; !header.atEnd() && header.readString(item);)
        items << item;
    if (items.isEmpty())
        items << QString();
    // An empty date leaves nothing after the last comma; it reads back as the empty text it was.
    if (line.trimmed().endsWith(u','))
        items << QString();
    if (items.first() != QLatin1String("QM"))
        return WeekTextRead::Refused;
    if (items.size() < 3)
        return WeekTextRead::Failed;
    // A version item or a date with a comma, a double quote or outer blanks (possible only in a
    // quoted item written elsewhere) would be written back as text this reader splits, unquotes or
    // trims: such a week is not taken.
    const auto writtenBackAsRead = [](const QString& item) {
        return !item.contains(u',') && !item.contains(u'"') && item == item.trimmed();
    };
    for (qsizetype i = 1; i < items.size(); ++i)
        if (!writtenBackAsRead(items[i]))
            return WeekTextRead::Failed;
    week.version = items.mid(1, items.size() - 2).join(u'.');
    week.versionNumber = static_cast<float>(plat::Val(week.version));
    week.date = items.last();

    // Line 2: positions 1 to 77 are read, the rest of the line is skipped.
    if (!in.readLine(line))
        return WeekTextRead::Failed;
    plat::ItemReader values(plat::toWin1252(line));
    std::array<bool, kWeekHeaderValuesRead + 1> isInteger{}, isSingle{};
    for (int pos : kWeekIntegerPositions)
        isInteger[pos] = true;
    for (int pos : kWeekSinglePositions)
        isSingle[pos] = true;
    for (int pos = 1; pos <= kWeekHeaderValuesRead; ++pos) {
        float ignored = 0;
        const bool ok = isInteger[pos] ? values.readInteger(week.integers[pos])
            : isSingle[pos]            ? values.readSingle(week.singles[pos])
                                       : values.readSingle(ignored);
        if (!ok)
            return WeekTextRead::Failed;
    }
    // The counts size the rows that follow and must fit the tables.
    const int teams = week.integers[kWeekTeamsPosition];
    const int positions = week.integers[kWeekPositionsPosition];
    const int subs = week.integers[kWeekSubsPosition];
    if (teams < 0 || teams > kMaxTeams || positions < 0 || positions > kMaxPositions || subs < 0 || subs > kMaxSubs)
        return WeekTextRead::Failed;

    auto readRow = [&](WeekRow& row) {
        for (float& v : row)
            if (!in.readSingle(v) || !std::isfinite(v))
                return false;
        // The record number, team and place are taken as Integers wherever they are used.
        for (int i : kWeekRowIntegerValues)
            if (row[i] < -32768.0f || row[i] > 32767.0f)
                return false;
        return true;
    };
    week.teams.resize(teams);
    for (WeekRow& row : week.teams) {
        if (!readRow(row))
            return WeekTextRead::Failed;
        stepOn(step);
    }
    week.bowlers.resize(size_t(teams) * positions);
    for (int t = 0; t < teams; ++t) {
        for (int p = 0; p < positions; ++p)
            if (!readRow(week.bowlers[size_t(t) * positions + p]))
                return WeekTextRead::Failed;
        stepOn(step);
    }
    week.subs.resize(subs);
    for (WeekRow& row : week.subs) {
        if (!readRow(row))
            return WeekTextRead::Failed;
        stepOn(step);
    }

    for (int list = 1; list <= kHiScoreLists; ++list) {
        for (int place = 1; place <= kHiScorePlaces; ++place) {
            HiScore& h = week.highs[place][list];
            if (!in.readInteger(h.RecNo) || !in.readInteger(h.Score))
                return WeekTextRead::Failed;
            stepOn(step);
        }
    }

    // The last number must have ended at its line end: a file cut inside it is cut short, not a
    // smaller score.
    if (in.position() == 0 || (bytes[in.position() - 1] != '\n' && bytes[in.position() - 1] != '\r'))
        return WeekTextRead::Failed;

    // The last number took its line end with it: every remaining line is comment text, each
    // with a line end.
    week.comments.clear();
    while (!in.atEnd()) {
        if (!in.readLine(line))
            return WeekTextRead::Failed;
        week.comments += line;
        week.comments += QLatin1String(kCrLf);
    }
    return WeekTextRead::Read;
}
