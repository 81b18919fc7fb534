/*
 * Offers four ports as radio buttons and leaves the chosen one in the shared PrinterName, with the
 * outcome in the shared RetCode. PrinterName changes as soon as a port is toggled, so that the
 * test label goes to the port on display; a caller therefore tells acceptance by RetCode, not by
 * PrinterName. ShowPrinterOptions presets the cancelled code, and the handlers of the closing
 * buttons set the final one before the modal loop ends.
 */
#include "finance/ui/frmPrinterOptions.h"

#include "core/State.h"
#include "finance/PrizeFundPrint.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kPortTip = QStringLiteral(
    "Lets you redirect the output from the default printer to another printer. This is a non Windows function");

} // namespace

frmPrinterOptions::frmPrinterOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPrinterOptions"));
    setWindowTitle(QStringLiteral("Printer Options"));

    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        QRadioButton* option = plat::makeOption(this, QStringLiteral("Option1(%1)").arg(i),
                                                QStringLiteral("Print on printer lpt%1").arg(i + 1));
        option->setToolTip(kPortTip);
        // A change of port toggles two buttons, the old one off and the new one on. Without the
        // test on "on", the button being switched off could store its own port last.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
        Option1[static_cast<size_t>(i)] = option;
        layout->addWidget(option);
    }
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Test Label"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts the changes"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Cancels the changes"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Command3, Command1, Command2})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Activation: the first port.
    Option1[0]->setChecked(true);
    Option1[0]->setFocus(Qt::OtherFocusReason);
    PrinterName = QStringLiteral("LPT1");
}

void frmPrinterOptions::Option1_Click(int index)
{
    // The index counts from 0 and the ports from 1, so index 2 gives "LPT3".
    PrinterName = QStringLiteral("LPT%1").arg(index + 1);
}

void frmPrinterOptions::Command1_Click()
{
    RetCode = 0;
    accept();
}

void frmPrinterOptions::Command2_Click()
{
    RetCode = 27;
    // The base class is named because this class's own reject() calls Command2_Click; an
    // unqualified call would recurse without end.
    QDialog::reject();
}

void frmPrinterOptions::Command3_Click()
{
    // The user's own check that a printer answers on the port.
    SendToPort(PrinterName, TestLabel());
}

void frmPrinterOptions::reject()
{
    // QDialog sends Esc and the close box here, so they set the same code as the Cancel button.
    Command2_Click();
}

void frmPrinterOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the first showing only, so a later one keeps the place the user moved it to.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    if (Option1[0]->isChecked())
        Option1[0]->setFocus(Qt::OtherFocusReason);
}

void frmPrinterOptions::keyPressEvent(QKeyEvent* event)
{
    // Enter goes forward: it presses the button that has the focus, else it moves to OK.
    if (plat::enterPressesOrMovesToOk(event, focusWidget(), Command1, [this] { Command2_Click(); }))
        return;
    QDialog::keyPressEvent(event);
}

void ShowPrinterOptions(QWidget* parent)
{
    frmPrinterOptions form(parent);
    RetCode = 27; // however it closes without OK
    plat::RunModal(form);
}
