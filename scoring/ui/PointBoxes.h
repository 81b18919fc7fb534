#pragma once
// What the two manual points dialogs share: their number boxes and the texts they show.
#include <QString>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace plat {
class FormKeys;
}

// A points box named `name`: right-aligned, at most 5 characters, its whole text selected on
// entry, and "0" put into it when the focus leaves it empty (leading blanks do not count).
QLineEdit* MakePointBox(QWidget* parent, plat::FormKeys* keys, const QString& name, const QString& accessibleName);
// A number as a box shows it: the number form without its leading blank ("3", ".5").
QString PointText(float value);
// The 30-character name field of week team `team` (blanks when it has no record).
QString TeamNameField(int team);
// Centres a dialog on the screen it is to appear on.
void CentreOnScreen(QWidget* dialog);

// The controls under the boxes of both dialogs: the zero box Check1, the calculator Picture1 and
// OK Command1, laid out with `boxes` above them as the dialog's whole layout.
struct PointsDialogFoot {
    QCheckBox* Check1 = nullptr;
    QPushButton* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
};
PointsDialogFoot LayOutPointsDialog(QWidget* dialog, QGridLayout* boxes);
