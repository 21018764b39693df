/*
 * Maps the program's settings to sections and keys of one profile file, with a read and a write
 * method for most groups. Everything goes through Read and Write, which pass the text to the
 * profile functions, and the typed methods convert it to numbers, flags or paths. Nothing is
 * cached: each call goes back to the file named at construction. Missing entries get defaults, and
 * malformed ones are handled by each method in its own way.
 */
#include "support/settingsfile.h"

#include "support/profiletext.h"
#include "support/textnumber.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <utility>

namespace support {

namespace {

// These section names are part of the file format; changing one would leave values already saved
// under the old name unread.
constexpr char kDictionaries[] = "Dictionaries";
constexpr char kPath[] = "Path";
constexpr char kOptions[] = "Options";
constexpr char kFont[] = "Font";
constexpr char kPrint[] = "Print";
constexpr char kRecentFiles[] = "Recent Files";

QString Number(int v) { return QString::number(v); }
// Shortest text that reads back as the same double, with '.'.
QString Decimal(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }
QString TrueFalse(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

QString WithFinalSeparator(QString path) {
    // Either kind of separator counts, so "C:\x\" is left alone while "/x" becomes "/x/".
    if (path.isEmpty() || !IsFolderSeparator(path.back())) path += u'/';
    return path;
}

// "True"/"False" in any letter case, or a whole number (nonzero is true).
std::optional<bool> ParseBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0) return false;
    if (const auto n = StrictInt16(t)) return *n != 0;
    return std::nullopt;
}

// The user's documents folder (the desktop's documents directory) when it
// exists, else the home folder.
QString DefaultBatchFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The reported location may be empty or name a folder that was never created, so both are
    // checked.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

bool IsFolderSeparator(QChar c) { return c == u'/' || c == u'\\'; }

SettingsFile::SettingsFile(QString file) : file_(std::move(file)) {}

QString SettingsFile::Read(const char* section, const QString& key, const QString& def, int size) const {
    QString out;
    // An entry that is present but empty gives an empty string, not def, because GetProfileText
    // then leaves out alone. At most size - 1 characters come back.
    GetProfileText(QString::fromLatin1(section), key, def, out, size, file_);
    return out;
}

void SettingsFile::Write(const char* section, const QString& key, const QString& value) const {
    PutProfileText(QString::fromLatin1(section), key, value, file_);
}

QString SettingsFile::ReadDictPath() const {
    QString path = Read(kDictionaries, QStringLiteral("Full Path"), QString(), kLongValue);
    // One final separator is dropped: "/dict/" gives "/dict".
    if (!path.isEmpty() && IsFolderSeparator(path.back())) path.chop(1);
    return path;
}

QString SettingsFile::ReadDictName() const {
    return Read(kDictionaries, QStringLiteral("Full Name"), QString(), kLongValue);
}

QString SettingsFile::ReadSpell() const { return Read(kDictionaries, QStringLiteral("Spell"), QString(), kLongValue); }

void SettingsFile::WriteSpell(const QString& spell) const { Write(kDictionaries, QStringLiteral("Spell"), spell); }

QString SettingsFile::ReadBatchTransPath() const {
    // The program folder is read-only once installed: translations go among
    // the user's own files.
    const QString userFolder = DefaultBatchFolder();
    QString path = Read(kPath, QStringLiteral("BatchTransPath"), userFolder, kLongValue);
    // An entry that is present but empty gets past the default above, and WithFinalSeparator would
    // turn it into the root folder "/".
    if (path.isEmpty()) path = userFolder;
    return WithFinalSeparator(path);
}

void SettingsFile::WriteBatchTransPath(const QString& path) const {
    Write(kPath, QStringLiteral("BatchTransPath"), WithFinalSeparator(path));
}

OptionSwitches SettingsFile::ReadOptionSwitches(QList<SettingProblem>* problems) const {
    const QString one = QStringLiteral("1");
    // A bad value here falls back to the default rather than stopping start-up.
    auto strict = [&](const char* key) -> qint16 {
        const QString k = QString::fromLatin1(key);
        // A missing entry reads as "1", so it parses and is not reported as a problem.
        const QString text = Read(kOptions, k, one, kShortValue);
        if (const auto n = StrictInt16(text)) return *n;
        // The text is reported as read, and reading goes on with the other switches. A caller that
        // does not want the reports passes null.
        if (problems) problems->append({QString::fromLatin1(kOptions), k, text});
        return 1;
    };
    // Unlike strict, this reports no problem, whatever the text holds.
    auto leading = [&](const char* key) { return LeadingInt16(Read(kOptions, QString::fromLatin1(key), one, kShortValue)); };
    OptionSwitches s;
    s.ShowAlt = strict("Show Alt");
    s.SaveLanguage = leading("Save Language");
    s.FixLanguage = leading("Fix Language");
    s.ShowMeaning = strict("Show Meaning");
    s.ShowSpelling = strict("Show Spelling");
    return s;
}

qint16 SettingsFile::ReadLanguage(qint16 saveLanguage) const {
    // A nonzero saveLanguage gives 0 without looking at the stored language.
    if (saveLanguage != 0) return 0;
    // The text is compared, not parsed: only exactly "1" gives 1, so "2" or "01" gives 0.
    return Read(kOptions, QStringLiteral("Language"), QStringLiteral("0"), kShortValue) == u"1" ? 1 : 0;
}

void SettingsFile::WriteLanguageSwitches(qint16 language, qint16 saveLanguage, qint16 fixLanguage) const {
    Write(kOptions, QStringLiteral("Language"), Number(language));
    Write(kOptions, QStringLiteral("Save Language"), Number(saveLanguage));
    Write(kOptions, QStringLiteral("Fix Language"), Number(fixLanguage));
}

void SettingsFile::WriteShowSwitches(qint16 showAlt, qint16 showMeaning, qint16 showSpelling) const {
    Write(kOptions, QStringLiteral("Show Alt"), Number(showAlt));
    Write(kOptions, QStringLiteral("Show Meaning"), Number(showMeaning));
    Write(kOptions, QStringLiteral("Show Spelling"), Number(showSpelling));
}

TransOptions SettingsFile::ReadTransOptions() const {
    TransOptions options{};
    // Keys count from "Option 0", the same as the array, and a missing one reads as 0.
    for (int n = 0; n < kTransOptionCount; ++n)
        options[n] = LeadingInt16(Read(kOptions, QStringLiteral("Option %1").arg(n), QStringLiteral("0"), kLongValue));
    return options;
}

void SettingsFile::WriteTransOptions(const TransOptions& options) const {
    for (int n = 0; n < kTransOptionCount; ++n) Write(kOptions, QStringLiteral("Option %1").arg(n), Number(options[n]));
}

BoxFont SettingsFile::ReadBoxFont(int box, const BoxFont& current) const {
    // Starting from the current font lets each field fail alone: a bad size still lets a good name
    // through.
    BoxFont f = current;
    // An empty name keeps the box's font, as GetProfileText leaves Out alone.
    f.Name = Read(kFont, QStringLiteral("Name%1").arg(box), current.Name, kShortValue);
    if (f.Name.isEmpty()) f.Name = current.Name;
    // A size that no font can take, or a flag that is neither word nor number,
    // leaves the box as it was: applying it would fail.
    const qint16 size = LeadingInt16(Read(kFont, QStringLiteral("sz%1").arg(box), Number(current.Size), kShortValue));
    // Zero or a negative size is passed over and the current size stays.
    if (size > 0) f.Size = size;
    // The default is the current flag written as a word, so a missing entry parses back to the
    // same flag.
    if (const auto b = ParseBool(Read(kFont, QStringLiteral("bold%1").arg(box), TrueFalse(current.Bold), kShortValue)))
        f.Bold = *b;
    if (const auto i =
            ParseBool(Read(kFont, QStringLiteral("italic%1").arg(box), TrueFalse(current.Italic), kShortValue)))
        f.Italic = *i;
    return f;
}

void SettingsFile::WriteBoxFont(int box, const BoxFont& font) const {
    Write(kFont, QStringLiteral("Name%1").arg(box), font.Name);
    Write(kFont, QStringLiteral("sz%1").arg(box), Number(font.Size));
    Write(kFont, QStringLiteral("bold%1").arg(box), TrueFalse(font.Bold));
    Write(kFont, QStringLiteral("italic%1").arg(box), TrueFalse(font.Italic));
}

PrintMargins SettingsFile::ReadMargins() const {
    // This text is the default for all four margins and goes through the same parsing as a stored
    // value.
    const QString def = QStringLiteral(".35");
    auto margin = [&](const char* key) { return LeadingDecimal(Read(kPrint, QString::fromLatin1(key), def, kLongValue)); };
    PrintMargins m;
    m.LeftM = margin("Left M");
    m.RightM = margin("Right M");
    m.TopM = margin("Top M");
    m.BottomM = margin("Bottom M");
    return m;
}

void SettingsFile::WriteMargins(const PrintMargins& m) const {
    // Decimal writes '.' whatever the locale, so a margin of 0.35 is stored as "0.35".
    Write(kPrint, QStringLiteral("Left M"), Decimal(m.LeftM));
    Write(kPrint, QStringLiteral("Right M"), Decimal(m.RightM));
    Write(kPrint, QStringLiteral("Top M"), Decimal(m.TopM));
    Write(kPrint, QStringLiteral("Bottom M"), Decimal(m.BottomM));
}

QStringList SettingsFile::ReadRecentFiles() const {
    QStringList files;
    for (int n = 1; n <= kRecentFileCount; ++n) {
        const QString path = Read(kRecentFiles, QStringLiteral("File%1").arg(n), QString(), kLongValue);
        // The list ends at the first empty entry: with File1 and File3 filled but File2 empty,
        // only File1 is returned.
        if (path.isEmpty()) break;
        files.append(path);
    }
    return files;
}

void SettingsFile::WriteRecentFiles(const QStringList& paths) const {
    // Keys count from 1 while the list counts from 0, so paths[0] goes to "File1". Paths beyond
    // kRecentFileCount are not written.
    for (int n = 0; n < paths.size() && n < kRecentFileCount; ++n)
        Write(kRecentFiles, QStringLiteral("File%1").arg(n + 1), paths[n]);
}

}  // namespace support
