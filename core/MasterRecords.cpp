#include "core/MasterRecords.h"

#include "BuildConfig.h"
#include "core/FileMessages.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"

#include <QDir>

#include <limits>

namespace {

const QString kTeamFile = QStringLiteral("TeamRec.Tqk");
const QString kBowlerFile = QStringLiteral("BowlrRec.Tqk");
const QString kProgramIniFile = QStringLiteral("QmInfoNx.Ini");

// The two files' places while their records are held in memory (MasterRecordsInMemory): found
// once, not again for every record read.
QString heldTeamFile;
QString heldBowlerFile;

QString leagueFile(const QString& name)
{
    const QString& held = name == kTeamFile ? heldTeamFile : heldBowlerFile;
    if (!held.isEmpty())
        return held;
    return plat::findFile(QDir::currentPath(), name);
}

QString programIniPath()
{
    return plat::findFile(DataPath, kProgramIniFile);
}

bool readRecord(const QString& path, int size, int recNo, QByteArray& bytes)
{
    plat::RecordFile file(path, size);
    return file.read(recNo, bytes);
}

bool writeRecord(const QString& path, int recNo, const QByteArray& bytes)
{
    plat::RecordFile file(path, int(bytes.size()));
    if (file.write(recNo, bytes))
        return true;
    ShowNotSaved(path, file.errorString());
    return false;
}

// The old Trim: blanks only.
QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

QString namePart(const QString& field)
{
    QString s = field;
    TrimNull(s);
    return s;
}

// `head`, then each non-empty part with one blank before it.
QString joinParts(const QString& head, std::initializer_list<const QString*> parts)
{
    QString out = head;
    for (const QString* p : parts)
        if (!p->isEmpty())
            out += u' ' + *p;
    return out;
}

void buildDisplayNames()
{
    const QString first = namePart(BowlerRecBuf.FirstName);
    const QString last = namePart(BowlerRecBuf.LastName);
    const QString mid = trimBlanks(namePart(BowlerRecBuf.MidInit));
    const QString suffix = trimBlanks(namePart(BowlerRecBuf.Suffix));
    const QString nick = namePart(BowlerRecBuf.NickName);

    BowlerName = joinParts(first, {&mid, &last, &suffix});
    BowlerNameLastFirst = joinParts(last, {&first, &mid, &suffix});
    if (nick.isEmpty()) {
        BowlerNickName = BowlerName;
        BowlerNickLastFirst = BowlerNameLastFirst;
    } else {
        // The blank before the suffix stays when there is none: printouts line up on it.
        BowlerNickName = nick + u' ' + last + u' ' + suffix;
        BowlerNickLastFirst = last + u' ' + nick + u' ' + suffix;
    }
    if (LeagueConst.UseNicknames == 1 && !BowlerNickName.isEmpty()) {
        BowlerName = BowlerNickName;
        BowlerNameLastFirst = BowlerNickLastFirst;
    }
}

void clearField(QString& v, int width) { v = QString(width, u' '); }
void clearField(int16_t& v, int) { v = 0; }
void clearField(float& v, int) { v = 0; }
void clearField(QByteArray& v, int width) { v = QByteArray(width, '\0'); }

constexpr int appendDigits(int number, int part)
{
    int scale = 10;
    while (part >= scale)
        scale *= 10;
    return number * scale + part;
}

constexpr int kProgramVersion =
    appendDigits(appendDigits(TNX_VERSION_MAJOR, TNX_VERSION_MINOR), TNX_VERSION_PATCH);
static_assert(kProgramVersion <= std::numeric_limits<int16_t>::max(),
              "the settings record holds the version in 16 bits");

} // namespace

int16_t ProgramVersionNumber()
{
    return static_cast<int16_t>(kProgramVersion);
}

struct MasterRecordsInMemory::Files {
    struct One {
        QString path;
        std::unique_ptr<plat::RecordBatch> batch;
    };
    One teams, bowlers;
    QString heldBefore[2]; // an enclosing object's places, put back at the end
};

MasterRecordsInMemory::MasterRecordsInMemory() : files_(std::make_unique<Files>())
{
    for (auto [one, name] : {std::pair{&files_->teams, kTeamFile}, std::pair{&files_->bowlers, kBowlerFile}}) {
        one->path = leagueFile(name);
        one->batch = std::make_unique<plat::RecordBatch>(one->path);
        QByteArray image;
        // A file that cannot be read now is read record by record as before, with its errors.
        plat::readRecords(one->path, image);
    }
    files_->heldBefore[0] = heldTeamFile;
    files_->heldBefore[1] = heldBowlerFile;
    heldTeamFile = files_->teams.path;
    heldBowlerFile = files_->bowlers.path;
}

MasterRecordsInMemory::~MasterRecordsInMemory()
{
    heldTeamFile = files_->heldBefore[0];
    heldBowlerFile = files_->heldBefore[1];
    for (Files::One* one : {&files_->teams, &files_->bowlers}) {
        QString why;
        if (!one->batch->commit(&why))
            ShowNotSaved(one->path, why);
    }
}

bool GetTeamRec()
{
    bool ok = true;
    if (RecNo > 0) {
        QByteArray bytes;
        ok = readRecord(leagueFile(kTeamFile), TeamRec::kSize, RecNo, bytes);
        TeamRecBuf = decodeTeamRec(bytes);
    }
    TempStr = TeamRecBuf.TeamName;
    TrimNull(TempStr);
    TeamRecBuf.TeamName = TempStr.leftJustified(30, u' ', true);
    return ok;
}

bool PutTeamRec()
{
    return writeRecord(leagueFile(kTeamFile), RecNo, encodeTeamRec(TeamRecBuf));
}

bool GetBowlerRec()
{
    BowlerName.clear();
    if (RecNo == 0) {
        ClearBowlerRec();
        return true;
    }
    QByteArray bytes;
    const bool ok = readRecord(leagueFile(kBowlerFile), BowlerRec::kSize, RecNo, bytes);
    BowlerRecBuf = decodeBowlerRec(bytes);
    BowlerRecBuf.SexCode = SexCodeAsRead(BowlerRecBuf.SexCode);
    buildDisplayNames();
    return ok;
}

bool PutBowlerRec()
{
    // The old routine ignored every error here; a bowler's record that silently fails to reach
    // the disk is lost, so the user is told like for every other record.
    BowlerRecBuf.RecNo = RecNo;
    return writeRecord(leagueFile(kBowlerFile), RecNo, encodeBowlerRec(BowlerRecBuf));
}

int16_t SexCodeAsRead(int16_t stored)
{
    return stored > 199 ? int16_t(1) : stored;
}

void ClearBowlerRec()
{
#define TNX_CLEAR_BOWLER_FIELD(off, kind, width, name) clearField(BowlerRecBuf.name, width);
    BOWLER_REC_FIELDS(TNX_CLEAR_BOWLER_FIELD)
#undef TNX_CLEAR_BOWLER_FIELD
}

void ClearTeamRec()
{
    TeamRecBuf.TeamName = QString(30, u' ');
    TeamRecBuf.TeamDate = QStringLiteral("00/00/0000");
    TeamRecBuf.Reserved30 = 0;
    TeamRecBuf.Reserved32 = 0;
    TeamRecBuf.SponsorPaid = 0;
    TeamRecBuf.Reserved52 = 0;
    TeamRecBuf.Reserved54 = 0;
    TeamRecBuf.Reserved56 = QByteArray(16, '\0');
}

bool LoadProgramIni()
{
    QByteArray bytes;
    const bool ok = readRecord(programIniPath(), ProgramIniRec::kSize, 1, bytes);
    ProgramIni = decodeProgramIniRec(bytes);
    return ok;
}

bool SaveProgramIni()
{
    ProgramIni.ProgramVersion = ProgramVersionNumber();
    return writeRecord(programIniPath(), 1, encodeProgramIniRec(ProgramIni));
}
