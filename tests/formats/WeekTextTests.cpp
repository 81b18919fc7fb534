// The week file's text codec on its own: bytes to one week's value and back, no shared state.
#include "support/QtPrint.h"

#include "formats/WeekText.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray goldenBytes()
{
    // Opened without the Text flag, so the CR LF pairs arrive unchanged for the byte-for-byte
    // comparison.
    QFile f(QStringLiteral(TNX_FIXTURES_DIR "/week/05Oct12.Tql"));
    // ADD_FAILURE marks the test as failed but does not return, so the caller then gets an empty
    // array.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read the golden week";
    return f.readAll();
}

} // namespace

TEST(WeekText, TheGoldenWeekDecodesToItsValuesAndEncodesToTheSameBytes)
{
    const QByteArray golden = goldenBytes();
    WeekText week;
    int steps = 0;
    ASSERT_EQ(DecodeWeekText(golden, week, [&] { ++steps; }), WeekTextRead::Read);
    EXPECT_EQ(week.version, "1.3.72");
    // Only the leading 1.3 of "1.3.72" makes up the number; the full text is kept beside it.
    EXPECT_FLOAT_EQ(week.versionNumber, 1.3f);
    EXPECT_EQ(week.date, "10/12/2004");
    EXPECT_EQ(week.integers[kWeekTeamsPosition], 4);
    EXPECT_EQ(week.integers[5], 5); // the week number
    // 12.5 and 62.75 have exact float forms, so plain equality is enough.
    EXPECT_EQ(week.singles[22], 12.5f);
    EXPECT_EQ(week.singles[23], 62.75f);
    ASSERT_EQ(week.teams.size(), 4u);
    ASSERT_EQ(week.bowlers.size(), 12u);
    ASSERT_EQ(week.subs.size(), 2u);
    EXPECT_EQ(week.teams[0][9], 1857.0f);
    EXPECT_EQ(week.comments, QStringLiteral("Congratulations to team 3 on a 2036 series \u00e9!\r\n"
                                            "Next week: position round, 6:30 sharp.\r\n"));
    // One step per team row, per team's bowlers, per sub row and per high-score place.
    EXPECT_EQ(steps, 4 + 4 + 2 + kHiScoreLists * kHiScorePlaces);

    // Nothing was changed since decoding, so any difference is something the codec lost or
    // formatted otherwise.
    EXPECT_EQ(EncodeWeekText(week), golden);
}

TEST(WeekText, ATextOfAnotherEditionIsRefusedAndADamagedOneFails)
{
    const QByteArray golden = goldenBytes();
    struct Case {
        const char* what;
        QByteArray bytes;
        WeekTextRead expected;
    };
    QByteArray tooManyTeams = golden;
    // Replaces the first line, its CR LF and the first two bytes of the second line, hence the +
    // 4, so that the numbers now begin with 59.
    tooManyTeams.replace(0, golden.indexOf("\r\n") + 4, "QM , 1.3.72 , 10/12/2004\r\n 59 ");
    // Each altered case works on its own copy, because replace() changes the array it is called
    // on. Refused is for a foreign tag; an empty or damaged text is Failed.
    const Case cases[] = {
        {"another edition's tag", QByteArray(golden).replace(0, 2, "JD"), WeekTextRead::Refused},
        {"an empty file", QByteArray(), WeekTextRead::Failed},
        {"no date", "QM , 1.3.72\r\n", WeekTextRead::Failed},
        {"more teams than the table holds", tooManyTeams, WeekTextRead::Failed},
        {"cut in the high scores", golden.left(golden.size() - 400), WeekTextRead::Failed},
        {"a letter among the numbers", QByteArray(golden).replace(" 612 ", " 6x2 "), WeekTextRead::Failed},
    };
    for (const Case& c : cases) {
        // A new value for each case, so nothing from an earlier decode can affect the next.
        WeekText week;
        EXPECT_EQ(DecodeWeekText(c.bytes, week), c.expected) << c.what;
    }
}
