/*
 * Generates a complete league from a few shape settings and writes it through the program's own
 * save routines. The chained setters only collect values; build() fills the global state, then
 * saves the schedule if one was asked for, the constants, the master records and the week files.
 * Weeks must be filled in order from 0, because each later week adds to the totals the previous
 * one left in the global rows. Scores come from arithmetic on record number, week and game, so
 * equal settings give equal figures. The last week stays in memory after build().
 */
#include "support/LeagueBuilder.h"

#include "core/Constants.h"
#include "core/Dates.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/OldRuntime.h"
#include "setup/ScheduleModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tnxtest {
namespace {

QString dateText(const QDate& d)
{
    return MonthFirstDate(d.month(), d.day(), d.year());
}

// Takes 90 % of the gap to 200 and cuts the fraction: average 175 gives 22.5, so 22. The base and
// percentage are fixed here, so changing them through configure() does not change the generated
// handicaps.
float handicapOf(float average)
{
    return average >= 200 ? 0.0f : std::trunc((200.0f - average) * 0.9f);
}

} // namespace

LeagueBuilder::LeagueBuilder() = default;

LeagueBuilder& LeagueBuilder::teams(int count) { teams_ = std::clamp(count, 0, int(kMaxTeams)); return *this; }
LeagueBuilder& LeagueBuilder::positions(int count) { positions_ = std::clamp(count, 1, int(kMaxPositions)); return *this; }
// The lower limit of 1 keeps a chosen size apart from the negative value that build() reads as not
// chosen.
LeagueBuilder& LeagueBuilder::lineupSize(int count) { lineup_ = std::clamp(count, 1, 9); return *this; }
LeagueBuilder& LeagueBuilder::subs(int count) { subs_ = std::clamp(count, 0, int(kMaxSubs)); return *this; }
LeagueBuilder& LeagueBuilder::weeks(int count) { weeks_ = std::clamp(count, 0, 99); return *this; }
LeagueBuilder& LeagueBuilder::gamesPerNight(int count) { games_ = std::clamp(count, 1, 6); return *this; }
LeagueBuilder& LeagueBuilder::startDate(const QDate& date) { start_ = date; return *this; }
LeagueBuilder& LeagueBuilder::leagueName(const QString& name) { leagueName_ = name; return *this; }
LeagueBuilder& LeagueBuilder::teamName(int team, const QString& name) { teamNames_[team] = name; return *this; }

// The record number is worked out at this call and not in build(), so set the league's shape
// earlier in the chain. A second call for the same number replaces the person.
LeagueBuilder& LeagueBuilder::bowler(int team, int position, const QString& first, const QString& last, int sexCode)
{
    people_[bowlerRecNo(team, position)] = {first, last, sexCode};
    return *this;
}

LeagueBuilder& LeagueBuilder::sub(int index, const QString& first, const QString& last, int sexCode)
{
    // Record numbers of subs follow the roster's, so they depend on the final shape: keep the
    // index apart from the bowlers' numbers until build.
    people_[-index] = {first, last, sexCode};
    return *this;
}

LeagueBuilder& LeagueBuilder::configure(std::function<void(ConstantRec&)> edit)
{
    // Holds one edit; a later configure() replaces an earlier one.
    edit_ = std::move(edit);
    return *this;
}

QString LeagueBuilder::weekFileName(int week, const QDate& date)
{
    // Fixed names instead of the locale's, so file names are the same on every machine. Week 3 on
    // 20 September gives "03Sep20.Tql".
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (week == 0)
        return QStringLiteral("00Start.Tql");
    return plat::Format(week, u"00") + QString::fromLatin1(kMonths[date.month() - 1]) + plat::Format(date.day(), u"00")
        + QStringLiteral(".Tql");
}

LeagueBuilder::Person LeagueBuilder::person(int recNo) const
{
    // Numbers above teams × positions are subs. With 2 teams of 3, record 7 is sub 1 and is looked
    // up under key -1, where sub() stored it.
    const int subIndex = recNo - teams_ * positions_;
    auto it = subIndex > 0 ? people_.find(-subIndex) : people_.find(recNo);
    if (it != people_.end())
        return it->second;
    // Anyone not named gets a generated name, with sex code 1 for odd record numbers and 2 for
    // even ones.
    return {subIndex > 0 ? QStringLiteral("Sub") : QStringLiteral("Bowler"), plat::Format(recNo, u"0"), recNo % 2 ? 1 : 2};
}

QStringList LeagueBuilder::build()
{
    if (lineup_ < 0)
        lineup_ = std::min(positions_, 3);

    // Starts from an empty record, so nothing from a league built earlier carries over.
    LeagueConst = {};
    ConstantRec& c = LeagueConst;
    c.LeagueName = leagueName_;
    c.StartDate = dateText(start_);
    c.WeekDate = dateText(start_);
    c.AdultMale = 1;
    c.AdultFemale = 1;
    c.TeamPrecedence = 1;
    c.BowlerPrecedence = 1;
    c.SeriesGames = static_cast<int16_t>(games_);
    c.HighsToPrint = 3;
    c.BowlerHighsCode = 2;
    c.GamesPerSession = static_cast<int16_t>(games_);
    c.BeatTeamPins = 50;
    c.EntAvgGames = 21;
    c.TeamSlots = static_cast<int16_t>(teams_);
    c.BowlerSlots = static_cast<int16_t>(teams_ * positions_ + subs_);
    // Runs after the defaults, so it can override them, and before SaveConstants, so its changes
    // are saved. If a schedule is asked for, the block below still sets EndLane, NextStartLane and
    // WeeksToBowl over it.
    if (edit_)
        edit_(c);

    NumTeams = static_cast<int16_t>(teams_);
    BowlersPerTeam = static_cast<int16_t>(positions_);
    LineupSize = static_cast<int16_t>(lineup_);
    NumSubs = static_cast<int16_t>(subs_);
    StartLane = 1;
    NextToNameItem = 1;
    ScoreSheetType = 1;
    ScoreSheetBowlers = static_cast<int16_t>(positions_);
    TeamHighsCode = 2;

    // Must come before SaveConstants, because it sets fields of LeagueConst. Starting at lane 1
    // and ending at NumTeams gives one lane per team.
    if (scheduleWeeks_ > 0) {
        ScheduleModel schedule;
        schedule.RememberOpeningValues();
        schedule.WeeksBox = QString::number(scheduleWeeks_);
        RebuildSched = 0;
        LeagueConst.EndLane = NumTeams;
        LeagueConst.NextStartLane = 1;
        // ADD_FAILURE marks the test as failed but lets the build go on.
        if (!schedule.FirstTimeSchedule())
            ADD_FAILURE() << "the builder could not write Lanes.tqk";
        LeagueConst.WeeksToBowl = static_cast<int16_t>(scheduleWeeks_);
    }
    if (!SaveConstants())
        ADD_FAILURE() << "the builder could not write Constant.Tqk";
    writeMasterRecords();

    QStringList names;
    // Week 0 counts as well: weeks(3) returns four names, and the index in the list is the week
    // number.
    for (int w = 0; w <= weeks_; ++w) {
        fillWeek(w);
        if (!SaveWeekFile())
            ADD_FAILURE() << "the builder could not write " << WeekFile.toStdString();
        names << WeekFile;
    }
    return names;
}

LeagueBuilder& LeagueBuilder::schedule(int weeksToBowl)
{
    scheduleWeeks_ = weeksToBowl;
    return *this;
}

void LeagueBuilder::writeMasterRecords()
{
    for (int t = 1; t <= teams_; ++t) {
        TeamRecBuf = {};
        auto it = teamNames_.find(t);
        TeamRecBuf.TeamName = it != teamNames_.end() ? it->second : QStringLiteral("Team ") + plat::Format(t, u"0");
        TeamRecBuf.TeamDate = QStringLiteral("00/00/0000");
        // RecNo and the buffer are both globals and must be set before the Put call. The buffer is
        // cleared for each record, so no field stays from the one before.
        RecNo = static_cast<int16_t>(t);
        PutTeamRec();
    }
    const int people = teams_ * positions_ + subs_;
    for (int n = 1; n <= people; ++n) {
        const Person p = person(n);
        BowlerRecBuf = {};
        BowlerRecBuf.FirstName = p.first;
        BowlerRecBuf.LastName = p.last;
        BowlerRecBuf.SexCode = static_cast<int16_t>(p.sexCode);
        BowlerRecBuf.Birthday = QStringLiteral("00/00/0000");
        // Gives 140 to 179. fillWeek uses the same formula for b[12] of the rostered bowlers;
        // change both together.
        BowlerRecBuf.BookAverage = static_cast<float>(140 + n % 40);
        RecNo = static_cast<int16_t>(n);
        PutBowlerRec();
    }
}

// Week 0 clears the rows and sets the opening figures. A later week wipes only the night's own
// values and adds to the running totals, so calling it twice for one week would count that week
// twice.
void LeagueBuilder::fillWeek(int w)
{
    const QDate date = start_.addDays(7 * w);
    WeekNo = WeekNo2 = static_cast<int16_t>(w);
    WeekDate = dateText(date);
    WeekFile = weekFileName(w, date);
    LeagueConst.WeekDate = WeekDate;
    WeekComments = w == 0 ? QString()
                          : QStringLiteral("Week ") + plat::Format(w, u"0") + QStringLiteral(" notes\r\nBowl again next week.");

    for (int t = 1; t <= teams_; ++t) {
        WeekRow& team = TeamWeek[t];
        if (w == 0) {
            team = {};
            team[0] = static_cast<float>(t);
            team[22] = static_cast<float>((t - 1) % 2);
        }
        team[1] = static_cast<float>(t);
        std::fill(team.begin() + 3, team.begin() + 10, 0.0f);
        std::fill(team.begin() + 23, team.begin() + 30, 0.0f);
        float teamAverage = 0;
        float teamHandicap = 0;

        for (int p = 1; p <= positions_; ++p) {
            WeekRow& b = BowlerWeek[p][t];
            const int n = bowlerRecNo(t, p);
            if (w == 0) {
                b = {};
                b[0] = static_cast<float>(n);
                b[12] = static_cast<float>(140 + n % 40);
                b[13] = b[14] = b[12];
                b[15] = b[16] = handicapOf(b[14]);
                b[23] = team[22];
                b[30] = 1;
                b[31] = static_cast<float>(person(n).sexCode);
            } else {
                std::fill(b.begin() + 1, b.begin() + 10, 0.0f);
                b[35] = 0;
                // Positions beyond the lineup do not bowl: their night stays zero and their totals
                // and averages stand.
                if (p <= lineup_) {
                    b[1] = static_cast<float>(t);
                    b[2] = static_cast<float>(p);
                    // Happens when record number plus week is a multiple of 7, for example record
                    // 1 in week 6.
                    const bool blind = (n + w) % 7 == 0;
                    float series = 0;
                    float high = 0;
                    for (int g = 0; g < games_; ++g) {
                        // A blind score is stored negative, ten below the truncated average: 141
                        // gives -131. Other scores lie between 100 and 249; record 1 in week 1
                        // gets 190, 111 and 182 for three games.
                        const float score = blind ? -(std::trunc(b[14]) - 10)
                                                  : static_cast<float>(100 + (n * 37 + w * 53 + g * 71) % 150);
                        b[3 + g] = score;
                        // The absolute value makes a blind count for the team, while the bowler's
                        // own series and totals leave it out.
                        team[3 + g] += std::fabs(score);
                        if (!blind) {
                            series += score;
                            high = std::max(high, score);
                        }
                    }
                    if (!blind) {
                        b[9] = series;
                        b[10] += series;
                        b[11] += static_cast<float>(games_);
                        // The old average is saved before the new one replaces it, and the old
                        // handicap likewise below. Record 1 in week 1 goes from 141 to 483 / 3 =
                        // 161, and from handicap 53 to 35. The division is never by zero, since
                        // b[11] has just grown by at least one game.
                        b[13] = b[14];
                        b[14] = b[10] / b[11];
                        b[16] = b[15];
                        b[15] = handicapOf(b[14]);
                        b[17] = std::max(b[17], high);
                        // Uses b[16], the handicap from before tonight's scores: a high game of
                        // 190 with 53 counts as 243.
                        b[18] = std::max(b[18], high + b[16]);
                        b[19] = std::max(b[19], series);
                        b[20] = std::max(b[20], series + b[16] * static_cast<float>(games_));
                        // The remainder lies between 0 and games_, so the games lost below cannot
                        // go negative.
                        const float won = static_cast<float>((n + w) % (games_ + 1));
                        b[21] += won;
                        b[22] += static_cast<float>(games_) - won;
                    }
                    b[35] = 12.5f;
                    b[37] += 12.5f;
                    // The total as it stood before tonight's 12.5 was added.
                    b[38] = b[37] - 12.5f;
                }
            }
            if (p <= lineup_) {
                // b[14] already includes tonight, so this sum must come after the scores above.
                teamAverage += std::trunc(b[14]);
                teamHandicap += b[16];
            }
        }

        team[31] = teamAverage;
        if (w > 0) {
            float series = 0;
            for (int g = 0; g < games_; ++g) {
                // The same handicap goes into each game, and team[29] sums them: 150 over three
                // games makes 450.
                team[23 + g] = teamHandicap;
                team[29] += teamHandicap;
                series += team[3 + g];
                team[18] = std::max(team[18], team[3 + g]);
                team[19] = std::max(team[19], team[3 + g] + teamHandicap);
            }
            team[9] = series;
            // Index 10 adds up the series without handicap, index 11 with it; the highs in 20 and
            // 21 differ in the same way.
            team[10] += series;
            team[11] += series + team[29];
            team[20] = std::max(team[20], series);
            team[21] = std::max(team[21], series + team[29]);
            const float won = static_cast<float>((t + w) % (games_ + 1)) + 0.5f * static_cast<float>((t + w) % 2);
            team[12] += won;
            team[13] += static_cast<float>(games_) - won;
            team[14] = team[12];
            team[15] = team[13];
            team[17] += static_cast<float>(games_);
            team[34] = won;
        }
    }

    for (int s = 1; s <= subs_; ++s) {
        WeekRow& r = SubWeek[s];
        const int n = subRecNo(s);
        // Sub rows are filled in week 0 alone; later weeks carry them on unchanged.
        if (w == 0) {
            r = {};
            r[0] = static_cast<float>(n);
            r[12] = static_cast<float>(130 + n % 50);
            r[13] = r[14] = r[12];
            r[15] = r[16] = handicapOf(r[14]);
            r[30] = 1;
            r[31] = static_cast<float>(person(n).sexCode);
            r[34] = s % 5 == 0 ? 1.0f : 0.0f;
        }
    }

    for (int list = 1; list <= kHiScoreLists; ++list) {
        // At least 1, so the remainder below is never taken by zero in a league without teams.
        const int people = std::max(teams_ * positions_, 1);
        for (int place = 1; place <= kHiScorePlaces; ++place) {
            HiScore& h = HiScores[place][list];
            // Week 0 has no high scores, and later weeks fill eight places. The rest are cleared,
            // so no entry remains from an earlier league.
            if (w == 0 || place > 8) {
                h = {};
                continue;
            }
            const bool teamList = list <= 4;
            // Record numbers wrap round to stay valid: with 2 teams, place 3 goes to team 1 again.
            h.RecNo = static_cast<int16_t>(teamList ? (place - 1) % std::max(teams_, 1) + 1 : (place * list) % people + 1);
            // Lists 1 to 4 start from 700, 800, 2100 and 2400. From list 5 on, numbers that leave
            // 3 or 0 when divided by 4 start from 650 and the others from 250.
            const int top = teamList ? (list % 2 ? 700 : 800) * (list <= 2 ? 1 : 3) : (list % 4 == 3 || list % 4 == 0 ? 650 : 250);
            // Three points less for each place keeps a list in falling order, and the week number
            // makes the weeks differ: list 1, place 1, week 2 gives 700 - 3 + 2 = 699.
            h.Score = static_cast<int16_t>(top - place * 3 + w);
        }
    }
}

} // namespace tnxtest
