#include "converter/ui/ConverterMain.h"
#include "platform/Fonts.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>

// ConvertJd2Qm: converts the league of an older edition into the current folder, the league
// folder TenvoraNx starts it in. Its exit code tells TenvoraNx how it ended.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ConvertJd2Qm"));
    plat::installFontSubstitutions();
    plat::installWidgetMessageBoxes();
    return conv::ConverterMain();
}
