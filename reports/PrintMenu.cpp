/*
 * Brackets a printout and produces the one the menu makes itself, the read-me text. The first step
 * notes the settings a printout may alter and opens fresh report files; the last step closes them,
 * puts the notes back and saves. Each start needs its matching end, or altered settings stay in
 * force.
 */
#include "reports/PrintMenu.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>

PrintMenuNotes BeginPrintItem(int index)
{
    PrintMenuNotes notes;
    notes.UseNicknames = LeagueConst.UseNicknames;
    notes.WeekNo2 = WeekNo2;
    notes.WeekDate = WeekDate;
    notes.WeekNo = WeekNo;
    notes.LaneWeeksToShow = LeagueConst.LaneWeeksToShow;
    notes.BowlersBySchedule = LeagueConst.BowlersBySchedule;
    // The product has to fit 16 bits, so index may go up to 546 (546 x 60 = 32760).
    OperationCode = static_cast<int16_t>(index * 60);
    ReportIsText = 0;
    RetCode = 0;

    ReportName.clear();
    ForceOwnEditor = 0;
    CloseReportFiles();
    SetBlackPars();
    OpenScreenRtf();
    OpenScreenTxt();
    return notes;
}

void EndPrintItem(const PrintMenuNotes& notes, bool keepScratch)
{
    CloseReportFiles();
    RetCode = 0;
    RestoreDefaultPointer();
    if (!keepScratch) {
        const QString folder = QDir::currentPath();
        for (const char* name : kPrintScratchFiles)
            if (plat::fileExists(folder, QString::fromLatin1(name)))
                QFile::remove(plat::findFile(folder, QString::fromLatin1(name)));
    }
    WeekNo = notes.WeekNo;
    if (!notes.WeekDate.trimmed().isEmpty())
        WeekDate = notes.WeekDate;
    WeekNo2 = notes.WeekNo2;
    LeagueConst.BowlersBySchedule = notes.BowlersBySchedule;
    LeagueConst.LaneWeeksToShow = notes.LaneWeeksToShow;
    LeagueConst.UseNicknames = notes.UseNicknames;
    PrintAsBowled = 0;
    // Saved last, after the noted values are back, so a printout's temporary changes to these
    // settings are not written to the configuration.
    SaveConstants();
}

bool PrintReadmeFile()
{
    const QString readme = QStringLiteral("ReadmeNx.txt");
    QByteArray bytes;
    bool found = false;
    if (plat::fileExists(DataPath, readme)) {
        QFile file(plat::findFile(DataPath, readme));
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            // A read that broke off counts as not found, so a partial text does not replace
            // "Screen.Txt".
            found = file.error() == QFileDevice::NoError;
        }
    }
    // The buffer's text channel is open from the menu's start: it is closed before the copy.
    CloseReportFiles();
    if (found)
        found = plat::replaceFile(plat::findFile(QDir::currentPath(), QStringLiteral("Screen.Txt")), bytes);
    if (!found) {
        plat::Beep();
        plat::MsgBox(QStringLiteral("ReadmeNx.Txt not found"));
        return false;
    }
    ReportIsText = -1;
    PrintoutNo = 18;
    ReportName = QStringLiteral("ReadmeNx");
    return true;
}

void PrintoutNotAvailable(const QString& caption)
{
    QString name = caption;
    // The ampersand marks the shortcut letter in a menu caption and would otherwise show in the
    // message.
    name.remove(u'&');
    plat::MsgBox(QStringLiteral("\"%1\" is not available yet.").arg(name), plat::MB_ICONINFORMATION);
    RetCode = 27;
}
