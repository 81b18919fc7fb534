// The team editor's "&Find" and its fourth tab: the names the find offers on each tab and where
// the grid's cursor stands once the find's own Down keys have run; the record pages' entry page,
// Back and Next at the ends and F6/F7; the bowler page's options, check boxes and colours, a game
// typed over with the series, total and temporary average following and OK storing them; the
// sanction card page's city search, state box, fee options, Page Down from the birthday box and
// the city list's Page keys; the small-screen rules.
#include "roster/ui/frmEditTeams.h"
#include "roster/ui/frmFindTeamBowler.h"

#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/RecordFile.h"
#include "platform/ui/GridView.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each key goes to whatever has the focus when it arrives, with no event processing between keys.
void typeOnFocus(const QString& keys)
{
    // Each character is delivered by a direct sendEvent, so its handler has finished before the
    // next one is turned into a key. Digits and capitals need no mapping because their character
    // codes equal the Qt key codes.
    for (QChar c : keys) {
        int key = c.unicode();
        QString text(c);
        // Return carries no text, so a box that inserts the text of the event cannot take it for a
        // character.
        if (c == u'\r') {
            key = Qt::Key_Return;
            text.clear();
        } else if (c >= u'a' && c <= u'z') {
            // Qt numbers its letter keys by the capitals: 'x' is 120 as a character and becomes
            // Key_A + 23 = 88, which is Key_X. The text stays lower case, so any capitals seen
            // later come from the form.
            key = Qt::Key_A + (c.unicode() - u'a');
        }
        // Looked up again for every character, because a handler may move the focus in the middle
        // of the string.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }
    // Whatever the handlers posted runs only now, after the last key.
    QCoreApplication::processEvents();
}

// For keys without text, such as F6, Page Down and Escape. A test must first put the focus in the
// right box, since the key goes to the focus widget and not to the form.
void pressKey(int key)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::processEvents();
}

QStringList listTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Three teams of three slots and one sub, a mixed league of three games; team 3's last slot is
// empty. Records: 1 Ann Archer (woman), 2 Bob Baker, 3 Cy Cole, 4 Dan Dunn, 5 Eve Eton (woman),
// 6 Fay Fox (woman), 7 Hal Hunt, 8 Ivy Irwin (woman), 10 Gus Gray (sub). Addresses: 1 in Troy, NY;
// 2 in Springfield without a state; 3 in Springfield, IL 62701; 4 in Spring Lake, MI.
class RecordPages : public ::testing::Test {
protected:
    // Runs before every test, with the editor still closed: the form is opened later by the test
    // itself and so reads the league, week rows and addresses prepared here.
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(3)
            .positions(3)
            .subs(1)
            .teamName(1, "Strikers")
            .teamName(2, "Pin Pals")
            .teamName(3, "Alley Cats")
            .bowler(1, 1, "Ann", "Archer", 2)
            .bowler(1, 2, "Bob", "Baker", 1)
            .bowler(1, 3, "Cy", "Cole", 1)
            .bowler(2, 1, "Dan", "Dunn", 1)
            .bowler(2, 2, "Eve", "Eton", 2)
            .bowler(2, 3, "Fay", "Fox", 2)
            .bowler(3, 1, "Hal", "Hunt", 1)
            .bowler(3, 2, "Ivy", "Irwin", 2)
            .sub(1, "Gus", "Gray", 1)
            .configure([](ConstantRec& c) {
                c.GamesPerSession = 3;
                c.AutoProperCase = 1;
                c.USAFormat = 1;
                c.OpenBlankRows = 0;
                // The bowler page test depends on this zero: it makes the "Keep" option fall back
                // to the other one.
                c.KeepAvgGames = 0;
            })
            .build();
        // The first index is the slot and the second the team, so Bob, slot 2 of team 1, is
        // BowlerWeek[2][1]. Here slot 3 of team 3 becomes the empty one.
        BowlerWeek[3][3] = WeekRow {};
        const char* places[][3] = {
            {"Troy", "NY", "12180"}, {"Springfield", "", ""}, {"Springfield", "IL", "62701"}, {"Spring Lake", "MI", "49456"}};
        plat::RecordFile file(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize);
        // Records are numbered slot by slot through the teams and then the subs: team 2 has 4 to
        // 6, team 3 has 7 to 9 and the sub has 10. Record 9 belongs to the emptied slot but still
        // exists in the file, so it is read and written like the others.
        for (int recNo = 1; recNo <= 10; ++recNo) {
            // Records 5 to 10 get blank addresses, which is why Eve's city box starts empty in the
            // card page tests.
            const auto* place = recNo <= 4 ? places[recNo - 1] : nullptr;
            QByteArray bytes;
            // A fatal failure in SetUp makes the framework skip the test body, so no test runs on
            // half-written addresses.
            ASSERT_TRUE(file.read(recNo, bytes));
            // City, state and zip fill bytes 81 to 100, 101 to 120 and 121 to 130. Padding each
            // value to its full width keeps the record length unchanged: "Troy" is written as 4
            // letters and 16 spaces.
            bytes.replace(81, 20, QByteArray(place ? place[0] : "").leftJustified(20, ' '));
            bytes.replace(101, 20, QByteArray(place ? place[1] : "").leftJustified(20, ' '));
            bytes.replace(121, 10, QByteArray(place ? place[2] : "").leftJustified(10, ' '));
            ASSERT_TRUE(file.write(recNo, bytes));
        }
        // Cleared last, so that a -1 seen by a test comes from what the test did.
        DataChanged = 0;
    }
    void TearDown() override
    {
        // A test that ended with OK has already closed the editor, so there may be none to close.
        if (frmEditTeams* open = EditTeamsIfLoaded()) {
            open->GridEdited = false;
            open->mnuFiles_Click();
        }
        // Widgets released with deleteLater are destroyed here, before the next test opens its own
        // editor and while this test's folder still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmEditTeams& open()
    {
        ShowEditTeamsForm();
        frmEditTeams* form = EditTeamsIfLoaded();
        EXPECT_NE(form, nullptr);
        // Until the window is active there is no focus widget, and the key helpers would fail on a
        // null target.
        EXPECT_TRUE(QTest::qWaitFor([form] { return QGuiApplication::focusWindow() == form->windowHandle(); }));
        return *form;
    }
    // Opens the editor on `tab`, then enters the record pages from it.
    frmEditTeams& pagesFrom(int tab)
    {
        frmEditTeams& form = open();
        form.SSTab1->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        form.SSTab1->setCurrentIndex(3);
        QCoreApplication::processEvents();
        return form;
    }
    // Column 0 of the bowler and address grids holds the record number, and row 0 is skipped as
    // the heading. Looking the row up keeps the tests independent of the grid's order; -1 means
    // that the record has no row.
    static int rowOf(const plat::Grid& grid, int recNo)
    {
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, 0) == QString::number(recNo))
                return row;
        return -1;
    }
    // Runs the toolbar's "&Find", choosing `entry` in the list (none: OK on what is selected).
    QStringList find(frmEditTeams& form, const QString& entry)
    {
        QStringList offered;
        // Registered before the toolbar click, because the dialog opens and closes inside that
        // click. The lambda can therefore fill the local list by reference.
        modal.expect("frmFindTeamBowler", [&](QDialog& d) {
            auto& dialog = static_cast<frmFindTeamBowler&>(d);
            EXPECT_EQ(dialog.windowTitle(), "Find Names");
            // The dialog takes the focus as the user sees it, so that the editor is activated
            // again when it closes.
            EXPECT_TRUE(QTest::qWaitFor([&dialog] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }));
            offered = listTexts(dialog.List1);
            // A name that is not offered gives index -1, which leaves no row selected, so a
            // misspelt entry shows up as a failed cursor check in the caller.
            if (!entry.isEmpty())
                dialog.List1->setCurrentRow(static_cast<int>(offered.indexOf(entry)));
            dialog.Command1_Click();
        });
        form.Toolbar1_ButtonClick(5);
        // Checked before events are processed: the flag must be down as soon as the toolbar action
        // returns, while the Down keys are still waiting in the queue.
        EXPECT_EQ(form.FindInProgress, 0);
        // The Down keys posted by the find reach the grid here. Without this the cursor would
        // still be at its starting place.
        QCoreApplication::processEvents();
        form.activateWindow(); // as the window system does once the dialog is gone
        EXPECT_TRUE(QTest::qWaitFor([&form] { return QGuiApplication::focusWindow() == form.windowHandle(); }));
        return offered;
    }

    // Members are destroyed in reverse order after TearDown, so the folder outlives the scripts as
    // well as the editor.
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
};

TEST_F(RecordPages, FindOffersEachTabsNamesAndTheCursorEndsOnTheChosenRecord)
{
    frmEditTeams& form = open();
    // A placeholder, so that the text checked further down can only have been set by the find.
    form.StatusBar1->showMessage(QStringLiteral("-"));
    EXPECT_EQ(find(form, QStringLiteral("Alley Cats")), QStringList({"Alley Cats", "Pin Pals", "Strikers"}));
    // Team n stands in row n + 1 of this grid, so Alley Cats, team 3, is in row 4.
    EXPECT_EQ(form.Grid1.Row(), 4) << "the posted Down keys ran after the toolbar's action";
    EXPECT_EQ(QApplication::focusWidget(), form.MSFlexGrid1);
    EXPECT_EQ(form.Grid1.Row(), 4) << "coming back from the find is no activation";
    EXPECT_EQ(form.StatusBar1->currentMessage(), "Enter or edit the team name") << "the grid's enter-cell handling ran";

    form.SSTab1->setCurrentIndex(1);
    form.Check1->setChecked(true); // the empty slot shows but has no name to list
    QCoreApplication::processEvents();
    // Women are listed with a leading "-" and men with a leading space. A space sorts before "-",
    // so the five men come first and then the four women, each group by first name.
    EXPECT_EQ(find(form, QStringLiteral("-Eve Eton")),
              QStringList({" Bob Baker", " Cy Cole", " Dan Dunn", " Gus Gray", " Hal Hunt", "-Ann Archer", "-Eve Eton",
                           "-Fay Fox", "-Ivy Irwin"}));
    EXPECT_EQ(form.Grid2.Row(), rowOf(form.Grid2, 5));
    EXPECT_EQ(QApplication::focusWidget(), form.MSFlexGrid2);
    EXPECT_EQ(form.Grid2.Row(), rowOf(form.Grid2, 5)) << "coming back from the find is no activation";

    form.SSTab1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    // Nine names again: the eight bowlers and the sub, without the empty slot although its row is
    // being shown.
    EXPECT_EQ(find(form, QStringLiteral(" Gus Gray")).size(), 9);
    EXPECT_EQ(form.Grid3.Row(), rowOf(form.Grid3, 10));
    EXPECT_EQ(form.Grid3.Col(), 2);

    // Cancel moves nothing.
    modal.expect("frmFindTeamBowler", [](QDialog& d) { static_cast<frmFindTeamBowler&>(d).Command2_Click(); });
    form.Toolbar1_ButtonClick(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Grid3.Row(), rowOf(form.Grid3, 10));
    // A cancelled find must leave no return code behind, or the next action would read it.
    EXPECT_EQ(RetCode, 0);

    // The record pages: an empty list, and OK moves no grid.
    form.SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    // The rows are kept before the find, as the three grids stand on different records by now.
    const int rows[] = {form.Grid1.Row(), form.Grid2.Row(), form.Grid3.Row()};
    EXPECT_TRUE(find(form, QString()).isEmpty());
    EXPECT_EQ(RecNo, 0);
    EXPECT_EQ(form.Grid1.Row(), rows[0]);
    EXPECT_EQ(form.Grid2.Row(), rows[1]);
    EXPECT_EQ(form.Grid3.Row(), rows[2]);
}

TEST_F(RecordPages, EachGridTabOpensItsPageAndBackAndNextDisableThemselvesAtTheEnds)
{
    // Set before the editor opens: with this code it starts on tab 2 instead of the first tab.
    RetCode = 26;
    frmEditTeams& form = open();
    ASSERT_EQ(form.SSTab1->currentIndex(), 2);
    // The record under the grid's cursor is the one the page opens on, here Dan Dunn in record 4.
    form.Grid3.setRow(rowOf(form.Grid3, 4));
    form.SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.SSTab2->currentIndex(), 2);
    EXPECT_EQ(form.SSTab2->tabText(2), "&Sanction Cards");
    EXPECT_EQ(form.Combo3->currentText(), "Dan Dunn");
    EXPECT_EQ(form.Label10->text(), "4");
    EXPECT_EQ(form.Text6[7]->text(), "Spring Lake");
    EXPECT_EQ(form.Text6[2]->text(), "Dunn");

    form.SSTab1->setCurrentIndex(0);
    form.SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.SSTab2->currentIndex(), 0);
    EXPECT_EQ(form.Combo1->currentText(), "Strikers");
    EXPECT_EQ(form.Label3->text(), "1");
    form.BackButton[0]->click();
    EXPECT_FALSE(form.BackButton[0]->isEnabled());
    // F7 and F6 act as Next and Back.
    form.Text4[0]->setFocus();
    pressKey(Qt::Key_F7);
    EXPECT_EQ(form.Combo1->currentText(), "Pin Pals");
    EXPECT_TRUE(form.BackButton[0]->isEnabled());
    // Pin Pals is team 2 and so in row 3; the first box of the page mirrors column 3 and the next
    // one column 4.
    EXPECT_EQ(form.Text4[0]->text(), form.Grid1.TextMatrix(3, 3));
    pressKey(Qt::Key_F6);
    EXPECT_EQ(form.Combo1->currentText(), "Strikers");

    form.SSTab1->setCurrentIndex(1);
    form.SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.SSTab2->currentIndex(), 1);
    // The entry before the last, so that a single Next arrives at Gus Gray.
    form.Combo2->setCurrentIndex(form.Combo2->count() - 2);
    EXPECT_TRUE(form.NextButton[1]->isEnabled());
    form.NextButton[1]->click();
    EXPECT_EQ(form.Combo2->currentText(), "Gus Gray");
    EXPECT_EQ(form.Grid2.Row(), rowOf(form.Grid2, 10));
    EXPECT_FALSE(form.NextButton[1]->isEnabled()) << "the last bowler disables Next at once";
    // Called directly because click() does nothing on a disabled button. The handler itself must
    // also stay on the last bowler.
    form.Next_Click(1);
    EXPECT_FALSE(form.NextButton[1]->isEnabled());
    EXPECT_EQ(form.Combo2->currentText(), "Gus Gray");
}

TEST_F(RecordPages, BowlerPageOptionsAndChecksWriteTheirColumnsAndColours)
{
    const int eve = 5;
    frmEditTeams& form = open();
    form.SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // Written straight into the cell, before the page is entered, so the page has to pick the mark
    // up from the grid.
    form.Grid2.setTextMatrix(rowOf(form.Grid2, eve), 41, QStringLiteral("True")); // she holds both cards
    form.SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(form.SSTab2->currentIndex(), 1);

    // Each entry's data is the record number, so a bowler is found without relying on the order of
    // the names.
    form.Combo2->setCurrentIndex(form.Combo2->findData(2)); // Bob Baker
    const int bob = form.Grid2.Row();
    EXPECT_EQ(form.Grid2.TextMatrix(bob, 0), "2");
    EXPECT_TRUE(form.Option1[0]->isChecked());
    EXPECT_FALSE(form.Check4->isEnabled());
    form.Option2[1]->click(); // "Keep" with KeepAvgGames 0
    EXPECT_TRUE(form.Option2[0]->isChecked());
    EXPECT_EQ(form.Grid2.TextMatrix(bob, 35), "False");
    form.Check3[2]->click(); // "Team Captain"
    EXPECT_EQ(form.Grid2.TextMatrix(bob, 40), "True");
    EXPECT_EQ(DataChanged, -1);

    // Starting from a man makes the step to Eve change both the sex option and the card box. Those
    // changes come from filling the page and must not be written back over her column 41.
    form.Combo2->setCurrentIndex(form.Combo2->findData(4)); // Dan Dunn, a man
    form.NextButton[1]->click();                           // Eve Eton
    EXPECT_EQ(form.Combo2->currentText(), "Eve Eton");
    EXPECT_TRUE(form.Option1[1]->isChecked());
    EXPECT_TRUE(form.Check4->isChecked());
    EXPECT_TRUE(form.Check4->isEnabled());
    EXPECT_EQ(form.Grid2.TextMatrix(form.Grid2.Row(), 41), "True") << "the fill leaves the mark";
    // An adult woman has the pale shade. Ticking "Junior" turns it into the strong one, on both
    // sex options and on the record number cell in the grid.
    EXPECT_EQ(form.Option1[1]->palette().color(QPalette::Window), QColor(255, 192, 255));
    form.Check2->click(); // "Junior"
    EXPECT_EQ(form.Grid2.TextMatrix(form.Grid2.Row(), 37), "True");
    EXPECT_EQ(form.Option1[1]->palette().color(QPalette::Window), QColor(255, 0, 255));
    EXPECT_EQ(form.Option1[0]->palette().color(QPalette::Window), QColor(0, 192, 192));
    EXPECT_EQ(form.Grid2.CellBackColor(form.Grid2.Row(), 0), QColor(255, 0, 255));
    // Only a woman can hold both cards, so the change of sex must clear column 41 as well as
    // untick and disable the box.
    form.Option1[0]->click(); // "Male"
    EXPECT_EQ(form.Grid2.TextMatrix(form.Grid2.Row(), 36), "  M");
    EXPECT_EQ(form.Grid2.TextMatrix(form.Grid2.Row(), 41), "False");
    EXPECT_FALSE(form.Check4->isChecked());
    EXPECT_FALSE(form.Check4->isEnabled());
}

TEST_F(RecordPages, AGameTypedOverMovesSeriesTotalAndTemporaryAverageAndOkStoresThem)
{
    // A reference into the global week, so the last checks read what OK stored there after the
    // form has gone.
    WeekRow& bob = BowlerWeek[2][1];
    // The figures agree with each other: three games of 150 make the series of 450, and 9000 pins
    // in 60 games average 150. They must be in place before the editor opens and loads them.
    bob[3] = 150, bob[4] = 150, bob[5] = 150, bob[9] = 450, bob[10] = 9000, bob[11] = 60, bob[14] = 150, bob[15] = 0;
    frmEditTeams& form = pagesFrom(1);
    form.Combo2->setCurrentIndex(form.Combo2->findData(2));
    ASSERT_EQ(form.Label5->text(), "2");
    ASSERT_EQ(form.Text5[1]->text(), "150");
    const QString averageBefore = form.Text5[11]->text();
    form.Text5[1]->setFocus();
    // The digits replace the 150 in the box instead of being added to it, and Return moves to the
    // next game.
    typeOnFocus(QStringLiteral("200\r"));
    EXPECT_EQ(QApplication::focusWidget(), form.Text5[2]);
    EXPECT_EQ(form.Text5[1]->text(), "200");
    // The change of +50 is carried through: the series goes from 450 to 500 and the total from
    // 9000 to 9050.
    EXPECT_EQ(form.Text5[6]->text(), "500");
    EXPECT_EQ(form.Text5[7]->text(), "9050");
    // 9050 / 60 is 150.83, and the tolerance accepts it whether shown cut to 150 or rounded to
    // 151.
    EXPECT_NEAR(plat::Val(form.Text5[11]->text()), 9050.0 / 60, 1.0) << averageBefore.toStdString();
    EXPECT_FALSE(form.Text5[12]->text().isEmpty());
    EXPECT_EQ(DataChanged, -1);
    const int row = form.Grid2.Row();
    // The grid keeps series and total four columns further on than the week row does: 9 and 10
    // there are 13 and 14 here.
    EXPECT_EQ(form.Grid2.TextMatrix(row, 13), "500");
    EXPECT_EQ(form.Grid2.TextMatrix(row, 14), "9050");
    // A letter is refused with a beep; a team page box refuses it and moves on.
    typeOnFocus(QStringLiteral("x"));
    EXPECT_EQ(msgs.beeps(), 1);
    form.Command1_Click();
    // OK closes the editor, so from here on the form reference must not be used.
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);
    EXPECT_FLOAT_EQ(bob[4], 200);
    EXPECT_FLOAT_EQ(bob[9], 500);
    EXPECT_FLOAT_EQ(bob[10], 9050);
}

TEST_F(RecordPages, TeamPageKeysReachTheGridAndMarkTheWeekChanged)
{
    frmEditTeams& form = pagesFrom(0);
    form.Text4[1]->setFocus();
    // No Return follows: the digits must reach the grid as they are typed, not when the box is
    // left.
    typeOnFocus(QStringLiteral("234"));
    EXPECT_EQ(form.Grid1.TextMatrix(2, 4), "234");
    EXPECT_EQ(DataChanged, -1) << "every change on the page marks the week";
    typeOnFocus(QStringLiteral("a"));
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form.Text4[2]) << "a refused key moves on";
    EXPECT_EQ(form.Grid1.TextMatrix(2, 4), "234");
    // The answer is queued first because Escape asks its question before the key press returns.
    msgs.answer(plat::IDNO);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(msgs.lastPrompt(), "Do you really want to exit without saving?");
    EXPECT_NE(EditTeamsIfLoaded(), nullptr);
    EXPECT_EQ(RetCode, 0) << "the next Find must not take it for a cancel";
}

TEST_F(RecordPages, SanctionCardCitySearchStateBoxAndPageDownFromTheBirthday)
{
    RetCode = 26;
    frmEditTeams& form = open();
    form.Grid3.setRow(rowOf(form.Grid3, 5));
    form.SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(form.Combo3->currentText(), "Eve Eton");
    ASSERT_EQ(form.Text6[7]->text(), "");

    form.Text6[7]->setFocus();
    // Springfield comes before Spring Lake in the city list, so it is the first match for "sp".
    // The completed part stays selected, so that the next letter typed replaces it.
    typeOnFocus(QStringLiteral("sp"));
    EXPECT_EQ(form.Text6[7]->text(), "Springfield");
    EXPECT_EQ(form.Text6[7]->selectedText(), "ringfield");
    // One of the two Springfield records has no state or zip, and the boxes are filled from the
    // one that has them.
    EXPECT_EQ(form.Text6[8]->text(), "IL");
    EXPECT_EQ(form.Text6[9]->text(), "62701");
    typeOnFocus(QStringLiteral("\r"));
    const int row = rowOf(form.Grid3, 5);
    EXPECT_EQ(form.Grid3.TextMatrix(row, 9), "Springfield");
    EXPECT_EQ(QApplication::focusWidget(), form.Text6[8]);
    typeOnFocus(QStringLiteral("ny\r"));
    EXPECT_EQ(form.Text6[8]->text(), "NY");
    EXPECT_EQ(form.Grid3.TextMatrix(row, 10), "NY");
    // The mask shows zeros for an empty number, and those zeros must not be stored as if they had
    // been entered.
    EXPECT_EQ(form.MaskEdBox3->displayText(), "000-00-0000");
    EXPECT_EQ(form.Grid3.TextMatrix(row, 12).trimmed(), "") << "a number never given stays blank";

    form.Option3[2]->click();
    EXPECT_EQ(form.Grid3.TextMatrix(row, 17), "Local Association");

    form.MaskEdBox4->setFocus();
    // Only digits are typed; the slashes come from the mask.
    typeOnFocus(QStringLiteral("05141960"));
    // The birthday box still has the focus, so its date must be stored in Eve's row before the
    // page moves on to Fay, or it would be lost or end up in the wrong record.
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(form.Grid3.TextMatrix(row, 14), "05/14/1960");
    EXPECT_EQ(form.Combo3->currentText(), "Fay Fox");
    EXPECT_EQ(form.Label10->text(), "6");

    // A city no entry begins with keeps what was typed and leaves the list shown.
    form.Text6[7]->setFocus();
    typeOnFocus(QStringLiteral("xe"));
    EXPECT_EQ(form.Text6[7]->text(), "Xe");
    EXPECT_TRUE(form.List1->isVisible());
    typeOnFocus(QStringLiteral("\r"));
    EXPECT_FALSE(form.List1->isVisible());
    // Return adds the new city to the stored list and to the visible one, and both must stay in
    // step.
    EXPECT_EQ(form.CityList.last(), "Xe");
    EXPECT_EQ(form.List1->item(form.List1->count() - 1)->text(), "Xe");
}

TEST_F(RecordPages, PageKeysMoveTheShownCityListElseStepToTheNextBowler)
{
    RetCode = 26;
    frmEditTeams& form = open();
    form.Grid3.setRow(rowOf(form.Grid3, 5));
    form.SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    QTest::mouseClick(form.Text6[7], Qt::LeftButton);
    ASSERT_TRUE(form.List1->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), form.Text6[7]);
    // With so few cities one Page Down reaches the last entry, and the city and state boxes follow
    // the selection.
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(form.List1->currentRow(), form.List1->count() - 1);
    EXPECT_EQ(form.Text6[7]->text(), "Spring Lake");
    EXPECT_EQ(form.Text6[8]->text(), "MI");
    EXPECT_EQ(form.Combo3->currentText(), "Eve Eton") << "the list moved, not the bowler";
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(form.List1->currentRow(), 0);
    EXPECT_EQ(form.Text6[7]->text(), "Troy");
    QTest::mouseClick(form.Text6[7], Qt::LeftButton); // hides the list
    ASSERT_FALSE(form.List1->isVisible());
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(form.Combo3->currentText(), "Fay Fox");
    EXPECT_EQ(form.Grid3.TextMatrix(rowOf(form.Grid3, 5), 9), "Troy") << "the city chosen for Eve is hers";
    EXPECT_EQ(form.Grid3.TextMatrix(rowOf(form.Grid3, 6), 9), "") << "and no one else's";

    // The card page's own city joins the one list once.
    form.Text6[7]->setText(QStringLiteral("Albany"));
    form.StuffCityList();
    form.StuffCityList();
    EXPECT_EQ(form.CityList.count(QStringLiteral("Albany")), 1);
    EXPECT_EQ(listTexts(form.List1).count(QStringLiteral("Albany")), 1);
    EXPECT_EQ(form.CboAuto->findText(QStringLiteral("Albany")), form.CboAuto->count() - 1);
}

TEST_F(RecordPages, OnASmallScreenTheCardPageTakesTheRoomOfOkCancelAndBlankRows)
{
    RetCode = 26;
    frmEditTeams& form = open();
    // Set before the page is entered, because the room is worked out on each change of tab. 7000
    // counts as a small screen and 9000, used further down, does not.
    form.ScreenTwips = 7000;
    form.SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(form.SSTab2->currentIndex(), 2);
    // isHidden tells whether the widget itself was hidden, so the result does not depend on the
    // state of its parents.
    EXPECT_TRUE(form.Command1->isHidden());
    EXPECT_TRUE(form.Command2->isHidden());
    EXPECT_TRUE(form.Check1->isHidden());
    form.SSTab2->setCurrentIndex(0);
    EXPECT_FALSE(form.Command1->isHidden());
    EXPECT_FALSE(form.Check1->isHidden());
    // On the other record pages the blank rows box is shown again but stays disabled, and only a
    // grid tab enables it.
    EXPECT_FALSE(form.Check1->isEnabled());
    EXPECT_TRUE(form.Legend[0]->isHidden());
    // Hides the buttons once more, so that leaving for a grid straight from the card page has
    // something to restore.
    form.SSTab2->setCurrentIndex(2);
    form.SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(form.Command1->isHidden()) << "the grids get their buttons back";
    EXPECT_TRUE(form.Check1->isEnabled());

    form.ScreenTwips = 9000;
    form.SSTab1->setCurrentIndex(3);
    // Coming from tab 1 opens the bowler page, so the card page has to be chosen by hand.
    form.SSTab2->setCurrentIndex(2);
    EXPECT_FALSE(form.Command1->isHidden());
}

TEST_F(RecordPages, PageControlsCarryTheirNames)
{
    frmEditTeams& form = open();
    // Members of a control array carry their index in parentheses as part of the object name, and
    // findChild matches that name exactly.
    for (const char* name : {"SSTab2", "Combo1", "Combo2", "Combo3", "Command3", "Command4", "Command5", "Command6", "Command7",
                             "Command8", "Label3", "Label5", "Label10", "Text4(26)", "Text5(27)", "Text6(13)", "Option1(1)",
                             "Option2(1)", "Option3(3)", "Check2", "Check3(2)", "Check4", "MaskEdBox3", "MaskEdBox4", "List1"}) {
        auto* w = form.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(form.Check4->toolTip(), "Holds both ABC and WIBC cards");
    EXPECT_EQ(form.BackButton[1]->toolTip(), "Hit F6 or click here to go back one set of teams");
}

} // namespace
