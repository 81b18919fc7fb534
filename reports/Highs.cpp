#include "reports/Highs.h"

#include "core/HiScores.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/ItemReader.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr char kWeekHisName[] = "WeekHis.$$$";

// The groups of the combined table: the teams, then the four classes of bowlers.
constexpr int kGroups = 5;

bool IsTeamList(int list)
{
    return list <= 4;
}

// The name of the holder of a place: the bowler's display name from the master records, or the
// team name without trailing blanks.
QString HolderName(int list, int16_t recordNo)
{
    RecNo = recordNo;
    if (IsTeamList(list)) {
        GetTeamRec();
        QString name = TeamRecBuf.TeamName;
        qsizetype end = name.size();
        while (end > 0 && (name[end - 1] == u' ' || name[end - 1] == QChar(0)))
            --end;
        name.truncate(end);
        return name;
    }
    GetBowlerRec();
    return BowlerName;
}

QString ScoreText(int score)
{
    return plat::RightIn(4, score);
}

int PlacesToPrint()
{
    return std::clamp<int>(LeagueConst.HighsToPrint, 0, kHiScorePlaces);
}

// The list of column 1..4 of a group from `firstList`: game scratch, game handicap, series
// scratch, series handicap; with SeriesFirst the series lists come first.
int ColumnList(int firstList, int column)
{
    const int offset = column - 1;
    if (LeagueConst.SeriesFirst == 0)
        return firstList + offset;
    return firstList + (offset + 2) % 4;
}

// The list of the first (game, or series with SeriesFirst) or second kind of a group, scratch or
// with handicap.
int KindList(int group, bool firstKind, bool handicap)
{
    const bool series = firstKind == (LeagueConst.SeriesFirst != 0);
    return 4 * group + 1 + (series ? 2 : 0) + (handicap ? 1 : 0);
}

// One entry of a mixed layout at `column`: printed only when the place has a holder and a score;
// the score stands 19 columns after the name's column. True when something was printed.
bool PrintEntry(int list, int place, int column, int nameWidth)
{
    const HiScore& h = HiScores[place][list];
    if (h.RecNo <= 0 || h.Score <= 0)
        return false;
    const QString name = HolderName(list, h.RecNo);
    ScreenTxt().tab(column).text(QStringView(name).left(nameWidth)).tab(column + 19).text(ScoreText(h.Score));
    return true;
}

struct MixedEntry {
    int list;
    int column;
    int nameWidth;
};

// The places 1..HighsToPrint of a block, one line per place that printed anything.
void PrintMixedBlock(std::initializer_list<MixedEntry> entries)
{
    for (int place = 1; place <= PlacesToPrint(); ++place) {
        bool any = false;
        for (const MixedEntry& e : entries)
            any = PrintEntry(e.list, place, e.column, e.nameWidth) || any;
        if (any)
            ScreenTxt().endLine();
    }
}

// The adult class the first block lists: men, or women when adult men do not bowl.
int FirstAdultClass()
{
    return LeagueConst.AdultMale != 0 ? 1 : 2;
}

// The two mixed layouts: bowler highs scratch with team highs with handicap (bowlers first), or
// team highs scratch with bowler highs with handicap (teams first). The first block pairs the
// adult bowlers with the teams, the next ones hold only bowlers: women (when men bowl too), then
// junior boys (only they, as the sheet always printed them).
void PrintMixedLayout(bool bowlersFirst)
{
    const bool bowlerHandicap = !bowlersFirst;
    const int bowlerColumn = bowlersFirst ? 1 : 25;
    const int teamColumn = bowlersFirst ? 25 : 1;
    const int bowlerWidth = bowlersFirst ? 19 : 15;
    const int teamWidth = bowlersFirst ? 18 : 15;
    const auto bowlerEntries = [&](int sexClass) {
        return std::pair {MixedEntry {KindList(sexClass, true, bowlerHandicap), bowlerColumn, bowlerWidth},
            MixedEntry {KindList(sexClass, false, bowlerHandicap), bowlerColumn + 48, bowlerWidth}};
    };
    const MixedEntry firstTeam {KindList(0, true, !bowlerHandicap), teamColumn, teamWidth};
    const MixedEntry secondTeam {KindList(0, false, !bowlerHandicap), teamColumn + 48, teamWidth};
    const auto [firstAdult, secondAdult] = bowlerEntries(FirstAdultClass());
    if (bowlersFirst)
        PrintMixedBlock({firstAdult, firstTeam, secondAdult, secondTeam});
    else
        PrintMixedBlock({firstTeam, firstAdult, secondTeam, secondAdult});
    if (LeagueConst.AdultMale != 0 && LeagueConst.AdultFemale != 0) {
        ScreenTxt().endLine();
        const auto [first, second] = bowlerEntries(2);
        PrintMixedBlock({first, second});
    }
    if (LeagueConst.JrMale != 0 || LeagueConst.JrFemale != 0) {
        ScreenTxt().endLine();
        const auto [first, second] = bowlerEntries(3);
        PrintMixedBlock({first, second});
    }
    ScreenTxt().endLine();
    if (bowlersFirst)
        ScreenTxt().endLine();
}

} // namespace

HighGrids FillHighGrids(int firstList)
{
    HighGrids g;
    for (int place = 1; place <= kHiScorePlaces; ++place) {
        for (int column = 1; column <= 4; ++column) {
            const int list = firstList + column - 1;
            const HiScore& h = HiScores[place][list];
            // A place without a holder or a score prints blank, whichever group it belongs to.
            if (h.Score > 0 && h.RecNo > 0) {
                g.names[place][column] = HolderName(list, h.RecNo);
                g.scoreTexts[place][column] = ScoreText(h.Score);
                g.scores[place][column] = h.Score;
            } else {
                g.names[place][column].clear();
                g.scoreTexts[place][column] = QStringLiteral("    ");
                g.scores[place][column] = 0;
            }
        }
    }
    return g;
}

void PrintSeasonCaption()
{
    ScreenTxt().tab(39).text(u"SEASON HIGH SCORES").endLine();
}

void PrintLastWeekCaption()
{
    ScreenTxt().tab(38).text(u"LAST WEEKS TOP SCORES").endLine();
}

void PrintHighsHeading()
{
    const int t = TeamHighsCode;
    const int b = LeagueConst.BowlerHighsCode;
    int kind = 0;
    if (t == 3 || b == 3 || (t == 1 && b == 2) || (t == 2 && b == 1))
        kind = 3;
    else if (t == 2 || b == 2)
        kind = 2;
    else if (t == 1 || b == 1)
        kind = 1;
    plat::ReportLineWriter& out = ScreenTxt();
    const bool seriesFirst = LeagueConst.SeriesFirst != 0;
    switch (kind) {
    case 1:
        if (seriesFirst)
            out.text(u"Hi Scratch       Series").tab(48).text(u"Hi   Scratch        Game                         ");
        else
            out.text(u"Hi Scratch         Game                             Hi Scratch   Series                        ");
        break;
    case 2:
        out.text(seriesFirst
                ? u"                            Hi Handicap  Series                             Hi   Handicap  Game  "
                : u"                        Hi Handicap        Game                         Hi Handicap      Series");
        break;
    case 3:
        out.text(seriesFirst
                ? u"High   Scratch   Series High  Handicap   Series High    Scratch    Game High   Handicap    Game"
                : u"High    Scratch    Game High    Handicap   Game High   Scratch   Series High   Handicap  Series");
        break;
    default: return;
    }
    out.endLine();
}

void PrintHighsTable()
{
    const int teamCode = TeamHighsCode;
    const int bowlerCode = LeagueConst.BowlerHighsCode;
    if (teamCode == 0 && bowlerCode == 0)
        return;
    if (LeagueConst.SortHighsByPrecedence == 1)
        TidyHiScores();
    if (LeagueConst.HighsToPrint > 12)
        LeagueConst.HighsToPrint = 3;

    plat::ReportLineWriter& out = ScreenTxt();
    for (int group = 0; group < kGroups; ++group) {
        const int code = group == 0 ? teamCode : bowlerCode;
        if (code < 1 || code > 3)
            continue;
        const HighGrids g = FillHighGrids(4 * group + 1);
        // The grids are by list; the columns print in the league's order of game and series.
        int col[5] = {};
        for (int c = 1; c <= 4; ++c)
            col[c] = ColumnList(1, c);
        bool printed = false;
        for (int place = 1; place <= LeagueConst.HighsToPrint; ++place) {
            const auto name = [&](int c, int width) { return QStringView(g.names[place][col[c]]).left(width); };
            const auto score = [&](int c) { return g.scores[place][col[c]]; };
            const auto text = [&](int c) { return g.scoreTexts[place][col[c]]; };
            if (code == 1) {
                if (score(1) + score(3) <= 0)
                    continue;
                out.tab(1).text(name(1, 19)).tab(20).text(text(1)).tab(49).text(name(3, 18)).tab(68).text(text(3));
            } else if (code == 2) {
                if (score(2) + score(4) <= 0)
                    continue;
                out.tab(25).text(name(2, 18)).tab(44).text(text(2)).tab(73).text(name(4, 18)).tab(92).text(text(4));
            } else {
                if (score(1) + score(2) + score(3) + score(4) <= 0)
                    continue;
                // A score of four digits takes the place of the blank before it.
                const auto width = [&](int c) { return score(c) >= 1000 ? 18 : 19; };
                out.tab(1).text(name(1, width(1))).tab(20).text(text(1));
                out.tab(25).text(name(2, width(2))).tab(44).text(text(2));
                out.tab(49).text(name(3, width(3))).tab(68).text(text(3));
                out.tab(73).text(name(4, width(4))).tab(92).text(text(4));
            }
            out.endLine();
            printed = true;
        }
        if (printed)
            out.endLine();
    }
}

void PrintBowlerFirstHeading()
{
    ScreenTxt()
        .text(LeagueConst.SeriesFirst != 0
                ? u"High    Scratch  Series High  Handicap   Series High    Scratch    Game High   Handicap    Game"
                : u"High    Scratch    Game High    Handicap   Game High   Scratch   Series High  Handicap   Series")
        .endLine()
        .text(u"==[ Bowler ]==============[ Team ]================[ Bowler ] =============[ Team ]=============")
        .endLine();
}

void PrintTeamFirstHeading()
{
    ScreenTxt()
        .text(LeagueConst.SeriesFirst != 0
                ? u"High   Scratch   Series High   Handicap  Series High     Scratch   Game High    Handicap   Game"
                : u"High     Scratch   Game High   Handicap    Game High   Scratch   Series High   Handicap  Series")
        .endLine()
        .text(u"==[ Team ]================[ Bowler ]==============[ Team ]================[ Bowler ]===========")
        .endLine();
}

void PrintHighsBowlerFirst()
{
    PrintMixedLayout(true);
}

void PrintHighsTeamFirst()
{
    PrintMixedLayout(false);
}

void PrintHighsSection()
{
    // The precedence modes that keep team and bowler highs apart decide the codes, and they stay.
    if (LeagueConst.TeamPrecedence == 8 && LeagueConst.BowlerPrecedence == 7) {
        TeamHighsCode = 2;
        LeagueConst.BowlerHighsCode = 1;
    } else if (LeagueConst.TeamPrecedence == 7 && LeagueConst.BowlerPrecedence == 8) {
        TeamHighsCode = 1;
        LeagueConst.BowlerHighsCode = 2;
    }

    if (LeagueConst.LastWeekHighs == 1) {
        const bool lastWeek = RetCode == 23;
        PrintTextSection(ParRed, [lastWeek] {
            if (lastWeek)
                PrintLastWeekCaption();
            else
                PrintSeasonCaption();
        });
    }

    const int bowlerCode = LeagueConst.BowlerHighsCode;
    if (bowlerCode == 1 && TeamHighsCode == 2) {
        PrintTextSection(ParRed, PrintBowlerFirstHeading);
        PrintTextSection(ParGreen, PrintHighsBowlerFirst);
    } else if (bowlerCode == 2 && TeamHighsCode == 1) {
        PrintTextSection(ParRed, PrintTeamFirstHeading);
        PrintTextSection(ParGreen, PrintHighsTeamFirst);
    } else {
        PrintTextSection(ParHeading, PrintHighsHeading);
        PrintTextSection(ParGreen, PrintHighsTable);
    }
}

void PrintSeasonAndLastWeekHighs()
{
    RetCode = 0;
    PrintHighsSection();

    // The season's lists are kept here: the scratch file is only their copy on disk, and a file
    // that could not be written or read back must not leave the week's lists in their place.
    const HiScoreTable season = HiScores;
    SaveWeekHis();
    for (int place = 1; place <= kHiScorePlaces; ++place)
        for (int list = 1; list <= kHiScoreLists; ++list)
            HiScores[place][list] = HiScore {};
    UpdateHiScores();
    TidyHiScores();
    RetCode = 23;
    PrintHighsSection();
    RestoreWeekHis();
    HiScores = season;
    if (RetCode == 23)
        RetCode = 0;
}

bool SaveWeekHis()
{
    plat::ReportLineWriter out;
    for (int list = 1; list <= kHiScoreLists; ++list) {
        for (int place = 1; place <= kHiScorePlaces; ++place)
            out.number(HiScores[place][list].RecNo).number(HiScores[place][list].Score);
        out.endLine();
    }
    const QByteArray bytes = out.take();
    QFile f(QDir::current().filePath(QLatin1String(kWeekHisName)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

void RestoreWeekHis()
{
    const QString path = plat::findFile(QDir::currentPath(), QLatin1String(kWeekHisName));
    plat::ItemReader in;
    if (in.open(path)) {
        bool reading = true;
        for (int list = 1; list <= kHiScoreLists && reading; ++list) {
            for (int place = 1; place <= kHiScorePlaces && reading; ++place) {
                int16_t recordNo = 0;
                int16_t score = 0;
                reading = in.readInteger(recordNo);
                if (reading)
                    HiScores[place][list].RecNo = recordNo;
                reading = reading && in.readInteger(score);
                if (reading)
                    HiScores[place][list].Score = score;
            }
        }
    }
    QFile::remove(path);
}

void WarnNoHighs()
{
    if (WeekNo == 0 || LeagueConst.HighsToPrint == 0)
        return;
    const QFileInfo txt(plat::findFile(QDir::currentPath(), QStringLiteral("Screen.Txt")));
    if (txt.exists() && txt.size() >= 90)
        return;
    static const char16_t* const kAdvice[] = {
        u"None of the check boxes to include team and bowler's high scratch/hndcp scores",
        u"have been set and you have elected to print more than one high game or series.",
        u"Go to Configure Tenvora - Configure Standing Sheet- Select the Highs Tab.",
        u"Select appropriate boxes to print high games and series need on standing sheet.",
        u"",
    };
    bool first = true;
    for (const char16_t* line : kAdvice) {
        if (!first)
            WriteScreenRtf(u"\\par ");
        first = false;
        WriteScreenRtfText(u" ");
        WriteScreenRtfText(line);
        EndScreenRtfLine();
    }
}

void PrintSheetHighs()
{
    if (LeagueConst.LastWeekHighs == 1) {
        PrintSeasonAndLastWeekHighs();
    } else {
        RetCode = 0;
        PrintHighsSection();
    }
    WarnNoHighs();
}
