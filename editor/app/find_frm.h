// The find and replace window: modeless, owned by the main window, on the
// active box of the active document; its find and replace boxes keep a history.
#pragma once
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace editor {

class TextBox;

class FindFrm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHistory = 20;

    // `activeBox` names the active box of the active document (nullptr without
    // one); `activeDocument` its window; `status` shows a line in the status bar.
    FindFrm(std::function<TextBox*()> activeBox, std::function<QWidget*()> activeDocument,
            std::function<void(const QString&)> status, QWidget* owner);

    // Searches the active box from its caret for the find box's text, ignoring
    // letter case: `skip` 1 passes over the first character of a selection;
    // with `focus` 1 the box takes the focus. M10 and false when nothing is found.
    bool FindNextText(int focus, int skip);
    // The combo's text goes first in its history, unless it is empty or listed.
    static void AddtoCombo(QComboBox* combo);
    void Setability();
    void DoMyCaps();

    void FindNext();
    void Replace();
    void ReplaceAll();
    // Hides the window, which keeps its histories.
    void Cancel();

    QComboBox* findbox() const { return findbox_; }
    QComboBox* repbox() const { return repbox_; }
    QCheckBox* chk() const { return chk_; }
    QPushButton* FindCmd() const { return findCmd_; }
    QPushButton* RepCmd() const { return repCmd_; }
    QPushButton* RepAllCmd() const { return repAllCmd_; }
    QPushButton* CancelCmd() const { return cancelCmd_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // FindNextText without its message: whether the text was found and selected.
    bool FindInBox(int focus, int skip);

    std::function<TextBox*()> activeBox_;
    std::function<QWidget*()> activeDocument_;
    std::function<void(const QString&)> status_;
    QLabel* findlbl_;
    QLabel* replbl_;
    QComboBox* findbox_;
    QComboBox* repbox_;
    QCheckBox* chk_;
    QPushButton* findCmd_;
    QPushButton* repCmd_;
    QPushButton* repAllCmd_;
    QPushButton* cancelCmd_;
};

}  // namespace editor
