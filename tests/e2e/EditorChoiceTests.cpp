// Where reports open, from the user's side: a new league asks "Change Editors" before every
// report until "Always show this form" is unticked, and Configure > "Change &Editors" sends the
// next report to the simple viewer.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Constants.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/ui/frmNameEditor.h"
#include "platform/Fonts.h"
#include "reports/ui/ShowReport.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QMdiArea>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

frmNameEditor& Names(QDialog& d)
{
    return static_cast<frmNameEditor&>(d);
}

void press(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

ConstantRec OnDisk()
{
    const ConstantRec memory = LeagueConst;
    EXPECT_TRUE(LoadConstants());
    const ConstantRec disk = LeagueConst;
    LeagueConst = memory;
    return disk;
}

} // namespace

TEST(EditorChoiceRoad, ANewLeagueAsksBeforeEveryReportUntilToldNotToAndTheSimpleViewerReturnsAtOnce)
{
    tnxtest::TempLeagueFolder folder;
    plat::installFontSubstitutions();
    UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
    ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
    ConstantRec fresh{};
    InitNewLeagueConstants(fresh);
    ASSERT_EQ(fresh.AskEditor, 1.0f);
    tnxtest::LeagueBuilder()
        .teams(4)
        .positions(3)
        .weeks(1)
        .configure([&](ConstantRec& c) {
            c.AskEditor = fresh.AskEditor;
            c.EditorChoice = fresh.EditorChoice;
        })
        .build();
    {
        QFile readme(QDir(DataPath).filePath("ReadmeNx.txt"));
        ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
        readme.write("TenvoraNx\r\nRead me first.\r\n");
    }
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
    frmTenvoraNx& window = LoadMainForm();
    QAction* readmeItem = window.mnuPrint[19];
    ASSERT_EQ(readmeItem->text(), "Readme F&ile");
    const auto viewerCloses = [](QDialog& d) { d.accept(); };

    // The choice first, as the new league asks; OK goes on to the report.
    modal.expect("frmNameEditor", [](QDialog& d) {
        frmNameEditor& f = Names(d);
        EXPECT_TRUE(f.Check1->isChecked());
        EXPECT_TRUE(f.Option1[0]->isChecked());
        EXPECT_EQ(f.Text2->text(), "RICHEDIT");
        f.Command1->click();
    });
    modal.expect("frmTenvoraNxEditor", viewerCloses);
    readmeItem->trigger();
    EXPECT_EQ(modal.shown(), (QStringList{"frmNameEditor", "frmTenvoraNxEditor"}));
    EXPECT_EQ(NameEditorFormIfLoaded(), nullptr);

    // Asked again; unticked, the reports after come without it.
    modal.expect("frmNameEditor", [](QDialog& d) {
        press(Names(d).Check1);
        Names(d).Command1->click();
    });
    modal.expect("frmTenvoraNxEditor", viewerCloses);
    readmeItem->trigger();
    modal.expect("frmTenvoraNxEditor", viewerCloses);
    readmeItem->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(modal.shown(), (QStringList{"frmNameEditor", "frmTenvoraNxEditor", "frmNameEditor", "frmTenvoraNxEditor",
                                          "frmTenvoraNxEditor"}));
    EXPECT_EQ(OnDisk().AskEditor, 0.0f);

    // Configure > "Change &Editors": the simple viewer, which the report opens without waiting.
    QAction* changeEditors = window.mnuCnfg[8];
    ASSERT_EQ(changeEditors->text(), "Change &Editors");
    modal.expect("frmNameEditor", [](QDialog& d) {
        frmNameEditor& f = Names(d);
        EXPECT_FALSE(f.Check1->isChecked());
        ASSERT_EQ(f.Option1[1]->text(), "Tenvora's Simple Editor");
        press(f.Option1[1]);
        f.Command1->click();
    });
    changeEditors->trigger();
    EXPECT_EQ(OnDisk().EditorChoice, QStringLiteral("SIMPLE EDITOR").leftJustified(60));
    const int shownBefore = static_cast<int>(modal.shown().size());
    readmeItem->trigger();
    EXPECT_EQ(modal.shown().size(), shownBefore); // nothing modal: the menu item returned at once
    ASSERT_NE(SimpleViewerIfOpen(), nullptr);
    // A window of the main window, shown there.
    EXPECT_TRUE(SimpleViewerIfOpen()->isVisibleTo(window.MDIArea));
    EXPECT_EQ(SimpleViewerIfOpen()->windowTitle(), "SCREEN.TXT");
    EXPECT_EQ(NameEditorFormIfLoaded(), nullptr);
    EXPECT_EQ(msgs.prompts(), QStringList());

    UnloadSimpleViewer();
    UnloadMainForm();
    UseInstallationIni(QString());
}
