#pragma once
// The weekly payment rules behind the weekly payments dialog (frmCharges): the fee settings, the
// four money values of every bowler row, the pre-fill of today's payments, the running figures
// of a row (paid to date, plus or minus to date, season payoff, number of charges), the page
// totals, the re-initialisation of every bowler, the 50/50 or special fund and the sponsor fee
// per team.
//
// The model holds the texts of the dialog's boxes and labels under the dialog's own names
// (Text1(0..6), Text3(r), Label2(r), ...); the dialog copies them to and from its controls. The
// rules read F (the weekly fee) and S (the weeks of the season) from Text1(0) and Text1(1) as
// typed, and work on the row of team TeamIdx and slot BowlerIdx. Messages, questions and the
// input box are the dialog's: the rules say what to ask or refuse and the dialog asks.
//
// The money values of a row (BowlerWeek and SubWeek) stay Singles as the week file holds them:
//   [35] paid today, [36] plus or minus to date, [37] paid to date (today included),
//   [38] paid before today.
// Every calculation on them runs in plat::Currency and is stored back as the nearest Single.
// The week's roll-over ([38] takes [37], subs' [35] cleared, the day's 50/50 and
// ChargesInitialized back to 0) is RollOverWeek's (scoring/WeekInput.h).
#include "formats/WeekText.h"
#include "platform/Currency.h"

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int kChargeRows = 15;

// The refusal of a payment in week 0 (OK box).
inline const QString kNoPaymentsBeforeWeekOne =
    QStringLiteral("No payments can be made until after the scores have been entered for the first week");
// The special fund question's input box: prompt, title and default answer.
inline const QString kSpecialFundPrompt = QStringLiteral("Enter todays 50/50 or Special Fund amount.\r\n");
inline const QString kSpecialFundTitle = QStringLiteral("Amount Collected Today");
inline const QString kSpecialFundDefault = QStringLiteral("0");

// Whether the bowler read last (BowlerName, GetBowlerRec) is a real bowler: a name that is not
// empty, holds no "BLIND" in any case and no "VACANT" in capitals. A "DUMMY" is real here.
bool IsRealBowler();

// The sponsor fee each team pays: ConstantRec.SponsorTotal to the nearest whole number (halves
// to even), divided by NumTeams with the remainder dropped (500.00 over 12 teams is 41).
int64_t SponsorFeePerTeam();

class ChargesModel {
public:
    // ---- The "&Initialize Payments" tab ----
    // Text1(0) weekly fee, (1) weeks in the season, (2) male and (3) female sanction fee,
    // (4) male and (6) female fee paid in another association, (5) the sponsor total.
    std::array<QString, 7> Text1;
    QString WeekNumberLabel;     // "Week Number the league is currently in": W
    QString ShouldHavePaidLabel; // "Amount each bowler should have paid so far": W x F
    QString SeasonCostLabel;     // "Total cost of league per bowler": F x S

    // ---- The "&50/50 or Special Fund" tab: Text4(0) today, Text4(1) to date ----
    std::array<QString, 2> Text4;
    bool SpecialFundAsked = false;

    // ---- The page of team TeamIdx, rows 1..15 (index 0 is not used) ----
    std::array<QString, kChargeRows + 1> Text3;   // paid today, [35]
    std::array<QString, kChargeRows + 1> Text2;   // paid to date, [37]
    std::array<QString, kChargeRows + 1> Label2;  // plus or minus to date, [36]
    std::array<bool, kChargeRows + 1> Label2Red{}; // drawn in red: the bowler owes
    std::array<QString, kChargeRows + 1> Label5;  // season payoff
    std::array<QString, kChargeRows + 1> Text5;   // weeks exempt
    std::array<QString, kChargeRows + 1> Label10; // number of charges owed
    std::array<QString, 4> Label1;                // page totals: today, to date, plus or minus, payoff

    // What GetSubBowler and GetJustSub kept of the master record read last.
    int16_t WeeksExempt = 0;
    QString CardPaidDate;
    int16_t FeesPaidWhere = 0;

    ChargesModel();

    // F and S as the settings boxes hold them, by their leading numbers.
    plat::Currency Fee() const;
    double SeasonWeeks() const;

    // The number of weekly fees a row owes: W x F (W - X when weeks are exempt) less its paid to
    // date, in whole units, counted in weekly fees, with a "+" when part of a fee is owed too; "0"
    // without a weekly fee or when nothing is owed. In the number form (a leading blank).
    QString ChargesOwed(const WeekRow& row, int16_t weeksExempt) const;
    // What a row has still to pay for the whole season: F x (S - X) less its paid to date.
    plat::Currency SeasonPayoff(const WeekRow& row, int16_t weeksExempt) const;

    // The master record of the current row (RecNo = its [0]), or of sub SubIdx.
    void GetSubBowler();
    void GetJustSub();

    // The settings boxes and derived labels from ConstantRec (opening).
    void LoadInitText();
    // Leaving any settings box: every box shown again in its pattern, the labels recomputed,
    // then SaveInitText.
    void SettingsBoxLeft();
    // The boxes into ConstantRec; while ChargesInitialized is 0 every real bowler is then set as
    // paid up to date: [35] = F, [36] = 0, [37] = W x F.
    void SaveInitText();

    // Today's payment of every real bowler of every team: F while F x (S - X) is above [37],
    // else 0 (from week 1 on); in week 0 [36] and [37] become 0. ChargesInitialized is -1
    // afterwards, BowlerIdx 1, TeamIdx as it was.
    void PaidToday();
    void PaidToDate();
    void PlusOrMinusTodate();
    void LeftToPayEntireSeason();
    void CalculateCharges();
    void CalculateChanges();
    void FormatTheBoxes();
    void Totals();

    // Leaving a row's box (the row becomes BowlerIdx of team TeamIdx).
    enum class Edit {
        Taken,
        Refused,    // week 0 payment (tell kNoPaymentsBeforeWeekOne), or weeks exempt not 0..99
        NotWritten, // the master record could not be written: the user has been told
    };
    Edit PaidTodayLeft(int row);
    Edit PaidToDateLeft(int row);
    Edit WeeksExemptLeft(int row);
    // Writes X into the current row's master record at once. False when it was not written.
    bool SaveOffSet(int16_t weeksExempt);
    // Leaving the page: [35], [36], [37] of every real bowler of team TeamIdx from its boxes.
    void SavePaidToDay();

    // Every bowler and sub paid up to the current week and their weeks exempt (and, unless
    // retaining, their sanction status and date) cleared; every master record is written in one
    // replacement of "BowlrRec.Tqk". Then TeamIdx 1 and today pre-filled. False, with nothing
    // changed in the week, when the records could not be written (the user has been told).
    bool InitializeAllBowlers(bool retainSanction);

    // ---- The 50/50 or special fund ----
    void Load50_50();
    void Format50_50();
    void Save50_50();
    // Leaving today's box, and the to-date box.
    void FundTodayLeft();
    void FundToDateLeft();
    // Whether the special fund question is to be asked now (AskSpecialFund 1 and nothing
    // collected today); in every case it counts as asked from now on.
    bool CheckSpecialFund();
    // The input box's answer (empty when cancelled) into today's box, as when leaving it.
    void SpecialFundAnswered(const QString& answer);

private:
    int64_t SeasonWeeksLeft(int16_t weeksExempt) const;
    plat::Currency Payoff() const;
    bool RowInPage() const;
};

// ---- Sanction fees: where a bowler's card was paid (BowlerRec.FeesPaidWhere) ----
// The four boxes of a row, in their order on the page: "T" this league, "O" other league,
// "N" not paid, "L" local association.
enum class SanctionBox { T = 1, O = 2, N = 3, L = 4 };
// The box that shows a stored code: 1 "T", 2 "O", 3 "L", any other value "N".
SanctionBox SanctionBoxOf(int16_t code);
// The code stored for the checked box: 1 "T", 2 "O", 0 "N", 3 "L".
int16_t SanctionCodeOf(SanctionBox box);
// Whether a card date counts as none: empty, "00/00/0000" or without a month.
bool CardDateIsNone(const QString& date);
// The card date as the date box shows it: the stored date when it holds "-" or "/", else
// "00/00/0000".
QString CardDateShown(const QString& stored);

// ---- The comment printed at the foot of every weekly payment sheet ----
// "Comment3.Txt" of the league folder: the comment as typed and one CR LF. Reading joins its
// lines with CR LF, the last one dropped; false (and `text` unchanged) when there is no file.
bool LoadCommentFile(QString& text);
// Replaces the file whole; false when it could not be written (the user has been told).
bool SaveCommentFile(const QString& text);
