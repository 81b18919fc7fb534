#pragma once
// The rules every entry box of the configuration dialog shares, on plain text: the check that
// runs when a box is left, the conversion of a box's text into a record field, and the capitals
// typed while "Auto proper case" is on.
#include <QString>
#include <QStringList>

#include <cstdint>

// The outcome of a box's check: the messages to show (none when the entry is accepted, one per
// rejection otherwise, in order) and the text the box holds afterwards.
struct BoxCheck {
    QStringList messages;
    QString text;

    bool accepted() const { return messages.isEmpty(); }
    void reject(const QString& message, const QString& putBack)
    {
        messages << message;
        text = putBack;
    }
};

// The first step of every numeric box's check: the box's leading number (text that does not start
// with a number reads 0); a text reading 0 becomes "0".
double ReadNumericBox(QString& text);
// That first step, then the box's range: outside low..high the box is refused with `message` and
// shows `putBack`.
BoxCheck CheckBoxRange(const QString& text, double low, double high, const QString& message, const QString& putBack);

// The number a whole box text stands for (blanks around it allowed); false when the text is not a
// number, so the field it goes into keeps its value.
bool BoxTextNumber(QStringView text, double& value);
// A box's text stored into an Integer field: rounded half to even; the field is left as it is
// when the text is not a number or does not fit.
void StoreInteger(QStringView text, int16_t& field);

// A box's text stored into a Single field; the field is left as it is when the text is not a
// number. "0.667" stores the single nearest 0.667, so the record holds what the user saw.
void StoreSingle(QStringView text, float& field);
// A Single as a box shows it when no format is asked for: the shortest form of at most 7
// significant digits, with a "0" before the point and no blank before it (0.8 as "0.8", 10 as
// "10", -0.25 as "-0.25").
QString PlainNumber(float value);

// A text box's text stored into a fixed-width text field: cut at the width, filled with blanks.
QString FixedWidth(QStringView text, int width);

// The character a typed key puts into a box while automatic capitals are on: a lower-case letter
// typed at the start of the text or after a blank or control character becomes a capital;
// anything else stays as typed.
QChar ProperCaseKey(QChar typed, QStringView beforeCursor);
