// "Print Options" of the classic recap: what it shows of the configuration, what OK, Cancel, Esc
// and the close box store, the week marked changed, "Change Editors" and the help page.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Constants.h"
#include "core/Requests.h"
#include "core/State.h"
#include "platform/ui/Help.h"
#include "reports/ui/frmPrcpOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks how the recap options travel between LeagueConst, the form and the configuration on disk.
// Some tests load the form without showing it, through PrcpOptionsForm(), and drop it with
// UnloadPrcpOptions(); others run it modally through ShowPrcpOptions() with a handler queued
// beforehand. RetCode steers the unload: at 27 nothing is stored, at 0 the configuration is
// written, so the tests set it before unloading and put it back to 0 afterwards. ConstantBytes()
// returns the raw configuration file for before and after comparisons, and an empty array if the
// file cannot be opened.
QByteArray ConstantBytes()
{
    QFile f(QDir::current().filePath("Constant.Tqk"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keys as typed faster than the dialog draws: each goes to whatever has the focus when it comes.
// "\r" is Enter, "\x1b" Esc, "\t" Tab.
void TypeIntoFocus(const QString& keys)
{
    for (const QChar c : keys) {
        // The focus is looked up anew for each key because the key before may have moved it, as
        // Tab does, or Enter on a check box.
        QWidget* target = QApplication::focusWidget();
        // A failed assertion leaves only this helper; the calling test goes on. The key is printed
        // as a number, 13 for Enter, since control characters would not be readable.
        ASSERT_NE(target, nullptr) << "no focus for key " << int(c.unicode());
        if (c == u'\r')
            QTest::keyClick(target, Qt::Key_Return);
        else if (c == u'\x1b')
            QTest::keyClick(target, Qt::Key_Escape);
        else if (c == u'\t')
            QTest::keyClick(target, Qt::Key_Tab);
        else
            QTest::keyClick(target, c.toLatin1());
    }
}

// QApplication::focusWidget() is null while no window of the program is active, so this must come
// before any typing that goes to the focus.
void MakeActive(QDialog& dialog)
{
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

class PrcpOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(2)
            .weeks(1)
            .configure([](ConstantRec& c) {
                // Kind 2 is shown by Option1[1], so a test that clicks another kind makes a real
                // change.
                c.RecapHndcpKind = 2;
                c.RecapOptions = 0;
                c.RecapTeamTotalsScratch = 0;
                c.RecapWeeklyHighs = 0;
                c.RecapTeamScratch = 1;
                c.RecapTeamPointsWon = 0;
                c.BypassRecapOptions = 0;
                // Check7 is enabled only when this is 1, and the keyboard test needs to tick it.
                c.MatchPoints = 1;
                c.BowlersBySchedule = 0;
            })
            .build();
        DataChanged = 0;
        RetCode = 0;
        PrintAsBowled = 0;
    }
    // A test may end with the form still loaded, for instance after OK. Fixture members are
    // destroyed after TearDown, so the form goes while the league folder still exists.
    void TearDown() override
    {
        RetCode = 27; // nothing more stored by the unload
        UnloadPrcpOptions();
        QApplication::processEvents();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(PrcpOptionsTest, TheControlsShowTheStoredOptions)
{
    // The kind is not the button index: kinds 0, 2, 3 and 4 belong to buttons 0, 1, 2 and 3.
    // RecapOptions holds two bits, 1 for Check1 and 2 for Check2, so 3 ticks both. Check7 is
    // enabled for match points 1 but not for 0 or 2.
    struct Case {
        int16_t kind, options, totalsScratch, weeklyHighs, matchPoints;
        int option;
        bool check1, check2, check4, check5, check7Enabled;
    };
    const Case cases[] = {
        {0, 3, 5, 1, 1, 0, true, true, false, true, true},
        {2, 1, 1, 0, 0, 1, true, false, true, false, false},
        {3, 2, 0, 1, 1, 2, false, true, false, true, true},
        {4, 0, 1, 0, 2, 3, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        LeagueConst.RecapHndcpKind = c.kind;
        LeagueConst.RecapOptions = c.options;
        LeagueConst.RecapTeamTotalsScratch = c.totalsScratch;
        LeagueConst.RecapWeeklyHighs = c.weeklyHighs;
        LeagueConst.MatchPoints = c.matchPoints;
        // The form fills its controls when it is loaded, so the configuration has to be in place
        // before this call.
        frmPrcpOptions& f = PrcpOptionsForm();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.Option1[static_cast<size_t>(i)]->isChecked(), i == c.option) << c.kind;
        EXPECT_EQ(f.Check1->isChecked(), c.check1) << c.kind;
        EXPECT_EQ(f.Check2->isChecked(), c.check2) << c.kind;
        EXPECT_EQ(f.Check4->isChecked(), c.check4) << c.kind;
        EXPECT_EQ(f.Check5->isChecked(), c.check5) << c.kind;
        EXPECT_EQ(f.Check7->isEnabled(), c.check7Enabled) << c.kind;
        EXPECT_FALSE(f.Check7->isChecked());
        EXPECT_TRUE(f.Check6->isChecked());
        EXPECT_EQ(f.LoadedFlag, 1);
        // A stored totals choice other than 1 becomes 0.
        EXPECT_EQ(LeagueConst.RecapTeamTotalsScratch, c.check4 ? 1 : 0);
        // Filling the controls marks nothing changed.
        EXPECT_EQ(DataChanged, 0);
        // With 27 the unload does not write this row's controls back, and the next row gets a
        // newly loaded form instead of the old one.
        RetCode = 27;
        UnloadPrcpOptions();
        QApplication::processEvents();
        RetCode = 0;
    }
    EXPECT_EQ(PrcpOptionsForm().windowTitle(), "Print Options");
}

TEST_F(PrcpOptionsTest, CancelAndEscStoreNothing)
{
    const std::function<void(frmPrcpOptions&)> roads[] = {
        [](frmPrcpOptions& f) { f.Command2->click(); },
        [](frmPrcpOptions& f) {
            MakeActive(f);
            TypeIntoFocus(QStringLiteral("\x1b"));
        },
    };
    // Taken before the first dialog opens and compared after both ways out, so even a rewrite with
    // other values would show.
    const QByteArray before = ConstantBytes();
    for (const auto& road : roads) {
        modal.expect("frmPrcpOptions", [&](QDialog& d) {
            auto& f = static_cast<frmPrcpOptions&>(d);
            // These clicks would store kind 4, weekly highs 1 and the bypass flag 1 if the form
            // were accepted. The last radio button would also set BowlersBySchedule and
            // PrintAsBowled.
            f.Option1[3]->click();
            f.Check5->click();
            f.Check9->click();
            road(f);
        });
        ShowPrcpOptions();
        QApplication::processEvents();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(RetCode, 27);
        // Cancel unloads the form at once, whereas OK merely hides it.
        EXPECT_EQ(PrcpOptionsFormIfLoaded(), nullptr);
        EXPECT_EQ(LeagueConst.RecapHndcpKind, 2);
        EXPECT_EQ(LeagueConst.RecapWeeklyHighs, 0);
        EXPECT_EQ(LeagueConst.BypassRecapOptions, 0);
        EXPECT_EQ(LeagueConst.BowlersBySchedule, 0);
        EXPECT_EQ(PrintAsBowled, 0);
        EXPECT_EQ(ConstantBytes(), before);
        RetCode = 0;
    }
}

TEST_F(PrcpOptionsTest, OkFromTheKeyboardWithAsTheyBowledStoresAndTheUnloadWritesTheConfiguration)
{
    modal.expect("frmPrcpOptions", [](QDialog& d) {
        auto& f = static_cast<frmPrcpOptions&>(d);
        MakeActive(f);
        // The arrow keys move both the focus and the selection within a radio group, so three
        // Downs from button 0 end on button 3, whichever was selected at first.
        f.Option1[0]->setFocus();
        // Down to "Print as they bowled", Tab to the first box, ticked with Space; the match points
        // ticked by hand; Enter moves to OK and presses it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(f.Option1[3]->isChecked());
        TypeIntoFocus(QStringLiteral("\t "));
        EXPECT_TRUE(f.Check1->isChecked());
        f.Check5->setChecked(true);
        f.Check7->setChecked(true);
        // Two Enters are needed: the first moves from the box to OK, the second presses it. The
        // focus check in between keeps the two steps apart.
        TypeIntoFocus(QStringLiteral("\r"));
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        TypeIntoFocus(QStringLiteral("\r"));
    });
    ShowPrcpOptions();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(RetCode, 0);
    // The form stays loaded but hidden after OK. The assertion also guards the pointer used on the
    // next line.
    ASSERT_NE(PrcpOptionsFormIfLoaded(), nullptr);
    EXPECT_FALSE(PrcpOptionsFormIfLoaded()->isVisible());
    EXPECT_EQ(LeagueConst.RecapHndcpKind, 4);
    EXPECT_EQ(LeagueConst.RecapOptions, 1);
    EXPECT_EQ(LeagueConst.RecapWeeklyHighs, 1);
    EXPECT_EQ(LeagueConst.BowlersBySchedule, 1);
    EXPECT_EQ(PrintAsBowled, -1);
    EXPECT_EQ(RecapWinsToDate, -1);
    // The kind and "Print scores if zero" mark the week changed.
    EXPECT_EQ(DataChanged, -1);

    // RetCode is still 0, so this unload is the step that writes the configuration; it also puts
    // RecapWinsToDate back to 0.
    UnloadPrcpOptions();
    QApplication::processEvents();
    EXPECT_EQ(RecapWinsToDate, 0);
    // The options in memory are wiped so that the values checked below can only come from the
    // file.
    LeagueConst = {};
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.RecapHndcpKind, 4);
    EXPECT_EQ(LeagueConst.RecapOptions, 1);
    EXPECT_EQ(LeagueConst.RecapWeeklyHighs, 1);
}

TEST_F(PrcpOptionsTest, ClicksMarkTheWeekChangedAndTheCloseBoxStores)
{
    struct Case {
        const char* name;
        std::function<void(frmPrcpOptions&)> click;
        int16_t changed;
    };
    // Weekly highs is the counterexample: the click changes the option but leaves DataChanged at
    // 0.
    const Case cases[] = {
        {"Print scores if zero", [](frmPrcpOptions& f) { f.Check1->click(); }, -1},
        {"Print teams by team number", [](frmPrcpOptions& f) { f.Check2->click(); }, -1},
        {"a kind", [](frmPrcpOptions& f) { f.Option1[2]->click(); }, -1},
        {"Print weekly highs", [](frmPrcpOptions& f) { f.Check5->click(); }, 0},
    };
    for (const Case& c : cases) {
        DataChanged = 0;
        // Each row starts with a newly loaded form, so a click from an earlier row cannot carry
        // over.
        frmPrcpOptions& f = PrcpOptionsForm();
        c.click(f);
        EXPECT_EQ(DataChanged, c.changed) << c.name;
        RetCode = 27;
        UnloadPrcpOptions();
        QApplication::processEvents();
        RetCode = 0;
    }

    // "Use Nicknames" follows the box at once.
    LeagueConst.UseNicknames = 0;
    PrcpOptionsForm().Check3->click();
    // Checked before the unload, and the unload is then told to store nothing, so the value must
    // come from the click itself.
    EXPECT_EQ(LeagueConst.UseNicknames, 1);
    RetCode = 27;
    UnloadPrcpOptions();
    QApplication::processEvents();
    RetCode = 0;

    // The close box is no Cancel: the options are stored and written.
    modal.expect("frmPrcpOptions", [](QDialog& d) {
        static_cast<frmPrcpOptions&>(d).Check9->click();
        // Closing leaves RetCode at 0, so the unload that follows stores the ticked Check9 as
        // BypassRecapOptions 1.
        d.close();
    });
    ShowPrcpOptions();
    QApplication::processEvents();
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(PrcpOptionsFormIfLoaded(), nullptr);
    LeagueConst = {};
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.BypassRecapOptions, 1);
}

TEST_F(PrcpOptionsTest, ChangeEditorsAndHelp)
{
    tnxtest::RequestScript requests;
    // The scripted chooser reports a cancel. RetCode must be 0 again after the click, or the 27
    // would later count as a cancel of the print options.
    requests.answer("ShowNameEditor", [] { RetCode = 27; });
    frmPrcpOptions& f = PrcpOptionsForm();
    f.Command4->click();
    EXPECT_EQ(requests.shown(), QStringList {"ShowNameEditor"});
    EXPECT_EQ(RetCode, 0);

    f.Command3->click();
    ASSERT_NE(plat::helpBrowser(), nullptr);
    // Only the last part of the address is compared, so the test does not depend on where the help
    // pages are kept.
    EXPECT_EQ(plat::helpBrowser()->source().fileName(), "10540.html");
    EXPECT_EQ(plat::helpBrowser()->documentTitle(), "Recap sheet options");
    // The help window is separate from the form and is not closed by TearDown, so the test closes
    // it itself.
    plat::closeHelp();
}
