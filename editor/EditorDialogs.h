#pragma once
// The dialogs of the document editor that the main menus and the report routes open.

// "Change Editors" (frmNameEditor): the viewer that reports open in, modal. RetCode 27 when the
// user left with "E&xit" (the caller then shows no report), unchanged after "&OK". Without a
// window it answers as OK with the stored choice, silently.
void ShowNameEditor();
// The note on the print settings of the other editors: every printout keeps its own settings until
// they are changed in the program's own editor, and they stay in force with an outside editor.
void ShowEditorSettingsInfo();
