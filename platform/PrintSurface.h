#pragma once
// The old printer's way of drawing a printout: a current position (CurrentX, CurrentY, twips from
// the printable area's top left), the font of the next text (name, size, bold, underline), text
// printed piece by piece and line by line, new pages and the end of the document. It draws on any
// paged device (a QPrinter of the printers' backend in platform/ui/, or a QPdfWriter) and records
// every piece of text with its place and font, so a printout is checked without a printer.
#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace plat {

// One piece of text as printed: its page (from 0), where it starts (twips, left end of the top
// of its line) and the font it had.
struct PrintedPiece {
    int page = 0;
    QPointF at;
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool underline = false;
};

class PrintSurface {
public:
    // Draws on `device` (which must outlive the surface) and records; with no device it only
    // records, lines then being 1.2 times the font size apart and
    // characters 0.6 of it wide.
    explicit PrintSurface(QPagedPaintDevice* device = nullptr);
    ~PrintSurface();
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    QString FontName = QStringLiteral("Courier New");
    double FontSize = 10; // points
    bool FontBold = false;
    bool FontUnderline = false;
    double CurrentX = 0; // twips
    double CurrentY = 0;

    // The text at the current position in the current font; CurrentX moves to its end.
    void PrintText(const QString& text);
    // The end of a line: CurrentX back to the left edge, CurrentY one line of the current font
    // lower; a line that would not fit on the page starts a new one.
    void EndLine();
    // Text and the end of its line.
    void Print(const QString& text = QString())
    {
        PrintText(text);
        EndLine();
    }
    // The next page; false when the device could not start one.
    bool NewPage();
    // Finishes the document. False when the device could not be drawn on at all (an invalid
    // printer, a PDF file that cannot be written).
    bool EndDoc();

    const std::vector<PrintedPiece>& recording() const { return recording_; }
    // The recorded lines of one page that hold text, top to bottom, the pieces of a line joined
    // and trailing blanks cut (as RecordedPage::lines).
    QStringList lines(int page = 0) const;

private:
    struct Painter;
    bool begin();
    double lineHeight() const;
    double pageHeight() const;
    double textWidth(const QString& text) const;

    QPagedPaintDevice* device_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool failed_ = false;
    int page_ = 0;
    std::vector<PrintedPiece> recording_;
};

} // namespace plat
