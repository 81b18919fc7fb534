#include "platform/Rtf.h"

#include "platform/Pictures.h"
#include "platform/Win1252.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace plat {
namespace {

constexpr int kDefaultHalfPoints = 24;
// Font sizes in half points: Word's own limits (1 to 1638 points).
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
// Groups nested deeper than this keep the state of the deepest level; no file we read nests
// more than a few levels, and a hostile one must not make the stack grow without bound.
constexpr std::size_t kMaxDepth = 256;
// Control words longer than this are not words we know.
constexpr int kMaxWordLength = 32;
constexpr int kMaxParamDigits = 10;
// Tables: the gap between a cell's border and its text (\trgaph) as word processors write it,
// and the most columns a row may have (a hostile file must not make thousands).
constexpr int kDefaultCellGap = 108;
constexpr int kMaxCellGap = 1440;
constexpr int kMaxColumns = 64;
// Frame and table lengths are at 96 dots an inch; the layout scales them to its device.
constexpr double kTwipsPerLength = 1440.0 / 96.0;

// QTextDocument marks frames with these; text must never hold them.
constexpr char16_t kFrameStart = 0xFDD0;
constexpr char16_t kFrameEnd = 0xFDD1;
constexpr char16_t kReplacement = 0xFFFD;

const std::array<QChar, 256>& byteChars()
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        const QString text = fromWin1252(all);
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = text[i];
        return t;
    }();
    return table;
}

QChar byteChar(char b) { return byteChars()[static_cast<unsigned char>(b)]; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The character format the reader keeps while it reads.
struct CharState {
    int font = -1; // -1: the default font (\deff)
    int halfPoints = kDefaultHalfPoints;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int background = 0; // 0: none; else an entry of the colour table

    friend bool operator==(const CharState&, const CharState&) = default;
};

// The paragraph format the reader keeps: it applies to the paragraph a "\par" ends.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int sl = 0;          // \sl: twips, or 240ths of a line with \slmult1
    bool slmult = false; // \slmult1
    bool intbl = false;  // \intbl: the paragraph stands in a table cell

    // Line spacing in percent, 0 when none is given; kept within what a page can show.
    int percent() const
    {
        if (!slmult || sl <= 0)
            return 0;
        return static_cast<int>(std::clamp((sl * 100LL + 120) / 240, 10LL, 1000LL));
    }
};

// Picture: the hex digits of a \pict group; Shape: a shape (\shp) around an anchored picture.
enum class Dest : uint8_t { Body, FontTable, ColorTable, Skip, Picture, Shape };

// The groups a foreign file holds that are no text of the document: skipped whole.
bool skippedDestination(std::string_view w)
{
    static constexpr std::string_view kNames[] = {
        "stylesheet", "info",    "header",      "headerl",  "headerr",  "headerf",  "footer",  "footerl",
        "footerr",    "footerf", "listtable",   "listoverridetable",    "object",   "pict",    "fldinst",
        "filetbl",    "revtbl",  "rsidtbl",     "xmlnstbl", "latentstyles",         "themedata", "datastore",
        "colorschememapping",    "footnote",    "annotation", "shp",     "nonshppict", "bkmkstart", "bkmkend"};
    return std::find(std::begin(kNames), std::end(kNames), w) != std::end(kNames);
}

// Control words of foreign files that stand for one character.
QChar symbolWord(std::string_view w)
{
    if (w == "emdash")
        return QChar(0x2014);
    if (w == "endash")
        return QChar(0x2013);
    if (w == "bullet")
        return QChar(0x2022);
    if (w == "lquote")
        return QChar(0x2018);
    if (w == "rquote")
        return QChar(0x2019);
    if (w == "ldblquote")
        return QChar(0x201C);
    if (w == "rdblquote")
        return QChar(0x201D);
    return QChar();
}

struct State {
    CharState fmt;
    ParaState para;
    Dest dest = Dest::Body;
    int uc = 1; // characters that stand in for a \u character
};

class Reader {
public:
    Reader(QByteArrayView in, QTextDocument& doc)
        : in_(in), doc_(doc), buffer_(in.startsWith(QByteArrayView(kReportBufferHeaderStart)))
    {
    }

    RtfPage run()
    {
        // A document read is not an edit the user could undo; and the undo history of a long
        // report would only cost memory.
        const bool undo = doc_.isUndoRedoEnabled();
        doc_.setUndoRedoEnabled(false);
        doc_.clear();
        cur_ = QTextCursor(&doc_);
        cur_.beginEditBlock();
        cur_.setBlockFormat(QTextBlockFormat());
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                skip_ = 0;
                if (stack_.size() < kMaxDepth)
                    stack_.push_back(st_);
                else
                    ++overflow_;
                break;
            case '}':
                skip_ = 0;
                closeGroup();
                break;
            case '\\':
                escape();
                break;
            case '\r':
            case '\n':
                break; // line ends of the file, not of the text
            default:
                character(byteChar(c));
                break;
            }
        }
        flush();
        if (table_)
            leaveTable();
        if (!endFormatSet_) {
            cur_.setBlockCharFormat(charFormat(st_.fmt));
            applyPara(st_.para);
        }
        cur_.endEditBlock();
        doc_.setUndoRedoEnabled(undo);
        return page_;
    }

private:
    void closeGroup()
    {
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.empty())
            return; // a '}' with no group open
        if (st_.dest == Dest::FontTable && !fontName_.isEmpty())
            commitFont();
        if (st_.dest == Dest::Picture && stack_.back().dest != Dest::Picture)
            endPicture();
        else if (st_.dest == Dest::Shape && stack_.back().dest != Dest::Shape)
            endShape();
        if (stack_.size() == 1) {
            // The document's group ends: its last paragraph keeps the format it ends with.
            flush();
            if (table_)
                leaveTable();
            cur_.setBlockCharFormat(charFormat(st_.fmt));
            applyPara(st_.para);
            endFormatSet_ = true;
        }
        st_ = stack_.back();
        stack_.pop_back();
    }

    void escape()
    {
        if (pos_ >= in_.size()) {
            character(u'\\');
            return;
        }
        const char c = in_[pos_];
        if (isLetter(c)) {
            word();
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            ++pos_;
            character(QChar::fromLatin1(c));
            return;
        case '\'': {
            const int hi = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
            const int lo = pos_ + 2 < in_.size() ? hexValue(in_[pos_ + 2]) : -1;
            if (hi < 0 || lo < 0) {
                character(u'\\'); // "\'" and what follows stay text
                return;
            }
            pos_ += 3;
            character(byteChar(static_cast<char>(hi * 16 + lo)));
            return;
        }
        case '*':
            ++pos_;
            st_.dest = Dest::Skip;
            return;
        case '~':
            ++pos_;
            character(QChar(0x00A0));
            return;
        default:
            if (!buffer_) {
                // A foreign file's symbols: the optional hyphen goes, the others are no text.
                ++pos_;
                if (c == '_')
                    character(u'-');
                return;
            }
            character(u'\\'); // no known symbol: the backslash is text, the rest is read on
            return;
        }
    }

    void word()
    {
        const qsizetype start = pos_ - 1; // the backslash
        qsizetype end = pos_;
        while (end < in_.size() && isLetter(in_[end]))
            ++end;
        const std::string_view name(in_.data() + pos_, static_cast<std::size_t>(end - pos_));
        pos_ = end;
        bool hasParam = false;
        long long param = 0;
        const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1]);
        if (negative)
            ++pos_;
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            hasParam = true;
            if (digits++ < kMaxParamDigits)
                param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        param = std::clamp(negative ? -param : param, static_cast<long long>(INT32_MIN),
                           static_cast<long long>(INT32_MAX));
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_; // the delimiter belongs to the word
        skip_ = 0;
        if (name.size() <= static_cast<std::size_t>(kMaxWordLength) &&
            control(name, hasParam, static_cast<int>(param)))
            return;
        if (!buffer_) {
            // A foreign file: a word we do not act on is passed over, a group that holds no text
            // of the document is skipped whole.
            if (skippedDestination(name))
                st_.dest = Dest::Skip;
            else if (const QChar symbol = symbolWord(name); !symbol.isNull())
                character(symbol);
            else if (name == "sect" && st_.dest == Dest::Body)
                endParagraph();
            return;
        }
        if (st_.dest == Dest::Body)
            for (qsizetype i = start; i < pos_; ++i)
                character(byteChar(in_[i]));
    }

    // Acts on a control word; false when it is not one we know.
    bool control(std::string_view w, bool hasParam, int p)
    {
        CharState& f = st_.fmt;
        const bool on = !hasParam || p != 0;
        if (w == "par") {
            if (st_.dest == Dest::Body)
                endParagraph();
        } else if (w == "page") {
            if (st_.dest == Dest::Body)
                pageBreak();
        } else if (w == "line") {
            character(QChar(QChar::LineSeparator));
        } else if (w == "tab") {
            character(u'\t');
        } else if (w == "plain") {
            f = CharState();
        } else if (w == "b") {
            f.bold = on;
        } else if (w == "i") {
            f.italic = on;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw") {
            f.underline = on;
        } else if (w == "ulnone") {
            f.underline = false;
        } else if (w == "f") {
            if (st_.dest == Dest::FontTable)
                fontEntry_ = p;
            else if (hasParam)
                f.font = p;
        } else if (w == "fs") {
            if (hasParam)
                f.halfPoints = std::clamp(p, kMinHalfPoints, kMaxHalfPoints);
        } else if (w == "cf") {
            f.color = std::max(p, 0);
        } else if (w == "highlight" || w == "cb" || w == "chcbpat") {
            f.background = std::max(p, 0);
        } else if (w == "pard") {
            st_.para = ParaState();
        } else if (w == "intbl") {
            st_.para.intbl = on;
        } else if (w == "trowd") {
            cellx_.clear();
            gap_ = kDefaultCellGap;
        } else if (w == "cellx") {
            if (st_.dest == Dest::Body)
                cellx_.push_back(p);
        } else if (w == "trgaph") {
            gap_ = std::clamp(p, 0, kMaxCellGap);
        } else if (w == "cell") {
            if (st_.dest == Dest::Body)
                endCell();
        } else if (w == "row") {
            if (st_.dest == Dest::Body)
                endRow();
        } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
            st_.para.align = w == "qc"   ? Qt::AlignHCenter
                             : w == "qr" ? Qt::AlignRight
                             : w == "qj" ? Qt::AlignJustify
                                         : Qt::AlignLeft;
        } else if (w == "sl") {
            st_.para.sl = p;
        } else if (w == "slmult") {
            st_.para.slmult = on;
        } else if (w == "red" || w == "green" || w == "blue") {
            const int v = std::clamp(p, 0, 255);
            (w == "red" ? red_ : w == "green" ? green_ : blue_) = v;
            colorSet_ = true;
        } else if (w == "fonttbl") {
            st_.dest = Dest::FontTable;
        } else if (w == "colortbl") {
            st_.dest = Dest::ColorTable;
        } else if (w == "deff") {
            deff_ = p;
        } else if (w == "paperw" || w == "paperh") {
            if (hasParam && p > 0)
                (w == "paperw" ? page_.paperWidth : page_.paperHeight) = p;
        } else if (w == "margl" || w == "margr" || w == "margt" || w == "margb") {
            if (hasParam && p >= 0)
                (w == "margl" ? page_.marginLeft
                 : w == "margr" ? page_.marginRight
                 : w == "margt" ? page_.marginTop
                                : page_.marginBottom) = p;
        } else if (w == "landscape") {
            page_.landscape = true;
        } else if (w == "uc") {
            st_.uc = std::clamp(p, 0, 16);
        } else if (w == "u") {
            character(QChar(static_cast<char16_t>(static_cast<uint16_t>(p))));
            skip_ = st_.uc;
        } else if (picture(w, hasParam, p)) {
            // A picture or the shape around it.
        } else if (w == "rtf" || w == "ansi" || w == "ansicpg" || w == "deftab" || w == "fswiss" ||
                   w == "froman" || w == "fmodern" || w == "fnil" || w == "fcharset") {
            // Known, and nothing to keep.
        } else {
            return false;
        }
        return true;
    }

    // One character of the current destination.
    void character(QChar ch)
    {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (st_.dest) {
        case Dest::Body:
            bodyCharacter(ch);
            break;
        case Dest::FontTable:
            if (ch == u';')
                commitFont();
            else
                fontName_ += ch;
            break;
        case Dest::ColorTable:
            if (ch == u';') {
                colors_.append(colorSet_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            break;
        case Dest::Skip:
        case Dest::Shape:
            break;
        case Dest::Picture:
            if (const int v = ch.unicode() < 128 ? hexValue(static_cast<char>(ch.unicode())) : -1; v >= 0)
                pictHex_ += static_cast<char>(ch.unicode());
            break;
        }
    }

    // The words of pictures and of the shapes that anchor them; false for any other word.
    bool picture(std::string_view w, bool hasParam, int p)
    {
        const Dest parent = stack_.empty() ? Dest::Body : stack_.back().dest;
        if (w == "shp") {
            if (st_.dest == Dest::Body) {
                st_.dest = Dest::Shape;
                shape_ = Shape();
            }
        } else if (w == "shpinst") {
            if (parent == Dest::Shape) // "{\*\shpinst": the star's skip does not hold here
                st_.dest = Dest::Shape;
        } else if (w == "shppict") {
            // "{\*\shppict{\pict ...}}": the picture a word processor means; "\nonshppict" is its
            // stand-in for older readers and is skipped.
            if (parent == Dest::Body || parent == Dest::Shape)
                st_.dest = parent;
        } else if (w == "shprslt") {
            st_.dest = Dest::Skip;
        } else if (w == "shpleft" || w == "shptop" || w == "shpright" || w == "shpbottom") {
            if (st_.dest == Dest::Shape)
                (w == "shpleft" ? shape_.left : w == "shptop" ? shape_.top : w == "shpright" ? shape_.right
                                                                                               : shape_.bottom) = p;
        } else if (w == "shpbxmargin" || w == "shpbxcolumn") {
            shape_.fromMargin = true;
        } else if (w == "shpbxpage") {
            shape_.fromMargin = false;
        } else if (w == "pict") {
            if (st_.dest == Dest::Body || st_.dest == Dest::Shape) {
                pictInShape_ = st_.dest == Dest::Shape;
                st_.dest = Dest::Picture;
                pict_ = Pict();
                pictHex_.clear();
            }
        } else if (w == "pngblip" || w == "jpegblip") {
            pict_.known = true;
        } else if (w == "picw" || w == "pich" || w == "picwgoal" || w == "pichgoal" || w == "picscalex" ||
                   w == "picscaley") {
            if (hasParam && st_.dest == Dest::Picture)
                (w == "picwgoal"    ? pict_.widthGoal
                 : w == "pichgoal"  ? pict_.heightGoal
                 : w == "picscalex" ? pict_.scaleX
                 : w == "picscaley" ? pict_.scaleY
                                    : pict_.pixels) = p;
        } else if (w == "sp" || w == "sn" || w == "sv" || w == "shpbypara" || w == "shpbypage" ||
                   w == "shpbymargin" || w == "shpbxignore" || w == "shpbyignore" || w == "shpwr" ||
                   w == "shpwrk" || w == "shpfblwtxt" || w == "shpz" || w == "shplid" || w == "shpfhdr") {
            // Known; the picture is always in front of the text, its top from its paragraph.
        } else {
            return false;
        }
        (void)hasParam;
        return true;
    }

    // A \pict group ends: the picture in the line, or the shape's picture.
    void endPicture()
    {
        std::optional<Picture> p = pictureFromBytes(QByteArray::fromHex(pictHex_));
        pictHex_.clear();
        if (!p)
            return; // a metafile or a bitmap we cannot draw: nothing is shown for it
        if (pict_.widthGoal > 0)
            p->width = std::max(1, pict_.widthGoal * std::max(pict_.scaleX, 1) / 100);
        if (pict_.heightGoal > 0)
            p->height = std::max(1, pict_.heightGoal * std::max(pict_.scaleY, 1) / 100);
        if (pictInShape_) {
            shape_.picture = std::move(p);
            return;
        }
        flush();
        cur_.insertText(QString(QChar::ObjectReplacementCharacter), pictureFormat(*p, false, charFormat(st_.fmt)));
        blockHasText_ = true;
        endFormatSet_ = false;
    }

    // A shape ends: its picture anchored in the paragraph read.
    void endShape()
    {
        if (!shape_.picture)
            return;
        Picture p = std::move(*shape_.picture);
        p.x = shape_.left + (shape_.fromMargin ? page_.marginLeft : 0);
        p.y = shape_.top;
        if (shape_.right > shape_.left)
            p.width = shape_.right - shape_.left;
        if (shape_.bottom > shape_.top)
            p.height = shape_.bottom - shape_.top;
        flush();
        cur_.insertText(QString(QChar::ObjectReplacementCharacter), pictureFormat(p, true, charFormat(st_.fmt)));
        blockHasText_ = true;
        endFormatSet_ = false;
        shape_ = Shape();
    }

    void bodyCharacter(QChar ch)
    {
        tableContext();
        switch (ch.unicode()) {
        case u'\f':
            pageBreak();
            return;
        case u'\r':
        case u'\n':
        case QChar::ParagraphSeparator:
            endParagraph();
            return;
        case kFrameStart:
        case kFrameEnd:
            ch = QChar(kReplacement);
            break;
        default:
            break;
        }
        endFormatSet_ = false;
        if (!pending_.isEmpty() && !(pendingFmt_ == st_.fmt))
            flush();
        if (pending_.isEmpty())
            pendingFmt_ = st_.fmt;
        pending_ += ch;
    }

    // ---- Tables: a row is defined by \trowd and its \cellx; its paragraphs are marked \intbl,
    // each cell ends at \cell and the row at \row. The table is made when its first content
    // comes, a cell or row when the next one's content comes, so that the last \cell and \row
    // leave nothing empty behind.
    enum class Pending { None, NextCell, NextRow };

    // Puts the cursor where the content that comes next belongs: into the table (made or grown
    // as needed) for a table paragraph, after the table for any other.
    void tableContext()
    {
        if (st_.para.intbl) {
            if (!table_) {
                flush();
                startTable();
            } else if (pendingCell_ == Pending::NextCell) {
                flush();
                // Past the most columns a row may have, the text goes on in the last cell.
                if (col_ + 1 < kMaxColumns) {
                    if (++col_ >= table_->columns())
                        table_->appendColumns(1);
                    toCell();
                }
            } else if (pendingCell_ == Pending::NextRow) {
                flush();
                table_->appendRows(1);
                ++row_;
                col_ = 0;
                widenTo(static_cast<int>(cellx_.size()));
                toCell();
            }
            pendingCell_ = Pending::None;
        } else if (table_) {
            flush();
            leaveTable();
        }
    }

    void startTable()
    {
        const int columns = std::clamp(static_cast<int>(cellx_.size()), 1, kMaxColumns);
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setCellPadding(gap_ / kTwipsPerLength);
        format.setColumnWidthConstraints(widths(columns));
        // The text before the table keeps its own paragraph: the table splits it off.
        table_ = cur_.insertTable(1, columns, format);
        row_ = 0;
        col_ = 0;
        pendingCell_ = Pending::None;
        toCell();
    }

    // The widths of the row definition's cells, in the layout's lengths (1/96 inch).
    QList<QTextLength> widths(int columns) const
    {
        QList<QTextLength> out;
        int left = cellx_.empty() ? 0 : std::min(cellx_.front(), 0);
        for (int i = 0; i < columns; ++i) {
            const int right = i < static_cast<int>(cellx_.size()) ? cellx_[static_cast<std::size_t>(i)] : left + 1440;
            out << QTextLength(QTextLength::FixedLength, std::max(right - left, 1) / kTwipsPerLength);
            left = right;
        }
        return out;
    }

    void widenTo(int columns)
    {
        columns = std::min(columns, kMaxColumns);
        if (columns > table_->columns())
            table_->appendColumns(columns - table_->columns());
    }

    void toCell()
    {
        cur_ = table_->cellAt(row_, col_).firstCursorPosition();
        blockHasText_ = false;
    }

    void endCell()
    {
        if (!st_.para.intbl && !table_)
            return; // a \cell outside any table: nothing to end
        st_.para.intbl = true;
        tableContext();
        flush();
        cur_.setBlockCharFormat(charFormat(st_.fmt));
        applyPara(st_.para);
        pendingCell_ = Pending::NextCell;
    }

    void endRow()
    {
        if (!table_)
            return;
        flush();
        pendingCell_ = Pending::NextRow;
    }

    void leaveTable()
    {
        cur_.setPosition(table_->lastPosition() + 1);
        table_ = nullptr;
        pendingCell_ = Pending::None;
        blockHasText_ = false;
        endFormatSet_ = false;
    }

    void commitFont()
    {
        fonts_.insert(fontEntry_, fontName_.trimmed());
        fontName_.clear();
    }

    void flush()
    {
        if (pending_.isEmpty())
            return;
        cur_.insertText(pending_, charFormat(pendingFmt_));
        pending_.clear();
        blockHasText_ = true;
    }

    void endParagraph(const QTextBlockFormat& next = QTextBlockFormat())
    {
        tableContext();
        flush();
        cur_.setBlockCharFormat(charFormat(st_.fmt));
        applyPara(st_.para);
        cur_.insertBlock(next, QTextCharFormat());
        blockHasText_ = false;
        endFormatSet_ = false;
    }

    void pageBreak()
    {
        tableContext();
        QTextBlockFormat breaking;
        breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        flush();
        if (blockHasText_)
            endParagraph(breaking);
        else
            cur_.setBlockFormat(breaking);
    }

    // The paragraph format in force becomes the current block's (its page break stays).
    void applyPara(const ParaState& para)
    {
        QTextBlockFormat f;
        if (para.align != Qt::AlignLeft)
            f.setAlignment(para.align);
        if (const int percent = para.percent(); percent > 0 && percent != 100)
            f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
        if (f.propertyCount() > 0)
            cur_.mergeBlockFormat(f);
    }

    QTextCharFormat charFormat(const CharState& f) const
    {
        QTextCharFormat out;
        const QString family = fonts_.value(f.font < 0 ? deff_ : f.font);
        if (!family.isEmpty())
            out.setFontFamilies(QStringList{family});
        out.setFontPointSize(f.halfPoints / 2.0);
        out.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
        out.setFontItalic(f.italic);
        out.setFontUnderline(f.underline);
        if (f.color < colors_.size() && colors_[f.color].isValid())
            out.setForeground(colors_[f.color]);
        if (f.background > 0 && f.background < colors_.size() && colors_[f.background].isValid())
            out.setBackground(colors_[f.background]);
        return out;
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;
    QTextDocument& doc_;
    QTextCursor cur_;
    RtfPage page_;
    const bool buffer_; // the report buffer: words we do not know stay text

    State st_;
    std::vector<State> stack_;
    int overflow_ = 0;
    int skip_ = 0;

    int deff_ = 0;
    QHash<int, QString> fonts_;
    int fontEntry_ = 0;
    QString fontName_;
    QList<QColor> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorSet_ = false;

    std::vector<int> cellx_;
    int gap_ = kDefaultCellGap;
    QTextTable* table_ = nullptr;
    int row_ = 0;
    int col_ = 0;
    Pending pendingCell_ = Pending::None;
    struct Pict {
        bool known = false;
        int pixels = 0;
        int widthGoal = 0;
        int heightGoal = 0;
        int scaleX = 100;
        int scaleY = 100;
    };
    struct Shape {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool fromMargin = false;
        std::optional<Picture> picture;
    };
    Pict pict_;
    QByteArray pictHex_;
    bool pictInShape_ = false;
    Shape shape_;

    QString pending_;
    CharState pendingFmt_;
    bool blockHasText_ = false;
    bool endFormatSet_ = false; // the last paragraph's format was taken where the document ended
};

// ---- Writer ----

struct Written {
    int font = 0;
    int halfPoints = kDefaultHalfPoints;
    int color = 0; // 0: the automatic colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int background = 0; // 0: none

    friend bool operator==(const Written&, const Written&) = default;
};

// A paragraph's format as written: alignment word and line spacing in percent (0: single).
struct WrittenPara {
    const char* align = "";
    int percent = 0;

    friend bool operator==(const WrittenPara& a, const WrittenPara& b)
    {
        return std::string_view(a.align) == b.align && a.percent == b.percent;
    }
};

static_assert(kLineSpacingPercentProperty > QTextFormat::UserProperty);

WrittenPara writtenPara(const QTextBlockFormat& f)
{
    WrittenPara w;
    const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
    w.align = h == Qt::AlignHCenter ? "\\qc" : h == Qt::AlignRight ? "\\qr" : h == Qt::AlignJustify ? "\\qj" : "";
    if (const int percent = f.intProperty(kLineSpacingPercentProperty); percent > 0 && percent != 100)
        w.percent = percent;
    else if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() > 0 &&
             std::lround(f.lineHeight()) != 100)
        w.percent = static_cast<int>(std::lround(f.lineHeight()));
    return w;
}

class Writer {
public:
    Writer(const QTextDocument& doc, const RtfPage& page) : doc_(doc), page_(page) {}

    QByteArray run()
    {
        // Fonts and colours in the order of their first use.
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it)
                written(it.fragment().charFormat());
            written(b.charFormat());
        }
        if (fonts_.isEmpty())
            fonts_ << QStringLiteral("Courier New");

        out_ += "{\\rtf1\\ansi\\deff0{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out_ += "{\\f" + QByteArray::number(i) + "\\fnil ";
            text(fonts_[i]);
            out_ += ";}";
        }
        out_ += "}{\\colortbl;";
        for (const QRgb c : colors_)
            out_ += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) +
                    "\\blue" + QByteArray::number(qBlue(c)) + ';';
        out_ += '}';
        out_ += "\\paperw" + QByteArray::number(page_.paperWidth) + "\\paperh" +
                QByteArray::number(page_.paperHeight) + "\\margl" + QByteArray::number(page_.marginLeft) +
                "\\margr" + QByteArray::number(page_.marginRight) + "\\margt" +
                QByteArray::number(page_.marginTop) + "\\margb" + QByteArray::number(page_.marginBottom);
        if (page_.landscape)
            out_ += "\\landscape";
        out_ += "\r\n";

        // The paragraphs of the body and its tables in order. A table follows the paragraph
        // before it without a "\par" (its rows end it) and the paragraph after it starts anew.
        bool first = true;
        bool afterTable = false;
        for (auto it = doc_.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame())) {
                writeTable(*table);
                afterTable = true;
                first = false;
                continue;
            }
            const QTextBlock b = it.currentBlock();
            if (!b.isValid())
                continue;
            if (!first && !afterTable)
                out_ += "\\par";
            if (afterTable)
                inTable_ = true; // the next paragraph's format is written whole
            first = false;
            afterTable = false;
            block(b, false);
        }
        out_ += "}\r\n";
        return out_;
    }

private:
    // One paragraph: its page break, its paragraph format where it changes (always whole in a
    // table, where each paragraph is marked \intbl), its text.
    void block(const QTextBlock& b, bool inCell)
    {
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out_ += "\\page";
        // Paragraph formats last until "\pard": written where they change.
        if (const WrittenPara para = writtenPara(b.blockFormat()); !(para == para_) || inCell || inTable_) {
            para_ = para;
            inTable_ = inCell;
            out_ += "\\pard";
            if (inCell)
                out_ += "\\intbl";
            out_ += para.align;
            if (para.percent > 0)
                out_ += "\\sl" + QByteArray::number((para.percent * 240 + 50) / 100) + "\\slmult1";
        }
        if (!out_.endsWith('\n'))
            out_ += "\r\n";
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            format(written(it.fragment().charFormat()));
            if (const std::optional<Picture> p = pictureOf(it.fragment().charFormat())) {
                for (int i = 0; i < it.fragment().length(); ++i)
                    picture(*p, isAnchoredPicture(it.fragment().charFormat()));
                continue;
            }
            text(it.fragment().text());
        }
        format(written(b.charFormat()));
    }

    // A table: per row its definition (the gap and each cell's right edge in twips from the
    // text's left margin), its cells' paragraphs each ended by \cell, and \row.
    void writeTable(const QTextTable& table)
    {
        const QTextTableFormat f = table.format();
        const int gap = static_cast<int>(std::lround(f.cellPadding() * kTwipsPerLength));
        const int band = page_.paperWidth - page_.marginLeft - page_.marginRight;
        QList<int> edges;
        const QList<QTextLength> widths = f.columnWidthConstraints();
        int right = 0;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextLength w = c < widths.size() ? widths[c] : QTextLength();
            double twips = band / static_cast<double>(table.columns());
            if (w.type() == QTextLength::FixedLength)
                twips = w.rawValue() * kTwipsPerLength;
            else if (w.type() == QTextLength::PercentageLength)
                twips = band * w.rawValue() / 100.0;
            right += std::max(1, static_cast<int>(std::lround(twips)));
            edges << right;
        }
        for (int r = 0; r < table.rows(); ++r) {
            out_ += "\\trowd\\trgaph" + QByteArray::number(gap);
            for (const int edge : edges)
                out_ += "\\cellx" + QByteArray::number(edge);
            out_ += "\r\n";
            for (int c = 0; c < table.columns(); ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                bool firstBlock = true;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock b = it.currentBlock();
                    if (!b.isValid())
                        continue;
                    if (!firstBlock)
                        out_ += "\\par";
                    firstBlock = false;
                    block(b, true);
                }
                out_ += "\\cell";
            }
            out_ += "\\row\r\n";
        }
    }

    Written written(const QTextCharFormat& f)
    {
        Written w;
        const QString family = f.fontFamilies().toStringList().value(0);
        if (!family.isEmpty()) {
            qsizetype i = fonts_.indexOf(family);
            if (i < 0) {
                i = fonts_.size();
                fonts_ << family;
            }
            w.font = static_cast<int>(i);
        }
        if (f.hasProperty(QTextFormat::FontPointSize))
            w.halfPoints = std::clamp(static_cast<int>(f.fontPointSize() * 2 + 0.5), kMinHalfPoints, kMaxHalfPoints);
        w.bold = f.fontWeight() >= QFont::DemiBold;
        w.italic = f.fontItalic();
        w.underline = f.fontUnderline();
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            w.color = colorEntry(f.foreground().color());
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            w.background = colorEntry(f.background().color());
        return w;
    }

    // The colour's entry in the colour table (from 1; 0 is the automatic colour).
    int colorEntry(const QColor& color)
    {
        const QRgb c = color.rgb() | 0xFF000000u;
        qsizetype i = colors_.indexOf(c);
        if (i < 0) {
            i = colors_.size();
            colors_ << c;
        }
        return static_cast<int>(i) + 1;
    }

    // Writes the control words of a format when it differs from the one in force.
    void format(const Written& w)
    {
        if (started_ && w == current_)
            return;
        started_ = true;
        current_ = w;
        out_ += "\\plain\\f" + QByteArray::number(w.font) + "\\fs" + QByteArray::number(w.halfPoints) + "\\cf" +
                QByteArray::number(w.color);
        if (w.bold)
            out_ += "\\b";
        if (w.italic)
            out_ += "\\i";
        if (w.underline)
            out_ += "\\ul";
        if (w.background > 0)
            out_ += "\\highlight" + QByteArray::number(w.background);
        out_ += ' ';
    }

    // A picture in its line as \pict; an anchored one as a shape in front of the text, x from the
    // page's left edge and y from its paragraph, holding the \pict.
    void picture(const Picture& p, bool anchored)
    {
        QByteArray pict = QByteArray("{\\pict") + (p.jpeg ? "\\jpegblip" : "\\pngblip") + "\\picw" +
                          QByteArray::number(p.image.width()) + "\\pich" + QByteArray::number(p.image.height()) +
                          "\\picwgoal" + QByteArray::number(p.width) + "\\pichgoal" + QByteArray::number(p.height) +
                          "\r\n";
        const QByteArray hex = p.data.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            pict += hex.mid(i, 128) + "\r\n";
        pict += '}';
        if (!anchored) {
            out_ += pict;
            return;
        }
        const auto n = [](int v) { return QByteArray::number(v); };
        out_ += "{\\shp{\\*\\shpinst\\shpleft" + n(p.x) + "\\shptop" + n(p.y) + "\\shpright" + n(p.x + p.width) +
                "\\shpbottom" + n(p.y + p.height) +
                "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypara\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz0"
                "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fBehindDocument}{\\sv 0}}{\\sp{\\sn pib}{\\sv " +
                pict + "}}}}";
    }

    void text(QStringView s)
    {
        static constexpr char kHex[] = "0123456789abcdef";
        for (const QChar ch : s) {
            const char16_t c = ch.unicode();
            if (c == u'\\' || c == u'{' || c == u'}') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c == u'\t') {
                out_ += "\\tab ";
            } else if (c == QChar::LineSeparator) {
                out_ += "\\line ";
            } else if (c >= 0x20 && c < 0x7F) {
                out_ += static_cast<char>(c);
            } else {
                const char b = toWin1252(ch);
                if (b != '?' && byteChar(b) == ch) {
                    const auto u = static_cast<unsigned char>(b);
                    out_ += "\\'";
                    out_ += kHex[u >> 4];
                    out_ += kHex[u & 15];
                } else {
                    out_ += "\\u" + QByteArray::number(static_cast<int16_t>(c)) + '?';
                }
            }
        }
    }

    const QTextDocument& doc_;
    const RtfPage& page_;
    QStringList fonts_;
    QList<QRgb> colors_;
    QByteArray out_;
    Written current_;
    WrittenPara para_;
    bool inTable_ = false; // the last paragraph written stood in a table
    bool started_ = false;
};

} // namespace

RtfPage readRtf(QByteArrayView rtf, QTextDocument& doc)
{
    return Reader(rtf, doc).run();
}

QByteArray writeRtf(const QTextDocument& doc, const RtfPage& page)
{
    return Writer(doc, page).run();
}

} // namespace plat
