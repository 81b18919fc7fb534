/*
 * Converts an older configuration record, and the two files that go with it, by reading each
 * source whole, building the new bytes in memory and writing them to the destination folder. The
 * record is built in layers: a zero and blank background, then the fields carried by a table that
 * pairs old byte offsets with new field names, then the few values that need a decision. Later
 * layers read or overwrite earlier ones, so their order matters. The new offsets and widths come
 * from the record's own field list, looked up by name. The file steps run one after another and
 * stop at the first failure, and files already written stay where they are.
 */
#include "converter/ConfigConvert.h"

#include "formats/Records.h"
#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <optional>

namespace conv {

namespace {

// An old field carried into a field of ConstantRec: numbers byte for byte (the new field has the
// old one's width), texts of `textWidth` characters padded with blanks to the new width.
struct Carried {
    // Counted in bytes from 0 in the old record. Text rows show the packing: LeagueName takes
    // bytes 0 to 24, so SanctionNo starts at 25. Offset plus width must stay within the 1200 bytes
    // of the old record, because the copy does no range check.
    int oldOffset;
    // For a text this is the old width, and it must not exceed the new field's width, or the copy
    // would run into the field after it. With 0 the number of bytes copied is the new field's
    // width.
    int textWidth; // 0 for a number
    // Must match a name in kConstantRecFields exactly, including case.
    const char* field;
};

// The upload password (old 711, 11 characters), the high-game bonus bytes (old 234) and the
// sex and age marks (old 342, 344, 394) are not plain copies; they are handled below.
constexpr Carried kCarried[] = {
    {   0, 25, "LeagueName"},
    {  25, 15, "SanctionNo"},
    {  40, 20, "President"},
    {  60, 20, "VicePres"},
    {  80, 20, "Secretary"},
    { 100, 20, "Treasurer"},
    { 120, 20, "Association"},
    { 140, 14, "PresPhone"},
    { 154, 14, "VicePhone"},
    { 168, 14, "SecPhone"},
    { 182, 14, "TreasPhone"},
    { 196,  0, "DaysBetween"},
    { 238,  0, "TopAvgNameOption"},
    { 240,  0, "TopAvgCount"},
    { 242,  0, "TopAvgDecimals"},
    { 244,  0, "TopAvgMinGames"},
    { 246,  0, "RecapOptions"},
    { 248,  0, "AltGroupByTeam"},
    { 250,  0, "AltStandingsSet"},
    { 252,  0, "YabaTrackGames"},
    { 254,  0, "BeatAvgBonus"},
    { 256,  0, "SortLowToHigh"},
    { 258, 48, "EditorChoice"},
    { 306,  0, "SeriesFirst"},
    { 308,  0, "VacantTeamHndcpZero"},
    { 310,  0, "VacantWinLossInc"},
    { 312,  0, "NoPinsHndcpTotal"},
    { 314,  0, "TeamHndcpBox"},
    { 316,  0, "Reserved1018"},
    { 318,  0, "Reserved628"},
    { 320,  0, "RecapTeamTotalsScratch"},
    { 322,  0, "ExtraLineTeams"},
    { 328,  0, "TeamHndcpOnSheet"},
    { 330,  0, "FieldSeries"},
    { 332,  0, "Reserved314"},
    { 334,  0, "EuroDates"},
    { 336,  0, "SeriesGames"},
    { 338,  0, "UseNicknames"},
    { 340,  0, "TeamHndcpType"},
    { 346,  0, "MatchPoints"},
    { 348,  0, "PetersonPoints"},
    { 350,  0, "Reserved338"},
    { 352,  0, "FieldSystem"},
    { 354,  0, "BlindMatchPoint"},
    { 356,  0, "MaleHndcpPct"},
    { 360,  0, "MaleHndcpBase"},
    { 362,  0, "FemaleHndcpPct"},
    { 366,  0, "FemaleHndcpBase"},
    { 368,  0, "TeamHndcpPct"},
    { 372,  0, "TeamHndcpBase"},
    { 374,  0, "MaxMaleHndcp"},
    { 376,  0, "MaxFemaleHndcp"},
    { 378,  0, "MinHndcp"},
    { 380,  0, "MaxAvgDrop"},
    { 382,  0, "PetersonPins"},
    { 386,  0, "ScratchPoints"},
    { 388,  0, "FieldTopPoints"},
    { 390,  0, "FieldStep"},
    { 396,  0, "SortOnCurrent"},
    { 398,  0, "KeepAvgGames"},
    { 400,  0, "GamesPerSession"},
    { 402,  0, "GamePoints"},
    { 404,  0, "SeriesPoints"},
    { 406,  0, "IndGamePoints"},
    { 408,  0, "IndSeriesPoints"},
    { 410,  0, "MaxGame"},
    { 412,  0, "PrintIniState"},
    { 414,  0, "SeparateMatchPts"},
    { 416,  0, "EntAvgGames"},
    { 418,  0, "AvgDecimals"},
    { 420,  0, "LaneWeeksToShow"},
    { 422,  0, "EndLane"},
    { 424,  0, "NextStartLane"},
    { 428,  0, "TurboKey"},
    { 430,  0, "VacantScoreMale"},
    { 432,  0, "VacantScoreFemale"},
    { 434,  0, "BlindTeamNo"},
    { 440,  0, "ManualWinLoss"},
    { 442,  0, "ExtraSubLine"},
    { 444,  0, "BowlersBySchedule"},
    { 446,  0, "ZeroYearlyHighs"},
    { 448,  0, "SubsWithPhones"},
    { 450,  0, "NoPinsScratchTotal"},
    { 452,  0, "SortedWonLostOnly"},
    { 454,  0, "AltLastColumn"},
    { 456,  0, "PctColumn"},
    { 458,  0, "TeamPrecedence"},
    { 460,  0, "HighsToPrint"},
    { 462,  0, "SortHighsByPrecedence"},
    { 464,  0, "ZeroWeekly"},
    { 466,  0, "PointsWonOnly"},
    { 468,  0, "Reserved408"},
    { 470,  0, "NoPctColumn"},
    { 472,  0, "NoTeamAverages"},
    { 474,  0, "AllGamesSeries"},
    { 476,  0, "Threshold1"},
    { 478,  0, "Threshold2"},
    { 480,  0, "Threshold3"},
    { 482,  0, "Threshold4"},
    { 484,  0, "Threshold5"},
    { 486,  0, "Threshold6"},
    { 488,  0, "NoBowlerName"},
    { 490,  0, "LastWeekHighs"},
    { 492,  0, "IgnoreZeroHdcpTeamHighs"},
    { 494,  0, "FreezeSeason"},
    { 496,  0, "RecapHndcpKind"},
    { 498,  0, "ScoreSheetDirect"},
    { 500,  0, "HighTeamGameBonus"},
    { 502,  0, "BeatTeamBonus"},
    { 514,  0, "AlwaysShowLineup"},
    { 516,  0, "WeekFileVersion"},
    { 520,  0, "ShowOfficerLanes"},
    { 522,  0, "SecretaryTeam"},
    { 524,  0, "AutoProperCase"},
    { 526,  0, "MaleOverAvgGameSpecial"},
    { 528,  0, "MaleOverAvgSeriesSpecial"},
    { 530,  0, "MaleHiGameSpecial"},
    { 532,  0, "FemaleHiGameSpecial"},
    { 534,  0, "MaleHiSeriesSpecial"},
    { 536,  0, "FemaleHiSeriesSpecial"},
    { 538,  0, "IncludeABCAwards"},
    { 540,  0, "IncludeWIBCAwards"},
    { 542,  0, "IncludeYABAAwards"},
    { 544,  0, "FemaleOverAvgGameSpecial"},
    { 546,  0, "FemaleOverAvgSeriesSpecial"},
    { 550,  0, "Reserved1010"},
    { 562,  0, "MaxTeamHndcp"},
    { 564,  0, "MinTeamAvg"},
    { 566,  0, "LabelTopLines5159"},
    { 568,  0, "LabelTopLines5160"},
    { 570,  0, "LabelTopLines5161"},
    { 572,  0, "BlindBowlerHndcpZero"},
    { 574,  0, "VacantHndcpMaleOn"},
    { 576,  0, "VacantHndcpFemaleOn"},
    { 578,  0, "VacantHndcpMale"},
    { 580,  0, "VacantHndcpFemale"},
    { 582,  0, "FullHndcpOver"},
    { 584,  0, "MinTeamHndcp"},
    { 586,  0, "TreasurerTeam"},
    { 588,  0, "TeamSlots"},
    { 590,  0, "NoBowlerHndcpHighsAtZero"},
    { 592,  0, "ScoreSheetPoints"},
    { 594,  0, "BowlerHighsCode"},
    { 596,  0, "BowlerPrecedence"},
    { 598,  0, "NoLaneNumbers"},
    { 600,  0, "Reserved482"},
    { 602,  0, "IncludeNewsReport"},
    { 604,  0, "RecapWeeklyHighs"},
    { 606,  0, "AltExtraColumn"},
    { 608,  0, "AltBlankBeforeTeam"},
    { 610,  0, "NoSubsList"},
    { 612,  0, "RecapWeeksCached"},
    { 614,  0, "Reserved998"},
    { 616,  0, "TrackFinances"},
    { 618,  0, "WeeksToBowl"},
    { 620,  0, "HideCharges"},
    { 622,  0, "TreasurerMode"},
    { 624,  0, "WeeklyFee"},
    { 628,  0, "Reserved946"},
    { 632,  0, "SanctionFeeMale"},
    { 636,  0, "SanctionFeeFemale"},
    { 640,  0, "AssocFeeMale"},
    { 644,  0, "AskSpecialFund"},
    { 648,  0, "SponsorTotal"},
    { 652,  0, "AssocFeeFemale"},
    { 672,  0, "BowlerSlots"},
    { 674,  0, "Reserved1016"},
    { 678,  0, "ScoreSheetFontSize"},
    { 680,  0, "ScoreSheetFontBold"},
    { 682,  0, "BowledInLeague"},
    { 684,  0, "Reserved1004"},
    { 686,  0, "HideHotKeys"},
    { 688,  0, "AskEditor"},
    { 694,  0, "NoLegalPaper"},
    { 696,  0, "SeasonPayoffColumn"},
    { 726, 10, "StartDate"},
    { 736, 10, "WeekDate"},
    { 746, 20, "AwardsText0"},
    { 766, 20, "AwardsText1"},
    { 786, 20, "AwardsText6"},
    { 806, 10, "AwardsText4"},
    { 816, 10, "AwardsText2"},
    { 826, 20, "AwardsText7"},
    { 846, 20, "AwardsText8"},
    { 866, 20, "AwardsText9"},
    { 886, 20, "AwardsText10"},
    { 906, 20, "AwardsText11"},
    { 926, 20, "AwardsText12"},
    { 946, 20, "AwardsText13"},
    { 966, 20, "AwardsText14"},
    { 986, 15, "AwardsText15"},
    {1001, 15, "AwardsText16"},
    {1016, 10, "AwardsText17"},
    {1126,  0, "Reserved418"},
    {1130,  0, "BlindDropMale"},
    {1134,  0, "BlindDropFemale"},
    {1138,  0, "VacantWithinPins"},
    {1166,  0, "IncludeSpecialMale"},
    {1168,  0, "IncludeSpecialFemale"},
    {1170,  0, "Reserved662"},
    {1172,  0, "Reserved664"},
    {1174,  0, "NewsTeamGame"},
    {1176,  0, "NewsTeamSeries"},
    {1178,  0, "NewsMaleGame"},
    {1180,  0, "NewsMaleSeries"},
    {1182,  0, "NewsFemaleGame"},
    {1184,  0, "NewsFemaleSeries"},
    {1186,  0, "NewsTeamLines"},
    {1188,  0, "NewsTeams"},
    {1190,  0, "NewsMen"},
    {1192,  0, "NewsWomen"},
    {1194,  0, "SubsInHighs"},
};

// Searches the field list from the start and returns a reference to the entry itself. Callers take
// both the offset and the width from it, so a field can move in the new record without a change
// here.
const tnx::layout::FieldInfo& newField(const char* name)
{
    for (const auto& f : kConstantRecFields)
        if (std::strcmp(f.name, name) == 0)
            return f;
    // A name that is not in the list is a programming error with no fallback: Q_UNREACHABLE tells
    // the compiler this point is not reached, so behaviour is undefined if it is. Check the
    // spelling when adding a row or a lookup.
    Q_UNREACHABLE();
}

// Both ends are inclusive, so a field of width w at offset o is filled with from = o and to = o +
// w - 1. The range is not checked against the size of the record.
void fill(QByteArray& rec, int from, int to, char byte)
{
    std::memset(rec.data() + from, byte, size_t(to - from + 1));
}

// The viewer keywords of the current program, read by their first eight characters.
bool isViewerKeyword(const QByteArray& choice)
{
    // Case and anything after the eighth character are ignored, so "RichEdit control" counts as
    // RICHEDIT. The keywords below are all exactly eight characters long, so a shorter text, or an
    // empty one, does not match.
    const QByteArray key = choice.left(8).toUpper();
    for (const char* k : {"RICHEDIT", "TO PRINT", "ASSOCIAT", "SIMPLE E", "TENVEDIT"})
        if (key == k)
            return true;
    return false;
}

// Reads a fixed-width field as text: it ends at the first NUL, if there is one, and blanks at both
// ends are dropped. "abc", two blanks, NUL, "xyz" gives "abc". The cut comes first so that blanks
// standing before the NUL are trimmed too. A field of zeros or blanks gives an empty result.
QByteArray trimmedText(const QByteArray& bytes)
{
    QByteArray t = bytes;
    if (const qsizetype nul = t.indexOf('\0'); nul >= 0)
        t.truncate(nul);
    return t.trimmed();
}

// Returns nothing on failure, with the reason in `why`. An empty file is not a failure: it gives
// an empty array, and the caller decides whether that is acceptable.
std::optional<QByteArray> readWhole(const QString& path, QString& why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        why = f.errorString();
        return std::nullopt;
    }
    QByteArray bytes = f.readAll();
    // readAll returns whatever it got before an error, so the error state is checked to keep a
    // partly read file from passing as a whole one.
    if (f.error() != QFileDevice::NoError) {
        why = f.errorString();
        return std::nullopt;
    }
    return bytes;
}

} // namespace

ConstantConversion ConvertConstantRec(const QByteArray& old)
{
    // The caller must have checked the length, as ConvertConfigFiles does: the assertion is absent
    // from release builds, and the copies below read at fixed offsets. Bytes past the old record
    // size are ignored.
    Q_ASSERT(old.size() >= kOldConstantSize);
    ConstantConversion out;
    // Every byte not set below is 0; the texts from 1158 to the end of the record are blanks.
    QByteArray rec(ConstantRec::kSize, '\0');
    // Must come before the table is applied, since filling afterwards would wipe out any carried
    // field in this range.
    fill(rec, 1158, ConstantRec::kSize - 1, ' ');

    for (const Carried& c : kCarried) {
        const auto& f = newField(c.field);
        if (c.textWidth == 0) {
            // Copied raw, without interpreting the value, so one branch serves two-byte and
            // four-byte fields alike.
            std::memcpy(rec.data() + f.offset, old.constData() + c.oldOffset, size_t(f.width));
        } else {
            // The whole new field is blanked first, so the part beyond the old text holds blanks
            // instead of the zeros the record started with.
            fill(rec, f.offset, f.offset + f.width - 1, ' ');
            std::memcpy(rec.data() + f.offset, old.constData() + c.oldOffset, size_t(c.textWidth));
        }
    }

    // The viewer: a keyword stays; an older program's path names a Windows program that cannot
    // run here, so the program's own editor takes its place.
    const auto& editor = newField("EditorChoice");
    // Read from the new record, so the table must already have been applied. An empty choice also
    // becomes RICHEDIT below, but editorWas then stays empty and there is no replacement to report
    // to the user.
    const QByteArray choice = trimmedText(rec.mid(editor.offset, editor.width));
    if (!isViewerKeyword(choice)) {
        if (!choice.isEmpty())
            out.editorWas = plat::fromWin1252(choice);
        plat::putText(rec, editor.offset, editor.width, QStringLiteral("RICHEDIT"));
    }

    // The password goes to the keyring; the record never holds it.
    out.password = plat::fromWin1252(trimmedText(old.mid(711, 11)));
    // No table row fills this field, so it is blanked here to read as an empty text. The password
    // leaves this function only in the result, and ConvertLeague passes it to the password store.
    const auto& password = newField("SitePassword");
    fill(rec, password.offset, password.offset + password.width - 1, ' ');

    // Old 234: the bonus points of the highest game, taken as the men's and women's values only
    // when both read as bonus points.
    const int16_t male = plat::getInt16(old, 234), female = plat::getInt16(old, 236);
    // The pair is accepted or refused as a whole: 5 and 10 are both kept, while 5 and 11 give 0
    // and 0 and set bonusDropped. Two zeros are valid and are not reported as dropped.
    const bool bonus = male >= 0 && male <= 10 && female >= 0 && female <= 10;
    plat::putInt16(rec, newField("MaleHighGameBonus").offset, bonus ? male : int16_t(0));
    plat::putInt16(rec, newField("FemaleHighGameBonus").offset, bonus ? female : int16_t(0));
    out.bonusDropped = !bonus;

    // The one old mark for sexes is split in two: 1 sets the men, 2 the women, 3 both, and an
    // adults mark of 1 sets both whatever the sexes say. With sexes 2 and adults 0, AdultMale is 0
    // and AdultFemale is 1. Juniors have a single old mark, which sets boys and girls together.
    const int16_t adults = plat::getInt16(old, 342), juniors = plat::getInt16(old, 344), sexes = plat::getInt16(old, 394);
    plat::putInt16(rec, newField("AdultMale").offset, int16_t(sexes == 1 || sexes == 3 || adults == 1));
    plat::putInt16(rec, newField("AdultFemale").offset, int16_t(sexes == 2 || sexes == 3 || adults == 1));
    plat::putInt16(rec, newField("JrMale").offset, int16_t(juniors == 1));
    plat::putInt16(rec, newField("JrFemale").offset, int16_t(juniors == 1));
    // The table has no old value for this field, so it starts switched on instead of at the
    // background 0.
    plat::putInt16(rec, newField("ColorStandings").offset, 1);

    out.record = rec;
    return out;
}

// The count is only ever raised: a record with 870 slots and `highest` 970 becomes 970, while one
// with 1000 is left untouched and returns false. ConvertLeague writes the configuration a second
// time only on true.
bool RaiseBowlerSlots(QByteArray& record, int highest)
{
    const int at = newField("BowlerSlots").offset;
    if (plat::getInt16(record, at) >= highest)
        return false;
    // The field is a signed 16-bit number, so the value is capped before the cast, which could
    // otherwise turn a large count negative.
    plat::putInt16(record, at, int16_t(std::min(highest, 32767)));
    return true;
}

QByteArray ConvertMenuRecipe(const QByteArray& oldMenu)
{
    // Compared with the whole line, byte for byte, including the two blanks before "Games". A line
    // that differs in any way passes through unchanged.
    static const QByteArray kOld = "Print 175 200, 450 600 700  Games";
    static const QByteArray kNew = "Print 175, 200, 450, 500, 600, 700's";
    QByteArray out;
    const auto put = [&out](const QByteArray& line) { out += line + "\r\n"; };
    qsizetype pos = 0;
    // Blank lines are kept. A last line without an ending gets one, and a file that ends with CR
    // LF gains no extra blank line, because the position then equals the size and the loop stops.
    while (pos < oldMenu.size()) {
        // Finds the end of the line; the step past it depends on the ending. In "A", CR, LF, "B"
        // the end is 1 and the next line starts at 3; with a lone CR it starts at 2. At the end of
        // the data the position goes one past the size, which also stops the loop.
        qsizetype end = pos;
        while (end < oldMenu.size() && oldMenu[end] != '\r' && oldMenu[end] != '\n')
            ++end;
        const QByteArray line = oldMenu.mid(pos, end - pos);
        if (line == kOld)
            put(kNew);
        else if (line == ">" + kOld)
            put(">" + kNew);
        else
            put(line);
        // CR LF, LF or a lone CR ends a line.
        pos = end + (end < oldMenu.size() && oldMenu[end] == '\r' && end + 1 < oldMenu.size() && oldMenu[end + 1] == '\n' ? 2 : 1);
    }
    // Added on each call without looking for them first, so the input must be an old recipe:
    // converting a result again would list both sections twice. An empty recipe gives just these
    // two lines.
    put("Print News Paper Report");
    put("Print Most Improved Bowler");
    return out;
}

ConfigOutcome ConvertConfigFiles(const QString& sourceFolder, const QString& destFolder, bool copyPrintIni)
{
    ConfigOutcome out;
    QString why;

    const QString constant = plat::findFile(sourceFolder, QStringLiteral("Constant.tnk"));
    const auto old = readWhole(constant, why);
    if (!old) {
        out.failure = QStringLiteral("Constant.tnk could not be read: ") + why;
        return out;
    }
    // Only a short file is refused; a longer one is accepted and its tail ignored. This is the
    // check ConvertConstantRec relies on.
    if (old->size() < kOldConstantSize) {
        out.failure = QStringLiteral("Constant.tnk is damaged: it holds %1 bytes, its record %2").arg(old->size()).arg(kOldConstantSize);
        return out;
    }
    // Kept in the outcome even if the write below fails, so constantWritten must be tested before
    // its contents are used. ConvertLeague also edits this copy of the record when it raises the
    // bowler slots.
    out.constant = ConvertConstantRec(*old);
    if (!plat::writeScratchFile(plat::findFile(destFolder, QStringLiteral("Constant.Tqk")), out.constant.record, &why)) {
        out.failure = QStringLiteral("Constant.Tqk could not be saved: ") + why;
        return out;
    }
    out.constantWritten = true;

    // A source without a recipe is normal: the step is skipped, menuWritten stays false and no
    // failure is set.
    if (plat::fileExists(sourceFolder, QStringLiteral("Menu.sav"))) {
        const auto menu = readWhole(plat::findFile(sourceFolder, QStringLiteral("Menu.sav")), why);
        if (!menu) {
            out.failure = QStringLiteral("Menu.Sav could not be read: ") + why;
            return out;
        }
        if (!plat::writeScratchFile(plat::findFile(destFolder, QStringLiteral("Menu.Tqk")), ConvertMenuRecipe(*menu), &why)) {
            out.failure = QStringLiteral("Menu.Tqk could not be saved: ") + why;
            return out;
        }
        out.menuWritten = true;
    }

    // ConvertLeague passes false for `copyPrintIni` when source and destination are the same
    // folder. The bytes are copied as they are, with no conversion.
    if (copyPrintIni && plat::fileExists(sourceFolder, QStringLiteral("RtPrintIni.Ini"))) {
        const auto ini = readWhole(plat::findFile(sourceFolder, QStringLiteral("RtPrintIni.Ini")), why);
        if (!ini) {
            out.failure = QStringLiteral("RtPrintIni.Ini could not be read: ") + why;
            return out;
        }
        if (!plat::writeScratchFile(plat::findFile(destFolder, QStringLiteral("RtPrintIni.Ini")), *ini, &why)) {
            out.failure = QStringLiteral("RtPrintIni.Ini could not be saved: ") + why;
            return out;
        }
        out.printIniCopied = true;
    }
    return out;
}

} // namespace conv
