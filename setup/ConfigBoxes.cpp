/*
 * Converts between what a box shows and the number or text a record holds. Two readings exist side
 * by side: the checks take the leading number through plat::Val, while storing goes through
 * BoxTextNumber, which wants the whole text to be a number. So "12abc" reads 12 in a check but
 * leaves its field alone when stored.
 */
#include "setup/ConfigBoxes.h"

#include "platform/OldRuntime.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

double ReadNumericBox(QString& text)
{
    const double value = plat::Val(text);
    if (value == 0)
        text = QStringLiteral("0");
    return value;
}

BoxCheck CheckBoxRange(const QString& text, double low, double high, const QString& message, const QString& putBack)
{
    BoxCheck check{{}, text};
    const double value = ReadNumericBox(check.text);
    if (value < low || value > high)
        check.reject(message, putBack);
    return check;
}

bool BoxTextNumber(QStringView text, double& value)
{
    // One optional sign, digits and at most one point: "5." and ".5" pass, "1e3" and "1,5" do not.
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    const QStringView trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return false;
    value = plat::Val(trimmed);
    return true;
}

void StoreInteger(QStringView text, int16_t& field)
{
    double value = 0;
    if (!BoxTextNumber(text, value))
        return;
    // Rounding comes before the range test, so 32767.4 fits as 32767 while 32767.5 becomes 32768
    // and is dropped.
    const double whole = plat::RoundHalfEven(value);
    if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max())
        return;
    field = static_cast<int16_t>(whole);
}

void StoreSingle(QStringView text, float& field)
{
    double value = 0;
    if (!BoxTextNumber(text, value))
        return;
    // Written as a negated <= so that a NaN would be turned away too.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        return;
    field = static_cast<float>(value);
}

QString PlainNumber(float value)
{
    QString text = plat::Str(value);
    if (text.startsWith(u' '))
        text.remove(0, 1);
    // The blank has to be gone by now, since both tests look at the first character: " .8" becomes
    // ".8", then "0.8".
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QStringLiteral("-.")))
        text.insert(1, u'0');
    return text;
}

QString FixedWidth(QStringView text, int width)
{
    // leftJustified only fills and does not shorten, so the cut has to come from left().
    return text.left(width).toString().leftJustified(width, u' ');
}

QChar ProperCaseKey(QChar typed, QStringView beforeCursor)
{
    const QChar upper = typed.toUpper();
    if (upper == typed)
        return typed;
    // Everything below "!" is a blank or a control character; after a hyphen or apostrophe the
    // letter stays small.
    if (beforeCursor.isEmpty() || beforeCursor.back().unicode() < u'!')
        return upper;
    return typed;
}
