#pragma once
// Services of the program's windows: help by context id in the help window, and the selection
// of a form's active field.
class QWidget;

// Selects the whole text of the form's active control.
void SelectActiveText(QWidget* form);

// ---- Help by context id ----
void InitHelp(QWidget* owner);
void ShowHelpTopic(int contextId);
void ShowHelpPopup(int contextId);
void ShowHelpContents();
void ShowHelpSearch();
void CloseHelp();
