#include "menu_style.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include "menu_rules.h"
#include "menu_state.h"

namespace ctl {

namespace {

// Room at the right edge for the check mark; the caption ends left of it.
constexpr int kCheckRoom = 20;
// Added to the measured width of an item.
constexpr int kExtraWidth = 10;
// Between the caption and the shortcut, and before the shortcut at the left edge.
constexpr int kShortcutGap = 12;
constexpr int kShortcutMargin = 4;
// Room at the left edge for the arrow of an item that opens a submenu: the
// menu reads right to left, so its submenus open towards the left.
constexpr int kArrowRoom = 14;
constexpr int kArrowWidth = 5;

const QString kCheckMark = QStringLiteral("\u00BB");

// The colours by the item's state and text. An invalid background is the
// menu's own, which shows through.
MenuColours ChooseColours(const QStyleOptionMenuItem& mi, const QString& caption, int level) {
  const QPalette& pal = mi.palette;
  const bool selected = mi.state & QStyle::State_Selected;
  const bool enabled = mi.state & QStyle::State_Enabled;
  if (selected && !enabled)
    return {pal.color(QPalette::Disabled, QPalette::HighlightedText), pal.color(QPalette::Highlight)};
  if (selected) return {pal.color(QPalette::HighlightedText), pal.color(QPalette::Highlight)};
  if (!enabled) return {pal.color(QPalette::Disabled, QPalette::Text), QColor()};
  if (IsClassItem(caption)) return MenuClassColours(caption);
  if (level == 1) return {pal.color(QPalette::ButtonText), QColor()};
  return {pal.color(QPalette::Text), QColor()};
}

// Draws one run of text in `r` at the absolute side `align`, with the
// background behind the characters only.
void DrawRun(QPainter* p, const QRect& r, Qt::Alignment align, Qt::LayoutDirection direction,
             const QString& text, const MenuColours& colours) {
  const int flags = int(align | Qt::AlignAbsolute | Qt::AlignVCenter) | Qt::TextSingleLine |
                    Qt::TextShowMnemonic;
  p->setLayoutDirection(direction);
  if (colours.Background.isValid()) p->fillRect(p->boundingRect(r, flags, text) & r, colours.Background);
  p->setPen(colours.Text);
  p->drawText(r, flags, text);
}

// A filled triangle pointing left, in the text colour, at the item's left edge.
void DrawSubmenuArrow(QPainter* p, const QRect& r, const QColor& colour) {
  const int left = r.left() + kShortcutMargin;
  const int middle = r.center().y();
  const QPoint points[3] = {{left, middle}, {left + kArrowWidth, middle - kArrowWidth},
                            {left + kArrowWidth, middle + kArrowWidth}};
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(colour);
  p->setBrush(colour);
  p->drawPolygon(points, 3);
}

QSize MeasureOwned(const QStyleOptionMenuItem& mi) {
  const QFontMetrics fm(vynMenuDrawer::MenuFont());
  const QString shortcut = ShortcutOf(mi.text);
  int width = fm.size(Qt::TextShowMnemonic, CaptionOf(mi.text)).width() + kCheckRoom + kExtraWidth;
  if (!shortcut.isEmpty()) width += kShortcutGap + kShortcutMargin + fm.horizontalAdvance(shortcut);
  if (mi.menuItemType == QStyleOptionMenuItem::SubMenu) width += kArrowRoom;
  return QSize(width, fm.height());
}

}  // namespace

MenuStyle::MenuStyle(MenuDrawerState& state, const QString& baseKey, QObject* owner)
    : QProxyStyle(baseKey), state_(state) {
  setParent(owner);
}

const OwnerMenuItem* MenuStyle::OwnedItemFor(const QWidget* widget, const QStyleOption* option,
                                             bool measuring) const {
  const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (!state_.Active || !widget || !mi || mi->menuItemType == QStyleOptionMenuItem::Separator) return nullptr;
  const QString caption = CaptionOf(mi->text);
  // While drawing, the item is the action at the item's place. (Asking for
  // places while measuring would lay the menu out again, from here.)
  const QAction* at = nullptr;
  if (measuring) {
  } else if (const auto* menu = qobject_cast<const QMenu*>(widget))
    at = menu->actionAt(mi->rect.center());
  else if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
    at = bar->actionAt(mi->rect.center());
  if (at && CaptionOf(at->text()) == caption) {
    const OwnerMenuItem* item = state_.Find(at);
    return item && item->Owned ? item : nullptr;
  }
  // While measuring, items have no place yet: the caption tells the action.
  const auto actions = widget->actions();
  for (const QAction* a : actions) {
    if (CaptionOf(a->text()) != caption) continue;
    const OwnerMenuItem* item = state_.Find(a);
    if (item) return item->Owned ? item : nullptr;
  }
  return nullptr;
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  const OwnerMenuItem* item = nullptr;
  if (element == CE_MenuItem || element == CE_MenuBarItem) item = OwnedItemFor(widget, option, false);
  if (!item) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const auto& mi = *qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  // The bar is not painted under its items: give the item the bar's ground.
  if (element == CE_MenuBarItem) QProxyStyle::drawControl(CE_MenuBarEmptyArea, option, painter, widget);

  const QString caption = CaptionOf(mi.text);
  const QString shortcut = ShortcutOf(mi.text);
  const MenuColours colours = ChooseColours(mi, caption, item->Level);
  painter->save();
  painter->setFont(vynMenuDrawer::MenuFont());
  // The check state is read when the item is drawn, so it follows the action.
  if (mi.checked) DrawRun(painter, mi.rect, Qt::AlignRight, Qt::RightToLeft, kCheckMark, colours);
  DrawRun(painter, mi.rect.adjusted(0, 0, -kCheckRoom, 0), Qt::AlignRight, Qt::RightToLeft, caption, colours);
  const bool submenu = element == CE_MenuItem && mi.menuItemType == QStyleOptionMenuItem::SubMenu;
  if (submenu) DrawSubmenuArrow(painter, mi.rect, colours.Text);
  if (!shortcut.isEmpty())
    DrawRun(painter, mi.rect.adjusted(kShortcutMargin + (submenu ? kArrowRoom : 0), 0, 0, 0), Qt::AlignLeft,
            Qt::LeftToRight, shortcut, colours);
  painter->restore();
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                  const QWidget* widget) const {
  if ((type == CT_MenuItem || type == CT_MenuBarItem) && OwnedItemFor(widget, option, true))
    return MeasureOwned(*qstyleoption_cast<const QStyleOptionMenuItem*>(option));
  return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

}  // namespace ctl
