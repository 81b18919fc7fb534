#include "platform/Gif.h"

#include "platform/Files.h"

#include <QByteArray>

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace plat {

namespace {

int appendBytes(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

QString gifError(int code)
{
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

struct MapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

bool writeGif(const QImage& image, const QString& path, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return fail(QStringLiteral("The picture is empty or too large for a GIF file."));

    // Qt keeps the exact colours when there are at most 256 of them, else it reduces them.
    const QImage indexed = image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    const QList<QRgb> table = indexed.colorTable();
    if (table.isEmpty() || table.size() > 256)
        return fail(QStringLiteral("The picture's colours could not be reduced to a palette."));
    // giflib wants a palette of a power of two entries, at least two.
    int size = 2;
    while (size < table.size())
        size *= 2;
    std::vector<GifColorType> colours(static_cast<size_t>(size), GifColorType {0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i)
        colours[static_cast<size_t>(i)] = {static_cast<GifByteType>(qRed(table[i])),
                                           static_cast<GifByteType>(qGreen(table[i])),
                                           static_cast<GifByteType>(qBlue(table[i]))};
    std::unique_ptr<ColorMapObject, MapFree> map(GifMakeMapObject(size, colours.data()));
    if (!map)
        return fail(QStringLiteral("Out of memory for the GIF palette."));

    QByteArray bytes;
    int code = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &code);
    if (!gif)
        return fail(gifError(code));
    const int w = indexed.width();
    const int h = indexed.height();
    bool ok = EGifPutScreenDesc(gif, w, h, map->BitsPerPixel, 0, map.get()) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<size_t>(w));
    for (int y = 0; ok && y < h; ++y) {
        const uchar* row = indexed.constScanLine(y);
        std::copy(row, row + w, line.begin());
        ok = EGifPutLine(gif, line.data(), w) == GIF_OK;
    }
    const int writeError = gif->Error;
    int closeError = 0;
    if (EGifCloseFile(gif, &closeError) != GIF_OK && ok)
        return fail(gifError(closeError));
    if (!ok)
        return fail(gifError(writeError));
    return replaceFile(path, bytes, error);
}

} // namespace plat
