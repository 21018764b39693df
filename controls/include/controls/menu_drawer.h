// The right-to-left menu drawer: given a window, it takes over the drawing of
// the window's menu items whose caption is not Latin (the Arabic captions),
// down to the fourth level, and draws them right-aligned, right to left, in
// the font "FixedSis", with "»" as the check mark and the class colours of the
// meaning menu. `vynDict` and `vynTransCtrl` are this drawer under two names;
// each class keeps one process-wide state that all its instances share.
#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QStyle;
class QWidget;

namespace ctl {

struct MenuDrawerState;

// What the drawer recorded of one menu item it walked.
struct OwnerMenuItem {
  QPointer<QAction> Action;
  int Level = 0;       // 1 the menu bar, 2 to 4 the submenus below it
  bool Owned = false;  // the drawer draws it (its caption is not Latin)
};

// Text and background colour of an item; an invalid colour means "the menu's own".
struct MenuColours {
  QColor Text;
  QColor Background;
};

// The colours of an item of the meaning menu, by the first class word its
// text holds (other, noun, verb, adjective, adverb, preposition, pronoun);
// black on black when it holds none of them.
MenuColours MenuClassColours(const QString& text);

class vynMenuDrawer : public QObject {
  Q_OBJECT
 public:
  // Takes over the menus of `window` unless they are already prepared.
  // The window's menu is its menu bar; a window without one offers its own
  // actions (a QMenu passed as the window is its own first level).
  // `mmCount` is the number of items the drawer may record: the items of the
  // four levels, separators and Latin items included. Returns false, and
  // changes nothing, for a null window or a menu with more items than that.
  bool Action(QWidget* window, int mmCount);
  // Gives the items back to the window's style and forgets them. The state
  // belongs to the class, not to a window, so the window is not needed.
  void DoUnload(QWidget* window);
  // The modal about box with the product line of the class.
  void ShowAbout();

  // True between Action and DoUnload.
  bool IsActive() const;
  // The record of an action walked by the last Action; null when none.
  const OwnerMenuItem* FindItem(const QAction* action) const;
  // The number of items the last Action recorded.
  int Count() const;
  // The font of the drawn items.
  static QFont MenuFont();
  // The style that draws the prepared menus; null before the first Action.
  QStyle* MenuStyle() const;
  // The product line that ShowAbout shows.
  QString AboutLine() const { return aboutLine_; }

 protected:
  // Creating an instance clears Active of the class's state.
  vynMenuDrawer(MenuDrawerState& state, const QString& aboutLine, QObject* parent);
  // Forgets that a window was taken over, for a new window.
  void ClearSubclassed();

 private:
  MenuDrawerState& state_;
  QString aboutLine_;
};

}  // namespace ctl
