#include "core/Startup.h"
#include "platform/Fonts.h"
#include "setup/ui/frmStartingLanes.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TenvoraNx"));
    plat::installFontSubstitutions();
    InstallStartingLanesDialog();
    if (!StartProgram(QApplication::arguments().mid(1)))
        return 0;
    return QApplication::exec();
}
