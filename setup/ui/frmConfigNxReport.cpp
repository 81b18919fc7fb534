// The configuration report of the configuration dialog: every setting as the controls stand,
// saved or not, handed to the league's report viewer.
#include "setup/ui/frmConfigNx.h"

#include "core/Requests.h"
#include "core/State.h"
#include "reports/ReportBuffer.h"
#include "setup/ConfigReport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

// What the report reads of the dialog: every named box and button, and for a box the label that
// names it (its buddy), taken from the controls themselves.
ControlSnapshot snapshotOf(const QWidget& form)
{
    ControlSnapshot controls;
    for (const QLineEdit* box : form.findChildren<QLineEdit*>()) {
        if (box->objectName().isEmpty())
            continue;
        ReportControl& control = controls[box->objectName()];
        control.text = box->text();
        control.enabled = box->isEnabled();
    }
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (button->objectName().isEmpty() || !button->isCheckable())
            continue;
        ReportControl& control = controls[button->objectName()];
        control.text = button->text();
        control.enabled = button->isEnabled();
        control.checked = button->isChecked();
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        const QWidget* buddy = label->buddy();
        if (!buddy || !controls.contains(buddy->objectName()))
            continue;
        ReportControl& control = controls[buddy->objectName()];
        control.label = label->text();
        control.labelEnabled = label->isEnabled();
    }
    return controls;
}

} // namespace

void frmConfigNx::PrintVars()
{
    // Opened from the weekly pairing dialog, the dialog still has to hand it back on closing.
    const QString caller = ReportName;
    OpenScreenTxt();
    StartTxtToRtf();
    WriteConfigReport(snapshotOf(*this), ScreenTxt());
    FinishTxtToRtf();
    if (ReportBufferFailed())
        return;
    ReportIsText = -1;
    ReportName = QStringLiteral("PrintConfig");
    PrintoutNo = 29;
    ShowReport();
    if (caller == u"Schedule Only")
        ReportName = caller;
}
