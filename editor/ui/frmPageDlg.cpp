/*
 * Edits the paper size and margins as text in the user's unit and hands them on in twips. The
 * constructor builds and wires the controls and ends with Form_Load, which fills the fields from
 * PrintIni and the hidden stylesheet options from the editor's document. From then on a change in
 * a number field runs CheckValid, which decides whether OK can be pressed, while the paper list
 * and the width and height fields follow each other. btnOK_Click gives the page to the editor,
 * reads it back and copies the result into PrintIni; Cancel drops what the fields hold.
 */
#include "editor/ui/frmPageDlg.h"

#include "core/State.h"
#include "editor/DocumentEditor.h"
#include "editor/EditorPrinting.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

frmPageDlg::frmPageDlg(DocumentEditor& editor, QWidget* parent)
    : QDialog(parent)
    , editor_(editor)
{
    setObjectName(QStringLiteral("frmPageDlg"));
    setWindowTitle(QStringLiteral("Page Setup"));
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    keys_ = new plat::FormKeys(this);

    // Takes the member pointer by reference, because it creates the field as well as naming it.
    // The event filter is what lets the form refuse keys typed into it.
    const auto field = [this](QLineEdit*& edit, const char* name, const char* accessible) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(QString::fromLatin1(accessible));
        edit->installEventFilter(this);
    };
    // Indexes 0 to 3 go with the left, top, right and bottom margins, 4 and 5 with width and
    // height. This is not the order of numberFields, so the two must not be walked side by side.
    for (int i = 0; i < 6; ++i)
        lblMeasurement[i] = plat::makeLabel(this, QStringLiteral("lblMeasurement_%1").arg(i), QString());

    frm3D[0] = new QGroupBox(QStringLiteral("&Paper size"), this);
    frm3D[0]->setObjectName(QStringLiteral("frm3D_0"));
    cboPaperSize = new QComboBox(frm3D[0]);
    cboPaperSize->setObjectName(QStringLiteral("cboPaperSize"));
    cboPaperSize->setAccessibleName(QStringLiteral("Paper size"));
    field(txtPaperWidth, "txtPaperWidth", "Paper width");
    field(txtPaperHeight, "txtPaperHeight", "Paper height");
    auto* paper = new QFormLayout(frm3D[0]);
    paper->addRow(cboPaperSize);
    // The label and the line are made without a parent; addRow hands them, with the field and its
    // unit, to the group box that owns the form layout.
    const auto row = [](QFormLayout* form, const QString& caption, QLineEdit* edit, QLabel* unit) {
        auto* line = new QHBoxLayout;
        line->addWidget(edit);
        line->addWidget(unit);
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        form->addRow(label, line);
    };
    row(paper, QStringLiteral("&Width:"), txtPaperWidth, lblMeasurement[4]);
    row(paper, QStringLiteral("&Height:"), txtPaperHeight, lblMeasurement[5]);

    frm3D[1] = new QGroupBox(QStringLiteral("Page margins"), this);
    frm3D[1]->setObjectName(QStringLiteral("frm3D_1"));
    field(txtLeftMargin, "txtLeftMargin", "Left margin");
    field(txtTopMargin, "txtTopMargin", "Top margin");
    field(txtRightMargin, "txtRightMargin", "Right margin");
    field(txtBottomMargin, "txtBottomMargin", "Bottom margin");
    auto* margins = new QFormLayout(frm3D[1]);
    row(margins, QStringLiteral("&Left:"), txtLeftMargin, lblMeasurement[0]);
    row(margins, QStringLiteral("&Top:"), txtTopMargin, lblMeasurement[1]);
    row(margins, QStringLiteral("&Right:"), txtRightMargin, lblMeasurement[2]);
    row(margins, QStringLiteral("&Bottom:"), txtBottomMargin, lblMeasurement[3]);

    // The stylesheet options travel with the document; the frame is never shown.
    frm3D[2] = new QGroupBox(QStringLiteral("HTML stylesheet save options"), this);
    frm3D[2]->setObjectName(QStringLiteral("frm3D_2"));
    const char* options[] = {"No stylesheet", "Inline stylesheet", "Save but do not overwirte existing file",
                             "Save stylesheet in seperate file"};
    auto* sheet = new QVBoxLayout(frm3D[2]);
    for (int i = 0; i < 4; ++i) {
        optStylesheetOptions[i] = plat::makeOption(frm3D[2], QStringLiteral("optStylesheetOptions_%1").arg(i),
                                                   QString::fromLatin1(options[i]));
        // Checking an option runs stylesheetChosen, which uses the file label and field made
        // below, so none may be checked before those exist.
        connect(optStylesheetOptions[i], &QRadioButton::toggled, this, [this] { stylesheetChosen(); });
        sheet->addWidget(optStylesheetOptions[i]);
    }
    lblStylesheetFile = plat::makeLabel(frm3D[2], QStringLiteral("lblStylesheetFile"), QStringLiteral("Stylesheet file:"));
    txtStylesheetFile = new QLineEdit(frm3D[2]);
    txtStylesheetFile->setObjectName(QStringLiteral("txtStylesheetFile"));
    txtStylesheetFile->setAccessibleName(QStringLiteral("Stylesheet file"));
    sheet->addWidget(lblStylesheetFile);
    sheet->addWidget(txtStylesheetFile);
    // The frame is also left out of the dialog's layout, so it takes no room; its controls still
    // carry the document's values from Form_Load to btnOK_Click.
    frm3D[2]->hide();

    btnOK = plat::makeButton(this, QStringLiteral("btnOK"), QStringLiteral("&OK"));
    btnCancel = plat::makeButton(this, QStringLiteral("btnCancel"), QStringLiteral("&Cancel"));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frm3D[0]);
    layout->addWidget(frm3D[1]);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated comes only from the user's choice. When RecognisePaper sets the index in code,
    // cboPaperSize_Click does not run, so typed sizes and PrintIni.Landscape are left alone.
    connect(cboPaperSize, qOverload<int>(&QComboBox::activated), this, [this](int) { cboPaperSize_Click(); });
    for (QLineEdit* edit : numberFields()) {
        // The check runs at every change, so OK follows the typing without waiting for the field
        // to be left.
        plat::FormKeys::onChange(edit, [this] { CheckValid(); });
        keys_->onEnter(edit, [edit] { edit->selectAll(); });
    }
    // The paper is looked up when the field is left, not at each key, so the list does not jump
    // about while a number is half typed.
    keys_->onLeave(txtPaperWidth, [this] { RecognisePaper(); });
    keys_->onLeave(txtPaperHeight, [this] { RecognisePaper(); });
    // The top margin keeps the focus while it is 0, showing the quarter unit it counts as.
    keys_->onLeave(txtTopMargin, [this] {
        if (plat::Val(txtTopMargin->text()) == 0) {
            txtTopMargin->setText(QStringLiteral(".25"));
            keys_->focusOn(txtTopMargin);
        }
    });
    keys_->setOrder({cboPaperSize, txtPaperWidth, txtPaperHeight, txtLeftMargin, txtTopMargin, txtRightMargin,
                     txtBottomMargin, btnOK, btnCancel});
    keys_->skipOnEnter(btnCancel);

    // Has to be last: it fills controls made above and relies on btnOK being there for CheckValid.
    Form_Load();
}

// One list serves both the wiring in the constructor and the key check in eventFilter; a new
// number field must be added here to get either.
std::array<QLineEdit*, 6> frmPageDlg::numberFields() const
{
    return {txtPaperWidth, txtPaperHeight, txtLeftMargin, txtTopMargin, txtRightMargin, txtBottomMargin};
}

void frmPageDlg::Form_Load()
{
    // Only 2 means centimetres; any other value of MeasureUnit is shown as inches.
    const QString unit = MeasureUnit == 2 ? QStringLiteral("cm") : QStringLiteral("inch");
    for (QLabel* label : lblMeasurement) {
        label->setText(unit);
        label->setAccessibleName(unit);
    }
    // Cleared first, so that loading again does not list the papers twice.
    cboPaperSize->clear();
    // Row numbers are positions in PaperList. cboPaperSize_Click and the kUserDefinedPaper and
    // kLandscapePaper tests depend on that, so the list must not be sorted or filtered here.
    for (const PaperEntry& paper : PaperList())
        cboPaperSize->addItem(QString::fromLatin1(paper.name));
    // PrintIni keeps lengths in twips, 1440 to the inch, so a margin of one inch is held as 1440.
    txtLeftMargin->setText(Twips2DlgString(PrintIni.MarginLeft));
    txtTopMargin->setText(Twips2DlgString(PrintIni.MarginTop));
    txtRightMargin->setText(Twips2DlgString(PrintIni.MarginRight));
    txtBottomMargin->setText(Twips2DlgString(PrintIni.MarginBottom));
    txtPaperWidth->setText(Twips2DlgString(PrintIni.PageWidth));
    txtPaperHeight->setText(Twips2DlgString(PrintIni.PageHeight));
    // Needs both the filled list and the width and height texts, so it cannot move further up.
    RecognisePaper();
    const plat::TextDocument& doc = editor_.document();
    // A value outside 0 to 3 is brought to the nearer end, so -1 checks option 0 and 7 checks
    // option 3, and the index stays inside the array.
    optStylesheetOptions[std::clamp(doc.htmlStylesheetOption(), 0, 3)]->setChecked(true);
    txtStylesheetFile->setText(doc.htmlStylesheetFile());
    // Called outright, because checking an option that is already checked sends no signal; the
    // same goes for CheckValid and a text that stays the same.
    stylesheetChosen();
    CheckValid();
}

void frmPageDlg::RecognisePaper()
{
    // The leading :: picks the free function that finds the paper for a size; without it the name
    // would mean this method.
    cboPaperSize->setCurrentIndex(
        ::RecognisePaper(DlgString2Twips(txtPaperWidth->text()), DlgString2Twips(txtPaperHeight->text())));
}

void frmPageDlg::cboPaperSize_Click()
{
    const int index = cboPaperSize->currentIndex();
    // -1 means nothing is selected, and the user-defined entry stands for whatever the fields
    // hold, so neither touches the fields or the landscape setting.
    if (index < 0 || index == kUserDefinedPaper)
        return;
    // Cleared for every listed paper and set again below for the landscape entry alone.
    PrintIni.Landscape = 0;
    const PaperEntry& paper = PaperList()[static_cast<size_t>(index)];
    txtPaperWidth->setText(Twips2DlgString(paper.width));
    txtPaperHeight->setText(Twips2DlgString(paper.height));
    if (index == kLandscapePaper) {
        PrintIni.Landscape = 1;
        editor_.setLandscapeMark(true);
    }
}

void frmPageDlg::CheckValid()
{
    // Guards a change handler that runs before the button has been made.
    if (!btnOK)
        return;
    // The order is width, height, left, top, right, bottom, in twips; swapped arguments would
    // still compile.
    btnOK->setEnabled(PageSetupValid(DlgString2Twips(txtPaperWidth->text()), DlgString2Twips(txtPaperHeight->text()),
                                     DlgString2Twips(txtLeftMargin->text()), DlgString2Twips(txtTopMargin->text()),
                                     DlgString2Twips(txtRightMargin->text()),
                                     DlgString2Twips(txtBottomMargin->text())));
}

void frmPageDlg::btnOK_Click()
{
    // The method is public and can be called without the button, so the check that CheckValid
    // keeps in the button's state is made again here.
    if (!btnOK->isEnabled())
        return;
    PageGeometry page;
    page.left = DlgString2Twips(txtLeftMargin->text());
    page.top = DlgString2Twips(txtTopMargin->text());
    page.right = DlgString2Twips(txtRightMargin->text());
    page.bottom = DlgString2Twips(txtBottomMargin->text());
    page.width = DlgString2Twips(txtPaperWidth->text());
    page.height = DlgString2Twips(txtPaperHeight->text());
    editor_.setPage(page);
    // Read back after setPage, so PrintIni gets the page the editor now holds and not simply the
    // numbers typed.
    const PageGeometry now = editor_.page();
    PrintIni.MarginLeft = static_cast<float>(now.left);
    PrintIni.MarginTop = static_cast<float>(now.top);
    PrintIni.MarginRight = static_cast<float>(now.right);
    PrintIni.MarginBottom = static_cast<float>(now.bottom);
    PrintIni.PageWidth = static_cast<float>(now.width);
    PrintIni.PageHeight = static_cast<float>(now.height);
    plat::TextDocument& doc = editor_.document();
    // Radio buttons in one frame exclude each other, so one option number at most is stored; the
    // index is the option's value in the document.
    for (int i = 0; i < 4; ++i)
        if (optStylesheetOptions[i]->isChecked())
            doc.setHtmlStylesheetOption(i);
    // The file name is kept under every option, also when the field is disabled, so it is not lost
    // by choosing an option that needs no file.
    doc.setHtmlStylesheetFile(txtStylesheetFile->text());
    accept();
}

void frmPageDlg::btnCancel_Click()
{
    // Must name the base class: the form's own reject calls this method, and the two would call
    // each other without end.
    QDialog::reject();
}

void frmPageDlg::reject()
{
    btnCancel_Click();
}

void frmPageDlg::stylesheetChosen()
{
    // Options 2 and 3 are the ones that write a separate stylesheet, so only they need a file
    // name.
    const bool file = optStylesheetOptions[2]->isChecked() || optStylesheetOptions[3]->isChecked();
    txtStylesheetFile->setEnabled(file);
    lblStylesheetFile->setEnabled(file);
}

bool frmPageDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The number fields take only what a length can hold; other characters beep and are dropped.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Backspace yields an unprintable character and the arrows yield no text, so both pass, as
        // do Ctrl and Alt shortcuts. Pasted text is therefore not filtered here and is left to
        // CheckValid.
        if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            for (QLineEdit* edit : numberFields()) {
                // TrapKeys answers 0 for a character to refuse. Returning true then keeps the key
                // from the field, so its text does not change.
                if (watched == edit && TrapKeys(text.at(0).unicode()) == 0) {
                    plat::Beep();
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
