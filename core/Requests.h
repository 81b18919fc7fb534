#pragma once
// The dialogs that a league routine opens in the middle of its own flow. The UI installs them at
// start-up (core/ui/UiStart.h); until then, and in tools and headless tests, each does the least
// its callers rely on. Tests record and answer them with tnxtest::RequestScript.
#include <functional>

// The schedule dialog, modal (unloading an earlier copy first). Headless: returns at once, as if
// the user had closed it.
void ShowScheduleDialog();
// "Type of league": sets ConstantRec.AdultMale, AdultFemale, JrMale and JrFemale from the chosen
// option. Headless: leaves the four boxes as they are.
void ShowLeagueTypeDialog();
// Hands the finished report (the report buffer, ReportName, PrintoutNo, ReportIsText) to the
// viewer of the league's configuration. Headless: says that reports cannot be shown.
void ShowReport();
// "Change Editors" (frmNameEditor), modal, as ShowNameEditor (editor/EditorDialogs.h) asks for it:
// the viewer of the reports chosen and stored, RetCode 27 after "E&xit". Headless: answers as OK
// with the stored choice, silently.
void RequestNameEditor();
// The team editor ("Edit Teams Bowlers and Subs"), modeless, after a repair renamed a team.
// Headless: nothing, there is no window to open it in.
void OpenEditTeams();
// Whether the box "Zero scores if there is no name" of the high-score recount dialog
// (frmUpdateHiGames) is ticked while the recount runs. Headless, and until that dialog exists:
// not ticked.
bool ZeroScoresIfNoName();

// "Wins and Losses" for a pair whose points are entered by hand outside match play
// (frmManualWin): the pair at LeftSlot, its points in LeftWon, LeftLost, RightWon and RightLost,
// which it edits. Headless: the points stand as the rules computed them.
void ShowManualWinDialog();
// "Wins and Losses" for a match-play pair whose points are entered by hand (frmManualPoint):
// LeftTeam and RightTeam, their points in ManualTeamPoints and ManualBowlerPoints, which it
// edits. Headless: the points stand as the rules computed them.
void ShowManualPointDialog();
// The comment editor before the standing sheet, modal: RetCode 0 after OK (WeekComments holds the
// text), 27 when cancelled. Headless: the comments stay as they are and RetCode is 0, so the sheet
// is built with them.
void ShowCommentEditor();
// "Most Improved" (frmMostImproved), modal, for the most-improved list whose category is not
// chosen yet: RetCode 27 when cancelled. Headless: returns at once, the category stays unchosen.
void ShowMostImprovedDialog();
// "Recompute Entering Averages ", modal, for a list that finds no book averages: RetCode 27 when
// cancelled. Headless: counts as cancelled (RetCode 27), so nothing is written.
void ShowEnteringAvgDialog();
// The recap options "Print Options" (frmPrcpOptions), modal, for a recap about to be written: OK
// stores the options and hands over RecapWinsToDate, the dialog staying loaded until the caller
// unloads it; Cancel or Esc leaves RetCode 27 and stores nothing. Headless: returns at once, the
// stored options stand.
void ShowRecapOptionsDialog();
// "Track High Games" (frmConfigureAltStandings), modal: the thresholds and options of the counts
// listing (reports/ThresholdCounts.h), RetCode 27 when cancelled. Headless: returns at once, the
// options stand as they are.
void ShowConfigureAltStandings();
// "Top Average Options" (frmTopAverages), modal: RetCode 27 when cancelled. Headless: returns at
// once, the options stand as they are.
void ShowTopAveragesDialog();
// "Update High Games" (frmUpdateHiGames), modal, its box "Re count number of 175 200's" ticked
// when `recountCounts`: RetCode 27 when there is no report to show (cancelled, or the recount
// failed), else "Screen.Txt" holds the recount's report. True when the recount loaded weeks, so
// that the week in memory is no longer the one loaded before. Headless: counts as cancelled,
// nothing is recounted.
bool ShowUpdateHiGamesDialog(bool recountCounts);

struct Requests {
    std::function<void()> scheduleDialog;
    std::function<void()> leagueTypeDialog;
    std::function<void()> report;
    std::function<void()> nameEditor;
    std::function<void()> editTeams;
    std::function<bool()> zeroScoresIfNoName;
    std::function<void()> manualWin;
    std::function<void()> manualPoint;
    std::function<void()> commentEditor;
    // The calculator (ShowCalculator and ShowCalculatorModeless, core/UiServices.h). Headless:
    // nothing, there is no window to show it in.
    std::function<void()> calculator;
    std::function<void()> calculatorModeless;
    std::function<void()> mostImprovedDialog;
    std::function<void()> enteringAvgDialog;
    std::function<void()> recapOptionsDialog;
    std::function<void()> configureAltStandings;
    std::function<void()> topAveragesDialog;
    std::function<bool(bool recountCounts)> updateHiGamesDialog;
};
// Installs the dialogs; an empty function restores that request's headless default. Returns the
// table in force before, so a test can put it back.
Requests InstallRequests(Requests requests);
