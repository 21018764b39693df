/*
 * Checks that three controls each show their own text in the about box. ShowAbout() blocks until
 * the box closes, so a helper queues the reading and closing first and returns what it saw.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "about_box.h"
#include "controls/vyn_dict.h"
#include "controls/vyn_progress_bar.h"
#include "controls/vyn_trans_ctrl.h"

namespace {

struct Seen {
  QString caption;
  QString line;
};

// Runs `show` (which blocks in a modal box), reads the box and closes it with OK.
Seen ShowAndClose(const std::function<void()>& show) {
  Seen seen;
  // Must be queued before show(): the zero timer fires in the modal box's own event loop. If no
  // AboutBox is active the strings stay empty and the expectations fail.
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<ctl::AboutBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.caption = box->windowTitle();
    seen.line = box->findChild<QLabel*>("aboutLine")->text();
    box->accept();
  });
  show();
  return seen;
}

TEST(AboutBox, EachControlShowsItsOwnTexts) {
  ctl::vynProgressBar bar;
  const Seen b = ShowAndClose([&] { bar.ShowAbout(); });
  EXPECT_EQ(b.caption, "About Vyn Progress bar");
  EXPECT_EQ(b.line, "Vyn Progress Bar");

  ctl::vynDict dict;
  EXPECT_EQ(ShowAndClose([&] { dict.ShowAbout(); }).line, "Vyn Dictionary Ocx");
  ctl::vynTransCtrl trans;
  EXPECT_EQ(ShowAndClose([&] { trans.ShowAbout(); }).line, "Vyn Translation Ocx");
}

}  // namespace
