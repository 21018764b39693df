/*
 * Holds a short list of paths, loaded from and saved to the settings, adds new ones at the front
 * and builds their menu captions.
 */
#include "core/recent_files.h"

#include "core/text_helpers.h"
#include "support/live_update_file.h"
#include "support/settingsfile.h"

namespace editor {

void RecentFiles::Load(const support::SettingsFile& settings) {
    paths_ = settings.ReadRecentFiles().mid(0, kCount);
}

void RecentFiles::Save(const support::SettingsFile& settings) const { settings.WriteRecentFiles(paths_); }

void RecentFiles::Push(const QString& path) {
    for (const QString& listed : paths_)
        if (SamePath(listed, path)) return;
    paths_.prepend(path);
    while (paths_.size() > kCount) paths_.removeLast();
}

QString RecentFiles::Caption(int i) const { return support::FileNameOfPath(paths_.value(i)); }

QString RecentFiles::MenuCaption(int i) const {
    // The name goes in last, so a "%1" inside a file name is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(i + 1).arg(Caption(i));
}

}  // namespace editor
