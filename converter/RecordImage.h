#pragma once
// A fixed-record file held whole in memory for one conversion run: read once when the run starts,
// records read and changed by number from 1, and written back whole through a temporary file,
// unsynced: the run stages it, and the staged files are synced as they move into place.
// A run touches thousands of records; opening the file for each of them is what this avoids.
#include <QByteArray>
#include <QString>

class RecordImage {
public:
    RecordImage(QString path, int recordLength);

    // Reads the file. A missing file is an empty image; false when the file exists but cannot be
    // read (the image must then not be saved over it).
    bool load();
    bool exists() const { return exists_; }
    // Whole records held (a short last record counts as one, its tail read as zeros).
    int recordCount() const { return int((bytes_.size() + length_ - 1) / length_); }
    // False (and zero bytes) for a number below 1 or past the end.
    bool read(int recNo, QByteArray& record) const;
    // The bytes of record `recNo` the file holds: the record length, fewer for a record the end of
    // the file cuts, 0 past the end.
    int presentBytes(int recNo) const;
    // Writing past the end grows the image with zero records between.
    void write(int recNo, const QByteArray& record);
    bool changed() const { return changed_; }
    // Writes the image when it changed; false with `error` when it could not be written, the file
    // on disk then being as it was.
    bool save(QString* error);

    const QString& path() const { return path_; }
    int recordLength() const { return length_; }

private:
    QString path_;
    int length_;
    QByteArray bytes_;
    bool exists_ = false;
    bool changed_ = false;
};
