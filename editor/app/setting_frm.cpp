#include "app/setting_frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_commands.h"
#include "app/speech.h"
#include "support/settingsfile.h"

namespace editor {
namespace {

const char kEngineWarning[] = "This feature is currently disabled. Text-to-speech engine is not installed properly";

QCheckBox* Switch(QWidget* parent, const QString& name, qint16 value) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(name);
    c->setChecked(value != 0);
    return c;
}

qint16 SwitchValue(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

}  // namespace

settingFrm::settingFrm(SpeechBackend* speech, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      speech_(speech) {
    setObjectName(u"settingFrm"_qs);
    setWindowTitle(u"Setting"_qs);
    setModal(true);
    const AppSetting& app = App();
    tabSt_ = new QTabWidget(this);
    tabSt_->setObjectName(u"TabSt"_qs);
    const char* const tabs[] = {"General", "Text-to-Speech", "Language"};
    const char* const tips[] = {"General options", "Text-to-Speech options", "Language Options"};
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = new QWidget(tabSt_);
        pages_[i]->setObjectName(u"Picture1"_qs + QString::number(i));
        tabSt_->addTab(pages_[i], QString::fromLatin1(tabs[i]));
        tabSt_->setTabToolTip(static_cast<int>(i), QString::fromLatin1(tips[i]));
    }

    // General: the output folder, changed only through "...", and the three switches.
    label1_ = new QLabel(u"Batch Translation output path"_qs, pages_[0]);
    batchTransTxt_ = new QLineEdit(app.BatchTransPath, pages_[0]);
    batchTransTxt_->setObjectName(u"BatchTransTxt"_qs);
    batchTransTxt_->setReadOnly(true);
    getFileDialogueCmd_ = new QPushButton(u"..."_qs, pages_[0]);
    getFileDialogueCmd_->setObjectName(u"GetFileDialogueCmd"_qs);
    settingChk_[0] = Switch(pages_[0], u"SettingChk0"_qs, app.ShowMeaning);
    settingChk_[1] = Switch(pages_[0], u"SettingChk1"_qs, app.ShowAlt);
    settingChk_[2] = Switch(pages_[0], u"SettingChk2"_qs, app.ShowSpelling);
    auto* general = new QGridLayout(pages_[0]);
    general->addWidget(label1_, 0, 0, 1, 2);
    general->addWidget(batchTransTxt_, 1, 0);
    general->addWidget(getFileDialogueCmd_, 1, 1);
    for (int i = 0; i < 3; ++i) general->addWidget(settingChk_[static_cast<std::size_t>(i)], 2 + i, 0, 1, 2);
    general->setRowStretch(5, 1);

    // Text-to-Speech: the voices and the speed, live.
    label3_ = new QLabel(u"Available English Voices"_qs, pages_[1]);
    combo1_ = new QComboBox(pages_[1]);
    combo1_->setObjectName(u"Combo1"_qs);
    label4_ = new QLabel(u"English Speech Speed"_qs, pages_[1]);
    upDown2_ = new QSpinBox(pages_[1]);
    upDown2_->setObjectName(u"UpDown2"_qs);
    upDown2_->setRange(0, 999);
    upDown2_->setAlignment(Qt::AlignCenter);
    upDown2_->setValue(500);
    warningLbl_ = new QLabel(u"This feature is currently disabled. No sound card was detected"_qs, pages_[1]);
    warningLbl_->setObjectName(u"warningLbl"_qs);
    warningLbl_->setWordWrap(true);
    warningLbl_->hide();
    QPalette red = combo1_->palette();
    red.setColor(QPalette::Text, Qt::red);
    red.setColor(QPalette::WindowText, Qt::red);
    for (QWidget* w : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(upDown2_), static_cast<QWidget*>(warningLbl_)})
        w->setPalette(red);
    auto* voice = new QGridLayout(pages_[1]);
    voice->addWidget(label3_, 0, 0);
    voice->addWidget(combo1_, 0, 1);
    voice->addWidget(label4_, 1, 0);
    voice->addWidget(upDown2_, 1, 1);
    voice->addWidget(warningLbl_, 2, 0, 1, 2);
    voice->setRowStretch(3, 1);

    // Language.
    langOpt_[0] = Switch(pages_[2], u"LangOpt0"_qs, app.SaveLanguage);
    langOpt_[1] = Switch(pages_[2], u"LangOpt1"_qs, app.FixLanguage);
    auto* language = new QVBoxLayout(pages_[2]);
    language->addWidget(langOpt_[0]);
    language->addWidget(langOpt_[1]);
    language->addStretch();

    okCmd_ = new QPushButton(u"OK"_qs, this);
    okCmd_->setObjectName(u"OkCmd"_qs);
    okCmd_->setDefault(true);
    cancelCmd_ = new QPushButton(u"Cancel"_qs, this);
    cancelCmd_->setObjectName(u"CancelCmd"_qs);
    // The Arabic interface mirrors the row: Cancel at the left edge, OK to its right.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okCmd_);
    buttons->addWidget(cancelCmd_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabSt_);
    layout->addLayout(buttons);

    if (speech_ && app.SoundPresent != 0 && app.SpeechReady != 0) {
        combo1_->addItems(speech_->Voices());
        combo1_->setCurrentIndex(speech_->CurrentVoice());
        speed_ = speech_->Speed();
        upDown2_->setValue(speed_);
    } else {
        pages_[1]->setEnabled(false);
        warningLbl_->show();
        if (app.SoundPresent != 0) warningLbl_->setText(QString::fromLatin1(kEngineWarning));
    }
    connect(combo1_, &QComboBox::activated, this, [this](int index) {
        if (!speech_) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        speech_->SetVoice(index);
        QApplication::restoreOverrideCursor();
    });
    connect(upDown2_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!speech_ || value == speed_) return;
        if (speech_->SetSpeed(value)) {
            speed_ = value;
        } else {
            const QSignalBlocker quiet(upDown2_);
            upDown2_->setValue(speed_);
        }
    });
    connect(getFileDialogueCmd_, &QPushButton::clicked, this, [this] {
        const QString folder = BrowseForFolder(this, u"Please select a folder."_qs);
        if (!folder.isEmpty()) batchTransTxt_->setText(folder);
    });
    connect(okCmd_, &QPushButton::clicked, this, &settingFrm::Ok);
    connect(cancelCmd_, &QPushButton::clicked, this, &QDialog::reject);
    DoMyCaps();
}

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
    const Qt::Alignment side = (arabic ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    for (QLabel* l : {label1_, label3_, label4_, warningLbl_}) l->setAlignment(side);
    if (arabic && App().FixLanguage == 0) tabSt_->setFont(QFont(QString::fromLatin1(kArabicFace)));
}

void settingFrm::Ok() {
    AppSetting& app = App();
    QString path = batchTransTxt_->text();
    if (!path.endsWith(u'/') && !path.endsWith(u'\\')) path += u'/';
    app.BatchTransPath = path;
    support::SettingsFile().WriteBatchTransPath(path);
    app.ShowMeaning = SwitchValue(settingChk_[0]);
    app.ShowAlt = SwitchValue(settingChk_[1]);
    app.ShowSpelling = SwitchValue(settingChk_[2]);
    app.SaveLanguage = SwitchValue(langOpt_[0]);
    app.FixLanguage = SwitchValue(langOpt_[1]);
    accept();
}

}  // namespace editor
