#pragma once
// The dialogs of the document editor that the main menus open. Until they are built each says
// that it is not available yet and changes nothing.

// "Change Editors": the viewer that reports open in, modal. Until it is built it answers as OK
// and keeps the stored choice (RetCode unchanged).
void ShowNameEditor();
// The note on the print settings of the other editors: every printout keeps its own settings until
// they are changed in the program's own editor, and they stay in force with an outside editor.
void ShowEditorSettingsInfo();
