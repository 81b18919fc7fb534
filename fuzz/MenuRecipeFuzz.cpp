// The alternate standing sheet's recipe "Menu.Tqk" (and the older "Menu.Sav" it is made from) is
// a text file users edit and copy: any bytes, any line ends, any length. Its reader keeps every
// line in order, ends each with CR LF, renames the old 175/200 section and adds the two newer
// sections once; a recipe it wrote reads back to itself.
#include "FuzzInput.h"

#include "converter/ConfigConvert.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray recipe = conv::ConvertMenuRecipe(bytes);

    static const QByteArray kAdded = "Print News Paper Report\r\nPrint Most Improved Bowler\r\n";
    if (!recipe.endsWith(kAdded))
        __builtin_trap();
    const QByteArray body = recipe.left(recipe.size() - kAdded.size());
    // Every line ends in CR LF and holds no other line end.
    qsizetype lines = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r'))
            __builtin_trap();
        if (body[i] == '\r' && (i + 1 >= body.size() || body[i + 1] != '\n'))
            __builtin_trap();
        lines += body[i] == '\n';
    }
    // As many lines as the input holds: a line end of any kind ends one, the last may have none.
    qsizetype expected = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        if (bytes[i] == '\r' || bytes[i] == '\n' || i + 1 == bytes.size())
            ++expected;
    }
    const QByteArray framed = "\n" + body;
    if (lines != expected || framed.contains("\nPrint 175 200, 450 600 700  Games\r\n")
        || framed.contains("\n>Print 175 200, 450 600 700  Games\r\n"))
        __builtin_trap();
    // Read again, the recipe keeps its lines.
    if (conv::ConvertMenuRecipe(body) != recipe)
        __builtin_trap();
    return 0;
}
