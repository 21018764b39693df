// The main dialog over the dictionary core: direction box, keyword box with its
// search button and vowel-mark box, the two headword lists, the result pane,
// and the keyboard and settings dialogs that slide out beside it.
#pragma once
#include <QDialog>
#include <filesystem>

#include "config_file.h"
#include "dictionary_core.h"
#include "user_messages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tesra {

class CDHTMLEdit;
class CKeyboard;
class CMainList;
class COption;

class CTesraDlg : public QDialog, public MessageSink {
  Q_OBJECT
 public:
  // Loads the data files from `dataFolder` (empty: the working folder), where
  // also the default config.ini lies, and the settings from `configFolder`
  // (empty: the program's configuration folder).
  explicit CTesraDlg(const std::filesystem::path& dataFolder = {}, const std::filesystem::path& configFolder = {},
                     QWidget* parent = nullptr);

  QComboBox* directionBox() const { return directionBox_; }
  QLineEdit* keywordBox() const { return keywordBox_; }
  QPushButton* searchButton() const { return searchButton_; }
  QCheckBox* harakatBox() const { return harakatBox_; }
  QListWidget* list(int direction) const;
  CDHTMLEdit* resultPane() const { return resultPane_; }
  QPushButton* keyboardButton() const { return keyboardButton_; }
  QPushButton* settingsButton() const { return settingsButton_; }
  CKeyboard* keyboard() const { return keyboard_; }
  COption* settings() const { return settings_; }
  const DictionaryCore& core() const { return core_; }
  int animation() const { return settingsRead_.animation; }
  // Pages put into the result pane so far.
  int pagesShown() const { return pagesShown_; }

  // Queued: handled after the caller returns, in the order posted.
  void Post(UserMessage message) override;

  void SwitchDirection();
  void ToggleKeyboard();
  void ToggleSettings();
  void ReadConfig();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Handle(UserMessage message);
  void SearchKeyword();
  void RenderEntry(int direction);
  void TakeControls();
  void SetPage(const Text& page);
  void ApplyFonts();
  void ShowSide(QWidget* side, bool show, QPoint topLeft, bool slideDown);
  void ToggleSide(QWidget* side, bool& shown, QPushButton* button, const QString& caption, QPoint topLeft,
                  bool slideDown);
  QRect DialogUnits(int x, int y, int w, int h) const;

  DictionaryCore core_;
  std::filesystem::path configFile_;
  Settings settingsRead_;
  int directionIndex_ = kIndonesianToArabic;
  bool keyboardShown_ = false;
  bool settingsShown_ = false;
  int pagesShown_ = 0;
  QComboBox* directionBox_;
  QLineEdit* keywordBox_;
  QPushButton* searchButton_;
  QCheckBox* harakatBox_;
  CMainList* indonesianList_;
  CMainList* arabicList_;
  CDHTMLEdit* resultPane_;
  QPushButton* keyboardButton_;
  QPushButton* settingsButton_;
  CKeyboard* keyboard_;
  COption* settings_;
};

}  // namespace tesra
