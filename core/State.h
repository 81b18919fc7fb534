#pragma once
// The loaded league: the week tables, the header values of the loaded week, the record buffers
// and the control values that the dialogs and routines hand to each other. The program shares
// them as plain globals on purpose: every function reads and writes them directly.
#include "formats/PrintIniRec.h"
#include "formats/Records.h"
#include "formats/WeekText.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// ---- Week tables (index 0 holds nothing unless said) ----
extern std::array<WeekRow, kMaxTeams + 1> TeamWeek;                                    // team 0..58
extern std::array<std::array<WeekRow, kMaxTeams + 1>, kMaxPositions + 1> BowlerWeek;   // [position][team]
extern std::array<WeekRow, kMaxSubs + 1> SubWeek;                                      // sub 0..100
extern std::array<std::array<int16_t, kMaxTeams + 1>, kMaxPositions + 1> Lineup;       // [position][team]
extern std::array<int16_t, 2> LineupCount;                                             // left 0, right 1
extern std::array<std::array<HiScore, kHiScoreLists + 1>, kHiScorePlaces + 1> HiScores; // [place][list]
extern std::vector<int16_t> MatchOrder;                                                // 0..NumTeams + 2
extern std::array<int16_t, kMaxTeams + 1> LaneNos;                                     // pairing slot 0..58
extern std::vector<QString> StandingLines;                                             // 0..NumTeams + 2

// ---- Record buffers ----
extern ConstantRec LeagueConst;
extern TeamRec TeamRecBuf;
extern BowlerRec BowlerRecBuf;
extern ProgramIniRec ProgramIni;
extern LaneRec LaneRecord; // the schedule record read last

// ---- Header values of the loaded week ----
extern int16_t NumTeams;
extern int16_t BowlersPerTeam;
extern int16_t LineupSize;
extern int16_t NumSubs;
extern int16_t WeekNo;
extern int16_t WeekNo2;
extern int16_t StartLane;
extern int16_t BowlerHdcpHighGames;
extern int16_t TeamHdcpHighGames;
extern int16_t NextToNameItem;
extern int16_t ScoreSheetType;
extern int16_t ScoreSheetOptions;
extern int16_t ScoreSheetLines;
extern int16_t ScoreSheetBowlers;
extern int16_t TotalAverages;
extern int16_t TotalHandicaps;
extern int16_t ShowAwardsAfterInput;
extern int16_t TeamHighsCode;
extern int16_t DoubleSpaceTeams;
extern float ChargesInitialized;
extern float FiftyFiftyToday;
extern float FiftyFiftyToDate;
extern int16_t ReInputMode;
extern int16_t ByeDraw;
extern int16_t WeekFileReserved; // position 26 of the week file's line 2, written back as read
extern QString WeekDate;
extern QString WeekComments;

// ---- Shared control state ----
extern int16_t RetCode;
extern int16_t MsgAnswer;
extern QString MsgTitle;
extern QString MsgPrompt;
extern int16_t MsgButtons;
extern int16_t DataChanged;
extern int16_t RecNo;
extern int16_t TeamIdx;
extern int16_t BowlerIdx;
extern int16_t SubIdx;
extern int16_t RecFound;
extern QString TempStr;
extern QString ShellTarget;
extern QString DataPath;
extern QString StartDir;
extern QString LeagueFolder;
extern QString WeekFile;
extern QString PrevWeekFile;
extern int16_t MakeupMode;
extern int16_t WeeksBatch;
extern int16_t RebuildSched;
extern int16_t NewLeagueFlag;
extern int16_t StartupFlag;
extern int16_t SkipEditorCancel; // -1: the next closing of the comment editor must not act as Cancel
extern QString VersionText;
extern int16_t PrintoutNo;       // the print settings record of the report to show (1..40)
extern int16_t ForceOwnEditor;   // -1: the report opens in the program's own editor whatever the choice
extern int16_t MeasureUnit;      // the page-setup dialog's unit: 1 inches, 2 centimetres (the editor and both viewers set 1)
extern int16_t PrintSelectedOnly; // -1: the editor's "Printer Options" chose to print only the selection
extern QString DefaultPrinter;   // device name of the printer that was current at start
extern QString PrinterName;      // device name of the current printer (the Print menu makes DefaultPrinter current)
// The printer font of the pre-printed score sheets A as the font dialog left it; its size and
// boldness are ConstantRec.ScoreSheetFontSize and ScoreSheetFontBold.
extern QString ScoreSheetFontName;  // "Arial" until another is chosen
extern int16_t ScoreSheetFontStyle; // 1 italic, 2 underline, 4 strikeout
extern int16_t ProgressCount;    // the status strip's progress bar; 0 when idle
extern int16_t ReportIsText;     // -1: the report to show is "Screen.Txt"; 0: "Screen.Rtf"
extern int16_t OperationCode;  // the menu item being run (File index + 1, Edit x 60, Configure + 90, Utilities x 120)
extern QString ReportName;     // the report or the caller a dialog is run for ("Save As", "Open File", ...)
extern int16_t ConfigStartTab; // the tab the configuration dialog opens on (2 scoring, with RetCode 222)
// The editor's pictures for the league-standings site (editor/StandingsUpload.h).
extern QString GifPath;        // the picture being made or uploaded
extern int16_t GifCount;       // pictures made since the last removal, numbered on for the whole run
extern int16_t UploadPageNo;   // the page being uploaded (1..10), 0 after a removal
extern bool StartedLocal;      // the program was started with the argument "Local"

// ---- Values handed to and from the shared calculations ----
extern int16_t AvgOption;     // how new bowlers' averages are seeded: 6, 96, 99 or 100 (GetAvgOption)
extern QString DateText;      // the loaded week's date in the league's printed order (FormatWeekDate)
extern QString BirthDateText; // the birthday handed to ComputeAge, "mm/dd/yyyy"
extern float AgeYears;        // ComputeAge's result in whole years

// What the average-information dialog (frmAverageInfo) leaves behind for its callers. The dialog
// sets Option to 0 when it is made (its first button is preset) and on OK stores the ticked
// button and its two game boxes here; it stays valid while the dialog is hidden after OK, so
// GetAvgOption can read it. Option -1 means no button is ticked.
struct AverageInfoChoice {
    int16_t Option = -1;          // ticked button Option1(0..3), -1 none
    int16_t KeepGames = 0;        // "keep the bowler's averages for how many games", Text1(0)
    int16_t EnteringAvgGames = 0; // "entering averages are computed after x games", Text1(1)
};
extern AverageInfoChoice AverageInfo;
// ---- Schedule of the weeks ----
extern int16_t SchedFirstLane;  // starting lane of the week read from the schedule
extern int16_t SplitWeek;       // -1 when a week before the one read is marked "Split Season"
extern int16_t SchedWeekOffset; // which week the schedule readers take, relative to WeekNo; 0 after each read
extern int16_t PrintAsBowled;   // -1: a printout wants the week's pairing as the teams bowled
// ---- Paragraph prefixes of the report buffer's rich text (SetColorPars / SetBlackPars) ----
extern QString ParBlack;
extern QString ParBlue;
extern QString ParRed;
extern QString ParHeading; // underlined
extern QString ParDarkRed;
extern QString ParGreen;
// ---- The extra column beside bowler and sub names on the standing sheet (NextToNameItem) ----
extern QString ExtraCaption; // its caption over the column, set by the bowler and subs headings
extern int16_t ExtraShift;   // how many columns left of the usual place its item starts (0 or less)

// ---- The weekly payments ----
extern QString CommentText; // the payment sheets' comment ("Comment3.Txt") last loaded or typed, CR LF between lines
// ---- Print settings of the report being shown ----
extern PrintIniRec PrintIni; // record PrintoutNo of "PrintIniNx.Ini" (editor/PrintSettings.h)
// ---- High scores of the season ----
// Season highs of the records while a week is posted or the season recounted, by kind and record
// number: TeamHighSnap kinds 1..4 (high game scratch and handicap, high series scratch and
// handicap), BowlerHighSnap the same four and kinds 5..10 (the six threshold counts). Sized by
// DimHighSnapshots; a row with a larger record number makes them grow.
extern std::array<std::vector<float>, 5> TeamHighSnap;      // [kind 0..4][team record number]
extern std::array<std::vector<int16_t>, 11> BowlerHighSnap; // [kind 0..10][bowler or sub record number]
// The candidate being offered to a high-score list: record number and score.
extern int16_t HiCandId;
extern int16_t HiCandScore;
// ---- The pair being entered and its lineup values (score entry, lineup services) ----
extern int16_t LeftSlot;      // pairing slot of the pair's left team: 1, 3, 5 ...
extern int16_t PairFormNo;    // index from 0 of the pair's entry form being shown
extern int16_t LineupSide;    // the side a lineup value is read for: -1 left (upper), 0 right
extern float BowlerAvg;       // average, handicap and sex code read by GetLineupSlotValues
extern float BowlerHndcp;
extern int16_t BowlerSex;
extern int16_t LeftIsMakeup;  // -1/1: that side of a makeup pair bowls its makeup games
extern int16_t RightIsMakeup;
// -1 after moving to another pair and while a form's upper grid has the focus (the lineup dialog
// starts on the left side), 0 for the lower grid
extern int16_t PairStepped;
// -1 for a side (0 left, 1 right) whose order the lineup dialog emptied and built again, so that
// the entry form reads that side's averages and handicaps afresh; the form clears both.
extern std::array<int16_t, 2> LineupRebuilt;
// Per value (0 record number, 1 average, 2 handicap), lineup position 0..15 and side (1 left,
// 2 right): the member bowling a makeup and the values it bowls with.
extern std::array<std::array<std::array<float, 3>, kMaxPositions + 1>, 3> MakeupLineup; // [side][position][value]
// The pair being posted: its two teams and their points won and lost (may hold halves), cleared
// when score entry moves on to the next pair.
extern int16_t LeftTeam;
extern int16_t RightTeam;
extern float LeftWon;
extern float LeftLost;
extern float RightWon;
extern float RightLost;
extern int16_t SavedNumTeams; // NumTeams of the current week while a makeup narrows it (and at each lineup)
extern int16_t SavedNumSubs;  // NumSubs of the current week, taken before a makeup
extern int16_t ExcludeMakeupHighs; // 1: the makeup's games are marked to stay out of the highs (value 33)
// What a makeup remembers of the week that was loaded when it started (the current week): its
// file, the lineup setting it put aside, and every roster and sub member's whole current average
// (value 14) and handicap (value 15), found again by record number. Also the missed week's file.
struct MakeupMemberValues {
    int16_t RecNo = 0;
    float Average = 0;
    float Handicap = 0;
};
struct MakeupMemory {
    QString CurrentWeekFile;
    QString MissedWeekFile;
    int16_t AlwaysShowLineup = 0;
    std::vector<MakeupMemberValues> Members;
};
extern MakeupMemory MakeupSaved;

// ---- The weekly input cycle (Input menu, pairing dialog, entry forms) ----
extern int16_t NewWeek;         // -1 while a new week is entered, 0 for a re-input
extern int16_t LineupFirst;     // -1: the lineup dialog opens before a pair's score grid
extern int16_t PairingDone;     // -1 once the pairing dialog was left with OK, until the first entry form is up
extern int16_t SplitAsked;      // -1 once the split-season question was answered for the week being entered
extern int16_t TestScore;       // counter of the score-entry test key; starts at 100
extern int16_t LineupFillCount; // highest pair slot whose lineups the lineup dialog has built; starts at 1
// The split-season choices (-1 chosen, else 0), kept for the rest of the run so that re-entering
// a split week clears again what the split cleared: 1 current won/lost (team values 14, 15),
// 2 pins, games and averages (10, 11, 17), 3 season won/lost (12, 13), 4 team highs (18 to 21),
// 5 the team high-score lists 1 to 4, 6 the bowlers' points (21, 22), 7 the lists 5 to 20.
extern int16_t SplitOpt1;
extern int16_t SplitOpt2;
extern int16_t SplitOpt3;
extern int16_t SplitOpt4;
extern int16_t SplitOpt5;
extern int16_t SplitOpt6;
extern int16_t SplitOpt7;
// "Lanes.$$$" was made by the new-week input under way (-1), with the schedule size the
// configuration had then: only that input may put it back over "Lanes.tqk".
extern int16_t ScheduleCopyMade;
extern int16_t ScheduleCopyRows;
extern int16_t ScheduleCopyCols;

// ---- Most improved bowler and final averages (reports/MostImproved.h, reports/FinalAverages.h) ----
extern int16_t ReportMinGames;              // the fewest games a bowler needs to be listed
extern int16_t ImprovedIncludeSubs;         // 1: the most-improved list takes the active subs too
extern int16_t ImprovedIncludeZeroEntering; // 1: it lists bowlers without a book average, as -99
extern int16_t FinalAvgHeading;             // 1: the final averages start with the league heading block
extern int16_t BookAvgQuestionAsked;        // -1 once "Most Improved" has asked about missing book averages

// ---- Removing a league ----
extern QString LeagueToRemove; // the league folder chosen in the removal dialog (frmRemoveLeague)

// ---- The earned-awards check ----
extern QString TempStr2; // "Bowler" or "Sub": the kind of row the check tested last
// ---- The prize fund grid's keyboard movement (-1 true, 0 false) ----
extern int16_t PrizeTabTrap; // -1 while Enter and the tab trap move the grid cursor
extern int16_t ShiftDown;    // -1 while Shift is held
extern int16_t GridAtEnd;    // -1 when the last cursor move ran off the end of the grid

// ---- The earned-awards run ----
extern int16_t YearlyAwards; // -1 while the yearly run and its listing are under way
// -1 while "Update High Games" recounts the threshold counts with the highs (its recount box)
extern int16_t RecountAwardCounts;

// ---- The weekly highs (reports/WeeklyHighs.h), by category: 1 men, 2 women, 3 junior boys, 4 junior girls ----
extern std::array<float, 5> WeekHiGame;       // high game with the handicap used (scratch with RecapTeamScratch 1)
extern std::array<QString, 5> WeekHiGameName;
extern std::array<float, 5> WeekHiSeries;     // high series with the handicap used x SeriesGames
extern std::array<QString, 5> WeekHiSeriesName;
extern std::array<float, 5> WeekOverAvg;      // most pins of one game over the whole prior average
extern std::array<QString, 5> WeekOverAvgName;
extern std::array<float, 5> WeekOverSeries;   // most pins of the series over the whole prior average x SeriesGames
extern std::array<QString, 5> WeekOverSeriesName;
// ---- The classic recap (reports/RecapSheet.h) ----
// -1 when the recap options' "Print total match wins to date" was ticked at OK for the recap being
// written; 0 otherwise (the options bypassed, the dialog unloaded).
extern int16_t RecapWinsToDate;
// ---- The bowler sorts (awards/SortReports.h) ----
// How many places the bowler sorts report prints: "[ Sort on how many ]" of "Sort Options"; 999
// whenever that dialog is made afresh.
extern int16_t SortHowMany;
// ---- The individual recaps (reports/IndividualRecaps.h) ----
// 1 while "Don't print bowler's won/lost" is ticked: the bowlers' sheets leave out won and lost.
extern int16_t RecapNoWonLost;
// What "Recaps.Dat" was last built from in this run of the program (the ticked weeks and the two
// options its records depend on); empty while it was not built in this run, so it is rebuilt.
extern QString RecapCacheBuiltFrom;
// ---- The score sheets ----
extern int16_t SendToPrinter; // -1: the finished score sheets print straight away instead of opening in the viewer
// The handicap chart's percentage and base, as typed in its dialog (Print > "&Handicap Sheets").
extern float HndcpPct;
extern float HndcpBase;
// ---- The re-input snapshot of a posted week that is not saved yet ----
// "RedoScores.tqk" as posting took it for the week in memory. The next SaveWeekFile writes it,
// naming that week, in one joint save with the week file and the configuration; a week loaded
// over the posting drops it. Empty while no posted week waits to be saved.
extern QByteArray PendingRedoSnapshot;

// Puts every shared value back to its start value (program start; tests).
void ResetSharedState();

// ---- Routines of the data model ----
void AllocateWeekTables();
// After a normal week load: MatchOrder and StandingLines sized to 0..NumTeams + 2, MatchOrder(i) = i.
void ResetMatchOrder();
void ClearBowlerRow();
void FindBowler();
void FindNextBowlerNo();
void FindLastTeamNo();
// Lineup(position, team) from the rows of the loaded week: the team's own bowler whose values 1
// and 2 are team and position, else an active sub (value 2 = 1000 + position), else a bowler of
// another team who was borrowed (his lineup entry then names his own row, core/LineupEntry.h).
void FillLineupSlot(int team, int position);

// ---- Small shared services ----
void TrimNull(QString& text);
void TrimNullTemp();
void MarkChangedIf(int count);
