#include "platform/Rtf.h"

#include "platform/Win1252.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdint>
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

    friend bool operator==(const CharState&, const CharState&) = default;
};

enum class Dest : uint8_t { Body, FontTable, ColorTable, Skip };

struct State {
    CharState fmt;
    Dest dest = Dest::Body;
    int uc = 1; // characters that stand in for a \u character
};

class Reader {
public:
    Reader(QByteArrayView in, QTextDocument& doc) : in_(in), doc_(doc) {}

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
        if (!endFormatSet_)
            cur_.setBlockCharFormat(charFormat(st_.fmt));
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
        if (stack_.size() == 1) {
            // The document's group ends: its last paragraph keeps the format it ends with.
            flush();
            cur_.setBlockCharFormat(charFormat(st_.fmt));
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
                endParagraph(QTextBlockFormat());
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
        } else if (w == "ul") {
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
        } else if (w == "rtf" || w == "ansi" || w == "ansicpg" || w == "deftab" || w == "fswiss" ||
                   w == "froman" || w == "fmodern" || w == "fnil" || w == "fcharset" || w == "pard") {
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
            break;
        }
    }

    void bodyCharacter(QChar ch)
    {
        switch (ch.unicode()) {
        case u'\f':
            pageBreak();
            return;
        case u'\r':
        case u'\n':
        case QChar::ParagraphSeparator:
            endParagraph(QTextBlockFormat());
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

    void endParagraph(const QTextBlockFormat& next)
    {
        flush();
        cur_.setBlockCharFormat(charFormat(st_.fmt));
        cur_.insertBlock(next, QTextCharFormat());
        blockHasText_ = false;
        endFormatSet_ = false;
    }

    void pageBreak()
    {
        QTextBlockFormat breaking;
        breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        flush();
        if (blockHasText_)
            endParagraph(breaking);
        else
            cur_.setBlockFormat(breaking);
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
        return out;
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;
    QTextDocument& doc_;
    QTextCursor cur_;
    RtfPage page_;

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

    friend bool operator==(const Written&, const Written&) = default;
};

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

        bool first = true;
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            if (!first)
                out_ += "\\par";
            first = false;
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                out_ += "\\page";
            if (!out_.endsWith('\n'))
                out_ += "\r\n";
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                format(written(it.fragment().charFormat()));
                text(it.fragment().text());
            }
            format(written(b.charFormat()));
        }
        out_ += "}\r\n";
        return out_;
    }

private:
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
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
            const QRgb c = f.foreground().color().rgb() | 0xFF000000u;
            qsizetype i = colors_.indexOf(c);
            if (i < 0) {
                i = colors_.size();
                colors_ << c;
            }
            w.color = static_cast<int>(i) + 1;
        }
        return w;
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
        out_ += ' ';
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
