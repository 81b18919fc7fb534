/*
 * Asks which of four types a league is and stores the answer as flags. Each showing ticks the type
 * the flags already give, or none; a click on an option enables OK, which hands the ticked index
 * to SetLeagueType. That index, 0 to 3 in caption order, is the type number throughout, so the
 * captions must not be reordered alone.
 */
#include "setup/ui/frmLeagueType.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "setup/LeagueFolders.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmLeagueType::frmLeagueType()
{
    setObjectName(QStringLiteral("frmLeagueType"));
    setWindowTitle(QStringLiteral("Type of league"));

    const char* captions[] = {"Mixed League", "All Male League", "All Female League", "Adult Junior League"};
    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setAccessibleName(QString::fromLatin1(captions[i]));
        Option1[i]->setToolTip(QStringLiteral("Allows you to choose what type of league you have from mixed to adult junior"));
        group->addButton(Option1[i], i);
        layout->addWidget(Option1[i]);
        // The clicked signal comes from the user and not from setChecked, so a type ticked by
        // Form_Activate leaves OK disabled until an option is clicked. Command1 is read at the
        // click, by when it exists.
        connect(Option1[i], &QRadioButton::clicked, this, [this] { Command1->setEnabled(true); });
    }
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts your selection"));
    Command1->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmLeagueType::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmLeagueType::Form_Activate()
{
    // A result of 2, say, ticks "All Female League"; below 0 means that no flag is set.
    const int type = LeagueTypeFromFlags();
    if (type >= 0) {
        Option1[type]->setChecked(true);
        return;
    }
    // With no flag set nothing is chosen; the group keeps one ticked unless it lets go.
    auto* group = Option1[0]->group();
    // An exclusive group refuses to untick its ticked button, so the rule is lifted for the loop
    // and put back afterwards.
    group->setExclusive(false);
    for (QRadioButton* option : Option1)
        option->setChecked(false);
    group->setExclusive(true);
}

int frmLeagueType::ChosenType() const
{
    for (int i = 0; i < 4; ++i)
        if (Option1[i]->isChecked())
            return i;
    return -1;
}

void frmLeagueType::Command1_Click()
{
    // With nothing ticked the flags stay as they are and the dialog stays open.
    const int type = ChosenType();
    if (type < 0)
        return;
    SetLeagueType(type);
    accept();
}

void frmLeagueType::keyPressEvent(QKeyEvent* event)
{
    // No Cancel: Esc leaves the question open.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void ShowLeagueTypeForm()
{
    frmLeagueType dialog;
    plat::RunModal(dialog);
}
