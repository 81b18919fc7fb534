// The men's award application: its rules and its drawing. Positions are inches from the corner of
// the printer's drawable area and from the top of the application's place on the sheet; a text
// stands with the top left corner of its first character at its point.
#include "awards/AbcAwardForms.h"

#include "platform/PrintSurface.h"
#include "platform/ReportLine.h"

#include <cmath>

// ---- The league block ----

const std::array<LeagueBlockField, 9>& AbcLeagueBlockFields()
{
    // The position in this table is not the box number: index 0 is box 5, and boxes 3 and 6 have
    // no entry. The last two numbers are the stored width and the characters the box accepts, and
    // they can differ, as for box 10 with 20 and 15.
    static const std::array<LeagueBlockField, 9> fields = {{
        {5, &ConstantRec::LeagueName, 30, 30},
        {0, &ConstantRec::SanctionNo, 15, 15},
        {1, &ConstantRec::Secretary, 25, 0},
        {8, &ConstantRec::AwardsText14, 20, 20},
        {4, &ConstantRec::AwardsText15, 20, 20},
        {10, &ConstantRec::AwardsText16, 20, 15},
        {7, &ConstantRec::AwardsText17, 10, 20},
        {2, &ConstantRec::AwardsText6, 20, 20},
        {9, &ConstantRec::AwardsText2, 10, 15},
    }};
    return fields;
}

QString StoredBlockText(const ConstantRec& rec, const LeagueBlockField& field)
{
    // The false only pads: a stored text longer than the width comes back whole, while
    // StorePaddedBlockText passes true and cuts it.
    return (rec.*(field.field)).leftJustified(field.width, u' ', false);
}

void StorePaddedBlockText(ConstantRec& rec, const LeagueBlockField& field, const QString& text)
{
    rec.*(field.field) = text.leftJustified(field.width, u' ', true);
}

// ---- The member data ----

bool AbcListed(const QString& name, int sexCode, int status, int sanctionMember)
{
    if (name.isEmpty() || name.toUpper().contains(QStringLiteral("BLIND")) || name.contains(QStringLiteral("VACANT")))
        return false;
    // Codes other than 1 and 2 match neither test, which is what keeps juniors out even when they
    // hold a card.
    const bool man = sexCode == 1;
    const bool cardHolder = sexCode == 2 && sanctionMember == 1;
    return (man || cardHolder) && status == 0;
}

AbcAverage AbcAverageRule(const WeekRow& row, int gamesPerSession)
{
    // With 3 games a session, 24 games leave 21 and select the prior average; 23 leave 20, and the
    // book average is used if there is one. The book value is cut before it is tested, so 0.9
    // counts as none.
    const double games = static_cast<double>(row[kAbcGames]) - gamesPerSession;
    const int prior = static_cast<int>(std::trunc(row[kAbcPriorAvg]));
    const int book = static_cast<int>(std::trunc(row[kAbcBookAvg]));
    if (games >= 21)
        return {QStringLiteral("Current Average"), prior};
    if (book > 0)
        return {QStringLiteral("Entering Average"), book};
    return {QStringLiteral("Current Average"), prior};
}

std::pair<float, float> AbcNationalId(const BowlerRec& rec)
{
    // The card comes first: a woman with SanctionMember 1 gets the men's numbers although her code
    // is even. Without it, codes 1 and 3 read the men's card, 2 and 4 the women's.
    if (rec.SanctionMember == 1 || rec.SexCode % 2 != 0)
        return {rec.CardMen1, rec.CardMen2};
    return {rec.CardWomen1, rec.CardWomen2};
}

namespace {

// Spreads a text over N boxes, one character each. Blanks and positions past the end stay empty
// strings, which InchPen::text skips; characters beyond N are dropped.
template <size_t N>
std::array<QString, N> CharsOf(const QString& text)
{
    std::array<QString, N> out;
    for (size_t k = 0; k < N && k < static_cast<size_t>(text.size()); ++k)
        if (text.at(static_cast<qsizetype>(k)) != u' ')
            out[k] = text.at(static_cast<qsizetype>(k));
    return out;
}

} // namespace

std::array<QString, 5> AbcIdPart1(const QString& text)
{
    // RightIn pads on the left, so "123" leaves the first two boxes empty and puts its digits in
    // the last three.
    return CharsOf<5>(plat::RightIn(5, text));
}

std::array<QString, 7> AbcIdPart2(const QString& text)
{
    return CharsOf<7>(text.trimmed());
}

// ---- The application ----

const std::array<QString, kAbcAchievements>& AbcAchievementCaptions()
{
    // The index is also that of Check1. Achievements and LinesAndBoxes both split the list into
    // columns 0 to 4, 5 to 8 and 9 to 13, so a change of order or grouping has to be made in both.
    static const std::array<QString, kAbcAchievements> captions = {
        QStringLiteral("200 Game if average is 140 or less"),
        QStringLiteral("225 Game if average is 150 or less"),
        QStringLiteral("250 Game if average is 170 or less"),
        QStringLiteral("600 Series if average is 160 or less"),
        QStringLiteral("700 series"),
        QStringLiteral("100 pins over average - Game"),
        QStringLiteral("150 pins over average - series"),
        QStringLiteral("Sr. 75 Pins over average - Game"),
        QStringLiteral("Sr. 125 pins over average - series"),
        QStringLiteral("Triplicate"),
        QStringLiteral("All Spare Game"),
        QStringLiteral("Dutch 200 "),
        QStringLiteral("Big 4 Split"),
        QStringLiteral("7-10 Split"),
    };
    return captions;
}

QString AbcHeading()
{
    return QStringLiteral("ABC SPECIAL ACHIEVEMENT AWARDS APPLICATION --");
}

QString AbcNote()
{
    return QStringLiteral("Complete separate application for each award.");
}

double AbcApplicationTop(int sent)
{
    // The steps are uneven, 3.625 inches and then 3.5, so a drawing has the least room in the
    // second place. Application 4 has remainder 1 and is back at the top.
    switch (sent % 3) {
    case 1: return 0;
    case 2: return 3.625;
    default: return 7.125;
    }
}

plat::PageSetup AbcFormPage()
{
    plat::PageSetup page;
    // 360 is a quarter inch at 1440 units to the inch. Positions count from the drawable corner,
    // so another margin would shift the whole application.
    page.marginTop = page.marginBottom = page.marginLeft = page.marginRight = 360;
    return page;
}

namespace {

const QString kTimes = QStringLiteral("Times New Roman");

// Draws in inches below the application's top, remembering whether every step went.
class InchPen {
public:
    // Only a reference is kept, so the surface must outlive the pen.
    InchPen(plat::PrintSurface& s, double top)
        : s_(s)
        , top_(top)
    {
    }

    // Sets the surface's current font, which stays in force for every later text until the next
    // call. Italic falls back to false, so the call after an italic text also ends the italics.
    void font(double size, bool bold, bool italic = false)
    {
        s_.font = plat::PrinterFont {kTimes, size, bold};
        s_.font.italic = italic;
    }
    // Takes y before x, the reverse of box() and plat::inches. An empty text is skipped and so
    // cannot count as a failed step.
    void text(double y, double x, const QString& text)
    {
        if (!text.isEmpty())
            note(s_.printAt(plat::inches(x, top_ + y), text));
    }
    void line(double y, double x1, double x2)
    {
        note(s_.drawLine(plat::inches(x1, top_ + y), plat::inches(x2, top_ + y)));
    }
    void box(double x1, double y1, double x2, double y2, bool filled = false)
    {
        const QPointF corner = plat::inches(x1, top_ + y1);
        // The corner moves with the application's top, but the size is a plain difference turned
        // into 1440 units to the inch: a box 0.1875 wide becomes 270.
        const QSizeF size((x2 - x1) * 1440.0, (y2 - y1) * 1440.0);
        note(filled ? s_.fillBox(corner, size) : s_.drawBox(corner, size));
    }
    bool allDrawn() const { return ok_; }

private:
    // The drawing call has already run when its result arrives here, so a failure does not hold
    // back later steps. Once false, ok_ stays false.
    void note(bool drawn) { ok_ = ok_ && drawn; }

    plat::PrintSurface& s_;
    double top_;
    bool ok_ = true;
};

QString Underscores(int count)
{
    return QString(count, u'_');
}

void MemberLines(InchPen& p, const AbcAwardForm& f)
{
    p.font(12, true);
    p.text(0, 0.25, AbcHeading());
    p.font(10, true, true);
    p.text(0, 5.0, AbcNote());
    p.font(10, true);
    p.text(0.28125, 0.25, QStringLiteral("Name"));
    p.text(0.28125, 0.75, f.Name);
    p.text(0.28125, 4.25, QStringLiteral("Social Security #"));
    if (f.PrintSocialSecurity)
        p.text(0.28125, 5.5, f.Text3[1]);
    p.text(0.46875, 0.25, QStringLiteral("Street"));
    // Trimming turns an all-blank field into an empty text, which the pen then skips.
    p.text(0.46875, 0.75, f.Address1.trimmed());
    p.text(0.46875, 6.5625, QStringLiteral("Apt #"));
    p.text(0.46875, 7.0, f.Address2.trimmed());
    p.text(0.65625, 0.25, QStringLiteral("City"));
    p.text(0.65625, 0.625, f.City.trimmed());
    p.text(0.65625, 4.25, QStringLiteral("State"));
    p.text(0.65625, 4.6875, f.State.trimmed());
    p.text(0.65625, 6.0, QStringLiteral("Zip Code"));
    p.text(0.65625, 6.75, f.Zip.trimmed());
    p.text(0.84375, 0.25, QStringLiteral("Date Bowled"));
    p.text(0.84375, 1.125, f.Text3[2]);
    p.text(0.875, 4.375, QStringLiteral("National ID#"));
    p.text(0.9375, 6.3125, QStringLiteral("-"));
    // The start and the 0.1875 step must match the boxes of LinesAndBoxes: these begin at 5.3125,
    // so each character stands 0.0625 inside its box. The dash at 6.3125 falls in the gap between
    // 6.25, where these boxes end, and 6.4375, where the next seven begin.
    const std::array<QString, 5> part1 = AbcIdPart1(f.Text3[7]);
    for (int k = 0; k < 5; ++k)
        p.text(0.9375, 5.375 + 0.1875 * k, part1[k]);
    const std::array<QString, 7> part2 = AbcIdPart2(f.Text3[8]);
    for (int k = 0; k < 7; ++k)
        p.text(0.9375, 6.5 + 0.1875 * k, part2[k]);
    p.text(1.03125, 0.25, QStringLiteral("Average"));
    p.text(1.03125, 0.875, f.Text3[19]);
    p.text(1.03125, 1.75, QStringLiteral("#of Games"));
    p.text(1.03125, 2.5, f.Text3[20]);
    p.text(1.03125, 3.375, QStringLiteral("Age"));
    p.text(1.03125, 3.6875, f.Text3[21]);
    p.text(1.21875, 0.25, QStringLiteral("Game 1"));
    p.text(1.21875, 0.875, f.Text3[3]);
    p.text(1.21875, 1.75, QStringLiteral("Game 2"));
    p.text(1.21875, 2.375, f.Text3[4]);
    p.text(1.21875, 3.125, QStringLiteral("Game 3"));
    p.text(1.21875, 3.75, f.Text3[5]);
    p.text(1.21875, 4.625, QStringLiteral("Total"));
    p.text(1.21875, 5.0625, f.Text3[6]);
    p.text(1.4375, 0.25,
        QStringLiteral("Check one: Scratch Score Only. See Awards Section of Playing Rules for Eligibility."));
    p.text(1.5625, 0.25, QStringLiteral("* Member is eligible once per season. See Center Section of Playing Rules Book"));
}

void Achievements(InchPen& p)
{
    const auto& captions = AbcAchievementCaptions();
    // The blanks after the star make room for the tick square: the star stands at 0.75, and
    // LinesAndBoxes draws the square from 0.875 to 0.96875.
    const QString star = QStringLiteral("*      ");
    p.font(9, false);
    for (int k = 0; k <= 4; ++k)
        p.text(1.75 + 0.125 * k, 0.75, star + captions[k]);
    for (int k = 0; k <= 3; ++k)
        p.text(1.75 + 0.125 * k, 3.5, star + captions[5 + k]);
    // This column has no star, so the once-per-season line printed by MemberLines does not refer
    // to it. Its squares stand at 6.25, left of the text.
    for (int k = 0; k <= 4; ++k)
        p.text(1.75 + 0.125 * k, 6.4375, captions[9 + k]);
}

void LeagueBlock(InchPen& p, const AbcAwardForm& f)
{
    // The rules are rows of underscores, so their length depends on the font size in force as well
    // as the count. Each font call has to stay ahead of the rows it sizes.
    p.font(9, false);
    p.text(2.40625, 0.25, Underscores(55));
    p.text(2.40625, 4.125, Underscores(30));
    p.text(2.40625, 6.25, Underscores(24));
    p.font(8, false);
    p.text(2.55125, 0.25, QStringLiteral("Secretary Name"));
    p.text(2.55125, 4.125, QStringLiteral("Name of Center"));
    p.text(2.55125, 6.25, QStringLiteral("Certification #"));
    p.font(10, true);
    // Text1 is indexed by box number here, not by position in AbcLeagueBlockFields. The value is
    // placed 0.025 above its rule so that it rests on it.
    p.text(2.38125, 0.25, f.Text1[1]);
    p.text(2.38125, 4.125, f.Text1[2]);
    p.text(2.38125, 6.25, f.Text1[9]);
    // These rules are drawn in the bold 10 point font still set for the values above; the first
    // row of rules used 9 point.
    p.text(2.65625, 0.25, Underscores(55));
    p.text(2.65625, 4.125, Underscores(58));
    p.font(8, false);
    p.text(2.81875, 0.25, QStringLiteral("Street Address"));
    p.text(2.81875, 4.125, QStringLiteral("Name of League/Tournament"));
    p.font(10, true);
    p.text(2.64625, 0.25, f.Text1[8]);
    p.text(2.64625, 4.125, f.Text1[5]);
    p.font(10, false);
    p.text(2.96875, 0.25, Underscores(91));
    p.text(2.96875, 6.25, Underscores(24));
    p.font(8, false);
    p.text(3.125, 0.25, QStringLiteral("City"));
    p.text(3.125, 3.375, QStringLiteral("State/Prov"));
    p.text(3.125, 5.0, QStringLiteral("Zip Code"));
    p.text(3.125, 6.25, QStringLiteral("ABC Sanction Number"));
    p.font(10, true);
    p.text(2.95625, 0.25, f.Text1[4]);
    p.text(2.95625, 3.375, f.Text1[10]);
    p.text(2.95625, 5.0, f.Text1[7]);
    p.text(2.95625, 6.25, f.Text1[0]);
}

void LinesAndBoxes(InchPen& p, const AbcAwardForm& f)
{
    // Each row is y, left x and right x, the argument order of InchPen::line.
    static const double kLines[][3] = {{0.4375, 0.625, 4.1875}, {0.4375, 5.375, 7.8125}, {0.625, 0.625, 6.375},
        {0.625, 6.875, 7.75}, {0.8125, 0.5, 4.1875}, {0.8125, 4.5625, 5.9375}, {0.8125, 6.6875, 7.75},
        {1.0, 1.0625, 3.5}, {1.1875, 0.75, 1.625}, {1.1875, 2.375, 3.25}, {1.1875, 3.625, 4.5},
        {1.375, 0.75, 1.625}, {1.375, 2.1875, 3.0}, {1.375, 3.625, 4.5}, {1.375, 5.0, 5.875}};
    for (const auto& l : kLines)
        p.line(l[0], l[1], l[2]);
    // Neighbouring boxes share an edge: the right side of box k is the left side of box k + 1.
    for (int k = 0; k < 5; ++k)
        p.box(5.3125 + 0.1875 * k, 0.8755, 5.5 + 0.1875 * k, 1.1255);
    for (int k = 0; k < 7; ++k)
        p.box(6.4375 + 0.1875 * k, 0.8755, 6.625 + 0.1875 * k, 1.1255);
    constexpr double kSquare = 0.09375;
    for (int i = 0; i < kAbcAchievements; ++i) {
        // Achievement 6 falls in column 1 with k = 1, so its square is at x 3.625 and y 1.895,
        // beside the caption at 1.875. A set Check1 entry fills the square instead of outlining
        // it.
        const int column = i <= 4 ? 0 : i <= 8 ? 1 : 2;
        const int k = i - (column == 0 ? 0 : column == 1 ? 5 : 9);
        const double x = column == 0 ? 0.875 : column == 1 ? 3.625 : 6.25;
        const double y = 1.77 + 0.125 * k;
        p.box(x, y, x + kSquare, y + kSquare, f.Check1[i]);
    }
}

} // namespace

bool PrintABCAwards(const AbcAwardForm& form, plat::PrintSurface& printer, int sent)
{
    printer.penWidth = 1;
    InchPen pen(printer, AbcApplicationTop(sent));
    // The three parts that write text each set a font before their first text, so none relies on
    // what the one before left behind.
    MemberLines(pen, form);
    Achievements(pen);
    LeagueBlock(pen, form);
    LinesAndBoxes(pen, form);
    if (sent < 3) {
        pen.font(12, true);
        pen.text(3.28125, 1.75, QStringLiteral("Mail application within 20 days to your local Bowling Association"));
    }
    return pen.allDrawn();
}

// ---- The sheet cycle ----

AbcSheetCycle::AbcSheetCycle(plat::PrintSurface& printer)
    : printer_(printer)
{
}

bool AbcSheetCycle::print(const AbcAwardForm& form, int copies)
{
    // Only the application that opens a job sets the copy count; `copies` is ignored for the
    // others on that sheet. A failed start returns before the counts change, so a retry gets the
    // same place.
    if (onSheet_ == 0) {
        printer_.setCopies(copies);
        if (!printer_.startDoc())
            return false;
    }
    // Counted before drawing because places are numbered from 1. An application with a failed step
    // still uses up its place.
    ++sent_;
    ++onSheet_;
    bool ok = PrintABCAwards(form, printer_, sent_);
    if (onSheet_ == 3) {
        onSheet_ = 0;
        // endDoc stands first so that the job is ended even when drawing failed; with the operands
        // swapped, && would skip it.
        ok = printer_.endDoc() && ok;
    }
    return ok;
}

bool AbcSheetCycle::eject()
{
    if (onSheet_ == 0)
        return true;
    // sent_ is left alone. After one application and an eject, the next job holds numbers 2, 3 and
    // 4, which take the second, third and first place on the sheet.
    onSheet_ = 0;
    return printer_.endDoc();
}
