// The women's award application drawn whole on plain paper. Positions are twips from the corner of
// the printer's drawable area; a text stands with the top left corner of its first character at
// its point. Every step is drawn even when the one before failed: a missing font or a refused
// box loses that step only.
#include "awards/AwardForms.h"

#include "platform/OldRuntime.h"
#include "platform/PrintSurface.h"

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kNarrow = QStringLiteral("Arial Narrow");
// In twips, 1440 to the inch, a digit box is 3/16 by 1/4 inch and a check mark is a square of 135.
// The digit width is also the step from one box to the next, so neighbouring boxes share an edge.
constexpr double kDigitWidth = 270;
constexpr double kDigitHeight = 360;
constexpr double kMark = 135;
// The three captions under the last mailing line need a page at least this high.
constexpr double kTallPage = 14980;

// Reduces the section functions to coordinates and texts. It holds only a reference, so the
// surface must outlive it, and a font set here stays on the surface until the next font() call.
// Each section therefore sets a font before its first text and does not depend on the one its
// predecessor left behind.
class FormPen {
public:
    explicit FormPen(plat::PrintSurface& s)
        : s_(s)
    {
    }

    void font(const QString& name, double size, bool bold) { s_.font = plat::PrinterFont {name, size, bold}; }
    void text(double x, double y, const QString& text)
    {
        // Callers pass form values without testing them; an empty one sends nothing to the
        // printer.
        if (!text.isEmpty())
            s_.printAt(QPointF(x, y), text);
    }
    // Takes two opposite corners and turns them into a corner and a size: box(225, 2025, 11475,
    // 2295) is a bar 11250 wide and 270 high.
    void box(double x1, double y1, double x2, double y2) { s_.drawBox(QPointF(x1, y1), QSizeF(x2 - x1, y2 - y1)); }
    void line(double x1, double y1, double x2, double y2) { s_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    // A ticked mark is a solid square and an unticked one its outline, at the same place and size,
    // so an unticked box can still be filled in by hand.
    void mark(double x, double y, bool filled)
    {
        if (filled)
            s_.fillBox(QPointF(x, y), QSizeF(kMark, kMark));
        else
            s_.drawBox(QPointF(x, y), QSizeF(kMark, kMark));
    }
    // A row of digit boxes whose tops stand at `top`, each character `dx` right of its box's left
    // edge at `textY`.
    void digits(double left, double top, double dx, double textY, const QString* chars, int count)
    {
        // `chars` must point at `count` consecutive strings, because they are read by index. With
        // left 7290, dx 45 and count 5 the boxes start at 7290, 7560, 7830, 8100 and 8370, and the
        // first character stands at 7335. An empty string still gets its box.
        for (int k = 0; k < count; ++k) {
            const double x = left + kDigitWidth * k;
            s_.drawBox(QPointF(x, top), QSizeF(kDigitWidth, kDigitHeight));
            text(x + dx, textY, chars[k]);
        }
    }
    plat::PrintSurface& surface() { return s_; }

private:
    plat::PrintSurface& s_;
};

// `count` is a number of underscore characters, not a length, so the rule's length follows the
// font in force when the caption is drawn. A change of font or size means choosing the counts
// again.
QString Underscored(const char* caption, int count)
{
    return QString::fromLatin1(caption) + QString(count, u'_');
}

void Heading(FormPen& p)
{
    // The logo's place (100, 240) to (2000, 1320) stays empty: no body's logo is copied.
    p.box(8280, 360, 11070, 1470);
    p.font(kNarrow, 15, true);
    p.text(2205, 360, QStringLiteral("Women's International Bowling Congress"));
    p.text(2205, 720, QStringLiteral("Awards and Recognition Program Application"));
    p.font(kTimes, 12, true);
    p.text(9000, 365, QStringLiteral("Points Earned"));
    // The line height must be taken while the 12 point heading font is still set, since it places
    // the first season line under that heading. The steps inside the loop then use the height of
    // the 9 point font.
    double y = 365 + plat::lineHeightOf(p.surface().font);
    p.font(kTimes, 9, false);
    for (const char* season : {"1999-01 Season Expire 7-31-04", "2000-02 Season Expire 7-31-05",
             "2001-03 Season Expire 7-31-06", "2002-04 Season Expire 7-31-07"}) {
        p.text(8640, y, QString::fromLatin1(season));
        y += plat::lineHeightOf(p.surface().font);
    }
    p.font(kTimes, 10, true);
    p.text(
        2340, 1475, QStringLiteral("Mail this application to your local Women's Bowling Association within 20 days."));
    p.text(
        1080, 1710, QStringLiteral("TRADITIONAL AWARDS ARE ISSUED LOCALLY. INCOMPLETE APPLICATIONS DELAY PROCESSING."));
}

// Captions with their rules are drawn first and the form's values afterwards, 10 twips higher than
// the caption they belong to: the association name's caption is at 2430 and its value at 2420.
// Moving a caption therefore means moving its value as well.
void LeagueSection(FormPen& p, const WibcAwardForm& f)
{
    p.box(225, 2025, 11475, 2295);
    p.font(kNarrow, 10, true);
    p.text(4220, 2045, QStringLiteral("LEAGUE/TOURNAMENT INFORMATION"));
    p.font(kTimes, 10, true);
    p.text(270, 2430, Underscored("Association Name", 42));
    p.text(6075, 2430, Underscored("Association #", 42));
    p.text(270, 2790, QStringLiteral("Bowled in:"));
    p.text(2160, 2420, f.Text1[3]);
    p.text(8190, 2420, f.Text1[4]);
    p.font(kTimes, 10, false);
    p.text(1575, 2790, QStringLiteral("Local Association (WBA)"));
    p.text(4140, 2790, Underscored("Lg/Tourn Name", 26));
    p.text(8235, 2790, Underscored("Lg/Tourn #", 22));
    p.text(1575, 3105, QStringLiteral("Tournament"));
    p.text(4140, 3105, Underscored("Center Name", 28));
    p.text(8235, 3105, Underscored("Center #", 25));
    p.font(kTimes, 10, true);
    p.text(5560, 2780, f.Text1[5]);
    p.text(9360, 2780, f.Text1[12]);
    p.text(5400, 3095, f.Text1[6]);
    p.text(9180, 3095, f.Text1[2]);
    // One flag drives both marks, so exactly one of them is filled: the upper for a league, the
    // lower for a tournament.
    p.mark(1395, 2835, f.BowledInLeague);
    p.mark(1395, 3150, !f.BowledInLeague);
}

void MemberSection(FormPen& p, const WibcAwardForm& f)
{
    p.box(225, 3375, 11475, 3645);
    p.font(kNarrow, 10, true);
    p.text(3960, 3395, QStringLiteral("MEMBER QUALIFYING FOR WIBC AWARDS"));
    p.font(kTimes, 10, true);
    p.text(270, 3780, Underscored("Member's Name", 46));
    p.text(2160, 3770, f.Text2[0]);
    p.text(6030, 3780, QStringLiteral("National ID#"));
    // The ID number lies in Text2 as twelve single characters, 23 to 27 for the first part and 28
    // to 34 for the second. The first five boxes end at 7290 + 5 * 270 = 8640, the short line is
    // the hyphen, and the second run starts at 8910.
    p.digits(7290, 3720, 45, 3810, &f.Text2[23], 5);
    p.line(8740, 3940, 8830, 3940);
    p.digits(8910, 3720, 45, 3810, &f.Text2[28], 7);
    p.text(270, 4095, Underscored("Address", 49));
    p.text(1440, 4085, f.Address1.trimmed());
    p.text(6030, 4095, Underscored("Social Security #", 39));
    p.text(7920, 4085, f.Text2[1]);
    p.text(270, 4410, Underscored("City, State/Prov,Zip", 75));
    // Each part is trimmed before joining, so padded record fields do not leave wide gaps; one
    // blank stands between parts even when a part is empty.
    p.text(2520, 4400, f.City.trimmed() + u' ' + f.State.trimmed() + u' ' + f.Zip.trimmed());
    p.text(270, 4725, Underscored("Email Address", 43));
    p.text(1800, 4715, f.Text1[18]);
    p.text(6840, 4725, Underscored("Day Phone ", 38));
    p.text(7920, 4715, f.Text2[4]);
}

// The table is drawn in three passes over the same rows, 200 twips apart: plain texts, the bold OR
// between alternatives, then the marks. The passes start at slightly different heights (5490, 5480
// and 5520) to line up glyphs and squares, so a row can only be moved by changing all three.
void AchievementSection(FormPen& p, const WibcAwardForm& f)
{
    p.box(225, 4995, 11475, 5265);
    p.font(kTimes, 10, true);
    p.text(3060, 5015, QStringLiteral("ACHIEVEMENTS/CHOICE OF AWARDS (Check all that apply)"));
    const std::pair<double, const char*> heads[] = {{270, "Achievement"}, {3330, "Emblem"}, {4770, "Points"},
        {6210, "Achievement"}, {9325, "Pin"}, {10710, "Points"}};
    for (const auto& [x, head] : heads)
        p.text(x, 5280, QString::fromLatin1(head));

    // The character in front of each caption is part of the printed text. The signs +, * and ** at
    // the ends refer to the notes drawn under the table, so they must change together with those
    // notes.
    static const char* const kLeft[7] = {"8       75 pins over Average (game)+",
        "9       125 pins over Average (series)+", "S       All spare+", "D       Dutch 200+", "3       Triple+",
        "U       7-10 Split+", "4        Big 4 Split+"};
    static const char* const kLeftPoints[7] = {"20", "20", "20", "20", "20", "100", "100"};
    static const char* const kRight[7] = {"B        200 game (150 ave or less)*", "2        275-297 game*",
        "A        400 series (115 ave or less)*", "5        500 series (140 ave or less)*",
        "6        600 series (175 ave or less)*", "7        700 series*", "1        100 Pins over Average (game)**"};
    p.font(kTimes, 10, false);
    // The three arrays are read with i - 1, so each needs seven entries in the printed order of
    // the rows.
    for (int i = 1; i <= 7; ++i) {
        const double y = 5490 + 200 * (i - 1);
        p.text(270, y, QString::fromLatin1(kLeft[i - 1]));
        p.text(5040, y, QString::fromLatin1(kLeftPoints[i - 1]));
        p.text(6210, y, QString::fromLatin1(kRight[i - 1]));
        p.text(10980, y, QStringLiteral("100"));
    }
    p.text(7650, 6870, QStringLiteral("Emblem"));
    p.text(9360, 6870, QStringLiteral("Watch"));
    p.text(10980, 6890, QStringLiteral("100"));
    p.text(10980, 7090, QStringLiteral("100"));
    p.text(6210, 7072, QStringLiteral("E       11 Strikes in a Row**"));
    p.text(9270, 7072, QStringLiteral("Plaque"));
    p.text(7425, 7255, QStringLiteral("(game of 297 or less)"));

    p.font(kTimes, 10, true);
    for (int i = 1; i <= 7; ++i) {
        const double y = 5480 + 200 * (i - 1);
        p.text(4140, y, QStringLiteral("OR"));
        // The seventh row on the right has its choices on the line below it, so the loop puts no
        // OR there; the three single calls after it serve the lower lines.
        if (i <= 6)
            p.text(9990, y, QStringLiteral("OR"));
    }
    p.text(8910, 6865, QStringLiteral("OR"));
    p.text(10260, 6865, QStringLiteral("OR"));
    p.text(10260, 7065, QStringLiteral("OR"));

    // Check1 holds seven achievement marks at 0 to 6, then pairs of emblem and points: row 1 uses
    // 7 and 8, row 7 uses 19 and 20. Check2 holds achievements at 0 to 7, then pairs of pin and
    // points from 8: row 1 uses 8 and 9, row 6 uses 18 and 19.
    for (int i = 1; i <= 7; ++i) {
        const double y = 5520 + 200 * (i - 1);
        p.mark(450, y, f.Check1[i - 1].marked());
        p.mark(3645, y, f.Check1[5 + 2 * i].marked());
        p.mark(4790, y, f.Check1[6 + 2 * i].marked());
        p.mark(6435, y, f.Check2[i - 1].marked());
        if (i <= 6) {
            p.mark(9405, y, f.Check2[6 + 2 * i].marked());
            p.mark(10755, y, f.Check2[7 + 2 * i].marked());
        }
    }
    // The rows outside the pattern: 20, 21 and 22 are the emblem, watch and points choices for 100
    // pins over average. The eleven strikes row has its achievement mark at 7 and its plaque and
    // points choices at 23 and 24.
    p.mark(8640, 6920, f.Check2[20].marked());
    p.mark(9990, 6920, f.Check2[21].marked());
    p.mark(10755, 6920, f.Check2[22].marked());
    p.mark(6435, 7120, f.Check2[7].marked());
    p.mark(9990, 7120, f.Check2[23].marked());
    p.mark(10755, 7120, f.Check2[24].marked());

    p.text(3330, 7435, QStringLiteral("+These achievements are NOT limited to once per season."));
    p.text(1440, 7635,
        QStringLiteral("* 200, 275-295 game and 400, 500, 600, 700 series awards ARE limited to one per season per "
                       "association."));
    p.text(2070, 7835,
        QStringLiteral("** 100 Pins over average; 11 Strikes in a row are limited to one per member per season."));
    p.text(990, 8035, QStringLiteral("MEMBER CANNOT RECEIVE TRADITIONAL AWARDS AND POINTS FOR THE SAME ACHIEVEMENT"));
    p.text(2880, 8235, QStringLiteral("POINTS ARE ISSUED WITH A 3 YEAR EXPIRATION DATE."));
}

void ScoresSection(FormPen& p, const WibcAwardForm& f, bool euroDates)
{
    p.font(kTimes, 10, true);
    // The two dashes belong to the caption and are spaced with blanks, so where they fall depends
    // on the bold 10 point font set just above.
    p.text(540, 8685, QStringLiteral("Date Bowled") + QString(18, u' ') + u'-' + QString(16, u' ') + u'-');
    // Left and right edges of the eight date boxes. They are listed singly because the row has
    // gaps between day, month and year and one box is 280 wide, which the even steps of digits()
    // cannot give.
    static const double kDateBoxes[8][2] = {
        {1705, 1975}, {1975, 2245}, {2565, 2835}, {2835, 3115}, {3420, 3690}, {3690, 3960}, {3960, 4230}, {4230, 4500}};
    static const double kDateX[8] = {1800, 2070, 2610, 2970, 3510, 3780, 4050, 4320};
    // Text4 holds the date month first. The tables say which character goes into each box:
    // characters 1, 2, 3, 1 at the front print as 12-31, or as 31-12 with the day first. The four
    // year characters keep their places in both orders.
    static const int kMonthFirst[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    static const int kDayFirst[8] = {2, 3, 0, 1, 4, 5, 6, 7};
    const int* order = euroDates ? kDayFirst : kMonthFirst;
    for (int i = 0; i < 8; ++i) {
        p.box(kDateBoxes[i][0], 8640, kDateBoxes[i][1], 9000);
        p.text(kDateX[i], 8730, f.Text4[order[i]]);
    }

    p.text(540, 9135, QStringLiteral("Game Scores"));
    p.text(8995, 9000, QStringLiteral("# of Games"));
    p.text(6255, 9135, QStringLiteral("Average"));
    p.text(8995, 9200, QStringLiteral("In Average"));
    p.font(kTimes, 8, true);
    p.text(1710, 9450, QStringLiteral("Game 1"));
    p.text(2700, 9450, QStringLiteral("Game 2"));
    p.text(3690, 9450, QStringLiteral("Game 3"));
    p.text(4680, 9450, QStringLiteral("Series Total "));
    p.text(5850, 9540, QStringLiteral("Check Average Rule Used (Based on 21 Games; See Rule 55)"));
    p.font(kTimes, 10, true);
    p.text(540, 9720, QStringLiteral("Current Average This League"));
    p.text(3690, 9720, QStringLiteral("Last Season Final Average This League"));
    p.text(7695, 9720, QStringLiteral("Highest Final Average Last Season"));

    p.font(kTimes, 10, false);
    // Left edge and first Text2 index of each three-digit group: the three games, the series
    // total, the average and the number of games. They run without a gap from 5 to 22, just before
    // the ID characters at 23, so a longer group would overlap its neighbour.
    const std::pair<double, int> groups[] = {{1710, 5}, {2700, 8}, {3690, 11}, {4680, 14}, {7110, 17}, {10080, 20}};
    for (const auto& [left, first] : groups)
        p.digits(left, 9090, 90, 9135, &f.Text2[first], 3);

    // Option1 chooses which average the form states: 0 for the current one, 1 for last season's in
    // this league, 2 for the highest of last season. Another value leaves all three marks open.
    p.mark(3195, 9765, f.Option1 == 0);
    p.mark(7155, 9765, f.Option1 == 1);
    p.mark(10755, 9765, f.Option1 == 2);
}

// Takes no form values, because both lines are left for signatures by hand.
void Signatures(FormPen& p)
{
    p.font(kTimes, 10, false);
    p.text(270, 10080, Underscored("Signature of League/Tournament Secretary Verifying Information", 59));
    p.text(270, 10365, Underscored("Signature of Member Verifying Award Choice:", 75));
}

QString EnclosedAmount(const QString& text)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    return number ? plat::Format(value, u"###.00") : text;
}

void MerchandiseSection(FormPen& p, const WibcAwardForm& f, const AwardsOfficePhones& phones)
{
    p.box(225, 10620, 11475, 10890);
    p.font(kNarrow, 10, true);
    p.text(2880, 10640, QStringLiteral("MERCHANDISE ORDER FORM (Use this section to redeem points)"));
    p.font(kTimes, 10, true);
    p.text(270, 10980, QStringLiteral("Select merchandise item and complete the following:"));
    p.text(5985, 10900, QStringLiteral("I wish to order:"));
    p.font(kTimes, 8, true);
    p.text(5985, 11115, QStringLiteral("Catalog#"));
    p.text(7110, 11115, QStringLiteral("Quantity"));
    p.text(8910, 11115, QStringLiteral("Catalog#"));
    p.text(10080, 11115, QStringLiteral("Quantity"));
    p.font(kTimes, 9, false);
    p.text(270, 11430, QStringLiteral("Number of points earned on this application"));
    p.text(270, 11790, QStringLiteral("Number of points stored previously at WIBC"));
    p.text(270, 12150, QStringLiteral("Number of points redeemed"));
    p.font(kTimes, 9, true);
    p.text(5940, 12465, QStringLiteral("(Please supply full mailing address in the lower left corner)"));
    p.font(kTimes, 10, true);
    p.text(270, 12645,
        QStringLiteral("I have enclosed $_______(amount) to add to my point total for merchandise in a higher point "
                       "category. Call Awards Processing at"));
    // The amount is laid over the underscores inside the sentence, 30 twips higher. Its x is
    // fixed, so rewording the start of the sentence means placing it again.
    p.text(1805, 12615, EnclosedAmount(f.Text5));
    p.font(kTimes, 10, false);
    // This line continues the sentence above, which ends just before the telephone number. Both
    // numbers come from the caller.
    p.text(270, 12870, phones.Phone + QStringLiteral(" for amount of personal funds."));
    p.text(810, 13095,
        QStringLiteral("Contact Awards Processing for information regarding the Merchandise Exchange Policy, ")
            + phones.LetteredPhone + u'.');

    p.font(kTimes, 9, true);
    // Each row takes 13 characters of Text3: 3 for points, then catalog number and quantity twice
    // with 3 and 2. Row r starts at 13 * r, so the second catalog number of the middle row begins
    // at 13 + 3 + 3 + 2 = 21. Rows are 360 apart, the height of a box, and so touch.
    const std::pair<double, int> groups[] = {{3735, 3}, {5985, 3}, {7155, 2}, {8865, 3}, {10080, 2}};
    for (int r = 0; r < 3; ++r) {
        const double top = 11340 + 360 * r;
        int at = 13 * r;
        for (const auto& [left, count] : groups) {
            p.digits(left, top, 90, top + 90, &f.Text3[at], count);
            at += count;
        }
    }
}

void Addresses(FormPen& p, const WibcAwardForm& f)
{
    p.font(kTimes, 10, false);
    p.text(7290, 13320, QStringLiteral("RETURN COMPLETED FORM TO:"));
    p.text(7110, 13545, QStringLiteral("(Provide Local Association Address Below)"));
    p.font(kTimes, 10, true);
    p.text(7200, 13815, f.Text1[7]);
    p.text(7200, 14040, f.Text1[8]);
    p.text(7200, 14265, f.Text1[9]);
    // The first part is trimmed so that padding does not push the second part away from it.
    p.text(7200, 14490, f.Text1[10].trimmed() + u' ' + f.Text1[11]);

    p.box(225, 13365, 5760, 13635);
    p.font(kNarrow, 10, true);
    p.text(1080, 13385, QStringLiteral("AWARDS TO BE MAILED TO: (please print)"));
    // The rules end the three address rows 360 twips apart; each value starts 270 above its rule.
    for (const double y : {13950.0, 14310.0, 14670.0})
        p.line(225, y, 5760, y);
    p.text(225, 13680, f.Text1[13]);
    p.text(225, 14040, f.Text1[14]);
    p.text(225, 14400, f.Text1[15]);
    p.text(3360, 14400, f.Text1[16]);
    p.text(4680, 14400, f.Text1[17]);
    // Each caption stands under its line while the box written over the next line is empty.
    p.font(kNarrow, 8, false);
    // A caption at 13970 and a value at 14040 would print over each other, so the caption gives
    // way when there is a value. The address caption at 14310 yields to the row at 14400 in the
    // same way.
    if (f.Text1[14].isEmpty())
        p.text(225, 13970, QStringLiteral("Name"));
    if (f.Text1[15].isEmpty()) {
        p.text(225, 14310, QStringLiteral("Address"));
        p.font(kNarrow, 8, true);
        p.text(1080, 14355, QStringLiteral("(No P.O. Box Addresses)"));
        p.font(kNarrow, 8, false);
    }
    // These captions start at 14715, and on a shorter page they would run past the bottom edge.
    if (p.surface().pageHeight() >= kTallPage && f.Text1[16].isEmpty()) {
        p.text(225, 14715, QStringLiteral("City"));
        p.text(3240, 14715, QStringLiteral("State/Prov"));
        p.text(4500, 14715, QStringLiteral("Zip Code"));
    }
}

} // namespace

// The widest boxes end at x 11475 and paper 8.5 inches wide measures 12240 twips, which leaves
// little room for wider side margins.
plat::PageSetup WibcFormPage()
{
    plat::PageSetup page;
    page.marginTop = page.marginBottom = page.marginLeft = page.marginRight = 360;
    return page;
}

// The result reflects only the start and end of the job. With `noLegalPaper` the printer's paper
// size is left as the caller set it; otherwise legal is chosen before the job starts and letter is
// put back on both ways out.
bool PrintWIBCAwards(const WibcAwardForm& form, plat::PrintSurface& printer, bool noLegalPaper, bool euroDates,
    const AwardsOfficePhones& phones)
{
    if (!noLegalPaper)
        printer.setPaperSize(plat::kPaperLegal);
    // When the job does not start, nothing is drawn and endDoc is not called, but the paper size
    // still has to be restored for the next user of this printer object.
    if (!printer.startDoc()) {
        if (!noLegalPaper)
            printer.setPaperSize(plat::kPaperLetter);
        return false;
    }
    printer.penWidth = 1;
    FormPen pen(printer);
    // Sections draw at fixed places and pass nothing to one another, so their order does not
    // affect the layout.
    Heading(pen);
    LeagueSection(pen, form);
    MemberSection(pen, form);
    AchievementSection(pen, form);
    ScoresSection(pen, form, euroDates);
    Signatures(pen);
    MerchandiseSection(pen, form, phones);
    Addresses(pen, form);
    if (!noLegalPaper)
        printer.setPaperSize(plat::kPaperLetter);
    return printer.endDoc();
}
