#include "support/PracticeLeague.h"

#include "core/State.h"
#include "platform/Files.h"
#include "platform/Win1252.h"
#include "support/LeagueBuilder.h"

#include <QDir>

namespace tnxtest {

QString practiceReadme()
{
    const char* lines[] = {
        "TenvoraNx practice data",
        "=======================",
        "",
        "The folder \"Practice League\" holds a small made-up league to try the",
        "program with: eight teams of four bowlers, four subs and six weeks.",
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

bool writePracticeLeague(const QString& dataFolder)
{
    const QString league = QString::fromLatin1(kPracticeLeagueFolder);
    QDir data(dataFolder);
    if (!data.mkpath(league) || !QDir::setCurrent(data.filePath(league)))
        return false;
    if (!plat::replaceFile(data.filePath(QStringLiteral("ReadmeNx.txt")), plat::toWin1252(practiceReadme())))
        return false;
    const char* teams[] = {"Pin Pals", "Split Happens", "Lucky Strikes", "Gutter Gang",
                           "Ten Pin Tigers", "Spare Parts", "Alley Cats", "Rolling Thunder"};
    const char* first[] = {"Ann", "Bob", "Carla", "Dave", "Eve", "Frank", "Gina", "Hank", "Iris", "Jack"};
    const char* last[] = {"Adams", "Baker", "Clark", "Dunn", "Evans", "Fox", "Grant", "Hill",
                          "Irwin", "Jones", "King", "Lane", "Moore", "Nash", "Olsen", "Price"};
    ResetSharedState();
    LeagueBuilder b;
    b.leagueName(QStringLiteral("Thursday Night Mixed")).teams(8).positions(4).lineupSize(3).subs(4).weeks(6)
        .gamesPerNight(3).startDate(QDate(2026, 9, 3));
    int n = 0;
    for (int t = 1; t <= 8; ++t) {
        b.teamName(t, QString::fromLatin1(teams[t - 1]));
        for (int p = 1; p <= 4; ++p, ++n)
            b.bowler(t, p, QString::fromLatin1(first[n % 10]), QString::fromLatin1(last[(n * 7) % 16]), 1 + n % 2);
    }
    for (int s = 1; s <= 4; ++s, ++n)
        b.sub(s, QString::fromLatin1(first[n % 10]), QString::fromLatin1(last[(n * 5) % 16]), 1 + s % 2);
    return !b.build().isEmpty();
}

} // namespace tnxtest
