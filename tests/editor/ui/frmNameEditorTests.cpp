// "Change Editors": the stored choice read back, the options of the word processors found on the
// search path, OK that keeps the dialog loaded until the report is handed on, the three ways out
// that cancel the report, the keys, help, the note on other editors and browsing for a program.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/StubPrograms.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Constants.h"
#include "core/Places.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/ui/WindowServices.h"
#include "editor/EditorDialogs.h"
#include "editor/ui/frmNameEditor.h"
#include "reports/ReportHandOff.h"
#include "platform/Shell.h"
#include "platform/ui/Help.h"
#include "reports/ReportBuffer.h"
#include "reports/ui/ShowReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWhatsThis>
#include <gtest/gtest.h>

#include <unistd.h>

#include <utility>
#include <vector>

namespace {

// Pads with blanks to the 60 characters the editor choice is compared and stored in: "RICHEDIT"
// gets 52 blanks behind it. Text already 60 long comes back unchanged, and leftJustified does not
// cut longer text, so a caller must keep within 60.
QString choice(const QString& text)
{
    return text.leftJustified(60);
}

// The cast is unchecked. It holds because the callbacks using it are registered under the name
// "frmNameEditor"; a dialog of another type must not be passed in.
frmNameEditor& Form(QDialog& d)
{
    return static_cast<frmNameEditor&>(d);
}

// Compared whole with the recorded prompt, so the "\r\n" breaks, the blank line and the spelling
// all have to match the dialog's text character for character.
const QString kOtherEditorsNote =
    "Tenvora can now configure the settings of the other word processors such as Word.\r\n"
    "Simply change to Tenvora's Editor and configure your printouts your way and exit.\r\n"
    "Now change to your editor and the settings you have made will be retained.\r\n"
    "\r\n"
    "These settings can be font size, page breaks, landscape, underline and more.\r\n"
    "Each printout can have it's own settings and will be retained until changed.";

// Keys as fast as a macro types them: each goes to the control that has the focus when it comes,
// with nothing run in between.
void typeMacro(const std::vector<std::pair<int, QString>>& keys)
{
    for (const auto& [key, text] : keys) {
        // Asked again for each key, because the key before may have moved the focus. The ASSERT
        // below ends only this function; the calling test goes on.
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent delivers at once and runs no posted events, so a focus move or a selection the
        // dialog only queues would come too late for the next key.
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        // The release goes to whichever control has the focus after the press: a Down that moves
        // from one option to the next is released on the next one.
        if (QWidget* now = QApplication::focusWidget()) // none once the dialog has closed
            QCoreApplication::sendEvent(now, &release);
    }
}

// A mouse press on an option's button, where a click chooses it whatever the caption's length.
void press(QRadioButton* option)
{
    // Without a position mouseClick hits the middle of the widget, which on a wide option with a
    // short caption can lie beyond the part that reacts. Six pixels from the left edge stays on
    // the round button.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

std::vector<std::pair<int, QString>> typed(const QString& text)
{
    // Qt's key codes for plain letters are those of the capitals, so "o" is sent as key 0x4F
    // (Qt::Key_O) with the text "o". The text keeps the case, and that is what a line edit
    // inserts.
    std::vector<std::pair<int, QString>> keys;
    for (QChar c : text)
        keys.emplace_back(c.toUpper().unicode(), QString(c));
    return keys;
}

class NameEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A data path under /tmp: the browsed programs' paths are as short on every machine.
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(data.path()));
        tnxtest::LeagueBuilder().teams(4).positions(4).weeks(1).build();
        LeagueConst.AskEditor = 0;
        LeagueConst.BypassFormatting = 0;
        LeagueConst.EditorChoice = choice("RICHEDIT");
        // Saved as well as set, so that memory and disk agree before the test changes either.
        ASSERT_TRUE(SaveConstants());
    }
    void TearDown() override
    {
        // The hook one test installs captures that test's local variables by reference, so it must
        // not outlive the test.
        plat::setShellHooks({});
        QWhatsThis::hideText();
        CloseHelp();
        UnloadSimpleViewer();
        unload();
    }

    static void unload()
    {
        UnloadNameEditor();
        // Carries out any deletion still waiting as a deferred delete, which would otherwise stay
        // queued while no event loop runs. The next dialog is then a new one, and a QPointer to
        // the old one is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The configuration as "Constant.Tqk" holds it.
    static ConstantRec onDisk()
    {
        // LoadConstants overwrites the shared LeagueConst, so the copy in memory is put aside and
        // restored. A test can therefore compare disk and memory, or go on with unsaved changes,
        // after calling this.
        const ConstantRec memory = LeagueConst;
        EXPECT_TRUE(LoadConstants());
        const ConstantRec disk = LeagueConst;
        LeagueConst = memory;
        return disk;
    }

    // A one-page text report in the buffer.
    static void writeBuffer()
    {
        SetBlackPars();
        OpenScreenRtf();
        OpenScreenTxt();
        ScreenTxt().text(u"Lane Efficiency").endLine();
        FinishTxtToRtf();
        // ShowReport takes no arguments; the report's name, kind and number reach it through these
        // shared variables, so they have to be set before it is called.
        ReportName = "Lane Efficiency";
        ReportIsText = -1;
        PrintoutNo = 18;
    }

    tnxtest::TempLeagueFolder folder;
    // Six characters replace the X's, giving a path of 15 characters and leaving 45 of the 60 for
    // the league folder and the program's name.
    QTemporaryDir data{QStringLiteral("/tmp/tnx-XXXXXX")};
    tnxtest::StubPrograms stubs;
    tnxtest::ModalScript modal;
};

} // namespace

// Each stored text is followed from opening the dialog to the file on disk: which option it
// checks, how it is shown, and what OK writes back.
TEST_F(NameEditorTest, TheStoredChoiceChoosesItsOptionAndIsShownAsStored)
{
    const QString writer = stubs.add("lowriter");
    const QString focus = stubs.add("focuswriter");
    // Keywords are matched without regard to case and shown in capitals, while paths keep their
    // spelling. A path that belongs to no found word processor falls to option 3, as do the
    // never-set text and "TENVEDIT", though these two are shown as "RICHEDIT".
    const struct {
        QString stored;
        int option;
        QString shown;
    } cases[] = {
        {QString(60, QChar(0)), 3, "RICHEDIT"}, // never set
        {"TENVEDIT", 3, "RICHEDIT"},
        {"richedit", 0, "RICHEDIT"},
        {"simple editor", 1, "SIMPLE EDITOR"},
        {"To Printer", 6, "TO PRINTER"},
        {"Associated", 7, "ASSOCIATED"},
        {writer, 2, writer},
        {focus, 5, focus},
        {"/opt/Writers/MyWriter", 3, "/opt/Writers/MyWriter"},
        {"C:\\Program Files\\Microsoft Office\\Office\\WINWORD", 3, "C:\\Program Files\\Microsoft Office\\Office\\WINWORD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // A dialog that stays loaded does not read the configuration again, so without this every
        // case after the first would show the first one's choice.
        unload();
        LeagueConst.EditorChoice = choice(c.stored);
        modal.expect("frmNameEditor", [&](QDialog& d) {
            frmNameEditor& f = Form(d);
            EXPECT_EQ(f.windowTitle(), "Change Editors");
            for (int i = 0; i < kEditorOptions; ++i)
                EXPECT_EQ(f.Option1[i]->isChecked(), i == c.option) << i;
            EXPECT_EQ(f.Text2->text(), c.shown);
            // Checked before OK is clicked: merely opening the dialog already puts the tidied text
            // into the configuration in memory. The file is checked after the dialog has closed.
            EXPECT_EQ(LeagueConst.EditorChoice, choice(c.shown));
            EXPECT_EQ(f.Check2->isHidden(), c.option == 0);
            f.Command1->click();
        });
        ShowNameEditor();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(onDisk().EditorChoice, choice(c.shown));
    }

    // The two boxes from the configuration.
    unload();
    // Set before the first NameEditorForm() call, since the boxes are filled when the dialog is
    // loaded. The dialog is only loaded here, not shown, so no modal expectation is needed.
    LeagueConst.AskEditor = 1;
    LeagueConst.BypassFormatting = 1;
    EXPECT_TRUE(NameEditorForm().Check1->isChecked());
    EXPECT_TRUE(NameEditorForm().Check2->isChecked());
}

// Follows a choice all the way: found on the search path, pressed, stored, and started by
// ShowReport with the copied report as its argument. The second half does the same for a path
// typed by hand.
TEST_F(NameEditorTest, StubsOnTheSearchPathEnableTheirOptionsAndTheChosenOneGetsTheReport)
{
    const QString abiword = stubs.add("abiword");
    const QString focus = stubs.add("focuswriter");
    // Added with false, this stub must not count as a usable program: option 4 stays disabled
    // below.
    stubs.add("calligrawords", false);
    const QString mine = stubs.add("MyWriter");
    ASSERT_TRUE(QDir(folder.path()).mkdir("tmp"));
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // Points the temporary folder into the test's own folder, so the place of the report's copy is
    // known in advance. The old value is put back at the end of the test.
    qputenv("TMPDIR", QFile::encodeName(folder.filePath("tmp")));
    const QString copy = QDir(EditorCopyFolderPath(folder.filePath(QStringLiteral("tmp")))).filePath(QStringLiteral("Screen.Rtf"));
    QStringList started;
    // Notes each program started and then really runs it, which lets the stub record its
    // arguments. An exit code other than 0 is reported as a failed start.
    plat::setShellHooks({{}, [&](const QString& program, const QStringList& arguments, const QString&) {
                             started << program;
                             // Run for real: the stored path must name the program as spelled.
                             return QProcess::execute(program, arguments) == 0;
                         }});

    modal.expect("frmNameEditor", [&](QDialog& d) {
        frmNameEditor& f = Form(d);
        // Options 0, 1, 6 and 7 need no program found. Options 2 to 5 follow the search path:
        // lowriter is missing, abiword is there, calligrawords does not count, focuswriter is
        // there.
        const bool enabled[] = {true, true, false, true, false, true, true, true};
        for (int i = 0; i < kEditorOptions; ++i)
            EXPECT_EQ(f.Option1[i]->isEnabled(), enabled[i]) << i;
        EXPECT_EQ(f.Option1[3]->text(), "AbiWord");
        press(f.Option1[5]);
        EXPECT_EQ(f.Text2->text(), focus);
        EXPECT_FALSE(f.Check2->isHidden());
        f.Command1->click();
    });
    ShowNameEditor();
    EXPECT_EQ(onDisk().EditorChoice, choice(focus));
    writeBuffer();
    tnxtest::MessageScript msgs;
    ShowReport();
    EXPECT_EQ(started, QStringList{focus});
    // The stub writes one argument to a line, so this also proves that the path of the copy was
    // the only argument.
    EXPECT_EQ(stubs.arguments("focuswriter"), QFile::encodeName(copy) + "\n");
    EXPECT_TRUE(QFile(copy).exists());

    // A program typed by hand, capitals and blank as spelled.
    unload();
    modal.expect("frmNameEditor", [&](QDialog& d) {
        frmNameEditor& f = Form(d);
        EXPECT_EQ(f.Text2->text(), focus);
        EXPECT_TRUE(f.Option1[5]->isChecked());
        // With everything selected the first typed character replaces the old path; otherwise the
        // new path would be added to it.
        f.Text2->selectAll();
        QTest::keyClicks(f.Text2, mine);
        f.Command1->click();
    });
    ShowNameEditor();
    EXPECT_EQ(onDisk().EditorChoice, choice(mine));
    ShowReport();
    // The list is not cleared between the reports, so the first program must appear exactly once
    // and the second after it.
    EXPECT_EQ(started, (QStringList{focus, mine}));
    EXPECT_EQ(stubs.arguments("MyWriter"), QFile::encodeName(copy) + "\n");
    EXPECT_EQ(msgs.prompts(), QStringList());
    qputenv("TMPDIR", oldTemp);
}

TEST_F(NameEditorTest, APressPutsTheOptionsTextAndThePrinterIsStoredForShowReport)
{
    FoundEditors found;
    const char* programs[] = {"lowriter", "abiword", "calligrawords", "focuswriter"};
    // The order of the names matters: found[i] belongs to option i + 2, so lowriter is option 2
    // and focuswriter option 5. All four are added so that no option is greyed and each press
    // counts.
    for (int i = 0; i < kWordProcessors; ++i)
        found[i] = stubs.add(programs[i]);
    modal.expect("frmNameEditor", [&](QDialog& d) {
        frmNameEditor& f = Form(d);
        const QString texts[] = {"RICHEDIT", "SIMPLE EDITOR", found[0], found[1],
                                 found[2], found[3], "TO PRINTER", "ASSOCIATED"};
        for (int i = 0; i < kEditorOptions; ++i) {
            SCOPED_TRACE(i);
            press(f.Option1[i]);
            EXPECT_EQ(f.Text2->text(), texts[i]);
            // Pressing option 1 hides Check2 as well as pressing option 0, whereas a stored
            // "SIMPLE EDITOR" read back on opening leaves it showing.
            EXPECT_EQ(f.Check2->isHidden(), i < 2);
        }
        press(f.Option1[6]);
        f.Command1->click();
    });
    ShowNameEditor();
    // 10 characters and 50 blanks make the full 60, written out here rather than through choice().
    EXPECT_EQ(LeagueConst.EditorChoice, QStringLiteral("TO PRINTER") + QString(50, u' '));
    EXPECT_EQ(onDisk().EditorChoice, LeagueConst.EditorChoice);

    writeBuffer();
    // Reaching this dialog is the proof that ShowReport understood the stored text; rejecting it
    // ends the report there.
    modal.expect("frmToPrint", [](QDialog& d) { d.reject(); });
    ShowReport();
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(NameEditorTest, OkKeepsTheDialogAsLeftUntilShowReportHandsOnTheReport)
{
    // An arbitrary value that OK must leave alone; the ways out that cancel the report set 27
    // instead.
    RetCode = 5;
    QPointer<frmNameEditor> first;
    modal.expect("frmNameEditor", [&](QDialog& d) {
        frmNameEditor& f = Form(d);
        first = &f;
        press(f.Option1[6]);
        // Typed over the "TO PRINTER" the press put there. OK stores the text of the box, not that
        // of the checked option, and both are found as they were left when the dialog is shown
        // again.
        f.Text2->setText("/opt/Writers/MyWriter");
        f.Command1->click();
    });
    ShowNameEditor();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(NameEditorFormIfLoaded(), first.data());
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(RetCode, 5);
    EXPECT_EQ(LeagueConst.EditorChoice, choice("/opt/Writers/MyWriter"));

    // Changed meanwhile (the comment editor's other-editors button): the dialog is not read again.
    LeagueConst.EditorChoice = choice("RICHEDIT");
    modal.expect("frmNameEditor", [&](QDialog& d) {
        frmNameEditor& f = Form(d);
        EXPECT_EQ(&f, first.data());
        EXPECT_EQ(f.Text2->text(), "/opt/Writers/MyWriter");
        EXPECT_TRUE(f.Option1[6]->isChecked());
        EXPECT_FALSE(f.Check2->isHidden());
        QTest::mouseClick(f.Check1, Qt::LeftButton); // ask before every report
        f.Command1->click();
    });
    ShowNameEditor();
    // The second OK writes the dialog's kept text over the "RICHEDIT" set in between.
    EXPECT_EQ(LeagueConst.EditorChoice, choice("/opt/Writers/MyWriter"));
    EXPECT_EQ(onDisk().AskEditor, 1.0f);

    // The report asks the same dialog, and unloads it once the report is handed on.
    writeBuffer();
    modal.expect("frmNameEditor", [&](QDialog& d) {
        EXPECT_EQ(&d, first.data());
        press(Form(d).Option1[0]);
        Form(d).Command1->click();
    });
    // Follows from option 0 having been pressed: with "RICHEDIT" stored, ShowReport opens this
    // editor after the dialog has closed.
    modal.expect("frmTenvoraNxEditor", [](QDialog& d) { d.accept(); });
    ShowReport();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(NameEditorFormIfLoaded(), nullptr);
    EXPECT_EQ(onDisk().EditorChoice, choice("RICHEDIT"));
}

// The dialog stays loaded only for the league it was opened in. Were it reused here, OK would
// write the first league's "TO PRINTER" into the other league's configuration.
TEST_F(NameEditorTest, AnotherLeagueReadsItsOwnChoice)
{
    QPointer<frmNameEditor> first;
    modal.expect("frmNameEditor", [&](QDialog& d) {
        first = &Form(d);
        press(Form(d).Option1[6]);
        Form(d).Command1->click();
    });
    ShowNameEditor();
    ASSERT_NE(first, nullptr);

    // Another league opened while the dialog stays loaded: its own choice is shown and kept.
    ASSERT_TRUE(QDir(DataPath).mkdir("Other"));
    LeagueFolder = "Other";
    ASSERT_TRUE(QDir::setCurrent(QDir(DataPath).filePath("Other")));
    tnxtest::LeagueBuilder().teams(4).positions(4).weeks(1).build();
    LeagueConst.EditorChoice = choice("ASSOCIATED");
    modal.expect("frmNameEditor", [&](QDialog& d) {
        // A new dialog, whether the old one is already deleted and the pointer null or still
        // waiting for its deletion.
        EXPECT_NE(&d, first.data());
        EXPECT_EQ(Form(d).Text2->text(), "ASSOCIATED");
        EXPECT_TRUE(Form(d).Option1[7]->isChecked());
        Form(d).Command1->click();
    });
    ShowNameEditor();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(onDisk().EditorChoice, choice("ASSOCIATED"));
}

TEST_F(NameEditorTest, ExitEscOrTheCloseBoxSaveTheChoiceAndCancelTheReport)
{
    // The lambdas capture nothing, so they convert to plain function pointers and the form is
    // handed in as an argument.
    const struct {
        const char* way;
        void (*leave)(frmNameEditor&);
    } ways[] = {
        {"Exit", [](frmNameEditor& f) { QTest::mouseClick(f.Command2, Qt::LeftButton); }},
        {"Esc", [](frmNameEditor& f) { QTest::keyClick(f.Text2, Qt::Key_Escape); }},
        {"close box", [](frmNameEditor& f) { f.close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // Set again on every pass, since leaving the dialog has just saved 0 and "SIMPLE EDITOR".
        // With 1 stored, ShowReport asks through the dialog first.
        LeagueConst.AskEditor = 1;
        LeagueConst.EditorChoice = choice("RICHEDIT");
        ASSERT_TRUE(SaveConstants());
        writeBuffer();
        RetCode = 0;
        modal.expect("frmNameEditor", [&](QDialog& d) {
            frmNameEditor& f = Form(d);
            press(f.Option1[1]);
            QTest::mouseClick(f.Check1, Qt::LeftButton);
            w.leave(f);
        });
        ShowReport(); // no viewer expected: an unexpected one fails the test
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(RetCode, 27);
        // "SIMPLE EDITOR" was saved, yet its viewer did not open: the choice is kept while the
        // report is dropped.
        EXPECT_EQ(SimpleViewerIfOpen(), nullptr);
        EXPECT_EQ(NameEditorFormIfLoaded(), nullptr);
        const ConstantRec disk = onDisk();
        EXPECT_EQ(disk.EditorChoice, choice("SIMPLE EDITOR"));
        EXPECT_EQ(disk.AskEditor, 0.0f);
    }
}

TEST_F(NameEditorTest, TheKeysAloneChooseAndLeaveInTheOrderTyped)
{
    stubs.add("abiword"); // options 2, 4 and 5 stay greyed
    LeagueConst.AskEditor = 1;
    LeagueConst.EditorChoice = choice("SIMPLE EDITOR");
    RetCode = 5;
    modal.expect("frmNameEditor", [&](QDialog& d) {
        frmNameEditor& f = Form(d);
        // The keys are sent to the application's focus widget, which exists only while the window
        // is active.
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.Option1[1]->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f.Option1[1]);
        std::vector<std::pair<int, QString>> keys = {
            {Qt::Key_Down, ""}, // option 3, past the greyed 2
            {Qt::Key_Down, ""}, // option 6
            {Qt::Key_Up, ""},   // back to 3: the arrows never choose
            {Qt::Key_Down, ""},
            {Qt::Key_Space, " "}, // chooses "Send output directly to the printer"
            {Qt::Key_Down, ""},   // option 7
            {Qt::Key_Down, ""},   // the name box, its whole text selected
        };
        // The first character replaces the selected "TO PRINTER" and the rest follow it, leaving
        // "/opt/Ed" alone in the box.
        for (const auto& k : typed("/opt/Ed"))
            keys.push_back(k);
        // Check2 can be reached because option 6 keeps it visible. Only the first pair names its
        // type: the list's type is deduced from it, and the others follow.
        for (const std::pair<int, QString>& k : {std::pair<int, QString>{Qt::Key_Return, ""}, // on to Check1
                                                {Qt::Key_Space, " "},                         // unticked
                                                {Qt::Key_Down, ""},                           // Check2
                                                {Qt::Key_Space, " "},                         // ticked
                                                {Qt::Key_Down, ""},                           // "&OK"
                                                {Qt::Key_Return, ""}})
            keys.push_back(k);
        typeMacro(keys);
        // Typing another name leaves the chosen option checked, even though the stored text is now
        // "/opt/Ed".
        EXPECT_TRUE(f.Option1[6]->isChecked());
        EXPECT_FALSE(d.isVisible());
    });
    ShowNameEditor();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(LeagueConst.EditorChoice, choice("/opt/Ed"));
    EXPECT_EQ(LeagueConst.AskEditor, 0.0f);
    EXPECT_EQ(LeagueConst.BypassFormatting, 1);
    EXPECT_EQ(RetCode, 5);
}

TEST_F(NameEditorTest, HelpIsTopic780AndTheNoteOnOtherEditorsHasItsFiveLines)
{
    // The shipped help itself has to link the page, or the button below would ask for a topic the
    // index does not know.
    QFile index(QDir(FindShipped("help")).filePath("index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_TRUE(index.readAll().contains("href=\"780.html\""));

    tnxtest::MessageScript msgs;
    modal.expect("frmNameEditor", [&](QDialog& d) {
        frmNameEditor& f = Form(d);
        QTest::mouseClick(f.Command5, Qt::LeftButton);
        ASSERT_NE(plat::helpBrowser(), nullptr);
        EXPECT_EQ(plat::helpBrowser()->source().fileName(), "780.html");
        EXPECT_TRUE(plat::helpBrowser()->toPlainText().contains("Always show this form"));
        // Closed here so that the null check after F1 proves the pop-up came without opening the
        // help window again.
        CloseHelp();

        // F1 in the name box: the same page as a pop-up, the name box untouched.
        f.Text2->setFocus();
        QTest::keyClick(f.Text2, Qt::Key_F1);
        bool popup = false;
        // QWhatsThat is Qt's internal class for the pop-up and has no public header, so it is
        // found by its class name among the visible top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            popup = popup || (w->isVisible() && QByteArray(w->metaObject()->className()) == "QWhatsThat");
        EXPECT_TRUE(popup);
        EXPECT_EQ(plat::helpBrowser(), nullptr);
        EXPECT_EQ(f.Text2->text(), "RICHEDIT");
        QWhatsThis::hideText();

        QTest::mouseClick(f.Command3, Qt::LeftButton);
        f.Command1->click();
    });
    ShowNameEditor();
    EXPECT_EQ(msgs.prompts(), QStringList{kOtherEditorsNote});
}

TEST_F(NameEditorTest, BrowseListsTheLeagueFoldersProgramsAndComesBackToIt)
{
    const QDir league(QDir(DataPath).filePath(LeagueFolder));
    ASSERT_TRUE(league.mkdir("bin"));
    // Only the permission differs between the files, so it alone decides whether the browse dialog
    // lists them.
    auto makeFile = [](const QString& path, bool executable) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | (executable ? QFile::ExeOwner : QFile::Permissions()));
    };
    const QString editor = league.filePath("Editor");
    makeFile(editor, true);
    makeFile(league.filePath("notes.txt"), false);
    // The folder's name alone uses up the 60 characters, so no path below it can be stored whole,
    // however short the data path is.
    const QString deep = league.filePath(QString(60, u'd'));
    ASSERT_TRUE(QDir().mkpath(deep));
    makeFile(deep + "/writer", true);

    tnxtest::MessageScript msgs;
    modal.expect("frmNameEditor", [&](QDialog& d) {
        frmNameEditor& f = Form(d);
        // Moved away from the league folder on purpose: the checks below then show that browsing
        // starts in that folder and makes it the current one again.
        ASSERT_TRUE(QDir::setCurrent(DataPath));
        QStringList listed;
        // Registered inside the outer callback, because this dialog opens while the click on
        // Command6 is still being handled. That click returns once the dialog has closed, so the
        // local list is filled by then.
        modal.expect("BrowseEditorDialog", [&](QDialog& b) {
            auto& files = static_cast<QFileDialog&>(b);
            EXPECT_EQ(files.windowTitle(), "Open");
            EXPECT_EQ(files.directory().absolutePath(), league.absolutePath());
            auto* view = files.findChild<QListView*>("listView");
            ASSERT_NE(view, nullptr);
            // The folder is read in the background.
            EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= 3; }, 5000));
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
            // Typed, as the name box of a dialog that has the focus takes no selectFile.
            files.findChild<QLineEdit*>("fileNameEdit")->setText(editor);
            b.accept();
        });
        f.Command6->click();
        EXPECT_EQ(f.Text2->text(), editor);
        EXPECT_EQ(QDir::currentPath(), league.absolutePath());
        listed.sort();
        // The sort is by character code, so the capital "E" comes before "b" and "d". The absence
        // of notes.txt shows that files which cannot be run are left out.
        EXPECT_EQ(listed, (QStringList{"Editor", "bin", QString(60, u'd')}));

        // Cancel changes nothing; a path the league cannot keep whole is refused.
        modal.expect("BrowseEditorDialog", [](QDialog& b) { b.reject(); });
        f.Command6->click();
        modal.expect("BrowseEditorDialog", [&](QDialog& b) {
            b.findChild<QLineEdit*>("fileNameEdit")->setText(deep + "/writer");
            b.accept();
        });
        f.Command6->click();
        // Holds after both attempts: neither the cancelled dialog nor the refused path has touched
        // the name box.
        EXPECT_EQ(f.Text2->text(), editor);
        f.Command1->click();
    });
    ShowNameEditor();
    // An ASSERT, since the next line reads the first element. One prompt in all means that only
    // the overlong path was complained about, not the accepted or the cancelled one.
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(msgs.prompts()[0].startsWith(deep + "/writer\r\n")) << msgs.prompts()[0].toStdString();
    EXPECT_EQ(onDisk().EditorChoice, choice(editor));
}
