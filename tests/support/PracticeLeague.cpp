#include "support/PracticeLeague.h"

#include "core/State.h"
#include "editor/PrintSettings.h"
#include "platform/Files.h"
#include "platform/Win1252.h"
#include "reports/AltStandingSheet.h"
#include "setup/LeagueFolders.h"
#include "support/LeagueBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tnxtest {
namespace {

// The alternate standing sheet's recipe: every section once, the usual ones selected first.
QStringList sampleRecipe()
{
    QStringList lines;
    for (const int item : {1, 2, 3, 5, 9, 10})
        lines << u'>' + QString::fromLatin1(kAltSheetItems[static_cast<size_t>(item - 1)]);
    for (const int item : {4, 6, 7, 8, 11, 12, 13, 14})
        lines << QString::fromLatin1(kAltSheetItems[static_cast<size_t>(item - 1)]);
    return lines;
}

// The data folder's read-me, which Print > "Readme F&ile" shows (Windows-1252, CR LF).
QString practiceReadme()
{
    const char* lines[] = {
        "TenvoraNx practice data",
        "=======================",
        "",
        "The folder \"Test League\" holds a small made-up league to try the",
        "program with: eight teams of four bowlers, four subs and six weeks.",
        "The eight sample files beside it are what it was made from.",
        "",
        "   Teams      8          Weeks      6",
        "   Bowlers   32          Subs       4",
        "",
        "Nothing in it belongs to a real league; change it as you like.",
    };
    QString text;
    for (const char* line : lines)
        text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

bool buildSampleLeague()
{
    const char* teams[] = {"Pin Pals", "Split Happens", "Lucky Strikes", "Gutter Gang",
                           "Ten Pin Tigers", "Spare Parts", "Alley Cats", "Rolling Thunder"};
    const char* first[] = {"Ann", "Bob", "Carla", "Dave", "Eve", "Frank", "Gina", "Hank", "Iris", "Jack"};
    const char* last[] = {"Adams", "Baker", "Clark", "Dunn", "Evans", "Fox", "Grant", "Hill",
                          "Irwin", "Jones", "King", "Lane", "Moore", "Nash", "Olsen", "Price"};
    ResetSharedState();
    LeagueBuilder b;
    // Week 0 is the start week; league nights every Thursday from 20 August, week 6 on 24 September.
    b.leagueName(QStringLiteral("Thursday Night Mixed")).teams(8).positions(4).lineupSize(3).subs(4).weeks(6)
        .gamesPerNight(3).startDate(QDate(2026, 8, 13)).schedule(32)
        .configure([](ConstantRec& c) {
            c.StartDate = QStringLiteral("08/20/2026");
            // Reports open in the program's own viewer, as in a league made by the wizard.
            c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
        });
    int n = 0;
    for (int t = 1; t <= 8; ++t) {
        b.teamName(t, QString::fromLatin1(teams[t - 1]));
        for (int p = 1; p <= 4; ++p, ++n)
            b.bowler(t, p, QString::fromLatin1(first[n % 10]), QString::fromLatin1(last[(n * 7) % 16]), 1 + n % 2);
    }
    for (int s = 1; s <= 4; ++s, ++n)
        b.sub(s, QString::fromLatin1(first[n % 10]), QString::fromLatin1(last[(n * 5) % 16]), 1 + s % 2);
    if (b.build().value(6) != QStringLiteral("06Sep24.Tql"))
        return false;
    for (int kind = 1; kind <= kPrintoutKinds; ++kind) {
        PrintIniRec rec{};
        SetPrintIniDefaults(rec, kind, NumTeams);
        if (!WritePrintIniRecord(kind, rec))
            return false;
    }
    // Written by the program's own recipe writer, as the dialog writes it.
    return WriteMenuRecipe(sampleRecipe());
}

} // namespace

bool writePracticeLeague(const QString& folder)
{
    const QString dataFolder = QDir(folder).absolutePath();
    QTemporaryDir work;
    if (!work.isValid() || !QDir().mkpath(dataFolder) || !QDir::setCurrent(work.path()) || !buildSampleLeague())
        return false;
    // The samples are the league's files under the names the practice box looks for.
    for (const PracticeSample& sample : kPracticeSamples) {
        QFile in(plat::findFile(work.path(), QString::fromLatin1(sample.target)));
        if (!in.open(QIODevice::ReadOnly)
            || !plat::replaceFile(QDir(dataFolder).filePath(QString::fromLatin1(sample.source)), in.readAll()))
            return false;
    }
    if (!plat::replaceFile(QDir(dataFolder).filePath(QStringLiteral("ReadmeNx.txt")), plat::toWin1252(practiceReadme())))
        return false;
    ResetSharedState();
    QDir::setCurrent(dataFolder);
    DataPath = dataFolder;
    const QString league = QString::fromLatin1(kPracticeLeagueName);
    const QString leagueFolder = QDir(DataPath).filePath(league);
    if (QDir(leagueFolder).exists() && !QDir(leagueFolder).removeRecursively())
        return false;
    return MakeLeagueFolder(DataPath, league) && CopyPracticeSamples(DataPath, leagueFolder);
}

} // namespace tnxtest
