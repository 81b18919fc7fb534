#pragma once
// A bowler's association card number as the printouts show it, from the bowler record read last
// (GetBowlerRec, core/MasterRecords.h).
#include <QString>

// 11 characters: the card's first part right-aligned in 5 (its last five characters), "-", and
// its second part left-aligned in 5 (its first five), each in trimmed number form; parts 123456
// and 7 give "23456-7    ", 0 and 0 "    0-0    ". A man or junior boy (odd sex code) has the
// men's card and fills `menCard`; anyone else the women's card and fills `womenCard`. The other
// text is left as it is.
void CardNumberText(QString& menCard, QString& womenCard);
