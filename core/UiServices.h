#pragma once
// The services league code reaches the user through, without a window of its own: questions
// (through the message port), tells to the windows (each updates the program's state and emits a
// signal of core/Notifier.h that the windows draw from), and the hand-off of addresses and
// documents to the desktop. Everything here runs and is tested without a window.
#include <QString>

// ---- Questions and feedback ----
// Yes/No with the question icon and No as the default; MsgAnswer = the answer.
void AskYesNo(const QString& title, const QString& prompt);
// Asks MsgPrompt with MsgTitle (Yes/No); Yes leaves RetCode 27.
void AskAbort();
// The save prompt: nothing when File > Save is disabled or nothing changed (MsgAnswer 6);
// else Yes saves, No leaves RetCode 0, Cancel RetCode 27. A save that fails counts as Cancel.
void AskSaveData();
// The warning before an operation that ends the week's re-input; Yes clears ReInputMode.
void WarnReInputDisabled();
void BeepUser();

// ---- Dialogs of other functions ----
// The calculator frmCalc, modal; while the calculator shown without waiting is open, that one
// comes to the front instead. Both are requests that the UI installs (core/Requests.h, defined
// there); headless they do nothing.
void ShowCalculator();
// The calculator without waiting for it (the score entry form's F3 and calculator button); the
// caller reads nothing back. One at a time: an open one comes to the front.
void ShowCalculatorModeless();

// ---- Tells: the status strip and the menus ----
void ShowFileSaved();
void ShowStatusLine();
void ShowCaption();
void StepProgress();
void HideProgress();
void EnableDataMenus();
void DisableDataMenus();
// Whether the menus that need a loaded week are enabled: the state the last of the two calls
// above left.
bool DataMenusEnabled();
// Whether File > "&Save" is available: off after DisableDataMenus, on after EnableDataMenus
// (and before either, when no window has said otherwise).
bool SaveMenuEnabled();
void EnableMainMenus();
void DisableMainMenus();
// File > "&Open..." enabled while the other data menus stay disabled.
void AllowLoadingAnotherWeek();
// Input > "&Re Input Weekly Scores" disabled (an older week is loaded, or its save was cancelled).
void DisableReInputItem();
// The hourglass while a long piece of work runs; RestoreDefaultPointer takes it back.
void ShowBusyPointer();
// The default mouse pointer again, whatever busy pointers were set on the way.
void RestoreDefaultPointer();
// The state of the tells back to its start (with the shared state, for tests).
void ResetTellState();

// ---- Shell ----
// Opens ShellTarget (an address, a "mailto:" address or a file) with the desktop's handler.
void OpenUrl();
// Opens a document with its associated program; above 32 is success, else the old shell
// codes: 2 the file was not found, 31 no program is associated with it.
int StartDoc(const QString& document);
// Opens the manual (StartupFlag 1), the user guide (2) or the report buffer (ReportIsText
// chooses "Screen.Txt" or "Screen.rtf") and tells the user when it could not.
void AssociatedEditor();
// Opens the PDF manual (StartupFlag 1) or user guide from the data path, or says where to get it.
void RunAcrobat();
