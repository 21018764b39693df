// The lock that tells the update program a program is running: the running
// program holds a shared lock on "<program file name>.lock" in the
// configuration folder for as long as it runs; whoever must know whether it
// runs tries to lock the same file exclusively. Nothing touches the program file.
#pragma once
#include <QString>

namespace support {

// The lock file of the program whose program file is `programPath`.
QString ProgramLockPath(const QString& programPath);

class ProgramLock {
public:
    // Takes the shared lock for `programPath`; Held() is false when it could
    // not be had (the lock file cannot be made, or an update holds it).
    explicit ProgramLock(const QString& programPath);
    ~ProgramLock();
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// True when some process holds a lock on the program's lock file, so that an
// exclusive lock cannot be had at once.
bool IsProgramRunning(const QString& programPath);

}  // namespace support
