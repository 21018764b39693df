// The options dialog: the batch output folder, the context menu's three
// switches, the English voice and its speed (which take effect at once) and the
// interface-language switches.
#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace editor {

class SpeechBackend;

class settingFrm : public QDialog {
    Q_OBJECT
public:
    // `speech` may be nullptr: the speech page is then disabled.
    settingFrm(SpeechBackend* speech, QWidget* parent = nullptr);

    void DoMyCaps();
    // OK: the folder goes to the settings file, the switches to AppSetting.
    void Ok();

    QTabWidget* TabSt() const { return tabSt_; }
    QWidget* Picture1(int page) const { return pages_[static_cast<std::size_t>(page)]; }
    QLabel* Label1() const { return label1_; }
    QLineEdit* BatchTransTxt() const { return batchTransTxt_; }
    QPushButton* GetFileDialogueCmd() const { return getFileDialogueCmd_; }
    QCheckBox* SettingChk(int i) const { return settingChk_[static_cast<std::size_t>(i)]; }
    QCheckBox* LangOpt(int i) const { return langOpt_[static_cast<std::size_t>(i)]; }
    QComboBox* Combo1() const { return combo1_; }
    QSpinBox* UpDown2() const { return upDown2_; }
    QLabel* warningLbl() const { return warningLbl_; }
    QPushButton* OkCmd() const { return okCmd_; }
    QPushButton* CancelCmd() const { return cancelCmd_; }

private:
    SpeechBackend* speech_;
    int speed_ = 500;  // the speed the spinner goes back to when a change fails
    QTabWidget* tabSt_;
    std::array<QWidget*, 3> pages_{};
    QLabel* label1_;
    QLineEdit* batchTransTxt_;
    QPushButton* getFileDialogueCmd_;
    std::array<QCheckBox*, 3> settingChk_{};
    QLabel* label3_;
    QComboBox* combo1_;
    QLabel* label4_;
    QSpinBox* upDown2_;
    QLabel* warningLbl_;
    std::array<QCheckBox*, 2> langOpt_{};
    QPushButton* okCmd_;
    QPushButton* cancelCmd_;
};

}  // namespace editor
