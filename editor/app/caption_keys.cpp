/*
 * Defines the editor's caption keys, each made of a group, a name within that group and a default
 * English text or null. Windows use a key by its constant, as the alternative-words manager does
 * for its title and its Apply button, and can read `Default` directly. AllCaptionKeys gives the
 * same objects as one list for code that has to go through all of them. A new key therefore needs
 * two entries here: its definition and its address in that list.
 */
#include "app/caption_keys.h"

namespace editor {
namespace Captions {

// Asked by the alternative-words manager when a box has no further paragraph. Yes goes back to the
// start and No closes the dialog, so any new wording must remain a question that fits both
// answers. As a const at namespace scope is private to its file by default, a key used elsewhere
// also needs an extern declaration that is seen before this definition.
const CaptionKey M1{"MSG", "M1", "No more paragraphs found. Do you want to start from the beginning"};
const CaptionKey M2{"MSG", "M2", "Error While Attempting to Create Directories on Destination Drive"};
const CaptionKey M3{"MSG", "M3", "Cannot open the selected file"};
const CaptionKey M4{"MSG", "M4", "Cannot quit now. Please stop the current translation tast before closing this window"};
// The two texts of a document have a question each, M5 for the English and M6 for the Arabic, so
// the wording can say which one would be lost.
const CaptionKey M5{"MSG", "M5", "Do you want to save the changes to the English text"};
const CaptionKey M6{"MSG", "M6", "Do you want to save the changes to the Arabic text"};
const CaptionKey M7{"MSG", "M7", "Could not initialise dictionary"};
const CaptionKey M8{"MSG", "M8", "Cannot quit at this time. Please cancel all running translation tasks first"};
const CaptionKey M9{"MSG", "M9", "File is too long. Do you want to read only part of the file"};
const CaptionKey M10{"MSG", "M10", "Text was not found"};
const CaptionKey M11{"MSG", "M11", "No Text to Replace"};
const CaptionKey M12{"MSG", "M12", "No Spell Dictionary is selected"};
const CaptionKey M13{"MSG", "M13", "Spelling check complete"};
const CaptionKey M14{"MSG", "M14", "Error while reading the text"};
const CaptionKey M15{"MSG", "M15", "Translation Finished"};
const CaptionKey M16{"MSG", "M16", "File aleady exist. Do you want to replace it"};
const CaptionKey M17{"MSG", "M17", "Invalid File Name. Please choose another file name"};
const CaptionKey M18{"MSG", "M18", "Cannot Initialize English Text-To-Speech Engine"};
// M19 to M21 tell three margin problems apart: an entry that is no measurement, a margin outside
// the printable area, and a margin over the limit.
const CaptionKey M19{"MSG", "M19", "This is not a valid measurement."};
// The compiler joins the two literals into one text, so the space that ends the first piece is
// needed to keep "the" and "appropriate" apart.
const CaptionKey M20{"MSG", "M20",
                     "One or more margines are set outside the printable area of the page. Choose OK to increase the "
                     "appropriate margins."};
const CaptionKey M21{"MSG", "M21",
                     "One or more margined exceeded the limit. Please set your margines to an acceptable value."};
const CaptionKey M22{"MSG", "M22",
                     "Destination translation directory is not set properly. Do you want to select a directory"};
const CaptionKey M23{"MSG", "M23", ""};
const CaptionKey M24{"MSG", "M24", "The dictionary file is not in the dictionary folder of the settings"};
// The text ends in a colon because a detail is meant to follow it; a translation of it should end
// in the same way. M28, M29, M31 and M32 are built like this too.
const CaptionKey M25{"MSG", "M25", "A setting cannot be used; its default is taken instead:"};
// The escaped quotes belong to the text: the user sees the question mark that would replace each
// character the file cannot store.
const CaptionKey M26{"MSG", "M26",
                     "The text holds characters that this file cannot store. Do you want to save them as \"?\""};
// One message for two events, replaced characters and a cut translation, so it does not tell which
// of them happened. The 40,000 is plain text here and does not follow a change of the box's limit.
const CaptionKey M27{"MSG", "M27",
                     "Some characters of the text were sent to the translation replaced, or the translation was longer "
                     "than the box holds and was cut to 40,000 characters"};
const CaptionKey M30{"MSG", "M30", "This word cannot be added to a word list"};
const CaptionKey M31{"MSG", "M31", "Occurrences replaced:"};
const CaptionKey M32{"MSG", "M32", "The help page cannot be opened:"};

// In menu and button texts Qt takes the letter after "&" as the keyboard mnemonic and does not
// show the "&" itself: "&File" reads File and answers to Alt+F, "E&xit" to Alt+X.
const CaptionKey MainFile{"D13", "C02", "&File"};
const CaptionKey MainNew{"D13", "C03", "&New"};
const CaptionKey MainOpen{"D13", "C04", "&Open"};
const CaptionKey MainClose{"D13", "C05", "&Close"};
const CaptionKey MainSave{"D13", "C07", "&Save"};
const CaptionKey MainExit{"D13", "C18", "E&xit"};
const CaptionKey MainEdit{"D13", "C19", "&Edit"};
const CaptionKey MainLanguage{"D13", "C46", "&Language"};
const CaptionKey MainEnglish{"D13", "C47", "&English"};
const CaptionKey MainArabic{"D13", "C48", "&Arabic"};
// The menu's title and the command in it have the same default but separate keys, C28 and C29, so
// each can be worded on its own.
const CaptionKey MainTranslateMenu{"D13", "C28", "&Translate"};
const CaptionKey MainTranslate{"D13", "C29", "&Translate"};
const CaptionKey MainPartial{"D13", "C30", "&Partial Translation"};
const CaptionKey MainTools{"D13", "C34", "&Tools"};
const CaptionKey MainDictionary{"D13", "C36", "&Dictionary"};
const CaptionKey MainParaAlign{"D13", "C52", "Paragraph Alignment"};
const CaptionKey MainHelp{"D13", "C45", "&Help"};

// Windows have groups of their own, D02 here. A plain word such as "OK" or "Cancel" is therefore
// defined again in several groups and can differ from window to window.
const CaptionKey DictCaption{"D02", "C01", "Dictionary"};
const CaptionKey DictFrame{"D02", "C02", "Lookup English/Arabic word"};
const CaptionKey DictArabic{"D02", "C03", "&Arabic"};
const CaptionKey DictEnglish{"D02", "C04", "&English"};
const CaptionKey DictSearch{"D02", "C05", "Search"};
const CaptionKey DictOk{"D02", "C06", "OK"};
const CaptionKey DictTitle{"D02", "C09", "Dictionaries"};
const CaptionKey DictFind{"D02", "C10", "Find"};
const CaptionKey DictEntries{"D02", "C11", "Entires"};

// The mnemonics of this group, C, D, A, G, I, R, N, T, Y and S, are all different. A changed
// caption should keep it so, since Qt does not press a button at once when two visible controls
// share a letter.
const CaptionKey SpellCaption{"D11", "C01", "Spelling"};
const CaptionKey SpellNew{"D11", "C02", "New..."};
const CaptionKey SpellCancel{"D11", "C03", "&Cancel"};
const CaptionKey SpellAdd{"D11", "C04", "A&dd"};
const CaptionKey SpellChangeAll{"D11", "C05", "Change &All"};
const CaptionKey SpellChange{"D11", "C06", "Chan&ge"};
const CaptionKey SpellIgnore{"D11", "C07", "&Ignore"};
const CaptionKey SpellIgnoreAll{"D11", "C08", "Igno&re All"};
const CaptionKey SpellAddTo{"D11", "C09", "Add Words to:"};
const CaptionKey SpellSuggestions{"D11", "C10", "Suggestio&ns:"};
const CaptionKey SpellChangeTo{"D11", "C11", "Change &To:"};
const CaptionKey SpellNotFound{"D11", "C12", "Not in Dictionar&y"};
const CaptionKey SpellStart{"D11", "C13", "&Start"};

// AltFrm shows this default first and then passes the current title to GetCaption together with
// the key, so the default must not be null. The same holds for AltApply.
const CaptionKey AltCaption{"D01", "C01", "Alternative Words Manager"};
const CaptionKey AltApply{"D01", "C02", "Apply"};

const CaptionKey AddFileCaption{"D09", "C01", "Select File Name"};
const CaptionKey AddFileLabel{"D09", "C02", "New File Name"};
const CaptionKey AddFileCancel{"D09", "C03", "Cancel"};
const CaptionKey AddFileOk{"D09", "C04", "Ok"};

// The same words stand under D13 with a mnemonic and under D07 without one; a change to one of the
// three leaves the others as they are.
const CaptionKey ParTransCaption{"D08", "C01", "Partial Translation"};

const CaptionKey MnuCaption{"D07", "C01", "Form3"};
const CaptionKey MnuMenu{"D07", "C02", "Main Form Editor mnu"};
const CaptionKey MnuCut{"D07", "C03", "C&ut"};
const CaptionKey MnuCopy{"D07", "C04", "&Copy"};
const CaptionKey MnuPaste{"D07", "C05", "&Paste"};
const CaptionKey MnuSelAll{"D07", "C07", "Select &All"};
const CaptionKey MnuPartial{"D07", "C09", "Partial Translation"};
const CaptionKey MnuMeaning{"D07", "C10", "Meaning"};
const CaptionKey MnuAlts{"D07", "C25", "Alternatives"};
const CaptionKey MnuSpellSug{"D07", "C28", "Spelling Suggestions"};
const CaptionKey MnuRead{"D07", "C30", "&Read Text"};
const CaptionKey MnuImport{"D07", "C37", "Import Arabic Text"};
// These two belong to the MSG group although they stand among the window captions. The group and
// name inside the braces identify a key, not its place in the file.
const CaptionKey M28{"MSG", "M28", "The translation cannot be written into this output file:"};
const CaptionKey M29{"MSG", "M29", "These two files would be translated into the same output file:"};

// The mnemonics T, C, D and A are distinct within this group.
const CaptionKey BatchCaption{"D03", "C01", "Direct Translation"};
const CaptionKey BatchTranslate{"D03", "C02", "&Translate"};
const CaptionKey BatchCancel{"D03", "C05", "&Cancel"};
const CaptionKey BatchDelete{"D03", "C06", "&Delete"};
const CaptionKey BatchClearAll{"D03", "C07", "Clear &All"};
const CaptionKey BatchDirectories{"D03", "C08", "Directories"};
const CaptionKey BatchFiles{"D03", "C09", "Files"};
const CaptionKey BatchToTranslate{"D03", "C10", "File(s) to translate:"};
const CaptionKey BatchEnglishText{"D03", "C11", "Include English Text"};

const CaptionKey PrintOk{"D14", "C01", "OK"};
const CaptionKey PrintCancel{"D14", "C02", "Cancel"};
const CaptionKey PrintLeft{"D14", "C03", "Left Margine"};
const CaptionKey PrintRight{"D14", "C04", "Right Margine"};
const CaptionKey PrintTop{"D14", "C05", "Top Margine"};
const CaptionKey PrintBottom{"D14", "C07", "Bottom Margine"};
// D14 has two window titles, this one and "Printing.....", over a single set of margin labels and
// buttons.
const CaptionKey PageSetupCaption{"D14", "C08", "Page Setup"};
const CaptionKey PrintCaption{"D14", "C09", "Printing....."};
const CaptionKey MainAbout{"D13", "C49", "&About"};
// More of group D13. The mnemonics of Save As, Print, Print Setup and Page Setup, A, P, U and G,
// avoid those of New, Open, Close, Save and Exit, which are N, O, C, S and X.
const CaptionKey MainSaveAs{"D13", "C08", "Save &As"};
const CaptionKey MainPrint{"D13", "C10", "&Print"};
const CaptionKey MainPrintCol{"D13", "C51", "Print Columns"};
const CaptionKey MainPrintSetup{"D13", "C11", "Print Set&up"};
const CaptionKey MainPageSetup{"D13", "C50", "Pa&ge Setup"};
const CaptionKey MainCut{"D13", "C20", "Cu&t"};
const CaptionKey MainCopy{"D13", "C21", "&Copy"};
const CaptionKey MainPaste{"D13", "C22", "&Paste"};
const CaptionKey MainSelAll{"D13", "C24", "Select &All"};
const CaptionKey MainFind{"D13", "C26", "&Find"};
const CaptionKey MainFindNext{"D13", "C27", "Find &Next"};
const CaptionKey MainBatch{"D13", "C31", "&Batch Translation"};
const CaptionKey MainAltWords{"D13", "C33", "Alternative words Manager"};
const CaptionKey MainSpelling{"D13", "C35", "&Spelling..."};
const CaptionKey MainReadText{"D13", "C37", "&Read Text"};
const CaptionKey MainSetting{"D13", "C39", "&Setting..."};
const CaptionKey MainWindow{"D13", "C40", "&Window"};
const CaptionKey MainTileHorizontally{"D13", "C41", "Tile &Horizontally"};
const CaptionKey MainTileVertically{"D13", "C42", "Tile &Vertically"};
const CaptionKey MainCascade{"D13", "C43", "&Cascade"};
const CaptionKey MainArrangeIcons{"D13", "C44", "&Arrange Icons"};
const CaptionKey MainContent{"D13", "C53", "&Content"};

// "Find" occurs twice in D05, here as C01 and below as C08, so the two can be translated
// differently.
const CaptionKey FindCaption{"D05", "C01", "Find"};
const CaptionKey FindWholeWord{"D05", "C02", "Match Whole Word"};
const CaptionKey FindReplaceAll{"D05", "C03", "Replace All"};
const CaptionKey FindReplace{"D05", "C04", "Replace"};
const CaptionKey FindCancel{"D05", "C05", "Cancel"};
const CaptionKey FindFindNext{"D05", "C06", "Find Next"};
const CaptionKey FindReplaceWith{"D05", "C07", "Replace with"};
const CaptionKey FindFindLabel{"D05", "C08", "Find"};

const CaptionKey SettingCaption{"D10", "C01", "Setting"};
const CaptionKey SettingBrowse{"D10", "C02", "..."};
// Null means that there is no built-in text, which is not the same as an empty one. Code that
// reads `Default` must expect it; QString::fromUtf8 turns a null pointer into a null string.
const CaptionKey SettingSpelling{"D10", "C03", nullptr};
const CaptionKey SettingAlt{"D10", "C04", nullptr};
const CaptionKey SettingMeaning{"D10", "C05", nullptr};
const CaptionKey SettingPathLabel{"D10", "C06", "Batch Translation output path"};
const CaptionKey SettingWarning{"D10", "C07", "This feature is currently disabled. No sound card was detected"};
const CaptionKey SettingVoices{"D10", "C08", "Available English Voices"};
const CaptionKey SettingSpeed{"D10", "C09", "English Speech Speed"};
const CaptionKey SettingSpeechTab{"D10", "C10", "Text-to-Speech"};
const CaptionKey SettingGeneralTab{"D10", "C11", "General"};
const CaptionKey SettingCancel{"D10", "C12", "Cancel"};
const CaptionKey SettingOk{"D10", "C13", "OK"};
const CaptionKey SettingLanguageTab{"D10", "C14", "Language"};
const CaptionKey SettingSaveLanguage{"D10", "C15", nullptr};
const CaptionKey SettingFixLanguage{"D10", "C16", nullptr};

const CaptionKey AboutCaption{"D06", "C01", "About"};
const CaptionKey AboutOk{"D06", "C02", "OK"};

// None of the TIPS keys has a built-in text, so a reader of their `Default` always meets null.
const CaptionKey T1{"TIPS", "T1", nullptr};
const CaptionKey T2{"TIPS", "T2", nullptr};
const CaptionKey T3{"TIPS", "T3", nullptr};
const CaptionKey T4{"TIPS", "T4", nullptr};
const CaptionKey T5{"TIPS", "T5", nullptr};
const CaptionKey T6{"TIPS", "T6", nullptr};
const CaptionKey T7{"TIPS", "T7", nullptr};
const CaptionKey T8{"TIPS", "T8", nullptr};
const CaptionKey T9{"TIPS", "T9", nullptr};
const CaptionKey T10{"TIPS", "T10", nullptr};
const CaptionKey T11{"TIPS", "T11", nullptr};
const CaptionKey T12{"TIPS", "T12", nullptr};
const CaptionKey T13{"TIPS", "T13", nullptr};
const CaptionKey T14{"TIPS", "T14", nullptr};
const CaptionKey T15{"TIPS", "T15", nullptr};
// The names go from T15 to T17 with no T16. Closing the gap by renumbering would make T17 to T19
// ask for other entries than they do now.
const CaptionKey T17{"TIPS", "T17", nullptr};
const CaptionKey T18{"TIPS", "T18", nullptr};
const CaptionKey T19{"TIPS", "T19", nullptr};

}  // namespace Captions

// The span refers to an array and to keys that live until the program ends, so a caller may keep
// it. Nothing is copied, and the keys cannot be changed through it.
std::span<const CaptionKey* const> AllCaptionKeys() {
    using namespace Captions;
    // Kept by hand: every key defined above is here, but the compiler does not notice one that is
    // left out. The array must be static, or the returned span would point at storage that is
    // gone. The order is not that of the definitions or of the numbers: T1 follows M23, and M24
    // has index 41, so a key should be found by its group and name and not by its position.
    static const CaptionKey* const all[] = {
        &M1,  &M2,  &M3,  &M4,  &M5,  &M6,  &M7,  &M8,  &M9,  &M10, &M11, &M12, &M13, &M14, &M15, &M16, &M17, &M18,
        &M19, &M20, &M21, &M22, &M23, &T1,  &T2,  &T3,  &T4,  &T5,  &T6,  &T7,  &T8,  &T9,  &T10, &T11, &T12, &T13,
        &T14, &T15, &T17, &T18, &T19, &M24, &M25, &M26, &M27, &MainFile, &MainNew, &MainOpen, &MainClose, &MainSave, &MainPartial, &MainTools, &MainDictionary, &MainParaAlign, &ParTransCaption,
        &DictCaption, &DictFrame, &DictArabic, &DictEnglish, &DictSearch, &DictOk, &DictTitle, &DictFind, &DictEntries,
        &MainExit, &MainEdit, &MainLanguage, &MainEnglish, &MainArabic, &MainTranslateMenu, &MainTranslate,
        &MainHelp, &MainAbout,
        &M28, &M29, &BatchCaption, &BatchTranslate, &BatchCancel, &BatchDelete, &BatchClearAll, &BatchDirectories,
        &BatchFiles, &BatchToTranslate, &BatchEnglishText,
        &M30, &M31, &M32, &SpellCaption, &SpellNew, &SpellCancel, &SpellAdd, &SpellChangeAll, &SpellChange, &SpellIgnore,
        &SpellIgnoreAll, &SpellAddTo, &SpellSuggestions, &SpellChangeTo, &SpellNotFound, &SpellStart,
        &AddFileCaption, &AddFileLabel, &AddFileCancel, &AddFileOk, &AltCaption, &AltApply,
        &PrintOk, &PrintCancel, &PrintLeft, &PrintRight, &PrintTop, &PrintBottom, &PageSetupCaption, &PrintCaption,
        &MainSaveAs, &MainPrint, &MainPrintCol, &MainPrintSetup, &MainPageSetup, &MainCut, &MainCopy, &MainPaste,
        &MainSelAll, &MainFind, &MainFindNext, &MainBatch, &MainAltWords, &MainSpelling, &MainReadText, &MainSetting,
        &MainWindow, &MainTileHorizontally, &MainTileVertically, &MainCascade, &MainArrangeIcons, &MainContent,
        &FindCaption, &FindWholeWord, &FindReplaceAll, &FindReplace, &FindCancel, &FindFindNext, &FindReplaceWith,
        &FindFindLabel, &SettingCaption, &SettingBrowse, &SettingSpelling, &SettingAlt, &SettingMeaning,
        &SettingPathLabel, &SettingWarning, &SettingVoices, &SettingSpeed, &SettingSpeechTab, &SettingGeneralTab,
        &SettingCancel, &SettingOk, &SettingLanguageTab, &SettingSaveLanguage, &SettingFixLanguage, &AboutCaption,
        &AboutOk,
        &MnuCaption, &MnuMenu, &MnuCut, &MnuCopy, &MnuPaste, &MnuSelAll, &MnuPartial, &MnuMeaning, &MnuAlts,
        &MnuSpellSug, &MnuRead, &MnuImport,
    };
    // The span takes its length from the array type, so adding or removing an entry needs no count
    // to be changed.
    return all;
}

}  // namespace editor
