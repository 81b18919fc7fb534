/*
 * Lets the user choose the printer, the number of copies, the paper and what to print. Form_Load
 * fills the controls from PrintIni, the editor's page and the printer list. The pause, sequence
 * and landscape boxes write to the shared settings as soon as they toggle, while the copies, the
 * printer and the final paper size wait for Command1_Click. RetCode holds how the dialog ended, 0
 * for OK and 27 for Cancel.
 */
#include "editor/ui/frmMultipleCopies.h"

#include "core/State.h"
#include "editor/DocumentEditor.h"
#include "editor/EditorPrinting.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

frmMultipleCopies::frmMultipleCopies(DocumentEditor& editor, QWidget* parent)
    : QDialog(parent)
    , editor_(editor)
{
    setObjectName(QStringLiteral("frmMultipleCopies"));
    setWindowTitle(QStringLiteral("Printer Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    keys_ = new plat::FormKeys(this);

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Change Printers"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Change Printers"));
    Label1->setBuddy(Combo1);

    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Number of Copies [1 to 99]"));
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Number of Copies"));
    // Two characters cap a typed number at 99, the upper end that the label names.
    Text1->setMaxLength(2);
    Text1->setAlignment(Qt::AlignRight);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    Label2->setBuddy(Text1);
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("\u25B2"));
    Command4->setAccessibleName(QStringLiteral("One copy more"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("\u25BC"));
    Command3->setAccessibleName(QStringLiteral("One copy less"));

    Option1[0] = plat::makeOption(this, QStringLiteral("Option1_0"), QStringLiteral("Print All"));
    Option1[1] = plat::makeOption(this, QStringLiteral("Option1_1"), QStringLiteral("Print Selection"));
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Change Paper Size To Legal Size"));
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Pause After Each New Page"));
    Check3 = plat::makeCheck(this, QStringLiteral("Check3"),
                             QStringLiteral("Print in sequence. (page one, page two etc) "));
    Check3->setToolTip(QStringLiteral("If un checked all copies of page 1 will print first, then page 2 etc"));
    Check4 = plat::makeCheck(this, QStringLiteral("Check4"), QStringLiteral("Print in Landscape"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts the changes"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    Command2->setToolTip(QStringLiteral("Cancels the changes"));

    auto* copies = new QHBoxLayout;
    copies->addWidget(Label2);
    copies->addWidget(Text1);
    copies->addWidget(Command4);
    copies->addWidget(Command3);
    copies->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Combo1);
    layout->addLayout(copies);
    // The casts give the list one element type; from radio buttons and check boxes mixed, the
    // compiler could not deduce it.
    for (QWidget* w : {static_cast<QWidget*>(Option1[0]), static_cast<QWidget*>(Option1[1]),
                       static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2), static_cast<QWidget*>(Check3),
                       static_cast<QWidget*>(Check4)})
        layout->addWidget(w);
    layout->addLayout(buttons);

    // The boxes act as they change, also when the loading ticks them.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { paperSize_ = on ? 5 : 1; });
    connect(Check2, &QCheckBox::toggled, this, [](bool on) { PrintIni.PausePages = on ? 1 : 0; });
    connect(Check3, &QCheckBox::toggled, this, [](bool on) { PrintIni.PrintInSequence = on ? 1 : 0; });
    // Takes the editor's page as it is and replaces only its width and height, so its other
    // settings survive. The size goes to both the editor and PrintIni to keep the two in step.
    // Check1 is not consulted here; Command1_Click works the size out again from both boxes.
    connect(Check4, &QCheckBox::toggled, this, [this](bool on) {
        PrintIni.Landscape = on ? 1 : 0;
        const PaperTwips paper = OptionsPaper(false, on);
        PageGeometry page = editor_.page();
        page.width = paper.width;
        page.height = paper.height;
        editor_.setPage(page);
        PrintIni.PageWidth = static_cast<float>(paper.width);
        PrintIni.PageHeight = static_cast<float>(paper.height);
    });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. Code
    // that sets the index must therefore update chosen_ itself, as Form_Load and MatchPrinter do.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { chosen_ = Combo1->currentText(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    keys_->setOrder({Combo1, Text1, Command4, Command3, Option1[0], Option1[1], Check1, Check2, Check3, Check4,
                     Command1, Command2});
    keys_->skipOnEnter(Command4);
    keys_->skipOnEnter(Command3);
    keys_->skipOnEnter(Command2);
    keys_->onEnter(Text1, [this] { Text1->selectAll(); });

    // Has to follow the connections, because the boxes it ticks do their work through the toggled
    // handlers.
    Form_Load();
    adjustSize();
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmMultipleCopies::Form_Load()
{
    loading_ = true;
    // A zero or negative count is turned into one copy, in the stored settings as well as in the
    // box.
    if (PrintIni.Copies <= 0)
        PrintIni.Copies = 1;
    Text1->setText(QString::number(PrintIni.Copies));
    // With text selected, the dialog opens on "Print Selection"; without it that choice is
    // disabled and "Print All" is set. PrintSelectedOnly uses -1 for yes and 0 for no.
    const bool selected = editor_.hasSelection();
    Option1[1]->setEnabled(selected);
    Option1[selected ? 1 : 0]->setChecked(true);
    PrintSelectedOnly = selected ? -1 : 0;
    // Must be read before the page is changed: both the toggling of Check4 and the setPage below
    // replace the height that is compared here.
    Check1->setChecked(editor_.page().height == kLegalHeight);
    Check2->setChecked(PrintIni.PausePages == 1);
    Check3->setChecked(PrintIni.PrintInSequence == 1);
    Check4->setChecked(PrintIni.Landscape == 1);
    // Sets the page here as well because toggled fires only on a change: if Check4 was unticked
    // and stays so, its handler never runs and the page would keep its old size.
    const PaperTwips letter = OptionsPaper(false, Check4->isChecked());
    PageGeometry page = editor_.page();
    page.width = letter.width;
    page.height = letter.height;
    editor_.setPage(page);
    names_ = plat::printerNames();
    Combo1->clear();
    Combo1->addItems(names_);
    // Without printers the index is -1 and the current text is empty, so chosen_ is empty too.
    Combo1->setCurrentIndex(names_.isEmpty() ? -1 : 0);
    chosen_ = Combo1->currentText();
    MatchPrinter();
    loading_ = false;
}

// Puts the list on the stored printer. If the stored name is not in the list, PrinterName is first
// refreshed from the current printer and so serves as the second candidate.
void frmMultipleCopies::MatchPrinter()
{
    if (names_.isEmpty())
        return;
    const QString wanted = PrintIni.PrinterName.trimmed();
    if (!names_.contains(wanted))
        PrinterName = plat::currentPrinterName();
    // The leading :: picks the free function; without it the member of the same name would hide
    // it.
    Combo1->setCurrentIndex(::MatchPrinter(names_, wanted, PrinterName));
    chosen_ = Combo1->currentText();
}

// Makes the chosen printer current and stores its name, cut to 30 characters, only if that
// succeeds. PrinterName is read back afterwards in either case, so it names the printer that is
// really current even after a failure.
void frmMultipleCopies::SetPrinter()
{
    for (const QString& name : names_) {
        if (name == chosen_) {
            if (plat::makePrinterCurrent(name))
                PrintIni.PrinterName = name.trimmed().left(30);
            break;
        }
    }
    PrinterName = plat::currentPrinterName();
}

// Works the paper size out from both boxes together, legal and landscape, and so replaces the size
// set while the dialog was open.
void frmMultipleCopies::Command1_Click()
{
    const PaperTwips paper = OptionsPaper(Check1->isChecked(), Check4->isChecked());
    PageGeometry page = editor_.page();
    page.width = paper.width;
    page.height = paper.height;
    editor_.setPage(page);
    PrintIni.PausePages = Check2->isChecked() ? 1 : 0;
    PrintIni.Copies = static_cast<int16_t>(CopiesOf(Text1->text()));
    PrintIni.PrintInSequence = Check3->isChecked() ? 1 : 0;
    SetPrinter();
    // With no printers in the list chosen_ is empty, and the name stored earlier is kept.
    if (!chosen_.isEmpty())
        PrintIni.PrinterName = chosen_.left(30);
    PrintSelectedOnly = Option1[1]->isChecked() ? -1 : 0;
    RetCode = 0;
    accept();
}

void frmMultipleCopies::Command2_Click()
{
    RetCode = 27;
    // Names the base class because the form's own reject() calls this method; a plain reject()
    // would never end.
    QDialog::reject();
}

void frmMultipleCopies::Command3_Click()
{
    Text1->setText(CopiesDown(Text1->text()));
}

// Steps from the text in the box, so a number just typed is the starting point, not the stored
// count.
void frmMultipleCopies::Command4_Click()
{
    Text1->setText(CopiesUp(Text1->text()));
}

// Esc reaches the dialog as reject(), so it sets RetCode to 27 just as the Cancel button does.
void frmMultipleCopies::reject()
{
    Command2_Click();
}
