#include "core/Startup.h"
#include "platform/Fonts.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TenvoraNx"));
    plat::installFontSubstitutions();
    plat::installWidgetMessageBoxes();
    if (!StartProgram(QApplication::arguments().mid(1)))
        return 0;
    return QApplication::exec();
}
