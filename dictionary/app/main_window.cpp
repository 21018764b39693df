/*
 * Puts the search row, two headword lists and a page view into one window and leaves the
 * dictionary work to core_. The handlers share one path: TakeControls copies the direction and
 * harakat controls into core_, core_ is asked for a page, and SetPage shows it if there is one.
 * The direction constants double as indices of directionBox_, so its items must keep their order.
 * Signals are connected last, once the lists are filled and a first page is set.
 */
#include "main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "result_pane.h"

namespace tesra {

namespace {

// The length is passed along, so a null unit inside the text does not cut it short. The cast
// relies on QChar being one UTF-16 unit, as char16_t is.
QString ToQString(TextView text) { return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size())); }

Text FromQString(const QString& text) { return Text(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())); }

// Appends in the order given, so a row number in the list is the headword's index; SearchKeyword
// and RenderEntry trade such row numbers with core_.
void Fill(QListWidget* list, const std::vector<Text>& headwords) {
  for (const Text& headword : headwords) list->addItem(ToQString(headword));
}

}  // namespace

MainWindow::MainWindow(const std::filesystem::path& dataFolder, QWidget* parent)
    : QWidget(parent),
      directionBox_(new QComboBox),
      keywordBox_(new QLineEdit),
      searchButton_(new QPushButton(QStringLiteral("Cari"))),
      harakatBox_(new QCheckBox(QStringLiteral("Abaikan Harokat"))),
      indonesianList_(new QListWidget),
      arabicList_(new QListWidget),
      resultPane_(new ResultPane) {
  setWindowTitle(QStringLiteral("Kamus Al Tesra"));
  directionBox_->addItems({QStringLiteral("Arab -> Indonesia"), QStringLiteral("Indonesia -> Arab")});
  directionBox_->setCurrentIndex(kIndonesianToArabic);
  harakatBox_->setChecked(true);
  // A disabled box still reports its tick, so TakeControls reads ignoreHarakat as true until the
  // user unticks it in the Arabic direction.
  harakatBox_->setEnabled(false);
  arabicList_->setLayoutDirection(Qt::RightToLeft);
  // An explicit hide outlasts the showing of the parent window, so only the Indonesian list
  // appears at first.
  arabicList_->hide();
  // Fonts until the settings give their own.
  core_.fonts = {{u"DejaVu Sans", u"11"}, {u"Amiri", u"16"}};

  auto* directionGroup = new QGroupBox(QStringLiteral("Arah Kamus"));
  (new QHBoxLayout(directionGroup))->addWidget(directionBox_);
  auto* searchGroup = new QGroupBox(QStringLiteral("Pencarian"));
  auto* searchRow = new QHBoxLayout(searchGroup);
  searchRow->addWidget(keywordBox_, 1);
  searchRow->addWidget(searchButton_);
  searchRow->addWidget(harakatBox_);
  auto* top = new QHBoxLayout;
  top->addWidget(directionGroup);
  top->addWidget(searchGroup, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(indonesianList_, 1);
  // With one list hidden, the pane gets three of the remaining four shares of the width.
  middle->addWidget(resultPane_, 3);
  middle->addWidget(arabicList_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle, 1);
  resize(720, 420);

  // Loading comes before the two Fill calls, which need its headwords. A page returned here goes
  // ahead of the one from DirectionChanged, which is then not asked for.
  std::optional<Text> page = core_.LoadDictionaries(dataFolder);
  Fill(indonesianList_, core_.Headwords(kIndonesianToArabic));
  Fill(arabicList_, core_.Headwords(kArabicToIndonesian));
  if (page) SetPage(*page);
  else if (std::optional<Text> welcome = core_.DirectionChanged()) SetPage(*welcome);

  connect(searchButton_, &QPushButton::clicked, this, &MainWindow::SearchKeyword);
  // A plain widget has no default button as a dialog does, so Enter is connected by itself.
  connect(keywordBox_, &QLineEdit::returnPressed, this, &MainWindow::SearchKeyword);
  connect(directionBox_, &QComboBox::currentIndexChanged, this, &MainWindow::SwitchDirection);
  connect(indonesianList_, &QListWidget::currentRowChanged, this, [this] { RenderEntry(kIndonesianToArabic); });
  connect(arabicList_, &QListWidget::currentRowChanged, this, [this] { RenderEntry(kArabicToIndonesian); });
}

QListWidget* MainWindow::list(int direction) const {
  return direction == kIndonesianToArabic ? indonesianList_ : arabicList_;
}

void MainWindow::TakeControls() {
  core_.direction = directionBox_->currentIndex() == kArabicToIndonesian ? kArabicToIndonesian : kIndonesianToArabic;
  core_.ignoreHarakat = harakatBox_->isChecked();
}

void MainWindow::SetPage(const Text& page) { resultPane_->setHtml(ToQString(page)); }

void MainWindow::SearchKeyword() {
  TakeControls();
  DictionaryCore::SearchOutcome outcome = core_.SearchKeyword(FromQString(keywordBox_->text()));
  // A negative selection leaves the list's current row alone.
  if (outcome.selection >= 0) {
    // The search builds the page itself; selecting the row must not build it twice.
    const QSignalBlocker quiet(list(core_.direction));
    list(core_.direction)->setCurrentRow(outcome.selection);
  }
  if (outcome.page) SetPage(*outcome.page);
}

void MainWindow::SwitchDirection() {
  TakeControls();
  const bool arabic = core_.direction == kArabicToIndonesian;
  harakatBox_->setEnabled(arabic);
  indonesianList_->setVisible(!arabic);
  arabicList_->setVisible(arabic);
  keywordBox_->clear();
  if (std::optional<Text> page = core_.DirectionChanged()) SetPage(*page);
}

// currentRow() is -1 when no row is current, and core_ gets that value as it is. Without a page in
// return the pane keeps what it shows.
void MainWindow::RenderEntry(int direction) {
  TakeControls();
  if (std::optional<Text> page = core_.RenderEntry(direction, list(direction)->currentRow())) SetPage(*page);
}

}  // namespace tesra
