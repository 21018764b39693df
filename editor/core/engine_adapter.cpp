/*
 * Calls the translation engine through a library opened by name, turning Qt strings into engine
 * bytes and back. The calls that take a text convert it, load the library if needed, log the bytes
 * sent, call under one lock shared by all adapters, and convert any text they hand back. The
 * handles kept here depend on each other: InitMain makes the main one, JoinUser maps further ones
 * to it, and on destruction the further ones go before the main one.
 */
#include "core/engine_adapter.h"

#include <QFile>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <type_traits>

#include "core/engine_text.h"
#include "platform/kept_characters.h"

namespace editor {
namespace {

// The engine is not re-entrant: no two calls may run at the same time, whichever
// adapter makes them.
std::mutex& EngineLock() {
    // The mutex is not recursive: a method that calls another engine method, as JoinUser does,
    // must not hold it.
    static std::mutex lock;
    return lock;
}

}  // namespace

// Each slot takes its type from the engine header's declaration, so a signature changed there
// shows up at the calls here. Naming a function in decltype does not link the program to the
// library.
struct EngineAdapter::Exports {
    decltype(&::TD_Init) Init = nullptr;
    decltype(&::TD_Open) Open = nullptr;
    decltype(&::TD_MapUser) MapUser = nullptr;
    decltype(&::TD_DeInitUser) DeInitUser = nullptr;
    decltype(&::TD_DeInit) DeInit = nullptr;
    decltype(&::TD_Para) Para = nullptr;
    decltype(&::TD_Convert) Convert = nullptr;
    decltype(&::TD_CheckForComma) CheckForComma = nullptr;
    decltype(&::TD_CheckSpell) CheckSpell = nullptr;
    decltype(&::TD_Get_Suggestions) GetSuggestions = nullptr;
    decltype(&::TD_Get_Arabic_Repeat_Words) GetArabicRepeatWords = nullptr;
    decltype(&::TD_Get_English_Repeat_Words) GetEnglishRepeatWords = nullptr;
};

EngineAdapter::EngineAdapter(std::string libraryName) : libraryName_(std::move(libraryName)) {}

// Releasing a handle calls through exports_, so the table is deleted last. ReleaseUser takes the
// handle off the list before it calls the engine, so the loop ends whatever the engine answers.
EngineAdapter::~EngineAdapter() {
    // A window that never said goodbye must not keep the data alive.
    while (!users_.empty()) ReleaseUser(users_.back());
    ReleaseMain();
    delete exports_;
    // The library stays loaded for the life of the process: its own tables
    // live there, and other adapters may share it.
}

QString EngineAdapter::LibraryFile() const {
    // Before the first call the library is found as the loader would find it,
    // and calls nothing in it.
    void* handle = library_ ? library_ : ::dlopen(libraryName_.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) return {};
    link_map* map = nullptr;
    QString path;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) path = QFile::decodeName(map->l_name);
    if (handle != library_) ::dlclose(handle);
    return path;
}

// Publishes the table only when all twelve exports were found, so a non-null exports_ means that
// every slot can be called. Failure is not remembered: the next call tries again, though a library
// that opened but lacked a name is not opened a second time.
bool EngineAdapter::Load() {
    if (exports_) return true;
    if (!library_) {
        library_ = ::dlopen(libraryName_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library_) {
            const char* error = ::dlerror();
            loadError_ = QString::fromLocal8Bit(error ? error : libraryName_.c_str());
            return false;
        }
    }
    auto exports = std::make_unique<Exports>();
    bool ok = true;
    auto find = [&](auto& slot, const char* name) {
        // After the first failure the rest are skipped, so loadError_ tells of the first missing
        // export.
        if (!ok) return;
        ::dlerror();
        void* symbol = ::dlsym(library_, name);
        if (!symbol) {
            const char* error = ::dlerror();
            loadError_ = QString::fromLocal8Bit(error ? error : name);
            ok = false;
            return;
        }
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(symbol);
    };
    find(exports->Init, "TD_Init");
    find(exports->Open, "TD_Open");
    find(exports->MapUser, "TD_MapUser");
    find(exports->DeInitUser, "TD_DeInitUser");
    find(exports->DeInit, "TD_DeInit");
    find(exports->Para, "TD_Para");
    find(exports->Convert, "TD_Convert");
    find(exports->CheckForComma, "TD_CheckForComma");
    find(exports->CheckSpell, "TD_CheckSpell");
    find(exports->GetSuggestions, "TD_Get_Suggestions");
    find(exports->GetArabicRepeatWords, "TD_Get_Arabic_Repeat_Words");
    find(exports->GetEnglishRepeatWords, "TD_Get_English_Repeat_Words");
    if (!ok) return false;
    exports_ = exports.release();
    loadError_.clear();
    return true;
}

void EngineAdapter::Log(const char* name, TD_HANDLE handle, std::int32_t flags, std::string text) {
    if (logging_) calls_.push_back(EngineCall{name, handle, flags, std::move(text)});
}

int EngineAdapter::Init(TD_HANDLE* handle) {
    if (!Load()) return kEngineNotLoaded;
    int result;
    {
        std::lock_guard guard(EngineLock());
        result = exports_->Init(handle);
    }
    // Logged after the call, unlike the others, because the new handle is known only now; a failed
    // call is logged with 0.
    Log("TD_Init", result == TD_OK ? *handle : 0, 0, {});
    return result;
}

int EngineAdapter::Open(TD_HANDLE handle, const QString& path) {
    // The engine opens the path's bytes as they stand, so it gets the file
    // system's spelling of the path, not engine text.
    const QByteArray bytes = QFile::encodeName(path);
    // The limit is held against encoded bytes, not characters: in UTF-8 an Arabic letter takes
    // two. A path that is too long is refused before the library is loaded.
    if (bytes.size() > TD_MAX_PATH) return TD_ERR_PATH;
    if (!Load()) return kEngineNotLoaded;
    Log("TD_Open", handle, 0, bytes.toStdString());
    std::lock_guard guard(EngineLock());
    return exports_->Open(handle, bytes.constData(), "", 0);
}

int EngineAdapter::MapUser(TD_HANDLE main, TD_HANDLE second) {
    if (!Load()) return kEngineNotLoaded;
    Log("TD_MapUser", second, 0, {});
    std::lock_guard guard(EngineLock());
    return exports_->MapUser(main, second);
}

int EngineAdapter::DeInitUser(TD_HANDLE handle) {
    if (!Load()) return kEngineNotLoaded;
    Log("TD_DeInitUser", handle, 0, {});
    std::lock_guard guard(EngineLock());
    return exports_->DeInitUser(handle);
}

int EngineAdapter::DeInit(TD_HANDLE handle) {
    if (!Load()) return kEngineNotLoaded;
    Log("TD_DeInit", handle, 0, {});
    std::lock_guard guard(EngineLock());
    return exports_->DeInit(handle);
}

// Sends one paragraph through the engine. The same kept object serves the conversion in and both
// conversions out, so it must live until the last of them. When the library cannot be loaded, the
// paragraph stays as it was and only Result is set.
ParaResult EngineAdapter::Para(TD_HANDLE handle, QString& paragraph, std::int32_t flags, const QString& theme,
                               std::int32_t capacity) {
    ParaResult r;
    if (!Load()) {
        r.Result = kEngineNotLoaded;
        return r;
    }
    plat::KeptCharacters kept;
    const std::string sent = ToEngineParagraph(paragraph, kept);
    r.Replaced = kept.replaced();
    std::vector<char> text(sent.begin(), sent.end());
    text.push_back('\0');
    // A capacity of 0 or less still gives a one-byte buffer, so there is a NUL to read; the engine
    // is told the capacity as given.
    std::vector<char> output(static_cast<std::size_t>(std::max<std::int32_t>(capacity, 1)), '\0');
    char* out = output.data();
    std::uint16_t count = 0;
    const std::string themeText = ToEngineText(theme);
    Log("TD_Para", handle, flags, sent);
    {
        std::lock_guard guard(EngineLock());
        r.Result = exports_->Para(handle, text.data(), &out, capacity, &count, flags,
                                  themeText.empty() ? nullptr : themeText.c_str());
    }
    r.Count = count;
    r.Output = FromEngineParagraph(kept, output.data(), output.size());
    // The paragraph is rewritten only when the engine changed its copy, so an untouched one is
    // spared the conversion there and back.
    if (std::strncmp(text.data(), sent.c_str(), text.size()) != 0)
        paragraph = FromEngineParagraph(kept, text.data(), text.size());
    return r;
}

QString EngineAdapter::Convert(const QString& text, int* replaced) {
    // Without the library the text comes back as it was and replaced is not set, so a caller that
    // reads it must initialise it.
    if (!Load()) return text;
    // The text is a translation: characters Windows-1256 lacks stay as they are.
    plat::KeptCharacters kept;
    const std::string sent = ToEngineParagraph(text, kept);
    if (replaced) *replaced = kept.replaced();
    // TD_Convert writes no terminator: the buffer starts zero-filled.
    std::vector<char> output(sent.size() + 1, '\0');
    char* out = output.data();
    Log("TD_Convert", 0, 0, sent);
    {
        std::lock_guard guard(EngineLock());
        exports_->Convert(sent.c_str(), &out, 0);
    }
    return FromEngineParagraph(kept, output.data(), output.size());
}

int EngineAdapter::CheckForComma(QString& word) {
    const std::string sent = ToEngineText(word);
    // A word of exactly the limit is refused too, since the buffer must keep a NUL after it.
    if (sent.size() >= static_cast<std::size_t>(kCommaWordLimit)) return kOutOfBounds;
    if (!Load()) return kEngineNotLoaded;
    char buffer[kCommaWordLimit] = {};
    std::memcpy(buffer, sent.data(), sent.size());
    char* p = buffer;
    Log("TD_CheckForComma", 0, 0, sent);
    int result;
    {
        std::lock_guard guard(EngineLock());
        result = exports_->CheckForComma(&p);
    }
    if (sent != std::string_view(buffer, strnlen(buffer, sizeof buffer))) word = FromEngineText(buffer, sizeof buffer);
    return result;
}

namespace {

// The buffer an export wrote, cut at its first NUL.
EngineList ListOf(int result, const std::vector<char>& buffer) {
    EngineList list;
    list.Result = result;
    // No NUL means the export filled the buffer to its end, so the list may be cut.
    list.Terminated = std::find(buffer.begin(), buffer.end(), '\0') != buffer.end();
    list.Text = FromEngineText(buffer.data(), buffer.size());
    return list;
}

EngineList Refused() {
    EngineList list;
    list.Result = kOutOfBounds;
    return list;
}

}  // namespace

int EngineAdapter::CheckSpell(TD_HANDLE handle, const QString& word, std::int32_t useOtherSources) {
    const std::string sent = ToEngineText(word);
    if (sent.size() >= static_cast<std::size_t>(kSpellWordLimit)) return kOutOfBounds;
    if (!Load()) return kEngineNotLoaded;
    // The engine may rewrite the word in place; the caller's word stays as typed.
    char buffer[kSpellWordLimit] = {};
    std::memcpy(buffer, sent.data(), sent.size());
    Log("TD_CheckSpell", handle, useOtherSources, sent);
    std::lock_guard guard(EngineLock());
    return exports_->CheckSpell(handle, buffer, useOtherSources);
}

int EngineAdapter::GetSuggestions(const QString& word, QString& suggestions, TD_HANDLE handle) {
    // Cleared first, so that a refusal or a missing library cannot leave an older list with the
    // caller.
    suggestions.clear();
    const std::string sent = ToEngineText(word);
    if (sent.size() >= static_cast<std::size_t>(kSpellWordLimit)) return kOutOfBounds;
    if (!Load()) return kEngineNotLoaded;
    char buffer[kSpellWordLimit] = {};
    std::memcpy(buffer, sent.data(), sent.size());
    std::vector<char> output(static_cast<std::size_t>(kSuggestionsSize), '\0');
    char* out = output.data();
    Log("TD_Get_Suggestions", handle, 0, sent);
    int result;
    {
        std::lock_guard guard(EngineLock());
        result = exports_->GetSuggestions(buffer, &out, handle, kSuggestionsSize);
    }
    suggestions = FromEngineText(output.data(), output.size());
    return result;
}

EngineList EngineAdapter::GetArabicRepeatWords(TD_HANDLE handle, const QString& word, std::int32_t pass,
                                               QChar classChar) {
    const std::string sent = ToEngineText(word);
    // Here a word of exactly the limit passes, unlike in CheckSpell: it is handed over as it is,
    // not copied into a buffer of that size.
    if (sent.size() > static_cast<std::size_t>(kMeaningWordLimit)) return Refused();
    const std::string classText = ToEngineText(QString(classChar));
    // The export takes the class as one char, so a character that does not become exactly one byte
    // is refused.
    if (classText.size() != 1) return Refused();
    if (!Load()) return EngineList{kEngineNotLoaded, true, {}};
    std::vector<char> output(kArabicMeaningsSize, '\0');
    Log("TD_Get_Arabic_Repeat_Words", handle, pass, sent);
    int result;
    {
        std::lock_guard guard(EngineLock());
        result = exports_->GetArabicRepeatWords(handle, sent.c_str(), pass, output.data(), classText[0],
                                                kArabicMeaningsSize);
    }
    return ListOf(result, output);
}

EngineList EngineAdapter::GetEnglishRepeatWords(QString& word, const QString& folder) {
    const std::string sent = ToEngineText(word);
    const QByteArray folderBytes = QFile::encodeName(folder);
    if (sent.size() > static_cast<std::size_t>(kMeaningWordLimit) || folderBytes.size() > kMeaningFolderLimit)
        return Refused();
    if (!Load()) return EngineList{kEngineNotLoaded, true, {}};
    // Room for the blank the engine puts on either side of the word, and its NUL.
    std::vector<char> text(sent.size() + 3 + 1, '\0');
    std::memcpy(text.data(), sent.data(), sent.size());
    std::vector<char> output(kEnglishMeaningsSize, '\0');
    Log("TD_Get_English_Repeat_Words", 0, 0, sent);
    int result;
    {
        std::lock_guard guard(EngineLock());
        result = exports_->GetEnglishRepeatWords(text.data(), output.data(), folderBytes.constData(),
                                                 kEnglishMeaningsSize);
    }
    if (sent != std::string_view(text.data(), strnlen(text.data(), text.size())))
        word = FromEngineText(text.data(), text.size());
    return ListOf(result, output);
}

int EngineAdapter::InitMain() {
    TD_HANDLE handle = 0;
    const int result = Init(&handle);
    if (result == TD_OK) main_ = handle;
    return result;
}

// Needs InitMain first, as the new handle is mapped to main_. The handle is listed before it is
// mapped: if mapping fails, the caller gets the error together with a live handle, which
// ReleaseUser or the destructor still releases. Only a failed Init leaves *handle at 0.
int EngineAdapter::JoinUser(TD_HANDLE* handle) {
    *handle = 0;
    TD_HANDLE second = 0;
    const int result = Init(&second);
    if (result != TD_OK) return result;
    users_.push_back(second);
    *handle = second;
    return MapUser(main_, second);
}

// A handle that is not on the list is ignored, so releasing one twice calls the engine once.
void EngineAdapter::ReleaseUser(TD_HANDLE handle) {
    const auto it = std::find(users_.begin(), users_.end(), handle);
    if (it == users_.end()) return;
    users_.erase(it);
    DeInitUser(handle);
}

void EngineAdapter::ReleaseMain() {
    if (main_ == 0) return;
    // main_ is zeroed before the call, so a second ReleaseMain, such as the destructor's, does
    // nothing.
    const TD_HANDLE handle = main_;
    main_ = 0;
    DeInit(handle);
}

}  // namespace editor
