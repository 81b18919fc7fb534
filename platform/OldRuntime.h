#pragma once
// The old runtime's number forms and conversions. Number text goes through std::to_chars and
// std::from_chars only: Qt sets the C locale from the environment, and a decimal comma would
// corrupt the league files. The choices where the old runtime's behaviour had to be decided are
// written down in platform/README.md.
#include <QAnyStringView>
#include <QString>
#include <QStringView>

#include <cmath>
#include <concepts>
#include <cstdint>

namespace plat {

// Str$: a blank (or the minus sign), then the shortest form with at most 7 significant digits
// for a Single (15 for a Double), no "0" before the point, no trailing zeros: 0.5 -> " .5",
// -0.25 -> "-.25", 6 -> " 6". Magnitudes of 10^7 (10^15) and more, and below 10^-4, take the
// exponent form: 12345678 -> " 1.234568E+07", 0.00001 -> " 1E-05".
QString Str(float value);
QString StrD(double value);
QString StrInt(long long value);
// Integers (Integer and Long variables) print all their digits.
template <std::integral T>
QString Str(T value)
{
    return StrInt(static_cast<long long>(value));
}

// The printed form of a number: Str$ followed by one blank (" 6 ").
QString PrintForm(float value);
QString PrintFormD(double value);
template <std::integral T>
QString PrintForm(T value)
{
    return StrInt(static_cast<long long>(value)) + u' ';
}

// The same forms written into a caller's buffer, for the file writers that must not make a
// QString per number. `out` needs room for kNumberTextMax characters; the length is returned.
inline constexpr int kNumberTextMax = 32;
int strSingleTo(char* out, float value);
int strDoubleTo(char* out, double value);
int strIntTo(char* out, long long value);

// Truncation toward zero, applied after the single-precision product (90 % of 30 is 27).
inline float Fix(float v) { return std::trunc(v); }
inline double Fix(double v) { return std::trunc(v); }

// The one way a number becomes an Integer. A value outside -32768..32767, or not a number,
// stopped the old runtime with an overflow; a loaded file can still hold one, so it gives
// `fallback` here instead of undefined behaviour. Callers whose input cannot be out of range
// (a week that loaded) never see the fallback.
inline int16_t ToInteger(double whole, int16_t fallback = 0)
{
    return whole >= -32768.0 && whole <= 32767.0 ? static_cast<int16_t>(whole) : fallback;
}
// Truncated toward zero, as an assignment of a Single to an index did.
inline int16_t TruncInteger(double v, int16_t fallback = 0) { return ToInteger(std::trunc(v), fallback); }

// CInt / Round: half to even.
inline double RoundHalfEven(double v) { return std::nearbyint(v); }
inline int16_t CInt(double v) { return ToInteger(std::nearbyint(v)); }
// Half away from zero, where a routine rounds that way.
inline double RoundHalfAway(double v) { return std::round(v); }

// Format(value, mask) for the numeric masks the program uses ("##0.0", "###.00", "00",
// "###,###.00", "$###.00", ".#", "###-###-0000"): '0' a digit always shown, '#' a digit shown
// when significant (zero shows as ".00" under "###.00" and as nothing under "###"), '.' the
// decimal point, ',' in the whole part groups thousands, any other character is copied. Digits
// beyond the mask's whole part are all shown. The value is rounded half away from zero to the
// mask's decimals, starting from its decimal form as Str shows it (7 significant digits for a
// Single, 15 for a Double), so 2.675f gives "2.68" under "0.00" although its binary value lies
// just below 2.675. A result that rounds to zero carries no minus sign.
QString Format(float value, QAnyStringView mask);
QString Format(double value, QAnyStringView mask);
template <std::integral T>
QString Format(T value, QAnyStringView mask)
{
    return Format(static_cast<double>(value), mask);
}

// Val: the number at the start of the text; blanks, tabs and line feeds anywhere in it are
// passed over (" 1 2" gives 12); reading stops at the first character that cannot continue a
// number ("1.3.72" gives 1.3); 0 when there is no number or it is too large for a Double.
double Val(QStringView text);

} // namespace plat
