// The editor's main window: a frame of document windows with the menus and the
// status bar; it starts the program, opens files into new documents and ends the program.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

#include "app/find_frm.h"
#include "app/language.h"
#include "app/main_commands.h"
#include "core/recent_files.h"

class QAction;
class QComboBox;
class QKeySequence;
class QLabel;
class QMdiArea;
class QMenu;
class QMimeData;
class QToolButton;

namespace support {
class ProgramLock;
}

namespace ctl {
class vynTransCtrl;
}

namespace editor {

class EditFrm;
class EngineAdapter;

class Speech;
class SpeechBackend;
struct EditSetting;
class ParTrans;
class SpellFrm;
class WordListLibrary;

class MainEditor : public QMainWindow, public LanguageSwitchTarget {
    Q_OBJECT
public:
    static constexpr int kMaxDocuments = 10;

    explicit MainEditor(EngineAdapter& engine, QWidget* parent = nullptr);
    ~MainEditor() override;

    // The speech service and whether the system has a sound device; before
    // Start. Without a call the editor has no speech.
    void SetSpeech(std::unique_ptr<SpeechBackend> backend, bool soundPresent);
    // The splash window's tick in ms before Start; 0 makes its sequence immediate.
    void SetSplashTicks(int milliseconds) { splashTicks_ = milliseconds; }
    // Start-up, in order; false when the program must end (the user was told why).
    bool Start(const QStringList& arguments);

    // Opens a file as a new document; an open one is only activated.
    void OpenFile(const QString& path, bool arbTxt);
    // A new document window whose English box holds `txt`.
    EditFrm* LoadNewEditor(const QString& txt, const QString& fileName);
    // True, after telling the user, when ten documents are open.
    bool CheckDocLimit();
    void Load_Init_Info();
    // Start-up step 3: records the editor in the shared update file, completes
    // the pending replacements and takes the lock that tells the update
    // program the editor runs.
    void WriteLiveUpdateList();
    void New();
    void Open();

    // The interface language's captions (the language switch calls it too).
    void DoMyCaps() override;
    void TickLanguage(qint16 language) override;
    void ShowLanguagePanels(qint16 language) override;
    QWidget* ActiveDocument() override;

    EditFrm* ActiveEditFrm() const;
    QList<EditFrm*> Documents() const;
    int DocumentCount() const { return documentCount_; }
    const RecentFiles& Recent() const { return recent_; }
    // Status panels 1 to 5: help, "En", "Ar", CAPS, time.
    QLabel* Panel(int number) const;
    QMenu* FileMenu() const { return fileMenu_; }
    // The partial-translation window while it is open, else nullptr.
    ParTrans* PartialWindow() const;
    QAction* LanguageAction(int language) const { return languageActions_[static_cast<std::size_t>(language & 1)]; }
    // The dictionary window, modal.
    void Dictionary();
    // The alternatives window over the active document, modal.
    void AltWords();
    // The spelling window on the active document, modeless; an open one is only activated.
    void Spelling();
    // The spelling window while it is open, else nullptr.
    SpellFrm* SpellWindow() const;
    // Files or text dropped on the window.
    void Dropped(const QMimeData* data);
    // The help text of a menu item, by its command identifier (panel 1).
    void ShowMenuHelp(int identifier);

    // The commands other windows carry out; each window sets its own hook.
    MainCommandHooks& Commands() { return commands_; }
    // A menu item or menu by its name ("mnuSave1", "mnuFind0", "mnuWindow" ...), else nullptr.
    QAction* MenuItem(const QString& name) const;
    // The menu bar's menus by position: 0 File, 1 Edit, 2 Translate, 3 Tools, 4 Window, 5 Help.
    QMenu* Menu(int position) const;
    QMdiArea* MdiArea() const { return mdi_; }
    // Toolbar buttons 0 to 6, the option ribbons 1 to 3, bold 0 and italic 1,
    // the screen-mode ribbon and the font boxes.
    QToolButton* BarBtn(int index) const;
    QToolButton* TransOp(int index) const;
    QToolButton* B_I_Btn(int index) const;
    QToolButton* CmdOptions() const { return cmdOptions_; }
    QComboBox* Fontcombo() const { return fontCombo_; }
    QComboBox* FontSzCombo() const { return fontSzCombo_; }
    bool FontCombosReady() const { return fontCombosReady_; }
    // Enables the commands around a translation run of the active document.
    void SetMdiProperties(bool enable, qint16 transStatus);
    // A document's settings shown in the ribbons and the font boxes, without
    // sending them back: on its activation (`activation`) or when box `box` takes the focus.
    void ShowDocumentSettings(const EditSetting& setting, int box, bool stacked, bool activation);
    // The Window menu's arrangements of the document windows.
    void TileHorizontally();
    void TileVertically();
    void ArrangeIcons();
    // Help > Content: the help page of the interface language.
    void ShowHelpContent();
    // File > Print Setup: the printer dialog on the program's printer.
    void PrintSetup();
    // Before File > Print or Print Columns with no printer queue chosen, or
    // with a PDF file for the printer: the print dialog, for the printer or
    // this job's file; false when none was chosen.
    bool ChoosePrinterForJob();
    // Reads `text` aloud, or stops the speech that runs (the context menu's Read Text).
    void SpeakText(const QString& text);
    Speech& SpeechModule() const { return *speech_; }
    // The find window, made at its first use (nullptr before).
    FindFrm* FindWindow() const { return findFrm_.data(); }
    // Edit > Find: the find window, shown.
    void ShowFind();
    // Edit > Find Next, F3.
    void FindNext();
    // Tools > Setting: the options dialog, modal.
    void Setting();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct DocSlot {
        QString Caption;
        QPointer<EditFrm> Form;
    };

    void BuildMenus();
    void ConnectMenus();
    void BuildToolbar();
    void FillFontBoxes();
    void BuildStatusBar();
    void UpdateFileMenu();
    void UpdateFileItems();
    void UpdateEditMenu();
    void UpdateTranslateMenu();
    void UpdateToolsMenu();
    // The menus' enable rules, for a shortcut that acts without its menu opening.
    void SettleMenuItems();
    bool IsMenuShortcut(const QKeySequence& key) const;
    void TranslateOrStop();
    // Toolbar button 6: the English box's selection, or its whole text, read aloud or the speech stopped.
    void SpeakButton();
    void ConnectOwnWindows();
    // The ribbons' clicks reach the active document only while no document writes into them.
    bool RibbonsGuarded() const;
    bool MakeUserDictionary();
    void Unload();
    void DocumentClosed(int slot);
    void UpdateRecentItems(bool numbered);
    void UpdateStatusPanels();

    EngineAdapter& engine_;
    QMdiArea* mdi_ = nullptr;
    std::array<DocSlot, kMaxDocuments> docWindowList_;
    QList<QPointer<EditFrm>> documents_;  // every document window not yet deleted
    int documentCount_ = 0;
    int untitledCount_ = 0;
    RecentFiles recent_;
    bool unloaded_ = false;
    bool started_ = false;
    bool hourglass_ = false;  // the wait cursor is set
    QPointer<ParTrans> parTrans_;  // the partial-translation window while it is open
    QPointer<SpellFrm> spellFrm_;  // the spelling window while it is open
    std::unique_ptr<support::ProgramLock> programLock_;  // held until the window goes
    std::unique_ptr<WordListLibrary> wordLists_;  // loaded at the dictionary window's first call
    MainCommandHooks commands_;
    Speech* speech_ = nullptr;
    bool soundPresent_ = false;
    int splashTicks_ = 20;
    QPointer<FindFrm> findFrm_;

    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* translateMenu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    std::array<QAction*, 2> saveActions_{};  // Save, Save As
    QAction* printAction_ = nullptr;
    QAction* printColAction_ = nullptr;
    QAction* printSetupAction_ = nullptr;
    QAction* pageSetupAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    std::array<QAction*, 3> ccpActions_{};   // Cut, Copy, Paste
    QAction* selAllAction_ = nullptr;
    std::array<QAction*, 2> findActions_{};  // Find, Find Next
    std::array<QAction*, 3> transActions_{};  // Translate, Partial, Batch
    QAction* altWordsAction_ = nullptr;
    QAction* spellingAction_ = nullptr;
    QAction* dictionaryAction_ = nullptr;
    QAction* readTextAction_ = nullptr;
    QAction* paraAlignAction_ = nullptr;
    QAction* settingAction_ = nullptr;
    std::array<QAction*, 4> winOpActions_{};
    QAction* contentAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    std::array<QToolButton*, 7> barBtn_{};
    std::array<QToolButton*, 3> transOp_{};  // TransOp(1) to (3)
    std::array<QToolButton*, 2> bIBtn_{};
    QToolButton* cmdOptions_ = nullptr;
    QComboBox* fontCombo_ = nullptr;
    QComboBox* fontSzCombo_ = nullptr;
    bool fontCombosReady_ = false;
    std::array<QAction*, 2> languageActions_{};
    std::array<QAction*, RecentFiles::kCount> recentActions_{};
    QAction* recentSeparator_ = nullptr;
    std::array<QLabel*, 5> panels_{};
    ctl::vynTransCtrl* vynTransCtrl1_ = nullptr;
};

}  // namespace editor
