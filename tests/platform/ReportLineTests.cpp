#include "platform/ReportLine.h"

#include "platform/OldRuntime.h"

#include <gtest/gtest.h>

#include <functional>

using plat::ReportLineWriter;

namespace {

QString written(const std::function<void(ReportLineWriter&)>& write)
{
    ReportLineWriter w;
    write(w);
    return QString::fromLatin1(w.bytes());
}

} // namespace

// The layout rules every report writer follows, one case each.
TEST(ReportLine, LayoutRules)
{
    struct Case {
        const char* rule;
        QString got;
        QString expected;
    };
    const Case cases[] = {
        {"number form of 0", plat::NumberForm(0.0f), " 0"},
        {"number form of .5", plat::NumberForm(0.5f), " .5"},
        {"number form of -.25", plat::NumberForm(-0.25f), "-.25"},
        {"number form of 165.4167", plat::NumberForm(165.4167f), " 165.4167"},
        {"trimmed number form", plat::TrimmedNumber(0.5f) + u'|' + plat::TrimmedNumber(-3) + u'|' + plat::TrimmedNumber(0),
         ".5|-3|0"},
        {"bare number", written([](auto& w) { w.number(12); }), " 12 "},
        {"bare numbers of each kind", written([](auto& w) { w.number(-0.25f).numberD(2.5).number(int16_t(-7)); }),
         "-.25  2.5 -7 "},
        {"right-aligned in 2 of 123", plat::RightIn(2, 123), "23"},
        {"right-aligned in 5 of 123456", plat::RightIn(5, 123456), "23456"},
        {"right-aligned in 6 of .5", plat::RightIn(6, 0.5f), "    .5"},
        {"right-aligned text", plat::RightIn(14, QStringLiteral("555-1234")) + u'|', "      555-1234|"},
        {"left-aligned text", plat::LeftIn(7, QStringLiteral("ABC")) + u'|' + plat::LeftIn(2, QStringLiteral("ABC")),
         "ABC    |AB"},
        {"### of 0", plat::Format(0.0f, "###"), ""},
        {"#0 of 0", plat::Format(0.0f, "#0"), "0"},
        {"###.0 of 0", plat::Format(0.0f, "###.0"), ".0"},
        {"####.0 of 1234.56", plat::Format(1234.56f, "####.0"), "1234.6"},
        {"###.00 of .5", plat::Format(0.5f, "###.00"), ".50"},
        {"####.00 of 12.345", plat::Format(12.345f, "####.00"), "12.35"},
        {"###.000 of .1234", plat::Format(0.1234f, "###.000"), ".123"},
        {"##0.000 of 0", plat::Format(0.0f, "##0.000"), "0.000"},
        {"###.0000 of 165.41666", plat::Format(165.41666f, "###.0000"), "165.4167"},
        {"move to the column the line stands on",
         written([](auto& w) { w.text("ABCDEFGHIJK").tab(12).text("X"); }), "ABCDEFGHIJKX"},
        {"move left of the line", written([](auto& w) { w.text("ABCDEFGHIJK").tab(10).text("X"); }),
         "ABCDEFGHIJK\r\n         X"},
        {"move right", written([](auto& w) { w.tab(5).text("A").tab(8).text("B").endLine(); }), "    A  B\r\n"},
        {"column 0 counts as 1", written([](auto& w) { w.tab(0).text("A").tab(0).text("B"); }), "A\r\nB"},
        {"a line left open goes on", written([](auto& w) { w.text("A").tab(3).text("B").endLine().tab(2).text("C"); }),
         "A B\r\n C"},
        {"form feed without line end takes no column",
         written([](auto& w) { w.text("end").endLine().formFeed().text("League").tab(10).text("X"); }),
         "end\r\n\fLeague   X"},
        {"a text with a line end starts the next line at 1",
         written([](auto& w) { w.text("one\r\ntwo").tab(5).text("X"); }), "one\r\ntwo X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got.toStdString(), c.expected.toStdString()) << c.rule;
}

TEST(ReportLine, WindowsBytesAndContinuingAnotherText)
{
    ReportLineWriter w;
    w.continueAfter("first\r\nAB");
    EXPECT_EQ(w.column(), 3);
    w.tab(5).text(QStringView(u"Caf\u00e9 \u20ac")).endLine();
    EXPECT_EQ(w.take(), QByteArray("  Caf\xe9 \x80\r\n"));
    EXPECT_EQ(w.column(), 1);
}
