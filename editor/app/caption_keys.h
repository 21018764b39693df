// Every text the editor reads from "Captions.ini": section, key (without its
// "E" or "A") and the built-in default used when the file lacks it. Each
// window adds the rows of its own texts.
#pragma once
#include <span>

namespace editor {

struct CaptionKey {
    const char* Section;
    const char* Key;
    const char* Default;  // UTF-8
};

namespace Captions {
// Messages.
extern const CaptionKey M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, M11, M12, M13, M14, M15, M16, M17, M18, M19, M20,
    M21, M22, M23;
// Notices of start-up: a dictionary path that disagrees with the dictionary folder, a setting that cannot be used.
extern const CaptionKey M24, M25;
// A save that would write characters as '?'; a translation run that replaced characters or was cut.
extern const CaptionKey M26, M27;
// A word that a word list cannot hold.
extern const CaptionKey M30;
// Replace All's count of the replacements it made, for the status bar.
extern const CaptionKey M31, M32;
// The main window's menus.
extern const CaptionKey MainFile, MainNew, MainOpen, MainClose, MainSave, MainExit, MainEdit, MainLanguage,
    MainEnglish, MainArabic, MainTranslateMenu, MainTranslate, MainPartial, MainTools, MainDictionary, MainParaAlign,
    MainHelp, MainAbout, MainSaveAs, MainPrint, MainPrintCol, MainPrintSetup, MainPageSetup, MainCut, MainCopy,
    MainPaste, MainSelAll, MainFind, MainFindNext, MainBatch, MainAltWords, MainSpelling, MainReadText, MainSetting,
    MainWindow, MainTileHorizontally, MainTileVertically, MainCascade, MainArrangeIcons, MainContent;
// The dictionary window: its caption, frame, option buttons, buttons, the
// dictionaries' title and the word after the entry count.
extern const CaptionKey DictCaption, DictFrame, DictArabic, DictEnglish, DictSearch, DictOk, DictTitle, DictFind,
    DictEntries;
// The spelling window: caption, buttons and labels.
extern const CaptionKey SpellCaption, SpellNew, SpellCancel, SpellAdd, SpellChangeAll, SpellChange, SpellIgnore,
    SpellIgnoreAll, SpellAddTo, SpellSuggestions, SpellChangeTo, SpellNotFound, SpellStart;
// The alternatives window: its caption and Apply.
extern const CaptionKey AltCaption, AltApply;
// The new word-list dialog.
extern const CaptionKey AddFileCaption, AddFileLabel, AddFileCancel, AddFileOk;
// The partial-translation window's caption.
extern const CaptionKey ParTransCaption;
// The find window.
extern const CaptionKey FindCaption, FindWholeWord, FindReplaceAll, FindReplace, FindCancel, FindFindNext,
    FindReplaceWith, FindFindLabel;
// The options dialog; its check boxes take their texts from the captions file only.
extern const CaptionKey SettingCaption, SettingBrowse, SettingSpelling, SettingAlt, SettingMeaning, SettingPathLabel,
    SettingWarning, SettingVoices, SettingSpeed, SettingSpeechTab, SettingGeneralTab, SettingCancel, SettingOk,
    SettingLanguageTab, SettingSaveLanguage, SettingFixLanguage;
// The about box's caption and OK button.
extern const CaptionKey AboutCaption, AboutOk;
// The context menu of the document boxes: its form and menu (never seen), then its items.
extern const CaptionKey MnuCaption, MnuMenu, MnuCut, MnuCopy, MnuPaste, MnuSelAll, MnuPartial, MnuMeaning, MnuAlts,
    MnuSpellSug, MnuRead, MnuImport;
// Batch translation: an output file that cannot be written; two inputs with one output name.
extern const CaptionKey M28, M29;
// The batch dialog: its caption, buttons, labels and check box.
extern const CaptionKey BatchCaption, BatchTranslate, BatchCancel, BatchDelete, BatchClearAll, BatchDirectories,
    BatchFiles, BatchToTranslate, BatchEnglishText;
// The print dialog: its buttons, margin labels and its captions in page setup and while printing.
extern const CaptionKey PrintOk, PrintCancel, PrintLeft, PrintRight, PrintTop, PrintBottom, PageSetupCaption,
    PrintCaption;
// Tooltips: the default is the control's current tooltip, so the table has none.
extern const CaptionKey T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T17, T18, T19;
}  // namespace Captions

// The whole table, for the check of the bundled file.
std::span<const CaptionKey* const> AllCaptionKeys();

}  // namespace editor
