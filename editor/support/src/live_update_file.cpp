/*
 * Reads and writes length-limited values in the live update profile file, and takes apart or
 * checks the paths of programs and files. The path functions keep no state, and only
 * IsCanonicalFile depends on the file really being there.
 */
#include "support/live_update_file.h"

#include "support/profiletext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace support {

namespace {
const QString File() { return QString::fromLatin1(kLiveUpdateFile); }
}  // namespace

QString ReadLiveUpdateValue(const QString& section, const QString& key, bool* tooLong) {
    // One character more than a reader keeps tells a long value from one that fits.
    QString out;
    // GetProfileText cuts to one less than the size it is given, so n can reach
    // kLiveUpdateValueMax + 1, which marks a value as too long.
    const int n = GetProfileText(section, key, QString(), out, kLiveUpdateValueMax + 2, File());
    if (tooLong) *tooLong = n > kLiveUpdateValueMax;
    if (n <= 0 || n > kLiveUpdateValueMax) return {};
    return out;
}

bool WriteLiveUpdateValue(const QString& section, const QString& key, const QString& value) {
    if (value.size() > kLiveUpdateValueMax) return false;
    return PutProfileText(section, key, value, File()) != 0;
}

QString FileNameOfPath(const QString& path) {
    // Without a separator both searches give -1, so mid(0) returns the whole text.
    return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

QString ProductNameOf(const QString& programPath) {
    QString name = FileNameOfPath(programPath);
    if (name.endsWith(u".exe"_qs, Qt::CaseInsensitive)) name.chop(4);
    return name;
}

bool IsCanonicalFile(const QString& path) {
    if (!path.startsWith(u'/')) return false;
    const QByteArray bytes = QFile::encodeName(path);
    struct stat st;
    if (::lstat(bytes.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // canonicalFilePath resolves every link and "." or ".." part on the way.
    return QFileInfo(path).canonicalFilePath() == path;
}

QString InstallRootOf(const QString& programPath) {
    QDir dir = QFileInfo(programPath).absoluteDir();
    // "/opt/app/bin/prog" gives "/opt/app".
    dir.cdUp();
    return dir.absolutePath();
}

bool IsInside(const QString& path, const QString& root) {
    if (root.isEmpty() || root == u"/"_qs) return false;
    // The added slash keeps "/opt/app2/x" out of "/opt/app".
    return path.startsWith(root + u'/') && path.size() > root.size() + 1;
}

}  // namespace support
