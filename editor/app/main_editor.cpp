/*
 * Runs the editor's main window: menus, toolbar, status bar and a workspace of document windows
 * over one shared translation engine. Start must succeed before the window is used; it prepares
 * the dictionary, engine, settings, fonts and speech in that order, then opens a first document.
 * Documents are built in LoadNewEditor and reach back to this window through the callbacks placed
 * in their DocumentHost. A slot table and a counter track the open ones, for the document limit
 * and for finding a file that is already open. closeEvent or the destructor ends in Unload, which
 * closes the helper windows before the engine is released and the settings are written.
 */
#include "app/main_editor.h"

#include "support/interface_language.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QComboBox>
#include <QUrl>
#include <filesystem>
#include <string>

#include "controls/vyn_trans_ctrl.h"

#include "app/alt_frm.h"
#include "app/app_setting.h"
#include "app/captions.h"
#include "app/dict_frm.h"
#include "app/mnu_frm.h"
#include "app/direct_trans.h"
#include "app/edit_frm.h"
#include "app/find_frm.h"
#include "app/logo_frm.h"
#include "app/speech.h"
#include "app/keyboard.h"
#include "app/messages.h"
#include "app/par_trans.h"
#include "app/spell_frm.h"
#include "app/text_box.h"
#include "app/update_client.h"
#include "app/window_arrange.h"
#include "app/word_lists.h"
#include "core/document_file.h"
#include "core/engine_adapter.h"
#include "core/locales.h"
#include "core/text_helpers.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "support/association.h"
#include "support/profiletext.h"
#include "support/program_lock.h"
#include "support/settingsfile.h"
#include "support/vynff.h"

namespace editor {
namespace {

using support::MsgBoxStyle::Critical;
using support::MsgBoxStyle::SystemModal;

constexpr std::uint32_t kStartupError = SystemModal | Critical;  // 4112
// Labels and patterns alternate, parted by a bar, rather than in Qt's own ";;" form, so a new file
// type needs both halves.
const char kOpenFilter[] = "Al-Sorn Files (*.Srn)|*.Srn|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
const char kLiveUpdateHint[] =
    "Try to use the Live Update program to obtain the latest version of the program to solve this problem";

}  // namespace

MainEditor::MainEditor(EngineAdapter& engine, QWidget* parent)
    : QMainWindow(parent), engine_(engine), wordLists_(std::make_unique<WordListLibrary>()) {
    mdi_ = new QMdiArea(this);
    setCentralWidget(mdi_);
    // Qt also sends this signal with a null window when no document window is active any more; the
    // test and the cast let only a real EditFrm through.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (auto* doc = sub ? qobject_cast<EditFrm*>(sub->widget()) : nullptr) doc->Activated();
    });
    setAcceptDrops(true);
    resize(900, 600);
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    speech_ = new Speech(this);
    speech_->SetSpeakButton(BarBtn(6));
    ConnectOwnWindows();
    vynTransCtrl1_ = new ctl::vynTransCtrl(this);
    // The shortcut keys reach the focused control, not this window: see them all.
    QApplication::instance()->installEventFilter(this);
}

MainEditor::~MainEditor() {
    // Documents go first: their instances are joined to the process-wide one.
    const QList<QPointer<EditFrm>> documents = documents_;
    // Walks a copy because a document's Closed handler removes entries from documents_, which
    // would upset a loop over the member itself. A document that is already gone is a null
    // QPointer, and deleting null does nothing.
    for (const QPointer<EditFrm>& doc : documents) delete doc.data();
    // Unload runs here only if Start got the engine going and closeEvent has not already unloaded;
    // a failed start leaves started_ false, so nothing is released twice.
    if (started_ && !unloaded_) Unload();
    if (hourglass_) QApplication::restoreOverrideCursor();
}

void MainEditor::Dictionary() {
    Dict_Frm window(engine_, *wordLists_, this);
    window.exec();
}

void MainEditor::AltWords() {
    EditFrm* doc = ActiveEditFrm();
    if (!doc) return;
    // The window holds a reference to this document, and exec() keeps it modal, so the user can't
    // turn to another document while it is up.
    AltFrm window(engine_, *doc, this);
    window.exec();
}

// Needs an open document to begin with. One window is kept and brought to the front on later
// calls. It is given a function rather than a document, so it can ask for the current one each
// time; that function returns null once no document is left.
void MainEditor::Spelling() {
    if (!ActiveEditFrm()) return;
    if (!spellFrm_) {
        spellFrm_ = new SpellFrm(engine_, [this] { return ActiveEditFrm(); }, this);
        spellFrm_->show();
    }
    spellFrm_->raise();
    spellFrm_->activateWindow();
}

SpellFrm* MainEditor::SpellWindow() const { return spellFrm_.data(); }

// The first panel stretches and holds the help text; the other four are permanent widgets, which
// Qt keeps at the right and does not cover with temporary messages. The panels must exist before
// UpdateStatusPanels or Panel is called.
void MainEditor::BuildStatusBar() {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setFrameShape(QFrame::Panel);
        if (i == 0) statusBar()->addWidget(panels_[i], 1);
        else statusBar()->addPermanentWidget(panels_[i]);
    }
    panels_[1]->setText(QStringLiteral("En"));
    panels_[2]->setText(QStringLiteral("Ar"));
    panels_[1]->installEventFilter(this);
    panels_[2]->installEventFilter(this);
    statusBar()->installEventFilter(this);
    // The caps-lock and time panels follow the keyboard light and the clock.
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MainEditor::UpdateStatusPanels);
    clock->start(1000);
    // Fills the panels at once; the timer's first tick comes a second later.
    UpdateStatusPanels();
}

void MainEditor::UpdateStatusPanels() {
    static XGroupKeyboard keyboard;
    Panel(4)->setText(keyboard.CapsLock() ? QStringLiteral("CAPS") : QString());
    Panel(5)->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
}

// Panels are numbered from 1 while the array starts at 0: Panel(2) is panels_[1], the "En" panel.
// Numbers out of range are clamped, so 0 gives the first panel and 9 the last.
QLabel* MainEditor::Panel(int number) const { return panels_[static_cast<std::size_t>(std::clamp(number, 1, 5) - 1)]; }

void MainEditor::ShowMenuHelp(int identifier) {
    // Identifier 12 gives the key "G12" in section SBAR. The string has a name because CaptionKey
    // is handed its c_str(), which must stay valid through the GetCaption call.
    const std::string key = std::string("G").append(std::to_string(identifier));
    Panel(1)->setText(GetCaption(CaptionKey{"SBAR", key.c_str(), ""}, QString(), Panel(1), true));
}

// Being installed on the application, this sees the events of every object in it, not only those
// of this window. Hence the isWidgetType test before the cast, and the window() test that leaves
// shortcuts typed in dialogs alone.
bool MainEditor::eventFilter(QObject* watched, QEvent* event) {
    // A shortcut is matched after this event: its item must first take the
    // state its menu's rules give now, not the one of the last opening.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this &&
        IsMenuShortcut(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())))
        SettleMenuItems();
    if (event->type() == QEvent::MouseButtonPress && (watched == panels_[1] || watched == panels_[2])) {
        // The "Ar" panel asks for language 1 and the "En" panel for 0. Returning true ends the
        // event there, so the press goes no further and the switch happens once.
        SwitchInterfaceLanguage(watched == panels_[2] ? 1 : 0, *this);
        return true;
    }
    // A click on the status bar outside its panels clears the help text.
    if (event->type() == QEvent::MouseButtonPress && watched == statusBar()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QWidget* hit = statusBar()->childAt(at);
        // A press that a label ignores is passed on to its parent, the status bar, so the position
        // has to be checked again: a hit on one of the panels must not wipe the help text.
        if (std::find(panels_.begin(), panels_.end(), hit) == panels_.end()) Panel(1)->clear();
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

QString UserDictionaryFolder() { return support::UserDataFolder() + QStringLiteral("/vamber/dictionary"); }

// Links each file of the running program's bundled dictionary into the
// per-user folder. A link that is missing, dangling or points anywhere else
// (the bundled folder of another build or install) is made again; the user's
// own files there (the preference file) stay. False when a link could not be
// made or the bundled folder holds no file.
bool LinkBundledDictionary(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // This code is for opening the bundled folder; each entry has its own below, so trouble with a
    // single file does not count as a failure to read the folder.
    std::error_code error;
    // The path is made absolute because a relative link target would be resolved from the user's
    // folder, where the link lies. Normalising gives it one spelling, which the comparison with an
    // existing link's target relies on.
    const fs::path bundled = fs::absolute(plat::BundledDictionaryFolder(), error).lexically_normal();
    if (error) return false;
    bool any = false;
    for (const auto& entry : fs::directory_iterator(bundled, error)) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) continue;
        any = true;
        const fs::path link = folder / entry.path().filename();
        const fs::file_status status = fs::symlink_status(link, entryError);
        // symlink_status looks at the link itself, not at what it points to. Something that exists
        // and is no link is the user's own file and is left as it is.
        if (fs::exists(status) && !fs::is_symlink(status)) continue;
        if (fs::is_symlink(status)) {
            // A link is kept only if it names this very file and the file is there. A link x.img
            // that points into another install's folder fails the first test, is removed and is
            // made again below.
            if (fs::read_symlink(link, entryError) == entry.path() && fs::exists(link, entryError)) continue;
            fs::remove(link, entryError);
        }
        fs::create_symlink(entry.path(), link, entryError);
        // Stops at the first link that can't be made; the links made before it stay, and a later
        // call finds them right and passes over them.
        if (entryError) return false;
    }
    return any && !error;
}

// The per-user folder, where one was made, linked to the running program's bundled dictionary.
void RenewUserDictionary() {
    const std::filesystem::path folder(QFile::encodeName(UserDictionaryFolder()).toStdString());
    std::error_code error;
    // The result is dropped on purpose of the flow: start-up goes on either way, and a dictionary
    // that can't be used shows when OpenMain is called.
    if (std::filesystem::is_directory(folder, error)) LinkBundledDictionary(folder);
}

}  // namespace

// Makes the folder and its links first and writes the settings last. Start takes a missing "Full
// Name" entry as the sign of a first start, so a failure before that entry is written means the
// whole step is tried again next time.
bool MainEditor::MakeUserDictionary() {
    const QString folder = UserDictionaryFolder();
    const std::string target = QFile::encodeName(folder).toStdString();
    if (!plat::MakeFolders(target) || !LinkBundledDictionary(target)) return false;
    const QString settings = QString::fromLatin1(support::kSettingsFileName);
    // "Full Name" is written second, and not at all if "Full Path" could not be written; the entry
    // that marks the set-up as done therefore never appears without the other.
    if (!support::PutProfileText(u"Dictionaries"_qs, u"Full Path"_qs, folder, settings) ||
        !support::PutProfileText(u"Dictionaries"_qs, u"Full Name"_qs, folder + u"/vynData.img"_qs, settings))
        return false;
    support::AssociateDocFile();
    return true;
}

// Returns false after telling the user why, and true once the window is ready. The order matters:
// the dictionary is set up before the engine opens it, the settings are loaded before DoMyCaps
// applies the language, and the document comes last.
bool MainEditor::Start(const QStringList& arguments) {
    documentCount_ = 0;
    untitledCount_ = 0;
    AppSetting& app = App();
    const support::SettingsFile settings;
    const QString m7Title = QString::fromLatin1(kEnglishTitle);
    // A first start has no dictionary named yet: the bundled one is made the user's.
    QString probe;
    // A control character that no ordinary path holds: getting it back as the value means that the
    // entry is missing.
    const QString missing = QStringLiteral("\x01");
    support::GetProfileText(u"Dictionaries"_qs, u"Full Name"_qs, missing, probe, support::kLongValue, settings.File());
    if (probe == missing && !MakeUserDictionary()) {
        ShowMessageText(this, GetCaption(Captions::M7), kStartupError);
        return false;
    }
    // The per-user folder follows the program that runs now: another build or
    // install may have linked it to a dictionary that is older or gone.
    if (probe != missing) RenewUserDictionary();
    // Read only now, because on a first start MakeUserDictionary has just written the Dictionaries
    // entries.
    app.DictPath = settings.ReadDictPath();
    WriteLiveUpdateList();
    // Step 4: the splash window shows while start-up goes on; it goes when start-up ends.
    auto logo = std::make_unique<LogoFrm>(splashTicks_);
    logo->show();
    // Lets the splash window be drawn before the engine is loaded, which keeps this thread busy.
    for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
    // Step 6: the process-wide instance; the engine library loads here.
    const int init = engine_.InitMain();
    // A library that did not load is reported with the loader's own text; any other failure gets
    // the general message and then the Live Update hint. Both return before started_ is set, so
    // the destructor does not release the engine.
    if (init == kEngineNotLoaded) {
        ShowMessageWithoutBase(this, engine_.LoadError(), kStartupError, m7Title);
        return false;
    }
    if (init != TD_OK) {
        support::Prompts().MsgBox(this, GetCaption(Captions::M7), MsgBoxStyleBase + kStartupError, m7Title);
        ShowMessageWithoutBase(this, QString::fromLatin1(kLiveUpdateHint), support::MsgBoxStyle::OkOnly);
        return false;
    }
    // From here the engine must be released. The failure path below does so itself and clears the
    // flag again, so the destructor won't run Unload as well.
    started_ = true;
    app.EngineHandle = engine_.MainHandle();
    // Step 7: the dictionary.
    app.DictName = settings.ReadDictName();
    // With no dictionary name the engine is not asked at all; the path error stands in and takes
    // the same failure path.
    const int open = app.DictName.isEmpty() ? TD_ERR_PATH : engine_.OpenMain(app.DictName);
    if (open != TD_OK) {
        QString text = GetCaption(Captions::M7);
        // The length is measured in encoded bytes, not characters, since that is the form the file
        // system takes: in UTF-8 an Arabic letter counts as two. Only a name over the limit is
        // added to the message.
        if (QFile::encodeName(app.DictName).size() > TD_MAX_PATH) text += u"\n"_qs + app.DictName;
        support::Prompts().MsgBox(this, text, MsgBoxStyleBase + kStartupError, m7Title);
        engine_.ReleaseMain();
        started_ = false;
        return false;
    }
    // Only a warning: the dictionary is already open, and start-up goes on even though its folder
    // is not the one the settings name.
    if (!SamePath(QString::fromStdString(plat::FolderOf(app.DictName.toStdString())), app.DictPath))
        ShowMessage(this, Captions::M24, support::MsgBoxStyle::Exclamation);
    {
        XGroupKeyboard x;
        KeyboardGroupLocales installed(x.Groups());
        FindInstalledLocales(installed);
    }
    Load_Init_Info();
    InitArabicLetters();
    InstallFontSubstitutes();
    FillFontBoxes();
    fontCombosReady_ = true;
    app.BatchRunning = 0;
    recent_.Load(settings);
    UpdateRecentItems(false);
    app.SoundPresent = soundPresent_ ? -1 : 0;
    app.SpeechReady = 0;
    app.Speaking = 0;
    if (app.SoundPresent != 0) speech_->InitSpeech();
    // Step 18: start-up goes on once the splash window shows its last text.
    while (logo->Status() != LogoFrm::LastStatus()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    logo.reset();
    DoMyCaps();
    // The first argument after Qt's own is the document to open.
    if (!arguments.isEmpty() && !arguments.first().isEmpty()) OpenFile(arguments.first(), false);
    else New();
    return true;
}

// Call this before Start, which reads soundPresent_ once and initialises speech only when it is
// true.
void MainEditor::SetSpeech(std::unique_ptr<SpeechBackend> backend, bool soundPresent) {
    speech_->SetBackend(std::move(backend));
    soundPresent_ = soundPresent;
}

void MainEditor::WriteLiveUpdateList() {
    const QString program = RunningProgramPath();
    // The lock is a member and is held from the first call on, so the clean-up happens once.
    // Whether another editor runs is asked before this one takes its own lock, so that it can't be
    // mistaken for that other editor.
    if (!programLock_) {
        // Choices left in the preference file by an editor that ended without
        // closing its alternatives window would be applied to every later
        // translation; with no other editor running nobody can still need them.
        if (!support::IsProgramRunning(program)) DeletePrefFile();
        programLock_ = std::make_unique<support::ProgramLock>(program);
    }
    // The editor:: prefix is needed: without it the name would find this member function instead
    // of the free one.
    editor::WriteLiveUpdateList(program, RunningInstall(engine_.LibraryFile(), wordLists_->LibraryFile()));
}

// Copies the stored settings into the shared AppSetting. It settles the language but not the
// captions; DoMyCaps does those afterwards from app.Language.
void MainEditor::Load_Init_Info() {
    AppSetting& app = App();
    const support::SettingsFile settings;
    app.BatchTransPath = settings.ReadBatchTransPath();
    QList<support::SettingProblem> problems;
    const support::OptionSwitches s = settings.ReadOptionSwitches(&problems);
    app.ShowAlt = s.ShowAlt;
    app.SaveLanguage = s.SaveLanguage;
    app.FixLanguage = s.FixLanguage;
    app.ShowMeaning = s.ShowMeaning;
    app.ShowSpelling = s.ShowSpelling;
    // Bad switches don't stop the start. Each gets its own message naming the entry in the form
    // "[Section] Key=Value".
    for (const support::SettingProblem& p : problems)
        ShowMessageText(this, GetCaption(Captions::M25) + u" ["_qs + p.Section + u"] "_qs + p.Key + u"="_qs + p.Value,
                        kStartupError);
    // Depends on SaveLanguage, so the option switches have to be read first.
    app.Language = settings.ReadLanguage(app.SaveLanguage);
    support::UseArabicQtTexts(app.Language == 1);
    TickLanguage(app.Language);
    if (app.Language == 1) {
        MsgBoxStyleBase = kArabicStyleBase;
        app.Title = ArabicTitle();
        ShowLanguagePanels(1);
    } else {
        app.Title = QString::fromLatin1(kEnglishTitle);
        ShowLanguagePanels(0);
    }
    const support::PrintMargins m = settings.ReadMargins();
    app.LeftM = m.LeftM;
    app.RightM = m.RightM;
    app.TopM = m.TopM;
    app.BottomM = m.BottomM;
    app.Spell = settings.ReadSpell();
}

// Puts the whole window into the language held in app.Language, so set that before calling. It can
// be run again at any language change, as it goes by the present state of the controls.
void MainEditor::DoMyCaps() {
    using namespace Captions;
    AppSetting& app = App();
    const bool arabic = app.Language != 0;
    setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    if (arabic) {
        MsgBoxStyleBase = kArabicStyleBase;
        app.Title = ArabicTitle();
    } else {
        app.Title = QString::fromLatin1(kEnglishTitle);
    }
    setWindowTitle(app.Title);
    // The table mixes menus and actions, whose only common base is QObject; SetControlText and
    // ControlText sort out which is which. A new menu item needs a row here to be translated.
    const std::pair<QObject*, const CaptionKey*> items[] = {
        {fileMenu_, &MainFile},           {newAction_, &MainNew},
        {openAction_, &MainOpen},         {closeAction_, &MainClose},
        {saveActions_[0], &MainSave},     {saveActions_[1], &MainSaveAs},
        {printAction_, &MainPrint},       {printColAction_, &MainPrintCol},
        {printSetupAction_, &MainPrintSetup}, {pageSetupAction_, &MainPageSetup},
        {exitAction_, &MainExit},         {editMenu_, &MainEdit},
        {ccpActions_[0], &MainCut},       {ccpActions_[1], &MainCopy},
        {ccpActions_[2], &MainPaste},     {selAllAction_, &MainSelAll},
        {findActions_[0], &MainFind},     {findActions_[1], &MainFindNext},
        {languageMenu_, &MainLanguage},   {languageActions_[0], &MainEnglish},
        {languageActions_[1], &MainArabic}, {translateMenu_, &MainTranslateMenu},
        {transActions_[0], &MainTranslate}, {transActions_[1], &MainPartial},
        {transActions_[2], &MainBatch},   {altWordsAction_, &MainAltWords},
        {toolsMenu_, &MainTools},         {spellingAction_, &MainSpelling},
        {dictionaryAction_, &MainDictionary}, {readTextAction_, &MainReadText},
        {paraAlignAction_, &MainParaAlign}, {settingAction_, &MainSetting},
        {windowMenu_, &MainWindow},       {winOpActions_[0], &MainTileHorizontally},
        {winOpActions_[1], &MainTileVertically}, {winOpActions_[2], &MainCascade},
        {winOpActions_[3], &MainArrangeIcons}, {helpMenu_, &MainHelp},
        {contentAction_, &MainContent},   {aboutAction_, &MainAbout},
    };
    for (const auto& [control, key] : items) SetControlText(control, GetCaption(*key, ControlText(control)));
    // Button 3 has two tips. Its Face property decides, so a change of language while it shows
    // "Stop" still gives the stop tip.
    const std::pair<QWidget*, const CaptionKey*> tips[] = {
        {barBtn_[0], &T1},  {barBtn_[1], &T2},  {barBtn_[2], &T3},  {barBtn_[4], &T8},    {barBtn_[5], &T9},
        {barBtn_[6], &T13}, {transOp_[0], &T5}, {transOp_[1], &T4}, {transOp_[2], &T6},   {cmdOptions_, &T10},
        {fontCombo_, &T11}, {fontSzCombo_, &T12},
        {barBtn_[3], barBtn_[3]->property("Face").toString() == u"Stop"_qs ? &T14 : &T7},
    };
    for (const auto& [control, key] : tips) control->setToolTip(GetCaption(*key, control->toolTip()));
    // In a right-to-left layout Qt swaps left and right alignment. AlignAbsolute turns that off,
    // so AlignRight really means the right edge here.
    Panel(1)->setAlignment((arabic ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
    // This window's system menu is the window manager's; the documents' are ours.
    for (EditFrm* doc : Documents()) support::vynff::Shared().vynChangeSystemMenu(doc, arabic ? 1 : 0);
    if (!arabic) return;
    // The File menu numbers its recent items again when it opens.
    UpdateRecentItems(false);
    if (app.FixLanguage != 0) return;
    // Reached only for Arabic with FixLanguage at 0. A maximised document is put back to normal
    // size while the control is unloaded and applied afresh, and is maximised again after; one
    // that was not maximised is left alone.
    QMdiSubWindow* active = mdi_->activeSubWindow();
    const bool maximised = active && active->isMaximized();
    if (maximised) active->showNormal();
    vynTransCtrl1_->DoUnload(this);
    vynTransCtrl1_->Action(this, 1000);
    if (maximised) active->showMaximized();
}

void MainEditor::TickLanguage(qint16 language) {
    languageActions_[0]->setChecked(language == 0);
    languageActions_[1]->setChecked(language == 1);
}

void MainEditor::ShowLanguagePanels(qint16 language) {
    Panel(2)->setFrameShadow(language == 0 ? QFrame::Sunken : QFrame::Raised);
    Panel(3)->setFrameShadow(language == 1 ? QFrame::Sunken : QFrame::Raised);
    Panel(2)->setEnabled(language == 0);
    Panel(3)->setEnabled(language == 1);
}

QWidget* MainEditor::ActiveDocument() { return ActiveEditFrm(); }

ParTrans* MainEditor::PartialWindow() const { return parTrans_.data(); }

// Qt reports no active subwindow while another top-level window has the focus. The last one in the
// list, which is in order of creation, then stands in, so commands from the spelling window still
// find a document. Null when none is open.
EditFrm* MainEditor::ActiveEditFrm() const {
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    if (!sub && !mdi_->subWindowList().isEmpty()) sub = mdi_->subWindowList().last();
    return sub ? qobject_cast<EditFrm*>(sub->widget()) : nullptr;
}

QList<EditFrm*> MainEditor::Documents() const {
    QList<EditFrm*> docs;
    for (const QPointer<EditFrm>& doc : documents_)
        if (doc) docs.append(doc.data());
    return docs;
}

// Texts are filled in only for the numbered form; otherwise they are emptied. With three stored
// paths, items 0 to 2 show and the rest are hidden.
void MainEditor::UpdateRecentItems(bool numbered) {
    for (int i = 0; i < RecentFiles::kCount; ++i) {
        QAction* a = recentActions_[static_cast<std::size_t>(i)];
        a->setVisible(i < recent_.Paths().size());
        a->setText(numbered && i < recent_.Paths().size() ? recent_.MenuCaption(i) : QString());
    }
    recentSeparator_->setVisible(recent_.SeparatorVisible());
}

// True means the limit is reached and the user has been told, so the caller must stop.
bool MainEditor::CheckDocLimit() {
    if (documentCount_ < kMaxDocuments) return false;
    ShowMessage(this, Captions::M23, support::MsgBoxStyle::Critical);
    return true;
}

void MainEditor::New() {
    if (!CheckDocLimit()) LoadNewEditor(QString(), QString());
}

void MainEditor::Open() {
    support::FileDialogRequest request;
    request.Filter = QString::fromLatin1(kOpenFilter);
    request.Flags = support::FileDialogFlags::FileMustExist;
    const QString path = support::Prompts().OpenFileName(this, request);
    if (!path.isEmpty()) OpenFile(path, false);
}

// Does not check the limit itself: callers go through CheckDocLimit first. An empty fileName gives
// the next "Untitled" number, and closing a document does not give its number back: after
// Untitled1 and Untitled2 comes Untitled3, even if the first is closed.
EditFrm* MainEditor::LoadNewEditor(const QString& txt, const QString& fileName) {
    ++documentCount_;
    const QString caption = fileName.isEmpty() ? u"Untitled"_qs + QString::number(++untitledCount_) : fileName;
    DocumentHost host;
    host.OpenFile = [this](const QString& path) { OpenFile(path, false); };
    host.ClearHelpPanel = [this] { Panel(1)->clear(); };
    host.SetMdiProperties = [this](bool enable, qint16 transStatus) { SetMdiProperties(enable, transStatus); };
    host.ShowSettings = [this](const EditSetting& setting, int box, bool stacked, bool activation) {
        ShowDocumentSettings(setting, box, stacked, activation);
    };
    host.PushRecentFile = [this](const QString& path) {
        recent_.Push(path);
        UpdateRecentItems(false);
    };
    host.NewPartialWindow = [this](const QFont& arabicFont) {
        // At most one partial translation window is kept; the old one is closed before its pointer
        // is replaced.
        if (parTrans_) parTrans_->close();
        parTrans_ = new ParTrans(this, arabicFont);
        return parTrans_.data();
    };
    auto* doc = new EditFrm(engine_, caption, std::move(host));
    if (!txt.isEmpty()) doc->Editor(0)->SetText(txt);
    int slot = -1;
    for (int i = 0; i < kMaxDocuments; ++i) {
        // An empty caption marks a free slot, and the first one is taken. The Tag property counts
        // from 1, so slot 0 gives "1"; without a slot it is empty.
        if (!docWindowList_[static_cast<std::size_t>(i)].Caption.isEmpty()) continue;
        docWindowList_[static_cast<std::size_t>(i)] = DocSlot{caption, doc};
        slot = i;
        break;
    }
    doc->setProperty("Tag", slot < 0 ? QString() : QString::number(slot + 1));
    // These two callbacks need the document and its slot, so they can only be set after both are
    // known, unlike the ones moved in above.
    doc->Host().ContextMenu = [this, doc](int box, const QPoint& at) { ShowContextMenu(*this, engine_, *doc, box, at); };
    // Keeps the slot's caption in step with the document's file name, because OpenFile compares
    // paths with it to see whether a file is already open.
    doc->Host().RenameDocument = [this, slot](const QString& path) {
        if (slot >= 0) docWindowList_[static_cast<std::size_t>(slot)].Caption = path;
    };
    // The captured pointer is only compared, not followed. Entries that have become null are
    // dropped in the same pass, and then the slot and the count are given back.
    connect(doc, &EditFrm::Closed, this, [this, slot, doc] {
        documents_.removeIf([doc](const QPointer<EditFrm>& p) { return p.isNull() || p.data() == doc; });
        DocumentClosed(slot);
    });
    documents_.append(doc);
    // The workspace places the window by the document's size hint, its design size.
    QMdiSubWindow* sub = mdi_->addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A document window's system menu holds the standard items only: Qt's
    // "Stay on Top" (its one checkable item) has no place among them.
    for (QAction* a : sub->systemMenu()->actions())
        if (a->isCheckable()) sub->systemMenu()->removeAction(a);
    sub->show();
    // A hidden workspace places its windows when it shows.
    if (mdi_->isVisible()) KeepInside(*mdi_, *sub);
    mdi_->setActiveSubWindow(sub);
    return doc;
}

void MainEditor::DocumentClosed(int slot) {
    --documentCount_;
    if (slot >= 0) docWindowList_[static_cast<std::size_t>(slot)] = DocSlot{};
}

// With arbTxt the file goes into the Arabic box of the current document; no window is added, so
// neither the limit nor the search for an open copy applies. Otherwise a file already open is
// brought to the front, and any other gets a new window. Folders, missing files and unreadable
// ones are passed over without a message.
void MainEditor::OpenFile(const QString& path, bool arbTxt) {
    if (!arbTxt) {
        for (const DocSlot& s : docWindowList_) {
            if (s.Caption.isEmpty() || !s.Form || !SamePath(s.Caption, path)) continue;
            for (QMdiSubWindow* sub : mdi_->subWindowList())
                if (sub->widget() == s.Form) mdi_->setActiveSubWindow(sub);
            s.Form->setFocus();
            return;
        }
        if (CheckDocLimit()) return;
    }
    if (!QFileInfo(path).isFile()) return;
    QString text;
    LineBreak lineBreak = LineBreak::Lf;
    if (!ReadDocumentFile(path, text, kDocumentHeaderSize, &lineBreak)) return;
    // The limit counts the characters the box would hold, not the file's bytes.
    bool partial = false;
    if (CrLfLength(ToQtBreaks(text)) > kBoxMaxLength) {
        if (ShowMessage(this, Captions::M9, support::MsgBoxStyle::YesNo | support::MsgBoxStyle::Question) !=
            support::MsgBoxResult::Yes)
            return;
        partial = true;
    }
    if (arbTxt) {
        EditFrm* doc = ActiveEditFrm();
        if (!doc) return;
        doc->Editor(1)->SetText(text);
        doc->SetDataChanged(1, false);
        // A file read only in part is never the save target: saving would cut it.
        doc->SetFileName(partial ? QString() : path, 1);
        doc->SetLineBreak(1, lineBreak);
        return;
    }
    // Comes after every way out above, so a file that was refused or could not be read does not
    // enter the recent list.
    recent_.Push(path);
    UpdateRecentItems(false);
    EditFrm* doc = LoadNewEditor(text, path);
    // The marks are cleared after the text is set, so a freshly loaded file does not count as
    // edited.
    doc->SetDataChanged(0, false);
    doc->SetDataChanged(1, false);
    doc->SetFileName(partial ? QString() : path);
    doc->SetLineBreak(0, lineBreak);
}

void MainEditor::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only if the drag was accepted when it entered.
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText()) event->acceptProposedAction();
}

void MainEditor::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    Dropped(event->mimeData());
}

void MainEditor::Dropped(const QMimeData* data) {
    setFocus();
    // Addresses go before text, since a drag of files often carries both. Only the first is used;
    // one that isn't a local file gives an empty path.
    if (data->hasUrls() && !data->urls().isEmpty()) {
        const QString path = data->urls().first().toLocalFile();
        if (OpensAsDocument(path)) OpenFile(path, false);
        return;
    }
    const QString text = data->text();
    if (!text.isEmpty()) {
        if (CheckDocLimit()) return;
        EditFrm* doc = LoadNewEditor(QString(), QString());
        doc->Editor(0)->SetText(text);
        return;
    }
    ShowMessage(this, Captions::M3, support::MsgBoxStyle::Critical);
}

void MainEditor::closeEvent(QCloseEvent* event) {
    // Tested before any document is closed, so a running batch leaves everything as it was.
    if (App().BatchRunning) {
        ShowMessage(this, Captions::M8, support::MsgBoxStyle::Information);
        event->ignore();
        return;
    }
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        // A document may refuse to close, and the window then stays open. Those closed earlier in
        // the loop are already gone.
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    Unload();
    event->accept();
}

void MainEditor::Unload() {
    // Set first so that the destructor does not unload a second time.
    unloaded_ = true;
    if (parTrans_) parTrans_->close();
    if (findFrm_) findFrm_->close();
    // The batch dialog's instance is released before the process-wide one.
    for (DirectTrans* batch : findChildren<DirectTrans*>(QString(), Qt::FindDirectChildrenOnly)) batch->close();
    if (spellFrm_) spellFrm_->close();
    const support::SettingsFile settings;
    recent_.Save(settings);
    // The windows above are closed first because they may still use the engine. The settings
    // written below come from AppSetting and the recent list, so they don't need it any more.
    engine_.ReleaseMain();
    const AppSetting& app = App();
    settings.WriteLanguageSwitches(app.Language, app.SaveLanguage, app.FixLanguage);
    settings.WriteMargins(support::PrintMargins{app.LeftM, app.RightM, app.TopM, app.BottomM});
    settings.WriteSpell(app.Spell);
    vynTransCtrl1_->DoUnload(this);
}

}  // namespace editor
