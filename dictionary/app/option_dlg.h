// The settings dialog ("Pengaturan"): the default direction, the font texts and
// the animation flag of config.ini, written whole on OK.
#pragma once
#include <QDialog>
#include <filesystem>

#include "config_file.h"
#include "user_messages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tesra {

class COption : public QDialog {
  Q_OBJECT
 public:
  enum FontField { kKeyword, kIndonesianList, kArabicList, kIndonesianResult, kArabicResult, kKeyboard, kFontFields };

  COption(MessageSink* sink, std::filesystem::path configFile, QWidget* parent = nullptr);

  // Fills the fields from config.ini; a box "File config.ini tidak ditemukan"
  // when it cannot be read, and the fields keep their values.
  void LoadOptionFields();
  // Writes config.ini from the fields (a box "File output ga bisa dibuka!!!"
  // when it cannot be created), then posts UM_TOGGLE_SETTINGS and UM_RELOAD_CONFIG.
  void WriteConfig();
  // A font text through the font dialog; the text unchanged when it is cancelled.
  Text PickFont(const Text& text);

  QComboBox* directionBox() const { return directionBox_; }
  QLineEdit* fontEdit(FontField field) const { return fontEdits_[field]; }
  QPushButton* fontButton(FontField field) const { return fontButtons_[field]; }
  QCheckBox* animationBox() const { return animationBox_; }

  // OK writes the file; Batal, Esc and the close box only ask the main dialog
  // to hide the settings.
  void accept() override { WriteConfig(); }
  void reject() override;

 private:
  Settings Fields() const;
  void ShowFields(const Settings& settings);

  MessageSink* sink_;
  std::filesystem::path configFile_;
  QComboBox* directionBox_;
  QLineEdit* fontEdits_[kFontFields];
  QPushButton* fontButtons_[kFontFields];
  QCheckBox* animationBox_;
};

}  // namespace tesra
