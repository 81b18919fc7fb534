// The women's award application without its dialog: the member data worked out from a week row,
// the copies rule, and the whole form drawn on a recording, checked against the form's own tables
// (positions in twips from the corner of the drawable area).
#include "awards/AwardForms.h"

#include "core/State.h"
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"

#include "support/MessageScript.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

constexpr double kMargin = 360; // the form's page: a quarter inch all round

using Place = std::pair<int, int>; // x, y in twips from the drawable corner

// Rounds to whole twips so that places can be compared exactly and used as keys: 1755 on the paper
// is 1395 on the form.
Place placeOf(const QPointF& onPaper)
{
    return {qRound(onPaper.x() - kMargin), qRound(onPaper.y() - kMargin)};
}

// One copy drawn on a recording of the form's page.
plat::PrintedPage Drawn(const WibcAwardForm& form, bool euroDates = false, const plat::PageSetup& page = WibcFormPage(),
                        bool noLegalPaper = false)
{
    // PrintWIBCAwards is expected to end its own job, with one page in it. If nothing was recorded
    // the page returned is empty, so the checks that follow fail without reading past the end.
    plat::RecordingPrinter printer;
    plat::PrintSurface surface(printer, QStringLiteral("WIBC Award Form"), page);
    EXPECT_TRUE(PrintWIBCAwards(form, surface, noLegalPaper, euroDates, {}));
    EXPECT_EQ(printer.jobs.size(), 1u);
    if (printer.jobs.empty() || printer.jobs[0].pages.empty())
        return {};
    EXPECT_TRUE(printer.jobs[0].ended);
    EXPECT_EQ(printer.jobs[0].pages.size(), 1u);
    return printer.jobs[0].pages[0];
}

// The check marks drawn: 135 by 135, by place, filled or not.
std::map<Place, bool> Marks(const plat::PrintedPage& page)
{
    // The size is what tells a check mark from the digit boxes, which are 360 high. Marks at the
    // same place fall together in the map, so its size counts distinct places.
    std::map<Place, bool> marks;
    for (const plat::PrintedBox& b : page.boxes)
        if (qRound(b.box.width()) == 135 && qRound(b.box.height()) == 135)
            marks[placeOf(b.box.topLeft())] = b.filled;
    return marks;
}

std::set<Place> Filled(const plat::PrintedPage& page)
{
    std::set<Place> out;
    for (const auto& [at, filled] : Marks(page))
        if (filled)
            out.insert(at);
    return out;
}

// The texts drawn at a place.
QStringList TextsAt(const plat::PrintedPage& page, Place at)
{
    // A list and not a single text, so that a place drawn on twice shows two entries and an
    // untouched one shows none.
    QStringList out;
    for (const plat::PrintedText& t : page.texts)
        if (placeOf(t.at) == at)
            out << t.text;
    return out;
}

bool HasText(const plat::PrintedPage& page, const QString& text)
{
    // Matches a whole text, not a part of one: "Name" is not found inside a longer caption.
    return page.lines().contains(text);
}

// Check marks of the form and the control each shows: 'L' Check1, 'R' Check2, 'A' Option1,
// 'B' Option2.
struct MarkRow {
    int x, y;
    char control;
    int index;
};
// The numbering on the left is interleaved: achievement k has its other two marks at 7 + 2k and 8
// + 2k, so row 3 (k = 2) holds 2, 11 and 12. On the right the first six rows use 8 + 2k and 9 +
// 2k, and the two rows at the bottom break the pattern.
const MarkRow kMarks[] = {
    {1395, 2835, 'B', 0}, {1395, 3150, 'B', 1},
    // left achievements, emblems and points, rows 1 to 7
    {450, 5520, 'L', 0},  {450, 5720, 'L', 1},   {450, 5920, 'L', 2},   {450, 6120, 'L', 3},
    {450, 6320, 'L', 4},  {450, 6520, 'L', 5},   {450, 6720, 'L', 6},
    {3645, 5520, 'L', 7}, {3645, 5720, 'L', 9},  {3645, 5920, 'L', 11}, {3645, 6120, 'L', 13},
    {3645, 6320, 'L', 15}, {3645, 6520, 'L', 17}, {3645, 6720, 'L', 19},
    {4790, 5520, 'L', 8}, {4790, 5720, 'L', 10}, {4790, 5920, 'L', 12}, {4790, 6120, 'L', 14},
    {4790, 6320, 'L', 16}, {4790, 6520, 'L', 18}, {4790, 6720, 'L', 20},
    // right achievements, pins and points
    {6435, 5520, 'R', 0}, {6435, 5720, 'R', 1},  {6435, 5920, 'R', 2},  {6435, 6120, 'R', 3},
    {6435, 6320, 'R', 4}, {6435, 6520, 'R', 5},  {6435, 6720, 'R', 6},
    {9405, 5520, 'R', 8}, {9405, 5720, 'R', 10}, {9405, 5920, 'R', 12}, {9405, 6120, 'R', 14},
    {9405, 6320, 'R', 16}, {9405, 6520, 'R', 18},
    {10755, 5520, 'R', 9}, {10755, 5720, 'R', 11}, {10755, 5920, 'R', 13}, {10755, 6120, 'R', 15},
    {10755, 6320, 'R', 17}, {10755, 6520, 'R', 19},
    {8640, 6920, 'R', 20}, {9990, 6920, 'R', 21}, {10755, 6920, 'R', 22},
    {6435, 7120, 'R', 7}, {9990, 7120, 'R', 23}, {10755, 7120, 'R', 24},
    // average rule
    {3195, 9765, 'A', 0}, {7155, 9765, 'A', 1}, {10755, 9765, 'A', 2},
};

// Digit boxes: the control ('2' Text2, '3' Text3, '4' Text4), the box and its character's place.
struct DigitRow {
    // There is no bottom edge because the boxes are all 360 high; the test picks them out by that
    // height.
    char control;
    int index;
    int left, top, right;
    int charX, charY;
};
std::vector<DigitRow> DigitTable()
{
    std::vector<DigitRow> rows;
    // The two card groups, Text2(23) to (27) and (28) to (34). Their characters stand 45 twips
    // inside the box, where the score boxes below use 90.
    for (int k = 0; k < 5; ++k)
        rows.push_back({'2', 23 + k, 7290 + 270 * k, 3720, 7560 + 270 * k, 7335 + 270 * k, 3810});
    for (int k = 0; k < 7; ++k)
        rows.push_back({'2', 28 + k, 8910 + 270 * k, 3720, 9180 + 270 * k, 8955 + 270 * k, 3810});
    // Six groups of three boxes, Text2(5) to (22). The second box of the third group is 5 + 3 * 2
    // + 1 = 12, with its left edge at 3690 + 270 = 3960 and its character at 4050.
    const int groupLeft[6] = {1710, 2700, 3690, 4680, 7110, 10080};
    for (int g = 0; g < 6; ++g)
        for (int k = 0; k < 3; ++k)
            rows.push_back({'2', 5 + 3 * g + k, groupLeft[g] + 270 * k, 9090, groupLeft[g] + 270 * (k + 1),
                            groupLeft[g] + 270 * k + 90, 9135});
    // The date boxes follow no even step: there are gaps after the second and fourth digit, and
    // the fourth box is 280 wide instead of 270. So edges and character places are written out one
    // by one.
    const int dateEdges[8][2] = {{1705, 1975}, {1975, 2245}, {2565, 2835}, {2835, 3115},
                                 {3420, 3690}, {3690, 3960}, {3960, 4230}, {4230, 4500}};
    const int dateX[8] = {1800, 2070, 2610, 2970, 3510, 3780, 4050, 4320};
    for (int i = 0; i < 8; ++i)
        rows.push_back({'4', i, dateEdges[i][0], 8640, dateEdges[i][1], dateX[i], 8730});
    // Left edge and number of boxes of each group. They add up to 13 a row, so row r begins at
    // Text3(13 * r): the second row starts with Text3(13) at a top of 11700.
    const std::pair<int, int> orderGroups[5] = {{3735, 3}, {5985, 3}, {7155, 2}, {8865, 3}, {10080, 2}};
    for (int r = 0; r < 3; ++r) {
        int at = 13 * r;
        const int top = 11340 + 360 * r;
        for (const auto& [left, count] : orderGroups)
            for (int k = 0; k < count; ++k, ++at)
                rows.push_back({'3', at, left + 270 * k, top, left + 270 * (k + 1), left + 270 * k + 90, top + 90});
    }
    return rows;
}

// Builds a week row from slot numbers and values; slots not named stay 0.
WeekRow Row(std::map<int, float> values)
{
    WeekRow row {};
    for (const auto& [i, v] : values)
        row[i] = v;
    return row;
}

// Joins the boxes into one string, with "_" for an empty box. That keeps it apart from a box
// holding a blank, as in " 21".
QString Boxes(const WibcMemberData& d, int first, int count)
{
    QString out;
    for (int i = first; i < first + count; ++i)
        out += d.Boxes[i].isEmpty() ? QStringLiteral("_") : d.Boxes[i];
    return out;
}

class WibcForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The code under test uses shared globals (the copies question leaves its title in
        // MsgTitle), so they are reset before each test.
        ResetSharedState();
        plat::installFontSubstitutions();
    }
};

} // namespace

TEST_F(WibcForm, EveryCheckMarkStandsAtItsPlaceAndIsFilledOnlyWhenItsControlIsTickedAndEnabled)
{
    WibcAwardForm form;
    const plat::PrintedPage blank = Drawn(form);
    std::set<Place> expected;
    // The table's places are compared as a set, so a mark too many on the form fails as well as a
    // missing one.
    for (const MarkRow& m : kMarks)
        expected.insert({m.x, m.y});
    std::set<Place> drawn;
    for (const auto& [at, filled] : Marks(blank))
        drawn.insert(at);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(Marks(blank).size(), 51u);
    // A fresh form: "Bowled in: League" and the current average's rule.
    EXPECT_EQ(Filled(blank), (std::set<Place> {{1395, 2835}, {3195, 9765}}));

    for (const MarkRow& m : kMarks) {
        SCOPED_TRACE(std::string(1, m.control) + std::to_string(m.index));
        WibcAwardForm ticked;
        // Starts from the two marks a fresh form fills; a tick in Check1 or Check2 adds one to
        // them.
        std::set<Place> want {{1395, 2835}, {3195, 9765}};
        switch (m.control) {
        case 'L': ticked.Check1[m.index].ticked = true; break;
        case 'R': ticked.Check2[m.index].ticked = true; break;
        // The options exclude each other, so the default mark goes before the chosen one is added
        // below. For option 0 that puts the same mark back.
        case 'A': ticked.Option1 = m.index; want.erase({3195, 9765}); break;
        case 'B': ticked.BowledInLeague = m.index == 0; want.erase({1395, 2835}); break;
        }
        want.insert({m.x, m.y});
        EXPECT_EQ(Filled(Drawn(ticked)), want);
        if (m.control == 'L' || m.control == 'R') {
            // Ticked but disabled (its achievement is not ticked): printed empty.
            (m.control == 'L' ? ticked.Check1[m.index] : ticked.Check2[m.index]).enabled = false;
            EXPECT_EQ(Filled(Drawn(ticked)), (std::set<Place> {{1395, 2835}, {3195, 9765}}));
        }
    }
}

TEST_F(WibcForm, EveryDigitBoxHoldsItsControlsCharacter)
{
    WibcAwardForm form;
    // There are 62 characters for 77 boxes, so the series starts over once. Neighbouring boxes
    // still differ, and a character put one box too far is noticed.
    const QString chars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int n = 0;
    const auto next = [&] { return QString(chars.at(n++ % chars.size())); };
    // Text2 begins with controls that are not digit boxes; Text2(0), for one, holds the member's
    // name.
    for (int i = 5; i <= 34; ++i)
        form.Text2[i] = next();
    for (QString& c : form.Text3)
        c = next();
    for (QString& c : form.Text4)
        c = next();
    const plat::PrintedPage page = Drawn(form);

    std::set<std::tuple<int, int, int>> boxes; // left, top, right of the boxes 360 high
    // Takes the digit boxes by their height and skips filled areas that happen to be as high.
    for (const plat::PrintedBox& b : page.boxes)
        if (qRound(b.box.height()) == 360 && !b.filled) {
            const Place at = placeOf(b.box.topLeft());
            boxes.insert({at.first, at.second, at.first + qRound(b.box.width())});
        }
    const std::vector<DigitRow> table = DigitTable();
    // 12 card boxes, 18 for scores and averages, 8 for the date and 39 in the three order rows.
    EXPECT_EQ(table.size(), 77u);
    EXPECT_EQ(boxes.size(), 77u);
    for (const DigitRow& d : table) {
        SCOPED_TRACE(std::string("Text") + d.control + "(" + std::to_string(d.index) + ")");
        EXPECT_TRUE(boxes.count({d.left, d.top, d.right}));
        const QString want = d.control == '2' ? form.Text2[d.index]
                             : d.control == '3' ? form.Text3[d.index]
                                                : form.Text4[d.index];
        // The list must hold exactly this one text, so a box written twice fails too.
        EXPECT_EQ(TextsAt(page, {d.charX, d.charY}), QStringList {want});
    }
}

TEST_F(WibcForm, TheDateBoxesPrintDayFirstWithEuropeanDates)
{
    WibcAwardForm form;
    // The boxes keep month before day; the swap of the first two pairs belongs to the printing, so
    // the same form gives 03 07 or 07 03 depending on the argument.
    form.Text4 = WibcDateBoxes(QStringLiteral("03/07/2004"));
    const int xs[8] = {1800, 2070, 2610, 2970, 3510, 3780, 4050, 4320};
    const auto dateOf = [&](bool euro) {
        const plat::PrintedPage page = Drawn(form, euro);
        QStringList out;
        // Two texts at one place would come out joined by "|", and an empty box as an empty
        // string, so neither can pass for a digit.
        for (int x : xs)
            out << TextsAt(page, {x, 8730}).join(u'|');
        return out;
    };
    EXPECT_EQ(dateOf(true), (QStringList {"0", "7", "0", "3", "2", "0", "0", "4"}));
    EXPECT_EQ(dateOf(false), (QStringList {"0", "3", "0", "7", "2", "0", "0", "4"}));
    // A date that is not mm/dd/yyyy leaves the boxes empty.
    for (const QString& bad : {QStringLiteral("3/7/2004"), QString(), QStringLiteral("03/07/04")})
        EXPECT_EQ(WibcDateBoxes(bad), (std::array<QString, 8> {})) << bad.toStdString();
}

TEST_F(WibcForm, StuffScoresFillsTheBoxesAndChoosesTheAverageRule)
{
    BowlerRec rec;
    rec.SexCode = 2;
    rec.CardWomen1 = 12345;
    rec.CardWomen2 = 678;
    rec.CardMen1 = 11111;
    rec.CardMen2 = 2222;
    rec.SSNo = QStringLiteral("123-45-6789");
    rec.Phone = QStringLiteral("(555) 555-0101");
    // 24 games at 3 a night: 21 games in the average, the prior average.
    WibcMemberData d = StuffScores(Row({{3, 145}, {4, 201}, {5, 99}, {9, 445}, {11, 24}, {12, 140}, {13, 152.8f},
                                        {14, 155.25f}}),
                                   rec, QStringLiteral("Ann Smith"), 3);
    // 24 - 3 = 21, set against the right of its three boxes with a blank in front.
    EXPECT_EQ(Boxes(d, 20, 3), " 21");
    EXPECT_EQ(d.AverageOption, 0);
    // Cut and not rounded: 152.8 shows 152.
    EXPECT_EQ(Boxes(d, 17, 3), "152");
    // Slots 3, 4 and 5 of the row, three boxes a game, so 99 has a blank in front.
    EXPECT_EQ(Boxes(d, 5, 9), "145201 99");
    EXPECT_EQ(Boxes(d, 14, 3), "445");
    // The first card part is set to the right of five boxes, the second to the left of seven; 678
    // therefore leaves four boxes empty at the end.
    EXPECT_EQ(Boxes(d, 23, 12), "12345678____");
    EXPECT_EQ(d.Name, "Ann Smith");
    EXPECT_EQ(d.SocialSecurity, "123-45-6789");
    EXPECT_EQ(d.DayPhone, "(555) 555-0101");
    // Comes from slot 14 and keeps its decimals, unlike the averages in the boxes.
    EXPECT_EQ(d.CurrentAverage, "155.25");

    // 23 games: the book average when she has one, else the prior average.
    d = StuffScores(Row({{11, 23}, {12, 140.9f}, {13, 152}}), rec, {}, 3);
    // 23 - 3 = 20 games, one short of the 21 that gave the prior average above. The book average
    // from slot 12 is taken, again cut: 140.9 shows 140.
    EXPECT_EQ(Boxes(d, 20, 3), " 20");
    EXPECT_EQ(d.AverageOption, 1);
    EXPECT_EQ(Boxes(d, 17, 3), "140");
    d = StuffScores(Row({{11, 23}, {13, 152}}), rec, {}, 3);
    EXPECT_EQ(d.AverageOption, 0);
    EXPECT_EQ(Boxes(d, 17, 3), "152");

    // A negative game shows 0; a series whose week value is 0 shows 0 whatever the games hold.
    d = StuffScores(Row({{3, -120}, {4, 150}, {5, 160}, {9, 0}}), rec, {}, 3);
    EXPECT_EQ(Boxes(d, 5, 3), "  0");
    // The two games left would add up to 310, so the series is taken from slot 9 and not worked
    // out from the games.
    EXPECT_EQ(Boxes(d, 14, 3), "  0");

    // No card: a 0 in the last box of the first group and the first of the second.
    rec.CardWomen1 = rec.CardWomen2 = 0;
    // The zero follows the same alignment as a real number: last of the five boxes, then first of
    // the seven.
    d = StuffScores(Row({}), rec, {}, 3);
    EXPECT_EQ(Boxes(d, 23, 12), "    00______");
    // An odd sex code takes the men's card.
    rec.SexCode = 1;
    d = StuffScores(Row({}), rec, {}, 3);
    EXPECT_EQ(Boxes(d, 23, 12), "111112222___");

    // The average rule's own click: prior, book, "000".
    const WeekRow row = Row({{12, 133.6f}, {13, 97}});
    // Option 0 reads slot 13 and option 1 slot 12, both cut and filled up to three places; option
    // 2 does not depend on the row.
    EXPECT_EQ(WibcAverageText(row, 0), " 97");
    EXPECT_EQ(WibcAverageText(row, 1), "133");
    EXPECT_EQ(WibcAverageText(row, 2), "000");
}

TEST_F(WibcForm, TheCopiesAnswerIsANumberFrom1To100WithoutAPoint)
{
    // -1 stands for a refused answer, 0 for an empty one. The number at the start counts, so "5x"
    // gives 5, but a point refuses the answer even where the value is whole, as in "2.0".
    const std::pair<const char*, int> cases[] = {{"3", 3},    {"99", 99},  {"5x", 5},    {"100", 100}, {"0", -1},
                                                 {"2.0", -1}, {"abc", -1}, {"101", -1}, {"", 0},     {" 7", 7}};
    for (const auto& [answer, copies] : cases)
        EXPECT_EQ(AwardCopiesFromAnswer(QString::fromLatin1(answer)), copies) << answer;
}

TEST_F(WibcForm, ARefusedCopiesAnswerBeepsSaysWhyAndAsksAgainWithIt)
{
    tnxtest::MessageScript msgs;
    // Three answers that are refused and then a good one, so the question has to be put four
    // times.
    msgs.type(QStringLiteral("abc")).type(QStringLiteral("2.0")).type(QStringLiteral("0")).type(QStringLiteral("3"));
    EXPECT_EQ(AskAwardCopies(), 3);
    EXPECT_EQ(msgs.beeps(), 3);
    EXPECT_EQ(msgs.prompts(), QStringList(3, QStringLiteral("Must be between 1 and 99  no decimals")));
    ASSERT_EQ(msgs.inputs().size(), 4u);
    QStringList defaults;
    for (const plat::InputRequest& r : msgs.inputs()) {
        EXPECT_EQ(r.prompt, "Enter the number of copies desired from (1 to 100)");
        EXPECT_EQ(r.title, "Number of copies (1 - 100)");
        defaults << r.defaultText;
    }
    // The first question offers "1"; after that each refused answer comes back as the default of
    // the next question.
    EXPECT_EQ(defaults, (QStringList {"1", "abc", "2.0", "0"}));
    EXPECT_EQ(MsgTitle, "Number of copies (1 - 100)");
}

TEST_F(WibcForm, LegalPaperForEachCopyAndLetterAfterUnlessTheLegalPaperIsTurnedOff)
{
    // A4 differs from both legal (12240 by 20160 twips) and letter paper, so it shows whether the
    // printing changed the paper.
    plat::PageSetup a4 = WibcFormPage();
    a4.paperWidth = 11906;
    a4.paperHeight = 16838;
    for (const bool noLegal : {false, true}) {
        plat::RecordingPrinter printer;
        plat::PrintSurface surface(printer, QStringLiteral("WIBC"), a4);
        ASSERT_TRUE(PrintWIBCAwards({}, surface, noLegal, false, {}));
        // A second copy on the same surface: the first one left it on letter, so the second job is
        // legal only if the paper is set again for each copy.
        ASSERT_TRUE(PrintWIBCAwards({}, surface, noLegal, false, {}));
        ASSERT_EQ(printer.jobs.size(), 2u);
        for (const plat::PrintedJob& job : printer.jobs) {
            EXPECT_TRUE(job.ended);
            EXPECT_EQ(job.page.paperWidth, noLegal ? 11906 : 12240);
            EXPECT_EQ(job.page.paperHeight, noLegal ? 16838 : 20160);
        }
        // 0 here means that no paper size was chosen on the surface, so the page it was given
        // stays in force.
        EXPECT_EQ(surface.paperSize(), noLegal ? 0 : plat::kPaperLetter);
    }
}

TEST_F(WibcForm, TheMailingCaptionsStandUnderEmptyBoxesAndTheLastThreeNeedATallPage)
{
    const QStringList captions {"Name", "Address", "(No P.O. Box Addresses)", "City", "State/Prov", "Zip Code"};
    // Keeps the order of the captions list, not that of the drawing, so the results can be
    // compared with parts of that list.
    const auto shown = [&](const plat::PrintedPage& page) {
        QStringList out;
        for (const QString& c : captions)
            if (HasText(page, c))
                out << c;
        return out;
    };
    WibcAwardForm empty;
    EXPECT_EQ(shown(Drawn(empty)), captions);
    WibcAwardForm filled;
    // These five boxes between them account for the six captions: with all of them filled none is
    // printed.
    for (int i = 13; i <= 17; ++i)
        filled.Text1[i] = QStringLiteral("x%1").arg(i);
    EXPECT_EQ(shown(Drawn(filled)), QStringList());

    // A page 14580 twips high within its margins (on paper it keeps, the legal paper turned off).
    plat::PageSetup shortPage = WibcFormPage();
    shortPage.paperHeight = 15300;
    // Both pages are drawn with the legal paper off; otherwise the short page would be replaced by
    // legal paper and the two would not differ.
    const plat::PrintedPage tall = Drawn(empty, false, WibcFormPage(), true);
    const plat::PrintedPage low = Drawn(empty, false, shortPage, true);
    EXPECT_EQ(shown(low), captions.mid(0, 3));
    QStringList tallTexts = tall.lines();
    for (const QString& c : {QStringLiteral("City"), QStringLiteral("State/Prov"), QStringLiteral("Zip Code")})
        tallTexts.removeOne(c);
    // Takes the three captions out of the tall page's texts and expects the rest in the same
    // order, so nothing else may depend on the height of the page.
    EXPECT_EQ(low.lines(), tallTexts);
    EXPECT_EQ(low.boxes.size(), tall.boxes.size());
    EXPECT_EQ(low.rules.size(), tall.rules.size());
}

TEST_F(WibcForm, TheLeagueBlockMemberAndAmountStandAtTheirPlaces)
{
    WibcAwardForm form;
    form.Text1[3] = QStringLiteral("Metro WBA");
    form.Text1[5] = QStringLiteral("Tuesday Ladies");
    form.Text1[10] = QStringLiteral("Springfield");
    form.Text1[11] = QStringLiteral("IL 62701");
    form.Text2[0] = QStringLiteral("Ann Smith");
    // City and state carry blanks at the end, yet the line is expected with one blank between its
    // parts: "Dayton OH 45402".
    form.City = QStringLiteral("Dayton              ");
    form.State = QStringLiteral("OH ");
    form.Zip = QStringLiteral("45402");
    form.Text5 = QStringLiteral("25");
    const plat::PrintedPage page = Drawn(form);
    EXPECT_EQ(TextsAt(page, {2160, 2420}), QStringList {"Metro WBA"});
    EXPECT_EQ(TextsAt(page, {5560, 2780}), QStringList {"Tuesday Ladies"});
    EXPECT_EQ(TextsAt(page, {2160, 3770}), QStringList {"Ann Smith"});
    EXPECT_EQ(TextsAt(page, {2520, 4400}), QStringList {"Dayton OH 45402"});
    EXPECT_EQ(TextsAt(page, {7200, 14490}), QStringList {"Springfield IL 62701"});
    // An amount that is a number is printed with two decimals. Below, an empty one prints nothing
    // and a word is printed as typed.
    EXPECT_EQ(TextsAt(page, {1805, 12615}), QStringList {"25.00"});
    EXPECT_EQ(TextsAt(page, {9000, 365}), QStringList {"Points Earned"});
    form.Text5.clear();
    EXPECT_EQ(TextsAt(Drawn(form), {1805, 12615}), QStringList());
    form.Text5 = QStringLiteral("twenty");
    EXPECT_EQ(TextsAt(Drawn(form), {1805, 12615}), QStringList {"twenty"});
    // The section headings and the mailing block in the narrow face, the rest in Times.
    for (const plat::PrintedText& t : page.texts) {
        const bool narrow = t.text == "LEAGUE/TOURNAMENT INFORMATION" || t.text == "Name" ||
                            t.text == "Women's International Bowling Congress";
        if (narrow) {
            EXPECT_EQ(t.font.name, "Arial Narrow") << t.text.toStdString();
        }
        if (t.text == "Points Earned") {
            // Compares the whole font, so the size and the bold face are checked along with the
            // name.
            EXPECT_EQ(t.font, (plat::PrinterFont {"Times New Roman", 12, true}));
        }
    }
}

namespace {
// Refuses every text whose step number is odd; the job itself goes through.
class PatchyPrinter : public plat::RecordingPrinter {
public:
    int steps = 0;
    bool drawText(const QPointF& at, const QString& text, const plat::PrinterFont& font, QString* error) override
    {
        // Counts the attempt before testing it, so the first text is refused, the second drawn,
        // and so on.
        if (++steps % 2 == 1) {
            *error = QStringLiteral("off line");
            return false;
        }
        return RecordingPrinter::drawText(at, text, font, error);
    }
};
} // namespace

TEST_F(WibcForm, AFailedStepIsPassedOverButAJobThatCannotStartIsToldAndPrintsNothing)
{
    PatchyPrinter patchy;
    {
        plat::PrintSurface surface(patchy, QStringLiteral("WIBC"), WibcFormPage());
        // Returns true although half of the texts were refused: one text that fails does not stop
        // the form.
        EXPECT_TRUE(PrintWIBCAwards({}, surface, false, false, {}));
    }
    ASSERT_EQ(patchy.jobs.size(), 1u);
    EXPECT_TRUE(patchy.jobs[0].ended);
    // Of n attempts the even ones were recorded, n / 2 rounded down: 7 attempts would leave 3
    // texts.
    EXPECT_EQ(static_cast<int>(patchy.jobs[0].pages[0].texts.size()), patchy.steps / 2);
    // The boxes do not go through drawText, so the full number of marks is there.
    EXPECT_EQ(Marks(patchy.jobs[0].pages[0]).size(), 51u);

    // No printer at all (a program without a window).
    {
        tnxtest::MessageScript msgs;
        // No backend has been set at this point. The answer is 0, and the message comes once
        // although three copies were asked for.
        EXPECT_EQ(PrintWIBCCopies({}, 3), 0);
        EXPECT_EQ(msgs.prompts(), QStringList {"There is no printer."});
        EXPECT_EQ(msgs.lastTitle(), "Printer Error");
    }
    // A PDF that cannot be written: told once, no file, no further copies.
    QTemporaryDir dir;
    int asked = 0;
    // The folder in this path does not exist, so the file cannot be opened. The counter shows how
    // often a file name was asked for.
    plat::PdfPrinter pdf([&](int, const QString&) {
        ++asked;
        return dir.filePath(QStringLiteral("missing/folder/form.pdf"));
    });
    plat::setPrinterBackend(&pdf);
    {
        tnxtest::MessageScript msgs;
        EXPECT_EQ(PrintWIBCCopies({}, 2), 0);
        EXPECT_EQ(msgs.messages().size(), 1u);
        EXPECT_EQ(msgs.lastTitle(), "Printer Error");
    }
    // The backend is a pointer to a local object, so it is taken back before that object goes;
    // otherwise later printing would use a dangling pointer.
    plat::setPrinterBackend(nullptr);
    // Two copies were wanted but a name was asked for once: after the first failure the second
    // copy is not tried.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QDir(dir.path()).exists(QStringLiteral("missing")));
}
