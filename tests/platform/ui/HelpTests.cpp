// Help by context id over our own pages.
#include "support/QtPrint.h"

#include "platform/ui/Help.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Runs the help functions against a small folder of pages that is written afresh for each test.
// SetUp points the module at that folder, and TearDown closes the window and clears the folder,
// because both are shared by the whole program and would otherwise carry over into the next test.
class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        write("index.html", "<html><head><title>Contents</title></head><body>All topics</body></html>");
        write("42.html", "<html><head><title>Pairing the teams</title></head><body>Pair the teams of a league night.</body></html>");
        write("7.html", "<html><head><title>Saving</title></head><body>Save the week of the league.</body></html>");
        plat::setHelpFolder(dir.path());
    }
    void TearDown() override
    {
        plat::closeHelp();
        plat::setHelpFolder(QString());
    }
    void write(const QString& name, const QByteArray& text)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Gives an empty string when no browser is open, so a comparison fails instead of
    // dereferencing null.
    static QString shownPage()
    {
        QTextBrowser* b = plat::helpBrowser();
        return b ? b->source().fileName() : QString();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Help, TopicByIdAndContentsInOneWindow)
{
    EXPECT_EQ(plat::helpBrowser(), nullptr);
    plat::showHelpTopic(42);
    EXPECT_EQ(shownPage(), "42.html");
    // Kept to show further down that later topics reuse this same window.
    QTextBrowser* first = plat::helpBrowser();
    EXPECT_TRUE(first->toPlainText().contains("Pair the teams"));

    plat::showHelpTopic(4810); // no page of its own
    EXPECT_EQ(shownPage(), "index.html");
    plat::showHelpContents();
    EXPECT_EQ(shownPage(), "index.html");
    EXPECT_EQ(plat::helpBrowser(), first);

    plat::closeHelp();
    EXPECT_EQ(plat::helpBrowser(), nullptr);
}

TEST_F(Help, SearchFindsThePagesHoldingEveryWord)
{
    // Page 7 comes before page 42, whereas sorting the file names as text would put "42.html"
    // first.
    EXPECT_EQ(plat::searchHelp("league"), (QStringList{"7.html", "42.html"}));
    // Case is ignored and both words must occur: page 7 has "league" but not "night".
    EXPECT_EQ(plat::searchHelp("LEAGUE night"), QStringList{"42.html"});
    EXPECT_TRUE(plat::searchHelp("strike").isEmpty());
    // A blank query finds nothing, rather than matching every page.
    EXPECT_TRUE(plat::searchHelp("  ").isEmpty());

    plat::showHelpSearch();
    ASSERT_NE(plat::helpBrowser(), nullptr);
}

TEST_F(Help, MissingFolderSaysWhereThePagesWereLookedFor)
{
    plat::setHelpFolder(dir.filePath("gone"));
    // The window still opens when the folder is missing, and shows the explanation in place of a
    // page.
    plat::showHelpTopic(42);
    ASSERT_NE(plat::helpBrowser(), nullptr);
    EXPECT_TRUE(plat::helpBrowser()->toPlainText().contains("were not found"));
}
