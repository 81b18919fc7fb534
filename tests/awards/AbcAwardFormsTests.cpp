// The men's award application without its dialog: who is listed, the average rule, the national
// ID in its boxes, the league block it shares with the women's application, the sheet cycle on a
// recording printer (one job a sheet, the places, the copy count) and every text, line and box of
// the application at its place (inches from the corner of the drawable area).
#include "awards/AbcAwardForms.h"

#include "platform/PrintSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace {

constexpr double kMargin = 360; // a quarter inch all round

// Inches from the drawable corner, to the 1/1000 inch.
int milli(double twipsOnPaper)
{
    // A thousandth of an inch is 1.44 twips. A text at 5580 twips on the paper gives (5580 - 360)
    // / 1.44 = 3625, the middle place.
    return static_cast<int>(std::lround((twipsOnPaper - kMargin) / 1.44));
}
int milliIn(double inches)
{
    // Rounds the same way as milli, so fractions such as 0.28125 in become 281 on both sides of a
    // comparison.
    return static_cast<int>(std::lround(inches * 1000));
}

AbcAwardForm FilledForm()
{
    AbcAwardForm f;
    f.Name = QStringLiteral("Bob Brown");
    f.Text3[1] = QStringLiteral("123-45-6789");
    f.Text3[2] = QStringLiteral("03/07/2004");
    f.Text3[3] = QStringLiteral("201");
    f.Text3[4] = QStringLiteral("187");
    f.Text3[5] = QStringLiteral("222");
    f.Text3[6] = QStringLiteral("610");
    f.Text3[7] = QStringLiteral("12345");
    f.Text3[8] = QStringLiteral("678");
    f.Text3[19] = QStringLiteral("152");
    f.Text3[20] = QStringLiteral("21");
    f.Text3[21] = QStringLiteral("44");
    f.Text1[0] = QStringLiteral("SAN-1");
    f.Text1[1] = QStringLiteral("Sue Secretary");
    f.Text1[2] = QStringLiteral("Pin Palace");
    f.Text1[4] = QStringLiteral("Springfield");
    f.Text1[5] = QStringLiteral("Monday Men");
    f.Text1[7] = QStringLiteral("62701");
    f.Text1[8] = QStringLiteral("1 Main St");
    f.Text1[9] = QStringLiteral("C-9");
    f.Text1[10] = QStringLiteral("IL");
    // The blanks at the end of Address1 and City matter: the drawing is expected to show "12 Elm
    // St" and "Shelbyville" without them.
    f.Address1 = QStringLiteral("12 Elm St   ");
    f.Address2 = QStringLiteral("4B");
    f.City = QStringLiteral("Shelbyville ");
    f.State = QStringLiteral("IL");
    f.Zip = QStringLiteral("62565");
    // One tick in each column of achievements: the columns hold Check1 0 to 4, 5 to 8 and 9 to 13,
    // so these are the first row on the left, the second in the middle and the last on the right.
    f.Check1[0] = f.Check1[6] = f.Check1[13] = true;
    return f;
}

// Draws one application as number `sent`, which decides its place on the sheet, and ends the job
// here. When nothing was recorded an empty page comes back, so the caller's comparisons fail
// instead of reading past the end.
plat::PrintedPage DrawnAt(const AbcAwardForm& f, int sent)
{
    plat::RecordingPrinter printer;
    plat::PrintSurface surface(printer, QStringLiteral("ABC Award Form"), AbcFormPage());
    EXPECT_TRUE(PrintABCAwards(f, surface, sent));
    surface.endDoc();
    EXPECT_EQ(printer.jobs.size(), 1u);
    return printer.jobs.empty() || printer.jobs[0].pages.empty() ? plat::PrintedPage {} : printer.jobs[0].pages[0];
}

// The application's top on the sheet: the least y of its texts, in thousandths of an inch.
int TopOf(const plat::PrintedPage& page, const QString& heading = AbcHeading())
{
    // Goes by the heading alone. 0 is a real place (the top of the sheet), so a page without the
    // heading gives -1.
    int top = -1;
    for (const plat::PrintedText& t : page.texts)
        if (t.text == heading)
            top = milli(t.at.y());
    return top;
}

} // namespace

TEST(AbcAwardForms, TheListTakesActiveMenAndMensCardWomenButNoSlots)
{
    // The columns are name, sex code, status, men's card and the expected answer. Code 1 is listed
    // without the card and code 2 with it, while codes 3 and 4 are refused even with it. "Blind"
    // is refused in mixed case and inside a longer name, but "vacant lane" and "Vacant Vic" are
    // listed, so containing that word is not enough to be refused.
    const std::tuple<const char*, int, int, int, bool> cases[] = {
        {"Bob Brown", 1, 0, 0, true},
        {"Ann Smith", 2, 0, 1, true}, // holds the men's card
        {"Zoe Young", 2, 0, 0, false},
        {"Jim Junior", 3, 0, 1, false},
        {"Jill Junior", 4, 0, 1, false},
        {"Ed East", 1, 1, 0, false}, // hidden
        {"Ed East", 1, 2, 0, false}, // deleted
        {"Ed East", 2, 1, 1, false},
        {"Blind", 1, 0, 0, false},
        {"bLiNd 2", 1, 0, 0, false},
        {"Mary Blindman", 2, 0, 1, false},
        {"VACANT", 1, 0, 0, false},
        {"vacant lane", 1, 0, 0, true},
        {"Vacant Vic", 1, 0, 0, true},
        {"", 1, 0, 0, false},
    };
    for (const auto& [name, sex, status, card, listed] : cases) {
        // The name alone would not tell the three "Ed East" rows apart, so the codes go into the
        // trace.
        SCOPED_TRACE(std::string(name) + " " + std::to_string(sex) + "/" + std::to_string(status));
        EXPECT_EQ(AbcListed(QString::fromLatin1(name), sex, status, card), listed);
    }
}

// The week's own games are taken off first: 24 - 3 = 21 games give the current average, 23 - 3 =
// 20 the book average. Values are cut, not rounded, so 152.9 shows 152. A book average of 0.9 is
// cut to 0 and counts as none, which brings the prior average back under the caption "Current
// Average".
TEST(AbcAwardForms, TheAverageRuleCountsGamesBeforeTheWeek)
{
    // games bowled, book, prior -> caption, value (3 games a night)
    const std::tuple<float, float, float, const char*, int> cases[] = {
        {24, 140, 152.9f, "Current Average", 152},
        {23, 140.8f, 152.9f, "Entering Average", 140},
        {23, 0.9f, 152.9f, "Current Average", 152},
        {23, 0, 0, "Current Average", 0},
        {30, 0, 171.2f, "Current Average", 171},
    };
    for (const auto& [games, book, prior, caption, value] : cases) {
        SCOPED_TRACE(games);
        WeekRow row {};
        row[kAbcGames] = games;
        row[kAbcBookAvg] = book;
        row[kAbcPriorAvg] = prior;
        const AbcAverage a = AbcAverageRule(row, 3);
        EXPECT_EQ(a.caption, caption);
        EXPECT_EQ(a.value, value);
    }
}

TEST(AbcAwardForms, TheNationalIdIsTheMensCardForMenAndCardHoldersAndFillsItsBoxes)
{
    BowlerRec rec {};
    rec.CardMen1 = 12345;
    rec.CardMen2 = 678;
    rec.CardWomen1 = 11;
    rec.CardWomen2 = 22;
    // Code 2 takes the women's card until SanctionMember is set. Code 3 gets the men's card
    // without that mark, so the women's card hangs on code 2 and not merely on the mark being
    // absent.
    rec.SexCode = 2;
    EXPECT_EQ(AbcNationalId(rec), std::make_pair(11.0f, 22.0f));
    rec.SanctionMember = 1;
    EXPECT_EQ(AbcNationalId(rec), std::make_pair(12345.0f, 678.0f));
    rec.SanctionMember = 0;
    rec.SexCode = 3;
    EXPECT_EQ(AbcNationalId(rec), std::make_pair(12345.0f, 678.0f));

    using Five = std::array<QString, 5>;
    using Seven = std::array<QString, 7>;
    // The first part is set against the right of its five boxes and keeps its last five
    // characters: "45" leaves three boxes empty, "1234567" shows 34567.
    EXPECT_EQ(AbcIdPart1(QStringLiteral("12345")), (Five {"1", "2", "3", "4", "5"}));
    EXPECT_EQ(AbcIdPart1(QStringLiteral("45")), (Five {"", "", "", "4", "5"}));
    EXPECT_EQ(AbcIdPart1(QStringLiteral("1234567")), (Five {"3", "4", "5", "6", "7"}));
    EXPECT_EQ(AbcIdPart1(QStringLiteral("   ")), Five {});
    // The second part is trimmed, starts at the left of its seven boxes and keeps its first seven
    // characters, the opposite of the first part.
    EXPECT_EQ(AbcIdPart2(QStringLiteral("678")), (Seven {"6", "7", "8", "", "", "", ""}));
    EXPECT_EQ(AbcIdPart2(QStringLiteral("  678 ")), (Seven {"6", "7", "8", "", "", "", ""}));
    EXPECT_EQ(AbcIdPart2(QStringLiteral("123456789")), (Seven {"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(AbcIdPart2(QString()), Seven {});
}

TEST(AbcAwardForms, TheLeagueBlockIsLoadedAsStoredAndStoredCutOrPaddedInTheSharedFields)
{
    ConstantRec rec {};
    rec.AwardsText6 = QStringLiteral("Pin Palace");
    const LeagueBlockField* center = nullptr;
    const LeagueBlockField* state = nullptr;
    const LeagueBlockField* secretary = nullptr;
    // The fields are looked up by box number, so their order in the table does not matter here.
    for (const LeagueBlockField& f : AbcLeagueBlockFields()) {
        if (f.box == 2)
            center = &f;
        if (f.box == 10)
            state = &f;
        if (f.box == 1)
            secretary = &f;
    }
    // Stops the test when a box is missing from the table, since the pointers are dereferenced
    // below.
    ASSERT_TRUE(center && state && secretary);
    // The 10 characters come back filled up with blanks to 20.
    EXPECT_EQ(StoredBlockText(rec, *center), QStringLiteral("Pin Palace          "));
    StorePaddedBlockText(rec, *state, QStringLiteral("Illinois"));
    EXPECT_EQ(rec.AwardsText16, QStringLiteral("Illinois            "));
    // Too long a text is cut to the width of its field: 30 letters go in, 25 stay.
    StorePaddedBlockText(rec, *secretary, QString(30, u'S'));
    EXPECT_EQ(rec.Secretary, QString(25, u'S'));
    EXPECT_EQ(secretary->accepts, 0); // any length in the box
    // The women's application reads the same fields: its center name box is the men's.
    StorePaddedBlockText(rec, *center, QStringLiteral("Bowl-O-Rama"));
    // What was stored through box 2 is read back as league block text 6, and without the blanks
    // that filled it up.
    EXPECT_EQ(LeagueBlockText(rec, 6), QStringLiteral("Bowl-O-Rama"));
}

TEST(AbcAwardForms, ThreeApplicationsShareOneJobAndTheirPlacesFollowTheCountSent)
{
    // The place follows (sent - 1) mod 3, so 31 gives 30 mod 3 = 0, the top, and 32 the middle.
    // The steps are uneven: 3.625 in, then 3.5 in.
    EXPECT_EQ(AbcApplicationTop(1), 0);
    EXPECT_EQ(AbcApplicationTop(2), 3.625);
    EXPECT_EQ(AbcApplicationTop(3), 7.125);
    EXPECT_EQ(AbcApplicationTop(4), 0);
    EXPECT_EQ(AbcApplicationTop(31), 0);
    EXPECT_EQ(AbcApplicationTop(32), 3.625);

    plat::RecordingPrinter printer;
    plat::PrintSurface surface(printer, QStringLiteral("ABC Award Form"), AbcFormPage());
    AbcSheetCycle sheet(surface);
    const AbcAwardForm f = FilledForm();
    // The headings' heights in the order they were drawn, not sorted, so the sequence of places on
    // a sheet can be checked.
    const auto tops = [&](const plat::PrintedJob& job) {
        std::vector<int> out;
        EXPECT_EQ(job.pages.size(), 1u);
        for (const plat::PrintedText& t : job.pages[0].texts)
            if (t.text == AbcHeading())
                out.push_back(milli(t.at.y()));
        return out;
    };
    // Three in a row: one job, ended by the third.
    ASSERT_TRUE(sheet.print(f, 1));
    ASSERT_TRUE(sheet.print(f, 1));
    // Two applications leave the job open; the third ends it and sets the sheet's count back to 0.
    EXPECT_EQ(sheet.SheetCount(), 2);
    EXPECT_FALSE(printer.jobs.back().ended);
    ASSERT_TRUE(sheet.print(f, 1));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].ended);
    EXPECT_EQ(sheet.SheetCount(), 0);
    EXPECT_EQ(tops(printer.jobs[0]), (std::vector<int> {0, 3625, 7125}));
    // One, Eject, two more: the second sheet gets places 2 and 3 and stays open; the next print
    // (place 1) ends it.
    ASSERT_TRUE(sheet.print(f, 1));
    // Eject ends the sheet but leaves the count sent at 4, so the next application is the fifth
    // and goes to the middle place of a new sheet.
    ASSERT_TRUE(sheet.eject());
    EXPECT_TRUE(sheet.eject()); // nothing open: nothing sent
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(tops(printer.jobs[1]), (std::vector<int> {0}));
    ASSERT_TRUE(sheet.print(f, 1));
    ASSERT_TRUE(sheet.print(f, 1));
    // A sheet is full after three applications, whatever their places: numbers 5, 6 and 7 take the
    // middle, the bottom and then the free top.
    EXPECT_EQ(sheet.SheetCount(), 2);
    EXPECT_FALSE(printer.jobs[2].ended);
    ASSERT_TRUE(sheet.print(f, 1));
    EXPECT_TRUE(printer.jobs[2].ended);
    EXPECT_EQ(tops(printer.jobs[2]), (std::vector<int> {3625, 7125, 0}));
    // Three on the first sheet, one on the second and three on the third.
    EXPECT_EQ(sheet.SentCount(), 7);
    // The copy count goes with the job when it starts; each application is drawn once.
    ASSERT_TRUE(sheet.print(f, 3));
    ASSERT_TRUE(sheet.print(f, 5)); // chosen while the sheet is open: the next sheet's
    ASSERT_TRUE(sheet.eject());
    // This is the tenth application, and (10 - 1) mod 3 = 0 puts it at the top.
    ASSERT_TRUE(sheet.print(f, 5));
    ASSERT_TRUE(sheet.eject());
    ASSERT_EQ(printer.jobs.size(), 5u);
    EXPECT_EQ(printer.jobs[2].page.copies, 1);
    EXPECT_EQ(printer.jobs[3].page.copies, 3);
    // Three copies still count as one application, otherwise the places would have moved on
    // further.
    EXPECT_EQ(tops(printer.jobs[3]), (std::vector<int> {3625, 7125})); // the 8th and 9th
    EXPECT_EQ(printer.jobs[4].page.copies, 5);
    EXPECT_EQ(tops(printer.jobs[4]), (std::vector<int> {0}));
    // The 31st at the top again, the 32nd in the middle.
    while (sheet.SentCount() < 30)
        sheet.print(f, 1);
    // The loop printed numbers 11 to 30, which is six full sheets and two applications on an open
    // one. That sheet has to be closed so that the 31st starts a new job.
    sheet.eject();
    const size_t before = printer.jobs.size();
    sheet.print(f, 1);
    sheet.print(f, 1);
    sheet.eject();
    // Both applications went into one job, so the eject above left no sheet open behind it.
    ASSERT_EQ(printer.jobs.size(), before + 1);
    EXPECT_EQ(tops(printer.jobs.back()), (std::vector<int> {0, 3625}));
}

TEST(AbcAwardForms, AJobThatCannotStartPrintsNothingAndCountsNothing)
{
    // Records like the ordinary recording printer, except that no job can be started on it.
    struct Refusing : plat::RecordingPrinter {
        bool startJob(const QString&, const plat::PageSetup&, QString* error) override
        {
            *error = QStringLiteral("Out of paper.");
            return false;
        }
    } printer;
    plat::PrintSurface surface(printer, QStringLiteral("ABC Award Form"), AbcFormPage());
    AbcSheetCycle sheet(surface);
    EXPECT_FALSE(sheet.print(FilledForm(), 1));
    // The printer's own words are kept by the surface, where a caller can fetch them after print
    // has returned false.
    EXPECT_EQ(surface.error(), "Out of paper.");
    // A refused application uses up no place: the count that decides the next place has not moved.
    EXPECT_EQ(sheet.SentCount(), 0);
    EXPECT_EQ(sheet.SheetCount(), 0);
}

TEST(AbcAwardForms, EveryTextLineAndBoxStandsAtItsPlace)
{
    const AbcAwardForm f = FilledForm();
    // Drawn away from the top of the sheet, so that an item placed without the application's
    // offset shows up as an error.
    const plat::PrintedPage page = DrawnAt(f, 2); // the middle place: 3.625 in down
    const double top = 3.625;
    // y, x, size, bold, italic, text
    using Text = std::tuple<int, int, int, bool, bool, QString>;
    // A multiset, so that a text drawn twice at the same place does not pass for one.
    std::multiset<Text> drawn;
    // The offset of the middle place is taken off, so the expected heights below are measured from
    // the application's own top.
    for (const plat::PrintedText& t : page.texts)
        drawn.insert({milli(t.at.y()) - milliIn(top), milli(t.at.x()), qRound(t.font.size), t.font.bold,
            t.font.italic, t.text});
    for (const plat::PrintedText& t : page.texts)
        EXPECT_EQ(t.font.name, "Times New Roman");
    std::multiset<Text> expected;
    // Takes y before x, in the same order as the tuple, so the expected texts read row by row.
    const auto add = [&](double y, double x, int size, bool bold, const QString& text, bool italic = false) {
        expected.insert({milliIn(y), milliIn(x), size, bold, italic, text});
    };
    // Short form for the commonest style on the form, 10 point bold upright.
    const auto B = [&](double y, double x, const QString& text) { add(y, x, 10, true, text); };
    add(0, 0.25, 12, true, QStringLiteral("ABC SPECIAL ACHIEVEMENT AWARDS APPLICATION --"));
    add(0, 5.0, 10, true, QStringLiteral("Complete separate application for each award."), true);
    B(0.28125, 0.25, "Name");
    B(0.28125, 0.75, "Bob Brown");
    B(0.28125, 4.25, "Social Security #");
    B(0.28125, 5.5, "123-45-6789");
    B(0.46875, 0.25, "Street");
    B(0.46875, 0.75, "12 Elm St");
    B(0.46875, 6.5625, "Apt #");
    B(0.46875, 7.0, "4B");
    B(0.65625, 0.25, "City");
    B(0.65625, 0.625, "Shelbyville");
    B(0.65625, 4.25, "State");
    B(0.65625, 4.6875, "IL");
    B(0.65625, 6.0, "Zip Code");
    B(0.65625, 6.75, "62565");
    B(0.84375, 0.25, "Date Bowled");
    B(0.84375, 1.125, "03/07/2004");
    B(0.875, 4.375, "National ID#");
    B(0.9375, 6.3125, "-");
    // The digits are 0.1875 in apart, the width of an ID box, and each stands 0.0625 in inside its
    // box: the first box begins at 5.3125, its digit at 5.375.
    for (int k = 0; k < 5; ++k)
        B(0.9375, 5.375 + 0.1875 * k, QString::number(k + 1));
    // The second part holds 678, so three of its seven boxes get a character.
    for (int k = 0; k < 3; ++k)
        B(0.9375, 6.5 + 0.1875 * k, QString::number(6 + k));
    B(1.03125, 0.25, "Average");
    B(1.03125, 0.875, "152");
    B(1.03125, 1.75, "#of Games");
    B(1.03125, 2.5, "21");
    B(1.03125, 3.375, "Age");
    B(1.03125, 3.6875, "44");
    B(1.21875, 0.25, "Game 1");
    B(1.21875, 0.875, "201");
    B(1.21875, 1.75, "Game 2");
    B(1.21875, 2.375, "187");
    B(1.21875, 3.125, "Game 3");
    B(1.21875, 3.75, "222");
    B(1.21875, 4.625, "Total");
    B(1.21875, 5.0625, "610");
    B(1.4375, 0.25, "Check one: Scratch Score Only. See Awards Section of Playing Rules for Eligibility.");
    B(1.5625, 0.25, "* Member is eligible once per season. See Center Section of Playing Rules Book");
    // The fourteen captions are split 5, 4 and 5 over the columns. In the first two the blanks
    // after the star leave room for the square (text at 0.75, square at 0.875); in the third the
    // square stands to the left of the caption.
    const auto& c = AbcAchievementCaptions();
    for (int k = 0; k <= 4; ++k)
        add(1.75 + 0.125 * k, 0.75, 9, false, "*      " + c[k]);
    for (int k = 0; k <= 3; ++k)
        add(1.75 + 0.125 * k, 3.5, 9, false, "*      " + c[5 + k]);
    for (int k = 0; k <= 4; ++k)
        add(1.75 + 0.125 * k, 6.4375, 9, false, c[9 + k]);
    // The lines of the league block are rows of underscores, that is texts, so they are checked
    // here and not among the ruled lines below.
    add(2.40625, 0.25, 9, false, QString(55, u'_'));
    add(2.40625, 4.125, 9, false, QString(30, u'_'));
    add(2.40625, 6.25, 9, false, QString(24, u'_'));
    add(2.55125, 0.25, 8, false, "Secretary Name");
    add(2.55125, 4.125, 8, false, "Name of Center");
    add(2.55125, 6.25, 8, false, "Certification #");
    // The values stand slightly above their underscores: 2.38125 against 2.40625 here, and 0.01
    // and 0.0125 in higher in the two rows that follow.
    B(2.38125, 0.25, "Sue Secretary");
    B(2.38125, 4.125, "Pin Palace");
    B(2.38125, 6.25, "C-9");
    B(2.65625, 0.25, QString(55, u'_'));
    B(2.65625, 4.125, QString(58, u'_'));
    add(2.81875, 0.25, 8, false, "Street Address");
    add(2.81875, 4.125, 8, false, "Name of League/Tournament");
    B(2.64625, 0.25, "1 Main St");
    B(2.64625, 4.125, "Monday Men");
    add(2.96875, 0.25, 10, false, QString(91, u'_'));
    add(2.96875, 6.25, 10, false, QString(24, u'_'));
    add(3.125, 0.25, 8, false, "City");
    add(3.125, 3.375, 8, false, "State/Prov");
    add(3.125, 5.0, 8, false, "Zip Code");
    add(3.125, 6.25, 8, false, "ABC Sanction Number");
    B(2.95625, 0.25, "Springfield");
    B(2.95625, 3.375, "IL");
    B(2.95625, 5.0, "62701");
    B(2.95625, 6.25, "SAN-1");
    add(3.28125, 1.75, 12, true, "Mail application within 20 days to your local Bowling Association");
    // Compared as a whole, so a text too many fails as well as one missing or moved.
    EXPECT_EQ(drawn, expected);

    // Lines: thin, flat, at their places.
    std::set<std::tuple<int, int, int>> lines;
    for (const plat::PrintedLine& l : page.rules) {
        EXPECT_EQ(l.penWidth, 1);
        EXPECT_EQ(l.from.y(), l.to.y());
        // The tuple is y, left end, right end. The start is taken as the left end, so a line drawn
        // from right to left would not match.
        lines.insert({milli(l.from.y()) - milliIn(top), milli(l.from.x()), milli(l.to.x())});
    }
    // Positions are rounded to the thousandth: 0.4375 in appears as 438.
    const std::set<std::tuple<int, int, int>> expectedLines = {{438, 625, 4188}, {438, 5375, 7813},
        {625, 625, 6375}, {625, 6875, 7750}, {813, 500, 4188}, {813, 4563, 5938}, {813, 6688, 7750},
        {1000, 1063, 3500}, {1188, 750, 1625}, {1188, 2375, 3250}, {1188, 3625, 4500}, {1375, 750, 1625},
        {1375, 2188, 3000}, {1375, 3625, 4500}, {1375, 5000, 5875}};
    EXPECT_EQ(lines, expectedLines);

    // Boxes: twelve ID boxes, fourteen achievement squares, the ticked ones filled.
    std::set<std::tuple<int, int, int, int, bool>> boxes;
    for (const plat::PrintedBox& b : page.boxes)
        boxes.insert({milli(b.box.left()), milli(b.box.top()) - milliIn(top), milli(b.box.right()),
            milli(b.box.bottom()) - milliIn(top), b.filled});
    std::set<std::tuple<int, int, int, int, bool>> expectedBoxes;
    // The ID boxes touch each other. The first group ends at 6.25 and the second begins at 6.4375,
    // with the dash between them at 6.3125.
    for (int k = 0; k < 5; ++k)
        expectedBoxes.insert({milliIn(5.3125 + 0.1875 * k), 876, milliIn(5.5 + 0.1875 * k), 1126, false});
    for (int k = 0; k < 7; ++k)
        expectedBoxes.insert({milliIn(6.4375 + 0.1875 * k), 876, milliIn(6.625 + 0.1875 * k), 1126, false});
    // A square has sides of 0.09375 in and begins 0.02 in below the top of its caption's row; k is
    // the row.
    const auto square = [&](double x, int k, bool filled) {
        expectedBoxes.insert({milliIn(x), milliIn(1.77 + 0.125 * k), milliIn(x + 0.09375),
            milliIn(1.86375 + 0.125 * k), filled});
    };
    for (int k = 0; k <= 4; ++k)
        square(0.875, k, k == 0);
    for (int k = 0; k <= 3; ++k)
        square(3.625, k, k == 1); // Check1(6)
    for (int k = 0; k <= 4; ++k)
        square(6.25, k, k == 4); // Check1(13)
    EXPECT_EQ(boxes, expectedBoxes);
    // The set above merges boxes that coincide, so the plain count, 12 + 14, is what catches one
    // drawn twice.
    EXPECT_EQ(page.boxes.size(), 26u);
}

TEST(AbcAwardForms, TheSocialSecurityNumberNeedsItsTickAndTheMailingLineOnlyTwoApplications)
{
    AbcAwardForm f = FilledForm();
    f.PrintSocialSecurity = false;
    // Blank but not empty: an ID part made of blanks has to be treated as having no characters.
    f.Text3[7] = QStringLiteral("  ");
    const plat::PrintedPage third = DrawnAt(f, 3);
    EXPECT_EQ(TopOf(third), 7125);
    const QStringList texts = third.lines();
    EXPECT_FALSE(texts.contains("123-45-6789"));
    // Without the tick the number is left out, while its caption stays on the form.
    EXPECT_TRUE(texts.contains("Social Security #"));
    EXPECT_EQ(third.rules.size(), 15u); // the number's line stays
    EXPECT_FALSE(texts.contains("Mail application within 20 days to your local Bowling Association"));
    EXPECT_FALSE(texts.contains("1")); // a blank ID part prints no characters
    EXPECT_EQ(third.boxes.size(), 26u); // its boxes are drawn all the same
    for (int sent : {1, 2})
        EXPECT_TRUE(DrawnAt(f, sent).lines().contains(
            "Mail application within 20 days to your local Bowling Association"));
    // The fifth application has the middle place, as the second has, yet no mailing line: the line
    // goes by the count sent and not by the place.
    EXPECT_FALSE(DrawnAt(f, 5).lines().contains("Mail application within 20 days to your local Bowling Association"));
}
