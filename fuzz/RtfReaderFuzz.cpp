// The rich-text reader takes any bytes: the report buffer as the program leaves it, files saved
// by other programs, damaged files. Whatever it reads must write and read again to the same text
// and page.
#include "platform/Rtf.h"

#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader empties the document first; making one per input would cost more than reading.
    static QTextDocument doc;
    static QTextDocument again;
    const plat::RtfPage page =
        plat::readRtf(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), doc);
    if (!(plat::readRtf(plat::writeRtf(doc, page), again) == page) || again.toPlainText() != doc.toPlainText())
        __builtin_trap();
    return 0;
}
