#pragma once
// Money as the old runtime's Currency held it: a 64-bit count of ten-thousandths. League files
// keep their amounts as Singles, but every sum, difference and product of money runs here, so a
// total is never a sum of Singles and a sheet never loses a cent to float drift (13.40 paid
// against 80.40 owed leaves 67.00, not 66.99999).
//
// Amounts come in from a Single by the decimal its print form shows (Str$, 7 significant
// digits: 13.4f is 13.4000, not 13.3999996) and from text by the leading-number rule of Val,
// without passing through a Double. Places beyond the fourth are rounded half to even, as the
// old runtime's conversion to Currency did. A value beyond the range (about +-9.2 x 10^14) holds
// at the nearest limit, where the old runtime stopped with an overflow.
#include <QAnyStringView>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>

namespace plat {

class Currency {
public:
    static constexpr int64_t kScale = 10000; // counts per unit

    constexpr Currency() = default;
    // An amount of `count` ten-thousandths.
    static constexpr Currency fromCount(int64_t count) { return Currency(count); }
    static Currency fromWhole(int64_t units);
    // The decimal the Single prints as (Str$), to four places.
    static Currency fromSingle(float value);
    // The number at the start of the text, read as Val reads it (blanks passed over, the first
    // character that cannot continue the number ends it, 0 when there is none); "12.5x" is 12.5.
    static Currency fromText(QStringView text);

    constexpr int64_t count() const { return count_; }
    // The nearest Single, for storing back into a record or a week file: 70.70 prints " 70.7".
    float toSingle() const;
    // The whole part, the fraction cut off toward zero (Fix).
    constexpr Currency fix() const { return Currency(count_ / kScale * kScale); }
    // The nearest whole number, halves to the even one (CInt, Round).
    int64_t roundWhole() const;
    constexpr bool isZero() const { return count_ == 0; }

    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, int64_t times);
    friend Currency operator*(int64_t times, Currency a) { return a * times; }
    Currency operator-() const;
    Currency& operator+=(Currency b) { return *this = *this + b; }
    Currency& operator-=(Currency b) { return *this = *this - b; }

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) = default;

private:
    constexpr explicit Currency(int64_t count) : count_(count) {}
    int64_t count_ = 0;
};

// Str$ of a Currency: the sign place (a blank or "-"), then up to four decimals without trailing
// zeros and without a 0 before the point: " 70.7", "-.25", " 0".
QString Str(Currency value);
// Format(value, mask) with the masks of OldRuntime.h, on the exact decimal: "###.00" shows
// 66.995 as "67.00" and zero as ".00"; "###,###.00" groups thousands.
QString Format(Currency value, QAnyStringView mask);

} // namespace plat
