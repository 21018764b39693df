// The main window's menus: their items, shortcuts and help identifiers, what
// each item does, and the rules by which a menu enables its items as it opens.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QUrl>
#include <string>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_commands.h"
#include "app/edit_frm.h"
#include "app/main_editor.h"
#include "app/messages.h"
#include "app/direct_trans.h"
#include "app/print_frm.h"
#include "app/printer_surface.h"
#include "app/process_printer.h"
#include "app/text_box.h"
#include "app/window_arrange.h"
#include "platform/folders.h"
#include "support/prompt.h"

namespace editor {
namespace {

// Command identifiers of the menu items with help texts ("SBAR" "G" + identifier);
// the status bar's menu help reads only identifiers up to 60.
enum MenuId {
    // Counting starts at 1 because the hover handler takes 0 as "no help text", which is what an
    // action without data yields. The numbers follow from the order, so an item inserted in the
    // middle shifts every identifier after it, and with them the help text each item shows.
    IdNew = 1, IdOpen, IdSave, IdClose, IdExit, IdTranslate, IdStopUnused, IdEnglish, IdArabic, IdAbout, IdPartial,
    IdParaAlign, IdDictionary, IdSaveAs, IdPrint, IdPrintCol, IdPrintSetup, IdPageSetup, IdCut, IdCopy, IdPaste,
    IdSelAll, IdFind, IdFindNext, IdBatch, IdAltWords, IdSpelling, IdReadText, IdSetting, IdTileHorizontally,
    IdTileVertically, IdCascade, IdArrangeIcons, IdContent,
};
static_assert(IdContent <= 60);

// No selection, printer setup, help button. Printing to a file stays on: on a
// machine without a printer queue a PDF file is the one printer there is.
constexpr std::uint32_t kPrintSetupFlags = support::PrintDialogFlags::NoSelection |
                                           support::PrintDialogFlags::PrintSetup |
                                           support::PrintDialogFlags::ShowHelp;
// Stops the build if a flag's value changes, since the dialog receives the flags as one plain
// number.
static_assert(kPrintSetupFlags == 2116);

// The object name is what MenuItem searches by, and the data holds the help identifier that the
// hover handler reads back. The text set here is the key's default caption. An item without a
// shortcut leaves the argument out, and the action's shortcut then stays empty, which
// IsMenuShortcut relies on.
QAction* Item(QMenu* menu, const char* name, const CaptionKey& key, int id, const QKeySequence& shortcut = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(key.Default));
    a->setObjectName(QString::fromLatin1(name));
    a->setData(id);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    return a;
}

// The menu and the action that opens it get the same name: MenuItem looks through actions, so
// without the second name it could not find the entry of a submenu.
QMenu* SubMenu(QMenu* parent, const char* name, const CaptionKey& key) {
    QMenu* menu = parent->addMenu(QString::fromUtf8(key.Default));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu* BarMenu(QMenuBar* bar, const char* name, const CaptionKey& key) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(key.Default));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// An empty text counts as none, so Paste stays disabled for it just as it does for a clipboard
// that holds only a picture.
bool ClipboardHoldsText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

}  // namespace

// Creates the items in the order in which they appear, then fills the command hooks that can be
// supplied here, and connects everything last. ConnectMenus takes the action pointers as they are
// at that moment, so every item has to exist before it runs. Hooks such as Find, Setting and About
// are not filled here.
void MainEditor::BuildMenus() {
    using namespace Captions;
    QMenuBar* bar = menuBar();
    fileMenu_ = BarMenu(bar, "mnuFile", MainFile);
    newAction_ = Item(fileMenu_, "mnuNew", MainNew, IdNew, QKeySequence(Qt::CTRL | Qt::Key_N));
    openAction_ = Item(fileMenu_, "mnuOpen", MainOpen, IdOpen, QKeySequence(Qt::CTRL | Qt::Key_O));
    closeAction_ = Item(fileMenu_, "mnuClose", MainClose, IdClose);
    fileMenu_->addSeparator();
    // Ctrl+S belongs to Setting: Save has no shortcut.
    saveActions_[0] = Item(fileMenu_, "mnuSave0", MainSave, IdSave);
    saveActions_[1] = Item(fileMenu_, "mnuSave1", MainSaveAs, IdSaveAs);
    fileMenu_->addSeparator();
    printAction_ = Item(fileMenu_, "mnuPrint", MainPrint, IdPrint);
    printColAction_ = Item(fileMenu_, "mnuPrintCol", MainPrintCol, IdPrintCol);
    printSetupAction_ = Item(fileMenu_, "mnuPrintSetup", MainPrintSetup, IdPrintSetup);
    pageSetupAction_ = Item(fileMenu_, "mnuPageSetup", MainPageSetup, IdPageSetup);
    fileMenu_->addSeparator();
    // The slots are made once and stay hidden until UpdateRecentItems deals with them. The handler
    // keeps the slot's index, not a path, and looks the path up when clicked, so it follows the
    // list as it is by then. An index past the end of the list gives an empty path and opens
    // nothing.
    for (std::size_t i = 0; i < recentActions_.size(); ++i) {
        recentActions_[i] = fileMenu_->addAction(QString());
        recentActions_[i]->setObjectName(u"mnuRecentFiles"_qs + QString::number(i));
        recentActions_[i]->setVisible(false);
        connect(recentActions_[i], &QAction::triggered, this, [this, i] {
            const QString path = recent_.Paths().value(static_cast<int>(i));
            // A listed file that is gone opens nothing, without a message, and stays listed.
            if (!path.isEmpty() && QFileInfo::exists(path)) OpenFile(path, false);
        });
    }
    recentSeparator_ = fileMenu_->addSeparator();
    recentSeparator_->setVisible(false);
    exitAction_ = Item(fileMenu_, "mnuExit", MainExit, IdExit);

    editMenu_ = BarMenu(bar, "mnuEdit", MainEdit);
    // The position in the array carries the meaning, 0 cut, 1 copy and 2 paste, and both
    // ConnectMenus and UpdateEditMenu depend on it.
    ccpActions_[0] = Item(editMenu_, "mnuCCP0", MainCut, IdCut, QKeySequence(Qt::CTRL | Qt::Key_X));
    ccpActions_[1] = Item(editMenu_, "mnuCCP1", MainCopy, IdCopy, QKeySequence(Qt::CTRL | Qt::Key_C));
    ccpActions_[2] = Item(editMenu_, "mnuCCP2", MainPaste, IdPaste, QKeySequence(Qt::CTRL | Qt::Key_V));
    editMenu_->addSeparator();
    selAllAction_ = Item(editMenu_, "mnuSelAll", MainSelAll, IdSelAll, QKeySequence(Qt::CTRL | Qt::Key_A));
    editMenu_->addSeparator();
    findActions_[0] = Item(editMenu_, "mnuFind0", MainFind, IdFind, QKeySequence(Qt::CTRL | Qt::Key_F));
    findActions_[1] = Item(editMenu_, "mnuFind1", MainFindNext, IdFindNext, QKeySequence(Qt::Key_F3));
    editMenu_->addSeparator();
    languageMenu_ = SubMenu(editMenu_, "mnuLangauge", MainLanguage);
    languageActions_[0] = Item(languageMenu_, "mnuLang0", MainEnglish, IdEnglish);
    languageActions_[1] = Item(languageMenu_, "mnuLang1", MainArabic, IdArabic);
    // Qt flips a checkable item's tick by itself on every click, so the click handler has to set
    // the ticks again.
    for (QAction* a : languageActions_) a->setCheckable(true);

    translateMenu_ = BarMenu(bar, "mnuTranslate", MainTranslateMenu);
    transActions_[0] = Item(translateMenu_, "mnuTrans0", MainTranslate, IdTranslate, QKeySequence(Qt::Key_F5));
    transActions_[1] = Item(translateMenu_, "mnuTrans1", MainPartial, IdPartial, QKeySequence(Qt::Key_F6));
    transActions_[2] = Item(translateMenu_, "mnuTrans2", MainBatch, IdBatch, QKeySequence(Qt::CTRL | Qt::Key_B));
    translateMenu_->addSeparator();
    altWordsAction_ = Item(translateMenu_, "mnuAltWords", MainAltWords, IdAltWords, QKeySequence(Qt::Key_F8));

    toolsMenu_ = BarMenu(bar, "mnuTools", MainTools);
    spellingAction_ = Item(toolsMenu_, "mnuSpelling", MainSpelling, IdSpelling, QKeySequence(Qt::Key_F7));
    dictionaryAction_ = Item(toolsMenu_, "mnuDictionary", MainDictionary, IdDictionary, QKeySequence(Qt::CTRL | Qt::Key_D));
    readTextAction_ = Item(toolsMenu_, "mnuReadText", MainReadText, IdReadText);
    toolsMenu_->addSeparator();
    paraAlignAction_ = Item(toolsMenu_, "mnuParaAlign", MainParaAlign, IdParaAlign, QKeySequence(Qt::Key_F9));
    toolsMenu_->addSeparator();
    settingAction_ = Item(toolsMenu_, "mnuSetting", MainSetting, IdSetting, QKeySequence(Qt::CTRL | Qt::Key_S));

    windowMenu_ = BarMenu(bar, "mnuWindow", MainWindow);
    winOpActions_[0] = Item(windowMenu_, "mnuWinOp0", MainTileHorizontally, IdTileHorizontally);
    winOpActions_[1] = Item(windowMenu_, "mnuWinOp1", MainTileVertically, IdTileVertically);
    winOpActions_[2] = Item(windowMenu_, "mnuWinOp2", MainCascade, IdCascade);
    winOpActions_[3] = Item(windowMenu_, "mnuWinOp3", MainArrangeIcons, IdArrangeIcons);

    helpMenu_ = BarMenu(bar, "mnuHelp", MainHelp);
    contentAction_ = Item(helpMenu_, "mnuContent", MainContent, IdContent);
    helpMenu_->addSeparator();
    aboutAction_ = Item(helpMenu_, "mnuAbout", MainAbout, IdAbout);

    commands_.Dictionary = [this] { Dictionary(); };
    commands_.Batch = [this] { DirectTrans::Open(engine_, this); };
    commands_.Spelling = [this] { Spelling(); };
    commands_.Alternatives = [this] { AltWords(); };
    // The print dialog, in the mode its menu item has set.
    commands_.PageSetup = [this] { PrintFrm::Show(ActiveEditFrm(), this); };
    // Both hooks share one function and differ only in App().PrintMode, which the menu handler
    // sets beforehand. A printer choice that is cancelled ends the command here, before the print
    // dialog opens.
    commands_.Print = commands_.PrintColumns = [this] {
        if (ChoosePrinterForJob()) PrintFrm::Show(ActiveEditFrm(), this);
    };
    ConnectMenus();
}

// Ties each item to its work, mostly through the three helpers below. They look up the active
// document, the hook or the active box at the moment of the click, so connections made once at
// start-up serve whatever document is active later.
void MainEditor::ConnectMenus() {
    // Wraps a call on the active document; without a document the click does nothing.
    const auto onDoc = [this](auto&& call) {
        return [this, call] {
            if (EditFrm* doc = ActiveEditFrm()) call(*doc);
        };
    };
    // Holds a pointer to the member, not a copy of its function, so a hook that is assigned or
    // replaced after this connection still takes effect.
    const auto hook = [this](std::function<void()> MainCommandHooks::*member) {
        return [this, member] { RunHook(commands_.*member); };
    };
    // Gives null when no document is open, and the edit commands are then called with that null.
    const auto activeBox = [this]() -> TextBox* {
        EditFrm* doc = ActiveEditFrm();
        return doc ? doc->Editor(doc->GetActiveEdit()) : nullptr;
    };
    connect(fileMenu_, &QMenu::aboutToShow, this, &MainEditor::UpdateFileMenu);
    connect(editMenu_, &QMenu::aboutToShow, this, &MainEditor::UpdateEditMenu);
    connect(translateMenu_, &QMenu::aboutToShow, this, &MainEditor::UpdateTranslateMenu);
    connect(toolsMenu_, &QMenu::aboutToShow, this, &MainEditor::UpdateToolsMenu);

    connect(newAction_, &QAction::triggered, this, &MainEditor::New);
    connect(openAction_, &QAction::triggered, this, &MainEditor::Open);
    // Closing the sub-window, rather than deleting it, sends it a close event, which can still be
    // refused.
    connect(closeAction_, &QAction::triggered, this, [this] {
        if (QMdiSubWindow* sub = mdi_->activeSubWindow()) sub->close();
    });
    connect(saveActions_[0], &QAction::triggered, this, onDoc([](EditFrm& doc) { doc.SaveFile(); }));
    // Save As always asks for the name, also for a box that has a file.
    connect(saveActions_[1], &QAction::triggered, this, onDoc([](EditFrm& doc) { doc.SaveAs(); }));
    // Each item goes with its print mode and its hook: 0 prints, 1 sets up the page, 2 prints
    // columns.
    const std::pair<QAction*, std::pair<qint16, std::function<void()> MainCommandHooks::*>> printItems[] = {
        {printAction_, {0, &MainCommandHooks::Print}},
        {pageSetupAction_, {1, &MainCommandHooks::PageSetup}},
        {printColAction_, {2, &MainCommandHooks::PrintColumns}},
    };
    // The capture "mode = mode" copies the pair into the handler. The table is local and gone by
    // the time of a click, and C++17 does not allow a structured binding to be captured by its
    // plain name.
    for (const auto& [action, mode] : printItems)
        connect(action, &QAction::triggered, this, [this, mode = mode] {
            // Set before the hook runs, because the hook opens the dialog that works in this mode.
            App().PrintMode = mode.first;
            RunHook(commands_.*mode.second);
        });
    connect(printSetupAction_, &QAction::triggered, this, &MainEditor::PrintSetup);
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);

    connect(ccpActions_[0], &QAction::triggered, this, [activeBox] { EditCut(activeBox()); });
    connect(ccpActions_[1], &QAction::triggered, this, [activeBox] { EditCopy(activeBox()); });
    // The second argument makes a new document and hands over its active box, or null if none came
    // up. This is what gives a paste somewhere to go when no document is open.
    connect(ccpActions_[2], &QAction::triggered, this, [this, activeBox] {
        EditPaste(activeBox(), [this]() -> TextBox* {
            New();
            EditFrm* doc = ActiveEditFrm();
            return doc ? doc->Editor(doc->GetActiveEdit()) : nullptr;
        });
    });
    connect(selAllAction_, &QAction::triggered, this, [activeBox] { EditSelectAll(activeBox()); });
    connect(findActions_[0], &QAction::triggered, this, hook(&MainCommandHooks::Find));
    connect(findActions_[1], &QAction::triggered, this, hook(&MainCommandHooks::FindNext));
    for (int language = 0; language < 2; ++language)
        connect(languageActions_[static_cast<std::size_t>(language)], &QAction::triggered, this, [this, language] {
            SwitchInterfaceLanguage(static_cast<qint16>(language), *this);
            // Needed even when nothing was switched. With English current, choosing English
            // unticks it through Qt, and SwitchInterfaceLanguage returns early without touching
            // the ticks; this call puts the tick back from the stored language.
            TickLanguage(App().Language);
        });

    // Box 1 is always the one passed, whichever box is active.
    connect(transActions_[0], &QAction::triggered, this, onDoc([](EditFrm& doc) { doc.DoTrans(doc.Editor(1)); }));
    connect(transActions_[1], &QAction::triggered, this, onDoc([](EditFrm& doc) { doc.ParTransM(); }));
    connect(transActions_[2], &QAction::triggered, this, hook(&MainCommandHooks::Batch));
    connect(altWordsAction_, &QAction::triggered, this, hook(&MainCommandHooks::Alternatives));

    connect(spellingAction_, &QAction::triggered, this, hook(&MainCommandHooks::Spelling));
    connect(dictionaryAction_, &QAction::triggered, this, hook(&MainCommandHooks::Dictionary));
    // While Speaking is not 0 the click is ignored, so a second reading is not started over one
    // that is running.
    connect(readTextAction_, &QAction::triggered, this, [this] {
        if (App().Speaking == 0) RunHook(commands_.ReadText);
    });
    connect(paraAlignAction_, &QAction::triggered, this, onDoc([](EditFrm& doc) {
                doc.SyncEditor();
                doc.SyncMe();
            }));
    connect(settingAction_, &QAction::triggered, this, hook(&MainCommandHooks::Setting));

    connect(winOpActions_[0], &QAction::triggered, this, &MainEditor::TileHorizontally);
    connect(winOpActions_[1], &QAction::triggered, this, &MainEditor::TileVertically);
    connect(winOpActions_[2], &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
    connect(winOpActions_[3], &QAction::triggered, this, &MainEditor::ArrangeIcons);
    connect(contentAction_, &QAction::triggered, this, &MainEditor::ShowHelpContent);
    connect(aboutAction_, &QAction::triggered, this, hook(&MainCommandHooks::About));

    for (QMenu* menu : {fileMenu_, editMenu_, languageMenu_, translateMenu_, toolsMenu_, windowMenu_, helpMenu_})
        connect(menu, &QMenu::hovered, this, [this](QAction* a) {
            // Skips entries that open a submenu and those without an identifier, such as the
            // recent files, whose empty data reads as 0.
            if (a->menu() || a->data().toInt() <= 0) return;
            ShowMenuHelp(a->data().toInt());
        });
    connect(menuBar(), &QMenuBar::hovered, this, [this](QAction* a) {
        // The bar's help texts go by position, from H0 for File to H5 for Help, so changing the
        // order of the menus changes which text each one shows. An action that is not on the bar
        // gives -1 and is passed over.
        const int position = static_cast<int>(menuBar()->actions().indexOf(a));
        if (position < 0 || position > 5) return;
        const std::string key = std::string("H").append(std::to_string(position));
        Panel(1)->setText(GetCaption(CaptionKey{"SBAR", key.c_str(), ""}, QString(), Panel(1), true));
    });
}

// Searches at every depth below the window, so items of submenus and the entries of the menus
// themselves are found too. The name must match exactly, in letter case as well; null when there
// is none.
QAction* MainEditor::MenuItem(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

// Positions count from 0 on the bar: 1 is Edit. A position outside the bar gives null.
QMenu* MainEditor::Menu(int position) const {
    const QList<QAction*> menus = menuBar()->actions();
    return position >= 0 && position < menus.size() ? menus[position]->menu() : nullptr;
}

// The recent files are refreshed only here, as the menu opens; SettleMenuItems calls
// UpdateFileItems alone and leaves them as they are.
void MainEditor::UpdateFileMenu() {
    UpdateFileItems();
    UpdateRecentItems(true);
}

void MainEditor::UpdateFileItems() {
    EditFrm* doc = ActiveEditFrm();
    // A status of 0 counts as a translation under way and any other value as idle. Both save items
    // are off during a translation, while Close needs no more than a document.
    const bool idle = doc && doc->Get_Trans_Status() != 0;
    for (QAction* a : saveActions_) a->setEnabled(idle);
    closeAction_->setEnabled(doc != nullptr);
}

// Cut and Copy need a selection, and the find items and Select All need some text in the active
// box. Paste depends on the clipboard alone, since its handler can make a document when there is
// none.
void MainEditor::UpdateEditMenu() {
    EditFrm* doc = ActiveEditFrm();
    TextBox* box = doc ? doc->Editor(doc->GetActiveEdit()) : nullptr;
    const bool selection = box && box->SelLength() > 0;
    const bool text = box && box->Length() > 0;
    ccpActions_[0]->setEnabled(selection);
    ccpActions_[1]->setEnabled(selection);
    ccpActions_[2]->setEnabled(ClipboardHoldsText());
    for (QAction* a : {findActions_[0], findActions_[1], selAllAction_}) a->setEnabled(text);
}

void MainEditor::UpdateTranslateMenu() {
    EditFrm* doc = ActiveEditFrm();
    const bool idle = doc && doc->Get_Trans_Status() != 0;
    for (QAction* a : {transActions_[0], transActions_[1], altWordsAction_}) a->setEnabled(idle);
    // Batch opens its own window on the engine and needs no document, so it stays on even during a
    // translation.
    transActions_[2]->setEnabled(true);
}

void MainEditor::UpdateToolsMenu() {
    const bool doc = ActiveEditFrm() != nullptr;
    spellingAction_->setEnabled(doc);
    dictionaryAction_->setEnabled(doc);
    // Reading needs a document, a sound output and a ready speech engine. A reading in progress
    // does not disable the item; the click handler checks for that.
    readTextAction_->setEnabled(doc && App().SoundPresent != 0 && App().SpeechReady != 0);
}

// Looks at the direct items of the four menus that carry shortcuts, whether enabled or not: Ctrl+S
// is found through Setting, while Ctrl+P is not found. Items without a shortcut are skipped first,
// as an empty key would otherwise match each of them.
bool MainEditor::IsMenuShortcut(const QKeySequence& key) const {
    for (const QMenu* menu : {fileMenu_, editMenu_, translateMenu_, toolsMenu_})
        for (const QAction* a : menu->actions())
            if (!a->shortcut().isEmpty() && a->shortcut() == key) return true;
    return false;
}

// Brings the items up to date without a menu being opened. Qt ignores the shortcut of a disabled
// action, and the menus otherwise refresh only as they open, so Ctrl+C could stay dead after text
// is selected if Edit was last opened without a selection.
void MainEditor::SettleMenuItems() {
    UpdateFileItems();
    UpdateEditMenu();
    UpdateTranslateMenu();
    UpdateToolsMenu();
}

void MainEditor::TileHorizontally() { TileStacked(*mdi_); }
void MainEditor::TileVertically() { TileSideBySide(*mdi_); }
void MainEditor::ArrangeIcons() { LineUpMinimised(*mdi_); }

// Language 1 takes the Arabic page and any other value the English one. The file is checked first,
// so the desktop is not asked to open a missing page; either failure shows the message with the
// full path.
void MainEditor::ShowHelpContent() {
    const char* page = App().Language == 1 ? "Vamber Sorn A.HTML" : "Vamber Sorn E.HTML";
    const QString path = QString::fromStdString(plat::ProgramFolder()) + u"/Help/"_qs + QString::fromLatin1(page);
    // A page that is missing, or that no program opens, is not passed over in silence.
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ShowMessageText(this, GetCaption(Captions::M32) + u"\r\n"_qs + path, support::MsgBoxStyle::Exclamation);
}

// True means that the print dialog may open, not that a printer is there. An empty box or no
// document gives true at once, and a real printer gives true without a question. With PDF output
// or no printer the user is asked each time, and the answer decides.
bool MainEditor::ChoosePrinterForJob() {
    QPrinter& printer = ProcessPrinter();
    EditFrm* doc = ActiveEditFrm();
    // Nothing to print asks for nothing: the print dialog closes at once.
    if (!doc || doc->Editor(doc->GetActiveEdit())->Length() == 0) return true;
    // A PDF file is named for each job (the dialog asks before it overwrites
    // one): printing again to the last job's file would replace it unasked.
    if (HasPrinter(printer) && printer.outputFormat() != QPrinter::PdfFormat) return true;
    // The second test catches a dialog that was accepted but still left no printer; after a cancel
    // it is not reached.
    return support::Prompts().PrintDialog(this, printer, kPrintSetupFlags) && HasPrinter(printer);
}

// Whether the dialog was accepted is not looked at: the printer's state is checked afterwards in
// either case. The choice stays in ProcessPrinter(), where ChoosePrinterForJob reads it for the
// next job.
void MainEditor::PrintSetup() {
    QPrinter& printer = ProcessPrinter();
    support::Prompts().PrintDialog(this, printer, kPrintSetupFlags);
    if (printer.printerState() == QPrinter::Error)
        ShowMessageWithoutBase(this, tr("The printer reports an error"), support::MsgBoxStyle::Critical, App().Title);
}

}  // namespace editor
