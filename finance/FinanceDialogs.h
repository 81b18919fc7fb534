#pragma once
// The dialogs of league finance that the main menus open. Until they are built each says that
// it is not available yet and changes nothing; a modal one then leaves RetCode 27, as if the
// user had cancelled it.

// The league financial sheet, modal.
void ShowFinance();
