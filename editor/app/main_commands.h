// The main window's commands that other windows carry out. Each window connects
// itself to its hook when it is built; a hook left empty does nothing, so the
// menu item, shortcut and toolbar button are there before the window is.
#pragma once
#include <QString>
#include <functional>

namespace editor {

struct MainCommandHooks {
    // Translate > Batch Translation (Ctrl+B): the batch dialog, modeless.
    std::function<void()> Batch;
    // Translate > Alternative words Manager (F8): the alternatives window, modal.
    std::function<void()> Alternatives;
    // Tools > Spelling (F7) and toolbar button 4: the spelling window, modeless.
    std::function<void()> Spelling;
    // Tools > Dictionary (Ctrl+D) and toolbar button 5: the dictionary window, modal.
    // The main window sets it to its own dictionary window.
    std::function<void()> Dictionary;
    // File > Print, Print Columns and Page Setup: the print dialog, modal. The
    // main window has set AppSetting::PrintMode (0, 2 and 1) before the call.
    std::function<void()> Print;
    std::function<void()> PrintColumns;
    std::function<void()> PageSetup;
    // Edit > Find (Ctrl+F): the find window, modeless.
    std::function<void()> Find;
    // Edit > Find Next (F3): the next match of the find window's text, or the
    // find window when that text is empty.
    std::function<void()> FindNext;
    // Toolbar button 6, and Tools > Read Text while no speech runs: reads the
    // English selection (or text) aloud, or stops the speech that runs.
    std::function<void()> ReadText;
    // The context menu's Read Text: speaks the text given (the English selection,
    // else the whole English text).
    std::function<void(const QString& text)> SpeakText;
    // Tools > Setting (Ctrl+S): the options dialog, modal.
    std::function<void()> Setting;
    // Help > About: the about box, modal.
    std::function<void()> About;
};

// Calls the hook when it is set.
inline void RunHook(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace editor
