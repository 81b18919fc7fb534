// File > "&Open...", a week, "&Preview": the week's standing sheet in a hidden page view, shown page
// by page at 100 % in the print preview; afterwards the page view is gone, the menus are back and
// the week loaded before is loaded still.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/ui/frmPreview.h"
#include "editor/ui/frmPrintPreview.h"
#include "platform/Fonts.h"
#include "platform/TextDocument.h"
#include "platform/ui/TextControl.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(WeekPreviewRoad, OpenAWeekPreviewItAt100AndComeBackToTheLoadedWeek)
{
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder().teams(4).positions(3).subs(2).weeks(3).build();
    const QStringList weeks = WeekFileList();
    ASSERT_GE(weeks.size(), 3);
    WeekFile = weeks.last();
    LoadConstants();
    LoadWeekFile();
    const int16_t weekNo = WeekNo;
    ASSERT_FALSE(QFile::exists(QDir::current().filePath("PrintIniNx.Ini")));
    frmTenvoraNx& window = LoadMainForm();
    window.show();
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;

    QString sheet;
    modal.expect("frmLoadData", [&](QDialog& d) {
        auto& load = static_cast<frmLoadData&>(d);
        load.File1->setCurrentRow(1);
        modal.expect("frmPrintPreview", [&](QDialog& d) {
            auto& preview = static_cast<frmPrintPreview&>(d);
            EXPECT_EQ(preview.windowTitle(), "Print Preview");
            EXPECT_EQ(preview.ZoomMode, 2);
            frmPreview* view = PreviewFormIfLoaded();
            ASSERT_NE(view, nullptr);
            EXPECT_FALSE(view->isVisible()) << "the page view stays hidden";
            EXPECT_EQ(preview.control(), view->TXTextControl1);
            EXPECT_GT(view->pageCount(), 0);
            sheet = view->TXTextControl1->document()->text();
            EXPECT_FALSE(window.mnuFileBar->menuAction()->isEnabled()) << "menus off while the view exists";
            preview.btnClose->click();
        });
        load.Command5->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(PreviewFormIfLoaded(), nullptr);
        load.Command2->click();
    });
    window.mnuFiles[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Date Bowled"))) << sheet.left(400).toStdString();
    EXPECT_EQ(WeekFile, weeks.last());
    EXPECT_EQ(WeekNo, weekNo);
    EXPECT_TRUE(window.mnuFileBar->menuAction()->isEnabled());
    EXPECT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join(u'|').toStdString();
    // The page view read its settings from a file that is not there: it made none.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("PrintIniNx.Ini")));
    UnloadMainForm();
}
