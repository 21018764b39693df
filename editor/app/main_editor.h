// The editor's main window: a frame of document windows with the menus and the
// status bar; it starts the program, opens files into new documents and ends the program.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

#include "app/language.h"
#include "core/recent_files.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QMimeData;

namespace support {
class ProgramLock;
}

namespace ctl {
class vynTransCtrl;
}

namespace editor {

class EditFrm;
class EngineAdapter;
class ParTrans;
class SpellFrm;
class WordListLibrary;

class MainEditor : public QMainWindow, public LanguageSwitchTarget {
    Q_OBJECT
public:
    static constexpr int kMaxDocuments = 10;

    explicit MainEditor(EngineAdapter& engine, QWidget* parent = nullptr);
    ~MainEditor() override;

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
    void BuildStatusBar();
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

    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* translateMenu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* translateAction_ = nullptr;
    QAction* stopAction_ = nullptr;
    QAction* partialAction_ = nullptr;
    QAction* dictionaryAction_ = nullptr;
    QAction* spellingAction_ = nullptr;
    QAction* altWordsAction_ = nullptr;
    QAction* paraAlignAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    std::array<QAction*, 2> languageActions_{};
    std::array<QAction*, RecentFiles::kCount> recentActions_{};
    QAction* recentSeparator_ = nullptr;
    std::array<QLabel*, 5> panels_{};
    ctl::vynTransCtrl* vynTransCtrl1_ = nullptr;
};

}  // namespace editor
