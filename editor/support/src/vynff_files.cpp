// vynff: profile files, folders, versions and the document association.
#include "support/association.h"
#include "support/profiletext.h"
#include "support/vynff.h"

#include <platform/folders.h>
#include <platform/paths.h>
#include <platform/profile.h>
#include <platform/version.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

namespace {

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

// Stores `value` into `out` when `size` holds it and its NUL, as the system
// calls that fill a caller's buffer do.
int CopyIfRoom(const QString& value, QString& out, int size) {
    if (value.size() + 1 > size) return 0;
    out = value;
    return static_cast<int>(value.size());
}

// The components of `path` made absolute against the working folder, with
// "", "." and trailing separators dropped; nothing for a path with a ".." part,
// which could climb out of the folder the caller meant.
std::optional<std::vector<std::string>> FolderParts(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string full = path;
    if (full.front() != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) return std::nullopt;
        full = std::string(cwd) + '/' + full;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= full.size()) {
        std::size_t end = full.find('/', start);
        if (end == std::string::npos) end = full.size();
        const std::string part = full.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// Opens one folder of a path below `parent` without following a link; -1 for
// a link or anything that is not a folder.
int OpenComponent(int parent, const char* name, int mode) {
    const int fd = ::openat(parent, name, mode | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SameFolder(const struct stat& a, const std::string& path) {
    struct stat b;
    return !path.empty() && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folders whose files other programs and the user keep: emptying them
// would lose far more than the caller's own folder.
bool IsGuardedFolder(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return true;
    const char* home = std::getenv("HOME");
    return SameFolder(st, "/") || SameFolder(st, home ? home : "") || SameFolder(st, plat::ConfigFolder()) ||
           SameFolder(st, plat::TempFolder());
}

}  // namespace

vynff& vynff::Shared() {
    static vynff instance;
    return instance;
}

int vynff::vynGetPrivateProFileString(const QString& Section, const QString& Key, const QString& Default,
                                      QString& Out, int Size, const QString& File) {
    return GetProfileText(Section, Key, Default, Out, Size, File);
}

int vynff::vynWritePrivateProfileString(const QString& Section, const QString& Key, const QString& Value,
                                        const QString& File) {
    return PutProfileText(Section, Key, Value, File);
}

int vynff::vynGetPrivateProfileInt(const QString& Section, const QString& Key, int Default, const QString& File) {
    std::string section, key;
    if (!ToCp1256(Section, section) || !ToCp1256(Key, key)) return Default;
    return plat::ReadProfileInt(ProfilePath(File), section, key, Default);
}

int vynff::vynGetWindowsDirectory(QString& Out, int Size) {
    return CopyIfRoom(FromStd(plat::ConfigFolder()), Out, Size);
}

QString vynff::vynGetTempDir(bool GetTempFileName) {
    QString folder = FromStd(plat::TempFolder());
    if (folder.isEmpty()) folder = FromStd(plat::ProgramFolder());
    if (GetTempFileName) return FromStd(plat::MakeTempFile("vyn", folder.toStdString()));
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

int vynff::vynCreateDir(const QString& Dir) {
    const QByteArray path = QFile::encodeName(Dir);
    return !path.isEmpty() && ::mkdir(path.constData(), 0777) == 0 ? -1 : 0;
}

void vynff::DelDirectory(const QString& Dir) {
    const std::optional<std::vector<std::string>> parts =
        FolderParts(plat::ToNativePath(QFile::encodeName(Dir).toStdString()));
    if (!parts || parts->empty()) return;  // "/" itself, or a path that climbs
    // Walk down from the root one component at a time, so that a link anywhere
    // in the path stops the walk instead of leading the deletions elsewhere.
    int parent = OpenComponent(AT_FDCWD, "/", O_PATH);
    for (std::size_t i = 0; parent >= 0 && i + 1 < parts->size(); ++i) {
        const int next = OpenComponent(parent, (*parts)[i].c_str(), O_PATH);
        ::close(parent);
        parent = next;
    }
    if (parent < 0) return;
    const char* leaf = parts->back().c_str();
    const int fd = OpenComponent(parent, leaf, O_RDONLY);
    if (fd < 0 || IsGuardedFolder(fd)) {
        if (fd >= 0) ::close(fd);
        ::close(parent);
        return;
    }
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        ::close(parent);
        return;
    }
    while (const dirent* e = ::readdir(d)) {
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
        ::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(d);
    ::unlinkat(parent, leaf, AT_REMOVEDIR);
    ::close(parent);
}

QString vynff::vynGetFileVersion(const QString& File) {
    plat::FileVersion v{};
    if (!plat::ReadFileVersion(plat::ToNativePath(File.toStdString()), v)) return QStringLiteral("0");
    return QStringLiteral("%1.%2").arg(static_cast<qint16>(v[0])).arg(static_cast<qint16>(v[1]));
}

int vynff::vynGetShortPathName(const QString& LongPath, QString& ShortPath, int Size) {
    if (LongPath.isEmpty() || !QFileInfo::exists(LongPath)) return 0;
    return CopyIfRoom(LongPath, ShortPath, Size);
}

int vynff::vynAssociateFile(const QString& FileExt, const QString& AppName, const QString& AppPath,
                            const QString& AppDesc, const QString& IconPos) {
    QString shortPath;
    if (vynGetShortPathName(AppPath, shortPath, 1024) == 0) return 0;
    return AssociateFile(FileExt, AppName, shortPath, AppDesc, IconPos) ? 1 : 0;
}

bool vynff::AssociateFile(const QString& FileExt, const QString& AppName, const QString& AppPath,
                          const QString& AppDesc, const QString& IconPos) {
    return WriteFileAssociation({FileExt, AppName, AppPath, AppDesc, IconPos});
}

QString vynff::vynFindAssociatedFile(const QString& FileName, const QString& FilePath) {
    Q_UNUSED(FilePath);  // the association goes by the extension alone
    const QString name = QString::fromStdString(plat::FileNameOf(FileName.toStdString()));
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return QString();
    const auto association = ReadFileAssociation(name.mid(dot));
    return association ? association->AppPath : QString();
}

int AssociateDocFile() {
    return vynff::Shared().vynAssociateFile(QStringLiteral(".srn"), QStringLiteral("Al-Sorn"),
                                            QCoreApplication::applicationFilePath(),
                                            QStringLiteral("Al-Sorn Translator File"), QStringLiteral("2"));
}

}  // namespace support
