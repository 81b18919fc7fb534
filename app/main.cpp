/*
 * Prepares fonts and the interface, hands the arguments without the program name to StartProgram,
 * and runs the event loop unless that returns false.
 */
#include "core/ui/Startup.h"
#include "core/ui/UiStart.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TenvoraNx"));
    plat::installFontSubstitutions();
    InstallUi();
    if (!StartProgram(QApplication::arguments().mid(1)))
        return 0;
    return QApplication::exec();
}
