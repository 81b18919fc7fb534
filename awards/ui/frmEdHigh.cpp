/*
 * Lets the user pick one of the high-score lists and hands its number back in the shared RetCode.
 * Each showing runs Form_Activate, which starts again at list 1; a button that goes on then writes
 * its own number, and a double click writes it and accepts at once. Cancel, Esc and the close box
 * meet in reject, which replaces the number with 27. A single instance sits in a FormSlot, so its
 * captions can still be read after it closes, until UnloadEdHigh.
 */
#include "awards/ui/frmEdHigh.h"

#include "awards/HiScoreEdit.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 520;

FormSlot<frmEdHigh>& Slot()
{
    static FormSlot<frmEdHigh> slot;
    return slot;
}

} // namespace

frmEdHigh::frmEdHigh()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmEdHigh"));
    setWindowTitle(QStringLiteral("Edit High Scores"));

    auto* group = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    // Button ids count from 0 and lists from 1: button 6 carries the caption of list 7 and stands
    // in row 2, column 1 (6 % 4 and 6 / 4).
    for (int i = 0; i < static_cast<int>(Option1.size()); ++i) {
        QRadioButton* option = plat::makeOption(this, QStringLiteral("Option1(%1)").arg(i), HiListCaption(i + 1));
        Option1[static_cast<size_t>(i)] = option;
        group->addButton(option, i);
        // Teams first, then one column per class of bowlers.
        grid->addWidget(option, i % 4, i / 4);
        option->installEventFilter(this);
        // toggled also fires for the button that goes off, so only the one going on may set
        // RetCode. Choosing with the arrow keys is covered as well.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
    }
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setDefault(true);
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void frmEdHigh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    Form_Activate();
}

void frmEdHigh::Form_Activate()
{
    RestoreDefaultPointer();
    Option1[0]->setChecked(true);
    Option1[0]->setFocus(Qt::OtherFocusReason);
    // Set directly, because checking a button that is already on emits no toggled, and RetCode may
    // still hold the 27 of an earlier Cancel.
    RetCode = 1;
}

void frmEdHigh::Option1_Click(int index)
{
    RetCode = static_cast<int16_t>(index + 1);
}

void frmEdHigh::Option1_DblClick(int index)
{
    // The button is often on already and then emits nothing, so Option1_Click is called by hand
    // before OK.
    Option1[static_cast<size_t>(index)]->setChecked(true);
    Option1_Click(index);
    Command1_Click();
}

void frmEdHigh::Command1_Click()
{
    accept();
}

void frmEdHigh::Command2_Click()
{
    reject();
}

void frmEdHigh::reject()
{
    // Esc and the window's close box are Cancel too.
    RetCode = 27;
    QDialog::reject();
}

void frmEdHigh::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

bool frmEdHigh::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < static_cast<int>(Option1.size()); ++i)
            if (watched == Option1[static_cast<size_t>(i)]) {
                // The double click ends here and never reaches the radio button, since the dialog
                // is already closing.
                Option1_DblClick(i);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

frmEdHigh& EdHighForm()
{
    return Slot().get();
}

void ShowEdHigh()
{
    plat::RunModal(EdHighForm());
}

void UnloadEdHigh()
{
    Slot().unload();
}
