/*
 * Runs the main dialog, joining its controls, the keyboard and settings windows and the dictionary
 * core. Searching, switching direction and choosing a row first copy the controls into core_
 * through TakeControls, then pass the page core_ returns, if any, to SetPage. The keyboard, the
 * settings and key releases in the lists post messages instead, which Handle carries out from the
 * event loop. ReadConfig applies config.ini at the start and on UM_RELOAD_CONFIG, by way of
 * SwitchDirection and ApplyFonts. The keyboard reads directionIndex_ through a pointer, so
 * TakeControls must run before LayoutKeyboard when the direction changes.
 */
#include "tesra_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>

#include <platform/folders.h>

#include "about_dlg.h"
#include "dhtml_edit.h"
#include "keyboard.h"
#include "main_list.h"
#include "option_dlg.h"
#include "qt_text.h"

namespace tesra {

namespace {

// Keeps the order of headwords, so row numbers can pass between the list and core_ unchanged.
void Fill(QListWidget* list, const std::vector<Text>& headwords) {
  for (const Text& headword : headwords) list->addItem(ToQString(headword));
}

// Window animation needs a compositing window manager; one that composites is
// always there under Wayland. Elsewhere (and offscreen) windows just appear.
bool WindowsAnimate() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// Turns a font text into a font whose pixel size is height(size). Text that does not split gives
// the fallback, for which ApplyFonts passes the widget's present font. The lower bound of 1 is
// needed because setPixelSize takes only positive sizes and a height formula can reach zero or
// less.
QFont MakeFont(const Text& fontText, int (*height)(int), const QFont& fallback) {
  std::optional<FontText> font = SplitFontText(fontText);
  if (!font) return fallback;
  QFont made(ToQString(font->face));
  made.setPixelSize(std::max(1, height(font->size)));
  return made;
}

}  // namespace

CTesraDlg::CTesraDlg(const std::filesystem::path& dataFolder, const std::filesystem::path& configFolder,
                     QWidget* parent)
    : QDialog(parent),
      directionBox_(new QComboBox(this)),
      keywordBox_(new QLineEdit(this)),
      searchButton_(new QPushButton(QStringLiteral("Cari"), this)),
      harakatBox_(new QCheckBox(QStringLiteral("Abaikan Harokat"), this)),
      indonesianList_(new CMainList(this)),
      arabicList_(new CMainList(this)),
      resultPane_(new CDHTMLEdit(this)),
      keyboardButton_(new QPushButton(QStringLiteral("Virtual Keyboard  >>"), this)),
      settingsButton_(new QPushButton(QStringLiteral("Pengaturan  >>"), this)) {
  setWindowTitle(QStringLiteral("Kamus Al Tesra"));
  setWindowIcon(ProgramIcon());
  const std::filesystem::path folder =
      configFolder.empty() ? std::filesystem::path(plat::ConfigFolder()) : configFolder;
  configFile_ = folder / Utf16ToUtf8(kConfigFileName);
  // A first start gets the default settings, so that no error page shows.
  std::error_code error;
  const std::filesystem::path defaults = (dataFolder.empty() ? std::filesystem::current_path(error) : dataFolder) /
                                         Utf16ToUtf8(kConfigFileName);
  // Only a missing file is filled in, so the user's own settings are not overwritten. The
  // error_code forms keep a failed check or copy from throwing; ReadConfig then meets the missing
  // file and shows its page.
  if (!std::filesystem::exists(configFile_, error) && std::filesystem::is_regular_file(defaults, error)) {
    std::filesystem::copy_file(defaults, configFile_, error);
  }

  directionBox_->addItems({QStringLiteral("Arab -> Indonesia"), QStringLiteral("Indonesia -> Arab")});
  directionBox_->setCurrentIndex(kIndonesianToArabic);
  // Enter in the keyword box presses the default button.
  searchButton_->setDefault(true);
  harakatBox_->setChecked(true);
  harakatBox_->setEnabled(false);
  arabicList_->setLayoutDirection(Qt::RightToLeft);
  arabicList_->hide();
  for (QPushButton* b : {keyboardButton_, settingsButton_}) b->setAutoDefault(false);
  // Fonts until the settings give their own.
  core_.fonts = {{u"DejaVu Sans", u"11"}, {u"Amiri", u"16"}};

  // The controls on a grid of dialog units: about a quarter of the average
  // character width across, an eighth of the character height down.
  auto* directionGroup = new QGroupBox(QStringLiteral("Arah Kamus"), this);
  auto* searchGroup = new QGroupBox(QStringLiteral("Pencarian"), this);
  directionGroup->setGeometry(DialogUnits(7, 7, 90, 27));
  directionBox_->setGeometry(DialogUnits(11, 16, 81, 12));
  searchGroup->setGeometry(DialogUnits(101, 7, 234, 27));
  keywordBox_->setGeometry(DialogUnits(106, 16, 121, 15));
  searchButton_->setGeometry(DialogUnits(230, 15, 31, 16));
  harakatBox_->setGeometry(DialogUnits(266, 16, 65, 12));
  indonesianList_->setGeometry(DialogUnits(7, 39, 88, 137));
  arabicList_->setGeometry(DialogUnits(247, 39, 88, 137));
  resultPane_->setGeometry(DialogUnits(107, 39, 228, 137));
  keyboardButton_->setGeometry(DialogUnits(7, 180, 88, 16));
  settingsButton_->setGeometry(DialogUnits(269, 180, 66, 16));
  // The group boxes were created after these controls and are their siblings, not their parents,
  // so they would lie on top and take the mouse clicks.
  for (QWidget* w : {static_cast<QWidget*>(directionBox_), static_cast<QWidget*>(keywordBox_),
                     static_cast<QWidget*>(searchButton_), static_cast<QWidget*>(harakatBox_)})
    w->raise();
  setFixedSize(DialogUnits(0, 0, 342, 201).size());

  // The lists keep a pointer into core_ and switch the flag themselves on arrow keys.
  indonesianList_->Attach(&core_.renderAllowed, this);
  arabicList_->Attach(&core_.renderAllowed, this);
  core_.renderCounter = 1;
  keyboard_ = new CKeyboard(this, this);
  // The keyboard keeps the address of directionIndex_ and reads it at each key press and layout,
  // so later changes need no further call.
  keyboard_->Attach(keywordBox_, &directionIndex_);
  settings_ = new COption(this, configFile_, this);

  std::optional<Text> page = core_.LoadDictionaries(dataFolder);
  Fill(indonesianList_, core_.Headwords(kIndonesianToArabic));
  Fill(arabicList_, core_.Headwords(kArabicToIndonesian));
  if (page) SetPage(*page);
  else if (std::optional<Text> welcome = core_.DirectionChanged()) SetPage(*welcome);
  // Runs before the signals are connected; it calls SwitchDirection itself, so the default
  // direction is applied all the same.
  ReadConfig();

  connect(searchButton_, &QPushButton::clicked, this, &CTesraDlg::SearchKeyword);
  connect(directionBox_, &QComboBox::currentIndexChanged, this, &CTesraDlg::SwitchDirection);
  connect(indonesianList_, &QListWidget::currentRowChanged, this, [this] { RenderEntry(kIndonesianToArabic); });
  connect(arabicList_, &QListWidget::currentRowChanged, this, [this] { RenderEntry(kArabicToIndonesian); });
  connect(keyboardButton_, &QPushButton::clicked, this, &CTesraDlg::ToggleKeyboard);
  connect(settingsButton_, &QPushButton::clicked, this, &CTesraDlg::ToggleSettings);
}

// With an average character width of 8 and a height of 16, a unit is 2.5 by 2 pixels, so (7, 39,
// 88, 137) becomes (17, 78, 220, 274), fractions being cut off. The font is the dialog's own at
// the time of the call; the controls are not laid out again if it changes.
QRect CTesraDlg::DialogUnits(int x, int y, int w, int h) const {
  const QFontMetrics metrics(font());
  // The interface fonts here run wider than the ones the layout was drawn
  // for: a quarter more room across keeps the captions whole.
  const double across = metrics.averageCharWidth() * 1.25 / 4.0;
  const double down = metrics.height() / 8.0;
  return QRect(int(x * across), int(y * down), int(w * across), int(h * down));
}

QListWidget* CTesraDlg::list(int direction) const {
  return direction == kIndonesianToArabic ? static_cast<QListWidget*>(indonesianList_) : arabicList_;
}

// Queued even within one thread, so the sender finishes first and messages run in the order
// posted. CMainList depends on this: it posts UM_REDISPLAY just before it sets renderAllowed back
// to true. The settings do too, as their toggle must come before the reload.
void CTesraDlg::Post(UserMessage message) {
  QMetaObject::invokeMethod(this, [this, message] { Handle(message); }, Qt::QueuedConnection);
}

void CTesraDlg::Handle(UserMessage message) {
  switch (message) {
    case UserMessage::UM_SEARCH: SearchKeyword(); break;
    case UserMessage::UM_TOGGLE_KEYBOARD: ToggleKeyboard(); break;
    case UserMessage::UM_RELOAD_CONFIG:
      // Cleared first, because ReadConfig sets it to 1 again when the file cannot be read.
      core_.errorPage = 0;
      ReadConfig();
      // ReadConfig switches direction before it applies the fonts, so a page from that switch
      // still has the old ones; this asks for the current entry again with the new.
      RenderEntry(core_.direction);
      break;
    case UserMessage::UM_TOGGLE_SETTINGS: ToggleSettings(); break;
    case UserMessage::UM_REDISPLAY: RenderEntry(core_.direction); break;
  }
}

// Keeps the keyboard's directionIndex_ and core_.direction equal. Handlers call it before using
// core_.direction, since the combo box may have changed since the last call.
void CTesraDlg::TakeControls() {
  directionIndex_ = directionBox_->currentIndex() == kArabicToIndonesian ? kArabicToIndonesian : kIndonesianToArabic;
  core_.direction = directionIndex_;
  core_.ignoreHarakat = harakatBox_->isChecked();
}

void CTesraDlg::SetPage(const Text& page) {
  resultPane_->ShowPage(ToQString(page));
  ++pagesShown_;
}

void CTesraDlg::SearchKeyword() {
  TakeControls();
  DictionaryCore::SearchOutcome outcome = core_.SearchKeyword(FromQString(keywordBox_->text()));
  // A negative selection leaves the current row alone, and an outcome without a page leaves the
  // pane as it is.
  if (outcome.selection >= 0) {
    // The search builds the page itself; selecting the row must not build it twice.
    const QSignalBlocker quiet(list(core_.direction));
    list(core_.direction)->setCurrentRow(outcome.selection);
  }
  if (outcome.page) SetPage(*outcome.page);
}

// Also called by ReadConfig when the direction is unchanged. The pane's target comes from the
// lists' positions, not from where the pane stands, so a repeated call leaves it in place. Hidden
// lists keep their geometry, as no layout manages them.
void CTesraDlg::SwitchDirection() {
  core_.lastShown = -1;
  const QRect start = resultPane_->geometry();
  TakeControls();
  const bool arabic = core_.direction == kArabicToIndonesian;
  harakatBox_->setEnabled(arabic);
  // To Arabic the pane moves to the Indonesian list's left edge; back, its
  // right edge goes to the Arabic list's.
  const int target = arabic ? indonesianList_->geometry().left()
                            : arabicList_->geometry().right() + 1 - start.width();
  (arabic ? static_cast<QWidget*>(indonesianList_) : arabicList_)->hide();
  // Going to Arabic from left edge 267 to 17, the step is -25 and the pane is drawn at 267, 242
  // and so on to 42. The event loop does not run meanwhile, hence repaint(), which draws at once.
  // WindowsAnimate is not asked, since only a child widget moves within the window.
  if (settingsRead_.animation) {
    const int step = (target - start.left()) / 10;
    for (int k = 0; k < 10; ++k) {
      QThread::msleep(1);
      resultPane_->move(start.left() + k * step, start.top());
      resultPane_->repaint();
    }
  }
  // Lands exactly on the target: the loop stops one step short, and the division by 10 drops any
  // remainder. The arriving list is shown only after this, when the pane no longer covers its
  // place.
  resultPane_->move(target, start.top());
  (arabic ? static_cast<QWidget*>(arabicList_) : indonesianList_)->show();
  keywordBox_->selectAll();
  keywordBox_->del();
  if (std::optional<Text> page = core_.DirectionChanged()) SetPage(*page);
  // A hidden keyboard is left as it is; ToggleKeyboard lays it out when it next opens.
  if (keyboardShown_) keyboard_->LayoutKeyboard();
}

// The list is chosen by the direction passed in, and its current row may be -1 for none.
void CTesraDlg::RenderEntry(int direction) {
  TakeControls();
  if (std::optional<Text> page = core_.RenderEntry(direction, list(direction)->currentRow())) SetPage(*page);
}

void CTesraDlg::ShowSide(QWidget* side, bool show, QPoint topLeft, bool slideDown) {
  const bool animate = settingsRead_.animation && WindowsAnimate();
  if (!show) {
    if (!animate) {
      side->hide();
      return;
    }
    auto* fade = new QPropertyAnimation(side, "windowOpacity", side);
    fade->setDuration(100);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    // The window is hidden only when the fade ends. Full opacity is then restored, or the next
    // showing would be invisible.
    connect(fade, &QPropertyAnimation::finished, side, [side] {
      side->hide();
      side->setWindowOpacity(1.0);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    return;
  }
  side->move(topLeft);
  side->show();
  side->activateWindow();
  if (!animate) return;
  // Read after show(), when the window has its real size. A 400 by 200 window slides down from 400
  // by 1, or out to the right from 1 by 200, with its top left corner fixed.
  const QRect end = side->geometry();
  auto* slide = new QPropertyAnimation(side, "geometry", side);
  slide->setDuration(150);
  slide->setStartValue(slideDown ? QRect(end.topLeft(), QSize(end.width(), 1)) : QRect(end.topLeft(), QSize(1, end.height())));
  slide->setEndValue(end);
  slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Flips the flag, the window and the button caption together. That is why the keyboard and the
// settings post a toggle when closed instead of hiding themselves: otherwise the next click would
// only bring the flag back in step.
void CTesraDlg::ToggleSide(QWidget* side, bool& shown, QPushButton* button, const QString& caption,
                           QPoint topLeft, bool slideDown) {
  shown = !shown;
  ShowSide(side, shown, topLeft, slideDown);
  button->setText(caption + (shown ? QStringLiteral("  <<") : QStringLiteral("  >>")));
}

void CTesraDlg::ToggleKeyboard() {
  // Out below the main dialog, in the layout of the current direction.
  if (!keyboardShown_) keyboard_->LayoutKeyboard();
  // The frame includes the title bar and borders. bottom() is the last row inside it, so with a
  // top of 100 and a height of 400 it is 499, and the keyboard opens at 502, leaving a gap of two
  // pixels.
  const QRect main = frameGeometry();
  ToggleSide(keyboard_, keyboardShown_, keyboardButton_, QStringLiteral("Virtual Keyboard"),
             QPoint(main.left(), main.bottom() + 1 + 2), true);
}

void CTesraDlg::ToggleSettings() {
  // Out at the right of the main dialog, showing what the file holds.
  if (!settingsShown_) settings_->LoadOptionFields();
  const QRect main = frameGeometry();
  ToggleSide(settings_, settingsShown_, settingsButton_, QStringLiteral("Pengaturan"),
             QPoint(main.right() + 1 + 2, main.top()), false);
}

void CTesraDlg::ReadConfig() {
  std::optional<Text> text = ReadConfigText(configFile_);
  // Without the file, the direction, the fonts and settingsRead_ stay as they were; only the page
  // changes.
  if (!text) {
    core_.errorPage = 1;
    SetPage(FileMissingPage(kConfigFileName));
    return;
  }
  const Settings read = ApplyConfigText(*text, settingsRead_);
  // The switch slides as the flag was before this read.
  const int animationBefore = settingsRead_.animation;
  // If the file turns animation from 0 to 1, the switch below still jumps and the next one slides.
  // SwitchDirection reads the flag from settingsRead_, so the old value is put in for that call
  // and the new one stored after it.
  settingsRead_ = read;
  settingsRead_.animation = animationBefore;
  {
    // Once connected, the box would call SwitchDirection on a change but not for an equal index.
    // Silencing it and calling directly gives exactly one switch either way.
    const QSignalBlocker quiet(directionBox_);
    directionBox_->setCurrentIndex(read.direction != 0 ? kIndonesianToArabic : kArabicToIndonesian);
  }
  SwitchDirection();
  settingsRead_.animation = read.animation;
  ApplyFonts();
}

// Each widget has its own pixel formula: size 11 gives 11 pixels in the keyword box but 2 * 11 - 6
// = 16 in the Indonesian list, and size 16 gives 27 in the Arabic list.
void CTesraDlg::ApplyFonts() {
  keywordBox_->setFont(MakeFont(settingsRead_.keywordFont, [](int s) { return s; }, keywordBox_->font()));
  indonesianList_->setFont(
      MakeFont(settingsRead_.indonesianListFont, [](int s) { return 2 * s - 6; }, indonesianList_->font()));
  arabicList_->setFont(MakeFont(settingsRead_.arabicListFont, [](int s) { return 2 * s - 5; }, arabicList_->font()));
  keyboard_->setFont(MakeFont(settingsRead_.keyboardFont, [](int s) { return s; }, keyboard_->font()));
  // The result fonts go to core_ as face and size texts, not as QFont. A text that does not split
  // leaves the earlier font in place. The digits are plain ASCII, so copying them unit by unit
  // gives valid UTF-16.
  for (auto [fontText, result] : {std::pair{&settingsRead_.indonesianResultFont, &core_.fonts.indonesian},
                                  std::pair{&settingsRead_.arabicResultFont, &core_.fonts.arabic}}) {
    if (std::optional<FontText> font = SplitFontText(*fontText)) {
      const std::string size = std::to_string(font->size);
      *result = {font->face, Text(size.begin(), size.end())};
    }
  }
}

void CTesraDlg::contextMenuEvent(QContextMenuEvent* event) {
  // Linux gives the program no system menu: the about entry is here.
  QMenu menu(this);
  QAction* about = menu.addAction(QStringLiteral("&About Tesra..."));
  // exec() returns null when the menu is dismissed, which matches no action, so nothing opens.
  if (menu.exec(event->globalPos()) == about) {
    CAboutDlg box(this);
    box.exec();
  }
}

}  // namespace tesra
