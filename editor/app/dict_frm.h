// The dictionary window: the engine's bilingual dictionary and the word lists
// ("*.wsd") of the dictionary folder, a word list's entries by letter or by
// the start of a word, and the meanings of a typed word by part of speech.
#pragma once
#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace editor {

class EngineAdapter;
class WordListLibrary;

class Dict_Frm : public QDialog {
    Q_OBJECT
public:
    // The Arabic name of the bilingual dictionary's node.
    static QString ArabicBilingualName();

    // Built anew at each opening: the dictionaries of `AppSetting::DictPath`
    // listed, none chosen. Search asks `engine` on `AppSetting::EngineHandle`.
    Dict_Frm(EngineAdapter& engine, WordListLibrary& lists, QWidget* parent = nullptr);

    void DoMyCaps();
    // A word list's entry as a node of the results, its text as the node's child.
    void AddLookupEntry(const QString& headword, const QString& entry);

    QTreeWidget* list1() const { return list1_; }
    QTreeWidget* LookUpTree() const { return lookUpTree_; }
    // The path of each node of list1, by its Tag - 1.
    const QStringList& List2() const { return list2_; }
    QWidget* Picture1() const { return picture1_; }
    QToolButton* letBut(int code) const;
    QLineEdit* lookupTxt() const { return lookupTxt_; }
    QPushButton* SearchCmd() const { return searchCmd_; }
    QRadioButton* LangOpt(int index) const { return langOpt_[static_cast<std::size_t>(index & 1)]; }
    QLineEdit* FindTxt() const { return findTxt_; }
    QPushButton* FindCmd() const { return findCmd_; }
    QLabel* Label3() const { return label3_; }
    QPushButton* SSCommand1() const { return ssCommand1_; }
    // The chosen dictionary's List2 entry; empty until one is chosen.
    const QString& ChosenDictionary() const { return chosen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListDictionaries();
    void DictionaryClicked(QTreeWidgetItem* node);
    void LetterPressed(int code);
    void Find();
    // The meanings of lookupTxt's word in the bilingual dictionary, whichever
    // dictionary is chosen.
    void Search();
    // The results' column takes the width of their longest line.
    void FitResults();
    // Steps 2 to 4 of a letter or a find: the results of `lookUp` and their count.
    template <typename LookUp>
    void ShowEntries(LookUp lookUp);

    EngineAdapter& engine_;
    WordListLibrary& lists_;
    QWidget* frame1_ = nullptr;
    QTreeWidget* list1_ = nullptr;
    QLabel* label2_ = nullptr;
    QTreeWidget* lookUpTree_ = nullptr;
    QLineEdit* lookupTxt_ = nullptr;
    QPushButton* searchCmd_ = nullptr;
    std::array<QRadioButton*, 2> langOpt_{};
    QWidget* picture1_ = nullptr;
    std::array<QToolButton*, 26> letBut_{};
    QLineEdit* findTxt_ = nullptr;
    QPushButton* findCmd_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* ssCommand1_ = nullptr;
    QStringList list2_;
    QString chosen_;
};

}  // namespace editor
