#pragma once
// The week-file dialogs' steps that run another dialog on top of their own.
#include <QString>

class QDialog;

// The "Preview" of the load and delete dialogs: `form` hidden while the week `chosen` is built
// and shown page by page; then `form` is shown again and the week loaded before is loaded again.
// When the save prompt is cancelled nothing is loaded and the week in memory stays as it was.
void PreviewChosenWeek(QDialog& form, const QString& chosen);
// The "Rename" of the load and delete dialogs: `form` hidden while the rename dialog runs on the
// week `chosen`; the caller refreshes its list and shows it again. WeekFile keeps naming the week in memory: when the loaded
// week's own file was renamed it follows the new name. True when the file was renamed.
bool RenameChosenWeek(QDialog& form, const QString& chosen);
