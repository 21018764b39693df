#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "fixtures.h"
#include "tesra_dlg.h"
#include "dhtml_edit.h"

// Fontconfig keeps blocks that it never frees; the leak checker must not
// count them against the window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace tesra {
namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tesra_dlg_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own objects must not outlive it at exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

TEST(CTesraDlg, SearchesShowsPagesAndSwitchesDirection) {
  App();
  const auto folder = test::FreshFolder("window");
  test::BuildSmallSource(folder);
  CTesraDlg window(folder);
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
  EXPECT_EQ(arabic->currentItem()->text(), QStringLiteral("قَلَم"));
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("pena")));
  EXPECT_EQ(indonesian->currentRow(), 0);  // the other list keeps its selection
}

TEST(CTesraDlg, MissingFilesShowTheirPageWithEmptyLists) {
  App();
  CTesraDlg window(test::FreshFolder("empty"));
  EXPECT_EQ(window.list(kIndonesianToArabic)->count(), 0);
  EXPECT_EQ(window.list(kArabicToIndonesian)->count(), 0);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("IndAra.vlm tidak ditemukan")));
  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  EXPECT_TRUE(window.resultPane()->toPlainText().contains(QStringLiteral("IndAra.vlm tidak ditemukan")));
}

}  // namespace
}  // namespace tesra
