#include "app/update_client.h"

#include "core/engine_adapter.h"

#include <platform/folders.h>
#include <platform/paths.h>
#include <support/live_update_file.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cstdio>


namespace editor {

namespace {

QString FromStd(const std::string& s) { return QFile::decodeName(QByteArray::fromStdString(s)); }
std::string ToStd(const QString& s) { return QFile::encodeName(s).toStdString(); }

QString Key(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// The file `name` in `folder`, in whatever letter case it was installed;
// its canonical path, or "" when there is none.
QString Existing(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return {};
    const QString found = FromStd(plat::FindInFolder(ToStd(folder), ToStd(name)));
    const QString canonical = QFileInfo(found).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile()) return {};
    return canonical;
}

// A pair is put in place only when it is one the update program writes: the
// named file and that path + `suffix`, both real files and not links, so that
// a planted entry cannot move some other file over one the user relies on.
bool PendingPairValid(const QString& installed, const QString& copy, const char* fileName, const char* suffix) {
    if (QFileInfo(installed).fileName() != QString::fromLatin1(fileName)) return false;
    if (copy != installed + QString::fromLatin1(suffix)) return false;
    return support::IsCanonicalFile(installed) && support::IsCanonicalFile(copy);
}

// True when the pair was absent or completed; false leaves both keys as they were.
bool CompletePair(const char* installedKey, const char* copyKey, const char* fileName, const char* suffix,
                  bool& present) {
    const QString section = QStringLiteral("Update");
    const QString installed = support::ReadLiveUpdateValue(section, QString::fromLatin1(installedKey));
    const QString copy = support::ReadLiveUpdateValue(section, QString::fromLatin1(copyKey));
    present = !installed.isEmpty() && !copy.isEmpty();
    if (!present) return true;
    if (!PendingPairValid(installed, copy, fileName, suffix)) return false;
    // One rename: the installed file is whole until the new copy takes its name.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(installed).constData()) != 0)
        return false;
    support::WriteLiveUpdateValue(section, QString::fromLatin1(installedKey), QString());
    support::WriteLiveUpdateValue(section, QString::fromLatin1(copyKey), QString());
    return true;
}

}  // namespace

QString RunningProgramPath() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

InstalledFiles RunningInstall(const QString& engineLibrary, const QString& wordListLibrary) {
    InstalledFiles files;
    files.EngineLibrary = QFileInfo(engineLibrary).canonicalFilePath();
    files.WordListLibrary = wordListLibrary.isEmpty() ? QString() : QFileInfo(wordListLibrary).canonicalFilePath();
    files.DictionaryFolder = FromStd(plat::BundledDictionaryFolder());
    files.ProgramFolder = FromStd(plat::ProgramFolder());
    return files;
}

QStringList UpdateFileList(const InstalledFiles& files) {
    QStringList wanted;
    auto file = [&](const QString& path) {
        wanted << (path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath());
    };
    file(files.WordListLibrary);
    file(files.EngineLibrary);
    for (const char* name : {"bit.tbl", "hit.tbl", "wit.tbl", "arbeng01.dic", "arbeng02.dic"})
        wanted << Existing(files.DictionaryFolder, QString::fromLatin1(name));
    for (int i = 1; i <= 9; ++i)
        wanted << Existing(files.DictionaryFolder, QStringLiteral("0%1.wsd").arg(i));
    wanted << Existing(files.ProgramFolder, QStringLiteral("Captions.ini"));
    const QString help = files.ProgramFolder.isEmpty() ? QString() : files.ProgramFolder + u"/Help"_qs;
    wanted << Existing(help, QStringLiteral("Vamber Sorn E.HTML"));
    wanted << Existing(help, QStringLiteral("Vamber Sorn A.HTML"));
    // The update program stops at the first empty key and fails a product on a
    // file it cannot measure, so only files that exist are listed, without gaps.
    QStringList list;
    for (const QString& path : wanted)
        if (!path.isEmpty() && path.size() <= support::kLiveUpdateValueMax && QFileInfo(path).isFile()) list << path;
    return list;
}

bool AddUpdateProduct(const QString& productName, const QString& programPath) {
    if (productName.isEmpty() || programPath.size() > support::kLiveUpdateValueMax) return false;
    const QString apps = QStringLiteral("Apps");
    for (int i = 1; i <= 100; ++i) {
        const QString key = QString::number(i);
        bool tooLong = false;
        const QString value = support::ReadLiveUpdateValue(apps, key, &tooLong);
        // A value too long to read is another program's, not a free key.
        if (tooLong || (!value.isEmpty() && value.toLower() != productName.toLower())) continue;
        support::WriteLiveUpdateValue(apps, key, productName);
        support::WriteLiveUpdateValue(productName, QStringLiteral("exe"), programPath);
        return true;
    }
    return false;
}

void WriteUpdateFileList(const QString& productName, const QStringList& list) {
    for (int i = 1; i <= 100; ++i) {
        const QString key = Key("File", i);
        if (!support::ReadLiveUpdateValue(productName, key).isEmpty())
            support::WriteLiveUpdateValue(productName, key, QString());
    }
    const int count = std::min<int>(static_cast<int>(list.size()), 100);
    for (int i = 0; i < count; ++i)
        if (!list[i].isEmpty()) support::WriteLiveUpdateValue(productName, Key("File", i + 1), list[i]);
    CompletePendingUpdates();
}

void CompletePendingUpdates() {
    bool present = false;
    if (!CompletePair("File1", "File2", support::kUpdateProgramFile, ".001", present)) return;
    CompletePair("File3", "File4", support::kUpdateCheckLibrary, ".002", present);
}

void WriteLiveUpdateList(const QString& programPath, const InstalledFiles& files) {
    const QString productName = support::ProductNameOf(programPath);
    if (!AddUpdateProduct(productName, programPath)) return;
    WriteUpdateFileList(productName, UpdateFileList(files));
}

}  // namespace editor
