/*
 * Asks for a new name for the league folder that TempStr names and renames it beneath the current
 * folder. The caller must therefore set TempStr and the current folder beforehand, and TempStr
 * keeps the old name until OK has used it. The form lives in a slot and closes by being unloaded,
 * after OK as after Cancel.
 */
#include "setup/ui/frmNameLeague.h"

#include "core/State.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "setup/LeagueFolders.h"
#include "setup/ui/LeagueNameBox.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
FormSlot<frmNameLeague> slot;
}

frmNameLeague& NameLeagueForm() { return slot.get(); }
frmNameLeague* NameLeagueFormIfLoaded() { return slot.ifLoaded(); }
void UnloadNameLeague() { slot.unload(); }

frmNameLeague::frmNameLeague()
{
    setObjectName(QStringLiteral("frmNameLeague"));
    setWindowTitle(QStringLiteral("Rename a League"));

    const LeagueNameControls c = MakeLeagueNameControls(this, QStringLiteral("This option renames a league folder. "),
                                                        QStringLiteral("New league folder name"));
    Text2 = c.Text2;
    Text1 = c.Text1;
    Command1 = c.Command1;
    Command2 = c.Command2;
    Command3 = c.Command3;

    // A name of blanks alone keeps OK disabled.
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { Command1->setEnabled(!text.trimmed().isEmpty()); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void frmNameLeague::Form_Load()
{
    Text1->setText(TempStr);
    // Must follow setText, whose textChanged signal enables OK; this way OK waits until the old
    // name has been edited.
    Command1->setEnabled(false);
}

void frmNameLeague::Command1_Click()
{
    QString error;
    // Only the Failed outcome brings a message; the form closes in any case.
    if (RenameLeagueFolder(QDir::currentPath(), TempStr, Text1->text(), &error) == RenameOutcome::Failed)
        plat::MsgBox(error);
    UnloadNameLeague();
}

void frmNameLeague::Command2_Click()
{
    RetCode = 27;
    UnloadNameLeague();
}

void frmNameLeague::Command3_Click()
{
    // The chooser's page tells about renaming too.
    ShowHelpTopic(10970);
}

void frmNameLeague::reject()
{
    // Esc has to set RetCode to 27 as well, so it takes the path of Cancel.
    Command2_Click();
}
