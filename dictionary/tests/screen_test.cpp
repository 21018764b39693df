// The program's window on a real X display (the test runs under xvfb-run),
// with the bundled data and a fresh configuration folder: a search each way,
// screenshots kept beside the test, the Arabic column measured in the pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "dhtml_edit.h"
#include "fixtures.h"
#include "tesra_dlg.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libxcb\nleak:libX11\n"; }

namespace tesra {
namespace {

struct InkRun {
  int left, right, top, bottom;
};

// Bands of rows that hold ink, and in each the runs of ink across it.
std::vector<std::vector<InkRun>> InkRows(const QImage& image) {
  const QRgb ground = image.pixel(image.width() - 3, image.height() - 3);
  auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < qGray(ground) - 96; };
  std::vector<std::vector<InkRun>> rows;
  // Leave out the frame and the scroll bar's column at the right.
  const int width = image.width() - 20;
  for (int y = 2; y < image.height() - 2;) {
    auto rowHasInk = [&](int yy) {
      for (int x = 2; x < width; ++x)
        if (ink(x, yy)) return true;
      return false;
    };
    if (!rowHasInk(y)) {
      ++y;
      continue;
    }
    int end = y;
    while (end + 1 < image.height() - 2 && rowHasInk(end + 1)) ++end;
    std::vector<InkRun> runs;
    for (int x = 2; x < width; ++x) {
      int top = -1, bottom = -1;
      for (int yy = y; yy <= end; ++yy)
        if (ink(x, yy)) {
          if (top < 0) top = yy;
          bottom = yy;
        }
      if (top < 0) continue;
      if (!runs.empty() && x - runs.back().right <= 14) {
        runs.back().right = x;
        runs.back().top = std::min(runs.back().top, top);
        runs.back().bottom = std::max(runs.back().bottom, bottom);
      } else {
        runs.push_back({x, x, top, bottom});
      }
    }
    rows.push_back(runs);
    y = end + 1;
  }
  return rows;
}

void Settle() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

TEST(TesraScreen, SearchesEachWayOnTheBundledData) {
  static int argc = 1;
  static char name[] = "tesra_screen_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  (void)app;
  const auto config = test::FreshFolder("config");
  CTesraDlg window(TESRA_DATA_DIR, config);
  window.show();
  Settle();
  EXPECT_TRUE(std::filesystem::exists(config / "config.ini")) << "the default settings were copied";

  window.keywordBox()->setText(QStringLiteral("buku"));
  window.searchButton()->click();
  Settle();
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("كتاب")));
  window.grab().save(QStringLiteral("tesra-indonesian.png"));

  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  window.keywordBox()->setText(QStringLiteral("كتاب"));
  window.searchButton()->click();
  Settle();
  ASSERT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("buku")));
  window.grab().save(QStringLiteral("tesra-arabic.png"));

  // Each row of two cells: the Arabic word (the larger font) at the right.
  const QImage pane = window.resultPane()->viewport()->grab().toImage();
  int measured = 0;
  for (const std::vector<InkRun>& runs : InkRows(pane)) {
    if (runs.size() < 2) continue;
    const InkRun& left = runs.front();
    const InkRun& right = runs.back();
    EXPECT_GT(right.bottom - right.top, left.bottom - left.top) << "row at " << left.top;
    EXPECT_GT(right.right, pane.width() * 2 / 3);
    ++measured;
  }
  EXPECT_GT(measured, 0);
}

}  // namespace
}  // namespace tesra
