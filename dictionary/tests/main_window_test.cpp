/*
 * Drives the main window through its widgets: typing a keyword, clicking the search button,
 * choosing a list row and switching direction, then reading the lists and the result pane. The
 * data files are built before the window, which is given their folder when it is constructed. App
 * must be called before any widget exists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "fixtures.h"
#include "main_window.h"
#include "result_pane.h"

namespace tesra {
namespace {

// QApplication keeps references to argc and argv, so these are static like the application itself.
QApplication& App() {
  static int argc = 1;
  static char name[] = "tesra_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

TEST(MainWindow, SearchesShowsPagesAndSwitchesDirection) {
  App();
  const auto folder = test::FreshFolder("window");
  test::BuildSmallSource(folder);
  MainWindow window(folder);
  QListWidget* indonesian = window.list(kIndonesianToArabic);
  QListWidget* arabic = window.list(kArabicToIndonesian);
  EXPECT_EQ(indonesian->count(), 6);
  EXPECT_EQ(arabic->count(), 5);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("Kamus Al Tesra")));
  EXPECT_FALSE(window.harakatBox()->isEnabled());

  window.keywordBox()->setText(QStringLiteral("buku"));
  window.searchButton()->click();
  EXPECT_EQ(indonesian->currentItem()->text(), QStringLiteral("buku"));
  // This word belongs to the second record headed "buku", so the page must hold more than the
  // first match.
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("دفتر")));

  window.keywordBox()->setText(QStringLiteral("<b>x"));
  window.searchButton()->click();
  // The pane's plain text shows "<b>" literally only if the keyword was escaped before entering
  // the page.
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("<b>x tidak ditemukan")));

  // Choosing a row shows its entry without a search; row 0 is also what the last check expects to
  // find still selected.
  indonesian->setCurrentRow(0);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(indonesian->item(0)->text()));

  // Switching direction enables the vowel mark box, clears the keyword and brings back the welcome
  // page.
  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  EXPECT_TRUE(window.harakatBox()->isEnabled());
  EXPECT_TRUE(window.keywordBox()->text().isEmpty());
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("Kamus Al Tesra")));
  window.keywordBox()->setText(QStringLiteral("قلم"));
  window.searchButton()->click();
  // The keyword has no vowel marks but the headword does: with the box untouched, marks are
  // ignored.
  EXPECT_EQ(arabic->currentItem()->text(), QStringLiteral("قَلَم"));
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("pena")));
  EXPECT_EQ(indonesian->currentRow(), 0);  // the other list keeps its selection
}

TEST(MainWindow, MissingFilesShowTheirPageWithEmptyLists) {
  App();
  MainWindow window(test::FreshFolder("empty"));
  EXPECT_EQ(window.list(kIndonesianToArabic)->count(), 0);
  EXPECT_EQ(window.list(kArabicToIndonesian)->count(), 0);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("IndAra.vlm tidak ditemukan")));
  // With a load error, switching direction keeps the error page instead of showing the welcome
  // page.
  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("IndAra.vlm tidak ditemukan")));
}

}  // namespace
}  // namespace tesra
