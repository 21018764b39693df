// The editor's settings file "sorn2000.ini": every section and key with its
// default, read and written the way the editor's windows need them.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace support {

inline constexpr char kSettingsFileName[] = "sorn2000.ini";

// Read buffers, in characters: paths, margins, recent files and the
// translation options use the long one; the switches and fonts the short one.
inline constexpr int kLongValue = 1024;
inline constexpr int kShortValue = 100;

// [Options] switches, in the order start-up reads them.
struct OptionSwitches {
    qint16 ShowAlt = 1;
    qint16 SaveLanguage = 1;
    qint16 FixLanguage = 1;
    qint16 ShowMeaning = 1;
    qint16 ShowSpelling = 1;
};

// [Print] margins in inches.
struct PrintMargins {
    double LeftM = 0.35;
    double RightM = 0.35;
    double TopM = 0.35;
    double BottomM = 0.35;
};

// [Font] values of one box (0 English, 1 Arabic).
struct BoxFont {
    QString Name = QStringLiteral("MS Sans Serif");
    qint16 Size = 12;
    bool Bold = false;
    bool Italic = false;
};

// A value that could not be used, so its default was taken instead.
struct SettingProblem {
    QString Section;
    QString Key;
    QString Value;
};

inline constexpr int kTransOptionCount = 5;  // "Option 0" to "Option 4"
using TransOptions = std::array<qint16, kTransOptionCount>;
inline constexpr int kRecentFileCount = 4;   // "File1" to "File4"

class SettingsFile {
public:
    // `file` as GetProfileText takes it: the bare name is the file in the configuration folder.
    explicit SettingsFile(QString file = QString::fromLatin1(kSettingsFileName));
    const QString& File() const { return file_; }

    // [Dictionaries]
    // "Full Path" with one trailing separator cut.
    QString ReadDictPath() const;
    QString ReadDictName() const;
    QString ReadSpell() const;
    void WriteSpell(const QString& spell) const;

    // [Path] "BatchTransPath": the user's documents folder, else the home
    // folder, when missing or empty; always ends with a separator.
    QString ReadBatchTransPath() const;
    // Adds the final separator first.
    void WriteBatchTransPath(const QString& path) const;

    // [Options] "Show Alt", "Save Language", "Fix Language", "Show Meaning",
    // "Show Spelling". The three "Show" switches must be whole numbers: another
    // value gives the default 1 and is added to `problems`. The other two take
    // the leading number of their text.
    OptionSwitches ReadOptionSwitches(QList<SettingProblem>* problems = nullptr) const;
    // The interface language: 0 English whenever `saveLanguage` is nonzero, else
    // "Language", where any text but "1" counts as 0.
    qint16 ReadLanguage(qint16 saveLanguage) const;
    // Shut-down: "Language", "Save Language", "Fix Language".
    void WriteLanguageSwitches(qint16 language, qint16 saveLanguage, qint16 fixLanguage) const;
    // A closing document: "Show Alt", "Show Meaning", "Show Spelling".
    void WriteShowSwitches(qint16 showAlt, qint16 showMeaning, qint16 showSpelling) const;
    // "Option 0" to "Option 4" (a blank before the digit), default 0.
    TransOptions ReadTransOptions() const;
    void WriteTransOptions(const TransOptions& options) const;

    // [Font] of box 0 or 1; `current` is the box's own font, which stands for a
    // missing key and for a value that cannot be used.
    BoxFont ReadBoxFont(int box, const BoxFont& current = BoxFont()) const;
    void WriteBoxFont(int box, const BoxFont& font) const;

    // [Print] "Left M", "Right M", "Top M", "Bottom M": default .35; an empty value gives 0.
    PrintMargins ReadMargins() const;
    void WriteMargins(const PrintMargins& margins) const;

    // [Recent Files] "File1" to "File4", newest first; the list ends at the first empty key.
    QStringList ReadRecentFiles() const;
    // Writes "File1" onward for the given paths only; later keys keep what they hold.
    void WriteRecentFiles(const QStringList& paths) const;

private:
    QString Read(const char* section, const QString& key, const QString& def, int size) const;
    void Write(const char* section, const QString& key, const QString& value) const;

    QString file_;
};

// True for '/' and '\', which both end a folder name in the settings.
bool IsFolderSeparator(QChar c);

}  // namespace support
