#include "controls/menu_drawer.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "about_box.h"
#include "menu_rules.h"
#include "menu_state.h"
#include "menu_style.h"

namespace ctl {

namespace {

constexpr int kLevels = 4;
const QString kFontFace = QStringLiteral("FixedSis");
constexpr int kFontPixels = 12;

// The window's menu: its menu bar, or its own actions when it has none.
QWidget* MenuOf(QWidget* window) {
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget())) return bar;
  } else if (auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    return bar;
  }
  return window;
}

bool IsMenuWidget(const QWidget* w) { return qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w); }

struct Walked {
  std::vector<std::pair<QAction*, int>> items;  // depth first, each before its submenu
  std::vector<QWidget*> menus;                  // the widgets that draw those items
};

void Walk(QWidget* menu, int level, Walked& out) {
  if (IsMenuWidget(menu)) out.menus.push_back(menu);
  const auto actions = menu->actions();
  for (QAction* a : actions) {
    out.items.emplace_back(a, level);
    if (level < kLevels && a->menu()) Walk(a->menu(), level + 1, out);
  }
}

// Makes a menu widget measure and draw its items again.
void Refresh(QWidget* menu) {
  QEvent change(QEvent::StyleChange);
  QCoreApplication::sendEvent(menu, &change);
  menu->update();
}

// Gives the menus of an earlier window back to their own style and deletes
// the drawer's style.
void DropStyle(MenuDrawerState& state) {
  for (const QPointer<QWidget>& menu : state.Menus)
    if (menu && menu->style() == state.Style) menu->setStyle(nullptr);
  state.Menus.clear();
  delete state.Style;
}

}  // namespace

vynMenuDrawer::vynMenuDrawer(MenuDrawerState& state, const QString& aboutLine, QObject* parent)
    : QObject(parent), state_(state), aboutLine_(aboutLine) {
  state_.Active = false;
}

QFont vynMenuDrawer::MenuFont() {
  // Linux has no "FixedSis": let it fall back on an installed Arabic face
  // unless the program chose its own substitute.
  if (QFont::substitutes(kFontFace).isEmpty())
    QFont::insertSubstitutions(kFontFace, {"KacstOffice", "KacstBook", "Amiri", "DejaVu Sans"});
  QFont font(kFontFace);
  font.setPixelSize(kFontPixels);
  return font;
}

bool vynMenuDrawer::Action(QWidget* window, int mmCount) {
  if (state_.Active) return true;
  if (!window) return false;
  Walked walked;
  Walk(MenuOf(window), 1, walked);
  if (walked.items.size() > std::size_t(std::max(mmCount, 0))) return false;

  // Prepare: record every item walked; take the non-Latin ones.
  state_.Capacity = mmCount;
  state_.Items.clear();
  state_.Index.clear();
  for (const auto& [action, level] : walked.items) {
    OwnerMenuItem item;
    item.Action = action;
    item.Level = level;
    item.Owned = !action->isSeparator() && DrawerTakes(action->text());
    state_.Index.insert(action, qsizetype(state_.Items.size()));
    state_.Items.push_back(item);
  }
  state_.Active = true;

  // Install once: the style that draws the owned items serves until ResetAll.
  if (!state_.Subclassed || !state_.Style) {
    DropStyle(state_);
    state_.Style = new ctl::MenuStyle(state_, window->style()->name(), QCoreApplication::instance());
    state_.Subclassed = true;
  }
  std::erase_if(state_.Menus, [](const QPointer<QWidget>& m) { return m.isNull(); });
  for (QWidget* menu : walked.menus) {
    if (menu->style() == state_.Style) {
      Refresh(menu);
      continue;
    }
    menu->setStyle(state_.Style);
    state_.Menus.emplace_back(menu);
  }
  return true;
}

void vynMenuDrawer::DoUnload(QWidget* /*window*/) {
  if (!state_.Active) return;
  state_.Items.clear();
  state_.Index.clear();
  state_.Active = false;
  for (const QPointer<QWidget>& menu : state_.Menus)
    if (menu && menu->style() == state_.Style) Refresh(menu);
}

void vynMenuDrawer::ShowAbout() { ShowAboutBox("About " + aboutLine_, aboutLine_); }

bool vynMenuDrawer::IsActive() const { return state_.Active; }

const OwnerMenuItem* vynMenuDrawer::FindItem(const QAction* action) const { return state_.Find(action); }

int vynMenuDrawer::Count() const { return int(state_.Items.size()); }

QStyle* vynMenuDrawer::MenuStyle() const { return state_.Style; }

void vynMenuDrawer::ClearSubclassed() { state_.Subclassed = false; }

}  // namespace ctl
