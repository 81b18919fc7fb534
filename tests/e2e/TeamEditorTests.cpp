// The team editor from the main window: Edit item 1, a game and a team name typed with the name's
// box still open, then File > Save: the editor closes as its OK does before the save, so the
// week file and "TeamRec.Tqk" both hold the edits. The same road on the bowler tab: a game and the
// "Team Captain" toggle reach the week file and "BowlrRec.Tqk".
#include "support/LeagueBuilder.h"
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/ui/frmTenvoraNxEditor.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "platform/ui/GridView.h"
#include "roster/ui/frmEditTeams.h"

#include <QTabWidget>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sends key presses to whichever widget has the focus at that moment. The focus is looked up again
// for each key, because the first character can open an edit box that must receive the rest. A
// widget must hold the focus on entry, which is why the tests wait for the editor's window first.
// "\r" becomes Return with no text; another character is sent with its code as the key and itself
// as the text, so "2" arrives as key 0x32 with text "2".
void typeOnFocus(const QString& keys)
{
    for (QChar c : keys) {
        const bool enter = c == u'\r';
        QKeyEvent press(QEvent::KeyPress, enter ? int(Qt::Key_Return) : int(c.unicode()), Qt::NoModifier, enter ? QString() : QString(c));
        QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    // Lets events posted by the key handlers run before the caller checks anything.
    QCoreApplication::processEvents();
}

// The edits are made through the grid and left unconfirmed in part, so the save itself has to
// bring them in. Both stores are then read from disk rather than from memory.
TEST(TeamEditorRoad, FileSaveClosesTheEditorAsOkAndSavesItsEdits)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    const QStringList weeks = tnxtest::LeagueBuilder().teams(4).weeks(1).build();
    frmTenvoraNx* window = &LoadMainForm();
    window->show();

    window->mnuEdit[1]->trigger();
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    // Showing a window does not give it the focus at once. Without this wait typeOnFocus could
    // find no focus widget, or one in the main window.
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
    // Column 0 of a team's week row is its record number, used below to find the same team in
    // "TeamRec.Tqk".
    const int recNo = static_cast<int>(TeamWeek[1][0]);
    // The grid's cursor is placed first and the enter-cell handler is then called with the same
    // cell. Row 2, column 3 is team 1's first game, read back below as TeamWeek[1][3].
    editor->Grid1.setRow(2);
    editor->Grid1.setCol(3);
    editor->MSFlexGrid1_EnterCell(2, 3);
    editor->MSFlexGrid1->setFocus();
    typeOnFocus(QStringLiteral("287\r"));
    editor->Grid1.setCol(1);
    editor->MSFlexGrid1_EnterCell(2, 1);
    editor->MSFlexGrid1->setFocus();
    // No closing "\r": the box must still be open when the save starts, as the next check
    // confirms.
    typeOnFocus(QStringLiteral("night owls"));
    EXPECT_TRUE(editor->Text1->isVisible());

    window->mnuFiles[2]->trigger();
    // Runs the pending deferred deletions, so that the closed editor is really destroyed before
    // EditTeamsIfLoaded is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);
    EXPECT_EQ(messages.lastPrompt(), "    File Saved");
    EXPECT_EQ(DataChanged, 0);

    // Wiped in memory, so the 287 checked below can come from nowhere but the week file.
    TeamWeek[1][3] = 0;
    WeekFile = weeks.last();
    LoadWeekFile();
    EXPECT_FLOAT_EQ(TeamWeek[1][3], 287);
    QByteArray rec;
    plat::RecordFile(folder.filePath("TeamRec.Tqk"), TeamRec::kSize).read(recNo, rec);
    // The name occupies the record's first 30 bytes, padded with blanks: "night owls" has 10
    // characters and is followed by 20 blanks.
    EXPECT_EQ(rec.left(30), QByteArray("night owls").leftJustified(30, ' '));
    UnloadMainForm();
}


// A changed game has to carry through to the series and the total pins, while the captain toggle
// goes to the bowler's master record. The old totals are noted before typing to work out the new
// ones.
TEST(TeamEditorRoad, BowlerTabGameAndCaptainReachTheWeekFileAndTheBowlerRecords)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    const QStringList weeks = tnxtest::LeagueBuilder().teams(4).weeks(1).build();
    frmTenvoraNx* window = &LoadMainForm();
    window->show();

    window->mnuEdit[1]->trigger();
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
    editor->SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // The tab change itself must move the focus to this grid, as the first keys are typed without
    // placing the cursor.
    ASSERT_EQ(QApplication::focusWidget(), editor->MSFlexGrid2);
    const int recNo = static_cast<int>(BowlerWeek[1][1][0]);
    ASSERT_EQ(editor->Grid2.TextMatrix(editor->Grid2.Row(), 0), QString::number(recNo));
    // Games 2 and 3 together, to show later that editing game 1 left their sum alone.
    const float games23 = BowlerWeek[1][1][4] + BowlerWeek[1][1][5];
    const float oldSeries = BowlerWeek[1][1][9];
    const float oldPins = BowlerWeek[1][1][10];
    typeOnFocus(QStringLiteral("245\r"));
    editor->Grid2.setCol(40);
    editor->MSFlexGrid2_EnterCell(editor->Grid2.Row(), 40);
    editor->MSFlexGrid2->setFocus();
    // Read before the space toggles it; the expected state is the opposite of this one, whichever
    // way the league was built.
    const QString captain = editor->Grid2.TextMatrix(editor->Grid2.Row(), 40);
    typeOnFocus(QStringLiteral(" "));
    const bool nowCaptain = captain != "True";

    window->mnuFiles[2]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);
    EXPECT_EQ(messages.lastPrompt(), "    File Saved");

    // The whole row is emptied, so each value compared below has come from the file.
    BowlerWeek[1][1] = WeekRow {};
    WeekFile = weeks.last();
    LoadWeekFile();
    // A negative game adds nothing to the series: 245, 150 and -1 would give 395, not 394.
    const float series = 245 + std::max(0.0f, BowlerWeek[1][1][4]) + std::max(0.0f, BowlerWeek[1][1][5]);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][3], 245);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][4] + BowlerWeek[1][1][5], games23);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][9], series);
    // The total moves by the change in the series. If the series went from 450 to 500, a total of
    // 900 would become 950.
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][10], oldPins - oldSeries + series);
    QByteArray rec;
    plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, rec);
    // The flag is two bytes at offset 216, low byte first. The explicit length 2 is needed because
    // the literals contain zero bytes, at which a plain string conversion would stop.
    EXPECT_EQ(rec.mid(216, 2), nowCaptain ? QByteArray("\x01\x00", 2) : QByteArray("\x00\x00", 2));
    UnloadMainForm();
}

// The record is copied as raw bytes before and after, so a stray change to a field the test never
// names is caught too.
TEST(TeamEditorRoad, TheNameAndAddressDatabaseStoresATypedAddressAndNothingElse)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    tnxtest::LeagueBuilder().teams(4).weeks(1).build();
    frmTenvoraNx* window = &LoadMainForm();
    window->show();
    const int recNo = static_cast<int>(BowlerWeek[1][1][0]);
    QByteArray before;
    plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, before);

    window->mnuUtil[5]->trigger();
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
    // The Utilities item opens the same editor form as Edit item 1, but on its third tab and with
    // a different save caption.
    EXPECT_EQ(editor->SSTab1->currentIndex(), 2);
    EXPECT_EQ(editor->Buttons[3]->text(), "&Save Tqk");
    ASSERT_EQ(QApplication::focusWidget(), editor->MSFlexGrid3);
    ASSERT_EQ(editor->Grid3.TextMatrix(editor->Grid3.Row(), 0), QString::number(recNo));
    editor->Grid3.setCol(7);
    editor->MSFlexGrid3_EnterCell(editor->Grid3.Row(), 7);
    typeOnFocus(QStringLiteral("12 Oak Lane\r"));
    // The OK handler is enough here: the address is in the record file without any File > Save.
    editor->Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);

    QByteArray after;
    plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, after);
    // Checked first, since a short read would make the slices below meaningless.
    ASSERT_EQ(after.size(), BowlerRec::kSize);
    // The address fills bytes 41 to 65, that is 25 bytes from offset 41. The two checks after it
    // cover everything before 41 and everything from 66 on.
    EXPECT_EQ(after.mid(41, 25), QByteArray("12 Oak Lane").leftJustified(25, ' '));
    EXPECT_EQ(after.left(41), before.left(41));
    EXPECT_EQ(after.mid(66), before.mid(66));
    UnloadMainForm();
}

} // namespace

// The record pages from the main window: Edit item 1, the fourth tab, a game typed on the team
// page and one on the bowler page, OK, File > Save: the week file read back holds both.
TEST(TeamEditorRoad, TeamAndBowlerPageEditsReachTheWeekFile)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    const QStringList weeks = tnxtest::LeagueBuilder().teams(4).weeks(1).build();
    frmTenvoraNx* window = &LoadMainForm();
    window->show();

    window->mnuEdit[1]->trigger();
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
    // The fourth tab holds a second tab control, with the team page at index 0 and the bowler page
    // at index 1.
    editor->SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(editor->SSTab2->currentIndex(), 0);
    ASSERT_EQ(editor->Combo1->currentIndex(), 0);
    // Games 1 to 3 sit in columns 3 to 5 of a week row, so this box, index 2, ends up in
    // TeamWeek[1][5].
    editor->Text4[2]->setFocus(); // team 1, game 3
    typeOnFocus(QStringLiteral("233\r"));

    editor->SSTab2->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // The page chooses which bowler it shows, so the record number is taken from its label. Text
    // that is no number converts to 0, which the next check rejects.
    const int recNo = editor->Label5->text().toInt();
    ASSERT_GT(recNo, 0);
    editor->Text5[0]->setFocus(); // game 1
    typeOnFocus(QStringLiteral("211\r"));
    editor->Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);
    // OK has put the edits in memory and marked them unsaved; the week file changes with the File
    // > Save that follows.
    EXPECT_EQ(DataChanged, -1);

    window->mnuFiles[2]->trigger();
    EXPECT_EQ(messages.lastPrompt(), "    File Saved");
    TeamWeek[1][5] = 0;
    WeekFile = weeks.last();
    LoadWeekFile();
    EXPECT_FLOAT_EQ(TeamWeek[1][5], 233);
    bool found = false;
    // The bowler's team and position aren't known here, so every place is searched for the record
    // number. The flag is needed because without a match no score would be compared and the test
    // would pass.
    for (int team = 1; team <= NumTeams; ++team)
        for (int pos = 1; pos <= BowlersPerTeam; ++pos)
            if (static_cast<int>(BowlerWeek[pos][team][0]) == recNo) {
                found = true;
                EXPECT_FLOAT_EQ(BowlerWeek[pos][team][3], 211);
            }
    EXPECT_TRUE(found);
    UnloadMainForm();
}

// The three-wide label sheet from the main window: Utilities > "&Name and Address Database",
// Print > "Three Wide Avery 5160", no top lines. The document editor shows "Screen.Txt" as written
// here by hand, and its PDF holds the first ten label rows on one page and the eleventh on the next.
TEST(TeamEditorRoad, ThreeWideLabelsFromThePrintMenuReachTheDocumentEditorAndItsPdf)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    tnxtest::ModalScript modal;
    // Eleven teams of three give 33 bowlers, hence eleven rows of three labels: one row more than
    // a page takes.
    tnxtest::LeagueBuilder()
        .teams(11)
        .positions(3)
        .subs(0)
        .weeks(1)
        .configure([](ConstantRec& c) {
            c.AskEditor = 0;
            c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
        })
        .build();
    {
        // The block ends this object's life before the main window loads. The changed records are
        // committed explicitly while it still exists.
        MasterRecordsInMemory records;
        for (int recNo = 1; recNo <= 33; ++recNo) {
            // RecNo selects the record that GetBowlerRec loads into BowlerRecBuf and PutBowlerRec
            // writes back, so it must be set before the pair of calls.
            RecNo = static_cast<int16_t>(recNo);
            ASSERT_TRUE(GetBowlerRec());
            BowlerRecBuf.Address1 = QStringLiteral("%1 Elm St").arg(recNo);
            BowlerRecBuf.City = QStringLiteral("Troy");
            BowlerRecBuf.State = QStringLiteral("NY");
            BowlerRecBuf.Zip = QStringLiteral("12180");
            ASSERT_TRUE(PutBowlerRec());
        }
        ASSERT_TRUE(records.commit());
    }
    frmTenvoraNx* window = &LoadMainForm();
    window->show();
    window->mnuUtil[5]->trigger();
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
    ASSERT_EQ(editor->SSTab1->currentIndex(), 2);
    ASSERT_TRUE(editor->mnuMainPrint->isEnabled());
    ASSERT_EQ(editor->mnuPrint[2]->text(), "Three Wide Avery 5160");

    // The sheet by hand: one empty line for the answer 0, then three labels a row at columns 1,
    // 32 and 64, two empty lines after each row, and a page break before the eleventh row.
    QStringList names, streets;
    // Names and their order come from the grid, whose row 0 is skipped as the heading. The street
    // is rebuilt from the record number in column 0, matching the addresses stored above.
    for (int row = 1; row < editor->Grid3.Rows(); ++row) {
        names << editor->Grid3.TextMatrix(row, 1);
        streets << editor->Grid3.TextMatrix(row, 0) + QStringLiteral(" Elm St");
    }
    ASSERT_EQ(names.size(), 33);
    // Padding the first text to 31 and the second to 32 starts the labels at columns 1, 32 and 64.
    // The blank added before padding keeps a gap after a text that is too long, since
    // leftJustified doesn't cut it.
    const auto labelRow = [](const QString& a, const QString& b, const QString& c) {
        return (a + u' ').leftJustified(31) + (b + u' ').leftJustified(32) + c + QStringLiteral("\r\n");
    };
    const QString city = QStringLiteral("Troy  NY  12180");
    QString expected = QStringLiteral("\r\n");
    for (int r = 0; r < 11; ++r) {
        // Index of the row's first label: row 10 starts at 30 and uses entries 30, 31 and 32, the
        // last of the 33.
        const int i = 3 * r;
        if (r == 10)
            expected += u'\f';
        // Each label has four lines, the third being blank, followed by two empty lines. That
        // makes six lines a row.
        expected += labelRow(names[i], names[i + 1], names[i + 2]) + labelRow(streets[i], streets[i + 1], streets[i + 2])
                    + labelRow({}, {}, {}) + labelRow(city, city, city) + QStringLiteral("\r\n\r\n");
    }

    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    QString title, shown;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
        EXPECT_EQ(ReportName, "Label5160");
        EXPECT_EQ(PrintoutNo, 12);
        title = viewer.windowTitle();
        shown = viewer.editor().document().text();
        viewer.mnuFileSaveAs_Click();
        d.accept();
    });
    // Queued ahead because the viewer's handler opens this dialog while it is itself still
    // running.
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    // Answers the question about top lines, which gives the single empty line at the head of the
    // expected text.
    messages.type(QStringLiteral("0"));
    editor->mnuPrint[2]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(messages.prompts(), QStringList());
    EXPECT_EQ(QString::fromLatin1(fileBytes(plat::findFile(folder.path(), QStringLiteral("Screen.Txt")))), expected);
    EXPECT_EQ(title, "SCREEN.TXT");
    // The editor's paragraphs: the file's last line end closes its last line.
    EXPECT_EQ(shown, QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).chopped(1));

    // Words compared: the PDF reader spaces 9-point text its own way.
    const QList<QStringList> pages = tnxtest::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    // Drops blank lines and reduces each run of spaces to one, so the page checks count and
    // compare printed lines alone.
    const auto words = [](const QStringList& lines) {
        QStringList kept;
        for (const QString& line : lines)
            if (!line.trimmed().isEmpty())
                kept << line.simplified();
        return kept;
    };
    const QStringList first = words(pages[0]);
    const QStringList second = words(pages[1]);
    // Ten rows with name, street and city lines make 30; the blank third line of a label was
    // dropped. The eleventh row leaves 3 for the second page.
    ASSERT_EQ(first.size(), 30);
    EXPECT_EQ(first.first(), QStringList({names[0], names[1], names[2]}).join(u' ').simplified());
    EXPECT_EQ(first.last(), QStringList(3, city).join(u' ').simplified()) << "the tenth row's last line";
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second.first(), QStringList({names[30], names[31], names[32]}).join(u' ').simplified());
    EXPECT_EQ(second[1], QStringList({streets[30], streets[31], streets[32]}).join(u' ').simplified());
    // Printing must leave the same editor open behind the viewer.
    EXPECT_EQ(EditTeamsIfLoaded(), editor);
    UnloadMainForm();
}
