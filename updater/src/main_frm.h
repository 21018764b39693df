// The update program's one window: page 0 lists the products recorded in the
// shared update file, page 1 shows a run that checks the ticked ones.
#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "replace_files.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace updater {

// Where the program's own files lie; empty fields are found at run time.
struct OwnFiles {
    QString Program;  // the update program's program file
    QString Library;  // the update-check library
    QString Server;   // the update server
};

class MainFrm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kProducts = 101;

    explicit MainFrm(OwnFiles own = {}, QWidget* parent = nullptr);
    ~MainFrm() override;

    bool isValidFile(const QString& AppTitle, QString& FileName);
    void AddFile(const QString& FullFileName);
    bool IsWorking(const QString& FileName);
    // `root`: the folder the file must lie in ("" for the program's own files).
    bool UpdateFile(const QString& appName, const QString& appVer, const QString& appfilename,
                    const QString& TempAppDir, const QString& root);
    int DownloadProgress(int done, int total);

    // The buttons.
    void Continue();
    void Cancel();
    void Back();

    QWidget* Page(int i) const { return pages_[static_cast<std::size_t>(i)]; }
    QListWidget* List1() const { return list1_; }
    QListWidget* List2() const { return list2_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label3() const { return label3_; }
    QPushButton* Command(int i) const { return commands_[static_cast<std::size_t>(i)]; }
    QProgressBar* vynPr() const { return vynPr_; }
    int ProductCount() const { return static_cast<int>(programPaths_.size()); }

private:
    void Start();
    void Ticked();
    bool RunProduct(int i, const QString& runFolder);
    void SelfCheck(const QString& runFolder);
    QString OwnVersion() const;

    OwnFiles own_;
    std::vector<QString> programPaths_;
    std::vector<QString> versions_;
    std::vector<QString> listTexts_;
    std::vector<Replacement> queue_;
    bool stopFlag_ = false;

    std::array<QWidget*, 2> pages_{};
    QLabel* infoLbl_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    std::array<QPushButton*, 6> commands_{};  // Command1 to Command5 at 1..5
    QProgressBar* vynPr_ = nullptr;
};

}  // namespace updater
