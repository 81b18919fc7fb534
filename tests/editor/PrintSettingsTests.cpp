// The print settings kept per printout kind in "PrintIniNx.Ini": the default record byte by byte,
// the kinds' differences, the first use of a league, the damage test, applying a record to the
// editor and reading it back, the hand-made fixture, failed writes, no printout kind, and what
// the page layout gets.
#include "editor/PrintSettings.h"

#include "core/State.h"
#include "support/FakeSettingsEditor.h"
#include "support/MessageScript.h"
#include "support/RecordTestSupport.h"
#include "support/TempLeagueFolder.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

using tnxtest::FakeSettingsEditor;
using tnxtest::MessageScript;
using tnxtest::TempLeagueFolder;

namespace {

// A relative name, so every read and write in these tests goes to the current directory.
const QString kFile = QStringLiteral("PrintIniNx.Ini");
const QString kFailure = QStringLiteral("Error in Printini, Resetting it to default settings.");

// Decodes the start bytes, sets the defaults over them and encodes the result, so a field that
// SetPrintIniDefaults leaves alone comes through from start. The expected bytes thus rest on the
// function under test. They show which record was written where, while the tests of kind 1 and of
// the kinds' differences pin the values themselves.
QByteArray defaultsOf(int kind, int teams, QByteArray start = QByteArray(256, '\0'))
{
    PrintIniRec rec = decodePrintIniRec(start);
    SetPrintIniDefaults(rec, kind, teams);
    return encodePrintIniRec(rec);
}

// Fills all 256 bytes with noise, so a kept field that gets cleared or moved shows up. Callers
// seed the generator with a constant, which makes a failing run repeatable.
QByteArray randomRecord(std::mt19937& rng)
{
    // The distribution runs over int because the standard does not allow char as its type. Each
    // value is narrowed to one byte below.
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray b(256, '\0');
    for (char& c : b)
        c = char(byte(rng));
    return b;
}

// Byte ranges that writing the defaults leaves alone: reserved 42, reserved 62, pause and the
// six break fields 66..79, TextOption, printer and reserved 96..247, in sequence 248, WasRtf 252.
const std::pair<int, int> kKeptRanges[] = {{42, 4}, {62, 2}, {66, 14}, {96, 152}, {248, 2}, {252, 2}};

::testing::AssertionResult keepsKeptBytes(const QByteArray& before, const QByteArray& after)
{
    // Stops at the first range that differs and names its offset, which points straight to the
    // field that was overwritten.
    for (const auto& [off, len] : kKeptRanges)
        if (before.mid(off, len) != after.mid(off, len))
            return ::testing::AssertionFailure() << "bytes at " << off << " changed";
    return ::testing::AssertionSuccess();
}

// Gives each test a temporary league folder and freshly reset globals. Tests that loop over cases
// make a further folder and reset the globals again in each pass, so no case sees the file or the
// state of the one before.
class PrintSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is written when
        // the folder could not be made.
        ASSERT_TRUE(folder.isValid());
        // The reset has to come before the two assignments, which set the starting point on top of
        // it.
        ResetSharedState();
        // In state 2 the file counts as valid and defaults are written for the shown kind alone.
        // State 1 makes the next SetIniDefaults write all 40 records.
        LeagueConst.PrintIniState = 2;
        NumTeams = 12;
    }
    // Kinds count from 1 and records are 256 bytes, so record 5 starts at byte 1024. Past the end
    // of the file the result is short or empty, not an error.
    QByteArray record(int n) const { return fileBytes(kFile).mid((n - 1) * 256, 256); }

    TempLeagueFolder folder;
};

} // namespace

// Pins the layout on disk with literal bytes, independent of the encoder's own view of the fields.
// The offsets checked here and those in kKeptRanges together cover all 256 bytes.
TEST_F(PrintSettingsTest, DefaultRecordOfKindOneByteForByte)
{
    const QByteArray b = defaultsOf(1, 12);
    ASSERT_EQ(b.size(), 256);
    // Text fields are padded with blanks to their full width: 11 letters and 19 blanks make the 30
    // bytes of the font name.
    EXPECT_EQ(b.mid(0, 30), QByteArray("Courier New") + QByteArray(19, ' '));
    // The hex text is in file order, low byte first. Size 10 as a 4-byte float is 0x41200000 and
    // so reads 00002041; a 2-byte -1 reads ffff.
    struct Field {
        int offset;
        const char* hex;
    };
    const Field fields[] = {
        {30, "00002041"},  // size 10
        {34, "0000"},      // bold
        {36, "0000"},      // italic
        {38, "6200"},      // spacing 98
        {40, "0000"},      // underline
        {46, "0000b443"},  // top 360
        {50, "00003444"},  // bottom 720
        {54, "0000b443"},  // left 360
        {58, "0000b443"},  // right 360
        {64, "0100"},      // copies
        {80, "00403f46"},  // width 12240
        {84, "00807746"},  // height 15840
        {88, "0100"},      // tool bar
        {90, "ffff"},      // paragraph bar
        {92, "ffff"},      // status bar
        {94, "ffff"},      // ruler
        {250, "6400"},     // zoom 100
        {254, "0000"},     // portrait
    };
    for (const Field& f : fields) {
        // The length of the hex text decides how many bytes are compared, 4 for the floats and 2
        // for the integers.
        const QByteArray want = QByteArray::fromHex(f.hex);
        EXPECT_EQ(b.mid(f.offset, want.size()).toHex(), want.toHex()) << "offset " << f.offset;
    }
}

// Kind 3 is the one whose page depends on the number of teams in these cases: 25 teams still give
// a portrait page, while 26 swap width and height and bring smaller type with wider line spacing.
TEST_F(PrintSettingsTest, EachKindsDifferencesFromTheGeneralDefaults)
{
    struct Case {
        int kind;
        int teams;
        float size;
        int spacing;
        int underline;
        // Compared exactly as a float. That works for kind 12's 0.75 because it has an exact
        // binary form.
        float left;
        float width;
        float height;
        int landscape;
    };
    const Case cases[] = {
        {1, 12, 10, 98, 0, 360, 12240, 15840, 0},
        {2, 30, 10, 98, 0, 360, 12240, 15840, 0},
        {3, 24, 10, 98, 1, 360, 12240, 15840, 0},
        {3, 25, 10, 98, 1, 360, 12240, 15840, 0},
        {3, 26, 9, 102, 1, 360, 15840, 12240, 1},
        {3, 58, 9, 102, 1, 360, 15840, 12240, 1},
        {5, 12, 10, 98, 1, 360, 12240, 15840, 0},
        {6, 12, 10, 98, 0, 360, 12240, 15840, 0},
        {12, 12, 9, 84, 0, 0.75f, 12240, 15840, 0},
        {22, 12, 8, 107, 1, 360, 12240, 15840, 0},
        {24, 12, 8, 107, 1, 360, 12240, 15840, 0},
        {29, 12, 10, 98, 1, 360, 12240, 15840, 0},
        {30, 12, 10, 85, 0, 360, 12960, 15840, 0},
        {31, 12, 10, 98, 1, 360, 12240, 15840, 0},
        {35, 12, 10, 98, 1, 360, 12240, 15840, 0},
        {36, 30, 10, 98, 0, 360, 12240, 15840, 0},
        {40, 12, 10, 98, 0, 360, 12240, 15840, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.teams << " teams");
        // Start from a record full of other values: every default must be set, not just left.
        PrintIniRec r = decodePrintIniRec(QByteArray(256, '\x11'));
        // Two bytes of 0x11 read as the integer 4369, which matches none of the expected values,
        // so a field that was skipped fails its check.
        SetPrintIniDefaults(r, c.kind, c.teams);
        EXPECT_EQ(r.FontSize, c.size);
        EXPECT_EQ(r.LineSpacing, c.spacing);
        EXPECT_EQ(r.Underline, c.underline);
        EXPECT_EQ(r.MarginLeft, c.left);
        EXPECT_EQ(r.PageWidth, c.width);
        EXPECT_EQ(r.PageHeight, c.height);
        EXPECT_EQ(r.Landscape, c.landscape);
        // From here on the values are the same for every kind in the table.
        EXPECT_EQ(r.Bold, 0);
        EXPECT_EQ(r.Italic, 0);
        EXPECT_EQ(r.MarginTop, 360);
        EXPECT_EQ(r.MarginBottom, 720);
        EXPECT_EQ(r.MarginRight, 360);
        EXPECT_EQ(r.Copies, 1);
        EXPECT_EQ(r.Zoom, 100);
    }
}

// Runs the first use both ways. State 2 with kind 3 gives a file of 3 records, 768 bytes, and
// state 1 gives all 40 records, 10240 bytes.
TEST_F(PrintSettingsTest, FirstUseWritesTheShownKindOrEveryKind)
{
    struct Case {
        int16_t state;
        qint64 size;
        int16_t stateAfter;
    };
    for (const Case& c : {Case{2, 768, 2}, Case{1, 10240, 1}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        TempLeagueFolder own;
        ResetSharedState();
        MessageScript msgs;
        // A settings file under the old name, which SetIniDefaults is expected to delete.
        writeFileBytes(QStringLiteral("printini.ini"), "obsolete");
        LeagueConst.PrintIniState = c.state;
        // With 26 teams kind 3 differs from the general defaults in page, size and spacing, so a
        // record written for the wrong kind or team count is noticed.
        NumTeams = 26;
        PrintoutNo = 3;
        FakeSettingsEditor ed;

        EXPECT_TRUE(SetIniDefaults(ed));

        const QByteArray bytes = fileBytes(kFile);
        ASSERT_EQ(bytes.size(), c.size);
        if (c.state == 2) {
            // Records 1 and 2 were not asked for. They are filled with zero bytes so that record 3
            // lands at its own offset.
            EXPECT_EQ(bytes.left(512), QByteArray(512, '\0'));
            EXPECT_EQ(bytes.mid(512), defaultsOf(3, 26));
        } else {
            for (int n = 1; n <= 40; ++n)
                EXPECT_EQ(bytes.mid((n - 1) * 256, 256), defaultsOf(n, 26)) << "record " << n;
        }
        EXPECT_FALSE(QFile::exists(QStringLiteral("printini.ini")));
        // Writing all 40 kinds must not leave the shown kind at 40 or at any other number.
        EXPECT_EQ(PrintoutNo, 3);
        // State 1 stays 1 even after every record was written. SetIniDefaults does not turn it
        // into 2; a successful SaveRtPrintIni does.
        EXPECT_EQ(LeagueConst.PrintIniState, c.stateAfter);
        EXPECT_TRUE(QFile::exists(QStringLiteral("Constant.Tqk"))); // the configuration was saved

        // The schedule of a 26-team league is shown landscape in 9-point type.
        EXPECT_EQ(encodePrintIniRec(PrintIni), defaultsOf(3, 26));
        EXPECT_EQ(ed.geometry.width, 15840);
        EXPECT_EQ(ed.geometry.height, 12240);
        EXPECT_EQ(ed.size, 9);
        EXPECT_EQ(ed.spacing, 102);
        EXPECT_EQ(ed.underlineState, FontState::On);
        EXPECT_TRUE(ed.landscapeMark);
        EXPECT_TRUE(ed.textVisible);
        // The text is hidden at least once while the settings are applied, and the check above
        // shows that it is visible again at the end.
        EXPECT_GE(ed.hiddenCount, 1);
        EXPECT_TRUE(msgs.prompts().isEmpty());
    }
}

// Overwrites a full file of noise in state 1. The rebuild has to read each old record first, since
// the fields without a default are taken over from it.
TEST_F(PrintSettingsTest, RebuildingEveryRecordKeepsTheirKeptFields)
{
    std::mt19937 rng(8102);
    QByteArray old;
    for (int n = 1; n <= 40; ++n)
        old += randomRecord(rng);
    writeFileBytes(kFile, old);
    LeagueConst.PrintIniState = 1;
    PrintoutNo = 7;

    EXPECT_TRUE(SetIniDefaults());

    const QByteArray now = fileBytes(kFile);
    ASSERT_EQ(now.size(), 10240);
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const QByteArray before = old.mid((n - 1) * 256, 256);
        const QByteArray after = now.mid((n - 1) * 256, 256);
        // Compares the raw ranges without calling SetPrintIniDefaults. The next check alone would
        // miss a kept field that this function overwrites, because the expected bytes would then
        // carry the same change.
        EXPECT_TRUE(keepsKeptBytes(before, after));
        EXPECT_EQ(after, defaultsOf(n, 12, before));
    }
    // Record 7 starts at byte 6 * 256. PrintIni must end up with the shown kind and not with
    // record 40, the last in the file.
    EXPECT_EQ(encodePrintIniRec(PrintIni), now.mid(6 * 256, 256));
}

// Walks along the limits of the damage test: a size from 6 up to but not including 60 passes, a
// line spacing from 1 to 200 passes, and a margin of 0 fails. Kind 30 has a stricter page width,
// where 12959 is damaged and 12960 is not.
TEST_F(PrintSettingsTest, DamagedSettingsAreWrittenAgain)
{
    struct Case {
        const char* what;
        int kind;
        std::function<void(PrintIniRec&)> change;
        // Both the expected return value of CheckDefaults and the switch between the two sets of
        // checks below.
        bool rebuilt;
    };
    const Case cases[] = {
        {"size 5.9", 1, [](PrintIniRec& r) { r.FontSize = 5.9f; }, true},
        {"size 6", 1, [](PrintIniRec& r) { r.FontSize = 6; }, false},
        {"size 59.9", 1, [](PrintIniRec& r) { r.FontSize = 59.9f; }, false},
        {"size 60", 1, [](PrintIniRec& r) { r.FontSize = 60; }, true},
        {"spacing 0", 1, [](PrintIniRec& r) { r.LineSpacing = 0; }, true},
        {"spacing 200", 1, [](PrintIniRec& r) { r.LineSpacing = 200; }, false},
        {"spacing 201", 1, [](PrintIniRec& r) { r.LineSpacing = 201; }, true},
        {"top 0", 4, [](PrintIniRec& r) { r.MarginTop = 0; }, true},
        {"bottom 0", 4, [](PrintIniRec& r) { r.MarginBottom = 0; }, true},
        {"left 0", 4, [](PrintIniRec& r) { r.MarginLeft = 0; }, true},
        {"right 0", 4, [](PrintIniRec& r) { r.MarginRight = 0; }, true},
        {"kind 12 left 0.75", 12, [](PrintIniRec& r) { r.MarginLeft = 0.75f; }, false},
        {"kind 30 width 12959", 30, [](PrintIniRec& r) { r.PageWidth = 12959; }, true},
        {"kind 30 width 12960", 30, [](PrintIniRec& r) { r.PageWidth = 12960; }, false},
        {"kind 1 width 12240", 1, [](PrintIniRec& r) { r.PageWidth = 12240; }, false},
        {"height 0", 1, [](PrintIniRec& r) { r.PageHeight = 0; }, true},
        {"height 40000", 1, [](PrintIniRec& r) { r.PageHeight = 40000; }, true},
        {"height 32767", 1, [](PrintIniRec& r) { r.PageHeight = 32767; }, false},
        {"width 0", 1, [](PrintIniRec& r) { r.PageWidth = 0; }, true},
        {"blank font", 1, [](PrintIniRec& r) { r.FontName = QString(30, u' '); }, true},
        {"record of zero bytes", 2, [](PrintIniRec& r) { r = decodePrintIniRec(QByteArray(256, '\0')); }, true},
        {"size no number", 1, [](PrintIniRec& r) { r.FontSize = std::nanf(""); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder own;
        ResetSharedState();
        LeagueConst.PrintIniState = 2;
        PrintoutNo = static_cast<int16_t>(c.kind);
        PrintIniRec stored = decodePrintIniRec(defaultsOf(c.kind, 12));
        // The default spacing of kind 30 is 85. The stored 90 is valid in itself, so it turns into
        // 85 only when the whole record is rebuilt, not when just the width is corrected.
        stored.LineSpacing = c.kind == 30 ? 90 : stored.LineSpacing; // shows a rebuild of kind 30
        // The printer has no default, so a rebuild must carry this name over.
        stored.PrinterName = QStringLiteral("Kept Printer");
        c.change(stored);
        // Zero records in front put the stored one at its offset: kind 4 gets 768 bytes before it.
        writeFileBytes(kFile, QByteArray(256 * (c.kind - 1), '\0') + encodePrintIniRec(stored));
        const QByteArray before = fileBytes(kFile);
        // CheckDefaults is given no record, so the stored one has to be in PrintIni before the
        // call.
        ASSERT_TRUE(GetPrintIni());
        FakeSettingsEditor ed;

        EXPECT_EQ(CheckDefaults(ed), c.rebuilt);

        if (c.rebuilt) {
            // The expected record starts from the damaged one, not from zero bytes, because a
            // rebuild replaces the fields with defaults and keeps the rest.
            PrintIniRec start = stored;
            SetPrintIniDefaults(start, c.kind, 12);
            EXPECT_EQ(record(c.kind), encodePrintIniRec(start));
            EXPECT_EQ(encodePrintIniRec(PrintIni), encodePrintIniRec(start));
            // A rebuilt record has to pass the damage test itself, or every later check would
            // write it again.
            EXPECT_FALSE(PrintIniDamaged(PrintIni, c.kind));
        } else {
            // A valid record causes no write at all, not even of the same values over other bytes.
            EXPECT_EQ(fileBytes(kFile), before);
        }
        if (c.kind == 30 && c.rebuilt) {
            EXPECT_EQ(PrintIni.PageWidth, 12960);
            EXPECT_EQ(PrintIni.LineSpacing, 85);
        }
    }
}

// Each case stores a changed default record, lets LoadRtPrintIni read and apply it, and looks at
// what the editor received. The kind matters as well as the record, since kinds 1 and 2 leave
// underlining out.
TEST_F(PrintSettingsTest, ARecordIsAppliedToTheEditor)
{
    struct Case {
        const char* what;
        int kind;
        std::function<void(PrintIniRec&)> change;
        std::function<void(const FakeSettingsEditor&)> check;
    };
    const Case cases[] = {
        {"zoom 450 becomes 100", 5, [](PrintIniRec& r) { r.Zoom = 450; },
         [](const FakeSettingsEditor& e) {
             EXPECT_EQ(e.zoomPercent, 100);
             EXPECT_EQ(e.zoomItem, 10);
             // The corrected zoom also goes into PrintIni, while the file keeps 450: the
             // comparison of the file's bytes at the end of the loop holds for this case too.
             EXPECT_EQ(PrintIni.Zoom, 100);
         }},
        {"zoom 9 becomes 100", 5, [](PrintIniRec& r) { r.Zoom = 9; },
         [](const FakeSettingsEditor& e) { EXPECT_EQ(e.zoomPercent, 100); }},
        {"zoom 300 marks no item", 5, [](PrintIniRec& r) { r.Zoom = 300; },
         [](const FakeSettingsEditor& e) {
             EXPECT_EQ(e.zoomPercent, 300);
             // A zoom can be valid without having a menu item. 300 is applied as it is and no item
             // is marked, whereas 100 marks item 10 and 150 marks item 13.
             EXPECT_EQ(e.zoomItem, 0);
         }},
        {"zoom 150 marks its item", 5, [](PrintIniRec& r) { r.Zoom = 150; },
         [](const FakeSettingsEditor& e) { EXPECT_EQ(e.zoomItem, 13); }},
        {"kind 1 never underlines", 1, [](PrintIniRec& r) { r.Underline = 1; },
         [](const FakeSettingsEditor& e) { EXPECT_EQ(e.underlineSets, 0); }},
        {"kind 2 never underlines", 2, [](PrintIniRec& r) { r.Underline = 1; },
         [](const FakeSettingsEditor& e) { EXPECT_EQ(e.underlineSets, 0); }},
        {"kind 3 underlines", 3, [](PrintIniRec&) {},
         [](const FakeSettingsEditor& e) {
             EXPECT_EQ(e.underlineSets, 1);
             EXPECT_EQ(e.underlineState, FontState::On);
         }},
        {"page, font and marks", 7,
         [](PrintIniRec& r) {
             r.FontName = QStringLiteral("  Arial");
             r.FontSize = 11;
             r.Bold = 1;
             r.Italic = 1;
             r.LineSpacing = 120;
             r.MarginTop = 100;
             r.MarginBottom = 200;
             r.MarginLeft = 300;
             r.MarginRight = 400;
             // 20160 twips are 14 inches at 1440 to the inch, the height of legal paper, which is
             // why the legal mark is expected below.
             r.PageHeight = 20160;
             r.TextOption = 2;
             r.PausePages = 1;
             r.ParaBar = 0;
             r.Ruler = 0;
         },
         [](const FakeSettingsEditor& e) {
             // The blanks around the stored name are removed before the editor gets it.
             EXPECT_EQ(e.name, QStringLiteral("Arial"));
             EXPECT_EQ(e.size, 11);
             EXPECT_EQ(e.boldState, FontState::On);
             EXPECT_EQ(e.italicState, FontState::On);
             EXPECT_EQ(e.spacing, 120);
             EXPECT_EQ(e.geometry.top, 100);
             EXPECT_EQ(e.geometry.bottom, 200);
             EXPECT_EQ(e.geometry.left, 300);
             EXPECT_EQ(e.geometry.right, 400);
             EXPECT_EQ(e.geometry.width, 12240);
             EXPECT_EQ(e.geometry.height, 20160);
             EXPECT_EQ(e.option, 2);
             EXPECT_TRUE(e.pauseMark);
             EXPECT_TRUE(e.legalMark);
             EXPECT_FALSE(e.landscapeMark);
             // The default record holds 1 for the tool bar and -1 for the status bar, and both
             // count as shown. Only the two fields set to 0 above hide their bars.
             EXPECT_TRUE(e.bars.at(EditorBar::ToolBar));
             EXPECT_FALSE(e.bars.at(EditorBar::ParaBar));
             EXPECT_FALSE(e.bars.at(EditorBar::Ruler));
             EXPECT_TRUE(e.bars.at(EditorBar::StatusBar));
             EXPECT_EQ(PrintIni.FontName.trimmed(), QStringLiteral("Arial"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder own;
        ResetSharedState();
        PrintoutNo = static_cast<int16_t>(c.kind);
        PrintIniRec r = decodePrintIniRec(defaultsOf(c.kind, 12));
        c.change(r);
        writeFileBytes(kFile, QByteArray(256 * (c.kind - 1), '\0') + encodePrintIniRec(r));
        const QByteArray before = fileBytes(kFile);
        FakeSettingsEditor ed;
        // Hidden beforehand, so the check below proves that LoadRtPrintIni shows the text.
        ed.textVisible = false;

        // PrintIni was reset and not filled by the test, so what the editor gets must have been
        // read from the file.
        LoadRtPrintIni(ed);

        c.check(ed);
        EXPECT_TRUE(ed.textVisible);
        EXPECT_FALSE(ed.selection);
        EXPECT_EQ(ed.builtInCount, 0);
        // Applying settings is a read only, even when a value had to be corrected on the way.
        EXPECT_EQ(fileBytes(kFile), before);
    }
}

// The opposite direction: SaveRtPrintIni takes the editor's values into PrintIni and writes that
// record. Halves are rounded to the even neighbour, so 10.5 becomes 10 and 11.5 becomes 12.
TEST_F(PrintSettingsTest, TheEditorIsReadBack)
{
    struct Case {
        const char* what;
        int kind;
        std::function<void(FakeSettingsEditor&)> change;
        std::function<void(const PrintIniRec&)> check;
    };
    const Case cases[] = {
        {"size 10.5 is stored as 10", 5, [](FakeSettingsEditor& e) { e.size = 10.5; },
         [](const PrintIniRec& r) { EXPECT_EQ(r.FontSize, 10); }},
        {"size 11.5 is stored as 12", 5, [](FakeSettingsEditor& e) { e.size = 11.5; },
         [](const PrintIniRec& r) { EXPECT_EQ(r.FontSize, 12); }},
        {"kind 1 never stores underline", 1, [](FakeSettingsEditor& e) { e.underlineState = FontState::On; },
         [](const PrintIniRec& r) { EXPECT_EQ(r.Underline, 0); }},
        {"kind 2 never stores underline", 2, [](FakeSettingsEditor& e) { e.underlineState = FontState::On; },
         [](const PrintIniRec& r) { EXPECT_EQ(r.Underline, 0); }},
        {"kind 5 stores underline", 5, [](FakeSettingsEditor& e) { e.underlineState = FontState::On; },
         [](const PrintIniRec& r) { EXPECT_EQ(r.Underline, 1); }},
        {"mixed attributes are stored as 0", 5,
         [](FakeSettingsEditor& e) { e.boldState = e.italicState = e.underlineState = FontState::Mixed; },
         [](const PrintIniRec& r) {
             // Mixed means that the text has the attribute in parts only. The record knows just on
             // and off, and such text is stored as off.
             EXPECT_EQ(r.Bold, 0);
             EXPECT_EQ(r.Italic, 0);
             EXPECT_EQ(r.Underline, 0);
         }},
        {"landscape: height below width", 5, [](FakeSettingsEditor& e) { e.geometry = {15840, 12240, 360, 360, 360, 720}; },
         [](const PrintIniRec& r) { EXPECT_EQ(r.Landscape, 1); }},
        {"square page is portrait", 5, [](FakeSettingsEditor& e) { e.geometry = {12240, 12240, 360, 360, 360, 720}; },
         [](const PrintIniRec& r) { EXPECT_EQ(r.Landscape, 0); }},
        {"whole twips, the rest as the editor has it", 7,
         [](FakeSettingsEditor& e) {
             // The order is width, height, left, top, right, bottom. Rounding takes 0.75 to 1,
             // 359.5 and 360.5 both to the even 360, and 719.6 to 720.
             e.geometry = {12240.4, 20160, 0.75, 359.5, 360.5, 719.6};
             e.name = QStringLiteral(" Times New Roman ");
             e.spacing = 150;
             e.zoomPercent = 75;
             e.option = 4;
             e.boldState = FontState::On;
             e.bars[EditorBar::StatusBar] = false;
         },
         [](const PrintIniRec& r) {
             EXPECT_EQ(r.PageWidth, 12240);
             EXPECT_EQ(r.PageHeight, 20160);
             EXPECT_EQ(r.MarginLeft, 1);
             EXPECT_EQ(r.MarginTop, 360);
             EXPECT_EQ(r.MarginRight, 360);
             EXPECT_EQ(r.MarginBottom, 720);
             // Trimmed at both ends first and then padded: 15 letters and 15 blanks fill the 30
             // places.
             EXPECT_EQ(r.FontName, QStringLiteral("Times New Roman") + QString(15, u' '));
             EXPECT_EQ(r.LineSpacing, 150);
             EXPECT_EQ(r.Zoom, 75);
             EXPECT_EQ(r.TextOption, 4);
             EXPECT_EQ(r.Bold, 1);
             // A shown bar is stored as -1, also for the tool bar, whose default is 1. Code that
             // reads these fields should test for nonzero and not for one value.
             EXPECT_EQ(r.ToolBar, -1);
             EXPECT_EQ(r.ParaBar, -1);
             EXPECT_EQ(r.StatusBar, 0);
             EXPECT_EQ(r.Ruler, -1);
             EXPECT_EQ(r.Landscape, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder own;
        ResetSharedState();
        MessageScript msgs;
        // Starts at 1 so that the 2 expected after the call can only come from the successful
        // save.
        LeagueConst.PrintIniState = 1;
        PrintoutNo = static_cast<int16_t>(c.kind);
        // What the print dialog and the page breaks keep in PrintIni goes to the file as it is.
        PrintIni = decodePrintIniRec(defaultsOf(c.kind, 12));
        // These four fields are not the editor's. The save has to build on the PrintIni in memory,
        // because a record started afresh would lose them.
        PrintIni.PrinterName = QStringLiteral("Front Desk");
        PrintIni.Copies = 3;
        PrintIni.Break1 = 44;
        PrintIni.Break1Set = 1;
        FakeSettingsEditor ed;
        c.change(ed);

        EXPECT_TRUE(SaveRtPrintIni(ed));

        // There was no file before, so the save makes one that ends with this record; the records
        // in front exist only as filler.
        ASSERT_EQ(fileBytes(kFile).size(), 256 * c.kind);
        const PrintIniRec stored = decodePrintIniRec(record(c.kind));
        EXPECT_EQ(encodePrintIniRec(stored), encodePrintIniRec(PrintIni));
        c.check(stored);
        EXPECT_EQ(stored.PrinterName.trimmed(), QStringLiteral("Front Desk"));
        EXPECT_EQ(stored.Copies, 3);
        EXPECT_EQ(stored.Break1, 44);
        EXPECT_EQ(stored.Break1Set, 1);
        EXPECT_EQ(LeagueConst.PrintIniState, 2);
        EXPECT_TRUE(msgs.prompts().isEmpty());
    }
}

// With skip set, reading the editor back does nothing and still reports success, so callers do not
// take it for a failed write.
TEST_F(PrintSettingsTest, ReadBackIsSkippedAfterTheDocumentWasReplaced)
{
    PrintoutNo = 5;
    LeagueConst.PrintIniState = 1;
    writeFileBytes(kFile, QByteArray(1024, '\0') + defaultsOf(5, 12));
    const QByteArray before = fileBytes(kFile);
    PrintIni = decodePrintIniRec(defaultsOf(5, 12));
    FakeSettingsEditor ed;
    ed.skip = true;
    // Size 20 and zoom 200 differ from the stored 10 and 100, so any value taken from the editor
    // would show in the file or in PrintIni.
    ed.size = 20;
    ed.zoomPercent = 200;

    EXPECT_TRUE(SaveRtPrintIni(ed));

    EXPECT_EQ(fileBytes(kFile), before);
    EXPECT_EQ(PrintIni.FontSize, 10);
    // State 1 has to survive, since no record was written that could make the settings valid.
    EXPECT_EQ(LeagueConst.PrintIniState, 1);
}

// Reads a file that this code did not write, which guards against an encoder and a decoder that
// agree with each other on a wrong layout.
TEST_F(PrintSettingsTest, HandWrittenFileReadsToItsValues)
{
    // QFile::copy refuses to replace an existing file, so this relies on the league folder being
    // new.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TNX_FIXTURES_DIR "/print-settings/PrintIniNx.Ini"), kFile));

    PrintoutNo = 1;
    ASSERT_TRUE(GetPrintIni());
    EXPECT_EQ(PrintIni.FontName, QStringLiteral("Arial") + QString(25, u' '));
    EXPECT_EQ(PrintIni.FontSize, 12);
    EXPECT_EQ(PrintIni.Bold, 1);
    EXPECT_EQ(PrintIni.LineSpacing, 110);
    EXPECT_EQ(PrintIni.MarginTop, 720);
    EXPECT_EQ(PrintIni.MarginBottom, 1440);
    EXPECT_EQ(PrintIni.MarginLeft, 540);
    EXPECT_EQ(PrintIni.MarginRight, 540);
    EXPECT_EQ(PrintIni.Copies, 2);
    EXPECT_EQ(PrintIni.PausePages, 1);
    EXPECT_EQ(PrintIni.Break1, 50);
    EXPECT_EQ(PrintIni.Break1Set, 1);
    EXPECT_EQ(PrintIni.PageWidth, 12240);
    EXPECT_EQ(PrintIni.PageHeight, 20160);
    EXPECT_EQ(PrintIni.StatusBar, 0);
    EXPECT_EQ(PrintIni.PrinterName.trimmed(), QStringLiteral("HP LaserJet 4"));
    EXPECT_EQ(PrintIni.PrintInSequence, 1);
    EXPECT_EQ(PrintIni.Zoom, 150);
    EXPECT_EQ(PrintIni.WasRtf, -1);
    EXPECT_EQ(PrintIni.Landscape, 0);

    PrintoutNo = 2;
    ASSERT_TRUE(GetPrintIni());
    // A copy of the record with the defaults set over it equals the record itself, so every field
    // that has a default already held it. The printer is checked apart because it has none.
    PrintIniRec general = PrintIni;
    SetPrintIniDefaults(general, 2, 12);
    EXPECT_EQ(encodePrintIniRec(PrintIni), encodePrintIniRec(general));
    EXPECT_EQ(PrintIni.PrinterName.trimmed(), QStringLiteral("PDF"));

    PrintoutNo = 3;
    ASSERT_TRUE(GetPrintIni());
    EXPECT_EQ(PrintIni.FontSize, 9);
    EXPECT_EQ(PrintIni.LineSpacing, 102);
    EXPECT_EQ(PrintIni.Underline, 1);
    EXPECT_EQ(PrintIni.PageWidth, 15840);
    EXPECT_EQ(PrintIni.PageHeight, 12240);
    EXPECT_EQ(PrintIni.Landscape, 1);
    EXPECT_EQ(PrintIni.ParaBar, 0);
    EXPECT_EQ(PrintIni.TextOption, 3);
    EXPECT_EQ(PrintIni.Break2, 38);
    EXPECT_EQ(PrintIni.Break2Set, 2);
    EXPECT_EQ(PrintIni.Zoom, 75);
    EXPECT_EQ(PrintIni.Reserved42.toHex(), QByteArray("abcdef01"));
    EXPECT_EQ(PrintIni.Reserved62.toHex(), QByteArray("7f80"));
    // The last byte of the reserved block, at 128 + 119 = 247 in the record. A block read too
    // short or shifted by one would give another value here.
    EXPECT_EQ(PrintIni.Reserved128.at(119), char(119));
    EXPECT_FALSE(PrintIniDamaged(PrintIni, 3));

    // A kind past the end reads as zero bytes; the file stays as it was.
    PrintoutNo = 4;
    ASSERT_TRUE(GetPrintIni());
    EXPECT_EQ(encodePrintIniRec(PrintIni), QByteArray(256, '\0'));
    EXPECT_EQ(fileBytes(kFile).size(), 768);
}

// A missing file is not an error: reads succeed and give 256 zero bytes. None of the reading calls
// may create it, as an empty or partial file would later pass for the league's settings.
TEST_F(PrintSettingsTest, ReadingNeverCreatesTheFile)
{
    PrintoutNo = 6;
    EXPECT_TRUE(GetPrintIni());
    EXPECT_EQ(encodePrintIniRec(PrintIni), QByteArray(256, '\0'));
    PrintIniRec rec;
    EXPECT_TRUE(ReadPrintIniRecord(15, rec));
    (void)PrintPageOf(3);
    FakeSettingsEditor ed;
    LoadRtPrintIni(ed);
    EXPECT_FALSE(QFile::exists(kFile));
}

TEST_F(PrintSettingsTest, FailedWriteIsToldOnceAndRebuildsEverythingNextTime)
{
    struct Case {
        const char* what;
        // The lambdas hold a reference to the one editor declared above, so the loop resets that
        // object by assignment instead of making a new one.
        std::function<bool()> run;
        bool builtIn; // the editor fell back on its built-in settings
    };
    FakeSettingsEditor ed;
    const Case cases[] = {
        {"defaults of one kind", [&] { return SetIniDefaults(ed); }, true},
        {"defaults of every kind", [&] { LeagueConst.PrintIniState = 1; return SetIniDefaults(ed); }, true},
        {"record put", [] { return PutPrintIni(); }, false},
        {"editor read back", [&] { return SaveRtPrintIni(ed); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder own;
        ResetSharedState();
        // Set before every run. The case that needs state 1 therefore sets it inside its own
        // lambda, after this line.
        LeagueConst.PrintIniState = 2;
        PrintoutNo = 3;
        ed = FakeSettingsEditor{};
        // A folder cannot be opened as a file, and with something inside it cannot simply be
        // removed either. Unlike permissions this also stops root.
        ASSERT_TRUE(QDir().mkpath(kFile + QStringLiteral("/inside"))); // a folder where the file should be
        MessageScript msgs;

        EXPECT_FALSE(c.run());

        // Comparing the whole list proves that the failure was told exactly once, although a
        // failed write can pass through several of these functions.
        EXPECT_EQ(msgs.prompts(), QStringList{kFailure});
        EXPECT_EQ(msgs.lastButtons(), 0);
        // State 1 carries the failure forward: the next SetIniDefaults then writes all 40 records
        // instead of trusting the file.
        EXPECT_EQ(LeagueConst.PrintIniState, 1);
        EXPECT_EQ(ed.builtInCount, c.builtIn ? 1 : 0);
        EXPECT_TRUE(ed.textVisible);
        EXPECT_TRUE(QFileInfo(kFile).isDir());
    }

    // A league folder that cannot be written to: permissions bind only an unprivileged user, so
    // under root the save runs in a child that has given up its rights.
    {
        TempLeagueFolder own;
        ResetSharedState();
        LeagueConst.PrintIniState = 2;
        PrintoutNo = 3;
        const QString here = own.path();
        const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        // The work may run in a child process, where changes to globals and to the message list
        // stay behind. Only the return code and the bytes in told come back, so everything to be
        // checked has to go through them.
        const tnxtest::UnprivilegedRun run = tnxtest::runUnprivileged({here}, [&](QByteArray& told) {
            // Without the write right no file can be created in the folder. Code 3 tells a failed
            // preparation apart from 0, a wrong result, and 1, the expected one.
            if (!QFile::setPermissions(here, QFile::ReadOwner | QFile::ExeOwner))
                return 3;
            MessageScript msgs;
            const bool saved = SetIniDefaults();
            told = msgs.prompts().join(u'|').toUtf8();
            const bool reset = LeagueConst.PrintIniState == 1;
            QFile::setPermissions(here, writable);
            return !saved && reset ? 1 : 0;
        });
        // Repeated here for a run that ended before it could restore the rights. It comes before
        // the assertions, so the folder can be deleted even when one of them ends the test.
        QFile::setPermissions(here, writable);
        ASSERT_TRUE(run.ran) << "could not give the folder away or give up root rights";
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(QString::fromUtf8(run.output), kFailure);
        EXPECT_FALSE(QFile::exists(QDir(here).filePath(kFile)));
    }
}

// With kind 0 or -1 there is no record to work on. The calls that use PrintoutNo treat this as
// nothing to do and return true, while the two that take a record number return false.
TEST_F(PrintSettingsTest, NoPrintoutKindTouchesNothing)
{
    for (int16_t kind : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(kind);
        TempLeagueFolder own;
        ResetSharedState();
        // SetIniDefaults otherwise deletes the old file; here even that step has to be left out.
        writeFileBytes(QStringLiteral("PrintIni.Ini"), "obsolete");
        // State 1 is the harder start, because it asks for all 40 records to be written.
        LeagueConst.PrintIniState = 1;
        PrintoutNo = kind;
        // Shows that GetPrintIni leaves the record in memory alone instead of filling it with zero
        // bytes.
        PrintIni.FontName = QStringLiteral("Marker");
        FakeSettingsEditor ed;
        ed.textVisible = false;
        ed.size = 14;
        MessageScript msgs;

        EXPECT_TRUE(GetPrintIni());
        EXPECT_TRUE(PutPrintIni());
        EXPECT_TRUE(SetIniDefaults(ed));
        EXPECT_TRUE(SetIniDefaults());
        EXPECT_FALSE(CheckDefaults(ed));
        LoadRtPrintIni(ed);
        EXPECT_TRUE(SaveRtPrintIni(ed));
        PrintIniRec rec;
        EXPECT_FALSE(ReadPrintIniRecord(kind, rec));
        EXPECT_FALSE(WritePrintIniRecord(kind, rec));

        EXPECT_FALSE(QFile::exists(kFile));
        EXPECT_FALSE(QFile::exists(QStringLiteral("Constant.Tqk")));
        EXPECT_TRUE(QFile::exists(QStringLiteral("PrintIni.Ini")));
        EXPECT_EQ(PrintIni.FontName, QStringLiteral("Marker"));
        EXPECT_EQ(LeagueConst.PrintIniState, 1);
        EXPECT_EQ(ed.size, 14);
        EXPECT_EQ(ed.builtInCount, 0);
        // The one visible effect: the text was hidden before the calls and has to be shown again
        // even though no settings were applied.
        EXPECT_TRUE(ed.textVisible);
        EXPECT_TRUE(msgs.prompts().isEmpty());
    }
}

// Writes far past the end of a file that holds one record. Record 1 must stay, and the 13 records
// between are filled with zero bytes.
TEST_F(PrintSettingsTest, ScorersPrinterChoiceGoesToRecordFifteen)
{
    writeFileBytes(kFile, defaultsOf(1, 12));
    PrintoutNo = 15;
    ASSERT_TRUE(GetPrintIni());
    // Record 15 lies past the end and was read as zero bytes, so the other fields need their
    // defaults before the record is written.
    SetPrintIniDefaults(PrintIni, 15, 12);
    PrintIni.PrinterName = QStringLiteral("Lane Desk");

    EXPECT_TRUE(PutPrintIni());

    const QByteArray bytes = fileBytes(kFile);
    ASSERT_EQ(bytes.size(), 15 * 256);
    EXPECT_EQ(bytes.left(256), defaultsOf(1, 12));
    EXPECT_EQ(bytes.mid(256, 13 * 256), QByteArray(13 * 256, '\0'));
    // The printer name starts at byte 98 of the record and is 30 wide, here 9 letters and 21
    // blanks.
    EXPECT_EQ(bytes.mid(14 * 256 + 98, 30), QByteArray("Lane Desk") + QByteArray(21, ' '));
}

TEST_F(PrintSettingsTest, PageLayoutTakesTheKindsSettings)
{
    // The schedule of a 26-team league: from the record the editor wrote, and from the defaults
    // while the league keeps no settings of its own.
    NumTeams = 26;
    PrintoutNo = 3;
    ASSERT_TRUE(SetIniDefaults());
    // State 2 takes the record just written and state 1 works from the defaults; both have to give
    // the same page.
    for (int16_t state : {int16_t(2), int16_t(1)}) {
        SCOPED_TRACE(state);
        LeagueConst.PrintIniState = state;
        const PrintPageSettings s = PrintPageOf(3);
        EXPECT_TRUE(s.landscape);
        EXPECT_EQ(s.pageWidth, 15840);
        EXPECT_EQ(s.pageHeight, 12240);
        EXPECT_EQ(s.fontSize, 9);
        EXPECT_EQ(s.fontName, QStringLiteral("Courier New"));
        EXPECT_EQ(s.lineSpacing, 102);
        EXPECT_TRUE(s.underline);
    }
    // The state is still 1 after the loop and record 3 in the file is still landscape. The
    // portrait result therefore shows that the defaults follow the current number of teams and the
    // file is not used.
    NumTeams = 24;
    EXPECT_FALSE(PrintPageOf(3).landscape);
    EXPECT_EQ(PrintPageOf(3).pageWidth, 12240);

    // A record of the league's own is taken as it stands; a damaged one gives the defaults.
    LeagueConst.PrintIniState = 2;
    PrintIniRec own = decodePrintIniRec(defaultsOf(1, 24));
    // A valid value unlike the default 360, used to tell whether the league's record or the
    // defaults were taken.
    own.MarginLeft = 720;
    own.Underline = 1;
    // Zero copies and a zoom of 1000 do not count as damage. Each is replaced on its own, by 1 and
    // 100, and the margin of 720 stays.
    own.Copies = 0;
    own.Zoom = 1000;
    own.PrinterName = QStringLiteral("  Office  ");
    ASSERT_TRUE(WritePrintIniRecord(1, own));
    PrintPageSettings s = PrintPageOf(1);
    EXPECT_EQ(s.marginLeft, 720);
    EXPECT_FALSE(s.underline); // never on the standing sheet
    EXPECT_EQ(s.copies, 1);
    EXPECT_EQ(s.zoom, 100);
    EXPECT_EQ(s.printerName, QStringLiteral("Office"));
    own.MarginTop = 0;
    ASSERT_TRUE(WritePrintIniRecord(1, own));
    s = PrintPageOf(1);
    // One damaged margin discards the whole record: the valid left margin of 720 goes back to 360
    // as well.
    EXPECT_EQ(s.marginLeft, 360);
    EXPECT_EQ(s.marginTop, 360);

    // No kind yet: the general defaults.
    s = PrintPageOf(0);
    EXPECT_EQ(s.pageWidth, 12240);
    EXPECT_EQ(s.pageHeight, 15840);
    EXPECT_EQ(s.marginBottom, 720);
    EXPECT_EQ(s.fontSize, 10);
    EXPECT_EQ(s.lineSpacing, 98);
}

// Follows LoadPrintSettingsAtStart through its choices. Only state 2 with an undamaged record
// leaves the file alone; in the other cases defaults are written first and then applied, for every
// kind in state 1 and for kind 5 otherwise.
TEST_F(PrintSettingsTest, EditorStartTakesTheRecordOrWritesTheDefaultsFirst)
{
    struct Case {
        const char* what;
        int16_t state;
        bool file;
        // A margin of 0 damages the record, and 500 is valid but not the default. The value has no
        // effect in the case without a file.
        float storedLeft; // left margin of record 5 in the file
        qint64 sizeAfter;
        double appliedLeft;
    };
    const Case cases[] = {
        {"valid file is only read", 2, true, 500, 5 * 256, 500},
        {"damaged record is written again", 2, true, 0, 5 * 256, 360},
        {"state 2 without a file writes the shown kind", 2, false, 0, 5 * 256, 360},
        {"state 1 writes every kind", 1, true, 500, 40 * 256, 360},
        {"any other state counts as not valid", 0, true, 500, 5 * 256, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder own;
        ResetSharedState();
        LeagueConst.PrintIniState = c.state;
        PrintoutNo = 5;
        PrintIniRec stored = decodePrintIniRec(defaultsOf(5, 12));
        stored.MarginLeft = c.storedLeft;
        if (c.file)
            writeFileBytes(kFile, QByteArray(4 * 256, '\0') + encodePrintIniRec(stored));
        const QByteArray before = fileBytes(kFile);
        FakeSettingsEditor ed;
        ed.selection = false;

        LoadPrintSettingsAtStart(ed);

        EXPECT_EQ(fileBytes(kFile).size(), c.sizeAfter);
        // True for the first case only, the one where nothing may be written. Its size alone would
        // not show a rewrite, since the second case ends with the same 5 records.
        if (c.state == 2 && c.file && c.storedLeft != 0) {
            EXPECT_EQ(fileBytes(kFile), before);
        }
        EXPECT_EQ(ed.geometry.left, c.appliedLeft);
        EXPECT_EQ(PrintIni.MarginLeft, c.appliedLeft);
        EXPECT_FALSE(ed.selection);
        EXPECT_TRUE(ed.textVisible);
    }
}

// Closing saves the settings and then the configuration, whose state field tells the next start
// whether the file can be used. With RetCode 275 neither is written.
TEST_F(PrintSettingsTest, EditorClosingKeepsTheSettingsUnlessFormattingOnly)
{
    struct Case {
        const char* what;
        int16_t retCode;
        bool blocked;
        // For the blocked case this is 1: the configuration is saved although the settings failed,
        // so that the next start writes every record again.
        int16_t stateOnDisk; // -1: the configuration was not written
    };
    const Case cases[] = {
        {"closing", 0, false, 2},
        {"formatting pass", 275, false, -1},
        {"settings cannot be written", 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder own;
        ResetSharedState();
        MessageScript msgs;
        LeagueConst.PrintIniState = 1;
        RetCode = c.retCode;
        PrintoutNo = 8;
        PrintIni = decodePrintIniRec(defaultsOf(8, 12));
        if (c.blocked) {
            ASSERT_TRUE(QDir().mkpath(kFile + QStringLiteral("/inside")));
        }
        FakeSettingsEditor ed;
        // Differs from the default 100, so record 8 can hold 85 only if the editor was read back.
        ed.zoomPercent = 85;

        SavePrintSettingsAtClose(ed);

        if (c.stateOnDisk < 0) {
            EXPECT_FALSE(QFile::exists(kFile));
            EXPECT_FALSE(QFile::exists(QStringLiteral("Constant.Tqk")));
            EXPECT_EQ(LeagueConst.PrintIniState, 1);
            // There is no configuration file to look into in this case, and the size check below
            // would fail.
            continue;
        }
        const QByteArray config = fileBytes(QStringLiteral("Constant.Tqk"));
        // Guards the index that follows. The state takes bytes 570 and 571 with the low byte
        // first, so for the small values used here byte 570 alone is enough.
        ASSERT_GE(config.size(), 572);
        EXPECT_EQ(int(config[570]), c.stateOnDisk);
        EXPECT_EQ(LeagueConst.PrintIniState, c.stateOnDisk);
        if (c.blocked) {
            EXPECT_EQ(msgs.prompts(), QStringList{kFailure});
        } else {
            EXPECT_EQ(decodePrintIniRec(record(8)).Zoom, 85);
            EXPECT_TRUE(msgs.prompts().isEmpty());
        }
    }
}

// The two resets choose their own extent and do not go by the current state. Each block therefore
// starts from the state that would lead SetIniDefaults to do the opposite.
TEST_F(PrintSettingsTest, PageOptionsSetThisOrEveryPrintoutBackToItsDefaults)
{
    std::mt19937 rng(24);
    QByteArray old;
    for (int n = 1; n <= 40; ++n)
        old += randomRecord(rng);
    // Set once for both blocks, as the globals are not reset between them.
    PrintoutNo = 22;

    {
        SCOPED_TRACE("this page");
        writeFileBytes(kFile, old);
        LeagueConst.PrintIniState = 1;
        MessageScript msgs;
        FakeSettingsEditor ed;
        EXPECT_TRUE(ResetThisPrintoutsSettings(ed));
        const QByteArray now = fileBytes(kFile);
        // Record 22 covers bytes 5376 to 5631. The noise before and after it has to be untouched,
        // although state 1 otherwise means writing every record.
        EXPECT_EQ(now.left(21 * 256), old.left(21 * 256));
        EXPECT_EQ(now.mid(21 * 256, 256), defaultsOf(22, 12, old.mid(21 * 256, 256)));
        EXPECT_EQ(now.mid(22 * 256), old.mid(22 * 256));
        EXPECT_EQ(LeagueConst.PrintIniState, 2);
        // Kind 22 has 8-point type by default, so the editor received the new record and not just
        // the file.
        EXPECT_EQ(ed.size, 8);
        EXPECT_TRUE(msgs.prompts().isEmpty());
    }
    {
        SCOPED_TRACE("all pages");
        writeFileBytes(kFile, old);
        LeagueConst.PrintIniState = 2;
        MessageScript msgs;
        FakeSettingsEditor ed;
        EXPECT_TRUE(ResetAllPrintoutsSettings(ed));
        const QByteArray now = fileBytes(kFile);
        for (int n = 1; n <= 40; ++n)
            EXPECT_EQ(now.mid((n - 1) * 256, 256), defaultsOf(n, 12, old.mid((n - 1) * 256, 256))) << n;
        // The state changes from 2 to 1 here and stays there, the same end as a first use that
        // writes every kind.
        EXPECT_EQ(LeagueConst.PrintIniState, 1);
        EXPECT_EQ(msgs.prompts(), QStringList{QStringLiteral("All pages have been reset to thie default vaules")});
        EXPECT_EQ(msgs.lastButtons(), 0);
    }
}
