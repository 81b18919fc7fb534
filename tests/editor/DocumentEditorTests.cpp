// The document editor without its window: the start on the report buffer, opening and saving in
// the formats, the HTML wrapping, when the closing keeps the print settings, and the failures.
#include "editor/DocumentEditor.h"

#include "core/State.h"
#include "editor/PrintSettings.h"
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/Unprivileged.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using tnxtest::MessageScript;
using tnxtest::TempLeagueFolder;

namespace {

// Drives the document editor through a window that answers file questions from lists and counts
// closings. The fixture gives each test its own league folder with a text report and one print
// settings record, after resetting the shared globals. A test sets the globals it needs, opens or
// loads a document, edits it, then saves or closes. The results are read back from the files and
// from globals such as RetCode and ReportName, because the editor reports through both.
// ReportIsText must be set before SetupEditor: at -1 Screen.Txt is opened, at 0 Screen.Rtf.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The window's questions answered from a list; "" is Cancel.
class ScriptedWindow : public EditorWindowPort {
public:
    // Each answer is used once and in order. A list that has run out keeps answering Cancel, so a
    // question the test did not plan for cannot block it.
    QStringList openNames, saveNames, htmNames;
    int closed = 0;
    QString askOpenFileName() override { return openNames.isEmpty() ? QString() : openNames.takeFirst(); }
    QString askSaveFileName() override { return saveNames.isEmpty() ? QString() : saveNames.takeFirst(); }
    QString askSaveHtmFileName() override { return htmNames.isEmpty() ? QString() : htmNames.takeFirst(); }
    void closeWindow() override { ++closed; }
};

class DocumentEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Has to come before the assignments below, which would otherwise be wiped by the reset.
        ResetSharedState();
        LeagueConst.LeagueName = QStringLiteral("Tuesday Mixed");
        LeagueConst.PrintIniState = 2;
        NumTeams = 8;
        PrintoutNo = 23;
        ReportIsText = -1;
        writeFile(folder.filePath("Screen.Txt"), "TEAM STANDINGS\r\nLions     12\r\n");
        // A kept, sound record for the printout: Arial 12, 100 %, the first record read back.
        PrintIniRec rec{};
        // Fills the whole record first, using the team count set above; the font is then laid over
        // the defaults.
        SetPrintIniDefaults(rec, 23, NumTeams);
        rec.FontName = QStringLiteral("Arial");
        rec.FontSize = 12;
        ASSERT_TRUE(WritePrintIniRecord(23, rec));
        kept = fileBytes(folder.filePath("PrintIniNx.Ini"));
    }
    QByteArray file(const QString& name) const { return fileBytes(folder.filePath(name)); }

    TempLeagueFolder folder;
    ScriptedWindow window;
    // The settings file byte for byte as SetUp left it. Tests compare against it to prove nothing
    // was written, and write it back between cases.
    QByteArray kept;
};

} // namespace

TEST(FileTypeOf, ExtensionsWithoutRegardToCaseAndTheRtfMark)
{
    const std::pair<const char*, plat::DocFormat> cases[] = {
        {"Screen.Rtf", plat::DocFormat::Rtf}, {"a.RTF", plat::DocFormat::Rtf},  {"page.htm", plat::DocFormat::Html},
        {"page.Html", plat::DocFormat::Html}, {"x.DOC", plat::DocFormat::Word}, {"Sheet.pdf", plat::DocFormat::Pdf},
        {"Screen.Txt", plat::DocFormat::Text}, {"noext", plat::DocFormat::Text}};
    for (const auto& [name, format] : cases) {
        // Neither possible result is 5, so a call that left the mark untouched would fail for
        // every name in the table.
        PrintIni.WasRtf = 5;
        EXPECT_EQ(FileTypeOf(QString::fromLatin1(name)), format) << name;
        EXPECT_EQ(PrintIni.WasRtf, format == plat::DocFormat::Rtf ? -1 : 0) << name;
    }
}

TEST_F(DocumentEditorTest, ATextReportOpensFromScreenTxtAndClosesIntoScreenRtfWithItsPage)
{
    // Taken before the editor opens the report, to show later that closing writes Screen.Rtf and
    // leaves the text file alone.
    const QByteArray txt = file("Screen.Txt");
    DocumentEditor editor(&window);
    ASSERT_TRUE(editor.SetupEditor());
    EXPECT_EQ(editor.caption(), "SCREEN.TXT");
    EXPECT_EQ(editor.filePath(), folder.filePath("Screen.Txt"));
    EXPECT_TRUE(editor.textVisible());
    EXPECT_EQ(MeasureUnit, 1);
    // The record's font on the whole report, bold off.
    editor.selectAll();
    EXPECT_EQ(editor.fontName(), "Arial");
    EXPECT_EQ(editor.fontSize(), 12);
    EXPECT_EQ(editor.bold(), FontState::Off);
    // The insertion below must land in front of the report and not replace it, so the selection
    // over the whole text is given up first.
    editor.collapseSelection();

    editor.document().insertText(QStringLiteral("Edited "));
    ASSERT_TRUE(editor.Close());
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(file("Screen.Txt"), txt);
    // A separate document reads the file, so the checks see what was really stored and not what
    // the editor still holds in memory.
    plat::TextDocument back;
    ASSERT_TRUE(back.loadFile(folder.filePath("Screen.Rtf"), plat::DocFormat::Rtf));
    EXPECT_TRUE(back.text().startsWith("Edited TEAM STANDINGS\nLions     12")) << back.text().toStdString();
    // The width is in twips, 1440 to the inch: 12240 / 1440 = 8.5 inches.
    EXPECT_EQ(back.page().paperWidth, 12240);
    EXPECT_EQ(back.page().marginLeft, PrintIni.MarginLeft);
    EXPECT_EQ(back.page().marginBottom, PrintIni.MarginBottom);
    // The closing kept the settings: the record's font, written back unchanged in substance.
    PrintIniRec rec{};
    ASSERT_TRUE(ReadPrintIniRecord(23, rec));
    EXPECT_EQ(rec.FontSize, 12);
}

TEST_F(DocumentEditorTest, SaveAsHtmWrapsOnceEscapedWithTheLeagueNameIntoPlainText)
{
    DocumentEditor editor(&window);
    ASSERT_TRUE(editor.document().load("ABC", plat::DocFormat::Text));
    // Two names for two saves: the second save must give the same bytes as the first, not a page
    // wrapped inside another page.
    window.htmNames = QStringList{folder.filePath("Screen.Htm"), folder.filePath("Again.htm")};
    ReportName = QStringLiteral("Team Standings");
    editor.FileSaveAsHtm();
    // The league name goes into the title with the trailing blanks of its fixed-width field,
    // although it was assigned without them.
    const QByteArray once = "<HTML>\r\n<HEAD>\r\n<TITLE>Tuesday Mixed                 </TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                            "<PRE>\r\nABC</PRE>\r\n</BODY>\r\n</HTML>\r\n";
    EXPECT_EQ(file("Screen.Htm"), once);
    EXPECT_TRUE(editor.htmlAdded());
    EXPECT_EQ(ReportName, "");
    EXPECT_EQ(editor.caption(), folder.filePath("Screen.Htm").toUpper());
    EXPECT_TRUE(editor.skipSettingsSave());

    editor.FileSaveAsHtm();
    EXPECT_EQ(file("Again.htm"), once);

    // A new document is wrapped afresh, its marks escaped.
    editor.FileNew();
    // The mark belongs to the document. If it survived FileNew, the next page would be saved
    // without its HTML frame.
    EXPECT_FALSE(editor.htmlAdded());
    // The ampersand and both brackets must each come out as one entity. Escaping the ampersand
    // last would also change the entities already made for the brackets.
    editor.document().insertText(QStringLiteral("A&W <1>"));
    window.htmNames = QStringList{folder.filePath("Escaped.htm")};
    editor.FileSaveAsHtm();
    EXPECT_TRUE(file("Escaped.htm").contains("<PRE>\r\nA&amp;W &lt;1&gt;</PRE>\r\n"));
}

TEST_F(DocumentEditorTest, OnlyTheToolBarsSaveLeavesTheSettingsToTheClosing)
{
    writeFile(folder.filePath("Other.txt"), "other\r\n");
    struct Case {
        const char* what;
        std::function<void(DocumentEditor&)> act;
        // Whether closing after this action writes the new font size into the settings record.
        bool writes;
    };
    const Case cases[] = {
        {"File New", [](DocumentEditor& e) { e.FileNew(); }, false},
        {"File Open", [&](DocumentEditor& e) {
             window.openNames = QStringList{folder.filePath("Other.txt")};
             e.FileOpen(true);
         }, false},
        {"tool bar Open, cancelled", [](DocumentEditor& e) { e.FileOpen(false); }, false},
        {"File Save", [](DocumentEditor& e) { e.FileSave(); }, false},
        {"tool bar Save", [](DocumentEditor& e) { e.FileSaveProc(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case that writes changes this file, so every round starts again from the same
        // record.
        writeFile(folder.filePath("PrintIniNx.Ini"), kept);
        DocumentEditor editor(&window);
        ASSERT_TRUE(editor.SetupEditor());
        // The stored size is 12. Changing it to 14 makes a write by the closing visible in the
        // record.
        editor.setFontSize(14);
        c.act(editor);
        editor.Close();
        PrintIniRec rec{};
        ASSERT_TRUE(ReadPrintIniRecord(23, rec));
        if (c.writes)
            EXPECT_EQ(rec.FontSize, 14);
        else
            EXPECT_EQ(file("PrintIniNx.Ini"), kept);
    }
}

TEST_F(DocumentEditorTest, SaveWritesTheRealFileUnderItsCapitalCaption)
{
    // Replaces the fixture's -1, so the editor starts on the rich text file made just below.
    ReportIsText = 0;
    plat::TextDocument report;
    report.load("Standings", plat::DocFormat::Text);
    ASSERT_TRUE(report.saveFile(folder.filePath("Screen.Rtf"), plat::DocFormat::Rtf));
    DocumentEditor editor(&window);
    ASSERT_TRUE(editor.SetupEditor());
    EXPECT_EQ(editor.caption(), "SCREEN.RTF");
    editor.document().insertText(QStringLiteral("Week 3 "));
    editor.FileSave();
    EXPECT_EQ(editor.caption(), "SCREEN.RTF");
    // The caption is in capitals but the file keeps its spelling. Saving under the caption would
    // add a SCREEN.RTF where the file system tells case apart, and this list would show it.
    EXPECT_EQ(folder.dir().entryList(QDir::Files, QDir::Name),
              (QStringList{"PrintIniNx.Ini", "Screen.Rtf", "Screen.Txt"}));
    EXPECT_TRUE(file("Screen.Rtf").contains("Week 3 Standings"));

    // A new document is "Untitled": its Save asks, and a cancelled question writes nothing.
    const QByteArray saved = file("Screen.Rtf");
    editor.FileNew();
    EXPECT_EQ(editor.caption(), "Untitled");
    editor.document().insertText(QStringLiteral("New"));
    // No save name is queued, so the question is answered with Cancel; the earlier file and the
    // caption must both stay as they were.
    editor.FileSave();
    EXPECT_EQ(file("Screen.Rtf"), saved);
    EXPECT_EQ(editor.caption(), "Untitled");
}

TEST_F(DocumentEditorTest, AQuotedNameOpensWithoutItsQuotes)
{
    writeFile(folder.filePath("My Report.txt"), "quoted\r\n");
    DocumentEditor editor(&window);
    // The name has no folder, so it is looked up in the current one, the league folder.
    ASSERT_TRUE(editor.FileOpenProc(QStringLiteral("\"My Report.txt\"")));
    EXPECT_EQ(editor.caption(), "MY REPORT.TXT");
    EXPECT_EQ(editor.document().text(), "quoted");
}

TEST_F(DocumentEditorTest, AFailedOpeningIsToldClosesAndTheClosingKeepsNothing)
{
    // An older report that the closing would overwrite if it saved after a failed opening.
    writeFile(folder.filePath("Screen.Rtf"), "{\\rtf1 old}");
    writeFile(folder.filePath("Letter.doc"), "PK not rich text");
    const QByteArray rtf = file("Screen.Rtf");
    struct Case {
        const char* what;
        // Answers whether the opening succeeded. The second case has to ask openFailed and turn it
        // round.
        std::function<bool(DocumentEditor&)> open;
        QString told;
    };
    const Case cases[] = {
        {"the report is missing",
         [&](DocumentEditor& e) {
             QFile::remove(folder.filePath("Screen.Txt"));
             return e.SetupEditor();
         },
         folder.filePath("Screen.Txt") + "\r\nNo such file or directory"},
        {"a Word file that is no rich text",
         [&](DocumentEditor& e) {
             window.openNames = QStringList{folder.filePath("Letter.doc")};
             e.FileOpen(true);
             return !e.openFailed();
         },
         folder.filePath("Letter.doc") + "\r\n" + plat::kWordNotReadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case deletes the report, so it is written again for each round; the counter
        // and globals below are likewise shared between rounds.
        writeFile(folder.filePath("Screen.Txt"), "TEAM STANDINGS\r\n");
        window.closed = 0;
        ReportName = QStringLiteral("Team Standings");
        RetCode = 0;
        DocumentEditor editor(&window);
        MessageScript msgs;
        EXPECT_FALSE(c.open(editor));
        EXPECT_EQ(msgs.prompts(), QStringList{c.told});
        EXPECT_EQ(ReportName, "");
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(window.closed, 1);
        // Closing after the failure must keep the code 27 and write neither the settings nor the
        // report.
        editor.Close();
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(file("PrintIniNx.Ini"), kept);
        EXPECT_EQ(file("Screen.Rtf"), rtf);
    }
}

TEST_F(DocumentEditorTest, AFailedSaveIsToldAndTheOldFileStays)
{
    DocumentEditor editor(&window);
    ASSERT_TRUE(editor.SetupEditor());
    // A folder of its own beside the league (the league folder is closed to other users).
    QTemporaryDir other;
    const QString blocked = other.path();
    writeFile(blocked + "/Kept.rtf", "old");
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Root may write regardless of permission bits, so the save runs without those rights. The
    // code tells the outcomes apart: 0 saved, 1 refused, 3 the folder could not be locked. The
    // messages travel back in the byte array.
    const tnxtest::UnprivilegedRun run = tnxtest::runUnprivileged({blocked}, [&](QByteArray& told) {
        if (!QFile::setPermissions(blocked, QFile::ReadOwner | QFile::ExeOwner))
            return 3;
        MessageScript msgs;
        const bool saved = editor.SaveFile(blocked + "/Kept.rtf");
        told = msgs.prompts().join(u'|').toUtf8();
        QFile::setPermissions(blocked, writable);
        return saved ? 0 : 1;
    });
    // Repeated here in case the run ended before its own restore; the temporary folder must be
    // writable again for its contents to be removed.
    QFile::setPermissions(blocked, writable);
    ASSERT_TRUE(run.ran) << "could not give the folder away or give up root rights";
    EXPECT_EQ(run.code, 1);
    // Only the start is compared, since the reason on the next line comes from the system.
    EXPECT_TRUE(QString::fromUtf8(run.output).startsWith(blocked + "/Kept.rtf could not be saved\r\n"))
        << run.output.toStdString();
    EXPECT_EQ(fileBytes(blocked + "/Kept.rtf"), "old");
    EXPECT_EQ(editor.caption(), "SCREEN.TXT");
}
