/*
 * Drives the two menu drawers over real menus. Action(window, capacity) walks the menu tree,
 * records an entry for each item it meets and puts a drawing style on the menus; FindItem reads
 * those entries, and DoUnload drops them while the style stays for the next Action. The state is
 * static per class and carries over from test to test, so the tests unload before their windows
 * are destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QStyle>
#include <QFontMetrics>
#include <memory>

#include "controls/vyn_dict.h"
#include "controls/vyn_trans_ctrl.h"
#include "test_menus.h"

namespace {

using namespace ctl;
using test::FiveLevelWindow;
using namespace Qt::StringLiterals;

// False both for an item that was not recorded and for one recorded but left alone; where the
// difference matters a test also checks FindItem.
bool Owned(const vynMenuDrawer& d, const QAction* a) {
  const OwnerMenuItem* item = d.FindItem(a);
  return item && item->Owned;
}

TEST(MenuDrawer, ActionTakesExactlyTheNonLatinItemsOfFourLevels) {
  FiveLevelWindow w;
  vynTransCtrl drawer;
  ASSERT_TRUE(drawer.Action(&w.window, 1000));
  EXPECT_TRUE(drawer.IsActive());
  EXPECT_EQ(drawer.Count(), w.Walked());
  for (QAction* a : w.owned) EXPECT_TRUE(Owned(drawer, a)) << a->text().toStdString();
  for (QAction* a : w.notOwned) {
    ASSERT_NE(drawer.FindItem(a), nullptr);  // walked and recorded all the same
    EXPECT_FALSE(Owned(drawer, a)) << a->text().toStdString();
  }
  EXPECT_EQ(drawer.FindItem(w.level5), nullptr);
  EXPECT_EQ(drawer.FindItem(w.owned[0])->Level, 1);
  EXPECT_EQ(drawer.FindItem(w.owned[1])->Level, 2);
  EXPECT_EQ(drawer.FindItem(w.owned.back())->Level, 2);
  EXPECT_EQ(drawer.FindItem(w.owned[6])->Level, 4);

  // Every menu of the four levels draws through the drawer's style.
  ASSERT_NE(drawer.MenuStyle(), nullptr);
  EXPECT_EQ(w.window.menuBar()->style(), drawer.MenuStyle());
  EXPECT_EQ(w.owned[0]->menu()->style(), drawer.MenuStyle());

  const QFont font = vynMenuDrawer::MenuFont();
  // QFont::family() returns the name that was asked for, so this holds even where the face is not
  // installed; the metrics below use the face actually found.
  EXPECT_EQ(font.family(), "FixedSis");
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0644)));  // the face it falls back on has Arabic
  drawer.DoUnload(&w.window);
}

TEST(MenuDrawer, AllLatinMenuIsWalkedButNothingIsTaken) {
  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("&New");
  file->addAction("Exit");
  vynDict drawer;
  ASSERT_TRUE(drawer.Action(&window, 10000));
  // The "File" title counts as an item too: File, New and Exit make 3.
  EXPECT_EQ(drawer.Count(), 3);
  for (QAction* a : file->actions()) EXPECT_FALSE(Owned(drawer, a));
  drawer.DoUnload(&window);
}

TEST(MenuDrawer, SecondActionPreparesNothingUntilDoUnload) {
  FiveLevelWindow w;
  vynTransCtrl drawer;
  ASSERT_TRUE(drawer.Action(&w.window, 1000));
  QStyle* installed = drawer.MenuStyle();
  // The caption changes after the menus were prepared.
  w.latinOpen->setText(u"\u0641\u062A\u062D"_s);
  ASSERT_TRUE(drawer.Action(&w.window, 1000));
  // The second Action succeeds but does not look at the captions again, so the entry still says
  // Latin although the text is now Arabic.
  EXPECT_FALSE(Owned(drawer, w.latinOpen));

  drawer.DoUnload(&w.window);
  EXPECT_FALSE(drawer.IsActive());
  EXPECT_EQ(drawer.FindItem(w.owned[1]), nullptr);

  ASSERT_TRUE(drawer.Action(&w.window, 1000));
  EXPECT_TRUE(Owned(drawer, w.latinOpen));  // prepared again
  EXPECT_EQ(drawer.MenuStyle(), installed);  // installed once
  drawer.DoUnload(&w.window);
}

TEST(MenuDrawer, ResetAllMakesTheNextWindowInstallAgain) {
  FiveLevelWindow first, next;
  vynDict drawer;
  ASSERT_TRUE(drawer.Action(&first.window, 10000));
  // A QPointer turns null when its style is destroyed, which is what the test looks for after the
  // reset; a raw pointer would dangle.
  QPointer<QStyle> firstStyle = drawer.MenuStyle();
  drawer.DoUnload(&first.window);
  drawer.ResetAll();
  ASSERT_TRUE(drawer.Action(&next.window, 10000));
  // A new style for the new window; the old window's menus have their own back.
  EXPECT_TRUE(firstStyle.isNull());
  EXPECT_EQ(first.window.menuBar()->style(), QApplication::style());
  EXPECT_EQ(next.window.menuBar()->style(), drawer.MenuStyle());
  EXPECT_TRUE(Owned(drawer, next.owned[1]));
  drawer.DoUnload(&next.window);

  // Without ResetAll the style made once keeps serving.
  vynTransCtrl trans;
  ASSERT_TRUE(trans.Action(&first.window, 1000));
  QStyle* transStyle = trans.MenuStyle();
  trans.DoUnload(&first.window);
  ASSERT_TRUE(trans.Action(&next.window, 1000));
  EXPECT_EQ(trans.MenuStyle(), transStyle);
  trans.DoUnload(&next.window);
}

TEST(MenuDrawer, TooSmallCapacityIsRefusedAndChangesNothing) {
  FiveLevelWindow w;
  vynTransCtrl drawer;
  // The window has 12 items to record, so a capacity of 11 is refused and 12, tried below, is just
  // enough.
  EXPECT_FALSE(drawer.Action(&w.window, w.Walked() - 1));
  EXPECT_FALSE(drawer.IsActive());
  EXPECT_EQ(drawer.FindItem(w.owned[0]), nullptr);
  // Compared with the drawer's style rather than with null, because the static state may still
  // hold a style from an earlier test.
  EXPECT_NE(w.window.menuBar()->style(), drawer.MenuStyle());
  EXPECT_FALSE(drawer.Action(nullptr, 1000));
  EXPECT_TRUE(drawer.Action(&w.window, w.Walked()));
  drawer.DoUnload(&w.window);
}

TEST(MenuDrawer, EachClassKeepsItsOwnState) {
  FiveLevelWindow mainWindow, menuForm;
  vynTransCtrl trans;
  vynDict dict;
  ASSERT_TRUE(trans.Action(&mainWindow.window, 1000));
  EXPECT_FALSE(dict.IsActive());
  ASSERT_TRUE(dict.Action(&menuForm.window, 10000));
  EXPECT_NE(dict.MenuStyle(), trans.MenuStyle());
  EXPECT_EQ(trans.FindItem(menuForm.owned[1]), nullptr);
  EXPECT_EQ(dict.FindItem(mainWindow.owned[1]), nullptr);

  dict.DoUnload(&menuForm.window);
  EXPECT_TRUE(trans.IsActive());
  EXPECT_TRUE(Owned(trans, mainWindow.owned[1]));

  // The instances of one class share one state.
  vynTransCtrl another;
  // Nothing but the construction of `another` has happened since trans was active: a new instance
  // sets the shared state back to inactive, for the older instances as well.
  EXPECT_FALSE(trans.IsActive());
  ASSERT_TRUE(another.Action(&mainWindow.window, 1000));
  EXPECT_TRUE(trans.IsActive());
  trans.DoUnload(&mainWindow.window);
  EXPECT_FALSE(another.IsActive());
}

}  // namespace
