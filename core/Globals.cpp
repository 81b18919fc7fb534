// The one definition of every shared value of the loaded league, and their reset.
#include "core/State.h"
#include "core/CombinedHalves.h"

#include "core/MasterRecords.h"
#include "core/PointTables.h"
#include "core/UiServices.h"

std::array<WeekRow, kMaxTeams + 1> TeamWeek{};
std::array<std::array<WeekRow, kMaxTeams + 1>, kMaxPositions + 1> BowlerWeek{};
std::array<WeekRow, kMaxSubs + 1> SubWeek{};
std::array<std::array<int16_t, kMaxTeams + 1>, kMaxPositions + 1> Lineup{};
std::array<int16_t, 2> LineupCount{};
std::array<std::array<HiScore, kHiScoreLists + 1>, kHiScorePlaces + 1> HiScores{};
std::vector<int16_t> MatchOrder;
std::array<int16_t, kMaxTeams + 1> LaneNos{};
std::vector<QString> StandingLines;

ConstantRec LeagueConst;
TeamRec TeamRecBuf;
BowlerRec BowlerRecBuf;
ProgramIniRec ProgramIni;
LaneRec LaneRecord;

QString BowlerName;
QString BowlerNameLastFirst;
QString BowlerNickName;
QString BowlerNickLastFirst;

int16_t NumTeams = 0;
int16_t BowlersPerTeam = 0;
int16_t LineupSize = 0;
int16_t NumSubs = 0;
int16_t WeekNo = 0;
int16_t WeekNo2 = 0;
int16_t StartLane = 0;
int16_t BowlerHdcpHighGames = 0;
int16_t TeamHdcpHighGames = 0;
int16_t NextToNameItem = 0;
int16_t ScoreSheetType = 0;
int16_t ScoreSheetOptions = 0;
int16_t ScoreSheetLines = 0;
int16_t ScoreSheetBowlers = 0;
int16_t TotalAverages = 0;
int16_t TotalHandicaps = 0;
int16_t ShowAwardsAfterInput = 0;
int16_t TeamHighsCode = 0;
int16_t DoubleSpaceTeams = 0;
float ChargesInitialized = 0;
float FiftyFiftyToday = 0;
float FiftyFiftyToDate = 0;
int16_t ReInputMode = 0;
int16_t ByeDraw = 0;
int16_t WeekFileReserved = 0;
QString WeekDate;
QString WeekComments;

int16_t RetCode = 0;
int16_t MsgAnswer = 0;
QString MsgTitle;
QString MsgPrompt;
int16_t MsgButtons = 0;
int16_t DataChanged = 0;
int16_t RecNo = 0;
int16_t TeamIdx = 0;
int16_t BowlerIdx = 0;
int16_t SubIdx = 0;
int16_t RecFound = 0;
QString TempStr;
QString ShellTarget;
QString DataPath;
QString StartDir;
QString LeagueFolder;
QString WeekFile;
QString PrevWeekFile;
int16_t MakeupMode = 0;
int16_t WeeksBatch = 0;
int16_t RebuildSched = 0;
int16_t NewLeagueFlag = 0;
int16_t StartupFlag = 0;
int16_t SkipEditorCancel = 0;
QString VersionText;
int16_t PrintoutNo = 0;
int16_t ForceOwnEditor = 0;
int16_t MeasureUnit = 0;
int16_t PrintSelectedOnly = 0;
QString DefaultPrinter;
QString PrinterName;
QString ScoreSheetFontName = QStringLiteral("Arial");
int16_t ScoreSheetFontStyle = 0;
int16_t ProgressCount = 0;
QString GifPath;
int16_t GifCount = 0;
int16_t UploadPageNo = 0;
bool StartedLocal = false;
int16_t ReportIsText = 0;
int16_t OperationCode = 0;
int16_t YearlyAwards = 0;
int16_t RecountAwardCounts = 0;
std::array<float, 5> WeekHiGame {};
std::array<QString, 5> WeekHiGameName;
std::array<float, 5> WeekHiSeries {};
std::array<QString, 5> WeekHiSeriesName;
std::array<float, 5> WeekOverAvg {};
std::array<QString, 5> WeekOverAvgName;
std::array<float, 5> WeekOverSeries {};
std::array<QString, 5> WeekOverSeriesName;
int16_t RecapWinsToDate = 0;
int16_t SortHowMany = 999;
int16_t RecapNoWonLost = 0;
QString RecapCacheBuiltFrom;
int16_t SendToPrinter = 0;
float HndcpPct = 0;
float HndcpBase = 0;
QString ReportName;
int16_t ConfigStartTab = 0;

QString LeagueToRemove;
QString TempStr2;

int16_t PrizeTabTrap = 0;
int16_t ShiftDown = 0;
int16_t GridAtEnd = 0;

int16_t AvgOption = 0;
QString DateText;
QString BirthDateText;
float AgeYears = 0;
AverageInfoChoice AverageInfo;
int16_t SchedFirstLane = 0;
int16_t SplitWeek = 0;
int16_t SchedWeekOffset = 0;
int16_t PrintAsBowled = 0;
QString ParBlack;
QString ParBlue;
QString ParRed;
QString ParHeading;
QString ParDarkRed;
QString ParGreen;
QString CommentText;
QString ExtraCaption;
int16_t ExtraShift = 0;

PrintIniRec PrintIni;
std::array<std::vector<float>, 5> TeamHighSnap;
std::array<std::vector<int16_t>, 11> BowlerHighSnap;
int16_t HiCandId = 0;
int16_t HiCandScore = 0;
int16_t LeftSlot = 0;
int16_t PairFormNo = 0;
int16_t LineupSide = 0;
float BowlerAvg = 0;
float BowlerHndcp = 0;
int16_t BowlerSex = 0;
int16_t LeftIsMakeup = 0;
int16_t RightIsMakeup = 0;
int16_t PairStepped = 0;
std::array<int16_t, 2> LineupRebuilt{};
int16_t LeftTeam = 0;
int16_t RightTeam = 0;
float LeftWon = 0;
float LeftLost = 0;
float RightWon = 0;
float RightLost = 0;
std::array<std::array<std::array<float, 3>, kMaxPositions + 1>, 3> MakeupLineup{};
int16_t SavedNumTeams = 0;
int16_t SavedNumSubs = 0;
int16_t ExcludeMakeupHighs = 0;
MakeupMemory MakeupSaved;
int16_t NewWeek = 0;
int16_t LineupFirst = 0;
int16_t PairingDone = 0;
int16_t SplitAsked = 0;
int16_t TestScore = 100;
int16_t LineupFillCount = 1;
int16_t SplitOpt1 = 0;
int16_t SplitOpt2 = 0;
int16_t SplitOpt3 = 0;
int16_t SplitOpt4 = 0;
int16_t SplitOpt5 = 0;
int16_t SplitOpt6 = 0;
int16_t SplitOpt7 = 0;
int16_t SplitCombined = 0;
int16_t ScheduleCopyMade = 0;
int16_t ScheduleCopyRows = 0;
int16_t ScheduleCopyCols = 0;
int16_t ReportMinGames = 0;
int16_t ImprovedIncludeSubs = 0;
int16_t ImprovedIncludeZeroEntering = 0;
int16_t FinalAvgHeading = 0;
int16_t BookAvgQuestionAsked = 0;
QByteArray PendingRedoSnapshot;

void ResetSharedState()
{
    TeamWeek = {};
    BowlerWeek = {};
    SubWeek = {};
    Lineup = {};
    LineupCount = {};
    HiScores = {};
    MatchOrder.clear();
    LaneNos = {};
    StandingLines.clear();

    LeagueConst = {};
    TeamRecBuf = {};
    BowlerRecBuf = {};
    ProgramIni = {};
    LaneRecord = {};
    BowlerName.clear();
    BowlerNameLastFirst.clear();
    BowlerNickName.clear();
    BowlerNickLastFirst.clear();

    NumTeams = BowlersPerTeam = LineupSize = NumSubs = 0;
    WeekNo = WeekNo2 = StartLane = 0;
    BowlerHdcpHighGames = TeamHdcpHighGames = NextToNameItem = 0;
    ScoreSheetType = ScoreSheetOptions = ScoreSheetLines = ScoreSheetBowlers = 0;
    TotalAverages = TotalHandicaps = ShowAwardsAfterInput = TeamHighsCode = DoubleSpaceTeams = 0;
    ChargesInitialized = FiftyFiftyToday = FiftyFiftyToDate = 0;
    ReInputMode = ByeDraw = WeekFileReserved = 0;
    WeekDate.clear();
    WeekComments.clear();

    RetCode = MsgAnswer = MsgButtons = DataChanged = 0;
    MsgTitle.clear();
    MsgPrompt.clear();
    RecNo = TeamIdx = BowlerIdx = SubIdx = RecFound = 0;
    TempStr.clear();
    ShellTarget.clear();
    DataPath.clear();
    StartDir.clear();
    LeagueFolder.clear();
    WeekFile.clear();
    PrevWeekFile.clear();
    MakeupMode = WeeksBatch = RebuildSched = NewLeagueFlag = StartupFlag = SkipEditorCancel = 0;
    VersionText.clear();
    PrintoutNo = ForceOwnEditor = 0;
    MeasureUnit = 0;
    PrintSelectedOnly = 0;

    AvgOption = 0;
    DateText.clear();
    BirthDateText.clear();
    AgeYears = 0;
    AverageInfo = {};
    SchedFirstLane = SplitWeek = SchedWeekOffset = PrintAsBowled = 0;
    ExtraCaption.clear();
    ExtraShift = 0;
    DefaultPrinter.clear();
    PrinterName.clear();
    ScoreSheetFontName = QStringLiteral("Arial");
    ScoreSheetFontStyle = 0;
    ProgressCount = ReportIsText = 0;
    OperationCode = ConfigStartTab = 0;
    ReportName.clear();
    GifPath.clear();
    GifCount = UploadPageNo = 0;
    StartedLocal = false;
    ResetTellState();
    ClearPointTables();

    PrintIni = {};
    for (auto& kind : TeamHighSnap)
        kind.clear();
    for (auto& kind : BowlerHighSnap)
        kind.clear();
    HiCandId = HiCandScore = 0;
    LeftSlot = PairFormNo = LineupSide = 0;
    BowlerAvg = BowlerHndcp = 0;
    BowlerSex = LeftIsMakeup = RightIsMakeup = 0;
    PairStepped = SavedNumTeams = SavedNumSubs = 0;
    LineupRebuilt = {};
    LeftTeam = RightTeam = 0;
    LeftWon = LeftLost = RightWon = RightLost = 0;
    MakeupLineup = {};
    ExcludeMakeupHighs = 0;
    MakeupSaved = {};
    NewWeek = LineupFirst = PairingDone = SplitAsked = 0;
    TestScore = 100;
    LineupFillCount = 1;
    SplitOpt1 = SplitOpt2 = SplitOpt3 = SplitOpt4 = SplitOpt5 = SplitOpt6 = SplitOpt7 = 0;
    SplitCombined = 0;
    ScheduleCopyMade = ScheduleCopyRows = ScheduleCopyCols = 0;
    for (QString* prefix : {&ParBlack, &ParBlue, &ParRed, &ParHeading, &ParDarkRed, &ParGreen})
        prefix->clear();
    LeagueToRemove.clear();
    TempStr2.clear();
    ReportMinGames = ImprovedIncludeSubs = ImprovedIncludeZeroEntering = FinalAvgHeading = 0;
    BookAvgQuestionAsked = 0;
    CommentText.clear();
    PrizeTabTrap = ShiftDown = GridAtEnd = 0;
    YearlyAwards = 0;
    RecountAwardCounts = 0;
    for (auto* values : {&WeekHiGame, &WeekHiSeries, &WeekOverAvg, &WeekOverSeries})
        values->fill(0);
    for (auto* names : {&WeekHiGameName, &WeekHiSeriesName, &WeekOverAvgName, &WeekOverSeriesName})
        names->fill(QString());
    RecapWinsToDate = 0;
    SortHowMany = 999;
    RecapNoWonLost = 0;
    RecapCacheBuiltFrom.clear();
    SendToPrinter = 0;
    HndcpPct = 0;
    HndcpBase = 0;
    PendingRedoSnapshot.clear();
}
