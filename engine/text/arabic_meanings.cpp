// TD_Get_Arabic_Repeat_Words: the Arabic meanings of an English word for one
// word class. The word is found (directly or, searching further, in the
// specialised dictionary, the user list or through the English morphology),
// its reading of the class is taken and run through the whole pipeline as a
// one-word sentence with alternatives on, so the answer is the word's Arabic
// text with all its senses as an alternative group.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "generate/agreement.h"
#include "generate/pronoun_forms.h"
#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "lexicon/codes.h"
#include "lexicon/entry_walks.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "lexicon/user_dictionaries.h"
#include "platform/handles.h"
#include "sornvamber.h"
#include "common/string_helpers.h"
#include "text/sentence_driver.h"
#include "tokenise/chain.h"
#include "lexicon/spelling.h"
#include "tokenise/multiword.h"
#include "tokenise/predicates.h"
#include "tokenise/record_fill.h"

namespace engine {
namespace {

constexpr std::size_t kMeaningsWorkBlock = 2024;
constexpr std::int32_t kMeaningsCapacity = 1000;
constexpr int kWordRecord = 100;
constexpr int kAnalyseOneWord = 4;
constexpr int kWordCopy = 100;

unsigned char Fold(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + 32) : b;
}

// The entry's headword equals the token, or is one character longer and
// holds a '-' where the token holds none.
bool HeadwordFits(const char* headword, const char* token) {
    const std::size_t h = std::strlen(headword), t = std::strlen(token);
    if (h == t) {
        for (std::size_t i = 0; i < t; ++i)
            if (Fold(headword[i]) != Fold(token[i])) return false;
        return true;
    }
    if (h != t + 1) return false;
    for (std::size_t i = 0, j = 0; i < h; ++i) {
        if (headword[i] == '-' && (j >= t || token[j] != '-')) continue;
        if (j >= t || Fold(headword[i]) != Fold(token[j])) return false;
        ++j;
    }
    return true;
}

// The entry of the token when its headword fits it, else null.
const char* ExactEntry(const EngineContext& c, const char* token) {
    const char* entry = FindEntryForWord(c, token, static_cast<int>(std::strlen(token)));
    EntryTexts e;
    return entry != nullptr && ReadEntry(c, entry, e) && HeadwordFits(e.headword, token) ? entry : nullptr;
}

char ClassOf(const char* code) { return code != nullptr ? code[0] : '\0'; }
char CodeAt(const char* code, int i) {
    for (int k = 0; k < i; ++k)
        if (code[k] == '\0') return '\0';
    return code[i];
}

struct Search {
    const char* entry = nullptr;
    bool restoredEnding = false;  // found through a comparative or -ly ending
    bool lyEnding = false;
    bool plural = false;
    std::uint32_t prefixKind = 0;  // WF2_PREFIX_UN or WF2_PREFIX_DIS
};

// The one-word sentence of the listed entry, run through the pipeline; its
// Arabic goes into result followed by two NULs.
void ListEntry(EngineContext& c, const EntryTexts& e, const Search& s, std::uint32_t flags2, bool adverb,
               char* result, std::size_t size) {
    WordRecord& head = c.words[0];
    RecordReset(c, 0);
    head.code = c.defaultCode;
    head.features = c.defaultFeatures;
    head.prev = -1;
    head.next = kWordRecord;
    c.sentenceHead = 0;
    c.nextFreeRecord = 0;
    WordRecord& w = c.words[kWordRecord];
    std::memset(&w, 0, sizeof w);
    RecordReset(c, kWordRecord);
    w.prev = 0;
    w.sourceText = e.headword;
    w.currentText = e.translation;
    w.code = adverb ? c.builtInCodes.code41 : e.code;
    DecodeFeatureRef(c, w.code, &w.features);
    w.flags2 = flags2;
    w.wordSource = c.lookupSource;
    const bool firstOnly = s.plural && std::strchr(e.translation, ';') != nullptr;
    w.formLength = static_cast<std::uint8_t>(SelectTranslationForm(c, kWordRecord, firstOnly ? 1 : 0));
    c.sentenceStart = 0;
    const int end = BuildAlternativeSenses(c, kWordRecord);
    if (!IsRecordIndex(end)) return;
    RecordReset(c, end);
    c.words[end].code = c.defaultCode;
    c.words[end].features = c.defaultFeatures;
    c.words[end].prev = kWordRecord;
    c.words[end].next = -1;
    w.next = end;
    w.grammarRecord = GrammarRecordOf(w.code, c);
    if (s.lyEnding) w.flags2 = WF2_LY_ADVERB;
    SetVerbAgreement(c, '1', '1', '1', '3', kWordRecord);
    c.sentenceMarks[0] = '1';
    c.sentenceMarks[1] = '1';
    c.sentenceMarks[2] = '3';
    c.sentenceMarks[3] = FeatureChar(w.features, 5);
    c.restoreSavedAgreement = 1;
    UseSentenceStages(c);
    char* text = TranslateChunk(c, kAnalyseOneWord);
    if (text == nullptr) return;
    std::size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == ' ') --n;
    if (n == 0 || size < 3) return;
    if (n > size - 2) n = size - 2;
    std::memcpy(result, text, n);
    result[n] = '\0';
    result[n + 1] = '\0';
}

// A pronoun alone has no verb to carry it and no word to attach to, so the
// pipeline would write nothing or a bare suffix: its meanings are its forms.
// The record's entries tell free texts from attached ones; a subject pronoun
// lists its free forms, another one its attached forms behind a tatweel, and
// one that can be an object adds its free object form (iyya and the suffix).
void ListPronounForms(const EngineContext& c, const EntryTexts& e, char* result, std::size_t size) {
    constexpr char kTatweel = '\xDC';
    constexpr char kIyya[] = "\xC5\xED\xC7";  // إيا
    const unsigned char* record = GrammarRecordOf(e.code, c);
    const char* entries[kPronounEntriesMax] = {};
    const int count = record != nullptr ? ReadPronounEntries(c, record, entries) : 0;
    const char type = count > 0 ? static_cast<char>(record[0]) : '0';
    auto heldAs = [&](const std::string& text, char kind) {
        for (int i = 0; i < count; ++i)
            if (entries[i][0] == kind && text == entries[i] + 3) return true;
        return false;
    };
    std::string list, objects;
    auto add = [](std::string& to, const std::string& item) {
        if (item.empty() || ("," + to).find("," + item + ",") != std::string::npos) return;
        to += item;
        to += ',';
    };
    for (const char* p = e.translation; *p != '\0';) {
        const char* comma = std::strchr(p, ',');
        const std::string part = comma ? std::string(p, static_cast<std::size_t>(comma - p)) : std::string(p);
        p = comma ? comma + 1 : p + part.size();
        const bool attached = heldAs(part, '1') && (type != '0' || !heldAs(part, '2'));
        if (!attached) {
            add(list, part);
        } else if (type != '0') {
            add(list, kTatweel + part);
            // The object form of "me" takes the possessive suffix: إياي.
            if (type == '1' || type == '3') add(objects, kIyya + (part == "\xE4\xED" ? std::string("\xED") : part));
        }
    }
    list += objects;
    if (!list.empty()) list.pop_back();
    if (list.empty() || size < 3) return;
    const std::size_t n = std::min(list.size(), size - 2);
    std::memcpy(result, list.data(), n);
    result[n] = '\0';
    result[n + 1] = '\0';
}

}  // namespace
}  // namespace engine

using namespace engine;

extern "C" TD_API int TD_Get_Arabic_Repeat_Words(TD_HANDLE handle, const char* word, int32_t searchFurther,
                                                 char* result, char classChar, int32_t resultSize) {
    char copy[kWordCopy];
    CopyText(copy, sizeof copy, word ? word : "");
    InstanceLock lock(handle);
    if (!lock) return TD_ERR_HANDLE;
    EngineContext& c = *lock.get();
    c.theme = nullptr;
    if (!c.mainLoaded) return TD_ERR_NO_DICTIONARY;
    c.inParagraph = 0;
    if (result == nullptr || resultSize <= 0) return TD_NOT_FOUND;
    plat::BlockLockGuard image(c.mainImageBlock);
    if (!image) return TD_ERR_NO_DICTIONARY;
    const std::unique_ptr<char, decltype(&std::free)> block(static_cast<char*>(std::calloc(kMeaningsWorkBlock, 1)),
                                                           &std::free);
    if (!block) return TD_ERR_MEMORY;
    c.workBuffer = block.get();
    c.outCursor = block.get() + 1;
    c.scratchCursor = c.callerOutput = result;
    c.outCapacity = kMeaningsCapacity;
    // Nothing may point into the block once the call returns.
    struct Leave {
        EngineContext& c;
        ~Leave() {
            c.workBuffer = nullptr;
            c.outCursor = nullptr;
        }
    } leave{c};

    char token[kWordTokenBuffer];
    CutWordToken(c, copy, token);
    Search s;
    c.lookupSource = 0;
    s.entry = ExactEntry(c, token);
    bool swapped = false;
    if (s.entry == nullptr && !searchFurther) return TD_NOT_FOUND;
    if (s.entry == nullptr && c.profLoaded) {
        // A word the specialised dictionary lists is taken from it.
        SwapDictionaries(c);
        s.entry = ExactEntry(c, token);
        if (s.entry != nullptr) {
            swapped = true;
            c.lookupSource = 2;
        } else {
            SwapDictionaries(c);
        }
    }
    struct Unswap {
        EngineContext& c;
        bool& swapped;
        ~Unswap() {
            if (swapped) SwapDictionaries(c);
        }
    } unswap{c, swapped};
    if (s.entry == nullptr) {
        char buffer[kWordTokenBuffer];
        int possessive = 0;
        const char* user = nullptr;
        if (UserListLookup(c, copy, buffer, &possessive, &user) > 0 && user != nullptr) s.entry = user;
    }
    if (s.entry == nullptr) {
        std::uint32_t kind = 0;
        if (AmericanSpelling(c, token, copy, &kind)) {
            s.prefixKind = kind;
            const char* patched = copy;
            while (*patched == ' ') ++patched;
            CutWordToken(c, patched, token);
            s.entry = ExactEntry(c, token);
            if (s.entry == nullptr) return 0;
        }
        char stem[kWordTokenBuffer];
        int ending = 0, ly = 0;
        const int length = static_cast<int>(std::strlen(token));
        if (StripComparativeSuffix(c, token, stem, &ending, &ly, length)) {
            s.lyEnding = ly != 0;
            if (RestoreComparativeBase(c, token, copy, stem, ending, length)) {
                s.restoredEnding = true;
                s.entry = ExactEntry(c, token);
                if (s.entry == nullptr) return 0;
            }
        }
        if (PluralToSingular(token, static_cast<int>(std::strlen(token))) && s.entry == nullptr) {
            s.entry = ExactEntry(c, token);
            if (s.entry == nullptr) return 0;
            s.plural = true;
        }
    }
    if (s.entry == nullptr) return TD_NOT_FOUND;

    // The listing: from the word's own last reading back over its readings.
    const char* entry = c.lookupSource == 1 ? s.entry : LastOwnReading(c, s.entry);
    EntryTexts e;
    if (entry == nullptr || !ReadEntry(c, entry, e)) return TD_NOT_FOUND;
    const char cls = ClassOf(e.code);
    int count = CodeAt(e.code, 4) > '0' ? CodeAt(e.code, 4) - '0' : 1;
    const bool adjectiveBase = s.restoredEnding && (cls == '3' || std::strchr(e.translation, '\\') != nullptr);
    if (adjectiveBase || cls == '7' || cls == '9') count = 1;
    const bool asAdverb = adjectiveBase && s.lyEnding;
    c.options = TD_PARA_ALTERNATIVES | TD_PARA_ABBREVIATIONS | TD_PARA_PROPER_NOUNS;

    char wanted = classChar;
    bool verbTaken = false;
    for (int i = 0; i < count && entry != nullptr; ++i) {
        if (!ReadEntry(c, entry, e)) break;
        // An -ly form of an adjective is that adjective's adverb from here on.
        const char* code = asAdverb ? c.builtInCodes.code41 : e.code;
        const char* features = nullptr;
        DecodeFeatureRef(c, code, &features);
        const char k = ClassOf(code), sub = CodeAt(code, 1);
        const char f5 = FeatureChar(features, 5);
        std::uint32_t flags2 = s.prefixKind;
        bool listed = false, decided = false;
        if (k == '2' && FeatureChar(features, 11) == '1' && !verbTaken) {
            const bool un = s.prefixKind == WF2_PREFIX_UN;
            if (wanted == '2') {
                decided = true;
                listed = !un;
                flags2 = WF2_SUB8_MARK;
            } else if (wanted == '3' && f5 != '3') {
                decided = listed = true;
            } else if (wanted == '1' && f5 == '3' && !un) {
                decided = listed = true;
            }
        }
        if (!decided) {
            if (k == wanted) {
                listed = true;
            } else if (wanted == '0' && k > '5' && k != '7') {
                listed = true;
                wanted = k;
            }
        }
        if (sub == 'X' || sub == 'Y' || sub == 'Z') listed = false;
        if (listed) {
            if (k == '2' && flags2 == WF2_SUB8_MARK) verbTaken = true;
            if (k == '7')
                ListPronounForms(c, e, result, static_cast<std::size_t>(resultSize));
            else
                ListEntry(c, e, s, flags2, asAdverb, result, static_cast<std::size_t>(resultSize));
            break;
        }
        entry = c.lookupSource == 1 ? nullptr : PreviousEntry(c, entry);
    }
    return TD_NOT_FOUND;
}
