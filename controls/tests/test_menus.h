// A main window whose menu reaches five levels, with Arabic and Latin items.
#pragma once
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace ctl::test {

using namespace Qt::StringLiterals;

// Tests pick items by their index in `owned`, so the order of the push_back calls matters:
// owned[0] is a title in the bar, owned[1] is in its menu, owned[6] is on level 4 and the last is
// back on level 2. The pointers belong to the window's menus and are valid only while it lives.
struct FiveLevelWindow {
  QMainWindow window;
  std::vector<QAction*> owned;      // non-Latin items of levels 1 to 4
  std::vector<QAction*> notOwned;   // Latin items and the separator of levels 1 to 4
  QAction* level5 = nullptr;        // below the fourth level
  QAction* latinOpen = nullptr;

  FiveLevelWindow() {
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(u"\u0645\u0644\u0641"_s);
    QMenu* edit = bar->addMenu("Edit");
    // A menu's title is an item of the level above, so its menuAction is listed as well.
    owned.push_back(file->menuAction());
    notOwned.push_back(edit->menuAction());

    QAction* newDoc = file->addAction(u"\u062C\u062F\u064A\u062F"_s);
    newDoc->setShortcut(QKeySequence("Ctrl+N"));
    owned.push_back(newDoc);
    latinOpen = file->addAction("Open");
    notOwned.push_back(latinOpen);
    notOwned.push_back(file->addSeparator());
    QMenu* options = file->addMenu(u"\u062E\u064A\u0627\u0631\u0627\u062A"_s);
    owned.push_back(options->menuAction());

    owned.push_back(options->addAction(u"\u0644\u063A\u0629"_s));
    QMenu* other = options->addMenu(u"\u0623\u062E\u0631\u0649"_s);
    owned.push_back(other->menuAction());

    owned.push_back(other->addAction(u"\u0639\u0631\u0628\u064A"_s));
    QMenu* more = other->addMenu(u"\u0627\u0644\u0645\u0632\u064A\u062F"_s);
    // This title is still on level 4 and is taken; only what it opens lies too deep.
    owned.push_back(more->menuAction());
    level5 = more->addAction(u"\u0639\u0645\u064A\u0642"_s);

    notOwned.push_back(edit->addAction("Copy"));
    owned.push_back(edit->addAction(u"\u0646\u0633\u062E"_s));
  }
  // The number of items a drawer should record, 8 owned and 4 not; level5 is left out.
  int Walked() const { return int(owned.size() + notOwned.size()); }
};

}  // namespace ctl::test
