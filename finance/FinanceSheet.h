#pragma once
// The league financial sheet as data: the season's budget that the dialog "League Financial
// Sheet" (finance/ui/frmFinance.h) shows, the file "Finance.Tqk" that keeps it from one showing
// to the next (and that the weekly payment sheets read), and its two printouts.
//
// The sheet is the texts of its 70 number boxes (`Text1`) and 46 title boxes (`Text2`), kept as
// the user typed them: an amount is read as the number at the start of its box (text that is not
// a number counts 0), and every sum is worked out in plat::Currency, to the cent, never in float.
#include "platform/Currency.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int kFinanceNumbers = 70;
inline constexpr int kFinanceTitles = 46;

// The number boxes that have a meaning of their own.
enum FinanceBox : int {
    kFinFromYear = 0,
    kFinToYear = 1,
    kFinLineage = 2,       // per person per week: 2 lineage ... 7 place money
    kFinSecretary = 3,
    kFinTreasurer = 4,
    kFinTrophies = 5,
    kFinPrizeFund = 6,
    kFinPlaceMoney = 7,
    kFinPersonMisc = 8,    // 8 to 10, titled by Text2(0) to Text2(2)
    kFinBowlingFees = 11,  // computed
    kFinSponsor = 12,
    kFinEntryFee = 13,
    kFinTickets = 14,
    kFinFiftyFifty = 15,
    kFinIncomeMisc = 16,   // 16 to 20, titled by Text2(3) to Text2(7)
    kFinExpLineage = 21,   // 21 to 26: the expenditures tied to 2 to 7
    kFinExpPrizeFund = 25,
    kFinExpPlaceMoney = 26,
    kFinPrizeLeft = 27,    // 27 to 40, titled by Text2(18) to Text2(31)
    kFinPrizeRight = 41,   // 41 to 54, titled by Text2(32) to Text2(45)
    kFinExpMisc = 55,      // 55 to 64, titled by Text2(8) to Text2(17); 55 to 57 tied to 8 to 10
    kFinTeams = 65,
    kFinBowlers = 66,
    kFinWeeks = 67,
    kFinLumpFee = 68,
    kFinLumpPlace = 69,
};
inline constexpr int kFinPrizePairs = 14;
inline constexpr int kFinExpMiscCount = 10;

inline constexpr char kFinanceFileName[] = "Finance.Tqk";
inline constexpr int kFinanceFileLines = 202;

struct FinanceSheet {
    std::array<QString, kFinanceNumbers> Text1;
    std::array<QString, kFinanceTitles> Text2;
    bool LumpSum = false; // "By Lump Sum" chosen, else "Bowler fee by week"

    // Worked out by RecalcFinance.
    int64_t BowlerWeeks = 0;       // teams x bowlers per team x weeks
    plat::Currency Weekly;         // total per person per week
    plat::Currency Income;         // boxes 11 to 20
    plat::Currency IndTeam;        // boxes 27 to 54
    plat::Currency MiscTotal;      // boxes 55 to 64
    plat::Currency Total;          // boxes 21 to 26 and 55 to 64
    plat::Currency Available;      // Income - Total
    plat::Currency PrizeFundTotal; // box 69 + IndTeam
    plat::Currency Unspent;        // Available - PrizeFundTotal
    plat::Currency Expenditures;   // Unspent + Total + box 69 + IndTeam, the same as Income

    plat::Currency value(int box) const;
};

// A fresh sheet: the years "1999" and "2000", every other number box "0", the title boxes with
// their instructions for the user to overtype.
FinanceSheet DefaultFinanceSheet();

// Teams x bowlers per team and that x weeks, each product to the nearest whole number (halves to
// even); a count beyond 32 bits is 0.
int64_t FinanceBowlerWeeks(const FinanceSheet& sheet);
int64_t FinanceMembers(const FinanceSheet& sheet);

// Works out every computed value and the expenditures tied to the per-person amounts (the
// per-person misc titles go with them), and puts the sponsor box into LeagueConst.SponsorTotal
// (in memory).
void RecalcFinance(FinanceSheet& sheet);
// Whether a box or title box is reached by Tab and Enter while the sheet stands as it is: an
// expenditure box tied to a per-person amount greater than 0 (21 to 26, 55 to 57) is filled by the
// sheet and passed over, and so is the title of a tied misc expenditure (Text2(8) to Text2(10)).
bool FinanceBoxInTabOrder(const FinanceSheet& sheet, int box);
bool FinanceTitleInTabOrder(const FinanceSheet& sheet, int title);
// Whether the box shows in the mode of the sheet: by week 68 and 69 are hidden, by lump sum 3 to 7,
// 25 and 26.
bool FinanceBoxShown(const FinanceSheet& sheet, int box);

// Chooses a mode: by week the lump-sum fee and the lump-sum place money become "0"; by lump sum
// the per-person secretary, treasurer, trophies, prize fund and place money and the prize fund and
// place money expenditures become "0".
void SetFinanceMode(FinanceSheet& sheet, bool lumpSum);

// A number box left by the user: the amounts (2 to 64, 68, 69) are rewritten "####.00", or "0"
// when they are 0; the years, teams, bowlers and weeks keep their text.
QString FinanceLeftBoxText(int box, const QString& typed);

// ---- "Finance.Tqk" (CR LF, 202 lines) ----
// Lines 1 to 70 the number boxes (a line whose number is 0 reads "0"), 71 to 101 "0", 102 to 147
// the titles, 148 to 202 "0". Each line is read whole, so a "1,000" stays one box.
QByteArray FinanceFileBytes(const FinanceSheet& sheet);
// Fills the boxes from the file's bytes; a file that ends early leaves the remaining boxes as
// they were.
void ReadFinanceBytes(FinanceSheet& sheet, const QByteArray& bytes);
// The sheet of the league folder (the current folder): false when there is no "Finance.Tqk", or
// it cannot be read (told), and the sheet is as it was.
bool ReadFinanceFile(FinanceSheet& sheet);
// Replaces "Finance.Tqk" whole; a failure is told and false.
bool WriteFinanceFile(const FinanceSheet& sheet);

// ---- The printouts (report buffer "Screen.Txt", then ShowReport) ----
// The text of the financial sheet and of the weekly money sheet, from the sheet as it stands
// (computed values included) and the league's configuration; the money sheet lists the loaded
// week's teams.
void WriteFinanceSheetText(const FinanceSheet& sheet);
void WriteWeeklyMoneySheetText(const FinanceSheet& sheet);
// "Financial Sheet" (printout 10, "PrintFinance") and "Print Weekly Sheet" (printout 13,
// "PrintWeeklySheet"): written afresh and shown, whatever RetCode an earlier dialog left.
void PrintFinanceSheet(const FinanceSheet& sheet);
void PrintWeeklyMoneySheet(const FinanceSheet& sheet);
