/*
 * Keeps the settings of the earned-awards run, walks the season's weeks through the weekly check,
 * and turns the resulting file into a listing on screen. The walk needs the awards file open,
 * because SpecialAwardsWeek appends to it, while the listing reads the file from disk and so needs
 * the run closed first. RetCode carries the outcome from one step to the next, so
 * PrintSpecialAwards must follow PrintAwardsList before anything else changes it.
 */
#include "awards/AwardsListing.h"

#include "awards/AwardsDialogs.h"
#include "core/Constants.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/Win1252.h"
#include "reports/NewsFiles.h"
#include "reports/ExchangeSort.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"
#include "reports/SubsList.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>

namespace {

// Index for index the boxes of AwardSettings::include. The null entry at 4 is the show-after-input
// box, which is held in ShowAwardsAfterInput instead of the configuration, so each loop tests the
// pointer before using it.
constexpr std::array<int16_t ConstantRec::*, 8> kIncludes = {
    &ConstantRec::IncludeABCAwards, &ConstantRec::IncludeWIBCAwards, &ConstantRec::IncludeSpecialMale,
    &ConstantRec::IncludeSpecialFemale, nullptr, &ConstantRec::IncludeYABAAwards,
    &ConstantRec::IncludeNewsReport, &ConstantRec::IncludeSeniorAwards};

constexpr std::array<int16_t ConstantRec::*, 8> kThresholds = {
    &ConstantRec::MaleHiGameSpecial, &ConstantRec::MaleHiSeriesSpecial, &ConstantRec::MaleOverAvgGameSpecial,
    &ConstantRec::MaleOverAvgSeriesSpecial, &ConstantRec::FemaleHiGameSpecial, &ConstantRec::FemaleHiSeriesSpecial,
    &ConstantRec::FemaleOverAvgGameSpecial, &ConstantRec::FemaleOverAvgSeriesSpecial};

constexpr int16_t kOff = 999;

// Holds the window's closing step. It is empty until InstallSpecialAwardUnload fills it, hence the
// test before the call.
std::function<void()>& dropDialog()
{
    static std::function<void()> drop;
    return drop;
}

// The lines of "Awards.$$$" (found ignoring case); none when it is missing.
QStringList readAwardsFile()
{
    QFile file(plat::findFile(QDir::currentPath(), QStringLiteral("Awards.$$$")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = plat::fromWin1252(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // The line end after the last line leaves an empty piece behind the split. Kept, it would be
    // listed as a line and hide the result 26 of an empty run.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

AwardSettings OpenAwardSettings()
{
    AwardSettings s;
    for (size_t i = 0; i < kThresholds.size(); ++i) {
        if (LeagueConst.*kThresholds[i] == 0)
            LeagueConst.*kThresholds[i] = kOff;
        s.thresholds[i] = LeagueConst.*kThresholds[i];
    }
    for (size_t i = 0; i < kIncludes.size(); ++i)
        s.include[i] = kIncludes[i] ? LeagueConst.*kIncludes[i] : ShowAwardsAfterInput;
    s.yabaTrackGames = LeagueConst.YabaTrackGames;
    return s;
}

void ApplyAwardSettings(const AwardSettings& s)
{
    for (size_t i = 0; i < kThresholds.size(); ++i)
        LeagueConst.*kThresholds[i] = s.thresholds[i] == 0 ? kOff : s.thresholds[i];
    LeagueConst.YabaTrackGames = s.yabaTrackGames;
    for (size_t i = 0; i < kIncludes.size(); ++i) {
        if (kIncludes[i]) {
            LeagueConst.*kIncludes[i] = s.include[i];
        } else if (ShowAwardsAfterInput != s.include[i]) {
            DataChanged = -1;
            ShowFileSaved();
            ShowAwardsAfterInput = s.include[i];
        }
    }
}

int16_t AwardBoxNumber(const QString& text)
{
    const double value = std::trunc(plat::Val(text));
    // Tested before the cast, since converting a double outside the int16_t range is undefined:
    // 40000 gives 0, while -3.7 has become -3.
    if (!std::isfinite(value) || value < std::numeric_limits<int16_t>::min()
        || value > std::numeric_limits<int16_t>::max())
        return 0;
    return static_cast<int16_t>(value);
}

bool AnyAwardIncluded(const AwardSettings& settings)
{
    for (const int16_t box : settings.include)
        if (box != 0)
            return true;
    return false;
}

QStringList YearlyAwardWeeks()
{
    QStringList weeks;
    for (const QString& name : SeasonWeekList()) {
        // The eleven characters tested below are 99, five more and .TQL, so a longer name starting
        // with 99 still counts as a week.
        const QString upper = name.toUpper();
        // The season's starting copy and the year-end copy are no weeks of the season.
        if (upper == QLatin1String("00START.TQL") || (upper.startsWith(QLatin1String("99")) && upper.size() == 11))
            continue;
        weeks << name;
    }
    return weeks;
}

bool SpecialAwardsYear(int16_t showAfterInput)
{
    // Cleared so that a 27 left by an earlier step is not taken for Cancel.
    RetCode = 0;
    AskSaveData();
    if (RetCode == 27)
        return false;
    const QString before = WeekFile;
    const bool menusBefore = DataMenusEnabled();
    QString newest;
    for (const QString& name : YearlyAwardWeeks()) {
        WeekFile = name;
        RetCode = 0;
        LoadWeekFile();
        if (RetCode == 2733)
            ShowBadWeekFile();
        if (RetCode == 2733 || RetCode == 27)
            continue;
        newest = name;
        SpecialAwardsWeek();
    }
    RetCode = 0;
    if (newest.isEmpty()) {
        // Nothing loaded: the week that was loaded is still in memory.
        WeekFile = before;
        if (menusBefore)
            EnableDataMenus();
        return true;
    }
    // WeekFile may still name a later week that failed: with weeks 1 and 2 loaded and 3 refused,
    // it goes back to week 2 before the previous week is looked up.
    WeekFile = newest;
    EnableDataMenus();
    FindPrevWeekFile();
    if (ShowAwardsAfterInput != showAfterInput) {
        DataChanged = -1;
        ShowFileSaved();
        ShowAwardsAfterInput = showAfterInput;
    }
    return true;
}

QStringList SortAwardLines(const QStringList& lines)
{
    // The award code comes first and the score second, each three characters wide, so lines group
    // by award and then by score: code 120 with score 279 gives the key 120279. A heading ends in
    // its award's code less one, here 119.
    std::vector<QString> keys;
    keys.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines)
        keys.push_back(line.right(3) + line.mid(58, 3));
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const int i : ExchangeSortOrder(keys))
        sorted << lines[i];
    return sorted;
}

void PrintAwardsHeading()
{
    ScreenTxt().text("1=Male 2=Female 3=JrMale 4=JrFemale").endLine();
    ScreenTxt().text("<<< Without a book average, some awards will not count until they bowl more than 21 games >>>").endLine();
    ScreenTxt().text("Sex Date Name              Game1 Game2 Game3  Ser. Games Score Average Qualifier ").endLine();
}

void PrintAwardsList()
{
    const QStringList sorted = SortAwardLines(readAwardsFile());
    OpenScreenTxt();
    PrintLeagueHeading();
    PrintAwardsHeading();
    // Stays 26 unless at least one line is listed, which is how PrintSpecialAwards learns that
    // there is nothing to show.
    RetCode = 26;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        // Each team writes the award's heading again: a line equal to the next is listed once.
        if (i + 1 < sorted.size() && sorted[i] == sorted[i + 1])
            continue;
        // Columns 80 to 82 hold the code that served the sorting; the cut after column 79 ends the
        // line with the qualifier.
        ScreenTxt().text(QStringView(sorted[i]).left(79)).endLine();
        RetCode = 0;
    }
    CloseScreenTxt();
}

// Storing the settings just read changes only thresholds of 0, which become 999. The
// show-after-input choice equals itself, so DataChanged is left alone.
void StuffSpecial()
{
    // No dialog on this road: what its boxes would hold is what the configuration stores.
    ApplyAwardSettings(OpenAwardSettings());
}

void PrintSpecialAwards()
{
    const int16_t result = RetCode;
    const bool yearly = YearlyAwards != 0;
    StartTxtToRtf();
    FinishTxtToRtf();
    if (result == 26) {
        plat::MsgBox(QStringLiteral("No Awards Pending for this week or category not checked"), plat::MB_OK,
                     QStringLiteral("No Awards Pending"));
        // With no news category chosen the report is switched off, and the unload below saves that
        // with the configuration.
        if (LeagueConst.NewsTeams == 0 && LeagueConst.NewsMen == 0 && LeagueConst.NewsWomen == 0)
            LeagueConst.IncludeNewsReport = 0;
        if (LeagueConst.IncludeNewsReport != 0) {
            MakeNewsFiles();
            OpenScreenTxt();
            PrintNewsFiles();
            CloseScreenTxt();
            StartTxtToRtf();
            FinishTxtToRtf();
            ReportIsText = -1;
            ReportName = QStringLiteral("SpecialAwards");
            PrintoutNo = 25;
            ShowReport();
        }
        // Must be set before the unload, which skips saving when it finds 27.
        RetCode = result;
        UnloadSpecialAward();
    } else if (result == 27) {
        UnloadSpecialAward();
    } else {
        if (!yearly && LeagueConst.IncludeNewsReport != 0) {
            MakeNewsFiles();
            // Appends, so that the news follows the awards already listed; the branch for no
            // awards starts the text afresh instead. A yearly run gets no news.
            OpenScreenTxtForAppend();
            PrintNewsFiles();
            CloseScreenTxt();
        }
        UnloadSpecialAward();
        CloseReportFiles();
        ReportIsText = -1;
        ReportName = QStringLiteral("SpecialAwards2");
        PrintoutNo = 26;
        ShowReport();
    }
    RetCode = 0;
    YearlyAwards = 0;
}

void UnloadSpecialAward()
{
    if (RetCode != 27)
        SaveConstants();
    // A second unload before RetCode is set anew therefore saves nothing.
    RetCode = 27;
    if (dropDialog())
        dropDialog()();
}

void InstallSpecialAwardUnload(std::function<void()> drop)
{
    dropDialog() = std::move(drop);
}
