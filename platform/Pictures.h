#pragma once
// Pictures in a document. A picture is one object character of the text whose format holds the
// picture's bytes, its decoded image and its size in twips:
// - inline: it stands in its line like a large letter (what a word processor's plain \pict is);
// - anchored: it takes no room in its line and is drawn over the text, x twips from the page's
//   left edge and y twips below the top of its paragraph's first line. The character stands in
//   the paragraph it is anchored to, so the picture goes wherever the paragraph goes when text
//   above it is typed or deleted, or fonts, spacing, paper or orientation change; and it is drawn
//   from the one layout, so screen, paper and PDF agree. It is drawn on the page its top edge
//   falls on, cut at that page's edges, never carried onto another page.
//
// Being characters, pictures travel with the text: cut, copy, paste, undo, the selection's rich
// text and the formatting of a selection all keep them. The bytes kept are PNG or JPEG; a file of
// another format is kept as PNG.
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTextFormat>

#include <optional>

class QObject;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace plat {

inline constexpr int kInlinePictureObject = QTextFormat::UserObject + 11;
inline constexpr int kAnchoredPictureObject = QTextFormat::UserObject + 12;

struct Picture {
    QByteArray data; // the picture's file bytes: PNG or JPEG
    bool jpeg = false;
    QImage image;
    int x = 0;      // anchored: twips from the page's left edge
    int y = 0;      // anchored: twips below the top of the paragraph's first line (may be negative)
    int width = 0;  // twips as drawn
    int height = 0; // twips as drawn

    // The same bytes, place and size.
    friend bool operator==(const Picture& a, const Picture& b)
    {
        return a.data == b.data && a.jpeg == b.jpeg && a.x == b.x && a.y == b.y && a.width == b.width &&
               a.height == b.height;
    }
};

// A picture file's bytes as a picture at 100 % (its size from the resolution it was saved with,
// 96 dots an inch when it names none). Formats other than PNG and JPEG become PNG. Nothing, with
// the reason, when Qt cannot read them.
std::optional<Picture> pictureFromBytes(const QByteArray& bytes, QString* error = nullptr);
std::optional<Picture> pictureFromFile(const QString& path, QString* error = nullptr);
// The file name patterns of the picture formats Qt reads: "*.png *.jpg ...".
QString pictureFilePatterns();

// The object character's format for `picture` over `base` (the text's font, so the line keeps
// its height), and the picture a format holds (nothing for a format that is no picture).
QTextCharFormat pictureFormat(const Picture& picture, bool anchored, const QTextCharFormat& base = {});
std::optional<Picture> pictureOf(const QTextCharFormat& format);
bool isAnchoredPicture(const QTextCharFormat& format);
// Text typed next to a picture must not take the picture's format: the cursor's format without it.
void clearPictureFormat(QTextCursor& cursor);

// True when the character at `position` is an anchored picture's. Such characters take no room:
// Delete and Backspace pass over them to the text beside them.
bool anchoredPictureAt(const QTextDocument& doc, int position);

// The layout's handlers for both kinds (inline ones are drawn in their line; anchored ones take
// no width), owned by `owner`. Registered again on every new layout.
void registerPictureHandlers(QTextDocument& doc, QObject* owner);

// A picture as placed on its page.
struct PlacedPicture {
    int position = 0; // of its character
    int page = 0;     // from 0
    QRectF rect;      // twips on that page
    Picture picture;
};

} // namespace plat
