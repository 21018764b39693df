// The main dialog, kept plain, over the dictionary core: direction box, keyword box
// with its search button and vowel-mark box, the two headword lists and the
// result pane.
#pragma once
#include <QDialog>
#include <filesystem>

#include "dictionary_core.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tesra {

class CDHTMLEdit;

class CTesraDlg : public QDialog {
  Q_OBJECT
 public:
  // Loads the data files from `dataFolder` (empty: the working folder).
  explicit CTesraDlg(const std::filesystem::path& dataFolder = {}, QWidget* parent = nullptr);

  QComboBox* directionBox() const { return directionBox_; }
  QLineEdit* keywordBox() const { return keywordBox_; }
  QPushButton* searchButton() const { return searchButton_; }
  QCheckBox* harakatBox() const { return harakatBox_; }
  QListWidget* list(int direction) const;
  CDHTMLEdit* resultPane() const { return resultPane_; }

 private:
  void SearchKeyword();
  void SwitchDirection();
  void RenderEntry(int direction);
  void TakeControls();
  void SetPage(const Text& page);

  DictionaryCore core_;
  QComboBox* directionBox_;
  QLineEdit* keywordBox_;
  QPushButton* searchButton_;
  QCheckBox* harakatBox_;
  QListWidget* indonesianList_;
  QListWidget* arabicList_;
  CDHTMLEdit* resultPane_;
};

}  // namespace tesra
