#pragma once
// The newspaper reports: the week's best scores for the local paper.
//
// The configured report is built in two steps. MakeNewsFiles writes three scratch files in the
// league folder, one 40-character line per entry (CR LF): "TeamNews.$$$" (teams),
// "BowlerNewsM.$$$" (men) and "BowlerNewsF.$$$" (women). Columns 1-30 the name, 31-34 the best
// game of the week when it reaches the league's minimum, 36-39 the scratch series when it reaches
// its minimum, blanks otherwise. PrintNewsFiles prints them into the open "Screen.Txt". The
// minimums and choices are ConstantRec.News* (edited in frmNewsPaper).
//
// The pre-set report (PrintPresetNews) prints the league, the date, the leader and the three best
// games and series of the week of the teams and of each class of bowler.
#include <QString>
#include <QStringList>

// ---- The scratch files ----
inline constexpr char kTeamNewsFile[] = "TeamNews.$$$";
inline constexpr char kMenNewsFile[] = "BowlerNewsM.$$$";
inline constexpr char kWomenNewsFile[] = "BowlerNewsF.$$$";

// MakeTeamNews when the team part is chosen; MakeBowlerNews once for the men's part and once more
// for the women's part (each run writes both bowler files).
void MakeNewsFiles();
// "TeamNews.$$$": a line per team whose best game or series reaches its minimum, highest series
// first; lines with the same series come out in the reverse of their team order.
void MakeTeamNews();
// "BowlerNewsM.$$$" and "BowlerNewsF.$$$" afresh: every named bowler of the rosters, then every
// named sub, by the key NewsSortKey, men (class 1) to the first and women (class 2) to the second
// file; juniors to neither, and a line whose key is 0 to neither.
void MakeBowlerNews();

// A team line's sort key: the number in columns 36-40 (blank or empty: 0).
double TeamNewsKey(QStringView line);
// A bowler line's sort key: the digits of columns 32-39 with the blanks left out, as one number:
// a game of 245 with a series of 680 gives 245680, a series of 680 alone 680.
double BowlerNewsKey(QStringView line);

// The lines of a scratch file in the current folder (any case), each as written; none when the
// file is missing. Read line by line: a name holding a comma stays one line.
QStringList ReadNewsFile(const char* name);

// ---- The configured report ----
// Into the open "Screen.Txt": nothing when no part is chosen; else WeekDate, the team part (up to
// ConstantRec.NewsTeamLines lines; left out when that is 0), the men's and the women's parts when
// their files hold lines, and an empty line. YearlyAwards is 0 afterwards.
void PrintNewsFiles();

// ---- The pre-set report ----
// Into the open "Screen.Txt". The season's high-score lists are rebuilt from the loaded week
// alone while it is written and put back from a copy in memory afterwards, whatever becomes of
// the scratch file "WeekHis.$$$".
void PrintPresetNews();
// The pre-set report as one section of a sectioned report: ParBlue, then the text copied.
void PrintPresetNewsSection();
