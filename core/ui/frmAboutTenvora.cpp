/*
 * Builds the modal About screen and answers its buttons, its check box and the keyboard. The
 * constructor draws the picture, fills in version and revision, takes the bypass choice from
 * ProgramIni and last puts an event filter on the form and its widgets, so that a key press can
 * close the screen wherever the focus is. Such a key and the OK button both call accept(), which
 * leads to done(), where the help is closed too. The bypass choice is saved as soon as the box is
 * clicked, not when the screen closes.
 */
#include "core/ui/frmAboutTenvora.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmOpeningScreen.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A bowling ball rolling towards three pins.
QPixmap aboutPicture()
{
    // The shapes below are placed in pixels of this 160 by 96 picture and don't scale with it, so
    // another size needs other coordinates.
    QPixmap pic(160, 96);
    pic.fill(QColor(0, 0, 96));
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(40, 62), 26, 26);
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(QPointF(32, 52), 4, 4);
    p.drawEllipse(QPointF(44, 50), 4, 4);
    p.drawEllipse(QPointF(38, 62), 4, 4);
    for (int i = 0; i < 3; ++i) {
        // The pins stand at x = 100, 120 and 140. The widest curve point is x + 18, so the last
        // pin reaches no further than 158 and stays inside the picture.
        const qreal x = 100 + i * 20;
        QPainterPath pin;
        pin.moveTo(x, 90);
        pin.cubicTo(x - 12, 70, x - 2, 45, x - 4, 35);
        pin.cubicTo(x - 8, 20, x - 4, 10, x + 3, 10);
        pin.cubicTo(x + 10, 10, x + 14, 20, x + 10, 35);
        pin.cubicTo(x + 8, 45, x + 18, 70, x + 6, 90);
        pin.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(pin);
        p.setBrush(QColor(200, 0, 0));
        // The red band runs from x - 4 to x + 10, the width the outline has at y = 35; for the
        // first pin that is 96 to 110.
        p.drawRect(QRectF(x - 4, 30, 14, 3));
    }
    return pic;
}

// The revision is the date the program was built into its file.
QString revisionDate()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // When the program's file isn't found, the empty string leaves the "Revised" label blank.
    return exe.exists() ? exe.lastModified().date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

} // namespace

frmAboutTenvora::frmAboutTenvora(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAboutTenvora"));
    setWindowTitle(QStringLiteral("About Tenvora (Zenth Edition)"));
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(aboutPicture());
    Image1->setAccessibleName(QStringLiteral("Tenvora"));

    auto* versionCaption = new QLabel(QStringLiteral("Version"), this);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAccessibleName(QStringLiteral("Version"));
    auto* revisedCaption = new QLabel(QStringLiteral("Revised"), this);
    lblRevised = new QLabel(revisionDate(), this);
    lblRevised->setObjectName(QStringLiteral("lblRevised"));
    lblRevised->setAccessibleName(QStringLiteral("Revised"));

    // The pointer is taken by reference so that the member itself is set. An "&" in a caption
    // makes the next letter the Alt shortcut.
    auto button = [this](QPushButton*& b, const char* name, const char* caption) {
        b = plat::makeButton(this, QLatin1String(name), QString::fromUtf8(caption));
    };
    button(Command1, "Command1", "&OK");
    button(Command5, "Command5", "&Tutorial");
    button(Command2, "Command2", "&Support");
    button(Command6, "Command6", "&Manual");
    button(Command7, "Command7", "User Guide");
    Command1->setDefault(true);
    Check1 = new QCheckBox(QStringLiteral("Bypass This Screen"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(QStringLiteral("Bypass This Screen"));

    auto* info = new QGridLayout;
    info->addWidget(versionCaption, 0, 0);
    info->addWidget(lblVersion, 0, 1);
    info->addWidget(revisedCaption, 1, 0);
    info->addWidget(lblRevised, 1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addLayout(info, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command5, Command2, Command6, Command7})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(Check1);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    // clicked is not sent by setChecked(), so showing the stored choice below doesn't save it
    // again.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });

    // Load.
    Check1->setChecked(ProgramIni.ShowAboutBypass != 0);
    lblVersion->setText(VersionText);
    RetCode = 0;

    // Any key but Alt closes the screen, whichever control has the focus.
    installEventFilter(this);
    // findChildren() sees the widgets that exist now, so this has to come after all controls are
    // made; one added later would miss the filter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

frmAboutTenvora::~frmAboutTenvora() = default;

void frmAboutTenvora::Command1_Click()
{
    accept();
}

void frmAboutTenvora::Command2_Click()
{
    // The support screen lives on the stack and runs on top of this one, which is still open when
    // it closes.
    frmOpeningScreen support(this);
    plat::RunModal(support);
}

void frmAboutTenvora::Command5_Click()
{
    ShowHelpTopic(10930);
}

void frmAboutTenvora::Command6_Click()
{
    // The Manual and User Guide buttons differ only in this number, which has to be set before
    // RunAcrobat() is called.
    StartupFlag = 1;
    RunAcrobat();
}

void frmAboutTenvora::Command7_Click()
{
    StartupFlag = 2;
    RunAcrobat();
}

void frmAboutTenvora::Check1_Click()
{
    // Read afresh so that only the bypass flag changes.
    LoadProgramIni();
    // Written as 1 or 0, though the constructor takes any value but 0 as ticked.
    ProgramIni.ShowAboutBypass = Check1->isChecked() ? 1 : 0;
    SaveProgramIni();
}

bool frmAboutTenvora::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys pressed with Alt held go through, so the buttons' shortcuts keep working. Any other
        // key is swallowed: Space on the check box closes the screen without changing the tick.
        if (key->key() != Qt::Key_Alt && !(key->modifiers() & Qt::AltModifier)) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAboutTenvora::done(int result)
{
    // accept() and reject() both end in done(), so a help topic opened by "Tutorial" doesn't
    // outlive the screen.
    CloseHelp();
    QDialog::done(result);
}

void ShowAboutScreen(QWidget* parent)
{
    frmAboutTenvora about(parent);
    plat::RunModal(about);
}
