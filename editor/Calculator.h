#pragma once
// The calculator's two halves without a window (the dialog is editor/ui/frmCalc):
//
// - the keypad, a pocket calculator on a one-line readout, as a state machine fed one key at a
//   time. It follows the old keypad's rules step by step (a leading minus, "C&E" keeping the
//   pending operation, a repeated "=" showing the result again) rather than parsing an
//   expression. Operands are the readout's numbers and the four operations run in double; a
//   result is shown as the old runtime printed a double, without its leading blank ("12",
//   ".05", "-3").
// - the handicap: percentage x (base - average), whole part, in single precision as the league's
//   handicap rule computes it.
#include <QChar>
#include <QString>

#include <cstdint>

namespace editor {

// The kind of the last input (the old keypad's LastKind: "NONE", "NUMS", "OPS", "Ops", "NEG",
// "CE").
enum class CalcInput {
    None,
    Number,       // a digit or the point
    Operator,     // an operator key
    PerCent,      // the per cent key
    Negative,     // a leading minus waiting for its number
    ClearedEntry, // "C&E"
};

// One key of the keypad, as the dialog's buttons and typed keys name it.
enum class CalcKey {
    Ignored, // a typed key that means nothing to the keypad
    Digit0,  // Digit0 + k is the digit key k
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Decimal,
    Divide, // Divide + i is Operator(i): "/", "+", "X", "-", "="
    Plus,
    Times,
    Minus,
    Equals,
    Percent,
    Cancel,      // "&C"
    CancelEntry, // "C&E"
};

inline CalcKey DigitKey(int k) { return static_cast<CalcKey>(static_cast<int>(CalcKey::Digit0) + k); }
inline CalcKey OperatorKey(int index) { return static_cast<CalcKey>(static_cast<int>(CalcKey::Divide) + index); }
// What a character typed while a digit key has the focus presses: "0" to "9", "%", "*", "X" and
// "x" (times), "+", "-", ".", "/", "=", "C" or "c" (clear all), "E" or "e" (clear the entry).
CalcKey KeyOfTypedCharacter(QChar typed);

class Calculator {
public:
    // The captions of the operator keys, Operator(0) to Operator(4).
    static QChar OperatorCaption(int index);

    // Loading: no entry, no operand, nothing pending; the readout shows "0.".
    Calculator() { Load(); }
    void Load();
    // "&C": everything back to its start, the readout "0.".
    void Cancel();
    // The window became active: Enter on a digit key is "=" until a key or the mouse is pressed
    // on one.
    void Activate() { EnterIsEquals = true; }

    // A click of digit key k (0 to 9). While EnterIsEquals holds the click came from Enter and
    // acts as "=".
    void Number_Click(int k);
    void Decimal_Click();
    // Operator(index): "/", "+", "X", "-", "=". Division by zero shows "Can't divide by zero"
    // and keeps the running result.
    void Operator_Click(int index);
    void Percent_Click();
    void CancelEntry_Click();
    // A press of the mouse or of a key on a digit key: the click that follows enters the digit.
    void PressOnDigitKey() { EnterIsEquals = false; }

    // The key pressed as a click of its button (a digit key as the mouse clicks it).
    void Press(CalcKey key);
    // Characters typed one after another while a digit key has the focus; other characters are
    // ignored.
    void Type(QStringView typed);

    QString Readout;
    double RunningValue = 0;
    double SecondValue = 0;
    bool PointEntered = false;
    int OperandCount = 0;
    CalcInput LastKind = CalcInput::None;
    QChar PendingOp = u' ';
    bool EnterIsEquals = false;

private:
    double readoutValue() const;
    void showRunningValue();
};

// ---- The handicap ----

struct HandicapFigures {
    float difference = 0; // base - average
    float handicap = 0;    // the whole part of difference x percentage, toward zero
};
// All in single precision: (.7, 200, 170) gives 21, where double arithmetic on the same
// percentage gives 20.
HandicapFigures ComputeHandicap(float percentage, float base, float average);

// What Label3 ("Difference") and Label2 ("Final Handicap") show for the three boxes' texts, each
// read as a number (a text that is no number counts as 0). With an average of 0 the handicap
// shows "0".
struct HandicapTexts {
    QString difference;
    QString handicap;
};
HandicapTexts HandicapOfBoxes(const QString& percentage, const QString& base, const QString& average);

// The boxes' texts when the calculator becomes active: the league's male percentage and base
// (".8" and "200" where they are 0) and the average "160".
struct HandicapBoxes {
    QString percentage;
    QString base;
    QString average;
};
HandicapBoxes OpeningHandicapBoxes(float malePercentage, int16_t maleBase);

// The average one pin lower or higher, kept within 0 to 300; `atLimit` is set when the limit
// was reached (the dialog beeps).
QString AverageOnePinLess(const QString& average, bool& atLimit);
QString AverageOnePinMore(const QString& average, bool& atLimit);

} // namespace editor
