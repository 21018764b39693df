// The batch dialog: text files and documents picked from folders are
// translated line by line, each into an ".arb" file of the batch output folder,
// on an engine instance of the dialog's own.
#pragma once
#include <QDialog>
#include <QString>

#include "app/edit_setting.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace ctl {
class vynProgressBar;
}

namespace editor {

class EngineAdapter;

// The input's name with its extension replaced by "arb", in BatchTransPath.
QString GetBatchOutName(const QString& inputPath);

class DirectTrans : public QDialog {
    Q_OBJECT
public:
    // Modeless, owned by `owner`; it deletes itself when it closes.
    DirectTrans(EngineAdapter& engine, QWidget* owner);
    ~DirectTrans() override;

    // The open batch dialog of `owner`, raised, or a new one shown.
    static DirectTrans* Open(EngineAdapter& engine, QWidget* owner);

    // A file of the current folder into the tree; false when it was not added.
    bool AddFile(const QString& name);
    // Translates one file into its output file; false when the output could not be written.
    bool TransFile(const QString& path, EditSetting& setting);
    const EditSetting& Setting() const { return setting_; }
    QString Folder() const { return folder_; }
    void SetFolder(const QString& folder);

    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* Command3 = nullptr;  // add
    QTreeWidget* TreeView1 = nullptr;
    QCheckBox* engText = nullptr;
    QPushButton* Command1 = nullptr;  // delete
    QPushButton* Command4 = nullptr;  // clear all
    QPushButton* Command5 = nullptr;  // cancel
    QPushButton* Command2 = nullptr;  // translate / stop
    ctl::vynProgressBar* pb1 = nullptr;
    ctl::vynProgressBar* pb2 = nullptr;
    QLabel* Label1[3] = {};
    QWidget* Picture1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    void AddClick();
    void DeleteClick();
    void ClearAllClick();
    void TranslateClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The folder's line fits the drive box as it is laid out now.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    void reject() override;

private:
    void DoMyCaps();
    void DriveChange(int index);
    void FillFolders();
    void FillFiles();
    // The drive box shows the folder the lists show: a drive on its own line,
    // another folder on a line of its own, cut at its start to fit the box.
    void ShowFolderInBox();
    void NodeClick(QTreeWidgetItem* item);
    void NodeExpanded(QTreeWidgetItem* item, bool expanded);
    QList<QTreeWidgetItem*> FileNodes() const;
    // Asks M22 when the output folder is unusable; false when nothing may be written.
    bool OutputFolderUsable();
    void Release();

    EngineAdapter& engine_;
    EditSetting setting_;
    QString folder_;
    int driveIndex_ = 0;
    int folderItem_ = -1;  // the drive box's line for a folder that is no drive; -1 when none
    int FileNodeCount = 0;
    bool released_ = false;
};

}  // namespace editor
