#include "setup/ui/frmNameLeague.h"

#include "core/State.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "setup/LeagueFolders.h"
#include "setup/ui/LeagueNameBox.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

    Text2 = MakeLeagueNameExplanation(this, QStringLiteral("This option renames a league folder. "));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("New league folder name"));
    SetUpLeagueNameBox(Text1);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setEnabled(false);
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text2);
    layout->addWidget(Text1);
    layout->addLayout(buttons);

    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { Command1->setEnabled(!text.trimmed().isEmpty()); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void frmNameLeague::Form_Load()
{
    Text1->setText(TempStr);
    Command1->setEnabled(false);
}

void frmNameLeague::Command1_Click()
{
    QString error;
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
    Command2_Click();
}
