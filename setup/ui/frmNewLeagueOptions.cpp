#include "setup/ui/frmNewLeagueOptions.h"

#include "core/ui/FormSlot.h"
#include "core/State.h"
#include "core/UiServices.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
FormSlot<frmNewLeagueOptions> slot;
}

frmNewLeagueOptions& NewLeagueOptionsForm() { return slot.get(); }
frmNewLeagueOptions* NewLeagueOptionsFormIfLoaded() { return slot.ifLoaded(); }
void UnloadNewLeagueOptions() { slot.unload(); }

frmNewLeagueOptions::frmNewLeagueOptions()
{
    setObjectName(QStringLiteral("frmNewLeagueOptions"));
    setWindowTitle(QStringLiteral("New League Options"));

    const char* captions[] = {"Start a new league ", "Restore TenvoraNx Backup  Files",
                              "Convert files from Vodadezo or ZevazovIv", "Restore Rizizeror to the TenvoraNx folder"};
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setAccessibleName(QString::fromLatin1(captions[i]).trimmed());
        layout->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("OK"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAccessibleName(QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmNewLeagueOptions::Form_Load() {}

void frmNewLeagueOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmNewLeagueOptions::Form_Activate()
{
    DataChanged = 0;
}

int frmNewLeagueOptions::ChosenOption() const
{
    for (int i = 0; i < 4; ++i)
        if (Option1[i]->isChecked())
            return i;
    return -1;
}

void frmNewLeagueOptions::Command1_Click()
{
    // Only hidden: the caller reads the choice and unloads the dialog.
    RetCode = 0;
    hide();
}

void frmNewLeagueOptions::Command2_Click()
{
    RetCode = 27;
    UnloadNewLeagueOptions();
}

void frmNewLeagueOptions::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Before the cancel: the menus are left alone once RetCode is 27.
        DisableDataMenus();
        Command2_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmNewLeagueOptions::reject()
{
    Command2_Click();
}
