#include "support/program_lock.h"

#include <platform/folders.h>
#include <platform/paths.h>

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace support {

namespace {

int OpenLockFile(const QString& programPath) {
    const QByteArray path = QFile::encodeName(ProgramLockPath(programPath));
    return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

}  // namespace

QString ProgramLockPath(const QString& programPath) {
    const std::string name = plat::FileNameOf(QFile::encodeName(programPath).toStdString());
    return QFile::decodeName(QByteArray::fromStdString(plat::JoinPath(plat::ConfigFolder(), name + ".lock")));
}

ProgramLock::ProgramLock(const QString& programPath) {
    fd_ = OpenLockFile(programPath);
    if (fd_ < 0) return;
    // Waiting would hang the start-up behind an update; a shared lock is
    // refused only while the update program holds the file exclusively.
    if (::flock(fd_, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

ProgramLock::~ProgramLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool IsProgramRunning(const QString& programPath) {
    const int fd = OpenLockFile(programPath);
    if (fd < 0) return true;  // cannot tell: treat as running, so nothing is replaced under it
    const bool running = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return running;
}

}  // namespace support
