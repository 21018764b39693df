// Renders a prepared menu offscreen and looks at its pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "controls/vyn_dict.h"

namespace {

using namespace ctl;
using namespace Qt::StringLiterals;

const QColor kRed(255, 0, 0), kYellow(255, 255, 0);

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60 &&
         std::abs(a.blue() - b.blue()) < 60;
}

int Count(const QImage& img, const QRect& r, QColor c) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += Near(img.pixelColor(x, y), c);
  return n;
}

// The columns of `r` that hold a pixel near `c`, as a span (empty when none).
std::pair<int, int> Columns(const QImage& img, const QRect& r, QColor c) {
  int first = -1, last = -1;
  for (int x = r.left(); x <= r.right(); ++x)
    for (int y = r.top(); y <= r.bottom(); ++y)
      if (Near(img.pixelColor(x, y), c)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

QImage Shot(QMenu* menu) {
  menu->resize(menu->sizeHint());
  return menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The hidden form of the context menu: a menu bar whose one menu pops up.
TEST(MenuRender, CheckMarkAndClassColours) {
  QWidget form;
  auto* bar = new QMenuBar(&form);
  QMenu* menu = bar->addMenu("Main Form Editor mnu");
  QAction* checked = menu->addAction(u"\u062C\u062F\u064A\u062F"_s);
  checked->setCheckable(true);
  checked->setChecked(true);
  QAction* unchecked = menu->addAction(u"\u0641\u062A\u062D"_s);
  unchecked->setCheckable(true);
  QAction* verb = menu->addAction(u"\u0641\u0639\u0644 - \u00BB "_s);
  menu->setMinimumWidth(220);  // room left of the short captions

  vynDict drawer;
  ASSERT_TRUE(drawer.Action(&form, 10000));
  QImage img = Shot(menu);
  const QColor text = menu->palette().color(QPalette::Text);
  const QColor ground = img.pixelColor(menu->actionGeometry(unchecked).center().x() - 60,
                                       menu->actionGeometry(unchecked).center().y());

  // "»" at the right edge of the checked item only.
  auto rightEdge = [&](QAction* a) {
    const QRect r = menu->actionGeometry(a);
    return QRect(r.right() - 20, r.top(), 20, r.height());
  };
  EXPECT_GT(Count(img, rightEdge(checked), text), 0);
  EXPECT_EQ(Count(img, rightEdge(unchecked), text), 0);

  // The verb item: red text on yellow, the yellow behind the text only.
  const QRect v = menu->actionGeometry(verb);
  EXPECT_GT(Count(img, v, kRed), 0);
  const auto [from, to] = Columns(img, v, kYellow);
  ASSERT_GE(from, 0);
  EXPECT_GT(from, v.left() + v.width() / 3);  // right-aligned, nothing yellow at the left
  EXPECT_LT(to, v.right() - 10);              // the check room is left bare
  EXPECT_NEAR(img.pixelColor(v.left() + 5, v.center().y()).value(), ground.value(), 8);

  // Selected, the verb item takes the highlight colours instead.
  menu->setActiveAction(verb);
  img = Shot(menu);
  EXPECT_EQ(Count(img, v, kYellow), 0);
  EXPECT_GT(Count(img, v, menu->palette().color(QPalette::Highlight)), 0);
  menu->setActiveAction(nullptr);

  // The check mark follows the action's state.
  checked->setChecked(false);
  img = Shot(menu);
  EXPECT_EQ(Count(img, rightEdge(checked), text), 0);
  drawer.DoUnload(&form);
}

TEST(MenuRender, SubmenuArrowAtTheLeftEdgePointingLeft) {
  QWidget form;
  auto* bar = new QMenuBar(&form);
  QMenu* menu = bar->addMenu("Main Form Editor mnu");
  QMenu* sub = menu->addMenu(u"\u062A\u062D\u0631\u064A\u0631"_s);
  sub->addAction(u"\u0646\u0633\u062E"_s);
  QAction* plain = menu->addAction(u"\u0641\u062A\u062D"_s);
  menu->setMinimumWidth(220);

  vynDict drawer;
  ASSERT_TRUE(drawer.Action(&form, 10000));
  const QImage img = Shot(menu);
  const QColor text = menu->palette().color(QPalette::Text);
  auto leftEdge = [&](QAction* a) {
    const QRect r = menu->actionGeometry(a);
    return QRect(r.left(), r.top(), 16, r.height());
  };
  const QRect arrow = leftEdge(sub->menuAction());
  EXPECT_GT(Count(img, arrow, text), 5);
  EXPECT_EQ(Count(img, leftEdge(plain), text), 0) << "only an item with a submenu has the arrow";

  // Pointing left: the column nearest the edge is its tip, the fewest pixels.
  const auto [from, to] = Columns(img, arrow, text);
  ASSERT_LT(from, to);
  auto height = [&](int x) { return Count(img, QRect(x, arrow.top(), 1, arrow.height()), text); };
  EXPECT_LT(height(from), height(to));
  drawer.DoUnload(&form);
}

}  // namespace
