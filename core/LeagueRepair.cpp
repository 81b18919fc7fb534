// Repairs and season-wide recomputations over the loaded league.
#include "core/LeagueRepair.h"

#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"

#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/RecordCodec.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr int fieldOffset(const char* name)
{
    for (const auto& f : kBowlerRecFields)
        if (std::string_view(f.name) == name)
            return f.offset;
    return -1;
}

constexpr int kRecNoOffset = fieldOffset("RecNo");
constexpr int kSexCodeOffset = fieldOffset("SexCode");
static_assert(kRecNoOffset >= 0 && kSexCodeOffset >= 0);

// The class a league of one sex forces on everybody; 0 in a mixed league or when no rule fits.
// The rules are applied in turn and a later one wins, as the league-type boxes were read.
int forcedClass(const ConstantRec& c)
{
    const bool mixed = (c.AdultMale == 1 && c.AdultFemale == 1) || (c.JrMale == 1 && c.JrFemale == 1);
    if (mixed)
        return 0;
    int forced = 0;
    if (c.AdultMale == 1 && c.JrMale == 0)
        forced = 1;
    if (c.AdultMale == 2 && c.JrMale == 1)
        forced = 3;
    if (c.AdultFemale == 1 && c.JrFemale == 0)
        forced = 2;
    if (c.AdultFemale == 2 && c.JrFemale == 1)
        forced = 4;
    return forced;
}

// The record number a row's value 0 names; 0 for none (also for a value no record can have).
int16_t recordNumber(float value)
{
    const float v = std::nearbyint(value);
    return v >= 1.0f && v <= 32767.0f ? static_cast<int16_t>(v) : int16_t(0);
}

} // namespace

void RefreshSexCodes()
{
    const ConstantRec& c = LeagueConst;
    if (c.AdultMale != 1 && c.AdultFemale != 1 && c.JrMale != 1 && c.JrFemale != 1)
        ShowLeagueTypeDialog();
    const int forced = forcedClass(LeagueConst);

    // Every week load runs this over up to 970 bowlers and 100 subs; one read of the master file
    // in place of a read per row keeps the season-wide walks fast. A record is written back only
    // when it changed, which gives the same files as writing every one.
    QByteArray master;
    {
        QFile f(plat::findFile(QDir::currentPath(), QStringLiteral("BowlrRec.Tqk")));
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly))
                return;
            master = f.readAll();
            if (f.error() != QFileDevice::NoError)
                return;
        }
    }
    const qsizetype recLen = BowlerRec::kSize;

    int16_t lastRecNo = 0;
    bool any = false;
    bool failed = false;
    auto refresh = [&](WeekRow& row) {
        const int16_t recNo = recordNumber(row[0]);
        lastRecNo = recNo;
        any = true;
        if (recNo < 1) {
            // No master record: the cleared buffer's class, and nothing to write.
            row[31] = static_cast<float>(forced);
            return;
        }
        const qsizetype at = qsizetype(recNo - 1) * recLen;
        // A record past the end of the file reads as zero bytes.
        auto stored = [&](int offset) {
            return at + offset + 2 <= master.size() ? plat::getInt16(master, int(at + offset)) : int16_t(0);
        };
        const int16_t storedSex = stored(kSexCodeOffset);
        const int16_t sex = forced != 0 ? static_cast<int16_t>(forced) : storedSex;
        row[31] = sex;
        // While the season-wide recount of high scores runs, rows without a name also lose their
        // names and games here; that comes with the recount.
        if (storedSex == sex && stored(kRecNoOffset) == recNo)
            return;
        if (master.size() < at + recLen)
            master.append(QByteArray(at + recLen - master.size(), '\0'));
        BowlerRecBuf = decodeBowlerRec(master.mid(at, recLen));
        BowlerRecBuf.SexCode = sex;
        RecNo = recNo;
        // A failed write has told the user; one message is enough for the whole league.
        if (!PutBowlerRec()) {
            failed = true;
            return;
        }
        // Later rows with the same record number see what was written.
        plat::putInt16(master, int(at + kSexCodeOffset), sex);
        plat::putInt16(master, int(at + kRecNoOffset), recNo);
    };

    for (int t = 1; t <= std::clamp<int>(NumTeams, 0, kMaxTeams) && !failed; ++t)
        for (int p = 1; p <= std::clamp<int>(BowlersPerTeam, 0, kMaxPositions) && !failed; ++p)
            refresh(BowlerWeek[p][t]);
    for (int s = 1; s <= std::clamp<int>(NumSubs, 0, kMaxSubs) && !failed; ++s)
        refresh(SubWeek[s]);

    // The buffer and the display names end as a read of every row would leave them: on the last
    // row's record.
    if (any) {
        RecNo = lastRecNo;
        GetBowlerRec();
    }
}

void RecomputeAllHandicaps()
{
    plat::MsgBox(QStringLiteral("Recomputing the bowlers' handicaps is not available yet."), plat::MB_ICONINFORMATION);
}

void RepairLeagueRecords()
{
    plat::MsgBox(QStringLiteral("Repairing bad or duplicate bowler records is not available yet."),
                 plat::MB_ICONINFORMATION);
}
