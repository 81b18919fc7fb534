/*
 * Shows the supplier's details with a button for the help contents and one for a mail to support.
 * The constructor copies the texts from Supplier() into labels, while the mail address is read
 * when its button is clicked. OK, Esc and the close box all end in done, which closes the help
 * before the dialog.
 */
#include "core/ui/frmOpeningScreen.h"

#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "platform/ui/Controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmOpeningScreen::frmOpeningScreen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpeningScreen"));
    setWindowTitle(QStringLiteral("Tenvora"));
    setModal(true);

    const SupplierInfo& s = Supplier();
    // The label pointer is taken by reference, so the lambda sets the member itself. The text can
    // be selected by mouse, which lets the user copy a phone number or an address.
    auto label = [this](QLabel*& l, const char* name, const QString& text, const char* accessible) {
        l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAccessibleName(QLatin1String(accessible));
        l->setAlignment(Qt::AlignHCenter);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    };
    label(lblMaker, "lblMaker", s.Name, "Supplier");
    label(lblAddress, "lblAddress", s.Address, "Address");
    label(lblPhone, "lblPhone", s.Phone, "Phone");
    label(lblHours, "lblHours", s.Hours, "Hours");
    label(lblWeb, "lblWeb", s.WebAddress, "Web address");
    label(lblContact, "lblContact",
          QStringLiteral("After you have checked for any updates and still can't resolve the problem, please feel "
                         "free to contact us."),
          "Contact");
    // Without wrapping, this long sentence would set the width of the whole dialog.
    lblContact->setWordWrap(true);
    // Starting from the label's own font changes the weight and keeps family and size.
    QFont bold = lblMaker->font();
    bold.setBold(true);
    lblMaker->setFont(bold);

    auto button = [this](QPushButton*& b, const char* name, const char* caption) {
        b = plat::makeButton(this, QLatin1String(name), QString::fromUtf8(caption));
    };
    button(Command1, "Command1", "&OK");
    button(Command2, "Command2", "&Help");
    button(Command3, "Command3", "&Email");
    Command1->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    for (QLabel* l : {lblMaker, lblAddress, lblPhone, lblHours, lblWeb})
        layout->addWidget(l);
    layout->addSpacing(12);
    layout->addWidget(lblContact);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // Called last, so InitHelp receives the dialog with its widgets in place.
    InitHelp(this);
}

frmOpeningScreen::~frmOpeningScreen() = default;

void frmOpeningScreen::Command1_Click()
{
    accept();
}

void frmOpeningScreen::Command2_Click()
{
    ShowHelpContents();
}

void frmOpeningScreen::Command3_Click()
{
    // OpenUrl takes no argument, so the target must be in the global ShellTarget before the call.
    // The "mailto:" scheme makes the desktop open a mail program instead of a web page.
    ShellTarget = QStringLiteral("mailto:") + Supplier().SupportMail;
    OpenUrl();
}

void frmOpeningScreen::done(int result)
{
    // QDialog sends both accept and reject through done, so closing the help here covers each way
    // of closing the dialog by button or key.
    CloseHelp();
    QDialog::done(result);
}
