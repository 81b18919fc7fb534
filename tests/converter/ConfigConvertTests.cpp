// The configuration record of the older editions in the current layout, checked byte by byte
// against this file's own map (old offset, kind, width -> new offset, width), kept apart from the
// converter's on purpose; the alternate-sheet recipe; the companions that are only there
// sometimes.
#include "converter/ConfigConvert.h"

#include "ConverterTestSupport.h"

#include "platform/Files.h"
#include "platform/RecordCodec.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace conv;

namespace {

// One field of the configuration record, with offsets and widths in bytes. Numbers keep their
// width, while a text may be wider in the new record and is then padded with blanks.
struct MapRow {
    int oldOffset;
    char kind; // 'I' Integer, 'S' Single, 'T' text
    int oldWidth;
    int newOffset;
    int newWidth;
};

// Every old field carried as it is. Not here: the high-game bonus bytes at 234, the upload
// password at 711 and the marks at 342, 344 and 394 (their own tests below). The viewer at 258
// holds a keyword in the fixture, so it is carried as it is.
const MapRow kMap[] = {
    {   0, 'T', 25,    0, 30},
    {  25, 'T', 15,   30, 15},
    {  40, 'T', 20,   45, 25},
    {  60, 'T', 20,   70, 25},
    {  80, 'T', 20,   95, 25},
    { 100, 'T', 20,  120, 25},
    { 120, 'T', 20,  145, 25},
    { 140, 'T', 14,  170, 14},
    { 154, 'T', 14,  184, 14},
    { 168, 'T', 14,  198, 14},
    { 182, 'T', 14,  212, 14},
    { 196, 'I',  2,  268,  2},
    { 238, 'I',  2,  538,  2},
    { 240, 'I',  2,  540,  2},
    { 242, 'I',  2,  542,  2},
    { 244, 'I',  2,  554,  2},
    { 246, 'I',  2,  556,  2},
    { 248, 'I',  2,  558,  2},
    { 250, 'I',  2,  400,  2},
    { 252, 'I',  2,  560,  2},
    { 254, 'I',  2,  330,  2},
    { 256, 'I',  2,  550,  2},
    { 258, 'T', 48,  340, 60},
    { 306, 'I',  2,  552,  2},
    { 308, 'I',  2,  566,  2},
    { 310, 'I',  2,  568,  2},
    { 312, 'I',  2,  402,  2},
    { 314, 'I',  2,  514,  2},
    { 316, 'I',  2, 1018,  2},
    { 318, 'I',  2,  628,  2},
    { 320, 'I',  2,  544,  2},
    { 322, 'I',  2,  476,  2},
    { 328, 'I',  2,  478,  2},
    { 330, 'I',  2,  312,  2},
    { 332, 'I',  2,  314,  2},
    { 334, 'I',  2,  266,  2},
    { 336, 'I',  2,  564,  2},
    { 338, 'I',  2, 1020,  2},
    { 340, 'I',  2,  270,  2},
    { 346, 'I',  2,  276,  2},
    { 348, 'I',  2,  278,  2},
    { 350, 'I',  2,  338,  2},
    { 352, 'I',  2,  274,  2},
    { 354, 'I',  2,  318,  2},
    { 356, 'S',  4,  284,  4},
    { 360, 'I',  2,  288,  2},
    { 362, 'S',  4,  290,  4},
    { 366, 'I',  2,  294,  2},
    { 368, 'S',  4,  296,  4},
    { 372, 'I',  2,  300,  2},
    { 374, 'I',  2,  302,  2},
    { 376, 'I',  2,  304,  2},
    { 378, 'I',  2,  306,  2},
    { 380, 'I',  2,  524,  2},
    { 382, 'I',  2,  320,  2},
    { 386, 'I',  2,  332,  2},
    { 388, 'I',  2,  280,  2},
    { 390, 'I',  2,  282,  2},
    { 396, 'I',  2,  562,  2},
    { 398, 'I',  2,  526,  2},
    { 400, 'I',  2,  626,  2},
    { 402, 'I',  2,  308,  2},
    { 404, 'I',  2,  310,  2},
    { 406, 'I',  2,  334,  2},
    { 408, 'I',  2,  336,  2},
    { 410, 'I',  2,  316,  2},
    { 412, 'I',  2,  570,  2},
    { 414, 'I',  2,  572,  2},
    { 416, 'I',  2,  520,  2},
    { 418, 'I',  2,  522,  2},
    { 420, 'I',  2,  420,  2},
    { 422, 'I',  2,  428,  2},
    { 424, 'I',  2,  430,  2},
    { 428, 'I',  2,  632,  2},
    { 430, 'I',  2,  596,  2},
    { 432, 'I',  2,  598,  2},
    { 434, 'I',  2,  600,  2},
    { 440, 'I',  2,  630,  2},
    { 442, 'I',  2,  498,  2},
    { 444, 'I',  2,  480,  2},
    { 446, 'I',  2,  444,  2},
    { 448, 'I',  2,  496,  2},
    { 450, 'I',  2,  404,  2},
    { 452, 'I',  2,  436,  2},
    { 454, 'I',  2,  610,  2},
    { 456, 'I',  2,  414,  2},
    { 458, 'I',  2,  466,  2},
    { 460, 'I',  2,  446,  2},
    { 462, 'I',  2,  472,  2},
    { 464, 'I',  2,  438,  2},
    { 466, 'I',  2,  416,  2},
    { 468, 'I',  2,  408,  2},
    { 470, 'I',  2,  434,  2},
    { 472, 'I',  2,  432,  2},
    { 474, 'I',  2,  474,  2},
    { 476, 'I',  2,  612,  2},
    { 478, 'I',  2,  614,  2},
    { 480, 'I',  2,  616,  2},
    { 482, 'I',  2,  618,  2},
    { 484, 'I',  2,  620,  2},
    { 486, 'I',  2,  622,  2},
    { 488, 'I',  2,  512,  2},
    { 490, 'I',  2,  448,  2},
    { 492, 'I',  2,  272,  2},
    { 494, 'I',  2,  442,  2},
    { 496, 'I',  2,  546,  2},
    { 498, 'I',  2,  406,  2},
    { 500, 'I',  2,  322,  2},
    { 502, 'I',  2,  324,  2},
    { 514, 'I',  2,  624,  2},
    { 516, 'S',  4,  410,  4},
    { 520, 'I',  2,  422,  2},
    { 522, 'I',  2,  426,  2},
    { 524, 'I',  2, 1022,  2},
    { 526, 'I',  2,  488,  2},
    { 528, 'I',  2,  490,  2},
    { 530, 'I',  2,  450,  2},
    { 532, 'I',  2,  452,  2},
    { 534, 'I',  2,  454,  2},
    { 536, 'I',  2,  456,  2},
    { 538, 'I',  2,  458,  2},
    { 540, 'I',  2,  460,  2},
    { 542, 'I',  2,  462,  2},
    { 544, 'I',  2,  492,  2},
    { 546, 'I',  2,  494,  2},
    { 550, 'I',  2, 1010,  2},
    { 562, 'I',  2,  528,  2},
    { 564, 'I',  2,  530,  2},
    { 566, 'I',  2,  506,  2},
    { 568, 'I',  2,  508,  2},
    { 570, 'I',  2,  510,  2},
    { 572, 'I',  2,  582,  2},
    { 574, 'I',  2,  574,  2},
    { 576, 'I',  2,  576,  2},
    { 578, 'I',  2,  578,  2},
    { 580, 'I',  2,  580,  2},
    { 582, 'I',  2,  532,  2},
    { 584, 'I',  2,  534,  2},
    { 586, 'I',  2,  424,  2},
    { 588, 'I',  2, 1014,  2},
    { 590, 'I',  2,  536,  2},
    { 592, 'I',  2,  440,  2},
    { 594, 'I',  2,  464,  2},
    { 596, 'I',  2,  468,  2},
    { 598, 'I',  2,  502,  2},
    { 600, 'I',  2,  482,  2},
    { 602, 'I',  2,  656,  2},
    { 604, 'I',  2,  470,  2},
    { 606, 'I',  2,  484,  2},
    { 608, 'I',  2,  486,  2},
    { 610, 'I',  2,  504,  2},
    { 612, 'I',  2,  548,  2},
    { 614, 'I',  2,  998,  2},
    { 616, 'I',  2, 1000,  2},
    { 618, 'I',  2, 1002,  2},
    { 620, 'I',  2,  938,  2},
    { 622, 'I',  2,  940,  2},
    { 624, 'S',  4,  942,  4},
    { 628, 'S',  4,  946,  4},
    { 632, 'S',  4,  950,  4},
    { 636, 'S',  4,  954,  4},
    { 640, 'S',  4,  958,  4},
    { 644, 'I',  2,  962,  2},
    { 648, 'S',  4,  964,  4},
    { 652, 'S',  4,  968,  4},
    { 672, 'I',  2, 1024,  2},
    { 674, 'I',  2, 1016,  2},
    { 678, 'I',  2,  516,  2},
    { 680, 'I',  2,  518,  2},
    { 682, 'I',  2,  936,  2},
    { 684, 'I',  2, 1004,  2},
    { 686, 'I',  2,  634,  2},
    { 688, 'S',  4, 1006,  4},
    { 694, 'I',  2, 1012,  2},
    { 696, 'I',  2,  972,  2},
    { 726, 'T', 10,  246, 10},
    { 736, 'T', 10,  256, 10},
    { 746, 'T', 20,  978, 20},
    { 766, 'T', 20,  666, 20},
    { 786, 'T', 20,  686, 20},
    { 806, 'T', 10,  706, 10},
    { 816, 'T', 10,  716, 10},
    { 826, 'T', 20,  726, 20},
    { 846, 'T', 20,  746, 20},
    { 866, 'T', 20,  766, 20},
    { 886, 'T', 20,  786, 20},
    { 906, 'T', 20,  806, 20},
    { 926, 'T', 20,  826, 20},
    { 946, 'T', 20,  846, 20},
    { 966, 'T', 20,  866, 20},
    { 986, 'T', 15,  886, 20},
    {1001, 'T', 15,  906, 20},
    {1016, 'T', 10,  926, 10},
    {1126, 'I',  2,  418,  2},
    {1130, 'S',  4,  584,  4},
    {1134, 'S',  4,  588,  4},
    {1138, 'S',  4,  592,  4},
    {1166, 'I',  2,  658,  2},
    {1168, 'I',  2,  660,  2},
    {1170, 'I',  2,  662,  2},
    {1172, 'I',  2,  664,  2},
    {1174, 'I',  2,  644,  2},
    {1176, 'I',  2,  646,  2},
    {1178, 'I',  2,  648,  2},
    {1180, 'I',  2,  650,  2},
    {1182, 'I',  2,  652,  2},
    {1184, 'I',  2,  654,  2},
    {1186, 'I',  2,  636,  2},
    {1188, 'I',  2,  638,  2},
    {1190, 'I',  2,  640,  2},
    {1192, 'I',  2,  642,  2},
    {1194, 'I',  2,  500,  2},
};

// Makes a text that names its own origin, so two swapped fields cannot pass for each other. Offset
// 25 with width 15 gives t25abcdefghijkl: three characters of tag and twelve letters.
QByteArray tagOf(const MapRow& row)
{
    // A text that fills its old width: "t<offset>" then letters.
    QByteArray tag = "t" + QByteArray::number(row.oldOffset);
    // Letters start over after z, so any width can be filled.
    for (char c = 'a'; tag.size() < row.oldWidth; c = c == 'z' ? 'a' : char(c + 1))
        tag += c;
    // Cuts the tag if it is longer than the field. The narrowest texts of the map are 10 wide and
    // the longest tag, such as t1016, has 5 characters, so no offset is lost.
    return tag.left(row.oldWidth);
}

// The fixture: every old Integer holds its offset, every Single its offset + 0.5, every text a tag.
QByteArray offsetFilled()
{
    // Bytes outside the map stay zero. Whatever turns up non-zero outside the mapped places of the
    // new record was therefore put there by the converter or carried to the wrong place.
    QByteArray old(kOldConstantSize, '\0');
    // The Integer at 196 holds 196 and the Single at 356 holds 356.5. The half tells a Single from
    // an Integer and is exact in binary, so the values can later be compared for equality. The
    // viewer at 258 gets a keyword instead of a tag, because a text that is not one would be
    // replaced.
    for (const MapRow& row : kMap) {
        if (row.kind == 'I')
            plat::putInt16(old, row.oldOffset, int16_t(row.oldOffset));
        else if (row.kind == 'S')
            plat::putSingle(old, row.oldOffset, float(row.oldOffset) + 0.5f);
        else if (row.oldOffset == 258)
            plat::putBytes(old, row.oldOffset, row.oldWidth, QByteArray("TO PRINTER").leftJustified(row.oldWidth, ' '));
        else
            plat::putBytes(old, row.oldOffset, row.oldWidth, tagOf(row));
    }
    return old;
}

TEST(ConfigConvert, EveryCarriedFieldLandsOnItsNewPlace)
{
    const ConstantConversion c = ConvertConstantRec(offsetFilled());
    const QByteArray& rec = c.record;
    // An assertion that stops the test, since the checks below index straight into the record.
    ASSERT_EQ(rec.size(), 2048);
    // Notes which bytes of the new record are accounted for. The loop at the end uses it to find
    // stray writes, which the field checks alone would miss.
    std::vector<bool> covered(2048, false);
    for (const MapRow& row : kMap) {
        SCOPED_TRACE(row.oldOffset);
        for (int i = 0; i < row.newWidth; ++i)
            covered[size_t(row.newOffset + i)] = true;
        if (row.kind == 'I') {
            // The value read at the new place must be the old offset: the field from 196 is read
            // at 268 and has to be 196. A wrong value thus names the old field that landed there.
            EXPECT_EQ(plat::getInt16(rec, row.newOffset), row.oldOffset);
        } else if (row.kind == 'S') {
            EXPECT_EQ(plat::getSingle(rec, row.newOffset), float(row.oldOffset) + 0.5f);
        } else {
            // The old text is padded to the new width. The first field goes from 25 to 30, so its
            // tag is followed by five blanks; the viewer goes from 48 to 60.
            const QByteArray expected =
                (row.oldOffset == 258 ? QByteArray("TO PRINTER") : tagOf(row)).leftJustified(row.newWidth, ' ');
            EXPECT_EQ(rec.mid(row.newOffset, row.newWidth), expected);
        }
    }
    // The viewer was kept, so there is no replaced editor to report.
    EXPECT_EQ(c.editorWas, "");

    // The rest of the record.
    EXPECT_EQ(rec.mid(974, 4), QByteArray(4, '\0'));
    // Both ends are inclusive: 1044 to 1157 is 114 bytes, hence the + 1.
    EXPECT_EQ(rec.mid(1044, 1157 - 1044 + 1), QByteArray(1157 - 1044 + 1, '\0'));
    EXPECT_EQ(rec.mid(226, 20), QByteArray(20, '\0'));
    EXPECT_EQ(rec.mid(1040, 4), QByteArray(4, '\0'));
    // The tail is blank and not zero: 2048 - 1158 = 890 spaces. This is why the last loop stops
    // before 1158.
    EXPECT_EQ(rec.mid(1158), QByteArray(2048 - 1158, ' '));
    EXPECT_EQ(rec.mid(1028, 12), QByteArray(12, ' ')) << "the password is never in the record";
    // The fixture is zero wherever the map has no row, and no row leads to 1026, so this 1 is set
    // by the converter and not carried over.
    EXPECT_EQ(plat::getInt16(rec, 1026), 1) << "colour standings";
    // The fields at 326, 328 and 602 to 608 are listed by their first byte alone. Their second
    // bytes stay uncovered and must be zero in the loop below.
    for (int at : {1026, 1027, 1028, 1039, 326, 328, 602, 604, 606, 608})
        covered[size_t(at)] = true; // checked above or below
    // The twelve password bytes are blank, so they would fail the zero check if left uncovered.
    for (int at = 1028; at < 1040; ++at)
        covered[size_t(at)] = true;
    // Every byte before the blank tail that no field claims must be zero, so a field written too
    // wide or at a wrong place shows up with its position.
    for (int at = 0; at < 1158; ++at) {
        if (!covered[size_t(at)]) {
            EXPECT_EQ(rec[at], '\0') << "byte " << at;
        }
    }
}

// Three old marks become four separate ones: adult male, adult female, junior male and junior
// female.
TEST(ConfigConvert, SexAndAgeMarks)
{
    // The order of the members matters, as the rows below are filled by position: three old
    // values, then the four expected.
    struct Case {
        int16_t sexes, adults, juniors; // old 394, 342, 344
        int16_t adultMale, adultFemale, jrMale, jrFemale;
    };
    // Sexes 1 gives men, 2 women and 3 both, all as adults. With sexes 0, adults 1 sets both adult
    // marks and juniors 1 both junior marks. All zero sets none, and the last row, sexes 2 with
    // juniors 2, gives adult women and no juniors.
    for (const Case& c : {Case{1, 0, 0, 1, 0, 0, 0}, Case{2, 0, 0, 0, 1, 0, 0}, Case{3, 0, 0, 1, 1, 0, 0},
                          Case{0, 1, 0, 1, 1, 0, 0}, Case{0, 0, 1, 0, 0, 1, 1}, Case{0, 0, 0, 0, 0, 0, 0},
                          Case{2, 0, 2, 0, 1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.sexes << " " << c.adults << " " << c.juniors);
        // A fresh zero record for each row, so no mark is left over from the row before.
        QByteArray old(kOldConstantSize, '\0');
        plat::putInt16(old, 394, c.sexes);
        plat::putInt16(old, 342, c.adults);
        plat::putInt16(old, 344, c.juniors);
        const QByteArray rec = ConvertConstantRec(old).record;
        EXPECT_EQ(plat::getInt16(rec, 602), c.adultMale);
        EXPECT_EQ(plat::getInt16(rec, 604), c.adultFemale);
        EXPECT_EQ(plat::getInt16(rec, 606), c.jrMale);
        EXPECT_EQ(plat::getInt16(rec, 608), c.jrFemale);
    }
}

TEST(ConfigConvert, PasswordViewerAndBonusBytes)
{
    // Old values first, then what is expected of them. editorWas is the replaced viewer, empty
    // when there is nothing to report.
    struct Case {
        QByteArray viewer;
        int16_t bonus1, bonus2;
        QByteArray newViewer;
        QString editorWas;
        int16_t male, female;
    };
    // A program path becomes RICHEDIT and is reported; a blank viewer also becomes RICHEDIT but
    // reports nothing; the two keywords stay as written. The bonus pair stands or falls together:
    // 3 and 10 are kept, while 11 and 2, or -1 and 2, both become 0 because one of them is out of
    // range.
    for (const Case& c : {Case{"C:\\WINWORD\\WINWORD.EXE", 3, 10, "RICHEDIT", "C:\\WINWORD\\WINWORD.EXE", 3, 10},
                          Case{"simple editor", 0, 0, "simple editor", "", 0, 0},
                          Case{"", 11, 2, "RICHEDIT", "", 0, 0}, Case{"TENVEDIT", -1, 2, "TENVEDIT", "", 0, 0}}) {
        SCOPED_TRACE(c.viewer.toStdString());
        // Filled with blanks here, not zeros, so an Integer left unset reads 0x2020, which is
        // 8224. The checks below therefore look just at the fields set in this loop.
        QByteArray old(kOldConstantSize, ' ');
        plat::putBytes(old, 258, 48, c.viewer.leftJustified(48, ' '));
        plat::putInt16(old, 234, c.bonus1);
        plat::putInt16(old, 236, c.bonus2);
        // Ten characters and a blank fill the eleven bytes. The blank must be gone from the
        // password handed back.
        plat::putBytes(old, 711, 11, QByteArray("pins&Pals9 "));
        // From here to the end of the loop body, conv is this result and hides the namespace of
        // the same name.
        const ConstantConversion conv = ConvertConstantRec(old);
        EXPECT_EQ(conv.record.mid(340, 60), c.newViewer.leftJustified(60, ' '));
        EXPECT_EQ(conv.editorWas, c.editorWas);
        EXPECT_EQ(plat::getInt16(conv.record, 326), c.male);
        EXPECT_EQ(plat::getInt16(conv.record, 328), c.female);
        // The flag is worked out from the row: 11 and 2 turned into 0 and 0 count as dropped,
        // while 0 and 0 that stay 0 do not, since nothing was lost.
        EXPECT_EQ(conv.bonusDropped, c.male != c.bonus1 || c.female != c.bonus2);
        EXPECT_EQ(conv.password, "pins&Pals9");
        // The password comes back beside the record, and its old place in the layout stays blank.
        EXPECT_EQ(conv.record.mid(1028, 12), QByteArray(12, ' '));
    }
}

TEST(ConfigConvert, MenuRecipe)
{
    // The line is replaced on an exact match, with two blanks before Games, and a leading > is
    // kept. The one with a single blank and the one with a small p stay as they are. The mixture
    // of line ends, including a last line with none, tests that all of them become CR LF.
    const QByteArray old = ">Print Standings\r\n"
                           ">Print 175 200, 450 600 700  Games\r\n"
                           "Print 175 200, 450 600 700  Games\n"
                           "Print 175 200, 450 600 700 Games\r\n"
                           ">print 175 200, 450 600 700  Games\r"
                           "Print Highs";
    // Six lines go in and eight come out: the two report lines are added at the end, after the
    // unfinished last line has been given its line end.
    EXPECT_EQ(ConvertMenuRecipe(old), QByteArray(">Print Standings\r\n"
                                                 ">Print 175, 200, 450, 500, 600, 700's\r\n"
                                                 "Print 175, 200, 450, 500, 600, 700's\r\n"
                                                 "Print 175 200, 450 600 700 Games\r\n"
                                                 ">print 175 200, 450 600 700  Games\r\n"
                                                 "Print Highs\r\n"
                                                 "Print News Paper Report\r\n"
                                                 "Print Most Improved Bowler\r\n"));
}

TEST(ConfigConvert, CompanionFilesOnlyWhenTheSourceHasThem)
{
    QTemporaryDir source, dest;
    ASSERT_TRUE(source.isValid() && dest.isValid());
    // A zero-filled record will do, because only its size has to be right for the conversion to go
    // ahead.
    ASSERT_TRUE(plat::replaceFile(source.filePath("CONSTANT.TNK"), QByteArray(kOldConstantSize, '\0')));

    // With no menu or print file in the source, both flags stay false and the destination holds
    // the configuration alone. Their absence is not a failure.
    ConfigOutcome out = ConvertConfigFiles(source.path(), dest.path());
    EXPECT_EQ(out.failure, "");
    EXPECT_TRUE(out.constantWritten);
    EXPECT_FALSE(out.menuWritten);
    EXPECT_FALSE(out.printIniCopied);
    EXPECT_EQ(QDir(dest.path()).entryList(QDir::Files), QStringList{"Constant.Tqk"});

    ASSERT_TRUE(plat::replaceFile(source.filePath("menu.sav"), "Print Highs\r\n"));
    ASSERT_TRUE(plat::replaceFile(source.filePath("RtPrintIni.Ini"), "[Print]\r\n"));
    // Runs into the same destination again, where Constant.Tqk already exists from the first call,
    // so an existing file must not stop the conversion.
    out = ConvertConfigFiles(source.path(), dest.path());
    EXPECT_TRUE(out.menuWritten && out.printIniCopied);
    // The print file is copied byte for byte, while the menu below goes through the recipe and
    // gains its two lines.
    EXPECT_EQ(convtest::readAll(dest.filePath("RtPrintIni.Ini")), "[Print]\r\n");
    EXPECT_EQ(convtest::readAll(dest.filePath("Menu.Tqk")),
              "Print Highs\r\nPrint News Paper Report\r\nPrint Most Improved Bowler\r\n");

    // A damaged configuration ends the conversion there: nothing after it is done.
    QTemporaryDir empty;
    // 100 bytes in place of 1200. The menu and print files are still in the source, so their
    // absence from the destination shows that the conversion stopped before them.
    ASSERT_TRUE(plat::replaceFile(source.filePath("CONSTANT.TNK"), QByteArray(100, '\0')));
    // A new folder is used because the earlier one already holds files, which would hide whether
    // this call wrote any.
    out = ConvertConfigFiles(source.path(), empty.path());
    EXPECT_EQ(out.failure, "Constant.tnk is damaged: it holds 100 bytes, its record 1200");
    EXPECT_TRUE(QDir(empty.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
