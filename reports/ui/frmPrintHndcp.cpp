/*
 * Asks for the two figures of the handicap chart and leaves them in the shared HndcpPct and
 * HndcpBase, with RetCode telling the caller how the dialog ended. The first showing fills the
 * boxes from LeagueConst; leaving a box or pressing OK turns both texts back into numbers.
 * LeagueConst itself is read and not written, so the configured handicap stays as it was.
 */
#include "reports/ui/frmPrintHndcp.h"

#include "core/State.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "scoring/ui/PointBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 620;

} // namespace

frmPrintHndcp::frmPrintHndcp(QWidget* parent) : QDialog(parent ? parent : MainFormIfLoaded())
{
    setObjectName(QStringLiteral("frmPrintHndcp"));
    setWindowTitle(QStringLiteral("Print Handicaps"));
    // Made before the loop, which registers both boxes with it.
    keys_ = new plat::FormKeys(this);

    const QString captions[2] = {QStringLiteral("Handicap ie .80"), QStringLiteral("Subtracted from ie 200")};
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        Label1[static_cast<size_t>(i)] = plat::makeLabel(this, QStringLiteral("Label1(%1)").arg(i), captions[i]);
        QLineEdit* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(captions[i]);
        box->setMaxLength(4);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 8);
        Label1[static_cast<size_t>(i)]->setBuddy(box);
        Text1[static_cast<size_t>(i)] = box;
        boxes->addWidget(Label1[static_cast<size_t>(i)], i, 0);
        boxes->addWidget(box, i, 1);
        keys_->onEnter(box, [box] { box->selectAll(); });
        // Leaving either box stores both, so the two shared figures come from the same state of
        // the dialog.
        keys_->onLeave(box, [this] { StoreBoxes(); });
    }
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Print 2nd Page"));
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(Check1);
    layout->addLayout(buttons);

    // Enter walks the boxes and the tick on to OK; it never lands on Cancel or Help.
    keys_->setOrder({Text1[0], Text1[1], Check1, Command1, Command2, Command3});
    keys_->skipOnEnter(Command2);
    keys_->skipOnEnter(Command3);
}

void frmPrintHndcp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can get more than one show event; filling the boxes again would wipe out what the
    // user typed.
    if (activated_)
        return;
    activated_ = true;
    Form_Activate();
}

void frmPrintHndcp::Form_Activate()
{
    CentreOnScreen(this);
    const ConstantRec& c = LeagueConst;
    if (c.MaleHndcpPct != 0) {
        Text1[0]->setText(plat::Str(c.MaleHndcpPct).trimmed());
        Text1[1]->setText(QString::number(c.MaleHndcpBase));
    } else if (c.FemaleHndcpPct != 0) {
        Text1[0]->setText(plat::Str(c.FemaleHndcpPct).trimmed());
        Text1[1]->setText(QString::number(c.FemaleHndcpBase));
    } else {
        Text1[0]->setText(QStringLiteral(".80"));
        Text1[1]->setText(QStringLiteral("200"));
    }
    // Stored at once, so the shared figures match the boxes even if neither is ever left.
    StoreBoxes();
    Text1[0]->setFocus(Qt::OtherFocusReason);
    Text1[0]->selectAll();
}

void frmPrintHndcp::StoreBoxes()
{
    HndcpPct = static_cast<float>(plat::Val(Text1[0]->text()));
    HndcpBase = static_cast<float>(plat::Val(Text1[1]->text()));
}

void frmPrintHndcp::Check1_Click()
{
    // Unticking gives 0, not the value from before the tick; a box that is not touched leaves
    // RetCode alone.
    RetCode = Check1->isChecked() ? 3 : 0;
}

void frmPrintHndcp::Command1_Click()
{
    // OK can be pressed with Enter or its shortcut while a box is still being edited.
    StoreBoxes();
    accept();
}

void frmPrintHndcp::Command2_Click()
{
    // Replaces a 3 set by the tick. Figures stored when a box was left are not taken back, so the
    // caller has to go by RetCode.
    RetCode = 27;
    // The base version by name: the override below calls this method, and an unqualified call
    // would go round for ever.
    QDialog::reject();
}

void frmPrintHndcp::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmPrintHndcp::reject()
{
    // The close box arrives here too, since QDialog turns closing into reject.
    Command2_Click();
}

void ShowPrintHndcp()
{
    frmPrintHndcp form;
    plat::RunModal(form);
}
