// The alternative-words manager: the active document walked paragraph pair by
// paragraph pair; each ambiguous English word of the paragraph with its Arabic
// alternatives in a tree, the alternatives highlighted where the Arabic
// paragraph holds them, and a choice recorded in the preference file so that
// the paragraph comes back translated with it.
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "core/para_map.h"

class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace editor {

class EditFrm;
class EngineAdapter;
class TextBox;

inline constexpr char kPreferenceFileName[] = "tpref.tlb";

// The preference file: the dictionary folder + "/tpref.tlb".
QString PreferenceFile();
// Deletes the preference file, trying again a few times while it is still there.
void DeletePrefFile();

// Where the window stood when it last closed, in pixels; all 0 until then.
struct AltPlace {
    qint32 Left = 0, Top = 0, Width = 0, Height = 0;
};
AltPlace& AltGeometry();

class AltFrm : public QDialog {
    Q_OBJECT
public:
    // Opens over `doc`: its current paragraph pair selected and translated.
    AltFrm(EngineAdapter& engine, EditFrm& doc, QWidget* parent = nullptr);

    void TransAlts();
    void GetNextPara(bool& select);
    void GetPrevious();
    void HighlightAlt(int& index);
    // Finds `text` in Text1 from the 1-based `start`; `tries` 1 also tries a
    // definite noun without the shadda of its first letter. `node` becomes the
    // found node (the tree's current node when none is given).
    bool DoHighlight(const QString& text, int tries, int start, QTreeWidgetItem* node = nullptr);

    QTreeWidget* Tree() const { return tree_; }
    TextBox* Text1() const { return text1_; }
    QPushButton* cmd(int i) const { return cmd_[static_cast<std::size_t>(i)]; }
    // The tree's nodes in order, word nodes each followed by their children; index 1 is the first.
    QTreeWidgetItem* Node(int index) const;
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    QTreeWidgetItem* FoundNode() const { return found_; }

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DoMyCaps();
    void Layout();
    // Next Word's width for its caption, inside the window.
    void FitNextWord();
    void Next();
    void Previous();
    void Apply();
    void NextWord();
    void Expanded(QTreeWidgetItem* node);
    void Clicked(QTreeWidgetItem* node);
    void TimerFired();
    int IndexOf(const QTreeWidgetItem* node) const;
    void ClearTree();
    // The English box's selection without its trailing line breaks.
    QString EnglishParagraph() const;

    EngineAdapter& engine_;
    EditFrm& doc_;
    ParaMap map_;
    bool busy_ = false;
    bool highlightOnClick_ = false;
    int pending_ = 0;
    QTreeWidgetItem* found_ = nullptr;
    std::vector<QTreeWidgetItem*> nodes_;

    QTreeWidget* tree_ = nullptr;
    TextBox* text1_ = nullptr;
    std::array<QPushButton*, 5> cmd_{};
    QTimer* timer1_ = nullptr;
};

}  // namespace editor
