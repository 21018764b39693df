// The virtual keyboard: Latin letters for the Indonesian-to-Arabic direction,
// Arabic letters and vowel marks for the other, typing into the main dialog's
// keyword box through the box's own edit operations.
#pragma once
#include <QDialog>
#include <map>

#include "user_messages.h"

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace tesra {

class CKeyboard : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFirstLetter = 1009, kLastLetter = 1044;
  static constexpr int kFirstMark = 1045, kLastMark = 1052;
  static constexpr int kSpace = 1053, kReset = 1054, kDelete = 1055, kSearchLeft = 1056, kSearchRight = 1;

  CKeyboard(MessageSink* sink, QWidget* parent = nullptr);
  // The main dialog's keyword box and direction index.
  void Attach(QLineEdit* keywordBox, const int* direction) {
    keywordBox_ = keywordBox;
    direction_ = direction;
  }
  // Captions and shown keys for the current direction.
  void LayoutKeyboard();
  QPushButton* key(int id) const { return keys_.at(id); }

 protected:
  void reject() override;

 private:
  void Type(int id);
  void Reset();
  void Delete();

  MessageSink* sink_;
  QLineEdit* keywordBox_ = nullptr;
  const int* direction_ = nullptr;
  std::map<int, QPushButton*> keys_;
};

}  // namespace tesra
