/*
 * Turns Singles, Doubles, Currencies and integers into the number text of Str$, Print and Format,
 * and reads numbers back out of text. A fractional type first becomes a Decimal, and layOut or
 * formatDecimal then works on those digits alone, so the plain and the masked form start from the
 * same rounding. StrInt's path skips the Decimal and prints all digits. The str...To functions
 * fill a caller's buffer of kNumberTextMax characters, and the QString forms wrap them. Val goes
 * the other way, cleaning the text before it converts it. Nothing is remembered between calls; the
 * one shared object is a constant table of powers of ten.
 */
#include "platform/OldRuntime.h"

#include "platform/Currency.h"

#include <QLatin1StringView>

#include <array>
#include <charconv>
#include <cstring>
#include <string>

namespace plat {
namespace {

// A finite value as its decimal digits, rounded to a number of significant digits:
// value = 0.d[0]d[1]...d[n-1] x 10^(exp + 1), so d[0] stands at the place 10^exp.
// Trailing zeros are dropped; zero has no digits.
struct Decimal {
    // Digits are stored as characters '0' to '9', and only the first n count. The longest input is
    // a Currency, whose 64-bit count has at most 19 digits.
    std::array<char, 24> d{};
    int n = 0;
    int exp = 0;
    bool negative = false;
};

// The general route, which lets std::to_chars do the rounding in scientific form and then takes
// its text apart. 1234.5 with 7 digits is written as 1.234500e+03, which becomes the digits 12345
// with exp 3.
template <typename F>
Decimal toDecimal(F value, int significant)
{
    Decimal out;
    // Zero, infinity and NaN all leave n at 0, and layOut writes that as " 0".
    if (!std::isfinite(value) || value == 0)
        return out;
    out.negative = value < 0;
    char buf[48];
    // The precision counts the digits after the point, and one more stands before it, hence
    // significant - 1.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                   significant - 1);
    const char* p = buf;
    const char* end = res.ptr;
    while (p < end && *p != 'e') {
        if (*p != '.')
            out.d[out.n++] = *p;
        ++p;
    }
    if (p < end)
        ++p; // 'e'
    // std::from_chars accepts a minus sign but no plus sign, so the plus has to be stepped over or
    // exp would stay 0.
    if (p < end && *p == '+')
        ++p;
    std::from_chars(p, end, out.exp);
    while (out.n > 0 && out.d[out.n - 1] == '0')
        --out.n;
    return out;
}

// The same for a Single with 7 digits, exact and without the general formatter: the week file
// writes some 42,000 Singles per save. The float is M x 2^e. For the magnitudes a league holds
// (10^-5 up to 10^7) M x 10^j fits 64 bits, where j puts 7 digits before the point, so the
// digits are (M x 10^j) >> -e, rounded on the bits shifted out. Ties go to even, as
// std::to_chars rounds them.
constexpr std::array<uint64_t, 12> kPow10u64 = [] {
    std::array<uint64_t, 12> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i)
        t[i] = t[i - 1] * 10;
    return t;
}();

// Splits q into its count decimal digits, filling from the right, then drops trailing zeros so
// that the result has the same shape as toDecimal's.
Decimal digitsOf(uint64_t q, int count, int exp, bool negative)
{
    Decimal out;
    out.negative = negative;
    out.exp = exp;
    for (int i = count - 1; i >= 0; --i) {
        out.d[static_cast<std::size_t>(i)] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    out.n = count;
    while (out.n > 0 && out.d[static_cast<std::size_t>(out.n - 1)] == '0')
        --out.n;
    return out;
}

// Works on the bits of the float. 0.5 has m = 8388608 and e = -24; k is estimated as -1, so j is 7
// and (m x 10^7) >> 24 gives 5000000, which is the digit 5 with exp -1.
Decimal singleDecimal(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    const uint32_t fraction = bits & 0x7FFFFF;
    // Infinity, NaN and both zeros give the empty Decimal, as in toDecimal.
    if (biased == 0xFF || (biased == 0 && fraction == 0))
        return Decimal{};
    // A subnormal lacks the implied leading bit that is added to m below, so it takes the general
    // route.
    if (biased == 0)
        return toDecimal(value, 7); // subnormal
    const bool negative = (bits >> 31) != 0;
    const uint64_t m = fraction | 0x800000;
    const int e = biased - 150;
    // 10^k <= |value| < 10^(k+1); the estimate from the binary exponent is k or k - 1, and a
    // wrong one shows as a whole part outside 10^6..10^7 - 1.
    int k = ((biased - 127) * 1233) >> 12;
    // For 10 the estimate is k = 0, which gives q = 10000000, one digit too many; the second pass
    // with k = 1 gives 1000000 and is accepted.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int j = 6 - k;
        // Outside the table's range the general route takes over. The limit on e keeps the right
        // shift below 64 bits, since a shift by the full width is undefined.
        if (j < 0 || j >= static_cast<int>(kPow10u64.size()) || e < -63)
            break;
        // m is below 2^24 and the largest table entry is 10^11, so the product stays below 2^61
        // and cannot overflow.
        const uint64_t scaled = m * kPow10u64[static_cast<std::size_t>(j)];
        uint64_t q = e >= 0 ? scaled << e : scaled >> -e;
        if (q >= 10000000) {
            ++k;
            continue;
        }
        if (q < 1000000) {
            --k;
            continue;
        }
        if (e < 0) {
            // The bits shifted out are the exact remainder, so comparing them with half decides
            // the rounding without any error; on a tie only an odd q goes up.
            const uint64_t rest = scaled & ((uint64_t{1} << -e) - 1);
            const uint64_t half = uint64_t{1} << (-e - 1);
            if (rest > half || (rest == half && (q & 1)))
                ++q;
        }
        // Rounding up can carry into an eighth digit. The float nearest 0.01 lies just below it: k
        // = -3 gives q = 9999999 with a remainder above half, so q becomes 10000000 and the result
        // is the single digit 1 at exp -2.
        if (q == 10000000)
            return digitsOf(1, 1, k + 1, negative);
        return digitsOf(q, 7, k, negative);
    }
    return toDecimal(value, 7);
}

// Str$'s layout of a decimal: sign place, then fixed or exponent form.
int layOut(char* out, const Decimal& dec, int significant)
{
    char* p = out;
    if (dec.n == 0) {
        *p++ = ' ';
        *p++ = '0';
        return static_cast<int>(p - out);
    }
    *p++ = dec.negative ? '-' : ' ';
    if (dec.exp >= significant || dec.exp < -4) {
        *p++ = dec.d[0];
        if (dec.n > 1) {
            *p++ = '.';
            for (int i = 1; i < dec.n; ++i)
                *p++ = dec.d[i];
        }
        *p++ = 'E';
        *p++ = dec.exp < 0 ? '-' : '+';
        // The exponent is written with at least two digits, so 5 gives 05, while a Double can take
        // three.
        const int e = dec.exp < 0 ? -dec.exp : dec.exp;
        if (e < 10)
            *p++ = '0';
        p = std::to_chars(p, out + kNumberTextMax, e).ptr;
        return static_cast<int>(p - out);
    }
    if (dec.exp >= 0) {
        // Trailing zeros were dropped from the Decimal, so those before the point are put back
        // here: 1200 is held as 12 with exp 3.
        for (int i = 0; i <= dec.exp; ++i)
            *p++ = i < dec.n ? dec.d[i] : '0';
        if (dec.n > dec.exp + 1) {
            *p++ = '.';
            for (int i = dec.exp + 1; i < dec.n; ++i)
                *p++ = dec.d[i];
        }
    } else {
        *p++ = '.';
        // Fills the places between the point and the first digit: 0.05 has exp -2 and gets one
        // zero.
        for (int i = -1; i > dec.exp; --i)
            *p++ = '0';
        for (int i = 0; i < dec.n; ++i)
            *p++ = dec.d[i];
    }
    return static_cast<int>(p - out);
}

QString fromBuffer(const char* buf, int len, bool trailingBlank)
{
    QString s = QLatin1StringView(buf, len);
    if (trailingBlank)
        s += u' ';
    return s;
}

// Rounds half away from zero at 10^-places, on the decimal digits; returns the whole part's
// digits (empty for zero) and exactly `places` fraction digits.
void roundDecimal(const Decimal& dec, int places, std::string& whole, std::string& frac)
{
    std::string digits(dec.d.data(), static_cast<std::size_t>(dec.n));
    int exp = dec.exp;
    const int keep = exp + places + 1; // digits standing at 10^-places or above
    if (keep < static_cast<int>(digits.size())) {
        // For 2.675 at 2 places the digits are 2675 and keep is 3, so the digit looked at is the 5
        // and 267 becomes 268. A negative keep means that the value starts below the deciding
        // place and rounds to zero.
        const bool up = keep >= 0 && digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep < 0 ? 0 : keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
                digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                // The carry ran past the first digit, so the number gains a place: 9.99 at 1 place
                // goes from 99 to 00 to 100, with exp now 1. With keep 0 the same step makes 0.005
                // at 2 places into 0.01.
                digits.insert(digits.begin(), '1');
                ++exp;
            }
        } else if (keep <= 0) {
            digits.clear();
        }
    }
    // Places outside the stored digits read as '0', which covers both the dropped trailing zeros
    // and the gap between the point and a small value's first digit.
    const auto digitAt = [&](int place) {
        const int idx = exp - place;
        return idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(idx)] : '0';
    };
    whole.clear();
    frac.clear();
    if (!digits.empty())
        for (int place = exp; place >= 0; --place)
            whole += digitAt(place);
    const auto nz = whole.find_first_not_of('0');
    whole.erase(0, nz == std::string::npos ? whole.size() : nz);
    for (int place = -1; place >= -places; --place)
        frac += digitAt(place);
}

bool isPlaceholder(char16_t c) { return c == u'0' || c == u'#'; }

// Rounds to the mask's decimals first, then fills the whole part and the fraction separately. The
// significant count matters only for an empty mask.
QString formatDecimal(const Decimal& dec, QAnyStringView maskView, int significant)
{
    const QString mask = maskView.toString();
    if (mask.isEmpty()) {
        char buf[kNumberTextMax];
        const int len = layOut(buf, dec, significant);
        // An empty mask gives Str's text without the leading blank; a minus sign stays.
        return buf[0] == ' ' ? QLatin1StringView(buf + 1, len - 1) : QLatin1StringView(buf, len);
    }
    // Only the first point divides the mask; a later one is copied like any other character.
    const qsizetype point = mask.indexOf(u'.');
    const QStringView intMask = point < 0 ? QStringView(mask) : QStringView(mask).left(point);
    const QStringView fracMask = point < 0 ? QStringView() : QStringView(mask).mid(point + 1);

    int places = 0;
    for (QChar c : fracMask)
        if (isPlaceholder(c.unicode()))
            ++places;
    std::string whole;
    std::string frac;
    roundDecimal(dec, places, whole, frac);
    // Tested after rounding, so that -0.001 under "0.00" gives "0.00" without a minus sign.
    const bool zero = whole.empty() && frac.find_first_not_of('0') == std::string::npos;

    // Whole part: the digits fill the placeholders from the right; a '0' placeholder without a
    // digit shows 0, a '#' shows nothing, and digits beyond the placeholders go in front.
    qsizetype firstPh = -1;
    qsizetype lastPh = -1;
    qsizetype firstZero = -1;
    bool grouping = false;
    for (qsizetype i = 0; i < intMask.size(); ++i) {
        const char16_t c = intMask[i].unicode();
        if (isPlaceholder(c)) {
            if (firstPh < 0)
                firstPh = i;
            lastPh = i;
            if (c == u'0' && firstZero < 0)
                firstZero = i;
        } else if (c == u',') {
            grouping = true;
        }
    }
    std::string digits = whole;
    // From the first '0' on, each placeholder must show a digit, even a '#': 5 under "0##" gives
    // "005".
    if (firstZero >= 0) {
        std::size_t minDigits = 0;
        for (qsizetype i = firstZero; i < intMask.size(); ++i)
            if (isPlaceholder(intMask[i].unicode()))
                ++minDigits;
        if (digits.size() < minDigits)
            digits.insert(0, minDigits - digits.size(), '0');
    }

    QString out;
    // The sign goes before the copied characters too: -3.5 under "$0.00" gives "-$3.50".
    if (!zero && dec.negative)
        out += u'-';
    // A whole part without placeholders still shows its digits: 12.3 under ".#" gives "12.3", and
    // 0.3 gives ".3" because whole is empty.
    if (firstPh < 0) {
        for (QChar c : intMask)
            if (c != u',')
                out += c;
        out += QLatin1StringView(digits.data(), static_cast<qsizetype>(digits.size()));
    } else if (grouping) {
        for (qsizetype i = 0; i < firstPh; ++i)
            out += intMask[i];
        const std::size_t n = digits.size();
        for (std::size_t i = 0; i < n; ++i) {
            // A comma goes in wherever the digits still to come are a multiple of three, whatever
            // the commas' places in the mask: 1234567 gives "1,234,567".
            if (i > 0 && (n - i) % 3 == 0)
                out += u',';
            out += QLatin1Char(digits[i]);
        }
        for (qsizetype i = lastPh + 1; i < intMask.size(); ++i)
            if (intMask[i] != u',')
                out += intMask[i];
    } else {
        // Going from the right lines the last digit up with the last placeholder. Copied
        // characters appear even where the digits have run out: 12 under "###-###-0000" gives
        // "--0012".
        QString rev; // built from the right
        std::size_t left = digits.size();
        for (qsizetype i = intMask.size() - 1; i >= 0; --i) {
            const char16_t c = intMask[i].unicode();
            if (!isPlaceholder(c)) {
                rev += QChar(c);
                continue;
            }
            if (left > 0)
                rev += QLatin1Char(digits[--left]);
            // Surplus digits are released at the leftmost placeholder, before the characters to
            // its left are added, so 12345 under "$###" gives "$12345".
            if (i == firstPh)
                while (left > 0)
                    rev += QLatin1Char(digits[--left]);
        }
        for (qsizetype i = rev.size() - 1; i >= 0; --i)
            out += rev[i];
    }

    if (point >= 0) {
        // Trailing '#' places drop their zeros; the point itself always stays.
        int shown = places;
        {
            // Steps back over '#' places that hold a zero and stops at a '0' placeholder or
            // another digit: 2.5 under "0.##" has frac "50" and shows "2.5", while 2 under "0.0#"
            // shows "2.0".
            int idx = places;
            for (qsizetype i = fracMask.size() - 1; i >= 0 && idx > 0; --i) {
                const char16_t c = fracMask[i].unicode();
                if (!isPlaceholder(c))
                    continue;
                if (c != u'#' || frac[static_cast<std::size_t>(idx - 1)] != '0')
                    break;
                --idx;
            }
            shown = idx;
        }
        out += u'.';
        int idx = 0;
        for (QChar qc : fracMask) {
            if (isPlaceholder(qc.unicode())) {
                if (idx < shown)
                    out += QLatin1Char(frac[static_cast<std::size_t>(idx)]);
                // idx moves on for hidden places as well, so it keeps matching the placeholders'
                // positions in frac.
                ++idx;
            } else {
                out += qc;
            }
        }
    }
    return out;
}

// The exact decimal of a Currency: every digit of its count, the last at 10^-4.
Decimal currencyDecimal(Currency value)
{
    const int64_t count = value.count();
    // Negating in unsigned arithmetic also gives the right magnitude for the lowest int64_t, which
    // has no positive counterpart.
    uint64_t q = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    if (q == 0)
        return Decimal{};
    char digits[24];
    int n = 0;
    for (; q > 0; q /= 10)
        digits[n++] = static_cast<char>('0' + q % 10);
    Decimal out;
    out.negative = count < 0;
    // The last of the n digits stands at 10^-4, so the first stands at n - 5: a count of 125000 is
    // 12.5, with n = 6 and exp = 1. The range runs from -4 to 14, which layOut keeps in fixed form
    // under kCurrencyDigits.
    out.exp = n - 1 - 4;
    for (int i = 0; i < n; ++i)
        out.d[static_cast<std::size_t>(i)] = digits[n - 1 - i];
    out.n = n;
    while (out.n > 0 && out.d[static_cast<std::size_t>(out.n - 1)] == '0')
        --out.n;
    return out;
}

// A Currency never takes the exponent form.
constexpr int kCurrencyDigits = 24;

} // namespace

int strSingleTo(char* out, float value)
{
    return layOut(out, singleDecimal(value), 7);
}

int strDoubleTo(char* out, double value)
{
    return layOut(out, toDecimal(value, 15), 15);
}

int strIntTo(char* out, long long value)
{
    char* p = out;
    // std::to_chars writes the minus sign itself, so only the blank for zero and positive values
    // is added here.
    if (value >= 0)
        *p++ = ' ';
    return static_cast<int>(std::to_chars(p, out + kNumberTextMax, value).ptr - out);
}

QString Str(float value)
{
    char buf[kNumberTextMax];
    return fromBuffer(buf, strSingleTo(buf, value), false);
}

QString StrD(double value)
{
    char buf[kNumberTextMax];
    return fromBuffer(buf, strDoubleTo(buf, value), false);
}

QString StrInt(long long value)
{
    char buf[kNumberTextMax];
    return fromBuffer(buf, strIntTo(buf, value), false);
}

QString PrintForm(float value)
{
    char buf[kNumberTextMax];
    return fromBuffer(buf, strSingleTo(buf, value), true);
}

QString PrintFormD(double value)
{
    char buf[kNumberTextMax];
    return fromBuffer(buf, strDoubleTo(buf, value), true);
}

QString Format(float value, QAnyStringView mask)
{
    return formatDecimal(singleDecimal(value), mask, 7);
}

QString Format(double value, QAnyStringView mask)
{
    return formatDecimal(toDecimal(value, 15), mask, 15);
}

QString Str(Currency value)
{
    char buf[kNumberTextMax];
    return fromBuffer(buf, layOut(buf, currencyDecimal(value), kCurrencyDigits), false);
}

QString Format(Currency value, QAnyStringView mask)
{
    return formatDecimal(currencyDecimal(value), mask, kCurrencyDigits);
}

// Builds a cleaned copy because std::from_chars would stop at a blank, and it accepts neither a
// leading plus sign nor the exponent letter D. " 1.5 D 2" becomes "1.5e2" and gives 150.
double Val(QStringView text)
{
    // Gather the characters that make up the number, passing over blanks, then convert them.
    std::string num;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
            ++i;
    };
    const auto isDigit = [&](qsizetype at) { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    skipBlanks();
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            num += '-';
        ++i;
        skipBlanks();
    }
    bool anyDigit = false;
    bool seenPoint = false;
    for (;; ) {
        skipBlanks();
        if (isDigit(i)) {
            num += static_cast<char>(text[i].unicode());
            anyDigit = true;
            // A second point ends the number, since seenPoint is already set.
            ++i;
        } else if (text.size() > i && text[i] == u'.' && !seenPoint) {
            num += '.';
            seenPoint = true;
            ++i;
        } else {
            break;
        }
    }
    // A sign or a point alone is not a number.
    if (!anyDigit)
        return 0;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        std::string expo = "e";
        // The exponent is read with its own index and kept aside until a digit proves it is one,
        // so "3 eggs" gives 3 and "5E+" gives 5.
        qsizetype j = i + 1;
        const auto skipFrom = [&] {
            while (j < text.size() && (text[j] == u' ' || text[j] == u'\t' || text[j] == u'\n'))
                ++j;
        };
        skipFrom();
        if (j < text.size() && (text[j] == u'-' || text[j] == u'+'))
            expo += static_cast<char>(text[j++].unicode());
        bool expDigit = false;
        for (;; ) {
            skipFrom();
            if (j < text.size() && text[j] >= u'0' && text[j] <= u'9') {
                expo += static_cast<char>(text[j++].unicode());
                expDigit = true;
            } else {
                break;
            }
        }
        if (expDigit)
            num += expo;
    }
    double v = 0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    // A number out of a Double's range, such as 1E400, is reported through ec and gives 0.
    if (res.ec != std::errc() || !std::isfinite(v))
        return 0;
    return v;
}

} // namespace plat
