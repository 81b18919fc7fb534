#pragma once
// The configuration report: a plain-text summary of every setting as the configuration dialog's
// controls stand, saved or not. Built from a snapshot of the controls (their texts, captions,
// states and the labels beside the boxes), so it never depends on the dialog being shown.
#include "platform/ReportLine.h"

#include <QHash>
#include <QString>

// One control as the report reads it: a box's text or a button's caption, whether it is enabled
// and ticked (check boxes, option buttons), and for a box the caption of the label naming it.
struct ReportControl {
    QString text;
    bool enabled = true;
    bool checked = false;
    QString label;
    bool labelEnabled = true;
};

// The dialog's controls by name: "Text1(0)", "Check3", "Option2(2)". A control that is missing
// leaves its line out of the report.
using ControlSnapshot = QHash<QString, ReportControl>;

// Writes the seven sections of the report into `out`: each opened by a heading of 79 characters
// and closed by an empty line; values right-aligned in their columns, a value longer than its
// column printed whole, reaching further left.
void WriteConfigReport(const ControlSnapshot& controls, plat::ReportLineWriter& out);
