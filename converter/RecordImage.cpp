/*
 * Holds the file as one byte array in which record n starts at (n - 1) * length. Reads and writes
 * copy whole records out of and into it, and saving touches the disk only after a write altered
 * the array.
 */
#include "converter/RecordImage.h"

#include "platform/Files.h"

#include <QFile>

#include <cstring>

RecordImage::RecordImage(QString path, int recordLength)
    : path_(std::move(path)), length_(recordLength)
{
    Q_ASSERT(recordLength > 0);
}

bool RecordImage::load()
{
    bytes_.clear();
    changed_ = false;
    QFile f(path_);
    exists_ = f.exists();
    if (!exists_)
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes_ = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bool RecordImage::read(int recNo, QByteArray& record) const
{
    record = QByteArray(length_, '\0');
    if (recNo < 1 || recNo > recordCount())
        return false;
    const qsizetype pos = qsizetype(recNo - 1) * length_;
    // A cut last record keeps the zeros set above: 500 bytes in records of 230 make three, the
    // third with 40 bytes.
    const qsizetype n = std::min<qsizetype>(length_, bytes_.size() - pos);
    std::memcpy(record.data(), bytes_.constData() + pos, size_t(n));
    return true;
}

int RecordImage::presentBytes(int recNo) const
{
    if (recNo < 1 || recNo > recordCount())
        return 0;
    return int(std::min<qsizetype>(length_, bytes_.size() - qsizetype(recNo - 1) * length_));
}

void RecordImage::write(int recNo, const QByteArray& record)
{
    Q_ASSERT(recNo >= 1 && record.size() == length_);
    const qsizetype pos = qsizetype(recNo - 1) * length_;
    if (bytes_.size() < pos + length_) {
        bytes_.resize(pos + length_, '\0');
        // Marked here because an all-zero record equals the fresh bytes and returns at the
        // comparison below.
        changed_ = true;
    }
    if (std::memcmp(bytes_.constData() + pos, record.constData(), size_t(length_)) == 0)
        return;
    std::memcpy(bytes_.data() + pos, record.constData(), size_t(length_));
    changed_ = true;
}

bool RecordImage::save(QString* error)
{
    if (!changed_)
        return true;
    if (!plat::writeScratchFile(path_, bytes_, error))
        return false;
    // Cleared only after the write succeeded, so a failed save is tried again by the next one.
    changed_ = false;
    exists_ = true;
    return true;
}
