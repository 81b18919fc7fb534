// "Print Preview" over a text control: buttons and the page counter, one or two pages, the zoom
// modes (100 % from the week-file dialogs), the print zoom given back, and printing a range in
// copies as one job.
#include "editor/ui/frmPrintPreview.h"

#include "core/State.h"
#include "platform/Fonts.h"
#include "platform/TextDocument.h"
#include "platform/ui/TextControl.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Pixels of the picture that are not white.
int inked(QWidget* picture)
{
    // grab() paints the widget on the spot, so the count needs no event loop. A pixel that is not
    // pure white counts, soft glyph edges included; a blank page gives 0.
    const QImage image = picture->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++count;
    return count;
}

class PrintPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        plat::installFontSubstitutions();
        control.resize(400, 300);
        // The control shares this document with the fixture; pages() later loads into the same
        // object instead of setting a new one.
        control.setDocument(doc);
    }

    // A document of `pages` pages, "Page n" on each.
    void pages(int count)
    {
        // For 3 pages the text is Page 1, a line end, a form feed, Page 2 and so on. No form feed
        // goes before the first page or after the last, so two breaks give three pages.
        QByteArray text;
        for (int n = 1; n <= count; ++n)
            text += (n > 1 ? "\f" : "") + QByteArray("Page ") + QByteArray::number(n) + "\r\n";
        ASSERT_TRUE(doc->load(text, plat::DocFormat::Text));
        // The control has to be told, because the text was changed directly in the document it
        // already holds.
        control.documentReplaced();
        ASSERT_EQ(doc->pageCount(), count);
    }

    // Opens the preview and runs `driver` in it.
    void preview(const std::function<void(frmPrintPreview&)>& driver)
    {
        // The preview is modal: the script is set first, ShowPreview() blocks while the driver
        // runs inside it, and the click on Close lets it return. The captures by reference stay
        // valid for that reason. A driver may add a further expected dialog of its own.
        modal.expect("frmPrintPreview", [&](QDialog& d) {
            auto& p = static_cast<frmPrintPreview&>(d);
            p.resize(900, 700);
            driver(p);
            p.btnClose->click();
        });
        frmPrintPreview form;
        form.ShowPreview(control);
        EXPECT_EQ(modal.pending(), 0);
    }

    std::shared_ptr<plat::TextDocument> doc = std::make_shared<plat::TextDocument>();
    plat::TextControl control;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(PrintPreviewTest, OnePageOffersNoPagingAndCountsOneOfOne)
{
    pages(1);
    preview([](frmPrintPreview& p) {
        EXPECT_EQ(p.windowTitle(), "Print Preview");
        EXPECT_FALSE(p.btnNext->isEnabled());
        EXPECT_FALSE(p.btnPrevious->isEnabled());
        EXPECT_FALSE(p.btnPages->isEnabled());
        EXPECT_TRUE(p.btnZoomIn->isEnabled());
        // The first view already shows the whole page, so there is nothing to zoom out to.
        EXPECT_FALSE(p.btnZoomOut->isEnabled());
        EXPECT_EQ(p.lblPage->text(), "Page 1 of 1");
        EXPECT_GT(inked(p.picPage1), 0);
    });
}

TEST_F(PrintPreviewTest, TwoPagesOnTheLastLeaveTheRightOneBlank)
{
    pages(3);
    preview([](frmPrintPreview& p) {
        EXPECT_TRUE(p.btnPages->isEnabled());
        p.btnPages->click();
        EXPECT_EQ(p.btnPages->text(), "One Page");
        EXPECT_TRUE(p.picPage2->isVisible());
        EXPECT_EQ(p.picPage1->size(), p.picPage2->size());
        EXPECT_GT(inked(p.picPage2), 0) << "page 2 on the right";
        if (!qEnvironmentVariableIsEmpty("TNX_PREVIEW_SCREENSHOT"))
            p.grab().save(qEnvironmentVariable("TNX_PREVIEW_SCREENSHOT"));
        // Next moves by one page even with two shown: the left picture goes from page 1 to 2 to 3,
        // and the right one would then need page 4.
        p.btnNext->click();
        p.btnNext->click();
        EXPECT_EQ(p.lblPage->text(), "Page 3 of 3");
        EXPECT_FALSE(p.btnNext->isEnabled());
        EXPECT_GT(inked(p.picPage1), 0);
        EXPECT_EQ(inked(p.picPage2), 0) << "no fourth page";
        p.btnPages->click();
        EXPECT_EQ(p.btnPages->text(), "&Two Pages");
        EXPECT_FALSE(p.picPage2->isVisible());
        // Enter presses the button that has the focus.
        p.btnPrevious->setFocus();
        QTest::keyClick(p.btnPrevious, Qt::Key_Return);
        EXPECT_EQ(p.lblPage->text(), "Page 2 of 3");
    });
}

TEST_F(PrintPreviewTest, ZoomModesRenderAt75And100AndThePrintZoomComesBack)
{
    pages(2);
    // 80 and 150 differ from the 75 and 100 of the zoom modes, so a value left over from the
    // preview would show after closing.
    control.setPrintZoom(80);
    control.setZoom(150);
    preview([this](frmPrintPreview& p) {
        EXPECT_EQ(p.SavedZoom, 80);
        p.btnZoomIn->click();
        EXPECT_EQ(p.ZoomMode, 1);
        EXPECT_TRUE(p.scrollV->isVisible());
        EXPECT_FALSE(p.btnPages->isEnabled());
        // grab() has the page painted in the current mode before the print zoom is read.
        p.picPage1->grab();
        EXPECT_EQ(control.printZoom(), 75);
        p.btnZoomIn->click();
        p.picPage1->grab();
        EXPECT_EQ(control.printZoom(), 100);
        EXPECT_FALSE(p.btnZoomIn->isEnabled());
        // Two clicks go from mode 2 through 1 back to 0.
        p.btnZoomOut->click();
        p.btnZoomOut->click();
        EXPECT_EQ(p.ZoomMode, 0);
        EXPECT_FALSE(p.scrollV->isVisible());
        // A click on the left page zooms in.
        p.picPage_MouseDown(0, Qt::NoModifier, 10, 10, 100, 130);
        EXPECT_EQ(p.ZoomMode, 1);
    });
    EXPECT_EQ(control.printZoom(), 80);
    EXPECT_EQ(control.zoom(), 150);
}

TEST_F(PrintPreviewTest, FromTheWeekFileDialogsTheFirstViewIs100)
{
    pages(2);
    for (int code : {2, 5}) {
        SCOPED_TRACE(code);
        // Set before preview() builds the form. The clicks then lead from mode 2 to 1 and to 2
        // again, not to 0.
        OperationCode = static_cast<int16_t>(code);
        preview([this](frmPrintPreview& p) {
            EXPECT_EQ(p.ZoomMode, 2);
            p.picPage1->grab();
            EXPECT_EQ(control.printZoom(), 100);
            p.btnZoomOut->click();
            EXPECT_EQ(p.ZoomMode, 1);
            p.btnZoomOut->click();
            EXPECT_EQ(p.ZoomMode, 2) << "the fitted view is 100 % here";
        });
    }
}

TEST_F(PrintPreviewTest, PrintingARangeInCopiesIsOneJobAndCancelOrFailurePrintNothingMore)
{
    tnxtest::TempLeagueFolder folder;
    pages(4);
    const QString pdf = folder.filePath("range.pdf");
    struct Case {
        const char* what;
        QString file;    // empty: the dialog is cancelled
        int messages;
    };
    const Case cases[] = {
        {"pages 2 to 3, two copies", pdf, 0},
        {"cancelled", QString(), 0},
        {"a file that cannot be written", folder.filePath("missing/folder/out.pdf"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves its file behind; without this the later cases could not show that
        // nothing was printed.
        QFile::remove(pdf);
        // A new script for each case starts the prompt count at zero.
        tnxtest::MessageScript msgs;
        preview([&](frmPrintPreview& p) {
            // This second script is set inside the driver, as the print dialog opens from within
            // the preview's own modal loop.
            modal.expect("CommonDialog1", [&](QDialog& d) {
                auto& dialog = static_cast<QPrintDialog&>(d);
                EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
                EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
                EXPECT_EQ(dialog.maxPage(), 4);
                if (c.file.isEmpty()) {
                    d.reject();
                    return;
                }
                QPrinter* printer = dialog.printer();
                // With PDF output the test needs no real printer and can read the pages back.
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(c.file);
                printer->setPrintRange(QPrinter::PageRange);
                printer->setFromTo(2, 3);
                printer->setCopyCount(2);
                // Accepted as it stands: the dialog's own fields would write their values back.
                d.done(QDialog::Accepted);
            });
            p.btnPrint->click();
        });
        EXPECT_EQ(msgs.prompts().size(), c.messages);
        if (c.file == pdf) {
            const QList<QStringList> got = tnxtest::pdfPages(pdf);
            // Pages 2 and 3 in two copies make 2 x 2 = 4 pages, one whole copy after the other. A
            // second job to the same file would overwrite the first and leave fewer. The size is
            // asserted because the loop below indexes the list.
            ASSERT_EQ(got.size(), 4);
            const char* want[] = {"Page 2", "Page 3", "Page 2", "Page 3"};
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(got[i].join(u' ').contains(want[i])) << i << got[i].join(u'|').toStdString();
        } else {
            EXPECT_FALSE(QFile::exists(pdf));
        }
    }
}
