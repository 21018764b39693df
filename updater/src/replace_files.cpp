/*
 * Installs a product's files in two rounds over one list of Steps. Stage copies each download
 * beside its target; only when all are staged does Commit back up each installed file and rename
 * the staged copy over it. Each Step records how far it got, and the last loop of ReplaceAll reads
 * that to drop the backups after success or rename them back after a failure.
 */
#include "replace_files.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updater {

namespace {

std::string Native(const QString& s) { return QFile::encodeName(s).toStdString(); }

// write may take only part of the buffer, so pointer and size move on by what was taken: 65536
// asked and 4096 taken leaves 61440.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies `from` into a new file in `folder` (named `prefix` + unique
// characters) with `mode`, flushed to the disk; its path, or "" on failure.
std::string CopyToNew(const std::string& from, const std::string& folder, const std::string& prefix, mode_t mode) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return {};
    std::string path = folder + "/" + prefix + "XXXXXX";
    const int out = ::mkostemp(path.data(), O_CLOEXEC);
    if (out < 0) {
        ::close(in);
        return {};
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        if (!WriteAll(out, buffer, static_cast<std::size_t>(n))) {
            ok = false;
            break;
        }
    }
    // mkostemp creates the file for its owner only, so the wanted mode must be set here.
    ok = ok && ::fchmod(out, mode) == 0 && ::fsync(out) == 0;
    // close stands first in the expression so that it runs even after a failure.
    ok = (::close(out) == 0) && ok;
    ::close(in);
    if (!ok) {
        ::unlink(path.c_str());
        return {};
    }
    return path;
}

struct Step {
    std::string Installed;
    std::string Staged;  // the new copy beside the installed file
    std::string Backup;  // the old file, kept until the product is done
    bool Replaced = false;
};

bool Stage(Step& step, const std::string& downloaded) {
    struct stat st;
    if (::stat(step.Installed.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const std::string folder = step.Installed.substr(0, step.Installed.rfind('/'));
    // Staging in the same folder keeps the copy on the file system that the rename in Commit
    // needs. The mask drops the file type: 0100755 becomes 0755.
    step.Staged = CopyToNew(downloaded, folder, ".vyn", st.st_mode & 07777);
    return !step.Staged.empty();
}

bool Commit(Step& step) {
    struct stat st;
    if (::stat(step.Installed.c_str(), &st) != 0) return false;
    // The old file stays under a name of its own until every file of the product is in.
    const std::string backupName = step.Installed + ".vyn-old";
    ::unlink(backupName.c_str());
    // QFile::copy does not overwrite, so a second try depends on the unlink before it.
    if (!QFile::copy(QFile::decodeName(step.Installed.c_str()), QFile::decodeName(backupName.c_str()))) return false;
    // Noted before the rename, so that the cleanup finds the backup even if the rename fails.
    step.Backup = backupName;
    if (std::rename(step.Staged.c_str(), step.Installed.c_str()) != 0) return false;
    step.Replaced = true;
    return true;
}

}  // namespace

bool ReplaceAll(const std::vector<Replacement>& pairs, const std::function<void(std::size_t)>& retry) {
    std::vector<Step> steps(pairs.size());
    bool ok = true;
    auto attempt = [&](std::size_t i, auto&& action) {
        if (action()) return true;
        if (retry) retry(i);
        return static_cast<bool>(action());
    };
    for (std::size_t i = 0; ok && i < pairs.size(); ++i) {
        steps[i].Installed = Native(pairs[i].Installed);
        const std::string downloaded = Native(pairs[i].Downloaded);
        ok = attempt(i, [&] { return Stage(steps[i], downloaded); });
    }
    for (std::size_t i = 0; ok && i < steps.size(); ++i) ok = attempt(i, [&] { return Commit(steps[i]); });
    for (Step& step : steps) {
        // Renaming a backup over its installed file also uses it up; a Step that replaced nothing
        // just loses its backup and staged copy.
        if (!ok && step.Replaced) std::rename(step.Backup.c_str(), step.Installed.c_str());
        else if (!step.Backup.empty()) ::unlink(step.Backup.c_str());
        if (!step.Replaced && !step.Staged.empty()) ::unlink(step.Staged.c_str());
    }
    for (const Replacement& pair : pairs) QFile::remove(pair.Downloaded);
    return ok;
}

}  // namespace updater
