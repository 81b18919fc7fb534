#pragma once
// The start of ConvertJd2Qm, apart from main() so that tests run the real program in-process.
#include <QString>

namespace conv {

// Removes what a broken run left in the current folder, shows frmConvert modally and returns
// the program's exit code (formats/ConverterExit.h). The current folder is the league folder
// to fill; it is never changed.
int ConverterMain();

// The older edition's default folder: "OlderEditionFolder" of the group [Converter] of
// "Installation.ini" (beside the program, in the install folder, or in the source tree's data
// folder); empty when not set.
QString OlderEditionFolder();
// Reads the installation's settings from this file from now on (tests); empty: the shipped one.
void UseConverterIni(const QString& iniPath);

} // namespace conv
