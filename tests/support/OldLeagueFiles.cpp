#include "support/OldLeagueFiles.h"

#include "platform/OldRuntime.h"
#include "platform/RecordCodec.h"
#include "platform/TextWriter.h"

#include <QFile>

#include <cstring>
#include <stdexcept>

namespace tnxtest {

namespace {

// The older editions' team record.
constexpr OldRecord::Field kTeamFields[] = {
    {"TeamName", 0, 20, 'T'}, {"Numbers20", 20, 34, 'B'}, {"TeamDate", 54, 10, 'T'},
    {"Text64", 64, 6, 'T'},   {"Numbers70", 70, 20, 'B'},
};

// The older editions' bowler record, also the layout of their sub file.
constexpr OldRecord::Field kBowlerFields[] = {
    {"RecNo", 0, 2, 'I'},         {"FirstName", 2, 12, 'T'},      {"LastName", 14, 12, 'T'},
    {"MidInit", 26, 1, 'T'},      {"Suffix12", 27, 2, 'T'},       {"Address1", 29, 20, 'T'},
    {"City", 49, 20, 'T'},        {"State", 69, 20, 'T'},         {"Zip", 89, 10, 'T'},
    {"Phone", 99, 14, 'T'},       {"Birthday", 113, 10, 'T'},     {"SSNo", 123, 11, 'T'},
    {"Suffix3", 134, 1, 'T'},     {"Text135", 135, 1, 'T'},       {"WeeksExempt", 136, 2, 'I'},
    {"Int138", 138, 2, 'I'},      {"Age", 140, 2, 'I'},           {"SexCode", 142, 2, 'I'},
    {"CardMen1", 144, 4, 'S'},    {"CardWomen1", 148, 4, 'S'},    {"Value152", 152, 4, 'B'},
    {"Value156", 156, 4, 'S'},    {"Bytes160", 160, 4, 'B'},      {"Address2", 164, 15, 'T'},
    {"NickName", 179, 10, 'T'},   {"CardPaidDate", 189, 10, 'T'}, {"Text199", 199, 5, 'T'},
    {"SanctionNo", 204, 10, 'T'}, {"Captain", 214, 2, 'I'},       {"Bytes216", 216, 4, 'B'},
    {"FeesPaidWhere", 220, 2, 'I'}, {"CardMen2", 222, 4, 'S'},    {"CardWomen2", 226, 4, 'S'},
};

} // namespace

OldRecord::OldRecord(const Field* fields, int count, int size)
    : fields_(fields), count_(count), bytes_(size, '\0')
{
    for (int i = 0; i < count_; ++i)
        if (fields_[i].kind == 'T')
            std::memset(bytes_.data() + fields_[i].offset, ' ', size_t(fields_[i].width));
}

OldRecord OldRecord::team() { return OldRecord(kTeamFields, int(std::size(kTeamFields)), 90); }
OldRecord OldRecord::bowler() { return OldRecord(kBowlerFields, int(std::size(kBowlerFields)), 230); }

const OldRecord::Field& OldRecord::field(const char* name) const
{
    for (int i = 0; i < count_; ++i)
        if (std::strcmp(fields_[i].name, name) == 0)
            return fields_[i];
    throw std::invalid_argument(name);
}

OldRecord& OldRecord::text(const char* name, const QString& value)
{
    const Field& f = field(name);
    plat::putText(bytes_, f.offset, f.width, value);
    return *this;
}

OldRecord& OldRecord::number(const char* name, double value)
{
    const Field& f = field(name);
    if (f.kind == 'I')
        plat::putInt16(bytes_, f.offset, int16_t(value));
    else
        plat::putSingle(bytes_, f.offset, float(value));
    return *this;
}

OldRecord& OldRecord::raw(const char* name, const QByteArray& value)
{
    const Field& f = field(name);
    plat::putBytes(bytes_, f.offset, f.width, value);
    return *this;
}

std::vector<QByteArray> oldPeople(const QStringList& firstNames, const QString& lastName)
{
    std::vector<QByteArray> records;
    int n = 0;
    for (const QString& first : firstNames)
        records.push_back(OldRecord::bowler().number("RecNo", ++n).text("FirstName", first).text("LastName", lastName).bytes());
    return records;
}

bool writeOldRecords(const QString& path, const std::vector<QByteArray>& records)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QByteArray& r : records)
        if (f.write(r) != r.size())
            return false;
    return true;
}

QByteArray oldWeekText(int teams, int positions, int subs, int week)
{
    plat::TextWriter out;
    out.printText("\"09/07/2004\",5,2");
    out.endLine();
    // Header: teams, positions, subs, week, week again, lineup, then plain values.
    const float header[35] = {float(teams), float(positions), float(subs), float(week), float(week),
                              float(positions), 1, 0, 0, 2, 1, 0, 5, 3, 5, -1, -1, 0, 2, 0, 0, 7,
                              -1, 12.5f, 13.5f, 1.25f, 2.5f, 4, 0, 0, 0, 0, 0, 0, 0};
    for (float v : header)
        out.printNumber(v);
    out.endLine();
    const auto putRow = [&](int recNo, int seed) {
        out.printNumber(recNo);
        for (int i = 1; i < 41; ++i)
            out.printNumber(float((seed * 37 + i * 11) % 300) + (i % 4) * 0.25f);
        out.endLine();
    };
    for (int t = 1; t <= teams; ++t)
        putRow(t, t + week);
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= positions; ++p)
            putRow((t - 1) * positions + p, t * p + week);
    for (int s = 1; s <= subs; ++s)
        putRow(1000 + s, s + week);
    for (int list = 1; list <= 20; ++list) {
        for (int place = 1; place <= 12; ++place) {
            const int n = list * 12 + place;
            out.printNumber(list % 3 == 0 && subs > 0 ? 1000 + 1 + n % subs : 1 + n % (teams * positions));
            out.printNumber(300 - place);
        }
        out.endLine();
    }
    out.printText("A comment the conversion does not carry");
    out.endLine();
    return out.take();
}

} // namespace tnxtest
