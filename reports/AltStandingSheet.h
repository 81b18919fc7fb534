#pragma once
// The alternate standing sheet: a standing sheet the league composes from a fixed catalogue of
// fourteen sections, in an order of its own. The choice lives in the recipe "Menu.Tqk" of the
// league folder, one catalogue text a line (CR LF), a selected one written with ">" straight in
// front of it; the order of the lines is the print order. The dialog that edits it is
// reports/ui/frmAltStandings.h; the converter and the practice league write it too.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

inline constexpr char kMenuRecipeFile[] = "Menu.Tqk";

// The catalogue in the order of the default list; item n is kAltSheetItems[n - 1].
inline constexpr std::array<const char*, 14> kAltSheetItems = {
    "Print Heading, League Name etc",
    "Print Lane Schedule",
    "Print Standings1",
    "Print Standings2",
    "Print High Games, Teams and Bowlers",
    "Print 175, 200, 450, 500, 600, 700's",
    "Print Top Averages",
    "Print Weekly Highs",
    "Print Bowler's Standings",
    "Print Subs",
    "Print Recap Sheet",
    "Print News Paper Report",
    "Print Most Improved Bowler",
    "Print Comments",
};

// ---- The recipe ----
// The item (1 to 14) a recipe line selects: a line starting with ">" whose rest, without its
// leading blanks, is a catalogue text exactly (case and trailing blanks count). 0 for a line that
// selects nothing: unselected, or a text outside the catalogue.
int SelectedAltItem(QStringView line);
// The fourteen texts unselected, in the catalogue order.
QStringList DefaultMenuRecipe();
// The recipe's bytes: every line in Windows-1252 ended by CR LF.
QByteArray EncodeMenuRecipe(const QStringList& lines);
// "Menu.Tqk" of the current (league) folder, found in any case, replaced whole by `lines`. False
// when it could not be written: the user was told, the old recipe stands.
bool WriteMenuRecipe(const QStringList& lines);
// The lines of "Menu.Tqk" as written (a line end of any kind ends a line). False when the file is
// missing (nothing said) or cannot be read (the user told).
bool ReadMenuRecipe(QStringList& lines);

// ---- The composer ----
// Runs the sections the recipe selects, in its order, into the report buffer that the caller has
// opened (both channels, the prefixes chosen), and closes the buffer. The recipe is read whole
// first. RetCode afterwards: 27 when the report is not to be shown (a section's dialog was
// cancelled: the composition stopped there and the caller closes the buffer; or nothing was
// selected, or there is no recipe: "Nothing to print. Select items from Alternate Standings" was
// said and the buffer closed); any other value (0) when the report is complete.
// In Stop mode (LeagueConst.AltStandingsSet 0) the counts, the top averages and the recap ask
// their option dialogs first.
void PrintAltStandingSheet();

// ---- The sections the catalogue names beside those of the standing sheet ----
// ParHeading with PrintWeeklyHighsHeading, then ParBlue with PrintWeeklyHighs.
void PrintWeeklyHighsSection();
// ParHeading with PrintRecapHeading, then ParBlue with PrintRecapBody.
void PrintRecapSection();

// ---- The second standings table ----
// The heading prefix and PrintStandings2Heading; the blue prefix and PrintStandings2Lines. The
// standings (BuildStandings) must be built.
void PrintStandings2HeadSection();
void PrintStandings2Section();
// One 94-character line: "Pos No Team Name", "Won", "Lost", "Pos" and "Next Week's Name &
// Schedule", with "PinsS" at 47 and "PinsH" at 54 unless the league prints no such total.
void PrintStandings2Heading();
// The pairing of the schedule week two after the loaded one is loaded (MatchOrder stays when the
// schedule has no such week); then a line per standings place: the place, team number and name,
// won and lost (current when the standings sort on the current ones, else the season's), the
// scratch pins at 46 and the handicap pins at 53 (whole, right-aligned in 6) unless switched off,
// then the lane and team of the pairing slot and the first 21 characters of its team's name at
// 72; a position round shows "<Position>" and "  <Round>" after the pins of the first two lines
// instead of lanes and teams. One empty line after the last.
void PrintStandings2Lines();
