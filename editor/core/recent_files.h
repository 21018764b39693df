// The four documents last opened or saved under a new name, newest first, as
// the File menu lists them; kept in [Recent Files] between runs.
#pragma once
#include <QString>
#include <QStringList>

namespace support {
class SettingsFile;
}

namespace editor {

class RecentFiles {
public:
    static constexpr int kCount = 4;

    // LoadRecentFiles: "File1" onward, up to the first empty key.
    void Load(const support::SettingsFile& settings);
    // SaveRecentFiles: "File1" onward for the listed paths; later keys keep what they hold.
    void Save(const support::SettingsFile& settings) const;
    // PushRecentFile: `path` goes first unless it is listed already (as the same
    // file under any spelling), which keeps the order; the oldest falls off.
    void Push(const QString& path);

    const QStringList& Paths() const { return paths_; }
    // The file name part of item i.
    QString Caption(int i) const;
    // "&" + position from 1 + " " + the file name part: the File menu's text.
    QString MenuCaption(int i) const;
    // The separator after the items shows while one is used.
    bool SeparatorVisible() const { return !paths_.isEmpty(); }

private:
    QStringList paths_;
};

}  // namespace editor
