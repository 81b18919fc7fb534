// The record codecs against the layouts kept as test data: every field of every record is
// written and read at its own offset and width, and nowhere else.
#include "support/RecordTestSupport.h"

#include "formats/Records.h"

#include <bit>
#include <map>
#include <random>
#include <string>
#include <variant>

namespace {

using FieldPtr = std::variant<int16_t*, float*, QString*, QByteArray*>;
using FieldMap = std::map<QString, FieldPtr>;

// Names and types only: offsets and widths come from the layout files.
#define TNX_FIELD_REF(off, kind, width, name) {QStringLiteral(#name), &rec.name},
// The overload is picked by record type, and the map holds pointers into the caller's record. The
// record must therefore outlive the map; the non-const reference keeps temporaries out.
FieldMap fieldsOf(ConstantRec& rec) { return {CONSTANT_REC_FIELDS(TNX_FIELD_REF)}; }
FieldMap fieldsOf(TeamRec& rec) { return {TEAM_REC_FIELDS(TNX_FIELD_REF)}; }
FieldMap fieldsOf(BowlerRec& rec) { return {BOWLER_REC_FIELDS(TNX_FIELD_REF)}; }
FieldMap fieldsOf(ProgramIniRec& rec) { return {PROGRAM_INI_REC_FIELDS(TNX_FIELD_REF)}; }
#undef TNX_FIELD_REF

// The pointer is never read. It only selects the overload, since the bytes alone do not say which
// record is wanted, and callers pass a null pointer of the right type.
ConstantRec decode(const QByteArray& b, ConstantRec*) { return decodeConstantRec(b); }
TeamRec decode(const QByteArray& b, TeamRec*) { return decodeTeamRec(b); }
BowlerRec decode(const QByteArray& b, BowlerRec*) { return decodeBowlerRec(b); }
ProgramIniRec decode(const QByteArray& b, ProgramIniRec*) { return decodeProgramIniRec(b); }
QByteArray encode(const ConstantRec& r) { return encodeConstantRec(r); }
QByteArray encode(const TeamRec& r) { return encodeTeamRec(r); }
QByteArray encode(const BowlerRec& r) { return encodeBowlerRec(r); }
QByteArray encode(const ProgramIniRec& r) { return encodeProgramIniRec(r); }

// The index follows the order of the types in FieldPtr, so a change there must be made in every
// switch on index(). The words returned are compared with the kinds in the layout files.
QString kindOf(const FieldPtr& p)
{
    switch (p.index()) {
    case 0: return QStringLiteral("Integer");
    case 1: return QStringLiteral("Single");
    case 2: return QStringLiteral("Text");
    default: return QStringLiteral("Bytes");
    }
}

// Bytes that fill the field and differ from field to field; printable for texts, and never a
// pattern that two neighbouring fields share.
QByteArray markerFor(const LayoutRow& row)
{
    QByteArray m(row.width, '\0');
    // A text at offset 30 starts with 'A' + 30 % 26 = 'E'. A number at offset 2 gets 1 + 14 % 250
    // = 15, then 1 + 27 % 250 = 28. No marker byte is 0, so a marker always stands out from the
    // zeroed record around it.
    for (int i = 0; i < row.width; ++i)
        m[i] = row.kind == u"Text" ? char('A' + (row.offset + i) % 26) : char(1 + (row.offset * 7 + i * 13) % 250);
    return m;
}

// Works from the last byte down: 15, 28 gives 28 * 256 + 15 = 7183. The cast to unsigned char
// keeps bytes above 127 from spreading their sign bit, and four bytes are the most that fit.
uint32_t littleEndian(const QByteArray& b)
{
    uint32_t v = 0;
    for (int i = int(b.size()) - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[i]);
    return v;
}

// Texts and byte fields do not carry their width in their type, so the current length is used.
// That equals the file width only for a decoded record, not for a default one.
int widthOf(const FieldPtr& p)
{
    switch (p.index()) {
    case 0: return 2;
    case 1: return 4;
    case 2: return int(std::get<QString*>(p)->size());
    default: return int(std::get<QByteArray*>(p)->size());
    }
}

// The field holds exactly `bytes` (as the file would give them).
::testing::AssertionResult holds(const FieldPtr& p, const QByteArray& bytes)
{
    bool same = false;
    switch (p.index()) {
    // Compared as unsigned: -1 becomes 65535, which matches the bytes FF FF, where a sign-extended
    // value would not.
    case 0: same = uint16_t(*std::get<int16_t*>(p)) == littleEndian(bytes); break;
    // Floats are compared by their bits, because a NaN never equals itself and -0 equals 0.
    case 1: same = std::bit_cast<uint32_t>(*std::get<float*>(p)) == littleEndian(bytes); break;
    case 2: same = *std::get<QString*>(p) == QString::fromLatin1(bytes); break;
    default: same = *std::get<QByteArray*>(p) == bytes; break;
    }
    return same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
}

// The inverse of holds(): after it, holds() with the same bytes is true.
void setFrom(const FieldPtr& p, const QByteArray& bytes)
{
    switch (p.index()) {
    case 0: *std::get<int16_t*>(p) = int16_t(uint16_t(littleEndian(bytes))); break;
    case 1: *std::get<float*>(p) = std::bit_cast<float>(littleEndian(bytes)); break;
    case 2: *std::get<QString*>(p) = QString::fromLatin1(bytes); break;
    default: *std::get<QByteArray*>(p) = bytes; break;
    }
}

// A failed ASSERT leaves only this call, so the records that follow are still checked.
template <class Rec>
void checkLayout(const QString& record)
{
    const std::vector<LayoutRow> rows = readLayout(record);
    ASSERT_FALSE(rows.empty()) << "no layout for " << record.toStdString();

    // The layout itself: packed, in order, exactly one record long.
    int next = 0;
    for (const LayoutRow& row : rows) {
        // A field of 2 bytes at offset 0 must be followed by one at offset 2; a gap or an overlap
        // fails at the field where it starts.
        EXPECT_EQ(row.offset, next) << row.name.toStdString();
        next = row.offset + row.width;
    }
    EXPECT_EQ(next, Rec::kSize);

    Rec probe;
    // Equal counts, together with the lookup of each layout name below, leave no field of the
    // record code without a layout row.
    ASSERT_EQ(fieldsOf(probe).size(), rows.size()) << "fields in the record code and in the layout differ";

    const QByteArray zero(Rec::kSize, '\0');
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        const QByteArray marker = markerFor(row);
        QByteArray bytes = zero;
        // The marker is as long as the field, so the record keeps its size and the bytes after it
        // stay in place.
        bytes.replace(row.offset, row.width, marker);

        // Reading: the marker lands in this field and in no other.
        Rec rec = decode(bytes, static_cast<Rec*>(nullptr));
        const FieldMap fields = fieldsOf(rec);
        const auto it = fields.find(row.name);
        ASSERT_NE(it, fields.end()) << "field missing from the record code";
        EXPECT_EQ(kindOf(it->second), row.kind);
        EXPECT_TRUE(holds(it->second, marker));
        for (const auto& [name, p] : fields) {
            if (name != row.name) {
                // The expected zeros are cut to the field's own length; a wrong length shows up
                // when that field has its turn with the marker.
                EXPECT_TRUE(holds(p, zero.left(widthOf(p)))) << name.toStdString() << " picked up bytes";
            }
        }

        // Writing: this field fills exactly its own bytes.
        Rec blank = decode(zero, static_cast<Rec*>(nullptr));
        setFrom(fieldsOf(blank).at(row.name), marker);
        // The whole record is compared, so a byte written outside the field fails as surely as a
        // wrong one inside it.
        EXPECT_EQ(encode(blank), bytes);
    }
}

template <class Rec>
void checkRoundTrip()
{
    // The fixed seed gives the same 20 records on every run, so a failure can be repeated.
    std::mt19937 rng(20240101);
    // The distribution is over int because the standard does not allow char there; the values are
    // narrowed afterwards.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 20; ++n) {
        QByteArray bytes(Rec::kSize, '\0');
        for (char& c : bytes)
            c = char(byte(rng));
        // Random bytes include negative integers, NaN patterns and characters above 127, and all
        // must come back unchanged.
        EXPECT_EQ(encode(decode(bytes, static_cast<Rec*>(nullptr))), bytes);
    }
}

} // namespace

TEST(RecordLayout, EveryFieldAtItsOffsetAndWidth)
{
    // The name picks the layout file and the template argument picks the codec, so the two must
    // agree.
    checkLayout<ConstantRec>(QStringLiteral("ConstantRec"));
    checkLayout<TeamRec>(QStringLiteral("TeamRec"));
    checkLayout<BowlerRec>(QStringLiteral("BowlerRec"));
    checkLayout<ProgramIniRec>(QStringLiteral("ProgramIniRec"));
}

TEST(RecordLayout, RandomRecordsSurviveAReadAndAWrite)
{
    checkRoundTrip<ConstantRec>();
    checkRoundTrip<TeamRec>();
    checkRoundTrip<BowlerRec>();
    checkRoundTrip<ProgramIniRec>();
}
