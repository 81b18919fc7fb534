// The report's hand-over to its viewer, and Print > "Readme F&ile" from the menu to the PDF.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/Unprivileged.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include "core/Requests.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"
#include "platform/ui/TextControl.h"
#include "reports/ReportHandOff.h"
#include "reports/ReportBuffer.h"
#include "reports/ReportPages.h"
#include "reports/ui/ShowReport.h"
#include "editor/PrintSettings.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives ShowReport through the global state it reads, above all the stored editor choice,
// ReportIsText, ForceOwnEditor, ReportName and PrintoutNo, and checks where the report lands: the
// own modal editor, the simple viewer, the desktop or an outside program. The report itself
// travels as Screen.Txt and Screen.Rtf in the current folder, so each fixture test first enters a
// temporary league folder. Shell hooks record what would be opened or started. Modal dialogs run
// inside ShowReport, so their handlers have to be queued before the call, in the order the dialogs
// appear. Editor choices are padded with blanks to 60 characters, the form in which they are
// stored and compared.
QString choice(const char* keyword)
{
    return QString::fromLatin1(keyword).leftJustified(60);
}

// A relative path lands in the current folder, and an existing file is truncated. The bytes are on
// disk once the function returns, because the QFile closes as it goes out of scope. A failed
// ASSERT leaves just this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Gives each test a small league in its own folder and shell hooks that record instead of opening
// anything. The viewers and the main form outlive a ShowReport call, so they are unloaded after
// each test rather than left to the next one.
class ShowReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        tnxtest::LeagueBuilder().teams(4).positions(4).subs(2).weeks(2).build();
        // At 1, ShowReport first opens frmNameEditor to ask for the editor. Zero keeps that dialog
        // away from tests that have not queued a handler for it.
        LeagueConst.AskEditor = 0;
        // The first hook receives files handed to the desktop, and its true reports success to the
        // caller. The second, for starting a program, is left empty here and filled in by
        // OutsideEditorTest.
        plat::setShellHooks({[this](const QUrl& u) {
                                 opened << u.toLocalFile();
                                 return true;
                             },
                             {}});
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to be gone before the fixture is destroyed.
        plat::setShellHooks({});
        UnloadSimpleViewer();
        UnloadMainForm();
    }

    // A two-page text report and a one-page rich one in the buffer.
    void writeBuffer()
    {
        SetBlackPars();
        OpenScreenRtf();
        OpenScreenTxt();
        ScreenTxt().text(u"Text page one").endLine();
        // The leading form feed starts page two. The tests count two pages in Screen.Txt and in
        // Screen.Rtf alike, although only the text writer is fed here.
        ScreenTxt().text(u"\fText page two");
        ScreenTxt().endLine();
        FinishTxtToRtf();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    // Local paths handed to the desktop, in order. Empty means that the report went elsewhere.
    QStringList opened;
};

} // namespace

// Each row sets the stored choice and the two flags, calls ShowReport once and then checks all
// three destinations, so a report that reaches a second viewer as well fails the row.
TEST_F(ShowReportTest, EachKeywordReachesItsViewer)
{
    writeBuffer();
    // The name matters: for "Standing Sheet" the simple viewer takes the rich file even when
    // ReportIsText is -1, which would upset the SCREEN.TXT row.
    ReportName = "Lane Efficiency";
    struct Case {
        const char* stored;
        int16_t reportIsText;
        int16_t force;
        const char* modalCaption; // the own editor, modal; empty: none
        const char* simpleCaption;
        const char* handedToDesktop;
        const char* storedAfter;
    };
    // The flags use -1 for true. TENVEDIT with no force opens the own editor and is rewritten to
    // RICHEDIT in the settings; the same word with force -1 opens the same editor but stays
    // TENVEDIT, because a forced choice holds for one report.
    const Case cases[] = {
        {"RICHEDIT", -1, 0, "SCREEN.TXT", "", "", "RICHEDIT"},
        {"TENVEDIT", 0, 0, "SCREEN.RTF", "", "", "RICHEDIT"},
        {"SIMPLE EDITOR", -1, 0, "", "SCREEN.TXT", "", "SIMPLE EDITOR"},
        {"ASSOCIATED", -1, 0, "", "", "Screen.Txt", "ASSOCIATED"},
        {"ASSOCIATED", 0, 0, "", "", "Screen.Rtf", "ASSOCIATED"},
        // The own editor for this one report; the stored choice stays as it was.
        {"SIMPLE EDITOR", -1, -1, "SCREEN.TXT", "", "", "SIMPLE EDITOR"},
        {"TENVEDIT", -1, -1, "SCREEN.TXT", "", "", "TENVEDIT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        LeagueConst.EditorChoice = choice(c.stored);
        ReportIsText = c.reportIsText;
        ForceOwnEditor = c.force;
        opened.clear();
        QString caption;
        int pages = 0;
        // A handler is queued just for rows that expect the own editor. In the other rows caption
        // stays null, which compares equal to the empty expected text.
        if (*c.modalCaption)
            modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
                caption = d.windowTitle();
                pages = static_cast<frmTenvoraNxEditor&>(d).editor().document().pageCount();
                d.accept();
            });
        // Returns after the modal editor has been accepted, so caption and pages are filled by the
        // next line.
        ShowReport();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(caption, c.modalCaption);
        if (*c.modalCaption) {
            EXPECT_EQ(pages, 2); // the form feed breaks the page in either file
        }
        // The simple viewer is not modal: it is still open when ShowReport returns and can be
        // examined directly.
        frmSimpleEditor* simple = SimpleViewerIfOpen();
        EXPECT_EQ(simple ? simple->windowTitle() : QString(), c.simpleCaption);
        if (simple) {
            EXPECT_EQ(simple->pageCount(), 2);
        }
        // Without this the viewer of one row would still be found by SimpleViewerIfOpen in the
        // next.
        UnloadSimpleViewer();
        EXPECT_EQ(opened.isEmpty() ? QString() : QFileInfo(opened.value(0)).fileName(), c.handedToDesktop);
        EXPECT_EQ(LeagueConst.EditorChoice, choice(c.storedAfter));
    }
}

TEST_F(ShowReportTest, TheEditorShowsThePagesThatPrintAndKeepsTheEdits)
{
    // 200 lines, a form feed after line 10: the editor's pages are the printed ones.
    QByteArray text;
    for (int n = 1; n <= 200; ++n)
        text += QStringLiteral("%1  Line").arg(n, 4).toLatin1() + (n == 10 ? "\r\n\f" : "\r\n");
    writeFile("Screen.Txt", text);
    LeagueConst.EditorChoice = choice("RICHEDIT");
    ReportIsText = -1;
    PrintoutNo = 18;
    // The reference for the comparison: the same bytes paginated for printing with the page setup
    // of printout 18, without going through the editor.
    const plat::PagedReport printed = plat::PagedReport::fromText(text, ReportPageSetup(PrintoutNo));
    const auto recorded = printed.record();
    int shown = 0;
    int onScreen = 0;
    QStringList firstPage;
    QString label;
    QString textAfterTyping;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& editor = static_cast<frmTenvoraNxEditor&>(d);
        // The page count and the first page are read before any typing, so they can be compared
        // with the untouched printed report.
        shown = editor.editor().document().pageCount();
        firstPage = editor.editor().document().record()[0].lines();
        onScreen = editor.TXTextControl1->pageCount();
        EXPECT_FALSE(editor.TXTextControl1->isReadOnly());
        EXPECT_EQ(editor.TXTextControl1->accessibleName(), "Document");
        editor.TXTextControl1->setFocus();
        tnxtest::typeKeys(editor.TXTextControl1, QStringLiteral("xyz"));
        textAfterTyping = editor.editor().document().text();
        label = editor.lblPage->text();
        d.accept();
    });
    ShowReport();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(onScreen, shown);
    EXPECT_TRUE(textAfterTyping.startsWith("xyz   1  Line"));
    EXPECT_EQ(label, "Page 1 of 4");
    EXPECT_EQ(shown, static_cast<int>(recorded.size()));
    EXPECT_EQ(shown, 4); // 10 lines, then 66 a page
    EXPECT_EQ(firstPage, recorded[0].lines());
    EXPECT_EQ(firstPage.size(), 10);
    // The closing keeps the edited report as rich text; the text buffer stays as written.
    plat::TextDocument kept;
    // Accepting the dialog is what writes this file. The test never creates Screen.Rtf itself, so
    // finding "xyz" in it proves that the edits were saved.
    ASSERT_TRUE(kept.loadFile(QDir::current().filePath("Screen.Rtf"), plat::DocFormat::Rtf));
    EXPECT_TRUE(kept.text().startsWith("xyz   1  Line"));
    EXPECT_EQ(kept.pageCount(), 4);
    QFile buffer("Screen.Txt");
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(buffer.readAll(), text);
}

TEST_F(ShowReportTest, TheSimpleViewerShowsTheStandingSheetsRichText)
{
    writeBuffer();
    // The shortened word is enough to select the simple viewer; the full "SIMPLE EDITOR" is not
    // needed.
    LeagueConst.EditorChoice = choice("SIMPLE E");
    ReportName = "Standing Sheet";
    // Asks for the text file, yet the rich one is expected: the report's name overrides the flag
    // in this viewer.
    ReportIsText = -1;
    ShowReport();
    ASSERT_NE(SimpleViewerIfOpen(), nullptr);
    EXPECT_EQ(SimpleViewerIfOpen()->windowTitle(), "SCREEN.RTF");
    EXPECT_EQ(SimpleViewerIfOpen()->pageCount(), 2);
}

// Two dialogs follow each other within one call, the question and then the editor. Clicking
// Command1 without typing confirms the stored choice, so it must come out unchanged.
TEST_F(ShowReportTest, AskingTheEditorFirstStillShowsTheReport)
{
    writeBuffer();
    LeagueConst.AskEditor = 1;
    LeagueConst.EditorChoice = choice("RICHEDIT");
    ReportIsText = -1;
    tnxtest::MessageScript msgs;
    modal.expect("frmNameEditor", [](QDialog& d) { d.findChild<QPushButton*>("Command1")->click(); });
    modal.expect("frmTenvoraNxEditor", [](QDialog& d) { d.accept(); });
    ShowReport();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(LeagueConst.EditorChoice, choice("RICHEDIT"));
}

// No modal handler is queued, since the failure has to come before the editor opens. One message
// is shown, the report's name is cleared and RetCode is left at 27.
TEST_F(ShowReportTest, AReportFileThatCannotBeReadIsToldAndShowsNothing)
{
    writeBuffer();
    LeagueConst.EditorChoice = choice("RICHEDIT");
    ReportIsText = -1;
    QFile::remove("Screen.Txt");
    tnxtest::MessageScript msgs;
    ReportName = "Lane Efficiency";
    ShowReport();
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_EQ(ReportName, "");
    EXPECT_EQ(RetCode, 27);
}

TEST_F(ShowReportTest, ReadmeFileFromThePrintMenuToThePdf)
{
    // A read-me with columns, more than one page long.
    QByteArray readme;
    QStringList lines;
    for (int n = 1; n <= 90; ++n) {
        // The columns are padded on both sides: the number to 3 places on the left, the item to 6
        // on the right, its sevenfold to 8 on the left. Lost or merged blanks would therefore show
        // up in the PDF comparison.
        const QString line = QStringLiteral("%1  Item %2%3").arg(n, 3).arg(n, -6).arg(n * 7, 8);
        lines << line;
        readme += line.toLatin1() + "\r\n";
    }
    writeFile(QDir(DataPath).filePath("ReadmeNx.txt"), readme);
    LeagueConst.EditorChoice = choice("RICHEDIT");
    // Set to a known value so that the end of the test can show that printing the read-me leaves
    // the week alone.
    WeekNo = 2;
    frmTenvoraNx& window = LoadMainForm();
    const QString pdf = folder.filePath("readme.pdf");
    int pages = 0;
    QString label;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& editor = static_cast<frmTenvoraNxEditor&>(d);
        pages = editor.editor().document().pageCount();
        label = editor.lblPage->text();
        // Saves a picture of the editor when the environment variable names a file; otherwise this
        // has no effect on the test.
        if (!qEnvironmentVariableIsEmpty("TNX_VIEWER_SCREENSHOT"))
            editor.grab().save(qEnvironmentVariable("TNX_VIEWER_SCREENSHOT"));
        // Opens the file dialog while this handler is still running, so the CommonDialog1 handler
        // below runs nested inside it and has to be queued before the menu item is triggered.
        editor.item("File|Sa&ve As...")->trigger();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        auto& files = static_cast<QFileDialog&>(d);
        EXPECT_EQ(files.windowTitle(), "Save As");
        // The name ends in .pdf and a PDF is what gets written. Its base name, "readme", is
        // expected as the document title.
        files.selectFile(pdf);
        d.accept();
    });
    tnxtest::MessageScript msgs;
    window.mnuPrint[19]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(label, "Page 1 of 2");

    EXPECT_EQ(tnxtest::pdfPageCount(pdf), pages);
    EXPECT_EQ(tnxtest::pdfInfoField(pdf, "Title"), "readme");
    QStringList got;
    for (const QStringList& page : tnxtest::pdfPages(pdf))
        for (const QString& line : page)
            if (!line.isEmpty())
                got << line;
    // Has to stop the test on a mismatch, because the loop below indexes got by the length of
    // lines. Blank lines were dropped above, so just the lines with text are counted.
    ASSERT_EQ(got.size(), lines.size());
    // The margin of 360 twips is three columns of a 6-point pitch.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(got[i], QStringLiteral("   ") + lines[i]);
    EXPECT_EQ(WeekNo, 2);
    EXPECT_EQ(RetCode, 0);
}

// The league folder has no read-me here, so the menu item ends in one message and one beep, with
// no editor handler queued.
TEST_F(ShowReportTest, ReadmeFileMissingBeepsAndShowsNothing)
{
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    window.mnuPrint[19]->trigger();
    EXPECT_EQ(msgs.prompts(), QStringList{"ReadmeNx.Txt not found"});
    EXPECT_EQ(msgs.beeps(), 1);
}

TEST_F(ShowReportTest, ScheduleItemPrintsTheScheduleOfTheUnseenScheduleDialog)
{
    // Replaces the league of SetUp with one that has a schedule, which this printout needs.
    tnxtest::LeagueBuilder().teams(4).weeks(2).schedule(32).configure([](ConstantRec& c) { c.PrintIniState = 2; }).build();
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    tnxtest::RequestScript requests;
    QString firstLine;
    // Stands in for ShowReport, so no viewer opens. The globals and Screen.Txt are checked inside
    // the answer, at the moment the viewer would have received them.
    requests.answer("ShowReport", [&] {
        EXPECT_EQ(ReportName, "PrintSchedule");
        EXPECT_EQ(PrintoutNo, 3);
        EXPECT_EQ(ReportIsText, -1);
        QFile file(QDir::current().filePath("Screen.Txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        firstLine = QString::fromLatin1(file.readLine());
    });
    window.mnuPrint[14]->trigger();
    EXPECT_EQ(requests.shown(), QStringList{"ShowReport"});
    EXPECT_EQ(firstLine, QString(27, u' ') + "Lane Assignment Schedule\r\n");
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(modal.shown(), QStringList()) << "the schedule dialog is never shown";
    EXPECT_EQ(WeekNo, 2);
}

namespace {

// The outside editor's hand-off with the desktop's process start recorded, and the temp folder
// inside the test's own folder.
class OutsideEditorTest : public ShowReportTest {
protected:
    // The base SetUp comes first, since it creates the folder used here, and its hooks are then
    // replaced by one that records program starts. TMPDIR is what Qt reads for the temp path, so
    // ShowReport puts its copy where copyFolder points.
    void SetUp() override
    {
        ShowReportTest::SetUp();
        oldTemp = qgetenv("TMPDIR");
        ASSERT_TRUE(QDir(folder.path()).mkdir("tmp"));
        qputenv("TMPDIR", QFile::encodeName(folder.filePath("tmp")));
        copyFolder = EditorCopyFolderPath(folder.filePath(QStringLiteral("tmp")));
        // The desktop hook is empty here, so just the start of a program is recorded. With
        // startsFine false the call goes on to QProcess, which takes the whole choice as one
        // program name and passes it through no shell.
        plat::setShellHooks({{}, [this](const QString& program, const QStringList& arguments, const QString&) {
                                 started << program;
                                 startedWith = arguments;
                                 // The real start without a shell: a choice that is no program fails.
                                 return startsFine ? true : QProcess::startDetached(program, arguments);
                             }});
        writeBuffer();
        ReportName = "Lane Efficiency";
        ReportIsText = -1;
        PrintoutNo = 18;
        LeagueConst.BypassFormatting = 0;
    }
    void TearDown() override
    {
        // qgetenv gives a null array for a variable that was not set, as opposed to an empty one,
        // so an unset TMPDIR is removed again rather than left as an empty value.
        if (oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
        ShowReportTest::TearDown();
    }

    QByteArray oldTemp;
    QString copyFolder;
    QStringList started;
    // Arguments of the latest start only, while started collects every program name.
    QStringList startedWith;
    bool startsFine = true;
};

// Told whenever the copy for the outside editor cannot be made, whatever stands in its way.
const char kOnlyOneCopy[] =
    "Only one copy of Screen.txt can be edited or printed at one time.\r\nClose the editor you have opened and "
    "try again.";

} // namespace

TEST_F(OutsideEditorTest, TheEditorGetsTheFormattedCopyAsItsOnlyArgument)
{
    LeagueConst.EditorChoice = choice("/usr/bin/abiword");
    tnxtest::MessageScript msgs;
    ShowReport();
    EXPECT_TRUE(msgs.prompts().isEmpty());
    const QString copy = copyFolder + QStringLiteral("/Screen.Rtf");
    EXPECT_EQ(started, QStringList{"/usr/bin/abiword"});
    EXPECT_EQ(startedWith, QStringList{copy});
    struct stat st {};
    // lstat does not follow links, so a link in place of the folder would show its own mode. The
    // mask keeps the special bits too: the mode must be exactly 0700, open to the owner alone.
    ASSERT_EQ(::lstat(QFile::encodeName(copyFolder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    const plat::PageSetup setup = ReportPageSetup(PrintoutNo);
    // Paper size in twips, 1440 to the inch: 12240 by 15840 is 8.5 by 11 inches upright. The
    // margins come from the same page setup that printing uses.
    const QByteArray page = QStringLiteral("\\paperw12240\\paperh15840\\margl%1\\margr%2\\margt%3\\margb%4")
                                .arg(setup.marginLeft)
                                .arg(setup.marginRight)
                                .arg(setup.marginTop)
                                .arg(setup.marginBottom)
                                .toLatin1();
    EXPECT_TRUE(rtf.contains(page)) << rtf.left(400).toStdString();
    EXPECT_TRUE(rtf.contains("Text page one"));
    EXPECT_TRUE(rtf.contains("\\page"));
    // The league's own buffer holds the formatted report too.
    QFile own(QStringLiteral("Screen.Rtf"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), rtf);

    // Bypassing the formatting hands over the rich text as the report wrote it.
    writeBuffer();
    QFile written(QStringLiteral("Screen.Rtf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray raw = written.readAll();
    LeagueConst.BypassFormatting = 1;
    ShowReport();
    // Reopening by name reads the copy from its start as it stands after the second hand-over.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), raw);
    // Unformatted rich text carries no paper size, which shows that the equality above is not two
    // formatted files matching.
    EXPECT_FALSE(raw.contains("\\paperw"));
}

TEST_F(OutsideEditorTest, TheFormattingPassMakesNoWindowAndKeepsTheSettingsFile)
{
    // The schedule of a league of 26 teams: landscape, 9 points, 102 %, underlined.
    LeagueConst.EditorChoice = choice("/usr/bin/abiword");
    NumTeams = 26;
    PrintoutNo = 3;
    LeagueConst.PrintIniState = 2;
    PrintIniRec rec {};
    SetPrintIniDefaults(rec, 3, 26);
    ASSERT_TRUE(WritePrintIniRecord(3, rec));
    QFile ini(QStringLiteral("PrintIniNx.Ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The bytes before the pass, compared with the file afterwards: formatting may read the print
    // settings but not rewrite them.
    const QByteArray kept = ini.readAll();
    ini.close();
    const int windows = QApplication::topLevelWidgets().size();
    // Stays at -1 if the hook is never reached, so a start that did not happen cannot pass for an
    // unchanged window count.
    int windowsDuring = -1;
    plat::setShellHooks({{}, [&](const QString& program, const QStringList& arguments, const QString&) {
                             started << program;
                             startedWith = arguments;
                             // Counted at the start of the program, when the formatted copy
                             // already exists, so a window created for the formatting and still
                             // open would be included.
                             windowsDuring = QApplication::topLevelWidgets().size();
                             return true;
                         }});
    tnxtest::MessageScript msgs;
    ShowReport();
    EXPECT_EQ(modal.shown(), QStringList());
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(windowsDuring, windows);
    ASSERT_EQ(startedWith.size(), 1);
    plat::TextDocument copy;
    ASSERT_TRUE(copy.loadFile(startedWith[0], plat::DocFormat::Rtf));
    // Landscape: the two sides of the 12240 by 15840 sheet change places.
    EXPECT_EQ(copy.page().paperWidth, 15840);
    EXPECT_EQ(copy.page().paperHeight, 12240);
    // Font size, spacing and underline are asked of the selection, so selecting everything makes
    // the checks cover the whole report.
    copy.selectAll();
    EXPECT_EQ(copy.fontSize(), 9);
    EXPECT_EQ(copy.lineSpacing(), 102);
    EXPECT_EQ(copy.underline(), plat::FontState::On);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), kept);
    EXPECT_EQ(RetCode, 0);
}

// The missing text file stops the hand-over before a copy is made: one message names the file, no
// program is started and RetCode is 27.
TEST_F(OutsideEditorTest, AFormattingPassThatCannotOpenTheReportHasToldAndNothingStarts)
{
    LeagueConst.EditorChoice = choice("/usr/bin/abiword");
    QFile::remove(QStringLiteral("Screen.Txt"));
    tnxtest::MessageScript msgs;
    ShowReport();
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(msgs.prompts()[0].contains("Screen.Txt"));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(QFile::exists(copyFolder + QStringLiteral("/Screen.Rtf")));
    EXPECT_EQ(RetCode, 27);
}

TEST_F(OutsideEditorTest, AChoiceThatDoesNotStartFallsBackToTheOwnViewer)
{
    // Lets the hook try a real start. One choice contains blanks and a semicolon and must fail as
    // a single program name, not be split into commands.
    startsFine = false;
    const char* choices[] = {"editor; rm -rf ~", "C:\\PROGRA~1\\WINDOW~1\\ACCESS~1\\WORDPAD.EXE", ""};
    for (const char* stored : choices) {
        SCOPED_TRACE(stored);
        started.clear();
        LeagueConst.EditorChoice = choice(stored);
        LeagueConst.AskEditor = 1;
        // Starts out asking for the rich file. The fallback is expected to show Screen.Txt and
        // leave the flag at -1, so the switch to text is visible.
        ReportIsText = 0;
        QString shownFile;
        QString askedAgain;
        const auto ok = [](QDialog& d) { d.findChild<QPushButton*>("Command1")->click(); };
        // The order within one ShowReport call is: ask, failed start with its message, ask again,
        // own editor. The handlers are queued in that order.
        modal.expect("frmNameEditor", ok);
        // The choice is asked again, since the report is shown again from the start: afresh, with
        // the own editor in place of the program that failed.
        modal.expect("frmNameEditor", [&](QDialog& d) {
            // Read before the click closes the dialog. It shows that RICHEDIT had already replaced
            // the failed program when the question came back.
            askedAgain = d.findChild<QLineEdit*>("Text2")->text();
            ok(d);
        });
        modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
            shownFile = OwnViewerFile();
            d.accept();
        });
        tnxtest::MessageScript msgs;
        ShowReport();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(started, QStringList{QString::fromLatin1(stored)});
        // The message begins with the choice at its full 60 characters, padding included, which is
        // why choice(stored) is used and not the bare word.
        const QString notFound = choice(stored) +
                                 "\r\nNot FoundMake sure you use the proper extension.COM OR .EXE\r\nReturning to "
                                 "Richedit for editor";
        EXPECT_EQ(msgs.prompts(), QStringList{notFound});
        EXPECT_EQ(askedAgain, "RICHEDIT");
        EXPECT_EQ(LeagueConst.EditorChoice, choice("RICHEDIT"));
        EXPECT_EQ(shownFile, "Screen.Txt");
        EXPECT_EQ(ReportIsText, -1);
    }
}

TEST_F(OutsideEditorTest, ACopyThatCannotBeMadeIsToldAndNothingStarts)
{
    LeagueConst.EditorChoice = choice("/usr/bin/abiword");
    const QString elsewhere = folder.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    struct Case {
        const char* what;
        std::function<bool()> make;
    };
    // Both cases occupy the folder's name with something that is not a plain folder. The link
    // points to a real, writable folder, so refusing it cannot be put down to a dead target.
    std::vector<Case> cases = {
        {"a symbolic link in its place", [&] { return QFile::link(elsewhere, copyFolder); }},
        {"a file in its place",
         [&] {
             QFile f(copyFolder);
             return f.open(QIODevice::WriteOnly);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever holds the name: remove takes a file or a link, rmdir an empty folder.
        // The call that does not apply just returns false.
        QFile::remove(copyFolder);
        QDir().rmdir(copyFolder);
        ASSERT_TRUE(c.make());
        started.clear();
        tnxtest::MessageScript msgs;
        ShowReport();
        EXPECT_EQ(msgs.prompts(), QStringList{kOnlyOneCopy});
        EXPECT_TRUE(started.isEmpty());
        // Had the link been followed, the copy would have appeared in its target.
        EXPECT_FALSE(QFile::exists(elsewhere + "/Screen.Rtf"));
        // Unlike a program that fails to start, a copy that cannot be made leaves the stored
        // choice alone.
        EXPECT_EQ(LeagueConst.EditorChoice, choice("/usr/bin/abiword"));
    }
}

// The copy folder where another user's folder stands: the user giving up his rights (the
// unprivileged child runs as "nobody") finds the folder made by the test's own user at his
// folder's name, refuses it by name and puts nothing into it.
TEST(EditorCopyFolderTest, AFolderOfAnotherUserIsRefused)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // The folder's name ends in the user's number. 65534 is that of "nobody", which is confirmed
    // below by comparing this path with the one the child works out for itself.
    const QString foreign = QDir(temp.path()).filePath(QStringLiteral("TenvoraNx-65534"));
    ASSERT_TRUE(QDir().mkdir(foreign));
    // The child must be able to look into the folders it is refused in.
    for (const QString& path : {temp.path(), foreign})
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
    const tnxtest::UnprivilegedRun run = tnxtest::runUnprivileged({}, [&](QByteArray& output) {
        QString error;
        const QString made = EditorCopyFolder(temp.path(), &error);
        // The child's results come back as bytes, so the folder, the error and the expected path
        // are joined with bars and split again in the test.
        output = (made + u'|' + error + u'|' + EditorCopyFolderPath(temp.path())).toUtf8();
        return 0;
    });
    ASSERT_TRUE(run.ran);
    const QStringList parts = QString::fromUtf8(run.output).split(u'|');
    ASSERT_EQ(parts.size(), 3);
    ASSERT_EQ(parts[2], foreign) << "the child runs as nobody";
    // An empty path is the refusal. The error names the folder, and the folder itself must still
    // be empty.
    EXPECT_EQ(parts[0], QString());
    EXPECT_EQ(parts[1], foreign + QStringLiteral(" is not a folder of this user."));
    EXPECT_TRUE(QDir(foreign).isEmpty());
}
