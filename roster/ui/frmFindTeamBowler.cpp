/*
 * Shows a list of names and passes the record number of the picked one back through the shared
 * RecNo, or 27 through RetCode on cancel. The constructor builds and fills everything, in the
 * order the caller's entries arrive, so there is no separate load step. OK, a double click and
 * Enter on the list meet in Command1_Click; Cancel, Esc and the close button meet in
 * Command2_Click.
 */
#include "roster/ui/frmFindTeamBowler.h"

#include "core/State.h"
#include "platform/ui/Controls.h"
#include "scoring/ui/PointBoxes.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmFindTeamBowler::frmFindTeamBowler(const QList<roster::FindEntry>& entries, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFindTeamBowler"));
    setWindowTitle(QStringLiteral("Find Names"));
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Names"));
    for (const roster::FindEntry& entry : entries) {
        // The record number travels with the row, so two entries with the same text still give
        // different results. The list takes ownership of the item in addItem.
        auto* item = new QListWidgetItem(entry.text);
        item->setData(Qt::UserRole, entry.recNo);
        List1->addItem(item);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(true);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    List1->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addLayout(buttons);
    // 4290 x 5145 twips.
    resize(286, 343);
    CentreOnScreen(this);
    List1->setFocus();
}

void frmFindTeamBowler::Command1_Click()
{
    if (const QListWidgetItem* item = List1->currentItem(); item && List1->count() > 0)
        RecNo = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
    // RetCode is not written on this path: after OK it holds what it held before the dialog
    // opened.
    done(QDialog::Accepted);
}

void frmFindTeamBowler::Command2_Click()
{
    RetCode = 27;
    done(QDialog::Rejected);
}

// QDialog calls this for Esc and the close button. Command2_Click ends in done(), not reject(), so
// the two do not call each other in a loop.
void frmFindTeamBowler::reject() { Command2_Click(); }

bool frmFindTeamBowler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
