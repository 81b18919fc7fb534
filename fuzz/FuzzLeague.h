#pragma once
// A small league folder for the fuzz targets that read league files: made once in memory-backed
// storage (saves sync every file, which costs nothing there), made the current folder, and put
// back byte for byte before every input so that no input sees what the one before it wrote.
#include <QByteArray>
#include <QString>

#include <map>

namespace tnxfuzz {

class FuzzLeague {
public:
    // The configuration, four team records and fourteen bowler records, written by the program's
    // own writers.
    FuzzLeague();
    // The folder as it was made, the shared state reset and the configuration loaded. A target
    // that writes every master file itself asks for the state alone: files it does not write are
    // removed.
    void restore(bool masterFiles = true);
    // Writes `bytes` as `name` in the folder as a file from elsewhere would arrive: no temporary
    // file, no sync.
    static void put(const QString& name, const QByteArray& bytes);
    QString path() const { return path_; }
    // The size of a file as the folder was made, and as it is now (-1: missing).
    qint64 madeSize(const QString& name) const;
    static qint64 size(const QString& name);

private:
    QString path_;
    std::map<QString, QByteArray> files_;
};

// The league folder of this process, made on first use.
FuzzLeague& league();

} // namespace tnxfuzz
