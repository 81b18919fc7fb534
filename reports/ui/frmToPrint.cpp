/*
 * Builds a fixed-size dialog from hand-placed coordinates and turns its choices into a call of
 * PrintScreenTxtDirectly. The members font_ and copies_ hold the choices; the labels and the count
 * box are only refreshed from them, by showFont and showCopies, after a change. ShowToPrint runs
 * the dialog modally on the stack, so the choices last for one showing and the next one starts
 * again with the constructor's values.
 */
#include "reports/ui/frmToPrint.h"

#include "core/UiServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/OldRuntime.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "reports/DirectPrint.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Upper end of the copy count; the lower end, 1, is kept in Command5_Click.
constexpr int kMaxCopies = 100;

} // namespace

frmToPrint::frmToPrint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmToPrint"));
    setWindowTitle(QStringLiteral("Print directly to the printer"));
    QFont texts(QStringLiteral("MS Sans Serif"));
    texts.setPointSizeF(8.25);
    texts.setBold(true);
    setFont(texts);

    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    // Positions are in twips, 1440 to the inch, so at 96 dpi the dialog's width of 5715 becomes
    // 381 pixels. Each direction is converted with its own dpi.
    const auto place = [&](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(plat::twipsToPixels(left, dpiX), plat::twipsToPixels(top, dpiY),
                       plat::twipsToPixels(width, dpiX), plat::twipsToPixels(height, dpiY));
    };
    const auto label = [&](const char* name, const QString& text, int left, int top, int width, int height) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        place(l, left, top, width, height);
        return l;
    };
    Label1 = label("Label1",
                   QStringLiteral("This form will allow you to set the fonts and print directly to the printer, using "
                                  "the font setup by clicking on Set Fonts."),
                   240, 120, 5295, 495);
    Label1->setWordWrap(true);
    Label2 = label("Label2", QStringLiteral("Font Name"), 240, 720, 915, 255);
    Label3 = label("Label3", QString(), 1200, 720, 1695, 255);
    // Label3 holds a value as its text, so a screen reader is given the caption beside it as the
    // name.
    Label3->setAccessibleName(Label2->text());
    Label4 = label("Label4", QStringLiteral("Font Size"), 3000, 720, 795, 255);
    Label5 = label("Label5", QString(), 3840, 720, 375, 255);
    Label5->setAccessibleName(Label4->text());
    Label6 = label("Label6", QStringLiteral("No. Of Copies"), 3480, 1200, 1275, 255);

    // The box only shows the count; the arrows change it.
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setAccessibleName(Label6->text());
    place(Text1, 4800, 1200, 375, 285);
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("\u25B2"));
    Command4->setAccessibleName(QStringLiteral("One copy more"));
    place(Command4, 5280, 1125, 375, 190);
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("\u25BC"));
    Command5->setAccessibleName(QStringLiteral("One copy fewer"));
    place(Command5, 5280, 1320, 375, 190);
    for (QPushButton* arrow : {Command4, Command5}) {
        // The arrows are only 190 twips high, about 13 pixels at 96 dpi, so their font is cut to 5
        // points and otherwise kept.
        QFont small = arrow->font();
        small.setPointSizeF(5);
        arrow->setFont(small);
    }
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Print"));
    place(Command1, 240, 1080, 975, 375);
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    place(Command2, 1320, 1080, 975, 375);
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Set Fonts"));
    place(Command3, 2400, 1080, 975, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    setFixedSize(plat::twipsToPixels(5715, dpiX), plat::twipsToPixels(1680, dpiY));

    // Must be set before showFont below, which copies the name and size into the labels.
    font_.name = QStringLiteral("Courier New");
    font_.size = 10;
    font_.bold = true;
    font_.underline = false;
    showFont();
    showCopies();
}

void frmToPrint::showFont()
{
    Label3->setText(font_.name);
    Label5->setText(plat::StrD(font_.size).trimmed());
}

void frmToPrint::showCopies()
{
    Text1->setText(QString::number(copies_));
}

void frmToPrint::Command4_Click()
{
    // Steps first and corrects after: at 100 the count becomes 101, the beep sounds and it goes
    // back to 100.
    ++copies_;
    if (copies_ > kMaxCopies) {
        BeepUser();
        copies_ = kMaxCopies;
    }
    showCopies();
}

void frmToPrint::Command5_Click()
{
    // The same at the lower end: 1 becomes 0, which beeps and is put back to 1, so the count
    // passed to the printing is at least one.
    --copies_;
    if (copies_ <= 0) {
        BeepUser();
        copies_ = 1;
    }
    showCopies();
}

void frmToPrint::Command3_Click()
{
    QFont current(font_.name);
    current.setPointSizeF(font_.size);
    current.setBold(font_.bold);
    current.setUnderline(font_.underline);
    // Opens on the present font; any result but Accepted leaves font_ and the labels untouched.
    QFontDialog dialog(current, this);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setWindowTitle(QStringLiteral("Font"));
    if (plat::RunModal(dialog) != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    font_.name = chosen.family().isEmpty() ? QStringLiteral("Courier New") : chosen.family();
    // pointSizeF() is -1 for a font sized in pixels; the former size then stays.
    if (chosen.pointSizeF() > 0)
        font_.size = chosen.pointSizeF();
    font_.bold = chosen.bold();
    font_.underline = chosen.underline();
    showFont();
}

void frmToPrint::Command1_Click()
{
    // Override cursors form a stack, so this one needs the restore after printing; a return added
    // in between would leave the arrow in force for the whole application.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    hide();
    PrintScreenTxtDirectly(font_, copies_, plat::currentPrinterBackend());
    QGuiApplication::restoreOverrideCursor();
    accept();
}

void frmToPrint::Command2_Click()
{
    reject();
}

void ShowToPrint()
{
    // The constructor fixes the size, so rect() below is right for centring before the dialog has
    // been shown.
    frmToPrint dialog(MainFormIfLoaded());
    // Centred on the screen.
    if (const QScreen* screen = dialog.screen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    plat::RunModal(dialog);
}
