// The main dialog with its lists, keyboard and settings, offscreen, with the
// scripted prompt service.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <fstream>

#include "config_file.h"
#include "dhtml_edit.h"
#include "fixtures.h"
#include "keyboard.h"
#include "option_dlg.h"
#include "qt_app.h"
#include "support/scriptedprompt.h"
#include "tesra_dlg.h"

namespace tesra {
namespace {

using support::PromptCall;
using test::App;

class SideDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    data = test::FreshFolder("data");
    test::BuildSmallSource(data);
    support::InstallPrompts(&script);
  }
  void TearDown() override { support::InstallPrompts(nullptr); }

  static void Key(QWidget* to, QEvent::Type type, int key, bool repeat = false, const QString& text = {}) {
    QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(to, &event);
  }
  // Runs the requests the dialogs posted.
  static void Deliver() { QCoreApplication::processEvents(); }
  static QString Page(const CTesraDlg& d) { return d.resultPane()->toPlainText(); }

  std::filesystem::path data;
  support::ScriptedPromptService script;
};

TEST_F(SideDialogs, HeldArrowKeysBuildPagesOnlyNowAndThen) {
  CTesraDlg window(data, test::ConfigFolder("config"));
  window.show();
  QListWidget* indonesian = window.list(kIndonesianToArabic);
  indonesian->setFocus();
  indonesian->setCurrentRow(0);
  // Five moves held down: the Indonesian list builds one page on the way.
  const int before = window.pagesShown();
  for (int i = 0; i < 5; ++i) Key(indonesian, QEvent::KeyPress, Qt::Key_Down, i > 0);
  EXPECT_EQ(indonesian->currentRow(), 5);
  EXPECT_EQ(window.pagesShown() - before, 1);
  Key(indonesian, QEvent::KeyRelease, Qt::Key_Down);
  Deliver();
  EXPECT_EQ(window.pagesShown() - before, 2);
  EXPECT_EQ(window.core().lastShown, 5) << "the release shows the last headword";

  // A letter key (the list's own search) shows its headword at once.
  const int row = indonesian->currentRow();
  Key(indonesian, QEvent::KeyPress, Qt::Key_A, false, QStringLiteral("a"));
  ASSERT_NE(indonesian->currentRow(), row);
  EXPECT_EQ(window.core().lastShown, indonesian->currentRow());
  Key(indonesian, QEvent::KeyRelease, Qt::Key_A, false, QStringLiteral("a"));
  Deliver();

  // The Arabic list builds none while the key is held.
  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  QListWidget* arabic = window.list(kArabicToIndonesian);
  arabic->setFocus();
  arabic->setCurrentRow(0);
  const int arabicBefore = window.pagesShown();
  for (int i = 0; i < 4; ++i) Key(arabic, QEvent::KeyPress, Qt::Key_Down, i > 0);
  EXPECT_EQ(arabic->currentRow(), 4);
  EXPECT_EQ(window.pagesShown(), arabicBefore);
  Key(arabic, QEvent::KeyRelease, Qt::Key_Down);
  Deliver();
  EXPECT_EQ(window.pagesShown(), arabicBefore + 1);
  EXPECT_EQ(window.core().lastShown, 4);
}

TEST_F(SideDialogs, KeyboardTypesLatinThenArabicThroughTheKeywordBox) {
  CTesraDlg window(data, test::ConfigFolder("config"));
  window.show();
  CKeyboard* keyboard = window.keyboard();
  window.keyboardButton()->click();
  EXPECT_TRUE(keyboard->isVisible());
  EXPECT_EQ(window.keyboardButton()->text(), "Virtual Keyboard  <<");
  auto shown = [&](int from, int to) {
    int n = 0;
    for (int id = from; id <= to; ++id) n += keyboard->key(id)->isVisibleTo(keyboard);
    return n;
  };
  EXPECT_EQ(shown(CKeyboard::kFirstLetter, CKeyboard::kLastLetter), 26);
  EXPECT_EQ(shown(CKeyboard::kFirstMark, CKeyboard::kLastMark), 0);
  EXPECT_EQ(keyboard->key(1009)->text(), "A");
  QLineEdit* box = window.keywordBox();
  keyboard->key(1009)->click();
  EXPECT_EQ(box->text(), "a");

  // Switched while it is out, the keyboard follows the direction.
  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  EXPECT_EQ(shown(CKeyboard::kFirstLetter, CKeyboard::kLastLetter), 36);
  EXPECT_EQ(shown(CKeyboard::kFirstMark, CKeyboard::kLastMark), 8);
  keyboard->key(1009)->click();
  EXPECT_EQ(box->text(), QString(QChar(0x0631)));
  keyboard->key(1045)->click();  // Sukun
  EXPECT_EQ(box->text(), QString::fromUtf16(u"\u0631\u0652"));

  // Over a selection, a key replaces it; Spasi types a space.
  box->setText(QStringLiteral("abcd"));
  box->setSelection(1, 2);
  keyboard->key(1053)->click();
  EXPECT_EQ(box->text(), "a d");

  // Hapus: the character before the caret; at the start only a selection.
  box->setText(QStringLiteral("abcd"));
  box->setCursorPosition(2);
  keyboard->key(CKeyboard::kDelete)->click();
  EXPECT_EQ(box->text(), "acd");
  box->setCursorPosition(0);
  keyboard->key(CKeyboard::kDelete)->click();
  EXPECT_EQ(box->text(), "acd");
  box->setSelection(0, 2);
  keyboard->key(CKeyboard::kDelete)->click();
  EXPECT_EQ(box->text(), "d");
  box->setText(QStringLiteral("abcd"));
  box->setSelection(2, 2);
  keyboard->key(CKeyboard::kDelete)->click();
  EXPECT_EQ(box->text(), "a") << "a selection and the character before it";
  keyboard->key(CKeyboard::kReset)->click();
  EXPECT_TRUE(box->text().isEmpty());

  // Both Cari keys search in the current direction.
  for (int id : {CKeyboard::kSearchLeft, CKeyboard::kSearchRight}) {
    box->setText(QStringLiteral("قلم"));
    keyboard->key(id)->click();
    Deliver();
    EXPECT_TRUE(Page(window).contains("pena")) << id;
    box->setText(QStringLiteral("xyz"));
    keyboard->key(id)->click();
    Deliver();
    EXPECT_TRUE(Page(window).contains("tidak ditemukan")) << id;
  }

  // Esc hides it through the main dialog.
  Key(keyboard, QEvent::KeyPress, Qt::Key_Escape);
  EXPECT_TRUE(keyboard->isVisible()) << "the keyboard does not close itself";
  Deliver();
  EXPECT_FALSE(keyboard->isVisible());
  EXPECT_EQ(window.keyboardButton()->text(), "Virtual Keyboard  >>");
}

TEST_F(SideDialogs, SettingsWrittenReadBackAndTheDirectionReset) {
  const auto config = test::ConfigFolder("config");
  CTesraDlg window(data, config);
  window.show();
  COption* settings = window.settings();
  window.settingsButton()->click();
  EXPECT_TRUE(settings->isVisible());
  EXPECT_EQ(window.settingsButton()->text(), "Pengaturan  <<");
  EXPECT_EQ(settings->fontEdit(COption::kIndonesianResult)->text(), "DejaVu Sans,11");

  // A cancelled font dialog leaves the text; a chosen font replaces it.
  script.AnswerCancel();
  settings->fontButton(COption::kArabicResult)->click();
  EXPECT_EQ(settings->fontEdit(COption::kArabicResult)->text(), "DejaVu Sans,16");
  QFont chosen(QStringLiteral("Amiri"));
  chosen.setPointSize(20);
  script.AnswerFont(chosen);
  settings->fontButton(COption::kArabicResult)->click();
  EXPECT_EQ(settings->fontEdit(COption::kArabicResult)->text(), "Amiri,20");
  settings->animationBox()->setChecked(false);

  // The user switches the direction; confirming puts back the default one.
  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  settings->accept();
  Deliver();
  EXPECT_FALSE(settings->isVisible());
  EXPECT_EQ(window.settingsButton()->text(), "Pengaturan  >>");
  EXPECT_EQ(window.directionBox()->currentIndex(), kIndonesianToArabic);
  EXPECT_EQ(window.core().fonts.arabic.face, u"Amiri");
  EXPECT_EQ(window.core().fonts.arabic.size, u"20");

  std::ifstream in(config / "config.ini", std::ios::binary);
  char bom[2] = {};
  in.read(bom, 2);
  EXPECT_EQ(std::string(bom, 2), "\xFF\xFE");
  std::optional<Text> text = ReadConfigText(config / "config.ini");
  ASSERT_TRUE(text);
  const Settings read = ApplyConfigText(*text, Settings{});
  EXPECT_EQ(read.arabicResultFont, u"Amiri,20");
  EXPECT_EQ(read.direction, 1);
  EXPECT_EQ(read.animation, 0);

  // With the animation flag clear the pane is in its place at once.
  const int paneLeft = window.resultPane()->x();
  window.directionBox()->setCurrentIndex(kArabicToIndonesian);
  EXPECT_EQ(window.resultPane()->x(), window.list(kIndonesianToArabic)->x());
  window.directionBox()->setCurrentIndex(kIndonesianToArabic);
  EXPECT_EQ(window.resultPane()->x(), paneLeft);
  EXPECT_EQ(window.resultPane()->geometry().right(), window.list(kArabicToIndonesian)->geometry().right());

  // Batal hides the settings through the main dialog.
  window.settingsButton()->click();
  ASSERT_TRUE(settings->isVisible());
  settings->reject();
  Deliver();
  EXPECT_FALSE(settings->isVisible());
  EXPECT_EQ(window.settingsButton()->text(), "Pengaturan  >>");
}

TEST_F(SideDialogs, AFirstStartCopiesTheDefaultSettings) {
  // The default config.ini beside the data files goes into the empty folder.
  const auto defaults = test::ConfigFolder("defaults", 0);
  std::filesystem::copy_file(defaults / "config.ini", data / "config.ini");
  const auto config = test::FreshFolder("config");
  {
    CTesraDlg window(data, config);
    EXPECT_TRUE(std::filesystem::exists(config / "config.ini"));
    EXPECT_EQ(window.directionBox()->currentIndex(), kArabicToIndonesian);
    EXPECT_TRUE(Page(window).contains("Kamus Al Tesra"));
  }
  // With neither, the not-found page shows and the direction stays.
  std::filesystem::remove(data / "config.ini");
  const auto none = test::FreshFolder("none");
  CTesraDlg window(data, none);
  EXPECT_TRUE(Page(window).contains("File config.ini tidak ditemukan"));
  EXPECT_EQ(window.directionBox()->currentIndex(), kIndonesianToArabic);
  EXPECT_FALSE(std::filesystem::exists(none / "config.ini"));
}

TEST_F(SideDialogs, AnUnreadableSettingsFileIsToldAndTheFieldsKept) {
  const auto config = test::FreshFolder("config");
  std::filesystem::create_directory(config / "config.ini");  // a folder of that name
  CTesraDlg window(data, config);
  window.show();
  COption* settings = window.settings();
  settings->fontEdit(COption::kKeyword)->setText(QStringLiteral("Amiri,14"));
  window.settingsButton()->click();
  ASSERT_EQ(script.Calls().size(), 1u);
  EXPECT_EQ(script.Calls()[0].kind, PromptCall::Kind::MsgBox);
  EXPECT_EQ(script.Calls()[0].Text, "File config.ini tidak ditemukan");
  EXPECT_EQ(script.Calls()[0].Style, 0u) << "an OK button";
  EXPECT_EQ(script.Calls()[0].Title, "tesra_window_test") << "the program's name";
  EXPECT_EQ(settings->fontEdit(COption::kKeyword)->text(), "Amiri,14");

  // Confirming: the box, then the settings hide and the file is read again.
  settings->accept();
  ASSERT_EQ(script.Calls().size(), 2u);
  EXPECT_EQ(script.Calls()[1].Text, "File output ga bisa dibuka!!!");
  EXPECT_TRUE(settings->isVisible()) << "hidden only once the main dialog takes the request";
  const int pages = window.pagesShown();
  Deliver();
  EXPECT_FALSE(settings->isVisible());
  EXPECT_EQ(window.pagesShown(), pages + 1);
  EXPECT_TRUE(Page(window).contains("File config.ini tidak ditemukan"));
}

}  // namespace
}  // namespace tesra
