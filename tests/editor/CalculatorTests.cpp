// The calculator without its window: the keypad's state machine fed typed keys, the handicap in
// single precision, and the handicap boxes' opening texts and limits.
#include "editor/Calculator.h"

#include "support/MessageScript.h"

#include <gtest/gtest.h>

#include <cmath>

using editor::CalcInput;
using editor::Calculator;
using tnxtest::MessageScript;

namespace {

struct KeyCase {
    const char* keys; // typed while a digit key has the focus
    const char* readout;
    int divideMessages;
};

class CalculatorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalculatorKeys, ShowTheReadout)
{
    const KeyCase& c = GetParam();
    MessageScript msgs;
    Calculator calc;
    calc.Activate();
    calc.Type(QString::fromLatin1(c.keys));
    EXPECT_EQ(calc.Readout, QString::fromLatin1(c.readout)) << c.keys;
    const QStringList expected(c.divideMessages, QStringLiteral("Can't divide by zero"));
    EXPECT_EQ(msgs.prompts(), expected) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculatorKeys,
    ::testing::Values(KeyCase{"7+5=", "12", 0}, KeyCase{"7+5==", "12", 0}, KeyCase{"8/0=", "8", 1},
                      KeyCase{"-5+2=", "-3", 0}, KeyCase{"5%", ".05", 0}, KeyCase{"7+9E5=", "12", 0},
                      // The operations chain: each operator finishes the one pending before it.
                      KeyCase{"2+3*4=", "20", 0}, KeyCase{"9-4-2=", "3", 0}, KeyCase{"7/2=", "3.5", 0},
                      KeyCase{"1/3=", ".333333333333333", 0},
                      // A minus after an operator starts a negative second operand.
                      KeyCase{"5x-3=", "-15", 0}, KeyCase{"-.5+1=", ".5", 0},
                      // Digits build the entry before its point, then after it.
                      KeyCase{"12.5", "12.5", 0}, KeyCase{"1.25+1=", "2.25", 0}, KeyCase{"74", "74.", 0},
                      // "=" after a result starts again from it; a digit starts a new entry.
                      KeyCase{"7+5=3", "3.", 0}, KeyCase{"7+5=+1=", "13", 0},
                      // A division by zero keeps the running result and the calculator goes on.
                      KeyCase{"8/0=+2=", "10", 1},
                      // Per cent of an amount: 200 x 10 %.
                      KeyCase{"200+10%=", "20", 0},
                      // Keys that mean nothing on the keypad are ignored.
                      KeyCase{"7 a+5q=", "12", 0}, KeyCase{"c", "0.", 0}));

TEST(Calculator, ClearAllPutsEveryStateValueBack)
{
    MessageScript msgs;
    Calculator calc;
    calc.Type(u"8/2-");
    calc.Type(u"%");
    ASSERT_NE(calc.Readout, "0.");
    ASSERT_NE(calc.RunningValue, 0);
    calc.Type(u"C");
    EXPECT_EQ(calc.Readout, "0.");
    EXPECT_EQ(calc.RunningValue, 0);
    EXPECT_EQ(calc.SecondValue, 0);
    EXPECT_FALSE(calc.PointEntered);
    EXPECT_EQ(calc.OperandCount, 0);
    EXPECT_EQ(calc.LastKind, CalcInput::None);
    EXPECT_EQ(calc.PendingOp, u' ');
    // It calculates afresh: nothing of the cleared operation is pending.
    calc.Type(u"4+1=");
    EXPECT_EQ(calc.Readout, "5");
}

TEST(Calculator, EnterOnADigitKeyIsEqualsAfterAClick)
{
    Calculator calc;
    calc.Activate();
    // Enter on the focused digit key right after the window became active: "=", no digit.
    calc.Number_Click(3);
    EXPECT_EQ(calc.Readout, "0.");
    // A mouse press before the click enters the digit; after it Enter on the key is "=".
    calc.PressOnDigitKey();
    calc.Number_Click(7);
    calc.Type(u"+");
    calc.PressOnDigitKey();
    calc.Number_Click(5);
    EXPECT_EQ(calc.Readout, "5.");
    calc.Number_Click(5);
    EXPECT_EQ(calc.Readout, "12");
    // After an operator Enter on a digit key enters that digit.
    calc.Number_Click(4);
    EXPECT_EQ(calc.Readout, "4.");
}

TEST(Calculator, ClearEntryKeepsThePendingOperation)
{
    Calculator calc;
    calc.Type(u"7+9");
    calc.CancelEntry_Click();
    EXPECT_EQ(calc.Readout, "0.");
    EXPECT_FALSE(calc.PointEntered);
    EXPECT_EQ(calc.LastKind, CalcInput::ClearedEntry);
    EXPECT_EQ(calc.PendingOp, u'+');
    EXPECT_EQ(calc.RunningValue, 7);
}

TEST(Calculator, RepeatedPerCentNeverStopsTheCalculator)
{
    // Two operands at most wait: after "%" twice the next operator still calculates.
    Calculator calc;
    calc.Type(u"5+3%%=");
    EXPECT_EQ(calc.OperandCount, 1);
    EXPECT_DOUBLE_EQ(calc.RunningValue, 5 * 0.0003);
    calc.Type(u"200+10%5=+1=");
    EXPECT_EQ(calc.Readout, "1001");
}

TEST(Calculator, OverflowKeepsTheRunningResult)
{
    MessageScript msgs;
    Calculator calc;
    const QString huge = u'1' + QString(300, u'0');
    calc.Type(QString(huge + u'*' + huge + u'='));
    EXPECT_EQ(msgs.prompts(), QStringList{"Overflow"});
    EXPECT_EQ(msgs.lastTitle(), "Calculator");
    EXPECT_EQ(calc.Readout, "1E+300");
}

TEST(Calculator, DivideByZeroIsAWarningTitledCalculator)
{
    MessageScript msgs;
    Calculator calc;
    calc.Type(u"8/0=");
    ASSERT_EQ(msgs.messages().size(), 1u);
    EXPECT_EQ(msgs.messages()[0].buttons, plat::MB_ICONEXCLAMATION);
    EXPECT_EQ(msgs.lastTitle(), "Calculator");
    EXPECT_EQ(calc.RunningValue, 8);
}

// ---- The handicap ----

struct HandicapCase {
    float percentage, base, average;
    float difference, handicap;
};

TEST(CalculatorHandicap, SinglePrecisionAsTheLeagueRule)
{
    const HandicapCase cases[] = {
        {.8f, 200, 160, 40, 32},  {.9f, 200, 155, 45, 40}, {.8f, 200, 210, -10, -8},
        {.7f, 200, 170, 30, 21},  {.9f, 200, 190, 10, 9},  {1, 220, 150, 70, 70},
        {.8f, 200, 199, 1, 0},    {.8f, 200, 201, -1, 0},  {.95f, 210, 150.5f, 59.5f, 56},
    };
    for (const HandicapCase& c : cases) {
        const editor::HandicapFigures f = editor::ComputeHandicap(c.percentage, c.base, c.average);
        EXPECT_EQ(f.difference, c.difference) << c.percentage << " " << c.base << " " << c.average;
        EXPECT_EQ(f.handicap, c.handicap) << c.percentage << " " << c.base << " " << c.average;
    }
    // The two where the same percentage in double precision loses a pin.
    EXPECT_EQ(std::trunc(30.0 * static_cast<double>(.7f)), 20);
    EXPECT_EQ(std::trunc(10.0 * static_cast<double>(.9f)), 8);
}

TEST(CalculatorHandicap, BoxTexts)
{
    struct Case {
        const char *percentage, *base, *average, *difference, *handicap;
    };
    const Case cases[] = {
        {".8", "200", "160", "40", "32"},  {".9", "200", "155", "45", "40"}, {".8", "200", "210", "-10", "-8"},
        {".7", "200", "170", "30", "21"},  {".9", "200", "190", "10", "9"},  {".8", "200", "0", "200", "0"},
        {".8", "200", "", "200", "0"},     {"abc", "200", "160", "40", "0"}, {".8", "", "160", "-160", "-128"},
        {".8", "200", "1x", "199", "159"},
    };
    for (const Case& c : cases) {
        const editor::HandicapTexts t = editor::HandicapOfBoxes(c.percentage, c.base, c.average);
        EXPECT_EQ(t.difference, c.difference) << c.percentage << " " << c.base << " " << c.average;
        EXPECT_EQ(t.handicap, c.handicap) << c.percentage << " " << c.base << " " << c.average;
    }
}

TEST(CalculatorHandicap, OpeningBoxesAndTheAverageLimits)
{
    const editor::HandicapBoxes unset = editor::OpeningHandicapBoxes(0, 0);
    EXPECT_EQ(unset.percentage, ".8");
    EXPECT_EQ(unset.base, "200");
    EXPECT_EQ(unset.average, "160");
    const editor::HandicapBoxes league = editor::OpeningHandicapBoxes(.9f, 220);
    EXPECT_EQ(league.percentage, ".9");
    EXPECT_EQ(league.base, "220");

    bool atLimit = false;
    EXPECT_EQ(editor::AverageOnePinLess("160", atLimit), "159");
    EXPECT_FALSE(atLimit);
    EXPECT_EQ(editor::AverageOnePinLess("0", atLimit), "0");
    EXPECT_TRUE(atLimit);
    EXPECT_EQ(editor::AverageOnePinLess("-7", atLimit), "0");
    EXPECT_TRUE(atLimit);
    EXPECT_EQ(editor::AverageOnePinMore("160", atLimit), "161");
    EXPECT_FALSE(atLimit);
    EXPECT_EQ(editor::AverageOnePinMore("300", atLimit), "300");
    EXPECT_TRUE(atLimit);
    EXPECT_EQ(editor::AverageOnePinMore("350", atLimit), "300");
    EXPECT_TRUE(atLimit);
}

} // namespace
