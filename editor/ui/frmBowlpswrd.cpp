/*
 * Builds a small login dialog for a league code and a password. The constructor lays out the boxes
 * and fills them from LoginAtStart(). OK hands both texts to StoreLogin and accepts, while Cancel
 * only rejects, so nothing is stored on that way out. ShowStandingsLogin keeps the dialog on its
 * own stack while plat::RunModal runs and passes no result back to its caller.
 */
#include "editor/ui/frmBowlpswrd.h"

#include "core/ui/EntryBoxes.h"
#include "editor/StandingsUpload.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmBowlpswrd::frmBowlpswrd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmBowlpswrd"));
    setWindowTitle(QStringLiteral("Login"));
    setAccessibleName(QStringLiteral("Login"));

    lblLeagueCode = plat::makeLabel(this, QStringLiteral("lblLeagueCode"), QStringLiteral("&League Code:"));
    txtLeagueCode = new QLineEdit(this);
    txtLeagueCode->setObjectName(QStringLiteral("txtLeagueCode"));
    txtLeagueCode->setAccessibleName(QStringLiteral("League Code"));
    // The limit also holds for text set by code, so the login filled in below is cut to four
    // characters as well.
    txtLeagueCode->setMaxLength(4);
    lblLeagueCode->setBuddy(txtLeagueCode);
    lblPassword = plat::makeLabel(this, QStringLiteral("lblPassword"), QStringLiteral("&Password:"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setAccessibleName(QStringLiteral("Password"));
    txtPassword->setMaxLength(11);
    txtPassword->setEchoMode(QLineEdit::Password);
    lblPassword->setBuddy(txtPassword);
    cmdOK = plat::makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdCancel = plat::makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(lblLeagueCode, 0, 0);
    grid->addWidget(txtLeagueCode, 0, 1);
    grid->addWidget(lblPassword, 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Enter moves from box to box and then presses OK, never Cancel; Up and Down move back and on;
    // Esc is Cancel. A box that gets the focus selects all its text.
    keys_ = new plat::FormKeys(this);
    keys_->setOrder({txtLeagueCode, txtPassword, cmdOK, cmdCancel});
    keys_->skipOnEnter(cmdCancel);
    SelectAllOnEntry(txtLeagueCode);
    SelectAllOnEntry(txtPassword);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    const StandingsLogin login = LoginAtStart();
    txtLeagueCode->setText(login.code);
    txtPassword->setText(login.password);
    // Selected in advance, so that the first key typed replaces the stored code.
    txtLeagueCode->selectAll();
}

// Passes the texts on exactly as they stand in the boxes: neither is trimmed, and empty ones go
// through too.
void frmBowlpswrd::cmdOK_Click()
{
    StoreLogin(txtLeagueCode->text(), txtPassword->text());
    accept();
}

void frmBowlpswrd::cmdCancel_Click()
{
    reject();
}

void ShowStandingsLogin(QWidget* parent)
{
    frmBowlpswrd dialog(parent);
    // The size must be final before the move, which subtracts the dialog's own middle: in a 1920 x
    // 1040 area at 0,0 a 300 x 120 dialog goes to 959 - 149 = 810, 519 - 59 = 460.
    dialog.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    plat::RunModal(dialog);
}
