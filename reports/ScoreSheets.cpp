#include "reports/ScoreSheets.h"

#include "core/Dates.h"
#include "core/FileMessages.h"
#include "core/MasterRecords.h"
#include "core/PairHandicaps.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "platform/Win1252.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Bowler row values read here.
enum : int {
    kRecNo = 0,
    kGames = 11,
    kCurAvg = 14,
    kCurHcp = 15,
    kHighGame = 17,
    kHighGameHcp = 18,
    kHighSeries = 19,
    kHighSeriesHcp = 20,
};
// Team row values.
enum : int {
    kTeamHcp = 29,
    kTeamAvg = 31,
};

const WeekRow kNoRow {};

bool IsTeam(int team)
{
    return team >= 1 && team <= kMaxTeams;
}

int SlotTeam(int slot)
{
    return slot >= 0 && slot < static_cast<int>(MatchOrder.size()) ? MatchOrder[slot] : 0;
}

int SlotLane(int slot)
{
    return slot >= 0 && slot <= kMaxTeams ? LaneNos[slot] : 0;
}

const WeekRow& BowlerRow(int position, int team)
{
    return IsTeam(team) && position >= 1 && position <= kMaxPositions ? BowlerWeek[position][team] : kNoRow;
}

// The team's 30-character name of its master record; blanks for a slot without a team.
QString TeamName(int team)
{
    RecNo = IsTeam(team) ? plat::TruncInteger(TeamWeek[team][kRecNo]) : int16_t(0);
    if (RecNo <= 0)
        return QString(30, u' ');
    GetTeamRec();
    return plat::LeftIn(30, TeamRecBuf.TeamName);
}

// The display name of the bowler of the row (nicknames as the league chose); empty for none.
QString BowlerDisplayName(const WeekRow& row)
{
    RecNo = plat::TruncInteger(row[kRecNo]);
    if (RecNo <= 0)
        return {};
    GetBowlerRec();
    return BowlerName;
}

bool Has(int bit)
{
    return (ScoreSheetOptions & bit) != 0;
}

// Whole averages and handicaps of a team's lineup positions.
struct TeamTotals {
    float averages = 0;
    float handicaps = 0;
};

TeamTotals LineupTotals(int team)
{
    TeamTotals t;
    for (int h = 1; h <= LineupSize; ++h) {
        const WeekRow& row = BowlerRow(h, team);
        t.averages += plat::Fix(row[kCurAvg]);
        t.handicaps += row[kCurHcp];
    }
    return t;
}

// The pair's team averages into value 31 of both rows, then their team handicaps (value 29).
void PairHandicaps(int left, const TeamTotals& l, int right, const TeamTotals& r)
{
    if (IsTeam(left))
        TeamWeek[left][kTeamAvg] = l.averages;
    if (IsTeam(right))
        TeamWeek[right][kTeamAvg] = r.averages;
    if (IsTeam(left) && IsTeam(right))
        CalcPairHandicaps(static_cast<int16_t>(left), static_cast<int16_t>(right));
}

// "Team Hndcp" and the team handicap in 4 columns; the blind team has none to give.
QString TeamHandicapText(int team)
{
    if (team == LeagueConst.BlindTeamNo)
        return QStringLiteral("Team Handicap   0");
    return QStringLiteral("Team Hndcp") + plat::RightIn(4, IsTeam(team) ? TeamWeek[team][kTeamHcp] : 0.0f);
}

// The comment is printed when, control characters taken as blanks, it holds anything else.
bool CommentHasText(const QString& comment)
{
    for (const QChar c : comment)
        if (c.unicode() > 32)
            return true;
    return false;
}

// Lines of the comment as written (its own line ends and the one after it).
int CommentLines(const QString& comment)
{
    return static_cast<int>(comment.count(QLatin1String("\r\n"))) + 1;
}

// A fixed-width line filled field by field; a field overwrites what stands under it and never
// makes the line longer.
class FixedLine {
public:
    explicit FixedLine(int width) : text_(width, u' ') {}
    void put(int column, const QString& field)
    {
        const int at = column - 1;
        const int n = std::min(static_cast<int>(field.size()), static_cast<int>(text_.size()) - at);
        if (at >= 0 && n > 0)
            text_.replace(at, n, field.left(n));
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Writes the report's lines and counts them, for the padding of a sheet.
class SheetWriter {
public:
    plat::ReportLineWriter& out = ScreenTxt();
    int lines = 0;
    void end()
    {
        out.endLine();
        ++lines;
    }
    void blank(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            end();
    }
    void line(const QString& text)
    {
        out.text(text);
        end();
    }
    void comment(const QString& text)
    {
        if (!CommentHasText(text))
            return;
        out.text(text);
        out.endLine();
        lines += CommentLines(text);
    }
};

// "Screen.Txt" afresh behind the dark-red prefix of the rich text.
void StartTextSheets()
{
    SetBlackPars();
    WriteScreenRtf(ParDarkRed);
    OpenScreenTxt();
    ReportIsText = -1;
}

// Yes skips the match.
bool SkipMatch(int left, int right)
{
    const QString prompt =
        QStringLiteral("Skip these two teams?\r\n\r\n") + TeamName(left) + u' ' + TeamName(right);
    return plat::MsgBox(prompt, plat::MB_YESNO | plat::MB_DEFBUTTON2, QStringLiteral("[ Selectively print sheets ]")) ==
           plat::IDYES;
}

// Team values 29 and 31 of every team, put back when the writer ends.
class KeptTeamValues {
public:
    KeptTeamValues()
    {
        for (int team = 0; team <= kMaxTeams; ++team)
            kept_[team] = {TeamWeek[team][kTeamHcp], TeamWeek[team][kTeamAvg]};
    }
    ~KeptTeamValues()
    {
        for (int team = 0; team <= kMaxTeams; ++team) {
            TeamWeek[team][kTeamHcp] = kept_[team].first;
            TeamWeek[team][kTeamAvg] = kept_[team].second;
        }
    }
    KeptTeamValues(const KeptTeamValues&) = delete;
    KeptTeamValues& operator=(const KeptTeamValues&) = delete;

private:
    std::array<std::pair<float, float>, kMaxTeams + 1> kept_;
};

// ---- Types 1 and 2 ----

void CarbonBowlerBlock(SheetWriter& w, int left, int right, bool fullSheet)
{
    const bool handicap = Has(kSheetHandicap);
    const bool average = Has(kSheetAverage);
    const bool names = LeagueConst.NoBowlerName != 1;
    const int rightHcpColumn = fullSheet ? 56 : 59;
    for (int h = 1; h <= BowlersPerTeam; ++h) {
        const WeekRow& l = BowlerRow(h, left);
        const WeekRow& r = BowlerRow(h, right);
        FixedLine upper(80);
        FixedLine lower(80);
        if (names) {
            lower.put(1, BowlerDisplayName(l).left(14));
            lower.put(40, BowlerDisplayName(r).left(17));
        }
        if (handicap && (!average || fullSheet)) {
            lower.put(16, plat::RightIn(3, l[kCurHcp]));
            lower.put(rightHcpColumn, plat::RightIn(3, r[kCurHcp]));
        }
        if (fullSheet) {
            if (handicap) {
                const int game = average ? kHighGame : kHighGameHcp;
                const int series = average ? kHighSeries : kHighSeriesHcp;
                for (const auto& [row, at] : {std::pair {&l, 21}, std::pair {&r, 61}}) {
                    lower.put(at, plat::RightIn(3, plat::Fix((*row)[kCurAvg])));
                    lower.put(at + 4, plat::RightIn(3, (*row)[kGames]));
                    lower.put(at + 8, plat::RightIn(3, (*row)[game]));
                    lower.put(at + 12, plat::RightIn(3, (*row)[series]));
                }
            }
            w.line(lower.text());
            continue;
        }
        if (average && !handicap) {
            lower.put(16, plat::RightIn(3, plat::Fix(l[kCurAvg])));
            lower.put(59, plat::RightIn(3, plat::Fix(r[kCurAvg])));
        }
        if (average && handicap) {
            upper.put(16, plat::RightIn(3, plat::Fix(l[kCurAvg])));
            upper.put(59, plat::RightIn(3, plat::Fix(r[kCurAvg])));
            lower.put(16, plat::RightIn(3, l[kCurHcp]));
            lower.put(59, plat::RightIn(3, r[kCurHcp]));
        }
        w.line(upper.text());
        w.line(lower.text());
    }
}

void CarbonSheet(SheetWriter& w, int slot, const QString& date, bool fullSheet, const ScoreSheetChoice& choice)
{
    const int left = SlotTeam(slot);
    const int right = SlotTeam(slot + 1);
    plat::ReportLineWriter& out = w.out;
    out.tab(7).text(plat::LeftIn(30, LeagueConst.LeagueName)).tab(43).text(u"Week #");
    out.tab(50).text(plat::LeftIn(2, LaneRecord.WeekNo)).tab(60).text(date);
    w.end();
    w.blank();
    out.tab(5).text(TeamName(left).left(27)).tab(34).text(plat::RightIn(2, SlotLane(slot)));
    out.tab(48).text(TeamName(right).left(27)).tab(76).text(plat::RightIn(2, SlotLane(slot + 1)));
    w.end();
    w.blank(fullSheet ? 27 : 2);

    const TeamTotals l = LineupTotals(left);
    const TeamTotals r = LineupTotals(right);
    const bool handicapTotals = Has(kSheetTotalHandicaps) && Has(kSheetHandicap);
    if (fullSheet) {
        PairHandicaps(left, l, right, r);
        w.blank(3);
        w.line(QStringLiteral("Bowler's Name Hndcp Avg Gms HiG HiS    Bowler's Name  Hndcp Avg Gms HiG HiS"));
        w.line(QString(79, u'='));
        CarbonBowlerBlock(w, left, right, true);
        if (l.averages > 0) {
            out.tab(15).text(plat::RightIn(4, l.averages)).tab(55).text(plat::RightIn(4, r.averages));
            w.end();
        }
        if (handicapTotals && l.handicaps + r.handicaps > 0) {
            out.tab(16).text(plat::RightIn(3, l.handicaps)).tab(56).text(plat::RightIn(3, r.handicaps));
            w.end();
        }
    } else {
        CarbonBowlerBlock(w, left, right, false);
        w.blank();
        PairHandicaps(left, l, right, r);
        if (Has(kSheetTotalAverages)) {
            if (Has(kSheetAverage))
                out.tab(15).text(plat::RightIn(4, l.averages)).tab(58).text(plat::RightIn(4, r.averages));
            w.end();
        }
        if (Has(kSheetTeamHandicaps) && LeagueConst.TeamHndcpOnSheet == 1) {
            out.tab(5).text(TeamHandicapText(left)).tab(48).text(TeamHandicapText(right));
            w.end();
        }
        if (handicapTotals) {
            out.tab(16).text(plat::RightIn(3, l.handicaps)).tab(59).text(plat::RightIn(3, r.handicaps));
            w.end();
        }
    }
    w.comment(choice.Comment);
}

// ---- Type 7 ----

// The sheet's date from the characters of WeekDate: month, day, the last four as the year.
QString FormCDate()
{
    const QString month = WeekDate.mid(0, 2);
    const QString day = WeekDate.mid(3, 2);
    const QString year = WeekDate.right(4);
    return LeagueConst.EuroDates != 0 ? day + u'/' + month + u'/' + year : month + u'/' + day + u'/' + year;
}

// Where one side's handicap, name and average stand on a row of form C.
struct FormCColumns {
    int handicap, name, average;
};
constexpr FormCColumns kFormCLeft {1, 5, 22};
constexpr FormCColumns kFormCRight {52, 56, 72};

void FormCSide(FixedLine& line, const WeekRow& row, bool names, bool handicap, const FormCColumns& at)
{
    const QString name = names ? BowlerDisplayName(row) : QString();
    if (name.trimmed().isEmpty())
        return;
    if (handicap)
        line.put(at.handicap, plat::RightIn(3, row[kCurHcp]));
    line.put(at.name, name.left(16));
    line.put(at.average, plat::RightIn(3, plat::Fix(row[kCurAvg])));
}

void FormCSheet(SheetWriter& w, int slot, const QString& date, int rows, const ScoreSheetChoice& choice)
{
    const int left = SlotTeam(slot);
    const int right = SlotTeam(slot + 1);
    plat::ReportLineWriter& out = w.out;
    out.tab(9).text(plat::LeftIn(30, LeagueConst.LeagueName));
    out.tab(79).text(plat::LeftIn(2, LaneRecord.WeekNo)).tab(91).text(date);
    w.end();
    w.blank(2);
    out.tab(5).text(TeamName(left)).tab(48).text(plat::RightIn(2, SlotLane(slot)));
    out.tab(58).text(TeamName(right)).tab(98).text(plat::RightIn(2, SlotLane(slot + 1)));
    w.end();
    w.blank(2);

    TeamTotals l = LineupTotals(left);
    TeamTotals r = LineupTotals(right);
    PairHandicaps(left, l, right, r);
    if (!(Has(kSheetTotalHandicaps) && Has(kSheetHandicap)))
        l.handicaps = r.handicaps = 0;

    const bool names = !choice.NoNames;
    for (int i = 1; i <= rows; ++i) {
        w.blank();
        FixedLine line(85);
        FormCSide(line, BowlerRow(i, left), names, choice.Handicap, kFormCLeft);
        FormCSide(line, BowlerRow(i, right), names, choice.Handicap, kFormCRight);
        w.line(line.text());
    }

    w.blank();
    bool written = false;
    if (l.handicaps + r.handicaps > 0) {
        out.tab(1).text(plat::RightIn(3, l.handicaps));
        written = true;
    }
    if (l.averages > 0) {
        out.tab(21).text(plat::RightIn(4, l.averages));
        written = true;
    }
    if (r.handicaps > 0) {
        out.tab(52).text(plat::RightIn(3, r.handicaps));
        written = true;
    }
    if (r.averages > 0) {
        out.tab(71).text(plat::RightIn(4, r.averages));
        written = true;
    }
    if (written)
        w.end();

    // Where the sheet stands on the form: the handicap box has its own place near the foot.
    int counter = 6 + 2 * rows;
    if (l.handicaps == 0 && r.handicaps == 0) {
        counter += 1;
    } else {
        w.blank(2);
        counter += 3;
    }
    if (choice.TeamHandicaps) {
        if (LeagueConst.TeamHndcpOnSheet == 1) {
            out.tab(11).text(TeamHandicapText(left)).tab(61).text(TeamHandicapText(right));
            w.end();
            counter += 2;
        } else {
            counter += 1;
        }
    } else {
        w.blank();
        counter += 2;
    }
    for (; counter <= 22; ++counter)
        w.blank();

    if (choice.HandicapInBox) {
        const int games = LeagueConst.GamesPerSession;
        if (games >= 1 && games <= 4) {
            for (int g = 0; g < games; ++g) {
                out.tab(27 + 5 * g).text(plat::RightIn(3, l.handicaps));
            }
            for (int g = 0; g < games; ++g)
                out.tab(77 + 5 * g).text(plat::RightIn(3, r.handicaps));
            w.end();
        }
        w.blank();
    } else {
        w.blank(2);
    }
    w.comment(choice.Comment);
}

} // namespace

QString ScoreSheetTypeCaption(int type)
{
    static const std::array<const char*, 7> kCaptions = {"Pre printed score sheets B", "Pre printed full sheet",
        "Plain paper graphic score sheets", "Plain paper score sheets, text", "Pre printed score sheets A",
        "Card stock score sheets", "Pre printed score sheets C"};
    return type >= 1 && type <= 7 ? QString::fromLatin1(kCaptions[type - 1]) : QString();
}

void PrintCarbonScoreSheets(const ScoreSheetChoice& choice)
{
    const KeptTeamValues kept;
    StartTextSheets();
    const bool fullSheet = ScoreSheetType == 2;
    QString date;
    if (LeagueConst.EuroDates != 0) {
        FormatWeekDate();
        date = DateText;
    } else {
        date = FormatDateText(WeekDate);
    }
    if (ScoreSheetLines > 30)
        ScoreSheetLines = 0;

    SheetWriter w;
    int printed = 0;
    for (int k = 1; k + 1 <= NumTeams; k += 2) {
        if (choice.Selective && SkipMatch(SlotTeam(k), SlotTeam(k + 1)))
            continue;
        w.lines = 0;
        CarbonSheet(w, k, date, fullSheet, choice);
        ++printed;
        const bool last = k + 2 > NumTeams;
        if (fullSheet) {
            w.out.formFeed();
        } else if (printed % 2 == 1) {
            while (w.lines < 33 + ScoreSheetLines)
                w.end();
        } else if (!last) {
            w.out.formFeed();
        }
    }
    CloseScreenTxt();
    ReportName = QStringLiteral("Score Sheet Carbon");
    PrintoutNo = 4;
}

void PrintFormCScoreSheets(const ScoreSheetChoice& choice)
{
    const KeptTeamValues kept;
    StartTextSheets();
    const QString date = FormCDate();
    int rows = BowlersPerTeam >= 9 ? 8 : plat::CInt(plat::Val(choice.Bowlers));
    // The box holds 0 to 15 once it was left; a roster has no more positions.
    rows = std::clamp(rows, 0, kMaxPositions);
    if (ScoreSheetLines > 30)
        ScoreSheetLines = 0;

    SheetWriter w;
    int offered = 0;
    for (int k = 1; k + 1 <= NumTeams; k += 2) {
        // A match left out still takes its place on the page.
        if (!(choice.Selective && SkipMatch(SlotTeam(k), SlotTeam(k + 1))))
            FormCSheet(w, k, date, rows, choice);
        ++offered;
        const bool last = k + 2 > NumTeams;
        if (offered % 2 == 1)
            w.blank(17);
        else if (!last)
            w.out.formFeed();
    }
    CloseScreenTxt();
    ReportName = QStringLiteral("Score Sheet 7");
    PrintoutNo = 30;
}

// ---- "Comment2.txt" ----

namespace {

const QString kCommentFile = QStringLiteral("Comment2.txt");

} // namespace

QString LoadScoreSheetComment()
{
    if (!plat::fileExists(QDir::currentPath(), kCommentFile))
        return {};
    QFile file(plat::findFile(QDir::currentPath(), kCommentFile));
    if (!file.open(QIODevice::ReadOnly)) {
        ShowNotRead(file.fileName(), file.errorString());
        return {};
    }
    QString all = plat::fromWin1252(file.readAll());
    all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    all.replace(u'\r', u'\n');
    QStringList lines = all.split(u'\n');
    // The line end after the last line closes it and starts no line of its own.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1String("\r\n"));
}

bool SaveScoreSheetComment(const QString& comment)
{
    const QString path = plat::findFile(QDir::currentPath(), kCommentFile);
    QString error;
    if (!plat::replaceFile(path, plat::toWin1252(comment + QLatin1String("\r\n")), &error)) {
        ShowNotSaved(path, error);
        return false;
    }
    return true;
}
