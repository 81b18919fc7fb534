#pragma once
// Writes whole league folders for tests and benchmarks: the configuration record, the team and
// bowler master records and a week file for the start and for every week, all through the
// program's own writers (SaveConstants, PutTeamRec, PutBowlerRec, SaveWeekFile).
//
//   tnxtest::TempLeagueFolder folder;
//   const QStringList weeks = tnxtest::LeagueBuilder().teams(6).positions(4).subs(3).weeks(5).build();
//   // weeks = {"00Start.Tql", "01Sep14.Tql", ..., "05Oct12.Tql"}; week 5 is in memory.
//
// The league is mixed (men and women), its high-score options are set and its rows hold
// plausible, deterministic values: games, pins, fractional averages, handicaps, highs, a blind
// game now and then, team handicaps and points, money and a two-line comment from week 1 on.
// The values follow no league rule exactly; tests that need exact rules set the rows themselves.
#include "formats/Records.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>

namespace tnxtest {

class LeagueBuilder {
public:
    LeagueBuilder();

    LeagueBuilder& teams(int count);       // 2..58, default 4
    LeagueBuilder& positions(int count);   // roster positions per team 1..15, default 3
    LeagueBuilder& lineupSize(int count);  // bowlers bowling per team, default min(positions, 3)
    LeagueBuilder& subs(int count);        // 0..100, default 2
    LeagueBuilder& weeks(int count);       // weeks after the start week 0..99, default 0
    LeagueBuilder& gamesPerNight(int count); // 1..6, default 3
    LeagueBuilder& startDate(const QDate& date); // date of the start week; week k is k * 7 days later
    LeagueBuilder& leagueName(const QString& name);
    LeagueBuilder& teamName(int team, const QString& name);
    // Sex and age code 1 man, 2 woman, 3 junior boy, 4 junior girl.
    LeagueBuilder& bowler(int team, int position, const QString& first, const QString& last, int sexCode = 1);
    LeagueBuilder& sub(int index, const QString& first, const QString& last, int sexCode = 1);
    // Has the last say on the configuration record before it is written.
    LeagueBuilder& configure(std::function<void(ConstantRec&)> edit);

    // Writes the league into the current folder and returns the week files' names in week order
    // ("00Start.Tql" first). The last week stays loaded in the shared state.
    QStringList build();

    // The week file name of week `week` dated `date`: "00Start.Tql" for week 0, else the two-digit
    // week, the month abbreviation and the two-digit day ("05Oct12.Tql").
    static QString weekFileName(int week, const QDate& date);

private:
    struct Person {
        QString first, last;
        int sexCode = 1;
    };

    int bowlerRecNo(int team, int position) const { return (team - 1) * positions_ + position; }
    int subRecNo(int index) const { return teams_ * positions_ + index; }
    Person person(int recNo) const;
    void writeMasterRecords();
    void fillWeek(int week);

    int teams_ = 4;
    int positions_ = 3;
    int lineup_ = -1;
    int subs_ = 2;
    int weeks_ = 0;
    int games_ = 3;
    QDate start_ = QDate(2004, 9, 7);
    QString leagueName_ = QStringLiteral("Builder League");
    std::map<int, QString> teamNames_;
    std::map<int, Person> people_; // by record number
    std::function<void(ConstantRec&)> edit_;
};

} // namespace tnxtest
