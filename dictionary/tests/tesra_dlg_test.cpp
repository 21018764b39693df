/*
 * Drives the main window through its widgets and judges it by what a user would see: list rows,
 * box states, the plain text of the result pane and, in one test, its pixels. Each test calls
 * App() before making the window, since a QWidget needs a QApplication to exist, and passes in a
 * fresh data folder. InkRuns reduces a picture of the pane to runs of inked columns, so that the
 * layout test can compare where two words were drawn.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QImage>
#include <QPushButton>

#include "fixtures.h"
#include "qt_app.h"
#include "tesra_dlg.h"
#include "dhtml_edit.h"

// Fontconfig keeps blocks that it never frees; the leak checker must not
// count them against the window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace tesra {
namespace {

using test::App;

TEST(CTesraDlg, SearchesShowsPagesAndSwitchesDirection) {
  App();
  const auto folder = test::FreshFolder("window");
  test::BuildSmallSource(folder);
  CTesraDlg window(folder, test::ConfigFolder("config"));
  window.show();
  QListWidget* indonesian = window.list(kIndonesianToArabic);
  QListWidget* arabic = window.list(kArabicToIndonesian);
  EXPECT_EQ(indonesian->count(), 6);
  EXPECT_EQ(arabic->count(), 5);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("Kamus Al Tesra")));
  EXPECT_FALSE(window.harakatBox()->isEnabled());

  window.keywordBox()->setText(QStringLiteral("buku"));
  window.searchButton()->click();
  EXPECT_EQ(indonesian->currentItem()->text(), QStringLiteral("buku"));
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("دفتر")));

  // Enter in the keyword box searches too.
  window.keywordBox()->setText(QStringLiteral("<b>x"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent delivers the key synchronously, so the page can be checked on the next line without
  // running the event loop.
  QApplication::sendEvent(window.keywordBox(), &enter);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("<b>x tidak ditemukan")));

  indonesian->setCurrentRow(0);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(indonesian->item(0)->text()));

  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  EXPECT_TRUE(window.harakatBox()->isEnabled());
  EXPECT_TRUE(window.keywordBox()->text().isEmpty());
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("Kamus Al Tesra")));
  window.keywordBox()->setText(QStringLiteral("قلم"));
  window.searchButton()->click();
  // The keyword was typed without marks and the harakat box was not touched, so this also relies
  // on marks being ignored from the start.
  EXPECT_EQ(arabic->currentItem()->text(), QStringLiteral("قَلَم"));
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("pena")));
  EXPECT_EQ(indonesian->currentRow(), 0);  // the other list keeps its selection
}

// The horizontal runs of ink in `image` (gaps narrower than `join` pixels
// joined), each with its left, right, top and bottom.
struct Ink {
  int left, right, top, bottom;
};
// Scans column by column, noting the highest and lowest inked pixel, and either extends the last
// run or opens a new one. With join 12 and a run ending at x = 40, ink at 52 extends it (11 blank
// columns between), while ink at 53 starts another.
std::vector<Ink> InkRuns(const QImage& image, int join) {
  // One pixel near the bottom centre stands for the background, so the content must leave that
  // spot blank and the image must be at least two pixels high.
  const QRgb background = image.pixel(image.width() / 2, image.height() - 2);
  std::vector<Ink> runs;
  for (int x = 0; x < image.width(); ++x) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      // Ink must be more than 96 grey levels darker than the background: on white (255) that means
      // below 159, so the faint edges of smoothed glyphs don't count.
      if (qGray(image.pixel(x, y)) < qGray(background) - 96) {
        if (top < 0) top = y;
        bottom = y;
      }
    }
    if (top < 0) continue;
    if (!runs.empty() && x - runs.back().right <= join) {
      Ink& run = runs.back();
      run.right = x;
      run.top = std::min(run.top, top);
      run.bottom = std::max(run.bottom, bottom);
    } else {
      runs.push_back({x, x, top, bottom});
    }
  }
  return runs;
}

TEST(CTesraDlg, ArabicResultsPutTheArabicWordAtTheRight) {
  App();
  const auto folder = test::FreshFolder("window");
  test::BuildSmallSource(folder);
  CTesraDlg window(folder, test::ConfigFolder("config"));
  window.show();
  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  window.keywordBox()->setText(QStringLiteral("قلم"));
  window.searchButton()->click();
  ASSERT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("pena")));

  // One row, "قَلَم" in the larger Arabic font and "pena": two runs of ink, the
  // taller (the Arabic word with its marks) at the right.
  const QImage image = window.resultPane()->viewport()->grab().toImage();
  // The join width has to exceed the gaps between letters of one word, yet stay below the space
  // between the columns; otherwise the count of two runs no longer stands for two words.
  const std::vector<Ink> runs = InkRuns(image, 12);
  // Fatal, because the lines below index runs[0] and runs[1].
  ASSERT_EQ(runs.size(), 2u);
  const int leftHeight = runs[0].bottom - runs[0].top;
  const int rightHeight = runs[1].bottom - runs[1].top;
  EXPECT_GT(rightHeight, leftHeight) << "the Arabic word is drawn left of its Indonesian text";
  EXPECT_GT(runs[1].left - runs[0].right, 20) << "the columns touch";
  EXPECT_GT(runs[1].right, image.width() * 3 / 4) << "the first cell sits at the right edge";
}

TEST(CTesraDlg, MissingFilesShowTheirPageWithEmptyLists) {
  App();
  CTesraDlg window(test::FreshFolder("empty"), test::ConfigFolder("config"));
  EXPECT_EQ(window.list(kIndonesianToArabic)->count(), 0);
  EXPECT_EQ(window.list(kArabicToIndonesian)->count(), 0);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("IndAra.vlm tidak ditemukan")));
  // A change of direction normally brings up the start page; with the data missing, the error page
  // must come back instead.
  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("IndAra.vlm tidak ditemukan")));
}

}  // namespace
}  // namespace tesra
