#pragma once
// The pairing of a league night as data: what the pairing dialog's lists and labels show, the
// week that offers a split season, and the marks the dialog writes into the schedule.
#include <QList>
#include <QString>
#include <QStringList>

// One entry of a pairing list: "[", the team number right-aligned in two, "] " and the team's
// 30-character, blank-filled name.
QString PairListEntry(int team, const QString& name);

// What the pairing dialog shows for the week WeekNo. Row n of the two lists is one match.
struct PairLists {
    QStringList left, right;        // the teams of the odd and of the even pairing slots
    QList<int> leftTeams, rightTeams;
    QString lane1, lane2;           // lane numbers of slots 1 and 2, right-aligned in two
    QString week;                   // WeekNo right-aligned in two
    QString date;                   // WeekDate
    QString note;                   // the schedule record's note, or "Regular Week"
};
// Fills the lists from MatchOrder (in a re-input, NewWeek 0 with ReInputMode -1, MatchOrder is
// first taken from the teams' value 1 of the loaded week); each name is read from the team's
// master record. WeekDate becomes LaneRecord's date.
PairLists FillPairLists();

// The week of WeeksToBowl weeks that is the first of the second half: half the weeks rounded to
// a whole number (halves to even), plus one when WeeksToBowl is even.
int SplitQuestionWeek(int weeksToBowl);
// Whether the pairing of week WeekNo offers a split season: it is the first week of the second
// half, or its schedule record (LaneRecord) is noted "Split Season".
bool OffersSplitSeason();
// The question's title and its five lines.
QString SplitQuestionTitle();
QString SplitQuestionText();

// Writes `note` into the schedule record of week WeekNo (its week number plus SchedWeekOffset),
// left-aligned in its 20 characters; the other bytes of the file stay as they were. Records
// without a week number (holidays, the lane numbers) are passed over. False when the schedule
// has no record for the week (nothing is written).
bool MarkScheduleWeek(const QString& note);
