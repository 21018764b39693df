// The editor's only way to the engine: one call per export it uses, over the
// engine library loaded by name at the first call. Texts are converted between
// the boxes' UTF-16 and engine text, text arguments the engine changes are
// copied back, results are cut at their first NUL, and every export's bounds
// are kept here, so that a call outside them never reaches the engine.
#pragma once
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "sornvamber.h"

namespace editor {

inline constexpr char kEngineLibraryName[] = "libSornVamber.so";

// Results of calls that did not reach the engine (no engine code has these values).
inline constexpr int kEngineNotLoaded = -1000;  // the library or one of its exports could not be loaded
inline constexpr int kOutOfBounds = -1001;      // an argument outside the export's bounds

// Words reaching TD_CheckForComma are shorter than this, in engine bytes.
inline constexpr int kCommaWordLimit = 80;
// Words reaching TD_CheckSpell and TD_Get_Suggestions are shorter than this, in engine bytes.
inline constexpr int kSpellWordLimit = 80;
// The result buffer passed to TD_Get_Suggestions, and its size.
inline constexpr std::int32_t kSuggestionsSize = 10000;
// The result buffer the translation calls pass to TD_Para.
inline constexpr std::int32_t kParaOutputSize = 30720;
// The word meanings: the result buffers of TD_Get_Arabic_Repeat_Words and
// TD_Get_English_Repeat_Words, the longest word (engine bytes) and the longest
// meaning-list folder (file-system bytes) either takes.
inline constexpr std::int32_t kArabicMeaningsSize = 5120;
inline constexpr std::int32_t kEnglishMeaningsSize = 10240;
inline constexpr int kMeaningWordLimit = 49;
inline constexpr int kMeaningFolderLimit = 246;

// A text an export wrote into a buffer of its own size.
struct EngineList {
    int Result = 0;          // the export's result, kEngineNotLoaded or kOutOfBounds
    bool Terminated = true;  // false when the export filled the whole buffer without a NUL
    QString Text;            // cut at its first NUL, or the whole buffer without one
};

// One call that reached the engine, as the call log keeps it.
struct EngineCall {
    std::string Export;     // "TD_Para"
    TD_HANDLE Handle = 0;   // the instance, or the new one for TD_Init
    std::int32_t Flags = 0; // TD_Para's option flags; TD_CheckSpell's flag; the meanings' pass
    std::string Text;       // the engine text passed (paragraph, path, word)
};

struct ParaResult {
    int Result = 0;         // TD_Para's result, or kEngineNotLoaded
    QString Output;         // the Arabic, cut at its first NUL
    int Count = 0;          // the engine's count of the normalised paragraph
    int Replaced = 0;       // characters Windows-1256 lacks that went as '?' (see ToEngineParagraph)
};

class EngineAdapter {
public:
    explicit EngineAdapter(std::string libraryName = kEngineLibraryName);
    virtual ~EngineAdapter();
    EngineAdapter(const EngineAdapter&) = delete;
    EngineAdapter& operator=(const EngineAdapter&) = delete;

    // The loader's text after a load failed (kEngineNotLoaded).
    const QString& LoadError() const { return loadError_; }
    // The file the engine library is (or would be) loaded from; "" when the
    // loader finds none.
    QString LibraryFile() const;

    // ---- one call per export -------------------------------------------------
    virtual int Init(TD_HANDLE* handle);
    // `path` is a file-system path and goes as its file-system bytes; longer than
    // TD_MAX_PATH bytes it gives TD_ERR_PATH without reaching the engine.
    virtual int Open(TD_HANDLE handle, const QString& path);
    virtual int MapUser(TD_HANDLE main, TD_HANDLE second);
    virtual int DeInitUser(TD_HANDLE handle);
    virtual int DeInit(TD_HANDLE handle);
    // Translates `paragraph`, which gets the engine's normalised text back when
    // the engine changed it.
    virtual ParaResult Para(TD_HANDLE handle, QString& paragraph, std::int32_t flags, const QString& theme,
                            std::int32_t capacity = kParaOutputSize);
    // The text without its vowel marks (TD_Convert); `replaced` as in Para.
    virtual QString Convert(const QString& text, int* replaced = nullptr);
    // Rewrites `word` to its base (TD_CheckForComma). A word of kCommaWordLimit
    // bytes or more stays as it is and gives kOutOfBounds.
    virtual int CheckForComma(QString& word);
    // TD_CheckSpell: 0 for a known word, TD_NOT_FOUND for an unknown one. A word
    // of kSpellWordLimit bytes or more gives kOutOfBounds without reaching the engine.
    virtual int CheckSpell(TD_HANDLE handle, const QString& word, std::int32_t useOtherSources);
    // TD_Get_Suggestions into a buffer of kSuggestionsSize bytes; `suggestions`
    // gets ",word1,word2," cut at its first NUL. Bounds as CheckSpell.
    virtual int GetSuggestions(const QString& word, QString& suggestions, TD_HANDLE handle);
    // TD_Get_Arabic_Repeat_Words for one class into kArabicMeaningsSize bytes; a
    // word over kMeaningWordLimit bytes gets kOutOfBounds and "".
    virtual EngineList GetArabicRepeatWords(TD_HANDLE handle, const QString& word, std::int32_t pass,
                                            QChar classChar);
    // TD_Get_English_Repeat_Words from the lists in `folder` into
    // kEnglishMeaningsSize bytes; `word` gets the form the engine searched last.
    // A word over kMeaningWordLimit bytes or a folder over kMeaningFolderLimit
    // bytes gets kOutOfBounds and "".
    virtual EngineList GetEnglishRepeatWords(QString& word, const QString& folder);

    // ---- the process-wide instance and the windows' joined ones ----------------
    // TD_Init of the process-wide instance.
    int InitMain();
    TD_HANDLE MainHandle() const { return main_; }
    // TD_Open of the process-wide instance.
    int OpenMain(const QString& path) { return Open(main_, path); }
    // A window's own instance: TD_Init, then TD_MapUser onto the process-wide one.
    // 0 on success; `handle` gets 0 when TD_Init failed.
    int JoinUser(TD_HANDLE* handle);
    // TD_DeInitUser of a joined instance.
    void ReleaseUser(TD_HANDLE handle);
    // TD_DeInit of the process-wide instance, after every joined one is released.
    void ReleaseMain();

    // ---- the call log, for tests -----------------------------------------------
    void LogCalls(bool on) { logging_ = on; }
    const std::vector<EngineCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

protected:
    void SetLoadError(const QString& text) { loadError_ = text; }
    void Log(const char* name, TD_HANDLE handle, std::int32_t flags, std::string text);

private:
    struct Exports;
    bool Load();

    std::string libraryName_;
    void* library_ = nullptr;
    Exports* exports_ = nullptr;
    QString loadError_;
    TD_HANDLE main_ = 0;
    std::vector<TD_HANDLE> users_;
    bool logging_ = false;
    std::vector<EngineCall> calls_;
};

}  // namespace editor
