#include "converter/ConvertLeague.h"

#include "formats/Records.h"
#include "formats/WeekText.h"
#include "platform/Files.h"
#include "platform/PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace conv {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString stagingOf(const QString& destFolder)
{
    return QDir(destFolder).filePath(QLatin1String(kStagingFolder));
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

bool readFile(const QString& path, QByteArray& bytes, QString* why = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (why)
            *why = f.errorString();
        return false;
    }
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (why)
            *why = f.errorString();
        return false;
    }
    return true;
}

// The destination's record files copied into the staging folder: the run writes their records
// in place, so records it does not touch keep their content.
bool seedStaging(const QString& destFolder, const QString& staging, QString& why)
{
    for (const QString& name : {QStringLiteral("TeamRec.Tqk"), QStringLiteral("BowlrRec.Tqk")}) {
        const QString from = plat::findFile(destFolder, name);
        if (!QFileInfo(from).isFile())
            continue;
        QByteArray bytes;
        if (!readFile(from, bytes, &why) || !plat::writeScratchFile(QDir(staging).filePath(name), bytes, &why)) {
            why = name + QStringLiteral(" could not be copied: ") + why;
            return false;
        }
    }
    return true;
}

} // namespace

bool RemoveStaging(const QString& destFolder)
{
    // Files a commit list still has to move into place are the converted league: they stay until
    // the list is finished.
    if (plat::hasUnfinishedJointSave(destFolder))
        return false;
    const QString staging = stagingOf(destFolder);
    const QFileInfo info(staging);
    if (info.isSymLink())
        return QFile::remove(staging);
    if (!info.exists())
        return true;
    // The run writes files only, so the folder holds no folders; a link is removed as a link.
    bool ok = true;
    for (const QFileInfo& entry :
         QDir(staging).entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            ok = false;
        else if (!QFile::remove(entry.filePath()))
            ok = false;
    }
    return QDir(destFolder).rmdir(QLatin1String(kStagingFolder)) && ok;
}

LeagueInFolder LeagueIn(const QString& folder)
{
    LeagueInFolder league;
    league.constant = plat::fileExists(folder, QStringLiteral("Constant.Tqk"));
    league.weeks = int(plat::listFiles(folder, QStringLiteral("*.Tql")).size());
    return league;
}

bool LeagueConversion::allConverted() const
{
    return nothingDone.isEmpty() && weeks.Fault.isEmpty() && weeks.NotConverted.empty() && weeks.EmptyRecords.empty()
           && weeks.CutRecords.empty()
           && config.failure.isEmpty();
}

QString LeagueConversion::message() const
{
    if (changedNothing())
        return QStringLiteral("Nothing was converted; the league folder is as it was.") + kCrLf + nothingDone;
    QStringList lines;
    lines << (allConverted() ? QStringLiteral("All files have been converted")
                             : QStringLiteral("Not all files have been converted"));
    QStringList details = weeks.lines();
    if (!config.failure.isEmpty())
        details << config.failure + QStringLiteral(": the configuration files after it were not converted");
    details << changes;
    if (details.isEmpty())
        return lines.first();
    lines << QString() << details;
    return lines.join(kCrLf);
}

LeagueConversion ConvertLeague(ConvertTables& tables, const QString& sourceFolder, const QString& destFolder,
                               const QStringList& names, const QString& passwordKey,
                               const std::function<void(const QString&)>& converted)
{
    LeagueConversion run;
    QString why;
    // A conversion killed while its files were moved into place is finished before anything in
    // the folder is read: the league is then the whole one it converted.
    if (!plat::finishJointSave(destFolder, &why)) {
        run.nothingDone = QStringLiteral("A conversion that was cut short could not be finished: ") + why;
        return run;
    }
    const QString staging = stagingOf(destFolder);
    RemoveStaging(destFolder);
    if (!QDir(destFolder).mkdir(QLatin1String(kStagingFolder))) {
        run.nothingDone = QDir::toNativeSeparators(destFolder) + QStringLiteral(" cannot be written to.");
        return run;
    }
    if (!seedStaging(destFolder, staging, why)) {
        RemoveStaging(destFolder);
        run.nothingDone = why;
        return run;
    }

    // A league converted in its own folder already has its print settings there.
    run.config = ConvertConfigFiles(sourceFolder, staging, !sameFolder(sourceFolder, destFolder));
    run.weeks = ConvertWeekFiles(tables, sourceFolder, staging, names, converted);

    // Every written week must read back as the main program reads it; one that does not stays out.
    std::map<QString, QString> oldNameOf;
    for (const QString& name : names)
        oldNameOf[NewWeekFileName(name)] = name;
    QStringList verified;
    for (const QString& name : run.weeks.Converted) {
        QByteArray bytes;
        WeekText week;
        if (readFile(plat::findFile(staging, name), bytes) && DecodeWeekText(bytes, week) == WeekTextRead::Read)
            verified << name;
        else
            run.weeks.NotConverted.emplace_back(oldNameOf[name], QStringLiteral("the week written did not read back"));
    }
    run.weeks.Converted = verified;

    // The configuration names every bowler record the league holds now.
    const QString bowlers = plat::findFile(staging, QStringLiteral("BowlrRec.Tqk"));
    if (run.config.constantWritten) {
        const int highest = int((QFileInfo(bowlers).size() + BowlerRec::kSize - 1) / BowlerRec::kSize);
        QByteArray& record = run.config.constant.record;
        if (RaiseBowlerSlots(record, highest)) {
            if (!plat::writeScratchFile(plat::findFile(staging, QStringLiteral("Constant.Tqk")), record, &why)) {
                run.config.constantWritten = false;
                run.config.failure = QStringLiteral("Constant.Tqk could not be saved: ") + why;
            } else {
                run.changes << QStringLiteral("The bowler records counted in the configuration were raised to %1.").arg(highest);
            }
        }
    }

    // Everything written goes over the destination's files together, or nothing does.
    QStringList moved;
    if (run.config.constantWritten)
        moved << QStringLiteral("Constant.Tqk");
    if (run.config.menuWritten)
        moved << QStringLiteral("Menu.Tqk");
    if (run.config.printIniCopied)
        moved << QStringLiteral("RtPrintIni.Ini");
    for (const QString& name : {QStringLiteral("TeamRec.Tqk"), QStringLiteral("BowlrRec.Tqk")})
        if (plat::fileExists(staging, name))
            moved << name;
    moved << run.weeks.Converted;
    // The staged files move into place by rename, each synced once on the way; a file the same
    // as the one in place is not moved, so it keeps its time too. Nothing else is left in the
    // staging folder, which goes with the moves.
    QList<plat::FileMove> files;
    for (const QString& name : moved) {
        const QString from = plat::findFile(staging, name);
        const QString to = plat::findFile(destFolder, name);
        const QFileInfo inPlace(to);
        if (inPlace.isFile() && inPlace.size() == QFileInfo(from).size()) {
            QByteArray staged, old;
            if (readFile(from, staged) && readFile(to, old) && old == staged)
                continue;
        }
        files.append({from, to});
    }
    QStringList kept;
    for (const plat::FileMove& f : files)
        kept << QFileInfo(f.from).fileName();
    for (const QString& name : QDir(staging).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!kept.contains(name))
            QFile::remove(QDir(staging).filePath(name));
    QString failed;
    if (!plat::moveFilesIntoPlace(files, {staging}, &why, &failed)) {
        RemoveStaging(destFolder);
        run.nothingDone = QFileInfo(failed).fileName() + QStringLiteral(" could not be saved: ") + why;
        return run;
    }

    const ConstantConversion& constant = run.config.constant;
    if (run.config.constantWritten && !constant.password.isEmpty()) {
        if (tnx::passwordStore().store(passwordKey, constant.password))
            run.changes << QStringLiteral("The upload password was moved into the keyring of this computer.");
        else
            run.changes << QStringLiteral("The upload password could not be kept: no keyring is available. Enter it "
                                          "again in TenvoraNx when you upload.");
    }
    if (run.config.constantWritten && !constant.editorWas.isEmpty())
        run.changes << QStringLiteral("The report viewer \"%1\" was replaced by TenvoraNx's own editor.").arg(constant.editorWas);
    if (run.config.constantWritten && constant.bonusDropped)
        run.changes << QStringLiteral("The bonus points for the high game could not be read and were set to 0.");
    return run;
}

} // namespace conv
