#include "tesra_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dhtml_edit.h"

namespace tesra {

namespace {

QString ToQString(TextView text) { return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size())); }

Text FromQString(const QString& text) { return Text(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())); }

void Fill(QListWidget* list, const std::vector<Text>& headwords) {
  for (const Text& headword : headwords) list->addItem(ToQString(headword));
}

}  // namespace

CTesraDlg::CTesraDlg(const std::filesystem::path& dataFolder, QWidget* parent)
    : QDialog(parent),
      directionBox_(new QComboBox),
      keywordBox_(new QLineEdit),
      searchButton_(new QPushButton(QStringLiteral("Cari"))),
      harakatBox_(new QCheckBox(QStringLiteral("Abaikan Harokat"))),
      indonesianList_(new QListWidget),
      arabicList_(new QListWidget),
      resultPane_(new CDHTMLEdit) {
  setWindowTitle(QStringLiteral("Kamus Al Tesra"));
  directionBox_->addItems({QStringLiteral("Arab -> Indonesia"), QStringLiteral("Indonesia -> Arab")});
  directionBox_->setCurrentIndex(kIndonesianToArabic);
  // Enter in the keyword box presses the default button.
  searchButton_->setDefault(true);
  harakatBox_->setChecked(true);
  harakatBox_->setEnabled(false);
  arabicList_->setLayoutDirection(Qt::RightToLeft);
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
  middle->addWidget(resultPane_, 3);
  middle->addWidget(arabicList_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle, 1);
  resize(720, 420);

  std::optional<Text> page = core_.LoadDictionaries(dataFolder);
  Fill(indonesianList_, core_.Headwords(kIndonesianToArabic));
  Fill(arabicList_, core_.Headwords(kArabicToIndonesian));
  if (page) SetPage(*page);
  else if (std::optional<Text> welcome = core_.DirectionChanged()) SetPage(*welcome);

  connect(searchButton_, &QPushButton::clicked, this, &CTesraDlg::SearchKeyword);
  connect(directionBox_, &QComboBox::currentIndexChanged, this, &CTesraDlg::SwitchDirection);
  connect(indonesianList_, &QListWidget::currentRowChanged, this, [this] { RenderEntry(kIndonesianToArabic); });
  connect(arabicList_, &QListWidget::currentRowChanged, this, [this] { RenderEntry(kArabicToIndonesian); });
}

QListWidget* CTesraDlg::list(int direction) const {
  return direction == kIndonesianToArabic ? indonesianList_ : arabicList_;
}

void CTesraDlg::TakeControls() {
  core_.direction = directionBox_->currentIndex() == kArabicToIndonesian ? kArabicToIndonesian : kIndonesianToArabic;
  core_.ignoreHarakat = harakatBox_->isChecked();
}

void CTesraDlg::SetPage(const Text& page) { resultPane_->ShowPage(ToQString(page)); }

void CTesraDlg::SearchKeyword() {
  TakeControls();
  DictionaryCore::SearchOutcome outcome = core_.SearchKeyword(FromQString(keywordBox_->text()));
  if (outcome.selection >= 0) {
    // The search builds the page itself; selecting the row must not build it twice.
    const QSignalBlocker quiet(list(core_.direction));
    list(core_.direction)->setCurrentRow(outcome.selection);
  }
  if (outcome.page) SetPage(*outcome.page);
}

void CTesraDlg::SwitchDirection() {
  TakeControls();
  const bool arabic = core_.direction == kArabicToIndonesian;
  harakatBox_->setEnabled(arabic);
  indonesianList_->setVisible(!arabic);
  arabicList_->setVisible(arabic);
  keywordBox_->clear();
  if (std::optional<Text> page = core_.DirectionChanged()) SetPage(*page);
}

void CTesraDlg::RenderEntry(int direction) {
  TakeControls();
  if (std::optional<Text> page = core_.RenderEntry(direction, list(direction)->currentRow())) SetPage(*page);
}

}  // namespace tesra
