#pragma once
// Random access to a file of fixed-length records numbered from 1.
//
// A record is never written in place: every write replaces the whole file through a synced
// temporary file and a rename, so under any failure or kill each record is either all old or all
// new. The record files are small (the largest, the bowlers of a full league, is under 400 KB);
// a routine that writes many records opens a RecordBatch and commits once.
#include <QByteArray>
#include <QString>

namespace plat {

class RecordFile {
public:
    RecordFile(QString path, int recordLength);

    // A record past the end of the file, or the missing tail of a short last record, reads as
    // zero bytes. A number below 1 is refused.
    bool read(int recNo, QByteArray& record);
    // Writes one record; writing past the end grows the file with zero records between (a short
    // last record is completed with zeros first). The record must be exactly one record long. A
    // number below 1 is refused, never written as 0. Inside a RecordBatch of the same file the
    // write waits for the batch's commit.
    bool write(int recNo, const QByteArray& record);
    // Whole records in the file (a short tail counts as one).
    qint64 recordCount() const;

    const QString& path() const { return path_; }
    int recordLength() const { return length_; }
    const QString& errorString() const { return error_; }

private:
    QString path_;
    int length_;
    QString error_;
};

// The whole file as reads through RecordFile see it now: inside a RecordBatch of that file, the
// gathered image (read from the file at its first use). A missing file is empty. False, with the
// system's reason, when the file could not be read.
bool readRecords(const QString& path, QByteArray& bytes, QString* error = nullptr);

// Gathers the writes of one routine to one record file and replaces the file once, at commit().
// Reads of that file through RecordFile see the gathered writes. A batch destroyed without a
// commit drops its writes: the file stays as it was. Batches of the same file may nest; the
// outermost one writes.
class RecordBatch {
public:
    explicit RecordBatch(const QString& path);
    ~RecordBatch();
    RecordBatch(const RecordBatch&) = delete;
    RecordBatch& operator=(const RecordBatch&) = delete;

    // The whole gathered image becomes `bytes`, as if every record that differs were written.
    void replace(const QByteArray& bytes);
    // Writes what was gathered and not yet written, and goes on gathering: for a routine whose
    // steps must each be on disk before its next one (a week's records before the week). False,
    // with the system's reason, when the file could not be written; it then holds what the last
    // write left, and the records gathered since are dropped (reads see the file again).
    bool flush(QString* error = nullptr);
    // Replaces the file with every record written since the batch began. False, with the
    // system's reason, when the file could not be written; it is then as before the batch (or as
    // its last flush left it).
    bool commit(QString* error = nullptr);

private:
    QString key_;
    bool done_ = false;
};

} // namespace plat
