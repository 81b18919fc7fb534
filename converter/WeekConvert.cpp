// Old week file (text, free-format numbers separated by blanks, commas or line ends; only the
// first line's layout matters): the week date and the version on line 1, 35 header values, 41
// values per team row, per bowler row (team by team, position by position) and per sub row, 20
// high-score lists of 12 places (record number, score), then comments that are not carried.
//
// New week file: the current format, written here with the print forms of the platform layer.
// Line 1 is "QM," the version ",", the date; line 2 holds 80 values of which 24 to 80 are zero;
// the rows have 46 values; the 20 high-score lines follow; the file has no comments.
#include "converter/WeekConvert.h"

#include "converter/RecordConvert.h"

#include "platform/Files.h"
#include "platform/ItemReader.h"
#include "platform/OldRuntime.h"
#include "platform/TextWriter.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace conv {

namespace {

// A field of an older record: where it lies and whether it is text.
struct FieldSpan {
    int offset, length;
    bool text;
};
#define TNX_OLD_FIELD_SPAN(offset, kind, length, name) FieldSpan{offset, length, std::string_view(#kind) == "TEXT"},
const std::vector<FieldSpan> kOldTeamSpans{OLD_TEAM_REC_FIELDS(TNX_OLD_FIELD_SPAN)};
const std::vector<FieldSpan> kOldBowlerSpans{OLD_BOWLER_REC_FIELDS(TNX_OLD_FIELD_SPAN)};
#undef TNX_OLD_FIELD_SPAN

// A record the end of its file cuts reads blank where it is cut, as a record wholly past the end
// does: its text there blanks, its numbers zero. The record's number goes into `cut`.
const QByteArray& blankCutTail(const RecordImage& file, int recNo, QByteArray& bytes, const std::vector<FieldSpan>& spans,
                               std::set<int>& cut)
{
    const int present = file.presentBytes(recNo);
    if (present >= bytes.size())
        return bytes;
    cut.insert(recNo);
    for (const FieldSpan& f : spans)
        if (f.text)
            for (int i = std::max(f.offset, present); i < f.offset + f.length && i < bytes.size(); ++i)
                bytes[i] = ' ';
    return bytes;
}

// Header items read as Integers; the others are Singles.
bool isIntegerItem(int item) { return item <= 22 || item == 28; }

// The line of the file that byte `pos` lies on, from 1 (CR LF, LF and a lone CR end lines).
int lineAt(const QByteArray& bytes, qsizetype pos)
{
    pos = std::min(pos, bytes.size() - 1);
    int line = 1;
    for (qsizetype i = 0; i < pos; ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

ReadStop stopAt(const plat::ItemReader& in, const QByteArray& bytes, QString part)
{
    ReadStop stop;
    stop.reason = in.atEnd() ? QStringLiteral("the file ends early") : QStringLiteral("an item is no number");
    stop.line = lineAt(bytes, in.position());
    stop.part = std::move(part);
    return stop;
}

bool readRow(plat::ItemReader& in, OldWeekRow& row)
{
    for (float& v : row)
        if (!in.readSingle(v))
            return false;
    return true;
}

// A record number held in a row as a Single; nothing when it is not a whole record number that
// fits the 16-bit numbers of the files.
std::optional<int> recordNumberOf(float value)
{
    if (!std::isfinite(value) || value > 32767.0f || value < -32768.0f)
        return std::nullopt;
    return int(plat::RoundHalfEven(value));
}

std::optional<int16_t> wholeNumberOf(float value)
{
    if (!std::isfinite(value) || value > 32767.0f || value < -32768.0f)
        return std::nullopt;
    return plat::CInt(value);
}

} // namespace

int OldWeek::countedSubs() const
{
    int count = 0;
    for (int s = 1; s <= subs(); ++s)
        count += subWritten(s) ? 1 : 0;
    return count;
}

QString ReadStop::text() const
{
    if (ok())
        return QString();
    if (line <= 0)
        return reason;
    return QStringLiteral("%1 at line %2, in %3").arg(reason).arg(line).arg(part);
}

RecordFiles::RecordFiles(const QString& sourceFolder, const QString& destFolder)
    : OldTeams(plat::findFile(sourceFolder, QStringLiteral("TeamRec.Tnk")), 90),
      NewTeams(plat::findFile(destFolder, QStringLiteral("TeamRec.Tqk")), 72),
      OldBowlers(plat::findFile(sourceFolder, QStringLiteral("BowlrRec.Tnk")), 230),
      NewBowlers(plat::findFile(destFolder, QStringLiteral("BowlrRec.Tqk")), 384),
      OldSubs(plat::findFile(sourceFolder, QStringLiteral("SubRec.Tnk")), 230)
{
}

void DimConvertTables(ConvertTables& tables)
{
    tables.Week = OldWeek();
    tables.LastBowler = 0;
    tables.Bowler1000 = false;
}

ReadStop ReadOldWeekFile(const QString& path, OldWeek& week)
{
    ReadStop stop;
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        stop.reason = QStringLiteral("the file is missing");
        return stop;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        stop.reason = QStringLiteral("the file cannot be read: ") + file.errorString();
        return stop;
    }
    const QByteArray bytes = file.readAll();
    plat::ItemReader in(bytes);

    // Line 1: the date (a quoted text, or the text up to the first comma), then the version, the
    // rest of the line, where a decimal comma may stand for the point.
    QString line;
    if (!in.readLine(line))
        return stopAt(in, bytes, QStringLiteral("the first line"));
    const QByteArray first = plat::toWin1252(line);
    plat::ItemReader dateItem(first);
    QString date;
    if (!dateItem.readString(date))
        date.clear();
    week.WeekDate = date.leftJustified(10, u' ', true);
    QString version = plat::fromWin1252(first.mid(dateItem.position()));
    if (const qsizetype comma = version.indexOf(u','); comma >= 0)
        version[comma] = u'.';
    week.Version = static_cast<float>(plat::Val(version));

    for (int item = 1; item <= kOldHeaderItems; ++item) {
        bool ok;
        if (isIntegerItem(item)) {
            int16_t value = 0;
            ok = in.readInteger(value);
            week.Item[item] = value;
        } else {
            ok = in.readSingle(week.Item[item]);
        }
        if (!ok)
            return stopAt(in, bytes, QStringLiteral("the header values"));
    }
    const auto tooMany = [&](const QString& what) {
        stop.reason = what;
        stop.line = lineAt(bytes, in.position());
        stop.part = QStringLiteral("the header values");
        return stop;
    };
    if (week.teams() < 0 || week.positions() < 0 || week.subs() < 0)
        return tooMany(QStringLiteral("a count is negative"));
    if (week.teams() > kMaxTeams)
        return tooMany(QStringLiteral("more than %1 teams").arg(kMaxTeams));
    if (week.positions() > kMaxPositions)
        return tooMany(QStringLiteral("more than %1 positions").arg(kMaxPositions));
    if (week.subs() > kMaxSubs)
        return tooMany(QStringLiteral("more than %1 subs").arg(kMaxSubs));

    for (int t = 1; t <= week.teams(); ++t)
        if (!readRow(in, week.TeamRows[t]))
            return stopAt(in, bytes, QStringLiteral("the row of team %1").arg(t));
    for (int t = 1; t <= week.teams(); ++t)
        for (int p = 1; p <= week.positions(); ++p)
            if (!readRow(in, week.BowlerRows[t][p]))
                return stopAt(in, bytes, QStringLiteral("the row of team %1, position %2").arg(t).arg(p));
    for (int s = 1; s <= week.subs(); ++s) {
        OldWeekRow& row = week.SubRows[s];
        if (!readRow(in, row))
            return stopAt(in, bytes, QStringLiteral("the row of sub %1").arg(s));
        // A deleted sub names no record.
        if (row[35] == 2)
            row[0] = 0;
    }
    for (int list = 1; list <= kHiScoreLists; ++list) {
        for (int place = 1; place <= kHiScorePlaces; ++place) {
            HiScore& h = week.HiScores[list][place];
            if (!in.readInteger(h.RecId) || !in.readInteger(h.Score))
                return stopAt(in, bytes, QStringLiteral("high-score list %1").arg(list));
        }
    }
    // What follows is the week's comments, which are not carried.
    if (week.Item[4] == 0)
        week.Item[5] = 0;
    return stop;
}

void RaiseLastBowler(const OldWeek& week, ConvertTables& tables)
{
    for (int t = 1; t <= week.teams(); ++t) {
        for (int p = 1; p <= week.positions(); ++p) {
            const float n = week.BowlerRows[t][p][0];
            if (n > tables.LastBowler && n < kSubNumbers)
                tables.LastBowler = plat::CInt(n);
            else if (n == kSubNumbers)
                tables.Bowler1000 = true;
        }
    }
}

std::vector<std::pair<QString, ReadStop>> FindLastBowler(ConvertTables& tables, const QString& sourceFolder,
                                                         const QStringList& names)
{
    std::vector<std::pair<QString, ReadStop>> failed;
    for (const QString& name : names) {
        ReadStop stop = ReadOldWeekFile(plat::findFile(sourceFolder, name), tables.Week);
        if (stop.ok())
            RaiseLastBowler(tables.Week, tables);
        else
            failed.emplace_back(name, std::move(stop));
    }
    return failed;
}

NewWeekRow TeamRowOf(const OldWeekRow& old)
{
    NewWeekRow row{};
    for (int i = 0; i <= 22; ++i)
        row[i] = old[i];
    float handicap = 0;
    for (int game = 0; game < 6; ++game) {
        row[23 + game] = old[29 + game];
        handicap += old[29 + game];
    }
    row[29] = handicap;
    row[30] = old[39];
    row[31] = old[37];
    row[32] = old[35];
    return row;
}

NewWeekRow BowlerRowOf(const OldWeekRow& old)
{
    NewWeekRow row{};
    for (int i = 0; i <= 16; ++i)
        row[i] = old[i];
    row[17] = old[18];
    row[18] = old[20];
    row[19] = old[19];
    for (int i = 20; i <= 31; ++i)
        row[i] = old[i + 1];
    for (int i = 33; i <= 37; ++i)
        row[i] = old[i + 1];
    row[38] = old[17];
    return row;
}

NewWeekRow SubRowOf(const OldWeekRow& old)
{
    // A sub's row keeps its high series scratch before its high game handicap.
    NewWeekRow row = BowlerRowOf(old);
    row[18] = old[19];
    row[19] = old[20];
    return row;
}

int OldSubIndex(int oldNumber)
{
    if (oldNumber > 3000)
        oldNumber -= 1000;
    if (oldNumber > 2000)
        oldNumber -= 1000;
    return oldNumber - kSubNumbers;
}

bool SubNumbers(const OldWeek& week, int16_t subBase, std::map<int, int16_t>& numbers)
{
    numbers.clear();
    bool fits = true;
    const auto add = [&](float value) {
        const std::optional<int> n = recordNumberOf(value);
        if (!n) {
            fits = value <= kSubNumbers && fits;
            return;
        }
        if (*n <= kSubNumbers || numbers.count(*n))
            return;
        const int renumbered = subBase + OldSubIndex(*n);
        if (renumbered > 32767)
            fits = false;
        else
            numbers[*n] = int16_t(renumbered);
    };
    for (int t = 1; t <= week.teams(); ++t)
        for (int p = 1; p <= week.positions(); ++p)
            add(week.BowlerRows[t][p][0]);
    for (int s = 1; s <= week.subs(); ++s)
        if (week.subWritten(s))
            add(week.SubRows[s][0]);
    for (int list = 1; list <= kHiScoreLists; ++list)
        for (int place = 1; place <= kHiScorePlaces; ++place)
            add(week.HiScores[list][place].RecId);
    return fits;
}

NewWeekFile BuildNewWeekFile(const ConvertTables& tables, const RecordFiles& files)
{
    NewWeekFile out;
    const OldWeek& w = tables.Week;
    std::map<int, int16_t> subs;
    if (!SubNumbers(w, tables.subBase(), subs)) {
        out.fault = QStringLiteral("a record number is too large");
        return out;
    }

    // Every sub the week names, from its row or from a high-score list alone (a sub deleted
    // during the season still holding a high score), gets its record under its new number.
    QByteArray bytes;
    for (const auto& [oldNumber, newNumber] : subs) {
        const int index = OldSubIndex(oldNumber);
        OldBowlerRec old;
        if (files.OldSubs.read(index, bytes))
            old = decodeOldBowlerRec(blankCutTail(files.OldSubs, index, bytes, kOldBowlerSpans, out.cutSubs));
        else
            out.emptySubs.insert(index);
        out.oldSubs.insert(index);
        out.bowlerRecords.emplace_back(newNumber, encodeBowlerRec(ConvertSubRec(old, newNumber)));
    }

    const int rows = w.teams() * (w.positions() + 1) + w.subs();
    plat::TextWriter text(1024 + rows * kNewRowValues * 10 + kHiScoreLists * 200);
    text.printText("QM");
    text.printText(",");
    text.printNumber(w.Version);
    text.printText(",");
    text.printText(w.WeekDate);
    text.endLine();

    std::array<int16_t, kLineTwoValues + 1> line2{};
    // Line 2 position <- old header item.
    constexpr std::array<std::pair<int, int>, 19> kCarried = {{
        {1, 1},   {2, 2},   {3, 6},   {5, 4},   {6, 5},   {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11},
        {12, 12}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18}, {18, 19}, {19, 20}, {20, 21},
    }};
    for (const auto& [position, item] : kCarried)
        line2[position] = int16_t(w.Item[item]);
    line2[4] = int16_t(w.countedSubs());
    for (int position = 21; position <= 23; ++position) {
        const std::optional<int16_t> whole = wholeNumberOf(w.Item[position + 2]);
        if (!whole) {
            out.fault = QStringLiteral("a header value is too large");
            return out;
        }
        line2[position] = *whole;
    }
    for (int position = 1; position <= kLineTwoValues; ++position)
        text.printNumber(line2[position]);
    text.endLine();

    const auto putRow = [&](const NewWeekRow& row) {
        for (float v : row)
            text.printNumber(v);
        text.endLine();
    };
    // A bowler or sub row: renumbered when it names a sub, its record converted, index 39 telling
    // a bowler's record (1) from a sub's (2). A row naming no record is written as it stands.
    const auto personRow = [&](NewWeekRow row) -> std::optional<NewWeekRow> {
        const float value = row[0];
        if (value <= 0) {
            row[39] = 0;
            return row;
        }
        const std::optional<int> n = recordNumberOf(value);
        if (!n)
            return std::nullopt;
        if (*n < 1) {
            row[39] = 0;
            return row;
        }
        if (*n > kSubNumbers) {
            row[0] = subs.at(*n);
            row[39] = 2;
            return row;
        }
        OldBowlerRec old;
        if (files.OldBowlers.read(*n, bytes))
            old = decodeOldBowlerRec(blankCutTail(files.OldBowlers, *n, bytes, kOldBowlerSpans, out.cutBowlers));
        else
            out.emptyBowlers.insert(*n);
        out.oldBowlers.insert(*n);
        out.bowlerRecords.emplace_back(*n, encodeBowlerRec(ConvertBowlerRec(old, int16_t(*n))));
        row[39] = 1;
        return row;
    };

    for (int t = 1; t <= w.teams(); ++t) {
        // A team keeps its number; a row naming no record is written as it stands.
        const std::optional<int> n = recordNumberOf(w.TeamRows[t][0]);
        if (!n) {
            out.fault = QStringLiteral("the row of team %1 names no record").arg(t);
            return out;
        }
        if (*n >= 1) {
            OldTeamRec old;
            if (files.OldTeams.read(*n, bytes))
                old = decodeOldTeamRec(blankCutTail(files.OldTeams, *n, bytes, kOldTeamSpans, out.cutTeams));
            else
                out.emptyTeams.insert(*n);
            out.oldTeams.insert(*n);
            out.teamRecords.emplace_back(*n, encodeTeamRec(ConvertTeamRec(old)));
        }
        putRow(TeamRowOf(w.TeamRows[t]));
    }
    for (int t = 1; t <= w.teams(); ++t) {
        for (int p = 1; p <= w.positions(); ++p) {
            const std::optional<NewWeekRow> row = personRow(BowlerRowOf(w.BowlerRows[t][p]));
            if (!row) {
                out.fault = QStringLiteral("the row of team %1, position %2 names no record").arg(t).arg(p);
                return out;
            }
            putRow(*row);
        }
    }
    for (int s = 1; s <= w.subs(); ++s) {
        if (!w.subWritten(s))
            continue;
        const std::optional<NewWeekRow> row = personRow(SubRowOf(w.SubRows[s]));
        if (!row) {
            out.fault = QStringLiteral("the row of sub %1 names no record").arg(s);
            return out;
        }
        putRow(*row);
    }
    for (int list = 1; list <= kHiScoreLists; ++list) {
        for (int place = 1; place <= kHiScorePlaces; ++place) {
            const HiScore& h = w.HiScores[list][place];
            text.printNumber(h.RecId > kSubNumbers ? subs.at(h.RecId) : h.RecId);
            text.printNumber(h.Score);
        }
        text.endLine();
    }
    out.text = text.take();
    return out;
}

bool WriteNewWeekFile(const ConvertTables& tables, RecordFiles& files, const QString& path, NewWeekFile& week,
                      QString* error)
{
    week = BuildNewWeekFile(tables, files);
    if (!week.fault.isEmpty()) {
        *error = week.fault;
        return false;
    }
    // The records first: a week file on disk never names a record that is not there.
    for (const auto& [n, bytes] : week.teamRecords)
        files.NewTeams.write(n, bytes);
    for (const auto& [n, bytes] : week.bowlerRecords)
        files.NewBowlers.write(n, bytes);
    for (RecordImage* image : {&files.NewTeams, &files.NewBowlers}) {
        QString reason;
        if (!image->save(&reason)) {
            *error = QFileInfo(image->path()).fileName() + QStringLiteral(" could not be saved: ") + reason;
            return false;
        }
    }
    QString reason;
    if (!plat::writeScratchFile(path, week.text, &reason)) {
        *error = QFileInfo(path).fileName() + QStringLiteral(" could not be saved: ") + reason;
        return false;
    }
    return true;
}

QString NewWeekFileName(const QString& oldName)
{
    return oldName.chopped(std::min<qsizetype>(2, oldName.size())) + QStringLiteral("ql");
}

} // namespace conv
