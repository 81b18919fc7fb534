#include "platform/PrintSurface.h"

#include "platform/PageLayout.h"
#include "platform/Twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace plat {

struct PrintSurface::Painter {
    QPainter painter;
};

PrintSurface::PrintSurface(QPagedPaintDevice* device) : device_(device) {}

PrintSurface::~PrintSurface()
{
    if (painter_ && painter_->painter.isActive())
        painter_->painter.end();
}

bool PrintSurface::begin()
{
    if (!device_ || failed_)
        return false;
    if (painter_)
        return true;
    painter_ = std::make_unique<Painter>();
    if (!painter_->painter.begin(device_)) {
        painter_.reset();
        failed_ = true;
        return false;
    }
    return true;
}

namespace {

QFont fontOf(const QString& name, double size, bool bold, bool underline)
{
    QFont font(name);
    font.setPointSizeF(size > 0 ? size : 10);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace

double PrintSurface::lineHeight() const
{
    if (device_ && !failed_) {
        const QFontMetricsF metrics(fontOf(FontName, FontSize, FontBold, FontUnderline), device_);
        return metrics.lineSpacing() * kTwipsPerInch / std::max(device_->logicalDpiY(), 1);
    }
    return FontSize * 20 * 1.2;
}

double PrintSurface::pageHeight() const
{
    if (device_ && !failed_)
        return static_cast<double>(device_->height()) * kTwipsPerInch / std::max(device_->logicalDpiY(), 1);
    return 15840 - 1440; // letter paper less half an inch each side
}

double PrintSurface::textWidth(const QString& text) const
{
    if (device_ && !failed_) {
        const QFontMetricsF metrics(fontOf(FontName, FontSize, FontBold, FontUnderline), device_);
        return metrics.horizontalAdvance(text) * kTwipsPerInch / std::max(device_->logicalDpiX(), 1);
    }
    // Without a device, a fixed-pitch estimate: a character is 0.6 of the font size wide.
    return static_cast<double>(text.size()) * FontSize * 20 * 0.6;
}

void PrintSurface::PrintText(const QString& text)
{
    if (text.isEmpty())
        return;
    recording_.push_back({page_, QPointF(CurrentX, CurrentY), text, FontName, FontSize, FontBold, FontUnderline});
    if (begin()) {
        QPainter& p = painter_->painter;
        p.setFont(fontOf(FontName, FontSize, FontBold, FontUnderline));
        const double dpiX = device_->logicalDpiX();
        const double dpiY = device_->logicalDpiY();
        const QFontMetricsF metrics(p.font(), device_);
        const QPointF base(CurrentX * dpiX / kTwipsPerInch, CurrentY * dpiY / kTwipsPerInch + metrics.ascent());
        p.drawText(base, text);
    }
    CurrentX += textWidth(text);
}

void PrintSurface::EndLine()
{
    CurrentX = 0;
    CurrentY += lineHeight();
    if (CurrentY + lineHeight() > pageHeight())
        NewPage();
}

bool PrintSurface::NewPage()
{
    CurrentX = 0;
    CurrentY = 0;
    ++page_;
    if (!device_)
        return true;
    if (!begin())
        return false;
    return device_->newPage();
}

bool PrintSurface::EndDoc()
{
    if (!device_)
        return true;
    // A document with nothing printed is still a document: its page is opened and closed.
    if (!begin())
        return false;
    return painter_->painter.end();
}

QStringList PrintSurface::lines(int page) const
{
    RecordedPage recorded;
    for (const PrintedPiece& piece : recording_)
        if (piece.page == page)
            recorded.texts.push_back({piece.at, piece.text});
    return recorded.lines();
}

} // namespace plat
