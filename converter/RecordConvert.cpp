#include "converter/RecordConvert.h"

#include "platform/RecordCodec.h"

TeamRec ConvertTeamRec(const OldTeamRec& old)
{
    TeamRec rec; // every number zero, sponsor-paid included
    rec.TeamName = old.TeamName;
    rec.TeamDate = old.TeamDate;
    return rec;
}

BowlerRec ConvertBowlerRec(const OldBowlerRec& old, int16_t recNo)
{
    // A default record writes its texts as blanks (e-mail, the extra phones, the spare texts) and
    // its numbers as zeros (book average, sanction member, the spare integers and bytes).
    BowlerRec rec;
    rec.RecNo = recNo;
    rec.FirstName = old.FirstName;
    rec.LastName = old.LastName;
    rec.MidInit = old.MidInit;
    rec.Suffix = old.Suffix12 + old.Suffix3;
    rec.Address1 = old.Address1;
    rec.Address2 = old.Address2;
    rec.City = old.City;
    rec.State = old.State;
    rec.Zip = old.Zip;
    rec.Phone = old.Phone;
    rec.Birthday = old.Birthday;
    rec.SSNo = old.SSNo;
    rec.Age = old.Age;
    rec.SexCode = old.SexCode;
    rec.CardMen1 = old.CardMen1;
    rec.CardMen2 = old.CardMen2;
    rec.CardWomen1 = old.CardWomen1;
    rec.CardWomen2 = old.CardWomen2;
    rec.NickName = old.NickName;
    rec.CardPaidDate = old.CardPaidDate;
    rec.SanctionNo = old.SanctionNo;
    rec.Captain = old.Captain;
    rec.WeeksExempt = old.WeeksExempt;
    rec.FeesPaidWhere = old.FeesPaidWhere;
    // Two 4-byte values whose meaning the current program keeps to itself: bit for bit.
    rec.Reserved290 = old.Value152.size() == 4 ? plat::getSingle(old.Value152, 0) : 0.0f;
    rec.Reserved296 = old.Value156.size() == 4 ? plat::getSingle(old.Value156, 0) : 0.0f;
    return rec;
}

BowlerRec ConvertSubRec(const OldBowlerRec& old, int16_t recNo)
{
    // Subs and bowlers share the old layout and, now, one file.
    return ConvertBowlerRec(old, recNo);
}
