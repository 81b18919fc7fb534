// The printer drawing surface: text and its font recorded where it was printed, lines and pages,
// and a device that cannot be drawn on reported as such.
#include "platform/PrintSurface.h"
#include "support/QtPrint.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PrintSurface, RecordsPiecesLinesAndPages)
{
    plat::PrintSurface printer;
    printer.FontBold = true;
    printer.PrintText("Team");
    printer.FontUnderline = true;
    printer.PrintText(" 150");
    printer.FontUnderline = false;
    printer.EndLine();
    printer.EndLine();
    printer.Print("Wins");
    ASSERT_EQ(printer.recording().size(), 3u);
    const plat::PrintedPiece& won = printer.recording()[1];
    EXPECT_EQ(won.text, " 150");
    EXPECT_TRUE(won.underline);
    EXPECT_TRUE(won.bold);
    EXPECT_EQ(won.fontName, "Courier New");
    EXPECT_DOUBLE_EQ(won.at.x(), 4 * 10 * 20 * 0.6); // after "Team"
    EXPECT_EQ(printer.lines(), (QStringList{"Team 150", "Wins"}));
    // Lines that no longer fit go on to the next page.
    for (int i = 0; i < 100; ++i)
        printer.Print("line");
    EXPECT_EQ(printer.lines(1).first(), "line");
    EXPECT_TRUE(printer.EndDoc());
}

TEST(PrintSurface, AFileThatCannotBeWrittenFailsTheDocument)
{
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("missing/folder/form.pdf"));
    plat::PrintSurface printer(&writer);
    printer.Print("text");
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_EQ(printer.lines(), QStringList{"text"});
}
