// Placeholders of the editor dialogs until they are built.
#include "editor/EditorDialogs.h"

#include "platform/Messages.h"

void ShowNameEditor()
{
    // Answers as OK with the stored choice: reports still open when the league asks for the
    // choice before every report.
    plat::MsgBox(QStringLiteral("Changing editors is not available yet."), plat::MB_ICONINFORMATION);
}

void ShowEditorSettingsInfo()
{
    plat::MsgBox(QStringLiteral(
        "Every printout keeps its own settings (font size, page breaks, landscape, underline and more) until you "
        "change them.\r\n"
        "To change them, change to the program's own editor, print the report, configure the printout there and "
        "exit.\r\n"
        "The settings stay in force when you change back to another editor."));
}
