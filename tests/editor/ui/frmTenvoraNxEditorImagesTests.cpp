// The editor's "Images": "Insert Image" opens in the clip-art folder (else the league folder) with
// the picture formats, the picture lands 1000 twips in and 1000 twips below the top of what is in
// sight at 100 %, the help follows; Cancel says nothing; a file that is no picture is reported.
#include "editor/ui/frmTenvoraNxEditor.h"

#include "core/State.h"
#include "editor/DocumentEditor.h"
#include "editor/EditorImages.h"
#include "editor/PrintSettings.h"
#include "platform/TextDocument.h"
#include "platform/ui/TextControl.h"
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList kHelp = {
    "Moving and resizing the inserted image is possible but very tricky, so PAY CLOSE ATTENTION!!!",
    "",
    "To resize the image. Click on the image.",
    "Hold the ALT key down and drag the image larger or smaller with the resize handles at the corners",
    "",
    "To Move the image. Click on the image.",
    "Hold the ALT key down and drag the image to the new location.",
    "",
    "To delete an image Click on the image.",
    "Go to edit menu and click on Cut."};

class EditorImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ResetSharedState();
        LeagueConst.PrintIniState = 2;
        PrintoutNo = 23;
        ReportIsText = -1;
        QByteArray text;
        for (int n = 1; n <= 150; ++n)
            text += "Team " + QByteArray::number(n) + "     12\r\n";
        writeFileBytes(folder.filePath("Screen.Txt"), text);
        PrintIniRec rec {};
        SetPrintIniDefaults(rec, 23, 8);
        ASSERT_TRUE(WritePrintIniRecord(23, rec));
        // The test's clip-art folder, with a logo of 60 x 30 pixels at 96 dots an inch.
        QImage logo(60, 30, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        logo.setDotsPerMeterX(3780);
        logo.setDotsPerMeterY(3780);
        ASSERT_TRUE(logo.save(clipart.filePath("Logo.png")));
        writeFileBytes(clipart.filePath("Broken.png"), "not a picture at all");
    }
    // The next "Insert Image" chooses `file` (empty: Cancel) and tells what it showed.
    void choose(const QString& file, QStringList* filters = nullptr, QString* folderShown = nullptr)
    {
        modal.expect("CommonDialog1", [=](QDialog& d) {
            auto& f = static_cast<QFileDialog&>(d);
            EXPECT_EQ(f.windowTitle(), "Insert Image");
            EXPECT_EQ(f.fileMode(), QFileDialog::ExistingFile);
            if (filters)
                *filters = f.nameFilters();
            if (folderShown)
                *folderShown = f.directory().absolutePath();
            EXPECT_EQ(f.selectedNameFilter(), f.nameFilters().value(0));
            if (file.isEmpty()) {
                d.reject();
                return;
            }
            f.selectFile(file);
            d.accept();
        });
    }

    tnxtest::TempLeagueFolder folder;
    QTemporaryDir clipart;
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
};

} // namespace

TEST_F(EditorImages, APictureLandsAThousandTwipsInBelowTheTopInSightAndTheHelpFollows)
{
    frmTenvoraNxEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    editor.resize(900, 700);
    editor.show();
    QApplication::processEvents();
    // Scrolled down into page 2: "the top of what is in sight" is there.
    editor.TXTextControl1->verticalScrollBar()->setValue(editor.TXTextControl1->pageRect(1).top() + 100);
    const double top = editor.TXTextControl1->visibleTop();
    const double h = editor.editor().document().page().paperHeight;
    ASSERT_GT(top, h);

    QStringList filters;
    QString shown;
    choose(clipart.filePath("Logo.png"), &filters, &shown);
    editor.buttons.at(QStringLiteral("Images"))->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_TRUE(filters.value(0).startsWith("All Pictures (") && filters.value(0).contains("*.png"));
    EXPECT_TRUE(filters.contains("JPG Pictures (*.jpg)"));
    EXPECT_EQ(shown, QDir::current().absolutePath()); // no clip-art folder set: the league folder
    const auto pictures = editor.editor().document().anchoredPictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].page, 1);
    EXPECT_NEAR(pictures[0].rect.left(), 1000, 0.5);
    EXPECT_NEAR(pictures[0].page * h + pictures[0].rect.top(), top + 1000, 0.5);
    EXPECT_EQ(pictures[0].rect.size(), QSizeF(900, 450)); // 100 %
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(msgs.prompts(), QStringList {kHelp.join("\r\n")});

    // The help item shows the same lines.
    msgs.forgetShown();
    editor.item(QStringLiteral("Help|&Help Resizing, Moving and Deleting Images"))->trigger();
    EXPECT_EQ(msgs.prompts(), QStringList {kHelp.join("\r\n")});

    // Saved with the document and read back in its place.
    editor.buttons.at(QStringLiteral("Exit"))->trigger();
    plat::TextDocument saved;
    ASSERT_TRUE(saved.loadFile(folder.filePath("Screen.Rtf"), plat::DocFormat::Rtf));
    ASSERT_EQ(saved.anchoredPictures().size(), 1u);
    EXPECT_EQ(saved.anchoredPictures()[0].rect, pictures[0].rect);
    const plat::Picture kept = saved.anchoredPictures()[0].picture;
    const int paragraph = saved.document().findBlock(saved.anchoredPictures()[0].position).blockNumber();

    // The formatting pass (the editor's start and closing with no window) keeps it with its
    // paragraph, its offset and its size.
    ReportIsText = 0;
    DocumentEditor pass;
    ASSERT_TRUE(pass.SetupEditor());
    ASSERT_TRUE(pass.Close());
    plat::TextDocument formatted;
    ASSERT_TRUE(formatted.loadFile(folder.filePath("Screen.Rtf"), plat::DocFormat::Rtf));
    ASSERT_EQ(formatted.anchoredPictures().size(), 1u);
    EXPECT_EQ(formatted.anchoredPictures()[0].picture, kept);
    EXPECT_EQ(formatted.document().findBlock(formatted.anchoredPictures()[0].position).blockNumber(), paragraph);
}

TEST_F(EditorImages, CancelSaysNothingAndAFileThatIsNoPictureIsReportedWithRetCode27)
{
    frmTenvoraNxEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    choose(QString());
    editor.buttons.at(QStringLiteral("Images"))->trigger();
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_TRUE(editor.editor().document().anchoredPictures().empty());

    choose(clipart.filePath("Broken.png"));
    EXPECT_TRUE(editor.InsertPicture());
    EXPECT_EQ(RetCode, 27);
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(msgs.prompts()[0].startsWith("Cannot Insert image: " + clipart.filePath("Broken.png") + ". Error "));
    EXPECT_TRUE(msgs.prompts()[0].endsWith("."));
    EXPECT_GT(msgs.prompts()[0].size(), QString("Cannot Insert image: " + clipart.filePath("Broken.png") + ". Error .").size());
    EXPECT_TRUE(editor.editor().document().anchoredPictures().empty());
}

TEST(EditorImageFolder, TheClipArtFolderWhenItExistsElseTheLeagueFolder)
{
    QTemporaryDir art;
    struct Case {
        QString setting;
        QString shown;
    };
    for (const Case& c : {Case {art.path(), art.path()}, Case {"", "/league"}, Case {"   ", "/league"},
                          Case {art.filePath("missing"), "/league"}}) {
        SCOPED_TRACE(c.setting.toStdString());
        EXPECT_EQ(ClipArtStartFolder(c.setting, "/league"), c.shown);
    }
}
