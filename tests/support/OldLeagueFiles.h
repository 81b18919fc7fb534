#pragma once
// Files of the older editions for the converter's tests and benchmark, written from this file's
// own description of their layouts (kept apart from the converter's on purpose): the master
// records "TeamRec.Tnk" (90 bytes), "BowlrRec.Tnk" and "SubRec.Tnk" (230 bytes), and, for large
// leagues, week files ".Tnl" as text.
//
//   tnxtest::OldRecord r = tnxtest::OldRecord::bowler();
//   r.text("FirstName", "Ann").number("SexCode", 2);
//   tnxtest::writeOldRecords(folder + "/BowlrRec.Tnk", {r.bytes()});
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tnxtest {

class OldRecord {
public:
    // Texts blank, numbers zero, as the older editions wrote an empty record.
    static OldRecord team();
    static OldRecord bowler();

    // A field by its name in the layout ("TeamName", "FirstName", "Suffix3", "Value152", ...).
    OldRecord& text(const char* field, const QString& value);
    OldRecord& number(const char* field, double value); // Integer or Single as the layout says
    OldRecord& raw(const char* field, const QByteArray& value);
    QByteArray bytes() const { return bytes_; }

    struct Field {
        const char* name;
        int offset;
        int width;
        char kind; // 'I' Integer, 'S' Single, 'T' text, 'B' bytes
    };

private:
    OldRecord(const Field* fields, int count, int size);
    const Field& field(const char* name) const;

    const Field* fields_;
    int count_;
    QByteArray bytes_;
};

// Old bowler or sub records 1, 2, ... with these first names and one last name.
std::vector<QByteArray> oldPeople(const QStringList& firstNames, const QString& lastName);

// Writes the records one after another as the whole file.
bool writeOldRecords(const QString& path, const std::vector<QByteArray>& records);

// An old week file of `teams` teams of `positions` bowlers (bowler records numbered team by team)
// and `subs` subs (1001 on), week `week`, with plausible values in every row and full high-score
// lists naming bowlers and subs.
QByteArray oldWeekText(int teams, int positions, int subs, int week);

} // namespace tnxtest
