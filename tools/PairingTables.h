#pragma once
// The pairing tables shipped beside the program, one per even number of teams from 2 to 58,
// named "<teams>Lanes.asn". Each is a round robin: a heading line, then one line per week in
// which every team meets one other (teams - 1 weeks, every pair once), then the line "**//**"
// that sends the schedule back to the first week. A week line gives the team on each lane in
// two-digit fields; the two teams on lanes 1-2, 3-4, ... bowl against each other. The lane pair
// a match is on moves one pair on every week and the two teams change sides every other week,
// so nobody stays on the same lanes. Lines end with CR LF.
#include <string>

namespace pairing {

constexpr int kFewestTeams = 2;
constexpr int kMostTeams = 58;
constexpr const char* kCycleEnd = "**//**";

// "12Lanes.asn" for 12 teams.
std::string TableName(int teams);
// The whole table for an even number of teams from 2 to 58; empty for any other number.
std::string MakeTable(int teams);

} // namespace pairing
