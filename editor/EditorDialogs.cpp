/*
 * Opens the name editor by way of a request and shows the note on print settings as a message box.
 */
#include "editor/EditorDialogs.h"

#include "core/Requests.h"
#include "platform/Messages.h"

#include <QStringList>

void ShowNameEditor()
{
    // Goes through core/Requests.h, so this code needs no dialog class.
    RequestNameEditor();
}

void ShowEditorSettingsInfo()
{
    const QStringList lines = {
        QStringLiteral("Tenvora can now configure the settings of the other word processors such as Word."),
        QStringLiteral("Simply change to Tenvora's Editor and configure your printouts your way and exit."),
        QStringLiteral("Now change to your editor and the settings you have made will be retained."),
        QString(),
        QStringLiteral("These settings can be font size, page breaks, landscape, underline and more."),
        QStringLiteral("Each printout can have it's own settings and will be retained until changed."),
    };
    // The empty string in the list becomes a blank line between the two paragraphs.
    plat::MsgBox(lines.join(QStringLiteral("\r\n")));
}
