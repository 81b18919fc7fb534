// "Installation.ini" is written by whoever installs the program, often by hand: any bytes. The
// reader takes what it can; a supplier text it cannot take keeps its placeholder, so the About
// and support boxes never show an empty line.
#include "FuzzLeague.h"

#include "core/InstallSettings.h"

#include <QByteArray>
#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = QDir(tnxfuzz::league().path()).filePath(QStringLiteral("Installation.ini"));
    tnxfuzz::FuzzLeague::put(path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const SupplierInfo supplier = ReadSupplierInfo(path);
    for (const QString* text : {&supplier.Name, &supplier.Address, &supplier.Phone, &supplier.Hours,
                                &supplier.WebAddress, &supplier.DocsDownload, &supplier.TablesDownload})
        if (text->trimmed().isEmpty())
            __builtin_trap();
    ReadInternetAddresses(path);
    ReadClipartSettings(path);
    return 0;
}
