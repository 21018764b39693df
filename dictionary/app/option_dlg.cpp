/*
 * Edits the settings kept in config.ini and tells the main dialog what to do next through sink_.
 * LoadOptionFields reads the file into the controls; Fields turns the controls back into a
 * Settings, which WriteConfig hands to the file writer. The dialog does not hide itself: OK, Batal
 * and Esc end in posted messages. Font fields are handled by index, so the labels, the member
 * pointers, the config keys and the FontField enum must keep one order.
 */
#include "option_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "qt_text.h"
#include "support/prompt.h"

namespace tesra {

namespace {

const char* const kFontLabels[] = {"Papan pencarian :",           "Daftar utama Indonesia :",  "Daftar utama Arab :",
                                   "Hasil pencarian Indonesia :", "Hasil pencarian Arab :", "Virtual Keyboard :"};

// Pairs each FontField with its place in Settings: index 2, kArabicList, is arabicListFont. Fields
// and ShowFields both go through this table, so an entry out of place would show and save one font
// as another.
Text Settings::*const kFontMembers[] = {&Settings::keywordFont,          &Settings::indonesianListFont,
                                        &Settings::arabicListFont,       &Settings::indonesianResultFont,
                                        &Settings::arabicResultFont,     &Settings::keyboardFont};

void Tell(QWidget* parent, const char* text) {
  support::Prompts().MsgBox(parent, QString::fromLatin1(text), support::MsgBoxStyle::OkOnly,
                            QCoreApplication::applicationName());
}

}  // namespace

COption::COption(MessageSink* sink, std::filesystem::path configFile, QWidget* parent)
    : QDialog(parent), sink_(sink), configFile_(std::move(configFile)), directionBox_(new QComboBox),
      animationBox_(new QCheckBox(QStringLiteral("Animasikan jendela Pengaturan dan Virtual Keyboard"))) {
  setWindowTitle(QStringLiteral("Pengaturan"));
  directionBox_->addItems({QStringLiteral("Arab->Indonesia"), QStringLiteral("Indonesia->Arab")});
  directionBox_->setCurrentIndex(1);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  top->addRow(QStringLiteral("Arah kamus default :"), directionBox_);
  layout->addLayout(top);
  auto* fonts = new QGroupBox(QStringLiteral("Pengaturan font"));
  auto* rows = new QFormLayout(fonts);
  for (int f = 0; f < kFontFields; ++f) {
    fontEdits_[f] = new QLineEdit;
    fontButtons_[f] = new QPushButton(QStringLiteral("..."));
    // Otherwise Enter in a text field could press a font button instead of OK.
    fontButtons_[f]->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(fontEdits_[f], 1);
    row->addWidget(fontButtons_[f]);
    rows->addRow(QString::fromLatin1(kFontLabels[f]), row);
    // The continue leaves the hidden button unconnected. Its text field still takes part in
    // LoadOptionFields and Fields, so saving writes the keyboard font back as it was read.
    if (f == kKeyboard) {
      // The keyboard's font is kept in the file but not offered here.
      rows->setRowVisible(row, false);
      continue;
    }
    // f is captured by value because the loop is long over when the button is clicked.
    connect(fontButtons_[f], &QPushButton::clicked, this, [this, f] {
      fontEdits_[f]->setText(ToQString(PickFont(FromQString(fontEdits_[f]->text()))));
    });
  }
  layout->addWidget(fonts);
  layout->addWidget(animationBox_);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Batal"), QDialogButtonBox::RejectRole);
  // The accept override writes the file without calling QDialog::accept, so OK closes the window
  // only through the message that WriteConfig posts.
  connect(buttons, &QDialogButtonBox::accepted, this, &COption::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &COption::reject);
  layout->addWidget(buttons);
}

// Index 0 is Arab->Indonesia; any other index, even -1 for no choice, is stored as 1.
Settings COption::Fields() const {
  Settings s;
  s.direction = directionBox_->currentIndex() == 0 ? 0 : 1;
  for (int f = 0; f < kFontFields; ++f) s.*kFontMembers[f] = FromQString(fontEdits_[f]->text());
  s.animation = animationBox_->isChecked() ? 1 : 0;
  return s;
}

void COption::ShowFields(const Settings& s) {
  directionBox_->setCurrentIndex(s.direction != 0 ? 1 : 0);
  for (int f = 0; f < kFontFields; ++f) fontEdits_[f]->setText(ToQString(s.*kFontMembers[f]));
  animationBox_->setChecked(s.animation != 0);
}

void COption::LoadOptionFields() {
  std::optional<Text> text = ReadConfigText(configFile_);
  if (!text) {
    Tell(this, "File config.ini tidak ditemukan");
    return;
  }
  // The fields show what the file holds; a font text is taken whole, so that
  // the user sees and can mend what is there.
  Settings s = ApplyConfigText(*text, Fields());
  // Lays the raw font texts over whatever ApplyConfigText made of them. A key the file lacks
  // leaves the font that ApplyConfigText returned.
  for (int f = 0; f < kFontFields; ++f) {
    static constexpr const char16_t* kKeys[] = {u"KeywordSearchFont", u"MainListFont0",   u"MainListFont1",
                                                u"ResultFont0Font",   u"ResultFont1Font", u"VirtualKeyboardFont"};
    if (std::optional<Text> value = ConfigValue(*text, kKeys[f])) s.*kFontMembers[f] = *value;
  }
  ShowFields(s);
}

// Both messages go out even after a failed write. The first is a toggle, not a plain hide, so this
// must run only while the settings are on view.
void COption::WriteConfig() {
  if (!WriteConfigFile(configFile_, Fields())) Tell(this, "File output ga bisa dibuka!!!");
  sink_->Post(UserMessage::UM_TOGGLE_SETTINGS);
  sink_->Post(UserMessage::UM_RELOAD_CONFIG);
}

// QDialog::reject is not called: it would hide the window while the main dialog's shown flag and
// button caption still said it was open.
void COption::reject() { sink_->Post(UserMessage::UM_TOGGLE_SETTINGS); }

// "Amiri,16" opens the font dialog on Amiri at 16 points. A size that is no number, is zero or
// less, or exceeds kMaxFontSize leaves the starting font at its default size. The result has whole
// points, so 10.5 does not survive a new choice, while cancelling returns the text untouched,
// however odd it is.
Text COption::PickFont(const Text& text) {
  const FontTextParts parts = SplitAtLastComma(text);
  const QString size = ToQString(parts.size);
  QFont initial(ToQString(parts.face));
  bool number = false;
  const double points = size.toDouble(&number);
  if (number && points > 0 && points <= kMaxFontSize) initial.setPointSizeF(points);
  const std::optional<QFont> chosen = support::Prompts().ChooseFont(this, initial, QStringLiteral("Font"));
  if (!chosen || chosen->family().isEmpty()) return text;
  const int chosenPoints = chosen->pointSize() > 0 ? chosen->pointSize() : static_cast<int>(std::lround(chosen->pointSizeF()));
  return JoinFontText({FromQString(chosen->family()), chosenPoints});
}

}  // namespace tesra
