/*
 * Lets the user pick an installed printer by name, makes it current and remembers the name in one
 * print settings record. Form_Load has to run first: it reads the record, fills the list and has
 * MatchPrinter select the remembered name. After that chosen_ follows the box, and OK hands it to
 * SetPrinter, which switches the printer before it touches the record in memory; Command1_Click
 * then writes the record. RetCode is set before each close, 0 for OK and 27 for everything else.
 */
#include "reports/ui/frmChangePrinters.h"

#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/PrintSettings.h"
#include "platform/Messages.h"
#include "platform/PrintSurface.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Printers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The score sheets' print settings: the record that remembers form A's printer.
constexpr int kScoreSheetSettings = 15;

} // namespace

frmChangePrinters::frmChangePrinters()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmChangePrinters"));
    setWindowTitle(QStringLiteral("Change Printers"));
    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Change Printers"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Change Printers"));
    Label1->setBuddy(Combo1);
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command1->setDefault(true);
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString& text) { chosen_ = text; });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Combo1);
    layout->addLayout(buttons);
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(40, u'M')));
    adjustSize();
    // Needs the size that adjustSize has just settled, since half of it is taken off the screen's
    // centre.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmChangePrinters::Form_Load()
{
    // A record past the end of the file reads as zeros; one that cannot be read is never written.
    settingsRead_ = ReadPrintIniRecord(kScoreSheetSettings, settings_);
    Combo1->clear();
    Combo1->addItems(plat::printerNames());
    if (Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
    MatchPrinter();
}

void frmChangePrinters::MatchPrinter()
{
    const int at = Combo1->findText(settings_.PrinterName.trimmed(), Qt::MatchExactly);
    if (at >= 0)
        Combo1->setCurrentIndex(at);
    // Read straight from the box, because no signal comes when the index did not move. With no
    // printers installed this leaves chosen_ empty, which SetPrinter refuses.
    chosen_ = Combo1->currentText();
}

bool frmChangePrinters::SetPrinter()
{
    // Tested before anything is assigned, so a failure leaves settings_ and PrinterName as they
    // were.
    if (chosen_.isEmpty() || !plat::makePrinterCurrent(chosen_))
        return false;
    // The name is kept as exactly 30 characters, cut or padded with blanks: a name of 12 letters
    // gets 18 blanks. MatchPrinter trims them off again before it compares.
    settings_.PrinterName = chosen_.trimmed().leftJustified(30, u' ', true);
    PrinterName = plat::currentPrinterName();
    return true;
}

void frmChangePrinters::Command1_Click()
{
    if (!SetPrinter()) {
        // Nothing installed under the name (no printer at all): nothing can be drawn.
        plat::MsgBox(chosen_.isEmpty() ? plat::noPrinterReason()
                                       : QStringLiteral("There is no printer \"%1\".").arg(chosen_),
                     plat::MB_OK | plat::MB_ICONEXCLAMATION, QStringLiteral("Change Printers"));
        // A failed OK ends as Cancel does, with RetCode 27 and nothing written.
        Command2_Click();
        return;
    }
    // When the record could not be read, the printer is still switched for the program; only the
    // remembering is left out.
    if (settingsRead_)
        WritePrintIniRecord(kScoreSheetSettings, settings_);
    RetCode = 0;
    accept();
}

void frmChangePrinters::Command2_Click()
{
    RetCode = 27;
    // Calls done and not reject(), which is overridden to come back here and would recurse without
    // end.
    done(QDialog::Rejected);
}

void frmChangePrinters::reject()
{
    Command2_Click();
}

void frmChangePrinters::keyPressEvent(QKeyEvent* event)
{
    // Enter is OK wherever the focus is, except on Cancel, which it presses.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (focusWidget() == Command2)
            Command2_Click();
        else
            Command1_Click();
        return;
    }
    // Esc gets through to QDialog, which answers it with reject() and so with Cancel.
    QDialog::keyPressEvent(event);
}
