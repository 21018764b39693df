// Stands in for the options dialog until it is built: the batch dialog's
// question about an unusable output folder lets the user pick a folder here.
// The options dialog's issue deletes this file.
#pragma once

class QWidget;

namespace editor {

// The folder dialog; a chosen folder becomes BatchTransPath, with its final
// separator, in AppSetting and the settings file.
void PickBatchFolder(QWidget* owner);

}  // namespace editor
