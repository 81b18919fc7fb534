/*
 * Lays out the entry grids of a pair of teams, fills them with names and known scores, turns keys
 * into cell edits and prints the result. KeyPress copies the cursor into the PairEntry, then edits
 * the cell's text or hands a commit key to CommitKey, which has PairEntry accept or refuse the
 * cell, moves the cursor and refreshes the totals. Focus changes are only reported in the result,
 * for the caller to carry out. A ReplaceNext of -1 means the next digit replaces the cell's text.
 * PairEntry's calculating methods take no arguments, so ActiveSide and CurRow must be right
 * beforehand.
 */
#include "scoring/EntryForm.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/PrintSurface.h"
#include "scoring/Lineups.h"
#include "scoring/WeekInput.h"

#include <algorithm>
#include <cmath>

namespace scoring {

namespace {

enum : int { kRecNoValue = 0, kFirstGameValue = 3 };

int lastGameCol(const PairEntry& e) { return kFirstGameCol + e.Games() - 1; }

// A lineup length of 5 to 9 takes a little more off the grid's height than its hidden rows.
int lineupAllowance(int lineup) { return lineup >= 5 && lineup <= 9 ? 30 + 5 * (lineup - 5) : 0; }

void setRowHeight(PairEntry& e, int side, int row, int twips)
{
    e.scores(side).setRowHeight(row, twips);
    e.series(side).setRowHeight(row, twips);
}

// The row of the member behind a lineup entry, or null for nobody or an empty position.
const WeekRow* memberRow(int16_t team, int16_t entry)
{
    if (entry > kLineupSubBase && entry - kLineupSubBase <= kMaxSubs)
        return &SubWeek[static_cast<size_t>(entry - kLineupSubBase)];
    if (entry >= 1 && entry <= kMaxPositions && team >= 0 && team <= kMaxTeams)
        return &BowlerWeek[static_cast<size_t>(entry)][static_cast<size_t>(team)];
    return nullptr;
}

// The pacer and pre-bowl marks in front of a name cell, and the rest.
QString leadingMarks(const QString& cell)
{
    int at = 0;
    // Steps four characters at a time, which holds only while both marks are four long. Past the
    // end mid gives a shorter text, so the loop stops; marks in either order are taken.
    while (cell.mid(at, 4) == kPacerMark || cell.mid(at, 4) == kPreBowlMark)
        at += 4;
    return cell.left(at);
}

// A text right-aligned in `width` characters; a longer one is printed whole, so that no digit
// of a number is lost.
QString rightAligned(const QString& text, int width) { return text.rightJustified(width, u' '); }

bool wonOrTied(const QColor& colour) { return colour == kWinColour || colour == kTieColour; }

} // namespace

// ---------------------------------------------------------------- layout

EntryLayout ResizeGrid(PairEntry& e, bool keepValues)
{
    EntryLayout l;
    // Starts from the full size and takes off what is hidden. Widths and heights are reset first,
    // so a column or row hidden by an earlier call can come back.
    int width = kScoreGridWidth;
    for (int side = 0; side < 2; ++side) {
        plat::Grid& grid = e.scores(side);
        grid.setColWidth(kNameCol, 2500);
        for (int col = kAvgCol; col <= kLastGameCol; ++col)
            grid.setColWidth(col, 500);
        e.series(side).setColWidth(kSeriesCol, 840);
        // Zero width hides the record number, but the cell still holds it; SetNames compares it to
        // tell whether a row has the same member.
        e.series(side).setColWidth(kRecNoCol, 0);
        for (int row = kHeadingRow; row <= kTotalRow; ++row)
            setRowHeight(e, side, row, kRowHeight);
        setRowHeight(e, side, kSumsRow, 0);
    }
    // Each unused game column takes 500 off the width, so two games fewer than the grid can hold
    // make it 1000 narrower.
    for (int col = kLastGameCol; col >= e.Games() + kFirstGameCol; --col) {
        e.scores(0).setColWidth(col, 0);
        e.scores(1).setColWidth(col, 0);
        width -= 500;
    }
    int height = kScoreGridHeight;
    if (e.ShowTeamRows == 0) {
        for (int side = 0; side < 2; ++side) {
            setRowHeight(e, side, kHandicapRow, 0);
            setRowHeight(e, side, kTotalRow, 0);
        }
        height -= 500;
    }
    // The blank rows and the Hnd column.
    if (e.ShowHandicapCol == 0) {
        e.scores(0).setColWidth(kHndCol, 0);
        e.scores(1).setColWidth(kHndCol, 0);
        width -= 500;
    }
    for (int side = 0; side < 2; ++side) {
        const int lineup = e.LineupRows(side);
        for (int row = lineup + 1; row <= kLastLineupRow; ++row)
            setRowHeight(e, side, row, 0);
        l.gridWidth[static_cast<size_t>(side)] = width;
        // With six lineup rows the grid loses 250 for each lineup row hidden and a further 35,
        // which is 30 + 5 * 1.
        l.gridHeight[static_cast<size_t>(side)] = height - 250 * (kLastLineupRow - lineup) - lineupAllowance(lineup);
    }
    if (!keepValues)
        for (int side = 0; side < 2; ++side)
            for (int row = kFirstLineupRow; row <= kTotalRow; ++row) {
                for (int col = kFirstGameCol; col <= kLastGameCol; ++col)
                    e.scores(side).setTextMatrix(row, col, QStringLiteral("0"));
                e.series(side).setTextMatrix(row, kSeriesCol, QStringLiteral("0  "));
            }

    // The second grid hangs below the first, so what lies under it moves with both heights. With
    // 3000 and 2500 the grids start at 0 and 3550 and the buttons at 6500, while the frame is 7000
    // high and the form 7500.
    const int upper = l.gridHeight[0];
    const int lower = l.gridHeight[1];
    l.gridTop = {0, upper + 550};
    l.seriesLeft = kGridLeft + l.gridWidth[1];
    l.boxTop = {upper + 100, upper + 550 + lower};
    for (int g = 0; g < kMaxGames; ++g) {
        // Without the Hnd column the boxes shift left: game index 2 is at 3850 + 1000 - 500 =
        // 4350, and with the column at 4700.
        l.boxLeft[static_cast<size_t>(g)] = 3850 + 500 * g - (e.ShowHandicapCol == 0 ? 500 : 150);
        l.boxShown[static_cast<size_t>(g)] = g < e.Games();
    }
    l.boxLeft[kSeriesBox] = l.seriesLeft + 300;
    l.boxShown[kSeriesBox] = true;
    l.buttonTop = upper + lower + 1000;
    l.frameWidth = l.gridWidth[1] + 1100;
    l.frameHeight = upper + lower + 1500;
    l.formWidth = l.frameWidth + 400;
    l.formHeight = l.frameHeight + 500;
    return l;
}

// ---------------------------------------------------------------- names and known scores

void SetNames(PairEntry& e)
{
    // The loop points ActiveSide at each side in turn for the calculating methods, so the user's
    // side is kept here and put back at the end.
    const int16_t keepSide = e.ActiveSide;
    const bool newWeek = MakeupMode != 1 && ReInputMode == 0;
    const int games = e.Games();
    for (int side = 0; side < 2; ++side) {
        plat::Grid& grid = e.scores(side);
        plat::Grid& ser = e.series(side);
        LineupSide = side == 0 ? -1 : 0;
        const int16_t team = e.SideTeam(side);
        const size_t slot = static_cast<size_t>(std::clamp(LeftSlot + side, 0, static_cast<int>(kMaxTeams)));
        // The team that bowled in this pairing slot, for the posting. A makeup's pair is not the
        // missed week's first pairing: that week keeps its own record of who bowled where.
        if (MakeupMode != 1)
            TeamWeek[slot][1] = team;
        TeamIdx = team;
        RecNo = plat::CInt(TeamWeek[static_cast<size_t>(team)][kRecNoValue]);
        GetTeamRec();
        grid.setTextMatrix(kHeadingRow, kNameCol, QStringLiteral(" ") + TempStr.leftJustified(30, u' ', true));
        const bool rebuilt = LineupRebuilt[static_cast<size_t>(side)] == -1;
        const bool blindTeam = LeagueConst.BlindTeamNo > 0 && team == LeagueConst.BlindTeamNo;

        for (int j = kFirstLineupRow; j <= e.LineupRows(side); ++j) {
            e.CurRow = static_cast<int16_t>(j);
            BowlerIdx = static_cast<int16_t>(j);
            TeamIdx = team;
            const int16_t entry = Lineup[static_cast<size_t>(j)][static_cast<size_t>(team)];
            // Nobody in the slot reads nothing: the row must not show the previous row's member.
            TempStr.clear();
            RecNo = 0;
            BowlerNickName.clear();
            GetLineupSlotValues(team, entry);
            PutInLineupSlot(team, entry, static_cast<int16_t>(j));
            TeamIdx = team;

            // Must be read before the cell is overwritten below, as it helps decide whether the
            // row still shows the same member.
            const QString oldRecNo = ser.TextMatrix(j, kRecNoCol);
            // In a new week a row that already has a series keeps its average, handicap and record
            // number, unless the lineup was rebuilt.
            const bool keepValues = newWeek && !rebuilt && e.seriesValue(side, j) != 0;
            if (!keepValues) {
                grid.setTextMatrix(j, kAvgCol, WholeText(BowlerAvg));
                grid.setTextMatrix(j, kHndCol, WholeText(BowlerHndcp));
                ser.setTextMatrix(j, kRecNoCol, PlainText(RecNo));
            }
            QString name = TempStr;
            if (LeagueConst.UseNicknames == 1 && !BowlerNickName.trimmed().isEmpty() && !TempStr.isEmpty())
                name = BowlerNickName;
            if (name.trimmed().isEmpty())
                name = QStringLiteral("Vacant Bowler");
            // The same member keeps the pacer and pre-bowl marks typed for the row.
            const QString oldCell = grid.TextMatrix(j, kNameCol);
            const QString marks = leadingMarks(oldCell);
            // When the row kept its values its record number cell was not rewritten, so the name
            // alone decides. It is compared without the marks, and a changed member loses them.
            const bool sameMember = oldRecNo == ser.TextMatrix(j, kRecNoCol)
                                    && oldCell.mid(marks.size()) == QStringLiteral(" ") + name;
            grid.setTextMatrix(j, kNameCol, (sameMember ? marks : QString()) + QStringLiteral(" ") + name);

            // Rows past LineupSize show a name, average and handicap, but no scores are filled in
            // for them here.
            if (j > LineupSize)
                continue;
            const QString plain = name.trimmed();
            const bool vacancyMale = plain == QStringLiteral("Vacancy Male");
            const bool vacancyFemale = plain == QStringLiteral("Vacancy Female");
            if ((vacancyMale || vacancyFemale) && !blindTeam) {
                const int sex = vacancyMale ? 1 : 2;
                const int score = VacantScore(sex);
                // The sign stays in the game cells only: a score of -120 over three games gives an
                // average of 120, games of -120 and a series of 360.
                grid.setTextMatrix(j, kAvgCol, WholeText(static_cast<float>(std::abs(score))));
                if (LeagueConst.TeamHndcpType == 2)
                    grid.setTextMatrix(j, kHndCol,
                                       WholeText(vacancyMale ? LeagueConst.VacantHndcpMale : LeagueConst.VacantHndcpFemale));
                for (int g = 0; g < games; ++g)
                    grid.setTextMatrix(j, kFirstGameCol + g, PlainText(static_cast<float>(score)));
                ser.setTextMatrix(j, kSeriesCol, SeriesText(static_cast<float>(std::abs(score) * games)));
                continue;
            }
            ser.setTextMatrix(j, kSeriesCol, QStringLiteral("0"));
            const WeekRow* row = memberRow(team, entry);
            for (int g = 0; g < games; ++g) {
                const int col = kFirstGameCol + g;
                const float stored = row ? (*row)[static_cast<size_t>(kFirstGameValue + g)] : 0.0f;
                // A makeup overwrites every game with the stored one, while re-input fills only
                // cells at 0, so scores already in the grid are kept. In a new week the stored
                // games are not shown.
                if (MakeupMode == 1) {
                    grid.setTextMatrix(j, col, PlainText(plat::CInt(stored)));
                } else if (ReInputMode == -1) {
                    if (e.value(side, j, col) == 0)
                        grid.setTextMatrix(j, col, PlainText(plat::CInt(stored)));
                } else if (e.value(side, j, col) == 0) {
                    grid.setTextMatrix(j, col, QStringLiteral("0"));
                }
            }
            if (ReInputMode == -1 && MakeupMode != 1) {
                // A member with no average before this week had his average and handicap worked
                // out from his games when the row was typed; the restored season holds neither,
                // so they are worked out again the same way before the totals.
                if (e.value(side, j, kAvgCol) == 0) {
                    e.ActiveSide = static_cast<int16_t>(side);
                    e.CurRow = static_cast<int16_t>(j);
                    e.BowlerScratchSeries();
                    e.CalculateHandicap();
                    e.CalculateAverage();
                    e.CalculateHandicap();
                }
                e.AutoCalculate();
                e.CurRow = static_cast<int16_t>(j);
            }
            e.ActiveSide = static_cast<int16_t>(side);
            e.BowlerScratchSeries();
            e.CurRow = 0;
        }
    }
    e.ActiveSide = keepSide;
    if (LineupRebuilt[0] == -1 || LineupRebuilt[1] == -1) {
        e.AutoCalculate();
        e.ActiveSide = keepSide;
    }
    // With the marks cleared, the next call treats the lineup as unchanged and keeps the rows that
    // have scores.
    LineupRebuilt = {0, 0};
}

void InitMakeup(PairEntry& e)
{
    // Scratch totals come first. Method 2 then takes the bowlers' handicaps and method 3 the
    // team's, and only after either can the totals with handicap follow; with any other method
    // those are not worked out.
    e.TeamScratchGame();
    e.BowlerScratchSeries();
    e.AddUpAverages();
    e.TeamScratchSeries();
    const int16_t method = LeagueConst.TeamHndcpType;
    if (method == 2) {
        e.AddUpHandicaps();
        e.ComputeBowlerHndcp();
    } else if (method == 3) {
        e.ComputeTeamHndcp();
    }
    if (method == 2 || method == 3) {
        e.TotalHandicap();
        e.TeamHndcpGame();
        e.TeamHndcpSeries();
    }
    e.CurRow = 1;
}

// ---------------------------------------------------------------- typing

void BeginKey(PairEntry& e)
{
    const plat::Grid& grid = e.scores(e.ActiveSide);
    // The grid holds the real cursor, so the row is taken from it on every key. The globals set
    // here tell the shared routines which team and side are meant.
    e.CurRow = static_cast<int16_t>(grid.Row());
    e.OnHandicapRow = e.CurRow == kHandicapRow ? -1 : 0;
    TeamIdx = e.SideTeam(e.ActiveSide);
    LineupSide = e.ActiveSide == 0 ? -1 : 0;
}

namespace {

// Only the cells below the headings and right of the names take typing.
bool typable(const plat::Grid& grid) { return grid.Row() >= grid.FixedRows() && grid.Col() >= grid.FixedCols(); }

} // namespace

void TypeCharacter(PairEntry& e, QChar character)
{
    // Switched off before the character is judged, so even one that is refused, or a cursor
    // outside the typing area, disables the three buttons.
    e.Buttons.OkEnabled = false;
    e.Buttons.BackEnabled = false;
    e.Buttons.NextEnabled = false;
    plat::Grid& grid = e.scores(e.ActiveSide);
    if (!(character.isDigit() || character == u'-') || !typable(grid))
        return;
    const int row = grid.Row();
    const int col = grid.Col();
    // ReplaceNext stays set after a first 0, so typing 0 and then 5 gives 5, not 05.
    if (character == u'0' && e.ReplaceNext == -1) {
        grid.setTextMatrix(row, col, QStringLiteral("0"));
        return;
    }
    // After a commit, typing 1, 9 and 5 builds up 1, 19 and 195: the first digit replaces the old
    // score and the others are appended. A minus is taken at any place in the text, as the form of
    // the number is not checked here.
    QString text = e.ReplaceNext == -1 ? QString() : grid.TextMatrix(row, col);
    grid.setTextMatrix(row, col, text + character);
    e.ReplaceNext = 0;
}

void Backspace(PairEntry& e)
{
    // Cleared so that the next digit is added to the shortened text instead of replacing it.
    e.ReplaceNext = 0;
    plat::Grid& grid = e.scores(e.ActiveSide);
    if (!typable(grid))
        return;
    QString text = grid.TextMatrix(grid.Row(), grid.Col());
    if (!text.trimmed().isEmpty()) {
        text.chop(1);
        grid.setTextMatrix(grid.Row(), grid.Col(), text);
    }
}

CommitResult CommitKey(PairEntry& e, bool vacantHandicapSet)
{
    CommitResult result;
    const int side = e.ActiveSide;
    plat::Grid& grid = e.scores(side);
    e.ReplaceNext = -1;
    e.CurCol = static_cast<int16_t>(grid.Col());
    e.CurRow = static_cast<int16_t>(grid.Row());
    if (!typable(grid))
        return result;
    const int lastGame = lastGameCol(e);
    const int lastRow = e.LineupRows(side);

    // Settled before any move: a refused cell leaves the cursor where it is so the score can be
    // retyped, and ReplaceNext makes the next digit start over.
    result.refused = !e.CommitCell(vacantHandicapSet);
    e.ActiveSide = static_cast<int16_t>(side);
    if (!result.refused) {
        if (e.CurCol >= kFirstGameCol && e.CurCol < lastGame) {
            grid.setCol(e.CurCol + 1);
        } else {
            // In this branch the cursor is on the last game or left of the games. The Team
            // Handicap row ends the left side by handing on, and the right side by turning OK on
            // and asking for the focus there.
            if (e.CurCol == lastGame && e.CurRow == kHandicapRow) {
                if (side == 0) {
                    result.nextControl = true;
                } else {
                    e.Buttons.OkEnabled = true;
                    result.okFocus = true;
                }
            }
            // The cursor never moves down from the last bowler row. With a blind in the pair, or
            // in a makeup that leaves out the right side, the totals are worked out at once and
            // the focus passes on.
            if (e.CurRow == lastRow) {
                if (e.BlindInPair() || (MakeupMode == 1 && RightIsMakeup == 0)) {
                    e.AutoCalculate();
                    e.ActiveSide = static_cast<int16_t>(side);
                    result.nextControl = true;
                }
            } else if (e.CurRow != kHandicapRow) {
                // The next shown row; a working or hidden row is never entered.
                int next = e.CurRow + 1;
                while (next <= kTotalRow && grid.rowHidden(next))
                    ++next;
                if (next <= kTotalRow) {
                    grid.setRow(next);
                    grid.setCol(kFirstGameCol);
                }
            }
        }
    }
    // The side is handed on from the cell just committed, not from the one the cursor moved to:
    // the move takes effect after the key, as the user sees it.
    const bool sideFinished = !result.refused && e.CurCol == lastGame && e.CurRow == lastRow;
    e.ReplaceNext = -1;
    e.CurCol = static_cast<int16_t>(grid.Col());
    e.CurRow = static_cast<int16_t>(grid.Row());
    e.TeamScratchGame();
    e.TeamScratchSeries();
    // Finishing the left side makes the right one active without the full calculation; finishing
    // the right side runs it, since in the usual order both teams' scores are in by then.
    if (sideFinished) {
        if (side == 0) {
            e.ActiveSide = 1;
        } else {
            e.AutoCalculate();
            e.ActiveSide = 1;
        }
        result.nextControl = true;
    }
    return result;
}

// ---------------------------------------------------------------- the entry keys

namespace {

bool isCommitKey(int key)
{
    switch (key) {
    case kKeyEnter:
    case '=':
    case 'B':
    case 'b':
    case 'V':
    case 'v':
    case '[':
    case '`': return true;
    default: return false;
    }
}

bool isLineupRow(int row) { return row >= kFirstLineupRow && row <= kLastLineupRow; }

// The commit key's own action on the cursor cell, then the commit. The test key, the vacant
// score and the random game write nothing on the Team Handicap row.
KeyResult commitWith(PairEntry& e, int key)
{
    plat::Grid& grid = e.scores(e.ActiveSide);
    e.ReplaceNext = -1;
    e.CurCol = static_cast<int16_t>(grid.Col());
    e.CurRow = static_cast<int16_t>(grid.Row());
    const bool handicapRow = e.CurRow == kHandicapRow;
    bool vacantHandicapSet = false;
    if (typable(grid)) {
        switch (key) {
        case '=':
            if (!handicapRow) {
                grid.setTextMatrix(e.CurRow, e.CurCol, PlainText(static_cast<float>(TestScore)));
                // The score is written first and stepped afterwards, so 300 is still entered
                // before the count starts again at 100.
                TestScore = static_cast<int16_t>(TestScore >= 300 ? 100 : TestScore + 1);
            }
            break;
        case 'B':
        case 'b':
            // The commit below still runs after the message, with whatever the cell holds.
            if (!e.EnterBlindScore()) {
                BeepUser();
                plat::MsgBox(BlindWithoutAverageMessage());
            }
            break;
        case 'V':
        case 'v':
            if (!handicapRow)
                vacantHandicapSet = e.EnterVacantScore();
            break;
        case '[': grid.setTextMatrix(e.CurRow, e.CurCol, QStringLiteral("120")); break;
        case '`':
            if (!handicapRow)
                grid.setTextMatrix(e.CurRow, e.CurCol, PlainText(static_cast<float>(RandomEntryScore(EntryRandom()))));
            break;
        default: break;
        }
    }
    KeyResult result;
    result.committed = true;
    result.commit = CommitKey(e, vacantHandicapSet);
    if (result.commit.refused)
        BeepUser();
    return result;
}

} // namespace

QString BlindWithoutAverageMessage()
{
    return QStringLiteral("Pressing 'B' for Blind scores may only be entered if the bowler has an established average.\r\n"
                          "Manually enter the blind score now as a negative number, ie       -153");
}

QString ToggleMark(const QString& name, const QString& mark)
{
    // Three cases: a mark in front is removed, a mark behind the other one is cut out with the
    // other kept, and a missing mark goes in front. Adding a mark and then toggling it again
    // therefore gives back the name as it was.
    const QString& other = mark == kPacerMark ? kPreBowlMark : kPacerMark;
    if (name.startsWith(mark))
        return name.mid(mark.size());
    if (name.startsWith(other) && name.mid(other.size()).startsWith(mark))
        return other + name.mid(other.size() + mark.size());
    return mark + name;
}

int RandomEntryScore(float r)
{
    // For r from 0 up to but not including 1 the result runs from 85 to 200: 0.5 gives 58, hence
    // 143.
    const float product = 116.0f * r;
    return 85 + static_cast<int>(plat::Fix(product));
}

KeyResult KeyPress(PairEntry& e, int key)
{
    BeginKey(e);
    if (isCommitKey(key))
        return commitWith(e, key);
    KeyResult result;
    switch (key) {
    case kKeyEsc: e.AutoCalculate(); return result;
    case kKeyBackspace: Backspace(e); return result;
    case '!': result.back = true; return result;
    case '"': result.next = true; return result;
    default: break;
    }
    if (key < 32 || key == 127)
        return result;
    plat::Grid& grid = e.scores(e.ActiveSide);
    const int row = grid.Row();
    const int col = grid.Col();
    const bool firstZero = key == '0' && e.ReplaceNext == -1;
    // Every printable character turns OK, Back and Next off; digits and "-" are typed.
    TypeCharacter(e, QChar(key));
    if (!typable(grid))
        return result;
    if (key == '-' || (key >= '0' && key <= '9')) {
        if (LeagueConst.TurboKey != 1)
            return result;
        // A team row's total is far above a game: turbo commits only a first "0" there.
        const int maxGame = LeagueConst.MaxGame == 0 ? 300 : LeagueConst.MaxGame;
        // Turbo commits as soon as one more digit would pass the highest game. With MaxGame 0 the
        // limit is 300 and the threshold 30: 19 waits for a third digit and 195 commits, while 95
        // commits after two. The absolute value makes -153 behave the same way.
        const bool complete = isLineupRow(row) && std::abs(e.value(e.ActiveSide, row, col)) > maxGame / 10.0;
        if (firstZero || complete)
            return commitWith(e, kKeyEnter);
        return result;
    }
    const QChar upper = QChar(key).toUpper();
    if ((upper == u'A' || upper == u'P') && isLineupRow(row)) {
        grid.setTextMatrix(row, kNameCol, ToggleMark(grid.TextMatrix(row, kNameCol), upper == u'A' ? kPacerMark : kPreBowlMark));
        // Toggling a mark resets the cell to 0 and sets ReplaceNext, so the next digit starts a
        // new score.
        grid.setTextMatrix(row, col, QStringLiteral("0"));
        e.ReplaceNext = -1;
    }
    return result;
}

// ---------------------------------------------------------------- the printout

bool PrintEntryForm(const PairEntry& e, plat::PrintSurface& printer)
{
    // The padding below counts characters, so the columns line up only in a fixed-width font.
    printer.font = plat::PrinterFont{QStringLiteral("Courier New"), 10, true, false};
    const auto piece = [&printer](const QString& text, bool underline = false) {
        printer.font.underline = underline;
        const bool printed = printer.printPiece(text);
        printer.font.underline = false;
        return printed;
    };
    for (int side = 0; side < 2; ++side) {
        const plat::Grid& grid = e.scores(side);
        const plat::Grid& ser = e.series(side);
        for (int row = kHeadingRow; row <= kTotalRow; ++row) {
            if (grid.rowHidden(row))
                continue;
            if (!piece(grid.TextMatrix(row, kNameCol).leftJustified(30, u' ', true)))
                return false;
            for (int col = kAvgCol; col <= kLastGameCol; ++col) {
                if (grid.colHidden(col))
                    continue;
                // The gap is printed as a piece of its own so that the underline covers only the
                // score field.
                if (!piece(QStringLiteral("  ")) || !piece(rightAligned(grid.TextMatrix(row, col), 4), wonOrTied(grid.CellBackColor(row, col))))
                    return false;
            }
            // Here three of the spaces belong to the series piece and are underlined with it. The
            // first piece or line that fails ends the printout with false.
            if (!piece(QStringLiteral("   "))
                || !piece(QStringLiteral("   ") + rightAligned(ser.TextMatrix(row, kSeriesCol), 6), wonOrTied(ser.CellBackColor(row, kSeriesCol)))
                || !printer.endLine())
                return false;
        }
        for (int i = 0; i < 3; ++i)
            if (!printer.endLine())
                return false;
    }
    // endDoc is reached only when everything before it was printed; a failure returns without
    // ending the document.
    return printer.print(QStringLiteral("Wins are shown as underlined")) && printer.endDoc();
}

} // namespace scoring
