#include "platform/RecordFile.h"

#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace plat {

namespace {

struct BatchImage {
    int depth = 0;
    bool loaded = false;
    bool dirty = false;
    QByteArray bytes;
};

std::map<QString, BatchImage>& batches()
{
    static std::map<QString, BatchImage> open;
    return open;
}

QString keyOf(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

BatchImage* batchFor(const QString& path)
{
    auto& open = batches();
    if (open.empty())
        return nullptr;
    const auto it = open.find(keyOf(path));
    return it == open.end() ? nullptr : &it->second;
}

// The whole file; a missing file is empty.
bool readWhole(const QString& path, QByteArray& bytes, QString& error)
{
    bytes.clear();
    QFile f(path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return false;
    }
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        return false;
    }
    return true;
}

void patch(QByteArray& image, qint64 pos, const QByteArray& record)
{
    if (image.size() < pos + record.size())
        image.append(QByteArray(pos + record.size() - image.size(), '\0'));
    std::copy(record.begin(), record.end(), image.begin() + pos);
}

} // namespace

RecordFile::RecordFile(QString path, int recordLength)
    : path_(std::move(path)), length_(recordLength)
{
    Q_ASSERT(recordLength > 0);
}

bool RecordFile::read(int recNo, QByteArray& record)
{
    error_.clear();
    record = QByteArray(length_, '\0');
    if (recNo < 1) {
        error_ = QStringLiteral("Bad record number %1").arg(recNo);
        return false;
    }
    const qint64 pos = qint64(recNo - 1) * length_;
    if (BatchImage* batch = batchFor(path_); batch && batch->loaded) {
        if (pos < batch->bytes.size()) {
            const QByteArray part = batch->bytes.mid(pos, length_);
            std::copy(part.begin(), part.end(), record.begin());
        }
        return true;
    }
    QFile f(path_);
    if (!f.exists())
        return true;
    // One record is wanted: a buffered file would read (and allocate) 16 KB for it.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = f.errorString();
        return false;
    }
    if (pos >= f.size())
        return true;
    if (!f.seek(pos)) {
        error_ = f.errorString();
        return false;
    }
    const qint64 got = f.read(record.data(), length_);
    if (got < 0) {
        error_ = f.errorString();
        record.fill('\0');
        return false;
    }
    return true;
}

bool RecordFile::write(int recNo, const QByteArray& record)
{
    error_.clear();
    if (recNo < 1) {
        error_ = QStringLiteral("Bad record number %1").arg(recNo);
        return false;
    }
    if (record.size() != length_) {
        error_ = QStringLiteral("Record of %1 bytes where %2 are expected").arg(record.size()).arg(length_);
        return false;
    }
    const qint64 pos = qint64(recNo - 1) * length_;
    if (BatchImage* batch = batchFor(path_)) {
        if (!batch->loaded) {
            if (!readWhole(path_, batch->bytes, error_))
                return false;
            batch->loaded = true;
        }
        patch(batch->bytes, pos, record);
        batch->dirty = true;
        return true;
    }
    QByteArray image;
    if (!readWhole(path_, image, error_))
        return false;
    patch(image, pos, record);
    return replaceFile(path_, image, &error_);
}

qint64 RecordFile::recordCount() const
{
    if (const BatchImage* batch = batchFor(path_); batch && batch->loaded)
        return (batch->bytes.size() + length_ - 1) / length_;
    const qint64 size = QFileInfo(path_).size();
    return (size + length_ - 1) / length_;
}

bool readRecords(const QString& path, QByteArray& bytes, QString* error)
{
    QString why;
    BatchImage* batch = batchFor(path);
    if (batch && !batch->loaded) {
        if (!readWhole(path, batch->bytes, why)) {
            batch->bytes.clear();
            bytes.clear();
            if (error)
                *error = why;
            return false;
        }
        batch->loaded = true;
    }
    if (batch) {
        bytes = batch->bytes;
        return true;
    }
    if (readWhole(path, bytes, why))
        return true;
    if (error)
        *error = why;
    return false;
}

RecordBatch::RecordBatch(const QString& path)
    : key_(keyOf(path))
{
    ++batches()[key_].depth;
}

RecordBatch::~RecordBatch()
{
    auto& open = batches();
    const auto it = open.find(key_);
    if (it != open.end() && --it->second.depth == 0)
        open.erase(it);
}

void RecordBatch::replace(const QByteArray& bytes)
{
    BatchImage& image = batches()[key_];
    if (image.loaded && image.bytes == bytes)
        return;
    image.bytes = bytes;
    image.loaded = true;
    image.dirty = true;
}

bool RecordBatch::flush(QString* error)
{
    auto& open = batches();
    const auto it = open.find(key_);
    if (done_ || it == open.end())
        return true;
    BatchImage& image = it->second;
    if (image.depth > 1 || !image.dirty)
        return true;
    QString why;
    if (!replaceFile(key_, image.bytes, &why)) {
        // The file is as its last write left it; what was gathered since is dropped with it.
        image.loaded = false;
        image.bytes.clear();
        image.dirty = false;
        if (error)
            *error = why;
        return false;
    }
    image.dirty = false;
    return true;
}

bool RecordBatch::commit(QString* error)
{
    auto& open = batches();
    const auto it = open.find(key_);
    if (done_ || it == open.end())
        return true;
    done_ = true;
    BatchImage& image = it->second;
    if (image.depth > 1 || !image.dirty)
        return true;
    QString why;
    const bool ok = replaceFile(key_, image.bytes, &why);
    if (!ok) {
        // The file is as before the batch; what was gathered is dropped with it.
        image.loaded = false;
        image.bytes.clear();
        if (error)
            *error = why;
    }
    image.dirty = false;
    return ok;
}

} // namespace plat
