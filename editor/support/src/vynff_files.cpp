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

bool HasParentPart(const QString& path) {
    for (const QString& part : QString(path).replace(u'\\', u'/').split(u'/'))
        if (part == u"..") return true;
    return false;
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
    QString dir = Dir;
    if (!dir.isEmpty() && (dir.back() == u'/' || dir.back() == u'\\')) dir.chop(1);
    if (dir.isEmpty() || HasParentPart(dir)) return;
    const QByteArray path = QFile::encodeName(QString::fromStdString(plat::ToNativePath(dir.toStdString())));
    // Work through one descriptor of the folder itself, so that nothing swapped
    // in by name while we work can lead the deletions elsewhere.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return;
    }
    while (const dirent* e = ::readdir(d)) {
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
        ::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(d);
    ::rmdir(path.constData());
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
