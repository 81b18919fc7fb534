/*
 * Formats one card number from BowlerRecBuf and sets just one of the two outputs, so a caller
 * reusing both across bowlers must clear them itself.
 */
#include "reports/CardNumber.h"

#include "core/State.h"
#include "platform/ReportLine.h"

void CardNumberText(QString& menCard, QString& womenCard)
{
    const BowlerRec& r = BowlerRecBuf;
    const bool men = r.SexCode % 2 != 0;
    const float first = men ? r.CardMen1 : r.CardWomen1;
    const float second = men ? r.CardMen2 : r.CardWomen2;
    const QString text = plat::RightIn(5, plat::TrimmedNumber(first)) + u'-' + plat::LeftIn(5, plat::TrimmedNumber(second));
    (men ? menCard : womenCard) = text;
}
