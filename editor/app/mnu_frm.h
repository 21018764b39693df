// The context menu of the document boxes: the edit commands, partial
// translation, the meanings of the word under the caret, the alternatives of
// the selected Arabic word, spelling suggestions for the selected English
// word, reading aloud and the import of an Arabic text file. The menu is built
// anew for every popup and goes when it closes.
#pragma once
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QStyle;
class QWidget;

namespace ctl {
class vynDict;
}

namespace editor {

class EditFrm;
class EngineAdapter;
class MainEditor;
class TextBox;

// The menu of one popup, in its design state when built: the submenus hidden,
// each item array with its single design item.
class MnuFrm : public QObject {
    Q_OBJECT
public:
    explicit MnuFrm(QWidget* owner);
    // Gives the menu's items back to their style (DoUnload) when still drawn.
    ~MnuFrm() override;

    // Every caption from section "D07" (design captions as defaults), right to
    // left in the Arabic interface, then SetLang.
    void DoMyCaps();
    // Unless FixLanguage is set, the drawer takes over the menu's Arabic items.
    void SetLang();
    // The menu closed: the drawer lets its items go.
    void Unload();

    // The item array of class submenu m1(n) (the last one for any n above 7),
    // with an empty caption and the class as its Tag.
    QMenu* PrepareMeaningMenu(int n, int wordClass);
    // Keeps the first `count` class submenus (1 to 7) and gives each its face:
    // the class picture with FixLanguage set, else "name - » ".
    void FinishMeaningMenus(int count);
    // Fills the Alternatives submenu from the group of the selected word: its
    // entry reads "english (name)", its items are those that differ from
    // `matched`. Shows nothing when no item differs.
    void FillAltMenu(const QString& english, QString wordClass, const QString& list, const QString& matched);

    QMenu* mnu1 = nullptr;
    QAction* mnucut = nullptr;
    QAction* mnucopy = nullptr;
    QAction* mnupaste = nullptr;
    QAction* mnuselall = nullptr;
    QAction* mnuPTrans = nullptr;
    QMenu* mnumeaning = nullptr;
    std::array<QMenu*, 7> m1{};   // m1(1) to m1(7)
    QMenu* mnualts = nullptr;
    QMenu* mnualtword = nullptr;  // its menu action's data is the matched item
    QMenu* mnuSpellSug = nullptr;
    QAction* mnuread = nullptr;
    QAction* mnub3 = nullptr;
    QAction* mnuImportArb = nullptr;
    ctl::vynDict* vynTransCtrl1 = nullptr;

signals:
    // A picked alternative (the item's text) and a picked suggestion.
    void AltPicked(const QString& item);
    void SuggestionPicked(const QString& word);

private:
    QWidget* owner_;
    bool drawn_ = false;
    QStyle* pictureStyle_ = nullptr;  // the Meaning submenu's while it shows the class pictures
};

// The picture of a class ('0' Other, '1'-'5', '7') in the interface language
// (0 English, 1 Arabic): its name in the class's colours, 56 by 22 pixels;
// the pictures are keyed "p" + class + language digit.
QPixmap PosPicture(QChar wordClass, qint16 language);

// When the box holds text and has no selection: selects (with `select`) the
// word at the caret, the word characters around the character before it.
void GetWordAtCaret(TextBox& box, bool select);
// Enables the items of the menu for the document's active box.
void SetMenuAbility(MnuFrm& frm, EditFrm& doc);
// Prepares the Alternatives submenu for the Arabic box's selected word: the
// English paragraph that pairs with the Arabic one is translated with
// alternatives, and the group holding the word fills the submenu.
void ShowAltsForSelection(MnuFrm& frm, EditFrm& doc, EngineAdapter& engine);
// low := value AND &HFFFF; high := (value / 65536, truncated toward zero) AND &HFFFF.
void SplitLoHi(qint32 value, qint32& low, qint32& high);

// The right-press menu of box `box` of `doc`, at `at` in the box's viewport.
void ShowContextMenu(MainEditor& main, EngineAdapter& engine, EditFrm& doc, int box, const QPoint& at);

// For tests: called in place of the popup with the prepared menu; it may
// trigger an item. `closed` is called once the menu has closed.
struct ContextMenuTestHooks {
    std::function<void(MnuFrm&)> Popup;
    std::function<void(MnuFrm&)> Closed;
};
ContextMenuTestHooks& ContextMenuTesting();

}  // namespace editor
