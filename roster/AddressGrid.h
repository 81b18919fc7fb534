#pragma once
// The name and address grid of the team editor as data: one row per roster slot of every team and
// per active sub, showing the bowler master record ("BowlrRec.Tqk") that holds it; its 27 columns,
// what each column's box accepts, the fee texts, the display name, the dates as shown, the city
// list and its auto-complete, the state and zip copy, the USA phone layout, the name parts copied
// to and from the bowler grid, and the write-back of every row into its record. A row is known
// by its record number (column 0), never by its place: the toolbar sorts reorder the rows.
#include "platform/Grid.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace roster {

inline constexpr int kAddressGridCols = 27;
inline constexpr int kAddrRecCol = 0;
inline constexpr int kAddrNameCol = 1;
inline constexpr int kAddrFirstCol = 2;
inline constexpr int kAddrMidCol = 3;
inline constexpr int kAddrLastCol = 4;
inline constexpr int kAddrNickCol = 5;
inline constexpr int kAddrSuffixCol = 6;
inline constexpr int kAddress1Col = 7;
inline constexpr int kCityCol = 9;
inline constexpr int kStateCol = 10;
inline constexpr int kZipCol = 11;
inline constexpr int kSSNoCol = 12;
inline constexpr int kPhoneCol = 13;
inline constexpr int kBirthdayCol = 14;
inline constexpr int kAgeCol = 15;
inline constexpr int kFeesCol = 17;
inline constexpr int kCardDateCol = 18;
inline constexpr int kEMailCol = 23;
inline constexpr int kCellPhoneCol = 24;
inline constexpr int kWorkPhoneCol = 25;
inline constexpr int kExtCol = 26;
inline constexpr int kLastAddressCol = 26;

// Fills `grid` from the week's roster slots and active subs ("BowlrRec.Tqk" read once): the
// header row, 27 columns with their widths and alignments, and a row per slot or active sub.
// A row whose display name is blank gets height 0.
void StuffGrid3(plat::Grid& grid);
// The alignment of every column (left or right, vertically centred).
void JustifyGrid3(plat::Grid& grid);
// A column's width; the State column is 550 twips with `usaFormat`, else 1800.
int AddressColumnWidth(int col, bool usaFormat);
// "Open up blank rows": ticked, every row of height 0 gets 240; cleared, every data row whose
// display name is blank gets height 0.
void ShowBlankAddressRows(plat::Grid& grid, bool open);

// The text of a fee code 0-3; empty for any other code.
QString FeeText(int code);
// The code of a fee text; none for another text.
std::optional<int> FeeCode(const QString& text);
// The fee text a double click or the space bar steps to.
QString NextFeeText(const QString& text);

// First name, initial, last name and suffix, each cut at its first NUL and trimmed, joined by
// single blanks, empty parts left out.
QString AddressDisplayName(const QString& first, const QString& mid, const QString& last, const QString& suffix);
// A stored date as the grid shows it: a month-first date with "/" or "-" (two-digit years too)
// gets two-digit slashes; any other text comes back as it is.
QString AddressDateText(const QString& stored);
// The birthday rule: a text with "-", of another trimmed length than 10, with a month outside
// 1-12, or that is no date at all (an unfinished entry, a day the month lacks) becomes
// "00/00/0000"; the result, formatted, is also left in BirthDateText.
QString FormatAddressDates(const QString& cell);

// The in-cell box's rules per column: left-aligned or not, the longest input (0: left as it
// was), whether a typed character is taken (Backspace always), whether automatic capitals apply.
bool AddressColumnLeft(int col);
int AddressColumnMaxLen(int col);
bool AddressColumnAcceptsKey(int col, QChar typed);
bool AddressColumnProperCase(int col);
// The status line's help for a column; a null text leaves the status line as it was.
QString AddressColumnStatus(int col);

// Automatic capitals of the edit box: with LeagueConst.AutoProperCase 1, a key from "`" to "z"
// typed at the start or after a character below "!" takes the code 32 lower ("`" becomes "@").
QChar PCaseIt3(QChar typed, const QString& text, int caret);
// The same in the city box, at its start only.
QChar PcaseItCbo(QChar typed, int caret);

// The USA phone layout "###-###-0000" of the digits of `text`; a text without digits stays as
// it is.
QString UsaPhone(const QString& text);

// The social security box as it opens: on a typed digit, that digit and "00-00-0000"; on Ctrl,
// the cell's number, "000-00-0000" when it is incomplete.
QString SsnBoxText(const QString& cell);
// The date box as it opens on Ctrl: the cell's date as the grid shows it, "00/00/0000" when it is
// no date.
QString DateBoxText(const QString& cell);

// The city list: distinct, compared without case and surrounding blanks, in order of first
// appearance. Cities of column 9 the list does not hold yet, in grid order.
QStringList NewCities(const plat::Grid& grid, const QStringList& list);
// Whether the list holds `city` by the same comparison.
bool CityListHas(const QStringList& list, const QString& city);
// Auto-complete of the city box: the text completed by the first entry that begins with the
// first `caret` characters (case ignored) and differs from the whole text; the typed part keeps
// its capitals. None when no entry qualifies or the text is empty.
std::optional<QString> CompleteCity(const QStringList& list, const QString& text, int caret);
// The list box's prefix search of the card page's city box: the index of the first entry that
// begins with `typed` (case ignored), from the start of the list; -1 when none does.
int CityPrefixIndex(const QStringList& list, const QString& typed);
// The State and Zip Code of the first data row whose State is not blank and whose City is `city`
// exactly; none when there is no such row.
std::optional<std::pair<QString, QString>> StateZipOfCity(const plat::Grid& grid, const QString& city);
// Copies into `row` the State and Zip Code of the first data row whose State is not blank and
// whose City is `city` exactly. False when there is none.
bool CopyStateZip(plat::Grid& grid, int row, const QString& city);

// Copies the name parts (columns 2-6) of `fromRow` of one grid into the first row of `to` from
// `toFirstRow` on whose record number is `recNo`, with the display name rebuilt in column 1 of
// both; the name is also left in BowlerName. Both grids keep record number, name and name parts
// in columns 0-6.
void SyncNameParts(plat::Grid& from, int fromRow, plat::Grid& to, int toFirstRow, int recNo);

// Writes every row with a record number back into its record: read, the shown fields replaced,
// written ("BowlrRec.Tqk" read and written once; a failed write told once); then SaveConstants.
void StuffGridScore3(const plat::Grid& grid);

// Appends the shown rows with a display name (27 cells each, quoted, comma-separated, CR LF) to
// `path`, the file replaced whole. False with `error` when it could not be written.
bool AppendNameAddress(const plat::Grid& grid, const QString& path, QString* error);

} // namespace roster
