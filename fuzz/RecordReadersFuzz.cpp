// The master files of a league folder ("Constant.Tqk", "TeamRec.Tqk", "BowlrRec.Tqk") and the
// program settings record "QmInfoNx.Ini" come from disk, backups and older machines: any length,
// any bytes. Their readers must read them or report them; the record codec must give back what
// it reads; reading never grows a file.
#include "FuzzInput.h"
#include "FuzzLeague.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/OpenLeague.h"
#include "core/State.h"
#include "formats/Records.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Written, read and written again, a record is the same bytes: what the program saves it reads back.
template <typename Rec, Rec (*Decode)(const QByteArray&), QByteArray (*Encode)(const Rec&)>
void roundTrip(const QByteArray& bytes)
{
    QByteArray rec = bytes.left(Rec::kSize);
    rec.resize(Rec::kSize, '\0');
    const QByteArray once = Encode(Decode(rec));
    if (once.size() != Rec::kSize || Encode(Decode(once)) != once)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tnxfuzz::FuzzInput input(data, size);
    const QByteArray constants = input.bytes(4 * ConstantRec::kSize);
    const QByteArray teams = input.bytes(4 * ConstantRec::kSize);
    const QByteArray bowlers = input.bytes(4 * ConstantRec::kSize);
    const QByteArray settings = input.rest();

    roundTrip<ConstantRec, decodeConstantRec, encodeConstantRec>(constants);
    roundTrip<TeamRec, decodeTeamRec, encodeTeamRec>(teams);
    roundTrip<BowlerRec, decodeBowlerRec, encodeBowlerRec>(bowlers);
    roundTrip<ProgramIniRec, decodeProgramIniRec, encodeProgramIniRec>(settings);
    roundTrip<LaneRec, decodeLaneRec, encodeLaneRec>(settings);

    tnxfuzz::FuzzLeague& folder = tnxfuzz::league();
    folder.restore(false);
    const QString names[] = {QStringLiteral("Constant.Tqk"), QStringLiteral("TeamRec.Tqk"),
                             QStringLiteral("BowlrRec.Tqk"), QStringLiteral("QmInfoNx.Ini")};
    const QByteArray* contents[] = {&constants, &teams, &bowlers, &settings};
    for (int i = 0; i < 4; ++i)
        tnxfuzz::FuzzLeague::put(names[i], *contents[i]);

    CheckLeagueFiles();
    LoadConstants();
    for (int16_t rec = -1; rec <= std::min<qsizetype>(teams.size() / TeamRec::kSize + 1, 20); ++rec) {
        RecNo = rec;
        GetTeamRec();
    }
    for (int16_t rec = -1; rec <= std::min<qsizetype>(bowlers.size() / BowlerRec::kSize + 1, 20); ++rec) {
        RecNo = rec;
        GetBowlerRec();
        SexCodeAsRead(BowlerRecBuf.SexCode);
    }
    LoadProgramIni();

    // Reading grows nothing, and a repair never writes over a file that is short of its record.
    if (tnxfuzz::FuzzLeague::size(names[0]) != constants.size() || tnxfuzz::FuzzLeague::size(names[1]) != teams.size() || tnxfuzz::FuzzLeague::size(names[2]) != bowlers.size()
        || tnxfuzz::FuzzLeague::size(names[3]) != settings.size())
        __builtin_trap();
    return 0;
}
