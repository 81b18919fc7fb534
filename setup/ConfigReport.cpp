/*
 * Prints the configuration as a text report from a snapshot of the dialog's boxes, looked up by
 * names such as "Text4(0)". WriteConfigReport runs the sections in order; each prints a heading,
 * its lines and a blank line through a few shared helpers. Boxes that are missing from the
 * snapshot drop their line instead of stopping the report. The captions are partly fixed texts and
 * partly the boxes' own labels, cut to a length that suits the columns.
 */
#include "setup/ConfigReport.h"

#include "platform/OldRuntime.h"

#include <QStringLiteral>

#include <array>

namespace {

// Keeps references to the snapshot and the output, so both must outlive it. It has no state of its
// own, and what a line looks like depends only on the snapshot.
class ReportWriter {
public:
    ReportWriter(const ControlSnapshot& controls, plat::ReportLineWriter& out) : c_(controls), out_(out) {}

    // Returns a pointer into the snapshot, or null for an unknown name. Callers test for null
    // before use, and the pointer stays good because the snapshot is not changed here.
    const ReportControl* find(const QString& name) const
    {
        const auto it = c_.constFind(name);
        return it == c_.constEnd() ? nullptr : &it.value();
    }
    // A box that is missing counts as not ticked, so its line is left out.
    bool ticked(const QString& name) const
    {
        const ReportControl* control = find(name);
        return control && control->checked;
    }

    void heading(int before, const char* title, int after)
    {
        // The two counts are chosen so that each heading is 79 characters long: 34 + 12 for "[
        // Officers ]" + 33. A changed title needs new counts.
        out_.text(QString(before, u'=')).text(title).text(QString(after, u'=')).endLine();
    }
    // The section's last line has already been ended, so this adds the blank line between
    // sections.
    void endSection() { out_.endLine(); }

    // The value right-aligned in `width` columns from `column`; a longer value keeps every digit
    // and starts further left.
    void value(int column, int width, const QString& text)
    {
        const int length = int(text.size());
        // With column 76 and width 3, "12" goes to column 76 behind one blank, while "1000" starts
        // at column 75 with none. The inner max keeps the number of blanks from going negative. In
        // the right-hand values column plus width is 79, so they all end together.
        out_.tab(column + width - std::max(length, width)).text(QString(std::max(width - length, 0), u' ')).text(text);
    }

    // A line of a fixed text and a box's value; left out when the box is missing.
    void valueLine(const QString& caption, const QString& box, int column = 76, int width = 3)
    {
        // Looked up before anything is written, so a missing box does not leave a caption without
        // its value.
        const ReportControl* control = find(box);
        if (!control)
            return;
        out_.text(caption);
        value(column, width, control->text);
        out_.endLine();
    }
    void valueLine(const char* caption, const char* box, int column = 76, int width = 3)
    {
        // Spares the callers the conversion of their literals, which are plain ASCII.
        valueLine(QString::fromLatin1(caption), QString::fromLatin1(box), column, width);
    }
    // The start of a box's own label and its value.
    void labelledLine(const QString& box, int labelLength, int column, int width)
    {
        const ReportControl* control = find(box);
        // left() returns the whole label when it is shorter than labelLength, which is why 1000
        // serves as "no cut".
        if (control)
            valueLine(control->label.left(labelLength), box, column, width);
    }

    void officers()
    {
        heading(34, "[ Officers ]", 33);
        // League name, sanction number and association: a label and a text, with no phone beside
        // them.
        for (int i = 0; i < 3; ++i) {
            if (const ReportControl* box = find(QStringLiteral("Text1(%1)").arg(i)))
                out_.text(box->label).tab(21).text(box->text).endLine();
        }
        // Steps by two because each name is followed by its phone: 3 with 4, 5 with 6, 7 with 8
        // and 9 with 10. If either box of a pair is missing the whole line is left out.
        for (int name = 3; name <= 9; name += 2) {
            const ReportControl* box = find(QStringLiteral("Text1(%1)").arg(name));
            const ReportControl* phone = find(QStringLiteral("Text1(%1)").arg(name + 1));
            if (box && phone)
                out_.text(box->label).tab(21).text(box->text).tab(50).text(phone->text).endLine();
        }
        // The title of the extra officer is itself an entry, so its text, not its label, heads the
        // line.
        const ReportControl* title = find(QStringLiteral("Text1(11)"));
        const ReportControl* name = find(QStringLiteral("Text1(12)"));
        const ReportControl* phone = find(QStringLiteral("Text1(13)"));
        if (title && name && phone)
            out_.text(title->text).tab(21).text(name->text).tab(50).text(phone->text).endLine();
        endSection();
    }

    void teams()
    {
        heading(35, "[ Teams ]", 35);
        // These values are two columns wide and start at 77, which gives the same right edge as
        // the three-column values at 76.
        labelledLine(QStringLiteral("Text2(0)"), 30, 77, 2);
        labelledLine(QStringLiteral("Text2(1)"), 70, 77, 2);
        labelledLine(QStringLiteral("Text2(2)"), 70, 77, 2);
        endSection();
    }

    // A percentage and its base on one line, each part only while its label is enabled.
    void handicapLine(const QString& percent, const QString& base)
    {
        const ReportControl* pct = find(percent);
        const ReportControl* from = find(base);
        const bool withPct = pct && pct->labelEnabled;
        const bool withBase = from && from->labelEnabled;
        // Leaves before anything is written, so a pair with both labels disabled gives no empty
        // line.
        if (!withPct && !withBase)
            return;
        if (withPct) {
            out_.text(pct->label.left(14));
            value(32, 3, pct->text);
        }
        if (withBase) {
            // The tab keeps the base in its own column even when the percentage is not printed.
            out_.tab(42).text(from->label.left(16));
            value(76, 3, from->text);
        }
        out_.endLine();
    }

    void scoring()
    {
        heading(34, "[ Scoring ]", 34);
        // Only the first option found ticked is printed; the loop stops there.
        for (int k = 0; k < 4; ++k) {
            const ReportControl* option = find(QStringLiteral("Option2(%1)").arg(k));
            if (option && option->checked) {
                out_.text(option->text).endLine();
                break;
            }
        }
        handicapLine(QStringLiteral("Text3(0)"), QStringLiteral("Text3(1)"));
        const std::array<const char*, 5> groups = {
            "We will be using individual handicaps", "We will be using Adult Male Bowlers",
            "We will be using Adult Female Bowlers", "We will be using Junior Male Bowlers",
            "We will be using Junior Female Bowlers"};
        // The position in groups is the index of the Check2 box, so the order of the texts must
        // follow the boxes. The ticks are independent and several lines can appear.
        for (int k = 0; k < 5; ++k) {
            if (ticked(QStringLiteral("Check2(%1)").arg(k)))
                out_.text(groups[k]).endLine();
        }
        handicapLine(QStringLiteral("Text3(2)"), QStringLiteral("Text3(3)"));
        handicapLine(QStringLiteral("Text3(4)"), QStringLiteral("Text3(5)"));
        endSection();
    }

    void points()
    {
        heading(34, "[ Points ]", 35);
        valueLine("The number of points a team will receive for winning one game is", "Text4(0)");
        valueLine("The number of points a team will receive for winning the series is", "Text4(1)");
        // The bowlers' own points are listed only while Check3 is ticked, whatever their boxes
        // hold.
        if (ticked(QStringLiteral("Check3"))) {
            valueLine("The number of Individual Points for a bowler winning one game is", "Text6(0)");
            valueLine("The number of Individual Points for a bowler winning the series is", "Text6(1)");
        }
        valueLine("The number of games bowled each session  is", "Text7(0)");
        valueLine("The highest games a bowler can bowl  is", "Text7(1)");
        endSection();
    }

    // Reads the leading number as the box checks do; a missing box, an empty text, 0 or a negative
    // number all give false.
    bool above0(const char* box) const
    {
        const ReportControl* control = find(QString::fromLatin1(box));
        return control && plat::Val(control->text) > 0;
    }

    void blinds()
    {
        heading(34, "[ Blinds ]", 35);
        valueLine("The number of Pins to drop for a blind male bowler is", "Text5(0)");
        valueLine("The number of Pins to drop for a blind female bowler is", "Text5(1)");
        // The boxes are taken in the order 3, 2, 5, 4, not by index. Boxes 2 and 4 have their
        // labels cut at 58 characters and get one more column, starting at 75, so the right edge
        // stays the same.
        labelledLine(QStringLiteral("Text5(3)"), 1000, 76, 3);
        labelledLine(QStringLiteral("Text5(2)"), 58, 75, 4);
        labelledLine(QStringLiteral("Text5(5)"), 1000, 76, 3);
        labelledLine(QStringLiteral("Text5(4)"), 58, 75, 4);
        // 0 in either of the last two boxes means there is nothing to tell, so the line is left
        // out rather than printed with 0.
        if (above0("Text5(6)"))
            valueLine("The blind team number is", "Text5(6)");
        if (above0("Text5(7)"))
            valueLine("The number of pins to come within their average is", "Text5(7)");
        endSection();
    }

    void custom1()
    {
        heading(34, "[ Custom 1 ]", 33);
        valueLine("The number of decimal places in average", "Text9(0)");
        valueLine("Use entering average for current average for how many games", "Text9(1)");
        valueLine("Averages can't drop below how many pins of entering average", "Text9(2)");
        valueLine("Minimum team average", "Text9(3)");
        valueLine("Compute entering averages after how many games", "Text9(4)");
        // A blank line inside the section sets the average options apart from the handicaps, and a
        // second one sets those apart from the ticked options.
        out_.endLine();
        valueLine("Use 100% handicap if the team average exceeds how many pins", "Text11(0)");
        valueLine("Enter the minimum team handicap", "Text11(1)");
        valueLine("Team handicaps cannot exceed how many pins", "Text11(2)");
        valueLine("Enter the maximum handicap a male bowler is allowed to have", "Text11(3)");
        valueLine("Enter the maximum handicap a female bowler is allowed to have", "Text11(4)");
        valueLine("Enter the minimum handicap a male or female is allowd to have", "Text11(5)");
        out_.endLine();
        const std::array<const char*, 3> options = {
            "We will allow Tenvora to use nicknames", "The turbo key function is enabled",
            "You have set TenvoraNx to allow you to manually enter the wins and losses"};
        // As with the groups in scoring, the position in options is the index of the Check7 box.
        for (int k = 0; k < 3; ++k) {
            if (ticked(QStringLiteral("Check7(%1)").arg(k)))
                out_.text(options[k]).endLine();
        }
        endSection();
    }

    void custom2()
    {
        heading(34, "[ Custom 2 ]", 33);
        if (ticked(QStringLiteral("Check6")))
            out_.text("The team that wins the game gets the blind match point").endLine();
        valueLine("Number of extra bonus points for the highest team game is", "Text8(0)");
        // The line names the margin the league has set.
        if (const ReportControl* margin = find(QStringLiteral("Text8(8)"))) {
            // This line draws on two boxes: the margin from Text8(8) goes into the caption and the
            // points from Text8(1) into the value column. With a margin of 25 it reads "by 25 pins
            // is". If either box is missing there is no line.
            valueLine(QStringLiteral("Number of extra bonus points beating the other team by %1 pins is")
                          .arg(margin->text.trimmed()),
                      QStringLiteral("Text8(1)"));
        }
        valueLine("Number of extra Individual Bonus Point for the highest individual game is", "Text8(2)");
        // The 50 is fixed in the wording, matching the 50 that the Custom 2 tab stores whatever
        // its box holds.
        if (ticked(QStringLiteral("Check5")))
            out_.text("The league will receive 1 point for every 50 pins bowled (Peterson Points)").endLine();
        endSection();
    }

private:
    const ControlSnapshot& c_;
    plat::ReportLineWriter& out_;
};

} // namespace

// The order of these calls is the order of the sections on paper. The sections do not depend on
// each other, and the caller keeps ownership of both arguments.
void WriteConfigReport(const ControlSnapshot& controls, plat::ReportLineWriter& out)
{
    ReportWriter report(controls, out);
    report.officers();
    report.teams();
    report.scoring();
    report.points();
    report.blinds();
    report.custom1();
    report.custom2();
}
