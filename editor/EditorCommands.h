#pragma once
// The document editor's everyday commands as decisions, without widgets: the bounds of the
// line-spacing buttons, the colour a colour dialog's answer gives, the rows and columns a table
// dialog's boxes stand for, and which menu the right button pops up. The window
// (editor/ui/frmTenvoraNxEditor.h) asks these and acts on the text control.
#include <QString>

#include <optional>

// ---- Line spacing of the tool bar's three buttons, in percent ----
inline constexpr int kDefaultLineSpace = 98;
inline constexpr int kLeastLineSpace = 60;
inline constexpr int kMostLineSpace = 120;

// "More Lines": one point more, with no upper bound of its own.
int MoreLinesSpacing(int current);
// "Less Lines": one point less; below 60 it beeps and stays at 60; above 120 (reached with
// "More Lines") it beeps and falls back to the default 98. `beep` says whether to beep.
int LessLinesSpacing(int current, bool& beep);

// ---- The colour dialogs of "&Text Color..." and "&Background Color..." ----
// The colour the dialog starts with: black when the selection's colour is mixed (-1).
int ColorDialogStart(int current);
// The colour to give the selection after the dialog, or none. A cancelled dialog answers with
// the colour it started with (cancel is no error), so a mixed selection becomes black; a colour
// equal to the current one of an unmixed selection changes nothing.
std::optional<int> ColorToApply(int current, bool accepted, int chosen);

// ---- The table dialog's boxes ----
inline constexpr int kMaxTableRows = 100;
inline constexpr int kMaxTableColumns = 12;
// The whole number at the start of the box's text, held to 1..`most`; no number counts as 1.
int TableCountOf(const QString& text, int most);

// ---- The right button ----
// The last top-level menu opened: none yet, the upload menu, or any other with a handler.
enum class LastMenu { None = 0, Other = 1, Upload = 2 };
enum class PopupMenu { None, Edit, Upload };
// Nothing before any menu was opened, the upload menu after it, else the Edit menu.
PopupMenu PopupMenuOf(LastMenu last);
