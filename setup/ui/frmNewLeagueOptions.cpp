/*
 * Offers four ways to set up a league folder and reports the outcome through the shared RetCode: 0
 * after OK, 27 after a cancel. One instance lives in a file-local slot, and the free functions
 * hand it out, look it up or drop it. After OK the form must stay loaded so that ChosenOption can
 * still be read. Cancel, Esc and reject all end in Command2_Click, which unloads it. F10 is a side
 * road through the load dialog that leaves by the same exit.
 */
#include "setup/ui/frmNewLeagueOptions.h"

#include "core/ui/FormSlot.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmLoadData.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "setup/LeagueFolders.h"

#include <QDir>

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
    // The position in `captions` is what ChosenOption returns later, so reordering them changes
    // the meaning of its result: 0 starts a new league, 2 converts files.
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setAccessibleName(QString::fromLatin1(captions[i]).trimmed());
        layout->addWidget(Option1[i]);
    }
    // The tip tells what the first option does; on the other three it would tell a user who
    // restores or converts that a new league is started.
    Option1[0]->setToolTip(QStringLiteral("Allows you to start a new league and input all information for that league"));
    // Radio buttons with the same parent exclude each other, so one is ticked from the start and a
    // click on another clears it.
    Option1[0]->setChecked(true);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts your selection"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Cancels your selection"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmNewLeagueOptions::Form_Load() {}

// Runs on each showing, so a form that OK had hidden clears DataChanged again when it comes back.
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
    // RetCode is not a member, so it outlives the form that the next line unloads.
    RetCode = 27;
    UnloadNewLeagueOptions();
}

void frmNewLeagueOptions::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Before the cancel: the menus are left alone once RetCode is 27.
        DisableDataMenus();
        Command2_Click();
        // Going on to QDialog would call reject for Esc and so cancel a second time.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on an option counts as OK; with the focus elsewhere QDialog handles the key.
        for (QRadioButton* option : Option1) {
            if (focusWidget() == option) {
                Command1_Click();
                return;
            }
        }
        break;
    case Qt::Key_F10: UnzipLeagueFiles(); return;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

void frmNewLeagueOptions::UnzipLeagueFiles()
{
    const QString folder = QDir::currentPath();
    // Without an archive F10 does nothing and the form stays open, as it does after a failed
    // unpacking.
    if (plat::listFiles(folder, QStringLiteral("*.zip")).isEmpty())
        return;
    QString error;
    if (!UnpackLeagueArchives(folder, &error)) {
        plat::MsgBox(error, plat::MB_OK + plat::MB_ICONEXCLAMATION);
        return;
    }
    plat::MsgBox(QStringLiteral("Files Unzipped"));
    plat::RunModal(LoadDataForm());
    UnloadLoadData();
    // RetCode becomes 27 even after a successful unpacking, so the caller sees a cancel and not a
    // chosen option.
    Command2_Click();
}

void frmNewLeagueOptions::reject()
{
    Command2_Click();
}
