/*
 * Turns the loaded week's rows into fixed-width score lines for the paper, or prints a pre-set
 * layout, in the open text report. For the configured report a line is built first and its sort
 * key is then cut back out of the finished text, so the column positions bind writers and keys
 * together. The lines pass through scratch files, which have to be made before PrintNewsFiles is
 * called. The pre-set report does without them: it clears the season's high-score lists, refills
 * them from the week, prints them and puts the season back.
 */
#include "reports/NewsFiles.h"

#include "core/Dates.h"
#include "core/FileMessages.h"
#include "core/HiScores.h"
#include "core/MasterRecords.h"
#include "core/Standings.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "platform/Win1252.h"
#include "reports/ExchangeSort.h"
#include "reports/Highs.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Row values read here.
enum : int {
    kRecNo = 0,
    kGame1 = 3,
    kSeries = 9,
    kSexClass = 31,
};

constexpr int kNameWidth = 30;
// The 10 characters after the name hold the game at offsets 30 to 33, a blank, the series at 35 to
// 38 and a last blank.
constexpr int kLineWidth = 40;

// The stored counts are clamped before they serve as loop limits: too large a count cannot run
// past the maximum, and a negative one becomes 0, so the loop is skipped.
int Teams() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
int Positions() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int Subs() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }
int Games() { return std::clamp<int>(LeagueConst.GamesPerSession, 0, 6); }

// The highest game of the night, starting from 0.
float BestGame(const WeekRow& row)
{
    float best = 0;
    for (int g = 1; g <= Games(); ++g)
        best = std::max(best, row[static_cast<size_t>(kGame1 + g - 1)]);
    return best;
}

QString ScoreField(float score)
{
    return plat::RightIn(4, plat::TrimmedNumber(score));
}

// Columns 31-34 and 36-39 of a line whose name fills columns 1-30; false when neither score
// reached its minimum (the fields stay blank).
bool PutScores(QString& line, const WeekRow& row, int gameMinimum, int seriesMinimum)
{
    bool any = false;
    const float game = BestGame(row);
    if (game >= static_cast<float>(gameMinimum)) {
        // replace takes out four characters and puts in whatever it is given, so the field has to
        // be exactly four wide; otherwise the series and the columns the keys read would shift.
        line.replace(30, 4, ScoreField(game));
        any = true;
    }
    if (row[kSeries] >= static_cast<float>(seriesMinimum)) {
        line.replace(35, 4, ScoreField(row[kSeries]));
        any = true;
    }
    return any;
}

QString NameField(QString name)
{
    // NUL characters left in a stored name become blanks. Padding and cutting to 30 then gives
    // each line the same score columns, however long the name is.
    name.replace(QChar(0), u' ');
    return name.leftJustified(kNameWidth, u' ', true);
}

int16_t RecordNo(const WeekRow& row)
{
    return plat::CInt(std::clamp(static_cast<double>(row[kRecNo]), -32768.0, 32767.0));
}

// Largest keys first; the exchange pass swaps equal keys as well.
std::vector<int> FallingOrder(const std::vector<double>& keys)
{
    // The result lists positions in keys, not the keys themselves, so callers can use one order
    // for their parallel lists of lines and classes.
    return NotAfterExchangeOrder(keys, [](double a, double b) { return a > b; });
}

// The file written whole; when it cannot be, the user is told and no older copy is left to be
// printed in its place.
void WriteNewsFile(const char* name, const QStringList& lines)
{
    // An empty list gives 0 bytes; FileHoldsLines takes such a file as one without lines, and the
    // heading of a bowler part is then left out.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += plat::toWin1252(line) + "\r\n";
    const QString path = plat::findFile(QDir::currentPath(), QString::fromLatin1(name));
    QString why;
    if (plat::writeScratchFile(path, bytes, &why))
        return;
    QFile::remove(path);
    ShowNotSaved(path, why);
}

// The number of a field: blanks anywhere are passed over (Val), a blank field is 0.
double FieldNumber(QStringView field)
{
    return plat::Val(field);
}

bool FileHoldsLines(const char* name)
{
    const QString path = plat::findFile(QDir::currentPath(), QString::fromLatin1(name));
    return QFile(path).size() > 0;
}

} // namespace

double TeamNewsKey(QStringView line)
{
    return FieldNumber(line.mid(35, 5));
}

double BowlerNewsKey(QStringView line)
{
    // Game and series digits run together, so the game decides first among lines with both. A lone
    // score stays small: a game of 300 without a series gives 300 and comes after a lone series of
    // 680, while 200 with 550 gives 200550 and precedes both.
    return FieldNumber(line.mid(31, 8));
}

namespace {

void WriteTeamNews()
{
    std::vector<QString> lines;
    std::vector<double> keys;
    for (int team = 1; team <= Teams(); ++team) {
        const WeekRow& row = TeamWeek[static_cast<size_t>(team)];
        RecNo = RecordNo(row);
        GetTeamRec();
        QString line = NameField(TeamRecBuf.TeamName) + QString(kLineWidth - kNameWidth, u' ');
        if (!PutScores(line, row, LeagueConst.NewsTeamGame, LeagueConst.NewsTeamSeries))
            line.clear();
        // The key comes from the text, not from the row, so a series under its minimum does not
        // count. With a minimum of 2400, a team listed for its game with a series of 2350 gets key
        // 0 and sorts behind the teams with a series.
        keys.push_back(TeamNewsKey(line));
        lines.push_back(line);
    }
    QStringList written;
    for (const int i : FallingOrder(keys))
        if (!lines[static_cast<size_t>(i)].isEmpty())
            written << lines[static_cast<size_t>(i)];
    WriteNewsFile(kTeamNewsFile, written);
}

void WriteBowlerNews()
{
    const ConstantRec& c = LeagueConst;
    std::vector<QString> lines;
    std::vector<double> keys;
    std::vector<int> classes;
    const auto collect = [&](const WeekRow& row) {
        RecNo = RecordNo(row);
        GetBowlerRec();
        // A position without a name leaves before anything is added, which keeps lines, keys and
        // classes equally long.
        if (BowlerName.trimmed().isEmpty())
            return;
        const int sexClass = plat::CInt(std::clamp(static_cast<double>(row[kSexClass]), -32768.0, 32767.0));
        // An odd class is measured against the men's minimums and an even one against the women's.
        // This picks the minimums only; the file is chosen after the sort, where classes other
        // than 1 and 2 drop out.
        const bool man = sexClass % 2 != 0;
        QString line = NameField(BowlerName) + QString(kLineWidth - kNameWidth, u' ');
        PutScores(line, row, man ? c.NewsMaleGame : c.NewsFemaleGame, man ? c.NewsMaleSeries : c.NewsFemaleSeries);
        keys.push_back(BowlerNewsKey(line));
        lines.push_back(line);
        classes.push_back(sexClass);
    };
    for (int team = 1; team <= Teams(); ++team)
        for (int position = 1; position <= Positions(); ++position)
            collect(BowlerWeek[static_cast<size_t>(position)][static_cast<size_t>(team)]);
    for (int sub = 1; sub <= Subs(); ++sub)
        collect(SubWeek[static_cast<size_t>(sub)]);

    QStringList men;
    QStringList women;
    for (const int i : FallingOrder(keys)) {
        const size_t k = static_cast<size_t>(i);
        if (!(keys[k] > 0))
            continue;
        if (classes[k] == 1)
            men << lines[k];
        else if (classes[k] == 2)
            women << lines[k];
    }
    // Both files are replaced on each run, even when only one bowler part is chosen.
    WriteNewsFile(kMenNewsFile, men);
    WriteNewsFile(kWomenNewsFile, women);
}

} // namespace

void MakeNewsFiles()
{
    // The master records read once for all three runs.
    const MasterRecordsInMemory records;
    if (LeagueConst.NewsTeams == 1)
        WriteTeamNews();
    if (LeagueConst.NewsMen == 1)
        WriteBowlerNews();
    if (LeagueConst.NewsWomen == 1)
        WriteBowlerNews();
}

void MakeTeamNews()
{
    const MasterRecordsInMemory records;
    WriteTeamNews();
}

void MakeBowlerNews()
{
    const MasterRecordsInMemory records;
    WriteBowlerNews();
}

QStringList ReadNewsFile(const char* name)
{
    QFile file(plat::findFile(QDir::currentPath(), QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringList lines;
    // Splitting at the line feed and then dropping a carriage return accepts both kinds of line
    // end. An empty file splits into one empty piece, which is removed below, so the result is an
    // empty list.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << plat::fromWin1252(line);
    }
    // After the last line end.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void PrintNewsFiles()
{
    const ConstantRec& c = LeagueConst;
    plat::ReportLineWriter& out = ScreenTxt();
    if (c.NewsTeams == 1 || c.NewsMen == 1 || c.NewsWomen == 1) {
        const QString rule(39, u'=');
        out.text(WeekDate).endLine();
        // The team heading and rule are printed even if the file is missing or empty; the men's
        // and women's parts need lines in their file first.
        if (c.NewsTeams == 1 && c.NewsTeamLines > 0) {
            out.tab(13).text(u"Team High Scores").endLine();
            out.text(rule).endLine();
            const QStringList teams = ReadNewsFile(kTeamNewsFile);
            for (qsizetype i = 0; i < teams.size() && i < c.NewsTeamLines; ++i)
                out.text(teams[i]).endLine();
        }
        if (c.NewsMen == 1 && FileHoldsLines(kMenNewsFile)) {
            out.endLine();
            out.tab(10).text(u"Male Bowler High Scores").endLine();
            out.text(rule).endLine();
            for (const QString& line : ReadNewsFile(kMenNewsFile))
                out.text(line).endLine();
        }
        if (c.NewsWomen == 1 && FileHoldsLines(kWomenNewsFile)) {
            out.endLine();
            out.tab(12).text(u"Female High Scores").endLine();
            out.text(rule).endLine();
            for (const QString& line : ReadNewsFile(kWomenNewsFile))
                out.text(line).endLine();
        }
        out.endLine();
    }
    YearlyAwards = 0;
}

namespace {

// The items of the pre-set report: a left item (name at 4, score at 35) leaves its line open, so
// the next left item starts a new line; a right item (name at 44, score at 75) ends its line.
// Names are cut to 30 characters, so that the score stays on the name's line.
class PresetItems {
public:
    explicit PresetItems(const HighGrids& grids) : grids_(grids) {}

    void left(int place, int column) { item(place, column, 4, 35, false); }
    void right(int place, int column) { item(place, column, 44, 75, true); }
    // One line end when anything was written since the last one (after a right item: an empty
    // line).
    void end()
    {
        if (written_)
            ScreenTxt().endLine();
        written_ = false;
    }

private:
    void item(int place, int column, int nameColumn, int scoreColumn, bool endsLine)
    {
        const size_t p = static_cast<size_t>(place);
        const size_t k = static_cast<size_t>(column);
        // A score of 0 or less prints nothing and leaves written_ as it is, so a group without
        // scores adds no blank lines.
        if (grids_.scores[p][k] <= 0)
            return;
        plat::ReportLineWriter& out = ScreenTxt();
        out.tab(nameColumn).text(QStringView(grids_.names[p][k]).left(kNameWidth));
        out.tab(scoreColumn).text(grids_.scoreTexts[p][k]);
        if (endsLine)
            out.endLine();
        written_ = true;
    }

    const HighGrids& grids_;
    bool written_ = false;
};

// The grid columns.
enum : int { kScratchGame = 1, kHandicapGame = 2, kScratchSeries = 3, kHandicapSeries = 4 };

// Prints the three best places of one group; firstList is the number handed to FillHighGrids and
// code selects scratch (1), handicap (2) or both (3). Any other code, such as 0, prints nothing.
void PrintPresetGroup(int firstList, int code, bool teams)
{
    const HighGrids grids = FillHighGrids(firstList);
    PresetItems items(grids);
    const bool handicapLeague = LeagueConst.MaleHndcpPct + LeagueConst.FemaleHndcpPct > 0;
    // Scratch scores only, games and series in two blocks. Bowlers with code 3 join this case when
    // the two handicap percentages add up to 0.
    if ((teams && code == 1) || (!teams && code == 3 && !handicapLeague)) {
        for (int k = 1; k <= 3; ++k)
            items.left(k, kScratchGame);
        items.end();
        for (int k = 1; k <= 3; ++k)
            items.left(k, kScratchSeries);
        items.end();
    } else if (!teams && code == 1) {
        for (int k = 1; k <= 3; ++k) {
            items.left(k, kScratchGame);
            items.left(k, kScratchSeries);
        }
        items.end();
    } else if (code == 2) {
        for (int k = 1; k <= 3; ++k) {
            items.right(k, kHandicapGame);
            items.right(k, kHandicapSeries);
        }
        items.end();
    } else if (code == 3) {
        for (int k = 1; k <= 3; ++k) {
            items.left(k, kScratchGame);
            items.right(k, kHandicapGame);
        }
        items.end();
        for (int k = 1; k <= 3; ++k) {
            items.left(k, kScratchSeries);
            items.right(k, kHandicapSeries);
        }
        items.end();
    }
}

} // namespace

void PrintPresetNews()
{
    const ConstantRec& c = LeagueConst;
    BuildStandings();
    plat::ReportLineWriter& out = ScreenTxt();
    out.tab(32).text(u"News Paper Report").endLine();
    out.endLine();

    QString date;
    if (c.EuroDates != 0) {
        FormatWeekDate();
        date = DateText;
    } else {
        date = FormatDateText(WeekDate);
    }
    out.text(u"League Name:      ").text(c.LeagueName.trimmed()).tab(58).text(u"Date Bowled:").text(date).endLine();
    // The leader's name stands in characters 5 to 22 of the first standings line.
    const QString leader = StandingLines.size() > 1 ? StandingLines[1].mid(4, 18).trimmed() : QString();
    out.text(u"First Place Team: ").text(leader).endLine();
    out.endLine();
    out.tab(10).text(u"Scratch Game/Series").tab(34).text(u"Teams/Bowlers").tab(50).text(u"Handicap Game/Series");
    out.endLine();
    out.text(QString(79, u'=')).endLine();

    // The season's lists are kept here: "WeekHis.$$$" is only their copy on disk, and a folder
    // where it cannot be written or read back must not leave the week's lists in their place.
    const auto season = HiScores;
    // The season goes to disk before the lists are cleared; afterwards UpdateHiScores starts from
    // empty lists, so only the loaded week can enter them.
    SaveWeekHis();
    for (auto& place : HiScores)
        for (HiScore& h : place)
            h = HiScore {};
    UpdateHiScores();
    {
        const MasterRecordsInMemory records;
        // Groups 0 to 4 start at lists 1, 5, 9, 13 and 17. Group 0 is the teams and follows
        // TeamHighsCode; the other four follow the bowlers' code.
        for (int group = 0; group < 5; ++group)
            PrintPresetGroup(4 * group + 1, group == 0 ? TeamHighsCode : c.BowlerHighsCode, group == 0);
    }
    RestoreWeekHis();
    // Assigned last, so the copy in memory wins over whatever RestoreWeekHis has put there.
    HiScores = season;
}

void PrintPresetNewsSection()
{
    PrintTextSection(ParBlue, PrintPresetNews);
}
