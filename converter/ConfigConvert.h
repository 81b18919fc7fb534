#pragma once
// The older editions' configuration and its two companions in the current formats: the record
// "Constant.tnk" (1200 bytes) becomes "Constant.Tqk" (ConstantRec, 2048), the alternate-sheet
// recipe "Menu.Sav" becomes "Menu.Tqk", and the print settings "RtPrintIni.Ini" are copied.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace conv {

constexpr int kOldConstantSize = 1200;

// One configuration record converted, and what was changed on the way for the user to know.
struct ConstantConversion {
    QByteArray record;         // the 2048 bytes of "Constant.Tqk"; the password's 12 bytes blank
    QString password;          // the old upload password (trimmed), for the keyring; empty when none
    QString editorWas;         // an old viewer that was a program path, now "RICHEDIT"; else empty
    bool bonusDropped = false; // the old high-game bonus bytes were not two values 0 to 10: both 0
};

// Fills every byte of the new record from the old one (kOldConstantSize bytes).
ConstantConversion ConvertConstantRec(const QByteArray& old);

// Raises ConstantRec.BowlerSlots of `record` to `highest`; true when it was lower.
bool RaiseBowlerSlots(QByteArray& record, int highest);

// "Menu.Sav" -> "Menu.Tqk": every line kept with CR LF, the old 175/200/450/600/700 section
// renamed (marked or not), the news paper and most improved sections appended unmarked.
QByteArray ConvertMenuRecipe(const QByteArray& oldMenu);

// What ConvertConfigFiles wrote into the destination.
struct ConfigOutcome {
    bool constantWritten = false;
    ConstantConversion constant;
    bool menuWritten = false;
    bool printIniCopied = false;
    // The step that failed, and why; the steps after it were not done. Empty when none failed.
    QString failure;
};

// The configuration, then the recipe (when the source has "Menu.sav" in any case), then the
// print settings (when it has "RtPrintIni.Ini" and `copyPrintIni`), from `sourceFolder` into
// `destFolder`. A step that fails ends the conversion there.
ConfigOutcome ConvertConfigFiles(const QString& sourceFolder, const QString& destFolder, bool copyPrintIni = true);

} // namespace conv
