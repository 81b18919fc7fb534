#pragma once
// The national bodies' award applications that the program fills in and draws on plain paper:
// the league block both applications keep in the configuration record, the copies prompt they
// share, and the women's application (WIBC): its member data worked out from the loaded week and
// the whole form drawn on the print surface, one job a copy.
#include "formats/Records.h"
#include "formats/WeekText.h"
#include "platform/PageLayout.h"

#include <QString>

#include <array>

namespace plat {
class PrintSurface;
}

// ---- The league block (shared with the men's application) ----

// One box of the league block: the configuration field it is stored in, the field's width (a
// copy is cut to it) and how many characters the box takes.
struct LeagueBlockField {
    int box; // Text1(box)
    QString ConstantRec::*field;
    int width;
    int accepts;
};
// Text1(0) to Text1(17) of the women's application, in box order.
const std::array<LeagueBlockField, 18>& LeagueBlockFields();
// The field of box `box`; null for a box that is not in the block.
const LeagueBlockField* FindLeagueBlockField(int box);
// The stored text of a box, trimmed of blanks (what the dialog shows).
QString LeagueBlockText(const ConstantRec& rec, int box);
// Stores a box's text into its field, cut to the field's width.
void StoreLeagueBlockText(ConstantRec& rec, int box, const QString& text);

// ---- The copies prompt (shared) ----

inline constexpr int kMaxAwardCopies = 100;
// The answer to "Enter the number of copies desired from (1 to 100)": 0 for an empty answer
// (Cancel), -1 for one that is refused (no number from 1 to 100 at its start, or a "."), else
// the number of copies.
int AwardCopiesFromAnswer(const QString& answer);
// Asks for the number of copies until the answer is taken; 0 when the prompt is left empty.
// A refused answer beeps, says "Must be between 1 and 99  no decimals" and asks again with it.
int AskAwardCopies();

// ---- The women's application ----

// A tick box of the form as the printout reads it: marked when enabled and ticked.
struct FormTick {
    bool ticked = false;
    bool enabled = true;
    bool marked() const { return ticked && enabled; }
};

// Everything the dialog holds that the printout draws, by the dialog's own control names.
struct WibcAwardForm {
    std::array<QString, 19> Text1; // league block 0..17; 18 the e-mail address
    std::array<QString, 35> Text2; // member: 0 name, 1 social security #, 2 current average,
        // 4 day phone, 5..34 the one-character boxes
    std::array<QString, 39> Text3; // merchandise order, 13 a row
    std::array<QString, 8> Text4; // date bowled: month, day, year, a digit each
    QString Text5; // enclosed amount
    std::array<FormTick, 21> Check1; // left achievements 0..6, their choices 7..20
    std::array<FormTick, 25> Check2; // right achievements 0..7, their choices 8..24
    int Option1 = 0; // average rule: 0 current, 1 last season final, 2 highest final
    bool BowledInLeague = true; // Option2(0); else Option2(1), tournament
    // Of the chosen member's master record.
    QString Address1, City, State, Zip;
};

// The member data of a week row and her master record.
struct WibcMemberData {
    QString Name, SocialSecurity, DayPhone, CurrentAverage;
    std::array<QString, 35> Boxes; // Text2(5..34), one character each (index as Text2)
    int AverageOption = 0; // Option1 the rule chose
};
// The week row's values the form reads.
enum WibcRowValue {
    kWibcGame1 = 3,
    kWibcSeries = 9,
    kWibcGames = 11,
    kWibcBookAvg = 12,
    kWibcPriorAvg = 13,
    kWibcCurAvg = 14
};
WibcMemberData StuffScores(const WeekRow& row, const BowlerRec& rec, const QString& name, int gamesPerSession);
// The three characters of the average boxes under average rule `option` (Option1's click).
QString WibcAverageText(const WeekRow& row, int option);
// The caption of the average label under average rule `option`.
QString WibcAverageCaption(int option);
// The eight date boxes of a "mm/dd/yyyy" week date; empty boxes for any other text.
std::array<QString, 8> WibcDateBoxes(const QString& weekDate);

// The awards office's telephone numbers printed on the form (installation settings).
struct AwardsOfficePhones {
    QString Phone; // in digits
    QString LetteredPhone; // partly spelled in letters
};

// The printer's paper as the form finds it: letter, a quarter inch of margin all round (the form
// is placed from the corner of the drawable area).
plat::PageSetup WibcFormPage();

// Draws one copy of the application and ends its job: legal paper unless `noLegalPaper`, letter
// again afterwards; a single drawing step that fails is passed over. False with the surface's
// error when the job could not be started or sent: nothing of it is printed.
bool PrintWIBCAwards(const WibcAwardForm& form, plat::PrintSurface& printer, bool noLegalPaper, bool euroDates,
    const AwardsOfficePhones& phones);
// `copies` copies on the program's printer, one job each, with the league's paper and date
// options; a job that cannot start or be sent is told ("Printer Error") and ends the printing.
// The number of copies printed.
int PrintWIBCCopies(const WibcAwardForm& form, int copies);
