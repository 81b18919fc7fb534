// Placeholders of the editor dialogs until they are built.
#include "editor/EditorDialogs.h"

#include "platform/Messages.h"

void ShowNameEditor()
{
    // Answers as OK with the stored choice: reports still open when the league asks for the
    // choice before every report.
    plat::MsgBox(QStringLiteral("Changing editors is not available yet."), plat::MB_ICONINFORMATION);
}
