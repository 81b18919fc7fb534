// The page view ("Preview") and the simple viewer: their pages and settings, the page view's
// "&Files" items and the dialog it keeps in view, and the simple viewer's loading through
// ShowReport and its load failure.
#include "editor/ui/frmPreview.h"
#include "editor/ui/frmSimpleEditor.h"

#include "core/Requests.h"
#include "core/State.h"
#include "core/ui/frmLoadData.h"
#include "editor/PrintSettings.h"
#include "platform/Fonts.h"
#include "platform/TextDocument.h"
#include "platform/ui/TextControl.h"
#include "reports/ReportBuffer.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Delivers the pending deferred deletes of all objects and no other events. A window given to
// deleteLater() stays alive until this runs, because no event loop turns between the steps of a
// test.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The page view, the simple viewer and the load dialog live outside the fixture, so TearDown
// unloads all three, even when an ASSERT has left the test early, and flushes the deletes last.
class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        plat::installFontSubstitutions();
        tnxtest::LeagueBuilder().teams(4).positions(3).subs(2).weeks(2).build();
        QFile::remove(QDir::current().filePath("PrintIniNx.Ini"));
    }
    void TearDown() override
    {
        UnloadPreview();
        UnloadSimpleViewer();
        UnloadLoadData();
        flushDeletes();
    }

    // A two-page report in both buffer files.
    static void writeBuffer()
    {
        // Both buffer files are opened before any text goes in. The form feed at the head of the
        // second line is what starts page two, hence the page count of 2 in the tests.
        SetBlackPars();
        OpenScreenRtf();
        OpenScreenTxt();
        ScreenTxt().text(u"Report page one").endLine();
        ScreenTxt().text(u"\fReport page two");
        ScreenTxt().endLine();
        FinishTxtToRtf();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

} // namespace

TEST_F(PageViewTest, ASheetLaidOutWithRecordOneOrKindOnesDefaultsAndNoFileMade)
{
    PrintIniRec kept {};
    // The sound record starts from the defaults, so only the four fields set below can tell it
    // from them, among them a page wider than high.
    SetPrintIniDefaults(kept, 1, NumTeams);
    kept.MarginLeft = 720;
    kept.PageWidth = 15840;
    kept.PageHeight = 12240;
    kept.TextOption = 3;
    PrintIniRec defaults {};
    SetPrintIniDefaults(defaults, 1, NumTeams);
    struct Case {
        const char* what;
        bool write;
        PrintIniRec rec;
        PrintIniRec want;
    };
    const Case cases[] = {
        {"no settings file", false, {}, defaults},
        {"an all-zero record", true, PrintIniRec {}, defaults},
        {"a sound record", true, kept, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(QDir::current().filePath("PrintIniNx.Ini"));
        if (c.write) {
            ASSERT_TRUE(WritePrintIniRecord(1, c.rec));
        }
        writeBuffer();
        // Set to 0 so that the 1 read afterwards can only come from PreviewForm().
        MeasureUnit = 0;
        frmPreview& view = PreviewForm();
        EXPECT_EQ(MeasureUnit, 1);
        EXPECT_EQ(view.TXTextControl1->viewMode(), plat::ViewMode::PageLayout);
        ASSERT_TRUE(view.LoadScreen());
        EXPECT_EQ(view.pageCount(), 2);
        const plat::RtfPage page = view.TXTextControl1->document()->page();
        EXPECT_EQ(page.paperWidth, static_cast<int>(c.want.PageWidth));
        EXPECT_EQ(page.paperHeight, static_cast<int>(c.want.PageHeight));
        EXPECT_EQ(page.marginLeft, static_cast<int>(c.want.MarginLeft));
        EXPECT_EQ(page.marginBottom, static_cast<int>(c.want.MarginBottom));
        EXPECT_EQ(view.TXTextControl1->document()->textOption(), c.want.TextOption);
        // The file exists exactly when the case wrote it, so showing the sheet with defaults must
        // create none.
        EXPECT_EQ(QFile::exists(QDir::current().filePath("PrintIniNx.Ini")), c.write);
        UnloadPreview();
        // The view has to be really gone before the next pass, which must build a new one from its
        // own settings.
        flushDeletes();
        EXPECT_EQ(PreviewFormIfLoaded(), nullptr);
    }
}

TEST_F(PageViewTest, ExitClosesTheViewAndReloadsNothing)
{
    writeBuffer();
    frmPreview& view = PreviewForm();
    view.showView();
    ASSERT_TRUE(view.LoadScreen());
    bool closing = false;
    view.onClosing = [&] { closing = true; };
    // Week 7 does not occur in the league of two weeks built by SetUp, so a reload on Exit would
    // show as a change.
    WeekFile = QStringLiteral("01Sep14.Tql");
    WeekNo = 7;
    view.mnuFiles[15]->trigger();
    flushDeletes();
    EXPECT_EQ(PreviewFormIfLoaded(), nullptr);
    EXPECT_TRUE(closing);
    EXPECT_EQ(WeekFile, "01Sep14.Tql");
    EXPECT_EQ(WeekNo, 7);
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST_F(PageViewTest, OpenShowsTheLoadDialogWithOnlyItsPreviewAndFileChoice)
{
    frmPreview& view = PreviewForm();
    tnxtest::ModalScript modal;
    // The script is set before the trigger, because the dialog is modal and trigger() returns only
    // after the lambda has rejected it.
    modal.expect("frmLoadData", [](QDialog& d) {
        auto& load = static_cast<frmLoadData&>(d);
        // isHidden() tells whether the button itself was hidden, whatever the state of its
        // parents.
        EXPECT_TRUE(load.Command1->isHidden());
        EXPECT_TRUE(load.Command2->isHidden());
        EXPECT_TRUE(load.Command3->isHidden());
        EXPECT_TRUE(load.Command4->isHidden());
        EXPECT_FALSE(load.Command5->isHidden());
        d.reject();
    });
    view.mnuFiles[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    flushDeletes();
    // The next user of the load dialog gets all of its buttons.
    EXPECT_EQ(LoadDataFormIfLoaded(), nullptr);
    EXPECT_EQ(PreviewFormIfLoaded(), &view);
}

TEST_F(PageViewTest, TheDialogInViewComesForwardOnTheTextAndGoesOnceWhenThePointerLeavesIt)
{
    frmPreview& view = PreviewForm();
    view.showView();
    frmLoadData& load = LoadDataForm();
    load.show();
    // With operation 2 the first pointer move over the form hides the dialog. Further moves do
    // nothing until a Leave event arrives, which arms the hiding again.
    OperationCode = 2;
    view.Form_MouseMove();
    EXPECT_FALSE(load.isVisible()) << "to the back: hidden";
    view.TXTextControl1_MouseDown();
    EXPECT_TRUE(load.isVisible());
    view.Form_MouseMove(); // still in the same band: nothing more
    EXPECT_TRUE(load.isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
    view.Form_MouseMove();
    EXPECT_FALSE(load.isVisible());
    view.TXTextControl1_Click();
    EXPECT_TRUE(load.isVisible());
    // Another operation leaves it alone.
    OperationCode = 1;
    QCoreApplication::sendEvent(&view, &leave);
    view.Form_MouseMove();
    EXPECT_TRUE(load.isVisible());
}

TEST_F(PageViewTest, TheSimpleViewerShowsTheSheetAsRichTextAndOtherReportsAsText)
{
    writeBuffer();
    // The choice is padded with blanks to 60 characters, here 13 and 47 blanks, and ShowReport has
    // to recognise it in that form.
    LeagueConst.EditorChoice = QStringLiteral("SIMPLE EDITOR").leftJustified(60);
    LeagueConst.AskEditor = 0;
    struct Case {
        const char* report;
        const char* caption;
    };
    for (const Case c : {Case {"Standing Sheet", "SCREEN.RTF"}, Case {"Alt Standing Sheet", "SCREEN.RTF"},
                         Case {"Lane Efficiency", "SCREEN.TXT"}}) {
        SCOPED_TRACE(c.report);
        ReportName = c.report;
        MeasureUnit = 0;
        ShowReport(); // returns at once: the viewer is modeless
        // Looked up anew on each pass, as the viewer of the pass before is still open when
        // ShowReport runs again.
        frmSimpleEditor* viewer = SimpleViewerIfOpen();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->windowTitle(), c.caption);
        EXPECT_EQ(viewer->pageCount(), 2);
        EXPECT_EQ(MeasureUnit, 1);
        const plat::TextDocument& doc = *viewer->TXTextControl1->document();
        EXPECT_EQ(doc.page(), (plat::RtfPage {12240, 15840, 360, 360, 360, 720, false}));
        EXPECT_EQ(doc.textOption(), 0);
        EXPECT_EQ(doc.italic(), plat::FontState::Off);
        EXPECT_TRUE(doc.text().contains("Report page one"));
    }
    SimpleViewerIfOpen()->mnuFiles[3]->trigger();
    flushDeletes();
    EXPECT_EQ(SimpleViewerIfOpen(), nullptr);
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST_F(PageViewTest, AnUnreadableBufferIsToldAndTheSimpleViewerCloses)
{
    writeBuffer();
    // The file has to go first, since mkdir() fails where a file of that name exists. The folder
    // then passes a test for existence but cannot be read as a file, which forces the load
    // failure.
    QFile::remove(QDir::current().filePath("Screen.Txt"));
    ASSERT_TRUE(QDir::current().mkdir("Screen.Txt")); // there, but no file to read
    ReportName = "Lane Efficiency";
    // Zero beforehand, so the 27 must come from the failed load. No deletes are flushed below: the
    // viewer has to count as closed as soon as the call returns.
    RetCode = 0;
    ShowSimpleViewer();
    EXPECT_EQ(msgs.prompts().size(), 1);
    EXPECT_EQ(ReportName, "");
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(SimpleViewerIfOpen(), nullptr);
}
