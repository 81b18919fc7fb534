#include "platform/RawPort.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

bool fail(QString* error, int code)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
}

} // namespace

bool writeToPort(const QString& path, QByteArrayView bytes, QString* error)
{
    if (path.trimmed().isEmpty())
        return fail(error, ENOENT);
    const QByteArray name = QFile::encodeName(path);
    // Opened without waiting: a pipe with no reader answers at once (ENXIO) instead of hanging
    // the program; the writes below wait as a printer needs.
    const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(error, errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(error, code);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            ::close(fd);
            return fail(error, code);
        }
        data += written;
        left -= written;
    }
    if (::close(fd) != 0 && errno != EINTR)
        return fail(error, errno);
    return true;
}

} // namespace plat
