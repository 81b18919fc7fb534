/*
 * Builds the shared parts of the points dialogs: the number boxes, the row of controls under them,
 * the texts and the window position. The widgets get the dialog as parent, which therefore owns
 * and deletes them. TeamNameField works through the shared RecNo and TempStr, so a call can change
 * both.
 */
#include "scoring/ui/PointBoxes.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/ui/EntryBoxes.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

QLineEdit* MakePointBox(QWidget* parent, plat::FormKeys* keys, const QString& name, const QString& accessibleName)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setMaxLength(5);
    box->setAlignment(Qt::AlignRight);
    SelectAllOnEntry(box);
    keys->onLeave(box, [box] {
        // Blanks are stripped from a copy: "  " becomes "0", but " 7" stays in the box as typed.
        QString text = box->text();
        while (text.startsWith(u' '))
            text.remove(0, 1);
        if (text.isEmpty())
            box->setText(QStringLiteral("0"));
    });
    return box;
}

QString PointText(float value)
{
    return plat::Str(value).trimmed();
}

QString TeamNameField(int team)
{
    if (team < 1 || team > kMaxTeams)
        return QString(30, u' ');
    // GetTeamRec takes its record number from RecNo, so this has to be set first.
    RecNo = plat::CInt(TeamWeek[static_cast<size_t>(team)][0]);
    if (RecNo < 1)
        return QString(30, u' ');
    GetTeamRec();
    // Pads short names and cuts long ones, so the field is exactly 30 characters.
    return TempStr.leftJustified(30, u' ', true);
}

void CentreOnScreen(QWidget* dialog)
{
    dialog->adjustSize();
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // For a 400-wide dialog on an area from x 0 to 1919, the centre is 959 and the left edge lands
    // at 759.
    dialog->move(area.center().x() - dialog->width() / 2, area.center().y() - dialog->height() / 2);
}

PointsDialogFoot LayOutPointsDialog(QWidget* dialog, QGridLayout* boxes)
{
    PointsDialogFoot foot;
    foot.Check1 = plat::makeCheck(dialog, QStringLiteral("Check1"),
                                  QStringLiteral("Set to zero if you plan to do a makeup for these teams"));
    foot.Picture1 = plat::makeButton(dialog, QStringLiteral("Picture1"), QStringLiteral("Calculator"));
    foot.Command1 = plat::makeButton(dialog, QStringLiteral("Command1"), QStringLiteral("&OK"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(foot.Picture1);
    buttons->addStretch();
    buttons->addWidget(foot.Command1);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(boxes);
    layout->addWidget(foot.Check1);
    layout->addLayout(buttons);
    return foot;
}
