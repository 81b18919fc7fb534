/*
 * Moves league block texts between boxes and the configuration record, turns a typed answer into a
 * copy count, and works out a member's form data from her week row and master record. StuffScores
 * fills the one-character boxes at fixed indexes; it picks the average rule from the games bowled
 * and has WibcAverageText supply the digits for it. PrintWIBCCopies takes a completed form, adds
 * the paper, date and telephone settings from shared program state, and prints copy after copy
 * until one fails.
 */
#include "awards/AwardForms.h"

#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/PrintSurface.h"
#include "platform/ReportLine.h"

#include <cmath>

// ---- The league block ----

const std::array<LeagueBlockField, 18>& LeagueBlockFields()
{
    static const std::array<LeagueBlockField, 18> fields = {{
        {0, &ConstantRec::AwardsText0, 20, 20},
        {1, &ConstantRec::AwardsText1, 20, 20},
        {2, &ConstantRec::AwardsText2, 10, 20},
        {3, &ConstantRec::Association, 25, 20},
        {4, &ConstantRec::AwardsText4, 10, 20},
        {5, &ConstantRec::LeagueName, 30, 30},
        {6, &ConstantRec::AwardsText6, 20, 20},
        {7, &ConstantRec::AwardsText7, 20, 20},
        {8, &ConstantRec::AwardsText8, 20, 20},
        {9, &ConstantRec::AwardsText9, 20, 20},
        {10, &ConstantRec::AwardsText10, 20, 20},
        {11, &ConstantRec::AwardsText11, 20, 20},
        {12, &ConstantRec::AwardsText12, 20, 20},
        {13, &ConstantRec::AwardsText13, 20, 20},
        {14, &ConstantRec::AwardsText14, 20, 20},
        {15, &ConstantRec::AwardsText15, 20, 15},
        {16, &ConstantRec::AwardsText16, 20, 15},
        {17, &ConstantRec::AwardsText17, 10, 10},
    }};
    return fields;
}

const LeagueBlockField* FindLeagueBlockField(int box)
{
    // The pointer leads into a static table, so it stays valid and callers do not own it.
    for (const LeagueBlockField& f : LeagueBlockFields())
        if (f.box == box)
            return &f;
    return nullptr;
}

QString LeagueBlockText(const ConstantRec& rec, int box)
{
    const LeagueBlockField* f = FindLeagueBlockField(box);
    return f ? (rec.*(f->field)).trimmed() : QString();
}

void StoreLeagueBlockText(ConstantRec& rec, int box, const QString& text)
{
    // An unknown box leaves the record unchanged. A short text is stored without padding, unlike
    // in StorePaddedBlockText of the men's application.
    if (const LeagueBlockField* f = FindLeagueBlockField(box))
        rec.*(f->field) = text.left(f->width);
}

// ---- Copies ----

int AwardCopiesFromAnswer(const QString& answer)
{
    if (answer.isEmpty())
        return 0;
    const double value = plat::Val(answer);
    // The point is looked for in the text because the value cannot show it: "2.0" would pass the
    // range test as 2.
    if (answer.contains(u'.') || value < 1 || value > kMaxAwardCopies)
        return -1;
    return static_cast<int>(value);
}

int AskAwardCopies()
{
    MsgTitle = QStringLiteral("Number of copies (1 - 100)");
    QString last = QStringLiteral("1");
    for (;;) {
        const QString answer =
            plat::InputBox(QStringLiteral("Enter the number of copies desired from (1 to 100)"), MsgTitle, last);
        const int copies = AwardCopiesFromAnswer(answer);
        if (copies >= 0)
            return copies;
        BeepUser();
        plat::MsgBox(QStringLiteral("Must be between 1 and 99  no decimals"), plat::MB_OK, MsgTitle);
        last = answer;
    }
}

// ---- The member data ----

namespace {

// The number's text right-aligned in `width` (blank-padded, cut to its last characters).
QString NumberIn(int width, double value)
{
    return plat::RightIn(width, plat::TrimmedNumber(static_cast<float>(value)));
}

void PutChars(std::array<QString, 35>& boxes, int first, const QString& text)
{
    // Blanks are stored as characters, so a right-aligned 95 puts " ", "9" and "5" in its three
    // boxes. Text running past the last box is dropped.
    for (int i = 0; i < text.size() && first + i < static_cast<int>(boxes.size()); ++i)
        boxes[first + i] = text.at(i);
}

} // namespace

QString WibcAverageText(const WeekRow& row, int option)
{
    // Rule 2 reads nothing from the row and gives fixed zeros.
    if (option == 2)
        return QStringLiteral("000");
    return NumberIn(3, std::trunc(row[option == 1 ? kWibcBookAvg : kWibcPriorAvg]));
}

QString WibcAverageCaption(int option)
{
    switch (option) {
    case 1: return QStringLiteral("Last seasons final Avg");
    case 2: return QStringLiteral("Highest final avg last season");
    default: return QStringLiteral("Current Average");
    }
}

WibcMemberData StuffScores(const WeekRow& row, const BowlerRec& rec, const QString& name, int gamesPerSession)
{
    WibcMemberData d;
    d.CurrentAverage = plat::TrimmedNumber(row[kWibcCurAvg]);
    d.Name = name;
    d.SocialSecurity = rec.SSNo;
    d.DayPhone = rec.Phone;
    for (int g = 0; g < 3; ++g) {
        const float game = row[kWibcGame1 + g];
        // Three boxes a game: the games start at 5, 8 and 11. A negative score is shown as 0.
        PutChars(d.Boxes, 5 + 3 * g, NumberIn(3, game < 0 ? 0.0 : game));
    }
    // The stored series only decides between zero and a sum; the figure shown is the sum of games
    // 1 to 3.
    const double series =
        row[kWibcSeries] == 0 ? 0.0 : static_cast<double>(row[kWibcGame1]) + row[kWibcGame1 + 1] + row[kWibcGame1 + 2];
    PutChars(d.Boxes, 14, NumberIn(3, series));
    const double games = static_cast<double>(row[kWibcGames]) - gamesPerSession;
    PutChars(d.Boxes, 20, NumberIn(3, games));
    // With 3 games a session, 23 games leave 20, so a book average above 0 selects rule 1; 24
    // games leave 21 and select rule 0.
    if (games >= 21)
        d.AverageOption = 0;
    else if (row[kWibcBookAvg] > 0)
        d.AverageOption = 1;
    else
        d.AverageOption = 0;
    // Has to follow the choice of rule, although boxes 17 to 19 come before the games boxes
    // already filled.
    PutChars(d.Boxes, 17, WibcAverageText(row, d.AverageOption));
    // A man's card for an odd sex code (a woman's record may still hold one).
    const bool womensCard = rec.SexCode % 2 == 0;
    const float part1 = womensCard ? rec.CardWomen1 : rec.CardMen1;
    const float part2 = womensCard ? rec.CardWomen2 : rec.CardMen2;
    PutChars(d.Boxes, 23, NumberIn(5, part1));
    // Part 1 is right-aligned in boxes 23 to 27, but this part is trimmed to start at 28: 4567
    // fills 28 to 31. Seven characters end exactly at the last box, 34.
    PutChars(d.Boxes, 28, NumberIn(7, part2).trimmed());
    return d;
}

std::array<QString, 8> WibcDateBoxes(const QString& weekDate)
{
    std::array<QString, 8> boxes;
    if (weekDate.size() != 10)
        return boxes;
    // Skips positions 2 and 5, where the separators stand. Only the length of the date was
    // checked.
    static const int kAt[8] = {0, 1, 3, 4, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i)
        boxes[i] = weekDate.at(kAt[i]);
    return boxes;
}

// ---- Copies on the program's printer ----

int PrintWIBCCopies(const WibcAwardForm& form, int copies)
{
    const AwardsOfficePhones phones {AwardsOffice().Phone, AwardsOffice().LetteredPhone};
    plat::PrintSurface printer(plat::currentPrinterBackend(), QStringLiteral("WIBC Award Form"), WibcFormPage());
    int printed = 0;
    for (int i = 0; i < copies; ++i) {
        // One surface serves all copies, and each call ends its own job. After a failure the
        // copies already sent stand, and the count returned leaves out the failed one.
        if (!PrintWIBCAwards(form, printer, LeagueConst.NoLegalPaper != 0, LeagueConst.EuroDates != 0, phones)) {
            plat::MsgBox(printer.error(), plat::MB_OK | plat::MB_ICONEXCLAMATION, QStringLiteral("Printer Error"));
            break;
        }
        ++printed;
    }
    return printed;
}
