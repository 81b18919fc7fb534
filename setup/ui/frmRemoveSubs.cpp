/*
 * Builds a modal check list of subs and turns its ticks into a list of record numbers to keep. The
 * constructor fills the list once through StuffList, and from then on the check boxes hold the
 * only state. OK reads them through DeleteThem and hands the unticked record numbers to
 * MarkKeptSubs, while every other way out runs through Command2_Click and touches no sub.
 */
#include "setup/ui/frmRemoveSubs.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "setup/NewSeason.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

frmRemoveSubs::frmRemoveSubs(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmRemoveSubs"));
    setWindowTitle(QStringLiteral("Remove Subs"));

    Label1 = new QLabel(QStringLiteral("Place a check mark in each sub you wish to delete"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Subs"));
    List1->setSortingEnabled(true);
    // Three columns of names, filled top to bottom.
    List1->setFlow(QListView::TopToBottom);
    List1->setWrapping(true);
    List1->setResizeMode(QListView::Adjust);
    List1->setMinimumSize(600, 300);
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setDefault(true);
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Select All"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Invert Selections"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(List1);
    layout->addLayout(buttons);

    StuffList();
}

void frmRemoveSubs::StuffList()
{
    List1->clear();
    // Slots count from 1, and the clamp keeps a wrong NumSubs from indexing outside the table;
    // zero or less leaves the list empty.
    for (int s = 1; s <= std::clamp<int>(NumSubs, 0, kMaxSubs); ++s) {
        if (SubWeek[s][34] != 0)
            continue;
        // GetBowlerRec takes no argument, so the shared RecNo must be set before the call and the
        // name read after it. Rounding matters because the table value need not be exact: 41.9999
        // gives 42, where a plain cast would give 41.
        RecNo = static_cast<int16_t>(std::nearbyint(SubWeek[s][0]));
        GetBowlerRec();
        auto* item = new QListWidgetItem(BowlerNameLastFirst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The list sorts itself by name, so a row number says nothing about the slot it came from;
        // the record number has to travel with the item.
        item->setData(Qt::UserRole, int(RecNo));
        List1->addItem(item);
    }
}

void frmRemoveSubs::DeleteThem()
{
    std::vector<int16_t> kept;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Unchecked)
            kept.push_back(static_cast<int16_t>(List1->item(i)->data(Qt::UserRole).toInt()));
    MarkKeptSubs(kept);
}

void frmRemoveSubs::Command1_Click()
{
    DeleteThem();
    accept();
}

void frmRemoveSubs::Command2_Click()
{
    RetCode = 27;
    // The qualified call is needed: a plain reject() would reach the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// Esc arrives here rather than at the Cancel button, so it is sent the same way to set RetCode
// too.
void frmRemoveSubs::reject()
{
    Command2_Click();
}

void frmRemoveSubs::Command3_Click()
{
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(Qt::Checked);
}

void frmRemoveSubs::Command4_Click()
{
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* item = List1->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void ShowRemoveSubs()
{
    frmRemoveSubs dialog(QApplication::activeWindow());
    plat::RunModal(dialog);
}
