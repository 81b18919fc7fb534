/*
 * Runs a pocket calculator as a state machine fed one key at a time, and works out bowling
 * handicaps from the texts of three boxes. Typed characters become keys, and keys become clicks
 * that edit the readout text. An operator reads that text back as a number and applies the
 * operation that was waiting, not the one just pressed. LastKind decides whether a digit starts a
 * new number or extends the present one, and OperandCount whether an operation can run yet. The
 * handicap functions keep no state.
 */
#include "editor/Calculator.h"

#include "platform/Messages.h"
#include "platform/OldRuntime.h"

#include <cmath>

namespace editor {
namespace {

const QString kTitle = QStringLiteral("Calculator");
const QString kCleared = QStringLiteral("0.");

// The number text of a value as a label shows it: the old runtime's form without the blank it
// keeps for the sign.
QString shownD(double value) { return plat::StrD(value).trimmed(); }
QString shownF(float value) { return plat::Str(value).trimmed(); }

} // namespace

CalcKey KeyOfTypedCharacter(QChar typed)
{
    const char16_t c = typed.unicode();
    // Only the ASCII digits match; digits of other scripts end as Ignored, which Press drops.
    if (c >= u'0' && c <= u'9')
        return DigitKey(c - u'0');
    switch (c) {
    case u'%': return CalcKey::Percent;
    case u'*':
    case u'X':
    case u'x': return CalcKey::Times;
    case u'+': return CalcKey::Plus;
    case u'-': return CalcKey::Minus;
    case u'.': return CalcKey::Decimal;
    case u'/': return CalcKey::Divide;
    case u'=': return CalcKey::Equals;
    case u'C':
    case u'c': return CalcKey::Cancel;
    case u'E':
    case u'e': return CalcKey::CancelEntry;
    default: return CalcKey::Ignored;
    }
}

// The order must match CalcKey from Divide to Equals, because Press gets the index by subtracting
// Divide. A blank stands for no operator: Operator_Click returns on it, and PendingOp starts with
// it.
QChar Calculator::OperatorCaption(int index)
{
    static constexpr char16_t captions[] = u"/+X-=";
    return index >= 0 && index < 5 ? QChar(captions[index]) : QChar(u' ');
}

void Calculator::Load()
{
    PointEntered = false;
    OperandCount = 0;
    LastKind = CalcInput::None;
    PendingOp = u' ';
    // A readout that already has text survives; Cancel therefore sets it again after calling Load.
    if (Readout.isEmpty())
        Readout = kCleared;
}

void Calculator::Cancel()
{
    Load();
    Readout = kCleared;
    RunningValue = 0;
    SecondValue = 0;
}

double Calculator::readoutValue() const
{
    return plat::Val(Readout);
}

void Calculator::showRunningValue()
{
    Readout = shownD(RunningValue);
}

void Calculator::Number_Click(int k)
{
    if (k < 0 || k > 9)
        return;
    if (EnterIsEquals) {
        // The click came from Enter, not from the mouse or a typed digit.
        Operator_Click(4);
        return;
    }
    // Anything but a number before this digit starts a new entry. The lone point gives the code
    // below a place to put the digit in front of.
    if (LastKind != CalcInput::Number) {
        Readout = QStringLiteral(".");
        PointEntered = false;
    }
    const QChar digit(u'0' + k);
    if (PointEntered) {
        Readout += digit;
    } else {
        // A whole number keeps its point at the end, so the digit goes before it: 5 then 3 turns
        // "." into "5." and then "53.". After the point key, a 2 is simply appended: "53.2".
        const qsizetype point = Readout.indexOf(u'.');
        Readout = (point < 0 ? Readout : Readout.left(point)) + digit + u'.';
    }
    if (LastKind == CalcInput::Negative)
        Readout.prepend(u'-');
    LastKind = CalcInput::Number;
    EnterIsEquals = true;
}

void Calculator::Decimal_Click()
{
    // Within a number the text already holds its point, so only PointEntered changes. A leading
    // minus must be written again here, since LastKind becomes Number and Number_Click will no
    // longer add it.
    if (LastKind == CalcInput::Negative)
        Readout = QStringLiteral("-0.");
    else if (LastKind != CalcInput::Number)
        Readout = kCleared;
    PointEntered = true;
    LastKind = CalcInput::Number;
}

void Calculator::Operator_Click(int index)
{
    const QChar op = OperatorCaption(index);
    if (op == u' ')
        return;
    EnterIsEquals = false;
    const QString entered = Readout;
    // Two operands at most are ever waiting: a per cent key between an operator and its second
    // operand already counts one, and a count past two would stop every later operation.
    if (LastKind == CalcInput::Number && OperandCount < 2)
        ++OperandCount;
    switch (OperandCount) {
    case 0:
        if (op == u'-' && LastKind != CalcInput::Negative) {
            Readout.prepend(u'-');
            LastKind = CalcInput::Negative;
        }
        break;
    case 1:
        RunningValue = readoutValue();
        // A minus right after another operator is the sign of the second operand, so 7 X - 3 =
        // gives -21. After "=" it subtracts from the result instead: 7 + 3 = - 2 = gives 8.
        if (op == u'-' && LastKind != CalcInput::Number && PendingOp != u'=') {
            Readout = QStringLiteral("-");
            LastKind = CalcInput::Negative;
        }
        break;
    // Operations run strictly left to right, without precedence: in 2 + 3 X 4 = the X key first
    // turns 2 + 3 into 5, and "=" then gives 20. The result stays as the first operand, hence the
    // count of 1.
    default: {
        SecondValue = plat::Val(entered);
        double result = RunningValue;
        switch (PendingOp.unicode()) {
        case u'+': result = RunningValue + SecondValue; break;
        case u'-': result = RunningValue - SecondValue; break;
        case u'X':
        case u'%': result = RunningValue * SecondValue; break;
        case u'/':
            if (SecondValue == 0)
                plat::MsgBox(QStringLiteral("Can't divide by zero"), plat::MB_ICONEXCLAMATION, kTitle);
            else
                result = RunningValue / SecondValue;
            break;
        case u'=': result = SecondValue; break;
        default: break;
        }
        // A result beyond the largest number has no number text: it would show as 0.
        if (std::isfinite(result))
            RunningValue = result;
        else
            plat::MsgBox(QStringLiteral("Overflow"), plat::MB_ICONEXCLAMATION, kTitle);
        showRunningValue();
        OperandCount = 1;
        break;
    }
    }
    // A leading minus is not stored as the pending operation, or the X in 7 X - 3 would be lost.
    if (LastKind != CalcInput::Negative) {
        LastKind = CalcInput::Operator;
        PendingOp = op;
    }
}

void Calculator::Percent_Click()
{
    Readout = shownD(readoutValue() / 100);
    LastKind = CalcInput::PerCent;
    // This replaces the operator that was waiting. In 200 X 15 % = the readout becomes ".15", the
    // count reaches 2, and "=" multiplies 200 by .15 to show 30.
    PendingOp = u'%';
    if (OperandCount < 2)
        ++OperandCount;
    PointEntered = true;
}

void Calculator::CancelEntry_Click()
{
    Readout = kCleared;
    PointEntered = false;
    // OperandCount, PendingOp and RunningValue stay, so 7 + 9, then this key, then 3 = still gives
    // 10.
    LastKind = CalcInput::ClearedEntry;
}

void Calculator::Press(CalcKey key)
{
    const int code = static_cast<int>(key);
    if (key >= CalcKey::Digit0 && key <= CalcKey::Digit9) {
        // Number_Click turns EnterIsEquals on again after each digit, so a caller pressing several
        // digits must call PressOnDigitKey before each, as Type does.
        Number_Click(code - static_cast<int>(CalcKey::Digit0));
        return;
    }
    if (key >= CalcKey::Divide && key <= CalcKey::Equals) {
        Operator_Click(code - static_cast<int>(CalcKey::Divide));
        return;
    }
    switch (key) {
    case CalcKey::Decimal: Decimal_Click(); break;
    case CalcKey::Percent: Percent_Click(); break;
    case CalcKey::Cancel: Cancel(); break;
    case CalcKey::CancelEntry: CancelEntry_Click(); break;
    default: break;
    }
}

void Calculator::Type(QStringView typed)
{
    for (const QChar c : typed) {
        PressOnDigitKey();
        Press(KeyOfTypedCharacter(c));
    }
}

// ---- The handicap ----

HandicapFigures ComputeHandicap(float percentage, float base, float average)
{
    HandicapFigures figures;
    figures.difference = base - average;
    // The product is rounded to single precision before it is cut. Single .7 is slightly too
    // small, and 30 times it is about 20.9999996, which rounds to 21 here. An average above the
    // base gives a negative handicap: -8.8 is cut to -8.
    const float product = figures.difference * percentage;
    figures.handicap = plat::Fix(product);
    return figures;
}

HandicapTexts HandicapOfBoxes(const QString& percentage, const QString& base, const QString& average)
{
    const float avg = static_cast<float>(plat::Val(average));
    const HandicapFigures figures =
        ComputeHandicap(static_cast<float>(plat::Val(percentage)), static_cast<float>(plat::Val(base)), avg);
    return {shownF(figures.difference), avg == 0 ? QStringLiteral("0") : shownF(figures.handicap)};
}

HandicapBoxes OpeningHandicapBoxes(float malePercentage, int16_t maleBase)
{
    return {malePercentage == 0 ? QStringLiteral(".8") : shownF(malePercentage),
            maleBase == 0 ? QStringLiteral("200") : QString::number(maleBase), QStringLiteral("160")};
}

QString AverageOnePinLess(const QString& average, bool& atLimit)
{
    const float lower = static_cast<float>(plat::Val(average)) - 1;
    // The limit counts as reached on arriving at it, so going from 1 to 0 already sets the flag,
    // as 299 to 300 does in AverageOnePinMore. Fractions are kept: 160.5 becomes 159.5.
    atLimit = lower <= 0;
    return atLimit ? QStringLiteral("0") : shownF(lower);
}

QString AverageOnePinMore(const QString& average, bool& atLimit)
{
    const float higher = static_cast<float>(plat::Val(average)) + 1;
    atLimit = higher >= 300;
    return atLimit ? QStringLiteral("300") : shownF(higher);
}

} // namespace editor
