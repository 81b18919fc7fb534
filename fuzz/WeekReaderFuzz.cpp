// The week file comes from disk, from backups, from other machines and from the converter: any
// bytes. The codec must read them or refuse them; whatever it reads must be written back to a
// file that reads the same. Loaded into the program, a week must never create master records or
// leave a save that fails to load again.
#include "FuzzLeague.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "formats/WeekText.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    WeekText week;
    if (DecodeWeekText(bytes, week) != WeekTextRead::Read)
        return 0; // the loader reads the file through the same codec and stops where it stops
    const QByteArray written = EncodeWeekText(week);
    WeekText again;
    if (DecodeWeekText(written, again) != WeekTextRead::Read || EncodeWeekText(again) != written)
        __builtin_trap();

    tnxfuzz::FuzzLeague& folder = tnxfuzz::league();
    folder.restore();
    const QString name = QStringLiteral("01Sep14.Tql");
    tnxfuzz::FuzzLeague::put(name, bytes);
    WeekFile = name;
    RetCode = 0;
    LoadWeekFile();
    const QString bowlers = QStringLiteral("BowlrRec.Tqk");
    const QString teams = QStringLiteral("TeamRec.Tqk");
    if (tnxfuzz::FuzzLeague::size(bowlers) != folder.madeSize(bowlers)
        || tnxfuzz::FuzzLeague::size(teams) != folder.madeSize(teams))
        __builtin_trap();
    if (RetCode != 0)
        return 0;
    // A week that loaded is saved and must load again.
    if (!SaveWeekFile())
        __builtin_trap();
    RetCode = 0;
    LoadWeekFile();
    if (RetCode != 0)
        __builtin_trap();
    return 0;
}
