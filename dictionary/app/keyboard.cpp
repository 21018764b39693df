#include "keyboard.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tesra {

namespace {

// The Arabic letter of each letter key, 1009 to 1044, read from the right of
// each row: alef to reh, zain to feh, qaf to teh marbuta, then the hamza forms.
constexpr char16_t kArabicLetters[] = {
    0x0631, 0x0630, 0x062F, 0x062E, 0x062D, 0x062C, 0x062B, 0x062A, 0x0628, 0x0627,
    0x0641, 0x063A, 0x0639, 0x0638, 0x0637, 0x0636, 0x0635, 0x0634, 0x0633, 0x0632,
    0x0629, 0x0647, 0x0649, 0x064A, 0x0648, 0x0646, 0x0645, 0x0644, 0x0643, 0x0642,
    0x0621, 0x0626, 0x0624, 0x0622, 0x0625, 0x0623,
};
// Keys 1045 to 1052.
constexpr char16_t kMarks[] = {0x0652, 0x0651, 0x064E, 0x064F, 0x0650, 0x064B, 0x064C, 0x064D};
const char* const kMarkCaptions[] = {"Sukun", "Tasydid", "Fathah", "Dhommah", "Kasroh", "Fathahtain", "Dhommahtain", "Kasrohtain"};

// The Latin letter of a letter key; 0 for the keys the Latin layout hides.
char16_t LatinLetter(int id) {
  if (id >= 1009 && id <= 1028) return static_cast<char16_t>(u'a' + (id - 1009));
  if (id >= 1031 && id <= 1036) return static_cast<char16_t>(u'u' + (id - 1031));
  return 0;
}

bool IsLetter(int id) { return id >= CKeyboard::kFirstLetter && id <= CKeyboard::kLastLetter; }
bool IsMark(int id) { return id >= CKeyboard::kFirstMark && id <= CKeyboard::kLastMark; }

}  // namespace

CKeyboard::CKeyboard(MessageSink* sink, QWidget* parent) : QDialog(parent), sink_(sink) {
  setWindowTitle(QStringLiteral("Virtual Keyboard"));
  auto* grid = new QGridLayout(this);
  grid->setSpacing(2);
  auto add = [&](int id, const QString& caption, int row, int column, int rowSpan = 1, int columnSpan = 1) {
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);  // the keyword box keeps its selection and caret
    keys_[id] = button;
    grid->addWidget(button, row, column, rowSpan, columnSpan);
    return button;
  };
  // Three rows of ten letters, ten columns wide; the fourth row has Sukun, six
  // letters and Tasydid; then the vowel marks between Reset and Hapus.
  for (int i = 0; i < 30; ++i) add(kFirstLetter + i, QString(), i / 10, i % 10);
  add(kFirstMark, QString::fromLatin1(kMarkCaptions[0]), 3, 0, 1, 2);
  for (int i = 0; i < 6; ++i) add(1039 + i, QString(), 3, 2 + i);
  add(kFirstMark + 1, QString::fromLatin1(kMarkCaptions[1]), 3, 8, 1, 2);
  add(kReset, QStringLiteral("Reset"), 4, 0, 1, 2);
  for (int i = 0; i < 3; ++i) add(kFirstMark + 2 + i, QString::fromLatin1(kMarkCaptions[2 + i]), 4, 2 + 2 * i, 1, 2);
  add(kDelete, QStringLiteral("Hapus"), 4, 8, 1, 2);
  for (int i = 0; i < 3; ++i) add(kFirstMark + 5 + i, QString::fromLatin1(kMarkCaptions[5 + i]), 5, 2 + 2 * i, 1, 2);
  add(kSearchLeft, QStringLiteral("Cari"), 6, 0, 1, 2);
  add(kSpace, QStringLiteral("Spasi"), 6, 2, 1, 6);
  QPushButton* search = add(kSearchRight, QStringLiteral("Cari"), 6, 8, 1, 2);
  search->setDefault(true);

  for (auto& [id, button] : keys_) {
    const int key = id;
    if (IsLetter(key) || IsMark(key) || key == kSpace) connect(button, &QPushButton::clicked, this, [this, key] { Type(key); });
  }
  connect(keys_[kReset], &QPushButton::clicked, this, &CKeyboard::Reset);
  connect(keys_[kDelete], &QPushButton::clicked, this, &CKeyboard::Delete);
  for (int id : {kSearchLeft, kSearchRight}) {
    connect(keys_[id], &QPushButton::clicked, this, [this] { sink_->Post(UserMessage::UM_SEARCH); });
  }
}

void CKeyboard::LayoutKeyboard() {
  const bool latin = !direction_ || *direction_ != 0;
  for (int id = kFirstLetter; id <= kLastLetter; ++id) {
    const char16_t letter = latin ? LatinLetter(id) : kArabicLetters[id - kFirstLetter];
    keys_[id]->setText(latin ? QString(QChar(letter)).toUpper() : QString(QChar(letter)));
    keys_[id]->setVisible(letter != 0);
  }
  for (int id = kFirstMark; id <= kLastMark; ++id) keys_[id]->setVisible(!latin);
  // The window takes the height of the keys it shows.
  adjustSize();
}

void CKeyboard::Type(int id) {
  if (!keywordBox_) return;
  const bool latin = !direction_ || *direction_ != 0;
  char16_t unit = u' ';
  if (IsMark(id)) unit = kMarks[id - kFirstMark];
  else if (IsLetter(id)) unit = latin && LatinLetter(id) ? LatinLetter(id) : kArabicLetters[id - kFirstLetter];
  // insert() replaces the selection, or types at the caret without one.
  keywordBox_->insert(QString(QChar(unit)));
}

void CKeyboard::Reset() {
  if (!keywordBox_) return;
  keywordBox_->selectAll();
  keywordBox_->del();
}

void CKeyboard::Delete() {
  if (!keywordBox_) return;
  const bool selection = keywordBox_->hasSelectedText();
  const int start = selection ? keywordBox_->selectionStart() : keywordBox_->cursorPosition();
  const int end = selection ? keywordBox_->selectionEnd() : start;
  // At the very start there is nothing before: only a selection goes.
  if (start == 0) {
    if (selection) keywordBox_->del();
    return;
  }
  keywordBox_->setSelection(start - 1, end - start + 1);
  keywordBox_->del();
}

void CKeyboard::reject() { sink_->Post(UserMessage::UM_TOGGLE_KEYBOARD); }

}  // namespace tesra
