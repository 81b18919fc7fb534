// Configure > "Configure &Standing Sheet": the preview of the week's sheet with the options dialog
// over it, following the user's clicks.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "reports/ui/frmConfigurePrintouts.h"
#include "editor/ui/frmPreview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// The colour numbers of every paragraph prefix ("\cfN") the rich text holds.
QSet<QString> colours(const QByteArray& rtf)
{
    QSet<QString> out;
    // Captures a single digit after "\cf", and the set drops repeats: "\cf1 a \cf0 b \cf1 c" gives
    // {"0", "1"}.
    static const QRegularExpression cf(QStringLiteral(R"(\\cf(\d))"));
    for (const auto& m : cf.globalMatch(QString::fromLatin1(rtf)))
        out.insert(m.captured(1));
    return out;
}

// Null means either not loaded or loaded but hidden, so callers can test for "not on screen"
// without telling the two apart.
frmPreview* openPreview()
{
    frmPreview* p = PreviewFormIfLoaded();
    return p && p->isVisible() ? p : nullptr;
}

class ConfigureStandingSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        window = &LoadMainForm();
        window->show();
    }
    void TearDown() override
    {
        // A failed ASSERT can leave the options dialog open, so it is cancelled here before the
        // main form goes. No event loop runs between these calls, so pending deleteLater() objects
        // are destroyed by hand.
        if (frmConfigurePrintouts* open = ConfigurePrintoutsIfOpen())
            open->Command2_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnloadMainForm();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    frmTenvoraNx* window = nullptr;
};

} // namespace

TEST_F(ConfigureStandingSheetTest, ThePreviewFollowsTheColourChoice)
{
    tnxtest::LeagueBuilder()
        .teams(6)
        .positions(4)
        .subs(3)
        .weeks(3)
        .configure([](ConstantRec& c) { c.ColorStandings = 1; })
        .build();
    // Here trigger() returns with the dialog still open, so the test drives it directly instead of
    // queueing a modal handler.
    window->mnuCnfg[3]->trigger();

    frmConfigurePrintouts* dialog = ConfigurePrintoutsIfOpen();
    ASSERT_NE(dialog, nullptr);
    frmPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(OperationCode, 93);
    EXPECT_GT(preview->pageCount(), 0);
    EXPECT_FALSE(window->mnuFileBar->menuAction()->isEnabled()) << "menus off while the page view exists";
    // Runs only when the variable names an output file. Pending events are processed first so that
    // the windows are painted before the screen is grabbed.
    if (!qEnvironmentVariableIsEmpty("TNX_PAGEVIEW_SCREENSHOT")) {
        QCoreApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("TNX_PAGEVIEW_SCREENSHOT"));
    }
    EXPECT_TRUE(colours(fileBytes(QDir::current().filePath("Screen.Rtf"))).contains("1"));

    // Colour starts at 1, so this click turns it off and "Screen.Rtf" is rewritten at once.
    // Comparing the whole set, not just looking for "0", proves that no coloured paragraph
    // remains.
    dialog->Check4->click();
    const QByteArray black = fileBytes(QDir::current().filePath("Screen.Rtf"));
    EXPECT_EQ(colours(black), QSet<QString> {"0"});
    EXPECT_EQ(LeagueConst.ColorStandings, 0);
    EXPECT_TRUE(messages.prompts().isEmpty());

    dialog->Command1_Click();
    // Deferred deletions are flushed first, otherwise a closed form could still be found by the
    // null checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ConfigurePrintoutsIfOpen(), nullptr);
    EXPECT_EQ(openPreview(), nullptr);
    EXPECT_TRUE(window->mnuFileBar->menuAction()->isEnabled());
    // Reads the choice back from disk, since the earlier check covered only the value in memory.
    EXPECT_EQ(decodeConstantRec(fileBytes(QDir::current().filePath("Constant.Tqk"))).ColorStandings, 0);
}
