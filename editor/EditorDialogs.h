#pragma once
// The dialogs of the document editor that the main menus open. Until they are built each says
// that it is not available yet and changes nothing.

// "Change Editors": the viewer that reports open in, modal. Until it is built it answers as OK
// and keeps the stored choice (RetCode unchanged).
void ShowNameEditor();
