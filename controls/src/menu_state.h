// The state of one menu drawer class, shared by all its instances.
#pragma once
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "controls/menu_drawer.h"

namespace ctl {

class MenuStyle;

struct MenuDrawerState {
  bool Active = false;      // the menus are prepared
  bool Subclassed = false;  // the drawing style has been made for a window
  int Capacity = 0;         // mmCount of the last Action
  std::vector<OwnerMenuItem> Items;
  QHash<const QAction*, qsizetype> Index;  // action -> position in Items
  QPointer<MenuStyle> Style;               // draws the owned items; owned by the application
  std::vector<QPointer<QWidget>> Menus;    // the menu widgets given Style

  const OwnerMenuItem* Find(const QAction* action) const {
    const auto it = Index.constFind(action);
    if (it == Index.constEnd()) return nullptr;
    const OwnerMenuItem& item = Items[std::size_t(*it)];
    return item.Action == action ? &item : nullptr;
  }
};

}  // namespace ctl
