// Stand-in for the options dialog's output folder (see the header).
#include "app/direct_trans_pending.h"

#include "app/app_setting.h"
#include "app/edit_commands.h"
#include "support/settingsfile.h"

namespace editor {

void PickBatchFolder(QWidget* owner) {
    QString folder = BrowseForFolder(owner, QString());
    if (folder.isEmpty()) return;
    if (!support::IsFolderSeparator(folder.back())) folder += u'/';
    App().BatchTransPath = folder;
    support::SettingsFile().WriteBatchTransPath(folder);
}

}  // namespace editor
