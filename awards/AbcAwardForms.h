#pragma once
// The men's award application (ABC) drawn on plain paper, three to a letter sheet: who is listed,
// the member data worked out from the loaded week and his master record, the national ID's
// characters in their boxes, the sheet cycle (where the next application stands and when the
// sheet's job ends) and the drawing itself. The league block is the shared one of AwardForms.h.
#include "awards/AwardForms.h"
#include "formats/Records.h"
#include "formats/WeekText.h"

#include <QString>

#include <array>
#include <utility>

namespace plat {
class PrintSurface;
}

// ---- The league block of the men's application ----

// Text1(box) of the men's application, in the order the first tab shows them. Several fields are
// the women's application's too: an entry made in either shows in the other.
const std::array<LeagueBlockField, 9>& AbcLeagueBlockFields();
// The field as stored, blank-padded to its width (what the men's dialog shows).
QString StoredBlockText(const ConstantRec& rec, const LeagueBlockField& field);
// Stores a box's text into its field, cut or blank-padded to the field's width.
void StorePaddedBlockText(ConstantRec& rec, const LeagueBlockField& field, const QString& text);

// ---- The member data ----

// The week row's values the men's application reads.
enum AbcRowValue { kAbcGame1 = 3, kAbcGames = 11, kAbcBookAvg = 12, kAbcPriorAvg = 13, kAbcSex = 31, kAbcStatus = 34 };

// Whether a row of the week is listed: a man, or a woman who holds the men's card
// (`sanctionMember` 1), active (status 0); juniors never. A name that is empty, holds "blind" in
// any case, or "VACANT" in capitals is a slot, not a bowler.
bool AbcListed(const QString& name, int sexCode, int status, int sanctionMember);

// The average the application shows: the prior average under "Current Average" once 21 games or
// more (the week's own left out) are in it; before that the book average under "Entering
// Average" when there is one, else the prior average. Whole numbers, cut.
struct AbcAverage {
    QString caption;
    int value = 0;
};
AbcAverage AbcAverageRule(const WeekRow& row, int gamesPerSession);

// The national ID: the men's card for a card holder (`SanctionMember` 1) or an odd sex code, else
// the women's card.
std::pair<float, float> AbcNationalId(const BowlerRec& rec);

// The characters of the national ID boxes: part 1 right-aligned in five, part 2 trimmed and
// left-aligned in seven; a blank box is an empty string.
std::array<QString, 5> AbcIdPart1(const QString& text);
std::array<QString, 7> AbcIdPart2(const QString& text);

// ---- The application ----

inline constexpr int kAbcAchievements = 14;
// The captions of Check1(0..13), which the printout copies.
const std::array<QString, kAbcAchievements>& AbcAchievementCaptions();
QString AbcHeading(); // Label3(0)
QString AbcNote(); // Label4

// Everything the dialog holds that the printout draws, by the dialog's own control names.
struct AbcAwardForm {
    std::array<QString, 11> Text1; // the league block by box number (3 and 6 unused)
    std::array<QString, 22> Text3; // 1 SSN, 2 date, 3..5 games, 6 total, 7/8 ID, 19 avg, 20 games, 21 age
    QString Name; // the entry chosen in Combo1
    bool PrintSocialSecurity = true; // Check2
    std::array<bool, kAbcAchievements> Check1 {};
    // Of the chosen bowler's master record.
    QString Address1, Address2, City, State, Zip;
};

// The top of application number `sent` (from 1, counted since the dialog opened) on its sheet, in
// inches: the first, second and third place for a remainder of 1, 2 and 0 by three.
double AbcApplicationTop(int sent);

// Draws application number `sent` at its place on the sheet now open (starting the job when none
// is). It neither begins a page nor ends the job. A step that fails is passed over; false with the
// surface's error when one did.
bool PrintABCAwards(const AbcAwardForm& form, plat::PrintSurface& printer, int sent);

// The printer's paper for the men's application: letter, a quarter inch of margin all round.
plat::PageSetup AbcFormPage();

// The sheet in the printer: three applications share one job, which starts with the first of
// them (carrying the copy count chosen then) and ends with the third, an Eject or the closing.
// Places follow the count sent, so the applications after an Eject fill the rest of a cycle.
class AbcSheetCycle {
public:
    explicit AbcSheetCycle(plat::PrintSurface& printer);

    int SentCount() const { return sent_; }
    int SheetCount() const { return onSheet_; }

    // One application: the sheet's job started with `copies` copies when none is open (false,
    // the counts as they were, when it cannot start), drawn once at its place, and the job ended
    // when the sheet is full (false when it could not be sent; the sheet is gone all the same).
    bool print(const AbcAwardForm& form, int copies);
    // Ends the sheet in progress, if any. False when its job could not be sent.
    bool eject();

private:
    plat::PrintSurface& printer_;
    int sent_ = 0;
    int onSheet_ = 0;
};
