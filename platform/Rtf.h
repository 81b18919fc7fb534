#pragma once
// Our own rich-text reader and writer over QTextDocument, for the rich text the program writes
// and saves: the report buffer (its header, the coloured bold Courier paragraph prefixes, text
// copied from the fixed-column report) and the documents the editor saves (page size, margins,
// landscape, fonts, sizes, bold, italic, underline, colours, page breaks, 8-bit characters).
//
// Reading never fails and never crashes: the report buffer is often left without its closing
// "\par }", holds raw CR LF and form feeds, and older buffers hold unescaped backslashes and
// braces from names typed by users. What is not markup is kept as text:
// - CR and LF are line ends of the file, not text; a form feed is a page break;
// - a backslash before no word the reader knows stays in the text with the word ("C:\temp ");
//   "\'" with no two hex digits after it stays as "\'";
// - a '}' with no group open is passed over, text after the last '}' is still read, groups left
//   open at the end are closed.
// "\plain" (and the start of the text) means the default font, 12 points, not bold, not italic,
// not underlined, colour 0 of the colour table.
//
// Foreign files: the rule above (a word the reader does not know stays text) holds for the report
// buffer, whose older copies hold names with raw backslashes; a file is the buffer when it begins
// with kReportBufferHeaderStart. In any other file a word the reader does not act on is passed
// over, and the groups that hold no text of the document (style sheet, \info, headers and
// footers, list tables, \object, \pict, a field's instruction) are skipped whole; a field's
// result is read.
//
// Pictures (platform/Pictures.h): a \pict group (or a word processor's \*\shppict) is an inline
// picture; a shape (\shp) holding a \pict is a picture anchored in the paragraph it stands in,
// \shpleft from the page's left edge (the margin's with \shpbxmargin), \shptop from the
// paragraph, its size from \shpright and \shpbottom. PNG and JPEG are read; a picture that cannot
// be decoded is left out. The writer writes both kinds the same way.
//
// Paragraph formats: alignment (\ql \qc \qr \qj) and line spacing in percent (\slN\slmult1,
// N 240ths of a line) last until \pard. Background colour: \highlight, \cb or \chcbpat, an
// entry of the colour table; the writer writes \highlight.
//
// Tables: a row is defined by \trowd with one \cellx (the cell's right edge, twips) per cell and
// \trgaph (the gap between a cell's edge and its text); its paragraphs are marked \intbl, each
// cell ends at \cell and the row at \row. The reader makes the table when its first content
// comes (so a word processor's row properties repeated after the cells add nothing), grows it by
// a row or column as later rows need, and leaves it at the first paragraph without \intbl. The
// writer writes each row whole with its definition; a table follows the paragraph before it
// without "\par". Borders are not kept: tables have none of their own.
//
// Paragraphs are blocks. A page break (\page or a form feed) starts a new block that breaks the
// page before it; at the start of an empty block it only marks that block. The character format
// in force at a "\par" becomes the ending block's own character format (an empty line keeps the
// size of its font). Fonts are named by family ("Courier New"), sizes in points (\fs20 is 10).
#include <QByteArray>
#include <QByteArrayView>

class QTextDocument;

namespace plat {

// How the report buffer "Screen.Rtf" begins (the header the report writers put first).
inline constexpr char kReportBufferHeaderStart[] =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}";

// The page of a document, in twips (1440 an inch). The defaults are the rich-text defaults:
// letter paper, 1.25 inch left and right, 1 inch top and bottom.
struct RtfPage {
    int paperWidth = 12240;
    int paperHeight = 15840;
    int marginLeft = 1800;
    int marginRight = 1800;
    int marginTop = 1440;
    int marginBottom = 1440;
    bool landscape = false;

    friend bool operator==(const RtfPage&, const RtfPage&) = default;
};

// A paragraph format property: the line spacing in percent of a paragraph laid out at a fixed line
// height (TextDocument lays a spacing below 100 % out that way). The writer writes this percent,
// never the height; the reader gives a proportional height, which TextDocument makes fixed again.
inline constexpr int kLineSpacingPercentProperty = 0x100000 + 0x5A; // QTextFormat::UserProperty + 0x5A

// Replaces the document's contents with the text and formats of `rtf`; returns its page.
RtfPage readRtf(QByteArrayView rtf, QTextDocument& doc);

// The document as rich text, Windows-1252: "\\", "\{", "\}" for the three marks, "\'hh" for
// 8-bit characters, "\uN?" for characters outside Windows-1252, "\tab", "\line", "\page".
QByteArray writeRtf(const QTextDocument& doc, const RtfPage& page = RtfPage());

} // namespace plat
