#pragma once
// The layout's handler for pictures (platform/Pictures.h): draws inline pictures in their line;
// anchored ones take no width (the document draws them over the text) and the height of their
// font, so a line holding only one keeps its height.
#include "platform/Pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QObject>
#include <QPainter>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace plat::detail {

enum Property {
    kData = QTextFormat::UserProperty + 0x5100,
    kJpeg,
    kImage,
    kX,
    kY,
    kWidth,
    kHeight,
};

class PictureHandler final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit PictureHandler(QObject* parent) : QObject(parent) {}

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override
    {
        const QTextCharFormat chars = format.toCharFormat();
        if (isAnchoredPicture(chars)) {
            QPaintDevice* device = doc->documentLayout()->paintDevice();
            const QFontMetricsF metrics = device ? QFontMetricsF(chars.font(), device) : QFontMetricsF(chars.font());
            return {0, metrics.ascent()};
        }
        return {format.doubleProperty(kWidth), format.doubleProperty(kHeight)};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        if (format.intProperty(QTextFormat::ObjectType) != kInlinePictureObject)
            return;
        const QImage image = format.property(kImage).value<QImage>();
        if (!image.isNull())
            painter->drawImage(rect, image);
    }
};


} // namespace plat::detail
