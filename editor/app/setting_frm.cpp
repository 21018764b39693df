/*
 * Builds the options dialog in code, fills it from AppSetting and the speech backend, and stores
 * the choices when OK is pressed. The constructor makes the controls and loads their values before
 * it connects the signals, so loading sends nothing back to the speech engine. It calls DoMyCaps
 * last, because that gives the finished controls their captions and their horizontal places for
 * the current language. Voice and speed go to the backend as soon as they change; the folder and
 * the switches wait for Ok.
 */
#include "app/setting_frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_commands.h"
#include "app/speech.h"
#include "support/settingsfile.h"
#include "support/twips.h"

namespace editor {
namespace {

const char kEngineWarning[] = "This feature is currently disabled. Text-to-speech engine is not installed properly";

constexpr int kWidth = support::Twips(8310), kHeight = support::Twips(3975);
constexpr int kMargin = support::Twips(120);
constexpr int kTabHeight = 214;
constexpr int kButtonWidth = 80, kButtonHeight = 26;
// The pages' width inside the tab strip's frame.
constexpr int kPageWidth = kWidth - 2 * kMargin - 4;
constexpr int kRowHeight = 24, kLabelWidth = 200, kVoiceWidth = 250, kSpeedWidth = 70, kBrowseWidth = 32;

// The box has no text yet: DoMyCaps hands it to ApplyCaptions for that. Its width is the page less
// a margin on both sides, so it needs no moving between languages.
QCheckBox* Switch(QWidget* parent, const QString& name, qint16 value, int top) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(name);
    c->setChecked(value != 0);
    c->setGeometry(kMargin, top, kPageWidth - 2 * kMargin, kRowHeight);
    return c;
}

QLabel* Label(QWidget* parent, const char* text, int top, int width = kLabelWidth) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(kMargin, top, width, kRowHeight);
    return l;
}

// `w` at `x` from the left, or as far from the right edge of a `room` wide parent.
void PlaceFromSide(QWidget* w, int x, int room, bool fromRight) {
    // Mirrored, a 200 wide widget with x 10 in a room of 500 goes to 500 - 10 - 200 = 290. The
    // widget's width must therefore be final before the call; its y is kept.
    w->move(fromRight ? room - x - w->width() : x, w->y());
}

// Settings are written back as 1 or 0, so another nonzero value that Switch showed as checked
// becomes 1.
qint16 SwitchValue(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

}  // namespace

settingFrm::settingFrm(SpeechBackend* speech, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      speech_(speech) {
    setObjectName(u"settingFrm"_qs);
    setWindowTitle(u"Setting"_qs);
    setModal(true);
    const AppSetting& app = App();
    setFixedSize(kWidth, kHeight);
    tabSt_ = new QTabWidget(this);
    tabSt_->setObjectName(u"TabSt"_qs);
    tabSt_->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kTabHeight);
    const char* const tabs[] = {"General", "Text-to-Speech", "Language"};
    const char* const tips[] = {"General options", "Text-to-Speech options", "Language Options"};
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = new QWidget(tabSt_);
        pages_[i]->setObjectName(u"Picture1"_qs + QString::number(i));
        tabSt_->addTab(pages_[i], QString::fromLatin1(tabs[i]));
        tabSt_->setTabToolTip(static_cast<int>(i), QString::fromLatin1(tips[i]));
    }

    // General: the output folder, changed only through "...", and the three switches.
    label1_ = Label(pages_[0], "Batch Translation output path", 10, kPageWidth - 2 * kMargin);
    batchTransTxt_ = new QLineEdit(app.BatchTransPath, pages_[0]);
    batchTransTxt_->setObjectName(u"BatchTransTxt"_qs);
    batchTransTxt_->setReadOnly(true);
    batchTransTxt_->setGeometry(kMargin, 36, kPageWidth - 3 * kMargin - kBrowseWidth, kRowHeight);
    getFileDialogueCmd_ = new QPushButton(u"..."_qs, pages_[0]);
    getFileDialogueCmd_->setObjectName(u"GetFileDialogueCmd"_qs);
    // An x of 0 here and below is only provisional: DoMyCaps moves these controls to their side of
    // the page.
    getFileDialogueCmd_->setGeometry(0, 36, kBrowseWidth, kRowHeight);
    settingChk_[0] = Switch(pages_[0], u"SettingChk0"_qs, app.ShowMeaning, 76);
    settingChk_[1] = Switch(pages_[0], u"SettingChk1"_qs, app.ShowAlt, 104);
    settingChk_[2] = Switch(pages_[0], u"SettingChk2"_qs, app.ShowSpelling, 132);

    // Text-to-Speech: the voices and the speed, live.
    label3_ = Label(pages_[1], "Available English Voices", 14);
    combo1_ = new QComboBox(pages_[1]);
    combo1_->setObjectName(u"Combo1"_qs);
    combo1_->setGeometry(0, 14, kVoiceWidth, kRowHeight);
    label4_ = Label(pages_[1], "English Speech Speed", 50);
    upDown2_ = new QSpinBox(pages_[1]);
    upDown2_->setObjectName(u"UpDown2"_qs);
    upDown2_->setRange(0, 999);
    upDown2_->setAlignment(Qt::AlignCenter);
    // Shown while no engine is usable, and equal to the initial speed_. The signal is not
    // connected yet, so nothing is sent.
    upDown2_->setValue(500);
    upDown2_->setGeometry(0, 50, kSpeedWidth, kRowHeight);
    warningLbl_ = Label(pages_[1], "This feature is currently disabled. No sound card was detected", 90,
                        kPageWidth - 2 * kMargin);
    warningLbl_->setObjectName(u"warningLbl"_qs);
    warningLbl_->setWordWrap(true);
    warningLbl_->resize(warningLbl_->width(), 2 * kRowHeight);
    warningLbl_->hide();
    // One palette serves all three: the Text role colours the combo box and the spin box, the
    // WindowText role the warning label.
    QPalette red = combo1_->palette();
    red.setColor(QPalette::Text, Qt::red);
    red.setColor(QPalette::WindowText, Qt::red);
    for (QWidget* w : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(upDown2_), static_cast<QWidget*>(warningLbl_)})
        w->setPalette(red);

    // Language.
    langOpt_[0] = Switch(pages_[2], u"LangOpt0"_qs, app.SaveLanguage, 14);
    langOpt_[1] = Switch(pages_[2], u"LangOpt1"_qs, app.FixLanguage, 42);

    okCmd_ = new QPushButton(u"OK"_qs, this);
    okCmd_->setObjectName(u"OkCmd"_qs);
    okCmd_->setDefault(true);
    cancelCmd_ = new QPushButton(u"Cancel"_qs, this);
    cancelCmd_->setObjectName(u"CancelCmd"_qs);
    for (QPushButton* b : {okCmd_, cancelCmd_})
        b->setGeometry(0, kHeight - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
    // Centres on the parent's screen, or on the dialog's own without a parent. The available area
    // leaves out task bars and the like.
    if (const QScreen* screen = parent ? parent->screen() : this->screen())
        move(screen->availableGeometry().center() - rect().center());

    // The page is live only with a backend, a sound device and a ready engine. Otherwise it is
    // disabled as a whole and the warning appears: the sound card text stands when no sound is
    // present, and the engine text replaces it when sound is there but speech is not.
    if (speech_ && app.SoundPresent != 0 && app.SpeechReady != 0) {
        combo1_->addItems(speech_->Voices());
        combo1_->setCurrentIndex(speech_->CurrentVoice());
        // speed_ must hold the engine's speed before the user can turn the spinner, since a
        // refused change goes back to it.
        speed_ = speech_->Speed();
        upDown2_->setValue(speed_);
    } else {
        pages_[1]->setEnabled(false);
        warningLbl_->show();
        if (app.SoundPresent != 0) warningLbl_->setText(QString::fromLatin1(kEngineWarning));
    }
    // activated comes only from a choice by the user, not from setCurrentIndex, so showing the
    // current voice does not set it again. The wait cursor covers the time the backend needs to
    // switch.
    connect(combo1_, &QComboBox::activated, this, [this](int index) {
        if (!speech_) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        speech_->SetVoice(index);
        QApplication::restoreOverrideCursor();
    });
    connect(upDown2_, &QSpinBox::valueChanged, this, [this](int value) {
        // A value equal to speed_ is already in force and is not sent again.
        if (!speech_ || value == speed_) return;
        if (speech_->SetSpeed(value)) {
            speed_ = value;
        } else {
            // Without the blocker, putting the old speed back would emit valueChanged and enter
            // this handler a second time.
            const QSignalBlocker quiet(upDown2_);
            upDown2_->setValue(speed_);
        }
    });
    connect(getFileDialogueCmd_, &QPushButton::clicked, this, [this] {
        const QString folder = BrowseForFolder(this, u"Please select a folder."_qs);
        // An empty result means no folder was chosen, and the path shown stays.
        if (!folder.isEmpty()) batchTransTxt_->setText(folder);
    });
    connect(okCmd_, &QPushButton::clicked, this, &settingFrm::Ok);
    // Cancel stores none of the folder or switch choices, but a voice or speed already changed has
    // reached the backend and is not taken back here.
    connect(cancelCmd_, &QPushButton::clicked, this, &QDialog::reject);
    DoMyCaps();
}

// Can be called again after a language change: every place is worked out from constants and widget
// widths, never from where a control stands now, so repeated calls do not shift anything.
void settingFrm::DoMyCaps() {
    using namespace Captions;
    ApplyCaptions(this, {{this, &SettingCaption},        {getFileDialogueCmd_, &SettingBrowse},
                         {settingChk_[0], &SettingMeaning}, {settingChk_[1], &SettingAlt},
                         {settingChk_[2], &SettingSpelling}, {label1_, &SettingPathLabel},
                         {label3_, &SettingVoices},      {label4_, &SettingSpeed},
                         {cancelCmd_, &SettingCancel},   {okCmd_, &SettingOk},
                         {langOpt_[0], &SettingSaveLanguage}, {langOpt_[1], &SettingFixLanguage}});
    // The warning keeps the engine's text once it shows it.
    if (warningLbl_->text().startsWith(QLatin1String(kEngineWarning)) == false)
        warningLbl_->setText(GetCaption(SettingWarning, warningLbl_->text()));
    const CaptionKey* tabs[] = {&SettingGeneralTab, &SettingSpeechTab, &SettingLanguageTab};
    const CaptionKey* tips[] = {&T17, &T18, &T19};
    for (int i = 0; i < 3; ++i) {
        tabSt_->setTabText(i, GetCaption(*tabs[i], tabSt_->tabText(i)));
        tabSt_->setTabToolTip(i, GetCaption(*tips[i], tabSt_->tabToolTip(i)));
    }
    const bool arabic = App().Language != 0;
    // AlignAbsolute is needed because Qt otherwise swaps left and right for a widget with
    // right-to-left layout, which would undo the side chosen here.
    const Qt::Alignment side = (arabic ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
    for (QLabel* l : {label1_, label3_, label4_, warningLbl_}) l->setAlignment(side);
    if (arabic && App().FixLanguage == 0) tabSt_->setFont(QFont(QString::fromLatin1(kArabicFace)));

    // Positions stand as given: the window's own mirroring is not used for
    // them. Arabic puts the labels and the folder box at the pages' right edge
    // with their controls to the left, and Cancel at the left edge.
    for (QLabel* l : {label1_, label3_, label4_, warningLbl_}) PlaceFromSide(l, kMargin, kPageWidth, arabic);
    PlaceFromSide(batchTransTxt_, kMargin, kPageWidth, arabic);
    // The button follows the folder box, one margin beyond its far edge: margin, box width,
    // margin. The same offset counted from the right puts it left of the box in Arabic.
    PlaceFromSide(getFileDialogueCmd_, 2 * kMargin + batchTransTxt_->width(), kPageWidth, arabic);
    PlaceFromSide(combo1_, 2 * kMargin + kLabelWidth, kPageWidth, arabic);
    PlaceFromSide(upDown2_, 2 * kMargin + kLabelWidth, kPageWidth, arabic);
    // The two buttons are mirrored the opposite way to the pages: in English they are counted from
    // the window's right edge, with Cancel outermost and OK one button width and one margin
    // further in.
    PlaceFromSide(cancelCmd_, kMargin, kWidth, !arabic);
    PlaceFromSide(okCmd_, 2 * kMargin + kButtonWidth, kWidth, !arabic);
}

void settingFrm::Ok() {
    AppSetting& app = App();
    QString path = batchTransTxt_->text();
    // The stored path ends in a separator, so a file name can be appended directly. "C:/Out"
    // becomes "C:/Out/", while a path already ending in either kind of slash is kept.
    if (!path.endsWith(u'/') && !path.endsWith(u'\\')) path += u'/';
    app.BatchTransPath = path;
    support::SettingsFile().WriteBatchTransPath(path);
    app.ShowMeaning = SwitchValue(settingChk_[0]);
    app.ShowAlt = SwitchValue(settingChk_[1]);
    app.ShowSpelling = SwitchValue(settingChk_[2]);
    app.SaveLanguage = SwitchValue(langOpt_[0]);
    app.FixLanguage = SwitchValue(langOpt_[1]);
    // Closing comes last, so whoever waits for the dialog finds the new settings in place.
    accept();
}

}  // namespace editor
