/*
 * Turns image bytes into Picture values, stores them in the character format of one object
 * character and reads them back from it. Bytes pass through pictureFromBytes, then pictureFormat
 * packs the result into properties that pictureOf and PictureHandler read under the same keys. The
 * handlers must be registered on the document's current layout before it can size or draw such
 * characters.
 */
#include "platform/Pictures.h"

#include "platform/PictureHandler.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include <algorithm>
#include <cmath>

namespace plat {

using namespace detail;

namespace {

constexpr double kTwipsPerInch = 1440.0;

// Qt gives an image's resolution in dots per metre: 3780 becomes 96.012 dots an inch, and zero or
// less counts as none.
double dotsPerInch(int dotsPerMeter)
{
    return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
}

} // namespace

std::optional<Picture> pictureFromBytes(const QByteArray& bytes, QString* error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray kind = reader.format().toLower();
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return std::nullopt;
    }
    Picture p;
    p.image = image;
    // PNG and JPEG bytes are kept exactly as they came, so a JPEG is not compressed a second time.
    if (kind == "png") {
        p.data = bytes;
    } else if (kind == "jpeg" || kind == "jpg") {
        p.data = bytes;
        p.jpeg = true;
    } else {
        QBuffer png(&p.data);
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
    }
    // 300 pixels at 11811 dots a metre (about 300 an inch) come to 1440 twips, one inch. Each axis
    // uses its own resolution, and a size rounded to 0 is raised to 1.
    p.width = static_cast<int>(std::lround(image.width() * kTwipsPerInch / dotsPerInch(image.dotsPerMeterX())));
    p.height = static_cast<int>(std::lround(image.height() * kTwipsPerInch / dotsPerInch(image.dotsPerMeterY())));
    p.width = std::max(p.width, 1);
    p.height = std::max(p.height, 1);
    return p;
}

std::optional<Picture> pictureFromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a cut-off
    // file from a complete one.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return pictureFromBytes(bytes, error);
}

QString pictureFilePatterns()
{
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(suffix);
    patterns.removeDuplicates();
    return patterns.join(u' ');
}

QTextCharFormat pictureFormat(const Picture& picture, bool anchored, const QTextCharFormat& base)
{
    // The font of the base format stays, because PictureHandler takes the height of an anchored
    // picture from it.
    QTextCharFormat f = base;
    f.setObjectType(anchored ? kAnchoredPictureObject : kInlinePictureObject);
    f.setProperty(kData, picture.data);
    f.setProperty(kJpeg, picture.jpeg);
    f.setProperty(kImage, picture.image);
    f.setProperty(kX, picture.x);
    f.setProperty(kY, picture.y);
    f.setProperty(kWidth, picture.width);
    f.setProperty(kHeight, picture.height);
    return f;
}

std::optional<Picture> pictureOf(const QTextCharFormat& format)
{
    const int type = format.objectType();
    if ((type != kInlinePictureObject && type != kAnchoredPictureObject) || !format.hasProperty(kData))
        return std::nullopt;
    Picture p;
    p.data = format.property(kData).toByteArray();
    p.jpeg = format.boolProperty(kJpeg);
    p.image = format.property(kImage).value<QImage>();
    p.x = format.intProperty(kX);
    p.y = format.intProperty(kY);
    p.width = format.intProperty(kWidth);
    p.height = format.intProperty(kHeight);
    return p;
}

bool isAnchoredPicture(const QTextCharFormat& format)
{
    return format.objectType() == kAnchoredPictureObject;
}

void clearPictureFormat(QTextCursor& cursor)
{
    // With a selection, setCharFormat would reformat the selected characters and strip the
    // pictures among them; without one it sets the format of the text typed next.
    if (cursor.hasSelection())
        return;
    QTextCharFormat f = cursor.charFormat();
    if (f.objectType() != kInlinePictureObject && f.objectType() != kAnchoredPictureObject)
        return;
    f.clearProperty(QTextFormat::ObjectType);
    for (const int p : {kData, kJpeg, kImage, kX, kY, kWidth, kHeight})
        f.clearProperty(p);
    cursor.setCharFormat(f);
}

bool anchoredPictureAt(const QTextDocument& doc, int position)
{
    if (position < 0 || position >= doc.characterCount() - 1 ||
        doc.characterAt(position) != QChar(QChar::ObjectReplacementCharacter))
        return false;
    // A cursor reports the format of the character before it, hence position + 1. The const_cast
    // only satisfies the cursor's constructor; nothing is changed.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(position + 1);
    return isAnchoredPicture(c.charFormat());
}

void registerPictureHandlers(QTextDocument& doc, QObject* owner)
{
    using detail::PictureHandler;
    // One handler for each owner serves both kinds and is found again on later calls, so
    // registering on a new layout creates no second one.
    auto* handler = owner->findChild<PictureHandler*>(QString(), Qt::FindDirectChildrenOnly);
    if (!handler)
        handler = new PictureHandler(owner);
    doc.documentLayout()->registerHandler(kInlinePictureObject, handler);
    doc.documentLayout()->registerHandler(kAnchoredPictureObject, handler);
}

} // namespace plat

