// The spelling window: the active document's English box checked word by word
// against the engine's dictionary and the user's word lists, with the engine's
// suggestions, ignore once or for the run, change once or while the window is
// open, and adding a word to a user list.
#pragma once
#include <QHash>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace editor {

class EditFrm;
class EngineAdapter;

// The words ignored for the rest of the run, each followed by ",": starts as ",".
QString& IgnoreAllBuffer();

// The file of a user word list: the dictionary folder + "/" + name + ".Nux".
QString UserListFile(const QString& name);

class SpellFrm : public QWidget {
    Q_OBJECT
public:
    static constexpr char kNoSuggestions[] = "No Suggestions";

    // A tool window owned by `owner` that checks the document `activeDocument`
    // gives (nullptr without one); the check starts once the message loop runs.
    SpellFrm(EngineAdapter& engine, std::function<EditFrm*()> activeDocument, QWidget* owner);
    ~SpellFrm() override;

    // Goes on with the check: getWord false takes the English box's selection
    // as the next word, true the word after the check span.
    void CheckNext(bool getWord);
    // true: checking; false: the start state.
    void SetEnables(bool flag);
    bool SearchIgnoreBuffers(const QString& word) const;
    // Replaces the word of the check span when the Change-All list has it.
    bool CheckChangeAllBuffer(const QString& word);
    void AddSug(const QString& suggestions);
    // Lists the user word lists of the dictionary folder, making "Sorn.Nux" when it holds none.
    void AddSpellDic();
    void DoMyCaps();

    bool Checking() const { return checking_; }
    QLabel* Label1(int i) const { return label1_[static_cast<std::size_t>(i & 3)]; }
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text2() const { return text2_; }
    QListWidget* List1() const { return list1_; }
    QComboBox* Combo1() const { return combo1_; }
    QPushButton* IgnoreCmd(int i) const { return ignoreCmd_[static_cast<std::size_t>(i & 1)]; }
    QPushButton* ChangeCmd(int i) const { return changeCmd_[static_cast<std::size_t>(i & 1)]; }
    QPushButton* AddCmd() const { return addCmd_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* CancelCmd() const { return cancelCmd_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Activated();
    void Deactivated();
    void Start();
    void Ignore();
    void IgnoreAll();
    void Change();
    void ChangeAll();
    void Add();
    void NewList();
    void SuggestionClicked();
    void SuggestionDoubleClicked();
    void ReplacementChanged();
    // The check span selected in the English box, then replaced by `text`; the
    // span then covers what went in.
    void ReplaceSpan(const QString& text);
    void Hourglass(bool on);

    EngineAdapter& engine_;
    std::function<EditFrm*()> activeDocument_;
    // The Change-All list: wrong word (in any letter case) to replacement, for
    // the life of the window.
    QHash<QString, QString> changeAll_;
    qint32 spanStart_ = 0;
    qint32 spanLength_ = 0;
    bool checking_ = true;  // false in the start state, whatever the button reads
    bool hourglass_ = false;
    bool closing_ = false;

    std::array<QLabel*, 4> label1_{};
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QListWidget* list1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    std::array<QPushButton*, 2> ignoreCmd_{};
    std::array<QPushButton*, 2> changeCmd_{};
    QPushButton* addCmd_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* cancelCmd_ = nullptr;
};

}  // namespace editor
