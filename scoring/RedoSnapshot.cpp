#include "scoring/RedoSnapshot.h"

#include "core/State.h"
#include "platform/Files.h"
#include "platform/ItemReader.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/Win1252.h"
#include "scoring/EntryGrid.h"
#include "scoring/Posting.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const QString kSnapshotName = QStringLiteral("RedoScores.tqk");

enum : size_t {
    kTeam = 1,
    kSeries = 9,
    kFirstSnapValue = 10,
    kTeamGamesBowled = 17,
};

size_t at(int index) { return static_cast<size_t>(index); }

int teamCount() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
int positionCount() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int subCount() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }

// The team in pairing slot `slot`, 0 when the slot holds none of the league's teams (posting
// wrote no entries for it).
int slotTeam(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(MatchOrder.size()))
        return 0;
    const int team = MatchOrder[at(slot)];
    return team >= 1 && team <= teamCount() ? team : 0;
}


template <size_t N>
bool readValues(plat::ItemReader& in, std::array<float, N>& values)
{
    for (float& v : values)
        if (!in.readSingle(v))
            return false;
    return true;
}

} // namespace

bool DecodeRedoSnapshot(const QByteArray& bytes, RedoSnapshot& snap)
{
    // Every number is followed by a blank: a file that ends on a digit was cut inside its last
    // number, which would otherwise read as a smaller one.
    if (!bytes.isEmpty() && !QByteArrayView(" \r\n").contains(bytes.back()))
        return false;
    plat::ItemReader in(bytes);
    snap.teams.assign(at(teamCount()), {});
    for (auto& team : snap.teams)
        if (!readValues(in, team))
            return false;
    // A member's line starts with his games bowled, which value 11 among the rest repeats.
    auto member = [&in](std::array<float, 36>& values) {
        float gamesBowled = 0;
        return in.readSingle(gamesBowled) && readValues(in, values);
    };
    snap.bowlers.assign(at(teamCount() * positionCount()), {});
    for (auto& row : snap.bowlers)
        if (!member(row))
            return false;
    snap.subs.assign(at(subCount()), {});
    for (auto& row : snap.subs)
        if (!member(row))
            return false;
    for (int list = 1; list <= kHiScoreLists; ++list)
        for (int place = 1; place <= kHiScorePlaces; ++place) {
            HiScore& h = snap.highs[at(place)][at(list)];
            if (!in.readInteger(h.RecNo) || !in.readInteger(h.Score))
                return false;
        }
    snap.lineups.assign(at(teamCount()), {});
    for (int slot = 1; slot <= teamCount(); ++slot) {
        auto& entries = snap.lineups[at(slot - 1)];
        entries.assign(at(slotTeam(slot) == 0 ? 0 : PostedLineupLength(slotTeam(slot))), 0);
        for (int16_t& e : entries)
            if (!in.readInteger(e))
                return false;
    }
    // The high series follow in this program's snapshots; an older one ends here.
    snap.highSeries.clear();
    snap.weekFile.clear();
    const auto atEnd = [&] { return bytes.mid(in.position()).trimmed().isEmpty(); };
    if (atEnd())
        return true;
    snap.highSeries.assign(at(teamCount()), {});
    for (auto& team : snap.highSeries)
        if (!readValues(in, team))
            return false;
    // Then the name of the week it was saved with, alone in its quotes, and nothing after it.
    if (atEnd())
        return true;
    const QByteArray rest = bytes.mid(in.position()).trimmed();
    if (rest.size() < 3 || !rest.startsWith('"') || !rest.endsWith('"'))
        return false;
    // A quote inside the name is written doubled.
    QByteArray name;
    for (qsizetype i = 1; i + 1 < rest.size(); ++i) {
        if (rest[i] == '"' && (i + 2 >= rest.size() || rest[++i] != '"'))
            return false;
        name += rest[i];
    }
    snap.weekFile = plat::fromWin1252(name);
    return !snap.weekFile.trimmed().isEmpty();
}

namespace {

void clearTeamValues(int from, int to)
{
    for (int t = 1; t <= teamCount(); ++t)
        for (int v = from; v <= to; ++v)
            TeamWeek[at(t)][at(v)] = 0;
}

void clearLists(int from, int to)
{
    for (int place = 1; place <= kHiScorePlaces; ++place)
        for (int list = from; list <= to; ++list) {
            HiScores[at(place)][at(list)].RecNo = 0;
            HiScores[at(place)][at(list)].Score = 0;
        }
}

template <typename Fn>
void forEachMember(Fn fn)
{
    for (int t = 1; t <= teamCount(); ++t)
        for (int p = 1; p <= positionCount(); ++p)
            fn(BowlerWeek[at(p)][at(t)]);
    for (int s = 1; s <= subCount(); ++s)
        fn(SubWeek[at(s)]);
}

} // namespace

bool ReadRedoSnapshot(RedoSnapshot& snap, QString& why)
{
    const QString path = plat::findFile(QDir::currentPath(), kSnapshotName);
    QFile file(path);
    if (!file.exists()) {
        why = QStringLiteral("is missing.");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("could not be read (%1).").arg(file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        why = QStringLiteral("could not be read (%1).").arg(file.errorString());
        return false;
    }
    RedoSnapshot read;
    if (!DecodeRedoSnapshot(bytes, read)) {
        why = QStringLiteral("is cut short or damaged.");
        return false;
    }
    // A snapshot belongs to the week it was saved with: restoring another week's season would
    // count a night twice or drop one.
    if (!read.weekFile.isEmpty() && read.weekFile.compare(WeekFile, Qt::CaseInsensitive) != 0) {
        why = QStringLiteral("was taken for %1, not for %2.").arg(read.weekFile, WeekFile);
        return false;
    }
    snap = std::move(read);
    return true;
}

QString RedoRefusedText(const QString& why)
{
    return QStringLiteral("This week cannot be re-entered: %1 %2 Nothing was changed.").arg(kSnapshotName, why);
}

void ApplyRedoSnapshot(const RedoSnapshot& snap)
{
    for (int t = 1; t <= teamCount() && t <= static_cast<int>(snap.teams.size()); ++t)
        std::copy(snap.teams[at(t - 1)].begin(), snap.teams[at(t - 1)].end(), TeamWeek[at(t)].begin() + kFirstSnapValue);
    // Every member takes values 10 to 45 as they stood before the week, also one who had bowled
    // no game yet: keeping the posted values would count the week's points and highs twice.
    auto restore = [](WeekRow& row, const std::array<float, 36>& values) {
        std::copy(values.begin(), values.end(), row.begin() + kFirstSnapValue);
        row[kSeries] = 0;
    };
    size_t i = 0;
    for (int t = 1; t <= teamCount(); ++t)
        for (int p = 1; p <= positionCount(); ++p, ++i)
            if (i < snap.bowlers.size())
                restore(BowlerWeek[at(p)][at(t)], snap.bowlers[i]);
    for (int s = 1; s <= subCount() && s <= static_cast<int>(snap.subs.size()); ++s)
        restore(SubWeek[at(s)], snap.subs[at(s - 1)]);
    for (int place = 1; place <= kHiScorePlaces; ++place)
        for (int list = 1; list <= kHiScoreLists; ++list) {
            HiScores[at(place)][at(list)].RecNo = snap.highs[at(place)][at(list)].RecNo;
            HiScores[at(place)][at(list)].Score = snap.highs[at(place)][at(list)].Score;
        }
    for (int slot = 1; slot <= teamCount() && slot <= static_cast<int>(snap.lineups.size()); ++slot) {
        const int team = slotTeam(slot);
        if (team == 0)
            continue;
        const auto& entries = snap.lineups[at(slot - 1)];
        for (size_t k = 1; k <= entries.size() && k <= static_cast<size_t>(kMaxPositions); ++k)
            Lineup[k][at(team)] = entries[k - 1];
    }
    for (int t = 1; t <= teamCount() && t <= static_cast<int>(snap.highSeries.size()); ++t) {
        TeamWeek[at(t)][20] = snap.highSeries[at(t - 1)][0];
        TeamWeek[at(t)][21] = snap.highSeries[at(t - 1)][1];
    }
    if (IsSplitSeasonReInput()) {
        if (SplitOpt2 != 0) {
            clearTeamValues(10, 11);
            clearTeamValues(kTeamGamesBowled, kTeamGamesBowled);
        }
        if (SplitOpt4 != 0)
            clearTeamValues(18, 21);
    }
}

bool RestoreRedoSnapshot()
{
    RedoSnapshot snap;
    QString why;
    if (!ReadRedoSnapshot(snap, why)) {
        plat::MsgBox(RedoRefusedText(why), plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return false;
    }
    ApplyRedoSnapshot(snap);
    ReapplySplitSeason();
    return true;
}

bool IsSplitSeasonReInput()
{
    return NewWeek != -1 && LaneRecord.Note.trimmed() == QLatin1String("Split Season");
}

void ReapplySplitSeason()
{
    if (!IsSplitSeasonReInput())
        return;
    if (SplitOpt1 != 0)
        clearTeamValues(14, 15);
    if (SplitOpt3 != 0)
        clearTeamValues(12, 13);
    if (SplitOpt4 != 0)
        clearTeamValues(18, 21);
    if (SplitOpt5 != 0)
        clearLists(1, 4);
    if (SplitOpt7 != 0)
        clearLists(5, kHiScoreLists);
    if (SplitOpt6 != 0)
        for (int t = 1; t <= teamCount(); ++t)
            for (int p = 1; p <= positionCount(); ++p) {
                BowlerWeek[at(p)][at(t)][21] = 0;
                BowlerWeek[at(p)][at(t)][22] = 0;
            }
}

void ClearAbsentRows()
{
    // Only the week itself: the restore has already put every member's season values back as
    // they stood before it, so a member who has not bowled yet keeps his entering average, his
    // money and whether he is hidden.
    const int lastGame = 2 + std::clamp<int>(LeagueConst.GamesPerSession, 0, 6);
    forEachMember([lastGame](WeekRow& row) {
        if (row[kTeam] != 0)
            return;
        for (int v = 3; v <= lastGame; ++v)
            row[at(v)] = 0;
        row[kSeries] = 0;
    });
}
