/*
 * Splits the visible rows' totals into bills and coins, and writes the money sheet and the prize
 * labels. Figures are parsed from the grid's cell texts, and rows and columns are left out by
 * their grid size, not by the Hide marks. WriteMoneySheet takes its counts from the model, so
 * BreakDownMoney has to run first; PrintMoney keeps that order. The labels are made once as bytes,
 * which can go raw to a port through SendToPort or by way of the scratch file into Label5160. Both
 * page printouts write to the shared ScreenTxt() between OpenScreenTxt and CloseScreenTxt, and ask
 * ReportBufferFailed after closing.
 */
#include "finance/PrizeFundPrint.h"

#include "core/FileMessages.h"
#include "core/InstallSettings.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/RawPort.h"
#include "platform/Win1252.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

using plat::Currency;

const QString kLabelFile = QStringLiteral("Label.$$$");
// Sets the test label's line width. The real labels use fixed columns that end at the same place,
// such as column 25 with width 7, which ends at 31; changing this does not move them.
constexpr int kLabelWidth = 31;

// The cell text is the source of every figure here, so the sheets agree with what the grid shows,
// including its rounding.
Currency amount(const PrizeFundModel& m, int row, int col)
{
    return Currency::fromText(m.Grid.TextMatrix(row, col));
}

// Right-aligned in `width` from `column`; a longer text is printed whole, ending where the
// aligned one would end (its first digits are never cut off).
void rightAt(plat::ReportLineWriter& out, int column, int width, const QString& text)
{
    // For column 26 and width 6, "12.50" ends in column 31. "12345.00" has eight characters, so it
    // starts at 26 + 6 - 8 = 24 and ends in column 31 too.
    if (text.size() <= width)
        out.tab(column).text(plat::RightIn(width, text));
    else
        out.tab(column + width - static_cast<int>(text.size())).text(text);
}

// For text that follows other text directly, where no start column is known: a longer number grows
// to the right instead of to the left as in rightAt.
QString wholeRightIn(int width, const QString& text)
{
    return text.size() <= width ? plat::RightIn(width, text) : text;
}

} // namespace

// ---- The money breakdown ----

void BreakDownMoney(PrizeFundModel& m)
{
    // split() adds to Counts, so without this a second printout would double them.
    m.Counts.fill(Currency());
    // Indexed by grid row with row 0 unused; hidden rows keep zero.
    m.Remainders.assign(static_cast<size_t>(m.Grid.Rows()), Currency());
    // Takes as many as fit of one denomination after another, in table order, not by size: a small
    // value placed before a larger one takes its share first. With 20, 10, 5, 1 and 0.25 ticked,
    // 37.50 gives one 20, one 10, one 5, two 1 and two 0.25. Rows are split one by one so that
    // each can be paid out by itself: two rows of 15.00 need two 10s and two 5s, not a 20 and a
    // 10.
    const auto split = [&m](Currency remainder) {
        for (size_t i = 0; i < m.Denominations.size(); ++i) {
            const Denomination& d = m.Denominations[i];
            const Currency value = Currency::fromText(d.Value);
            // A value of 0 or less would never use the amount up: it is passed over.
            if (d.State == 0 || value <= Currency())
                continue;
            // Also passes over a zero or negative remainder, because value is above zero here; a
            // row that owes more than it won adds no counts and comes back whole as its remainder.
            if (value > remainder)
                continue;
            // Both raw counts have the same scale, so it cancels out and the integer division
            // drops the fraction: 17.50 by 5.00 gives 3, leaving 2.50.
            const int64_t count = remainder.count() / value.count();
            m.Counts[i] += Currency::fromWhole(count);
            remainder -= value * count;
        }
        return remainder;
    };
    for (int row = 1; row < m.Grid.Rows(); ++row)
        if (m.rowVisible(row))
            m.Remainders[static_cast<size_t>(row)] = split(amount(m, row, kPrizeTotal));
    // The misc amount as the row "Secretary", for the breakdown only.
    const Currency misc = Currency::fromText(m.MiscAmount);
    // Goes in behind the last grid row, at index Grid.Rows(). Without a positive misc amount there
    // is no such entry.
    if (misc > Currency())
        m.Remainders.push_back(split(misc));
}

// The rows are read from the grid now, the counts from the last breakdown. If the grid changes
// between the two calls, the bills listed no longer match the rows above them.
void WriteMoneySheet(const PrizeFundModel& m, plat::ReportLineWriter& out)
{
    using plat::Format;
    // The headings go by the per-win and per-loss columns, the row figures by the wins and losses
    // columns, so the two columns of a pair have to be hidden and shown together.
    const bool wins = m.colVisible(kPrizeWins);
    const bool perWin = m.colVisible(kPrizePerWin);
    const bool losses = m.colVisible(kPrizeLosses);
    const bool perLoss = m.colVisible(kPrizePerLoss);
    const bool place = m.colVisible(kPrizePlace);
    const bool high = m.colVisible(kPrizeHigh);
    const bool owed = m.colVisible(kPrizeOwed);

    // Two heading lines: the second group starts left of where the first ended.
    if (perWin)
        out.tab(18).text("No of").tab(26).text("Amt per");
    if (perLoss)
        out.tab(36).text("No of").tab(45).text("Amt per");
    if (place)
        out.tab(54).text("Place");
    if (high)
        out.tab(60).text("Hi Game/Ser");
    if (owed)
        out.tab(73).text("Sub").tab(80).text("Total");
    // No endLine stands between the two heading lines: the tab back to a lower column makes the
    // break. This holds whichever columns are hidden, because each group's second line starts left
    // of the end of its first. Keep that when moving a heading.
    if (perWin)
        out.tab(19).text("Wins").tab(29).text("Win");
    if (perLoss)
        out.tab(35).text("Losses").tab(46).text("Loss");
    if (place)
        out.tab(54).text("Money");
    if (high)
        out.tab(62).text("Amount");
    if (owed)
        out.tab(72).text("Total").tab(79).text("Charges");
    out.tab(89).text("Total").endLine();

    Currency sumPerWin, sumPerLoss, sumPlace, sumHigh, sumSub, sumOwed, money;
    for (int row = 1; row < m.Grid.Rows(); ++row) {
        if (!m.rowVisible(row))
            continue;
        // Cut to 15 characters so that the name ends before the wins, which start at column 18.
        out.text(m.Grid.TextMatrix(row, kPrizeName).left(15));
        // The row's winnings before charges, rebuilt from the visible columns: 2 wins at 3.00, 1
        // loss at 1.00 and 5.00 place money make 12.00. It is printed and summed only while the
        // charges column is shown.
        Currency sub;
        if (wins) {
            const Currency perWinAmt = amount(m, row, kPrizePerWin);
            rightAt(out, 18, 5, Format(amount(m, row, kPrizeWins), "##0.0"));
            rightAt(out, 26, 6, Format(perWinAmt, "##0.00"));
            sub += PrizeProduct(amount(m, row, kPrizeWins), perWinAmt);
            sumPerWin += perWinAmt;
        }
        if (losses) {
            const Currency perLossAmt = amount(m, row, kPrizePerLoss);
            rightAt(out, 35, 6, Format(amount(m, row, kPrizeLosses), "##0.00"));
            rightAt(out, 44, 6, Format(perLossAmt, "##0.00"));
            sub += PrizeProduct(amount(m, row, kPrizeLosses), perLossAmt);
            sumPerLoss += perLossAmt;
        }
        if (place) {
            const Currency v = amount(m, row, kPrizePlace);
            rightAt(out, 52, 7, Format(v, "##0.00"));
            sub += v;
            sumPlace += v;
        }
        if (high) {
            const Currency v = amount(m, row, kPrizeHigh);
            rightAt(out, 61, 7, Format(v, "##0.00"));
            sub += v;
            sumHigh += v;
        }
        if (owed) {
            const Currency v = amount(m, row, kPrizeOwed);
            rightAt(out, 70, 7, Format(sub, "##0.00"));
            rightAt(out, 79, 6, Format(v, "##0.00"));
            sumSub += sub;
            sumOwed += v;
        }
        // The money total adds the amounts themselves, whatever their width on the sheet.
        const Currency total = amount(m, row, kPrizeTotal);
        rightAt(out, 87, 7, Format(total, "####0.00"));
        money += total;
        out.endLine();
    }

    // These sums start at a fixed column instead of ending at one, and "#" prints no leading zero,
    // so half a unit appears as ".50".
    out.text("Sub Total");
    if (wins)
        out.tab(28).text(Format(sumPerWin, "#####.00"));
    if (losses)
        out.tab(45).text(Format(sumPerLoss, "#####.00"));
    if (place)
        out.tab(54).text(Format(sumPlace, "#####.00"));
    if (high)
        out.tab(63).text(Format(sumHigh, "#####.00"));
    if (owed) {
        // Under the rows' subtotals: the sum of those subtotals.
        out.tab(70).text(Format(sumSub, "#####.00"));
        out.tab(79).text(Format(sumOwed, "#####.00"));
    }
    // One place wider than the rows' totals but starting one column earlier, so both end in column
    // 93.
    rightAt(out, 86, 8, Format(money, "######.00"));
    out.endLine();

    const Currency misc = Currency::fromText(m.MiscAmount);
    // The same test as in BreakDownMoney, so the line appears exactly when the misc amount was
    // split as a row of its own.
    if (misc > Currency()) {
        out.text(m.MiscDescription);
        rightAt(out, 86, 8, Format(misc, "####.00"));
        out.endLine();
    }
    out.tab(76).text("Total");
    rightAt(out, 86, 8, Format(money + misc, "######.00"));
    out.endLine();

    for (size_t i = 0; i < m.Denominations.size(); ++i) {
        const Denomination& d = m.Denominations[i];
        if (d.State != 1)
            continue;
        const Currency count = m.Counts[i];
        out.text(QStringLiteral("Number of ") + d.Name);
        out.tab(24).text(QStringLiteral("= ") + wholeRightIn(7, Format(count, "###0")));
        const Currency value = PrizeProduct(count, Currency::fromText(d.Value));
        // The first entry gets a wider place for larger sums. 37 + 10, 40 + 7 and the total's 38 +
        // 9 all end in column 46, which keeps the figures in line.
        if (i == 0)
            rightAt(out, 37, 10, Format(value, "######0.00"));
        else
            rightAt(out, 40, 7, Format(value, "###0.00"));
        out.endLine();
    }
    out.tab(30).text("Total");
    rightAt(out, 38, 9, Format(money + misc, "#####0.00"));
    out.endLine();
}

bool PrintMoney(PrizeFundModel& m)
{
    BreakDownMoney(m);
    OpenScreenTxt();
    WriteMoneySheet(m, ScreenTxt());
    CloseScreenTxt();
    return !ReportBufferFailed();
}

// ---- The labels ----

QByteArray PrintSingleWideLabels(PrizeFundModel& m)
{
    using plat::Format;
    // Each visible row must give exactly six line ends, because Label5160 finds the labels by
    // counting lines. Parts that are hidden therefore leave an empty line instead of dropping it.
    plat::ReportLineWriter out;
    const auto gamesLine = [&](int row, const char* caption, int games, int per) {
        if (!m.colVisible(games)) {
            out.endLine();
            return;
        }
        const Currency count = amount(m, row, games);
        const Currency each = amount(m, row, per);
        out.text(caption);
        rightAt(out, 11, 5, Format(count, "##0.0"));
        out.tab(16).text(" @");
        rightAt(out, 19, 6, Format(each, "##0.00"));
        rightAt(out, 26, 6, Format(PrizeProduct(count, each), "###0.00"));
        out.endLine();
    };
    for (int row = 1; row < m.Grid.Rows(); ++row) {
        if (!m.rowVisible(row))
            continue;
        // A name of 9 characters gives 9.5 and starts at column 10; one of 11 gives 8.5 and starts
        // at 8. From 27 characters on the result is 0 or less, and the name then starts at column
        // 1.
        const QString name = m.Grid.TextMatrix(row, kPrizeName).trimmed();
        // Centred on column 14, halves to the even column.
        const int column = static_cast<int>(std::nearbyint(14.0 - static_cast<double>(name.size()) / 2.0));
        out.tab(std::max(1, column)).text(name).endLine();
        gamesLine(row, "Games Won ", kPrizeWins, kPrizePerWin);
        gamesLine(row, "Games Lost", kPrizeLosses, kPrizePerLoss);
        const bool place = m.colVisible(kPrizePlace);
        const bool high = m.colVisible(kPrizeHigh);
        // Needs no test for a hidden column, since it is used only where the place money is shown.
        const Currency placeAmt = amount(m, row, kPrizePlace);
        // A hidden column's amount is not in the row's total, so not in this sum either.
        const Currency highAmt = high ? amount(m, row, kPrizeHigh) : Currency();
        if (place) {
            out.text("Place");
            rightAt(out, 7, 6, Format(placeAmt, "##0.00"));
        }
        if (high) {
            out.tab(14).text("Highs");
            rightAt(out, 19, 6, Format(highAmt, "###0.00"));
        }
        if (place)
            rightAt(out, 26, 6, Format(placeAmt + highAmt, "###0.00"));
        out.endLine();
        if (m.colVisible(kPrizeOwed)) {
            out.text("Less Chgs");
            rightAt(out, 10, 6, Format(amount(m, row, kPrizeOwed), "###0.00"));
        }
        out.tab(17).text("Total");
        rightAt(out, 25, 7, Format(amount(m, row, kPrizeTotal), "###0.00"));
        out.endLine();
        // The empty sixth line, which Label5160 steps over between labels.
        out.endLine();
    }
    if (m.Grid.Rows() > 1) {
        m.Grid.setRow(1);
        m.Grid.setCol(1);
    }
    return out.take();
}

// Six lines, as tall as a real label, so that a test print leaves the label stock in step.
QByteArray TestLabel()
{
    plat::ReportLineWriter out;
    for (int i = 0; i < 5; ++i)
        out.text(QString(kLabelWidth, u'X')).endLine();
    out.text(" ").endLine();
    return out.take();
}

// The bytes go out as they are. A failure has already been shown to the user when this returns
// false, so the caller need not report it again.
bool SendToPort(const QString& port, const QByteArray& bytes)
{
    const QString device = PortDevice(port);
    QString error;
    if (plat::writeToPort(device, bytes, &error))
        return true;
    QString prompt = QStringLiteral("The labels could not be sent to %1 (%2)").arg(port.trimmed(), device);
    if (!error.isEmpty())
        prompt += QStringLiteral("\n\n") + error;
    plat::MsgBox(prompt, plat::MB_OK + plat::MB_ICONEXCLAMATION);
    return false;
}

// Cuts the file into labels of five lines, then prints them three by three. labelCount is an upper
// limit and may be larger than the number of labels in the file; the missing ones stay empty and
// end the loop.
void Label5160(const QByteArray& labelFile, int labelCount, plat::ReportLineWriter& out)
{
    QString text = plat::fromWin1252(labelFile);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // The last line end leaves an empty piece after it: "a\nb\n" splits into "a", "b" and "".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    using Label = std::array<QString, 5>;
    std::vector<Label> labels(static_cast<size_t>(std::max(0, labelCount)));
    qsizetype next = 0;
    for (Label& label : labels) {
        for (QString& line : label)
            line = next < lines.size() ? lines[next++] : QString();
        ++next; // the empty sixth line
    }
    const Label empty;
    // Numbers run from 1. A number past the end gives an empty label, so the last group may ask
    // for more than there are: with 4 labels the second group asks for 4, 5 and 6.
    const auto label = [&](int number) -> const Label& {
        return number >= 1 && number <= labelCount ? labels[static_cast<size_t>(number - 1)] : empty;
    };
    const auto blank = [](const Label& l) {
        return std::all_of(l.begin(), l.end(), [](const QString& s) { return s.trimmed().isEmpty(); });
    };

    int groupsOnPage = 0;
    for (int first = 1; first <= labelCount; first += 3) {
        // A group past the last label would only print empty labels (a blank page after a
        // full one).
        if (blank(label(first)))
            break;
        // Ten groups of five lines with nine gaps of four make 86 lines on a full page.
        if (groupsOnPage == 10) {
            out.formFeed();
            groupsOnPage = 0;
        } else if (groupsOnPage > 0) {
            for (int i = 0; i < 4; ++i)
                out.endLine();
        }
        // The columns are 36 apart, which leaves room for a label line of 31.
        for (size_t k = 0; k < 5; ++k)
            out.tab(2).text(label(first)[k]).tab(38).text(label(first + 1)[k]).tab(74).text(label(first + 2)[k]).endLine();
        ++groupsOnPage;
        // A written label has "Total" on its fifth line, so an empty one in the third place means
        // the labels have run out.
        if (label(first + 2)[4].trimmed().isEmpty())
            break;
    }
}

namespace {

// A file already there is used under the name found; otherwise this is the path at which to create
// it.
QString labelFilePath()
{
    const QString found = plat::findFile(QDir::currentPath(), kLabelFile);
    return found.isEmpty() ? QDir(QDir::currentPath()).filePath(kLabelFile) : found;
}

} // namespace

bool PrepareAveryLabels(PrizeFundModel& m)
{
    const QString path = labelFilePath();
    QString error;
    if (!plat::replaceFile(path, PrintSingleWideLabels(m), &error)) {
        ShowNotSaved(path, error);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowNotRead(path, file.errorString());
        return false;
    }
    const QByteArray labels = file.readAll();
    file.close();
    OpenScreenTxt();
    // Rows() also counts the heading row and the hidden rows, so it is at least the number of
    // labels written; Label5160 stops at the first empty one.
    Label5160(labels, m.Grid.Rows(), ScreenTxt());
    CloseScreenTxt();
    return !ReportBufferFailed();
}

// A failed delete is passed over: the file is only scratch, and PrepareAveryLabels replaces it.
void RemoveLabelFile()
{
    const QString found = plat::findFile(QDir::currentPath(), kLabelFile);
    if (!found.isEmpty() && QFileInfo(found).isFile())
        QFile::remove(found);
}
