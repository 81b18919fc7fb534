#include "platform/Currency.h"

#include "platform/OldRuntime.h"

#include <QLatin1StringView>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace plat {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

int64_t saturate(bool negative) { return negative ? kMin : kMax; }

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The leading number of the text as Val gathers it: its significant digits (no leading zeros),
// the power of ten of the last digit, and the sign.
struct Gathered {
    std::string digits;
    long long exp10 = 0;
    bool negative = false;
};

Gathered gather(QStringView text)
{
    Gathered g;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        g.negative = text[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    long long fractionDigits = 0;
    for (;;) {
        skipBlanks();
        if (i < text.size() && isDigit(text[i])) {
            anyDigit = true;
            if (!g.digits.empty() || text[i] != u'0')
                g.digits += static_cast<char>(text[i].unicode());
            if (seenPoint)
                ++fractionDigits;
            ++i;
        } else if (i < text.size() && text[i] == u'.' && !seenPoint) {
            seenPoint = true;
            ++i;
        } else {
            break;
        }
    }
    if (!anyDigit) {
        g.digits.clear();
        return g;
    }
    long long exponent = 0;
    if (i < text.size()) {
        const QChar e = text[i];
        if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
            qsizetype j = i + 1;
            const auto skipFrom = [&] {
                while (j < text.size() && isBlank(text[j]))
                    ++j;
            };
            skipFrom();
            bool expNegative = false;
            if (j < text.size() && (text[j] == u'-' || text[j] == u'+'))
                expNegative = text[j++] == u'-';
            for (;;) {
                skipFrom();
                if (j >= text.size() || !isDigit(text[j]))
                    break;
                // Beyond a few hundred places every amount is 0 or out of range alike.
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j].unicode() - u'0');
                ++j;
            }
            if (expNegative)
                exponent = -exponent;
        }
    }
    g.exp10 = exponent - fractionDigits;
    return g;
}

// digits x 10^exp10 in ten-thousandths, rounded half to even, held at the limits.
int64_t toCount(const Gathered& g)
{
    if (g.digits.empty())
        return 0;
    const long long shift = g.exp10 + 4; // places the digits move left when counted in 1/10000
    const long long n = static_cast<long long>(g.digits.size());
    const long long kept = n + shift;    // digits that stand at the unit of the count or above
    if (kept > 19)
        return saturate(g.negative);
    uint64_t q = 0;
    for (long long k = 0; k < kept; ++k)
        q = q * 10 + static_cast<uint64_t>(k < n ? g.digits[static_cast<size_t>(k)] - '0' : 0);
    if (kept < n) {
        // The dropped digits decide the rounding: above half up, a tie to the even count.
        const long long first = kept < 0 ? -1 : kept;
        const int lead = first >= 0 ? g.digits[static_cast<size_t>(first)] - '0' : 0;
        bool restNonZero = false;
        for (long long k = first + 1; k < n; ++k)
            if (k >= 0 && g.digits[static_cast<size_t>(k)] != '0')
                restNonZero = true;
        if (first < 0) // every digit lies below half a count
            restNonZero = false;
        if (lead > 5 || (lead == 5 && (restNonZero || (q & 1))))
            ++q;
    }
    const uint64_t limit = g.negative ? uint64_t{1} << 63 : static_cast<uint64_t>(kMax);
    if (q > limit)
        return saturate(g.negative);
    return g.negative ? static_cast<int64_t>(0 - q) : static_cast<int64_t>(q);
}

} // namespace

Currency Currency::fromWhole(int64_t units)
{
    return Currency(1) * units * kScale;
}

Currency Currency::fromSingle(float value)
{
    if (std::isnan(value))
        return Currency();
    if (std::isinf(value))
        return Currency(saturate(value < 0));
    char buf[kNumberTextMax];
    const int len = strSingleTo(buf, value);
    return fromText(QString::fromLatin1(buf, len));
}

Currency Currency::fromText(QStringView text)
{
    return Currency(toCount(gather(text)));
}

float Currency::toSingle() const
{
    // The count is exact as a Double below 2^53 and so is the quotient's rounding; the Single
    // is then chosen among the neighbours by its exact distance, so no double rounding creeps in.
    const double exact = static_cast<double>(count_) / static_cast<double>(kScale);
    float best = static_cast<float>(exact);
    if (std::fabs(exact) >= 9007199254740992.0 / kScale || !std::isfinite(best))
        return best;
    const auto distance = [&](float f) { return std::fabs(static_cast<double>(f) * kScale - static_cast<double>(count_)); };
    for (float candidate : {std::nextafter(best, -INFINITY), std::nextafter(best, INFINITY)}) {
        const double d = distance(candidate);
        const double b = distance(best);
        if (d < b) {
            best = candidate;
        } else if (d == b) {
            uint32_t bitsC = 0;
            uint32_t bitsB = 0;
            std::memcpy(&bitsC, &candidate, sizeof bitsC);
            std::memcpy(&bitsB, &best, sizeof bitsB);
            if ((bitsC & 1) == 0 && (bitsB & 1) != 0)
                best = candidate;
        }
    }
    return best;
}

int64_t Currency::roundWhole() const
{
    int64_t whole = count_ / kScale;
    const int64_t rest = count_ % kScale; // same sign as the count
    const int64_t twice = rest < 0 ? -2 * rest : 2 * rest;
    if (twice > kScale || (twice == kScale && (whole & 1)))
        whole += count_ < 0 ? -1 : 1;
    return whole;
}

Currency operator+(Currency a, Currency b)
{
    int64_t r = 0;
    if (__builtin_add_overflow(a.count_, b.count_, &r))
        return Currency(saturate(b.count_ < 0));
    return Currency(r);
}

Currency operator-(Currency a, Currency b)
{
    int64_t r = 0;
    if (__builtin_sub_overflow(a.count_, b.count_, &r))
        return Currency(saturate(b.count_ > 0));
    return Currency(r);
}

Currency operator*(Currency a, int64_t times)
{
    int64_t r = 0;
    if (__builtin_mul_overflow(a.count_, times, &r))
        return Currency(saturate((a.count_ < 0) != (times < 0)));
    return Currency(r);
}

Currency Currency::operator-() const
{
    return count_ == kMin ? Currency(kMax) : Currency(-count_);
}

} // namespace plat
