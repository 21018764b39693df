#include "lexicon/spelling.h"

#include <cstring>

#include "common/lookup_order.h"
#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "platform/cp1256.h"
#include "sornvamber.h"
#include "common/string_helpers.h"
#include "lexicon/user_dictionaries.h"
#include "lexicon/entry_walks.h"
#include "common/word_record.h"

namespace engine {
namespace {

// Room TD_One needs for a found entry's translation and code, which a lookup
// here only tests for.
constexpr int kLookupResult = 2048;
constexpr int kReadingsLooked = 64;  // the readings of a headword the class test reads, at most

unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}
char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// The word of n bytes ends in the lower-case ending, written all in lower or
// all in upper case (or, with anyCase, each letter in either case).
bool EndsWith(const char* word, int n, const char* ending, bool anyCase = false) {
    const int k = static_cast<int>(std::strlen(ending));
    if (n < k) return false;
    const char* tail = word + n - k;
    bool lower = true, upper = true, folded = true;
    for (int i = 0; i < k; ++i) {
        lower = lower && tail[i] == ending[i];
        upper = upper && tail[i] == Upper(ending[i]);
        folded = folded && Fold(tail[i]) == ending[i];
    }
    return anyCase ? folded : (lower || upper);
}
bool BeginsWithNoCase(const char* word, const char* prefix) {
    for (; *prefix != 0; ++word, ++prefix)
        if (Fold(*word) != *prefix) return false;
    return true;
}
// The ending's letter in the case of the letter it replaces.
char LikeCase(char replaced, char lower) {
    return (replaced >= 'A' && replaced <= 'Z') ? Upper(lower) : lower;
}

// The wanted-class test of a found entry: one of its headword's readings has
// the class (not only the last: "slow" is an adjective before it is a verb),
// or is a word whose translation holds '\' with feature 11 '3' outside class 'C'.
bool HasWantedClass(EngineContext& c, const char* entry, char wanted) {
    if (wanted == 0) return true;
    EntryTexts e;
    int guard = 0;
    for (const char* r = LastOwnReading(c, entry); r != nullptr && guard < kReadingsLooked && ReadEntry(c, r, e);
         r = PreviousReading(c, r), ++guard) {
        // A demonstrative ("this", class '3' sub-class 'F') is no adjective here.
        const bool demonstrative = e.code[0] == '3' && e.code[1] == 'F';
        if (!demonstrative && (e.code[0] == wanted || (wanted == kOpenClass && e.code[0] >= '1' && e.code[0] <= '4')))
            return true;
        const char* features = nullptr;
        DecodeFeatureRef(c, e.code, &features);
        if (std::strchr(e.translation, '\\') != nullptr && e.code[0] != 'C' && FeatureChar(features, 11) == '3')
            return true;
    }
    return false;
}

// The main dictionary's answer for the token: its headword equals the token,
// or is the token with an optional hyphen (exactOptional: exactly one byte longer).
bool MainHasToken(EngineContext& c, const char* token, int length, char wanted, bool exactOptional) {
    if (length <= 0) return false;
    const char* entry = FindEntryForWord(c, token, length);
    if (entry == nullptr || !HasWantedClass(c, entry, wanted)) return false;
    EntryTexts e;
    if (!ReadEntry(c, entry, e)) return false;
    const std::size_t n = std::strlen(e.headword);
    const std::size_t L = static_cast<std::size_t>(length);
    if (n == L && CompareFolded(e.headword, token, n) == 0) return true;
    const bool hyphen = std::strchr(e.headword, '-') != nullptr && std::memchr(token, '-', L) == nullptr;
    return hyphen && (exactOptional ? n == L + 1 : L < n);
}

bool KnownInOtherSources(EngineContext& c, const char* word, char wanted) {
    if (c.profLoaded) {
        SwapDictionaries(c);
        const int known = IsKnownWord(c, word, 0, wanted);
        SwapDictionaries(c);
        if (known == 0) return true;
    }
    if (c.userLoaded) {
        char buffer[kWordTokenBuffer];
        int possessive = 0;
        const char* entry = nullptr;
        if (UserListLookup(c, word, buffer, &possessive, &entry) > 0) return true;
    }
    return false;
}

bool Known(EngineContext& c, const char* candidate, char wanted = 0) {
    return IsKnownWord(c, candidate, 1, wanted) == 0;
}

// TD_One on the open instance: true when the word is a headword of the main
// dictionary; headword (kLookupResult bytes) receives it as stored.
bool MainHeadword(EngineContext& c, const char* word, char* headword, const char** entry = nullptr) {
    const int result = LookUpOneWord(0, word, headword, kLookupResult, 1, entry, &c);
    return result == TD_OK || result == TD_ERR_BUFFER;
}

int CheckSpellOpen(EngineContext& c, char* word, int useOtherSources) {
    char token[kWordTokenBuffer];
    const int length = CutWordToken(c, word, token);
    if (MainHasToken(c, token, length, 0, true)) return TD_OK;
    if (useOtherSources) {
        if (c.profLoaded) {
            SwapDictionaries(c);
            const int known = CheckSpellOpen(c, word, 0);
            SwapDictionaries(c);
            if (known == TD_OK) return TD_OK;
        }
        if (c.userLoaded) {
            char buffer[kWordTokenBuffer];
            int possessive = 0;
            const char* entry = nullptr;
            if (UserListLookup(c, word, buffer, &possessive, &entry) > 0) return TD_OK;
        }
    }
    if (length <= 0) return TD_NOT_FOUND;
    uint32_t kind = 0;
    if (AmericanSpelling(c, token, word, &kind)) return TD_OK;
    char stem[kWordTokenBuffer];
    int comparative = 0, ly = 0;
    if (StripComparativeSuffix(c, token, stem, &comparative, &ly, length) &&
        RestoreComparativeBase(c, token, word, stem, comparative, length))
        return TD_OK;
    if (PluralToSingular(token, length) && Known(c, token)) return TD_OK;
    return TD_NOT_FOUND;
}

// Appends ",headword"-style entries: the result holds "," and each suggestion
// followed by ","; one that does not fit whole is left out.
struct SuggestionList {
    char* text;
    std::size_t size;

    bool Holds(const char* headword) const {
        const std::size_t n = std::strlen(headword);
        for (const char* p = std::strstr(text, headword); p != nullptr; p = std::strstr(p + 1, headword))
            if (p > text && p[-1] == ',' && p[n] == ',') return true;
        return false;
    }
    void Add(const char* headword, bool once) {
        if (once && Holds(headword)) return;
        const std::size_t used = std::strlen(text), n = std::strlen(headword);
        if (used + n + 2 > size) return;
        std::memcpy(text + used, headword, n);
        text[used + n] = ',';
        text[used + n + 1] = '\0';
    }
};

void Suggest(EngineContext& c, const char* word, SuggestionList& list) {
    const int n = static_cast<int>(std::strlen(word));
    char form[kWordTokenBuffer];
    std::memcpy(form, word, static_cast<std::size_t>(n) + 1);
    // Every candidate begins with a capital, so that entries of either case take it.
    form[0] = Upper(form[0]);
    char candidate[kWordTokenBuffer];
    char headword[kLookupResult];
    const auto tryCandidate = [&](bool once) {
        if (MainHeadword(c, candidate, headword)) list.Add(headword, once);
    };
    for (int i = n - 1; i >= 1; --i) {
        if (form[i - 1] == form[i]) continue;
        std::memcpy(candidate, form, static_cast<std::size_t>(n) + 1);
        candidate[i - 1] = form[i];
        candidate[i] = form[i - 1];
        tryCandidate(false);
    }
    for (int i = n - 1; i >= 0; --i) {
        std::memcpy(candidate, form, static_cast<std::size_t>(i));
        std::memcpy(candidate + i, form + i + 1, static_cast<std::size_t>(n - i));
        tryCandidate(true);
    }
    static const char kInserted[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-";
    for (int i = n; i >= 0; --i) {
        for (const char* letter = kInserted; *letter != 0; ++letter) {
            std::memcpy(candidate, form, static_cast<std::size_t>(i));
            candidate[i] = *letter;
            std::memcpy(candidate + i + 1, form + i, static_cast<std::size_t>(n - i) + 1);
            tryCandidate(true);
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (letter == form[i]) continue;
            std::memcpy(candidate, form, static_cast<std::size_t>(n) + 1);
            candidate[i] = letter;
            tryCandidate(true);
        }
    }
}

}  // namespace

int IsKnownWord(EngineContext& context, const char* word, int useOtherSources, char wantedClass) {
    if (word == nullptr) return TD_NOT_FOUND;
    while (*word == ' ') ++word;
    char token[kWordTokenBuffer];
    const int length = CutWordToken(context, word, token);
    if (MainHasToken(context, token, length, wantedClass, false)) return TD_OK;
    if (!useOtherSources) return TD_NOT_FOUND;
    return KnownInOtherSources(context, word, wantedClass) ? TD_OK : TD_NOT_FOUND;
}

int AmericanSpelling(EngineContext& c, char* word, char* text, uint32_t* kind) {
    if (kind) *kind = 0;
    if (word == nullptr || text == nullptr) return 0;
    const int n = static_cast<int>(std::strlen(word));
    if (n >= kWordTokenBuffer) return 0;
    char kept[kWordTokenBuffer];
    std::memcpy(kept, word, static_cast<std::size_t>(n) + 1);
    const auto restore = [&] { std::memcpy(word, kept, static_cast<std::size_t>(n) + 1); };
    // The shortened word goes after `blanks` leading blanks, filling the word's length.
    const auto patchShortened = [&](int blanks) {
        std::memset(text, ' ', static_cast<std::size_t>(blanks));
        std::memcpy(text + blanks, word, static_cast<std::size_t>(n - blanks));
    };

    if (n >= 9 && EndsWith(kept, n, "sation")) {
        word[n - 6] = LikeCase(kept[n - 6], 'z');
        if (Known(c, word)) return text[n - 6] = word[n - 6], 1;
        restore();
    }
    if (n >= 9 && EndsWith(kept, n, "ouring", true)) {
        std::memmove(word + n - 5, kept + n - 4, 5);  // the 'u' goes
        if (Known(c, word)) {
            std::memcpy(text + n - 6, word + n - 6, 5);
            text[n - 1] = ' ';
            return 1;
        }
        restore();
    }
    if (n >= 5 && (EndsWith(kept, n, "ised") || EndsWith(kept, n, "ises"))) {
        word[n - 3] = LikeCase(kept[n - 3], 'z');
        if (Known(c, word)) return text[n - 3] = word[n - 3], 1;
        restore();
    }
    if (n >= 4 && EndsWith(kept, n, "ise")) {
        word[n - 2] = LikeCase(kept[n - 2], 'z');
        if (Known(c, word)) return text[n - 2] = word[n - 2], 1;
        restore();
    }
    if (n >= 4 && EndsWith(kept, n, "our")) {
        std::memmove(word + n - 2, kept + n - 1, 2);  // the 'u' goes
        if (Known(c, word)) return patchShortened(1), 1;
        restore();
    }
    // "un", "non" and "dis" negate an adjective (غير أمين, غير زراعي). Before
    // a verb or a noun they reverse it ("disconnect", "discomfort"), which the
    // base alone would turn into its opposite: such a word gets no reading
    // from the base.
    struct Negation {
        const char* prefix;
        int length;
        uint32_t mark;
    };
    for (const Negation& neg : {Negation{"un", 2, WF2_PREFIX_UN}, Negation{"non", 3, WF2_PREFIX_UN},
                                Negation{"dis", 3, WF2_PREFIX_DIS}}) {
        if (n < neg.length + 3 || !BeginsWithNoCase(kept, neg.prefix)) continue;
        std::memmove(word, kept + neg.length, static_cast<std::size_t>(n - neg.length + 1));
        if (Known(c, word, '3')) {
            std::memset(text, ' ', static_cast<std::size_t>(neg.length));
            if (kind) *kind = neg.mark;
            return 1;
        }
        restore();
    }
    if (n >= 6 && EndsWith(kept, n, "mme")) {
        word[n - 2] = '\0';
        if (Known(c, word)) return patchShortened(2), 1;
        restore();
    }
    if (n >= 7 && EndsWith(kept, n, "mmes")) {
        word[n - 3] = kept[n - 1];  // "mmes" becomes "ms"
        word[n - 2] = '\0';
        if (Known(c, word)) return patchShortened(2), 1;
        restore();
    }
    return 0;
}

int StripComparativeSuffix(EngineContext&, const char* word, char* stem, int* kind, int* ly, int length) {
    if (kind) *kind = 0;
    if (ly) *ly = 0;
    if (stem) stem[0] = '\0';
    if (word == nullptr || stem == nullptr || length <= 3 || length >= kWordTokenBuffer) return 0;
    static const struct {
        const char* ending;
        int kind;
        bool ly;
    } kEndings[] = {{"ier", 10, false}, {"er", 2, false}, {"iest", 12, false},
                    {"est", 6, false},  {"lly", 8, true}, {"ly", 4, true}};
    for (const auto& e : kEndings) {
        const int k = static_cast<int>(std::strlen(e.ending));
        if (std::strncmp(word + length - k, e.ending, static_cast<std::size_t>(k)) != 0) continue;
        std::memcpy(stem, word, static_cast<std::size_t>(length - k));
        stem[length - k] = '\0';
        if (kind) *kind = e.kind;
        if (ly) *ly = e.ly ? 1 : 0;
        return 1;
    }
    return 0;
}

int RestoreComparativeBase(EngineContext& c, char* token, char* text, const char* stem, int kind, int) {
    if (token == nullptr || text == nullptr || stem == nullptr || stem[0] == '\0') return 0;
    const std::size_t s = std::strlen(stem);
    if (s + 2 >= static_cast<std::size_t>(kWordTokenBuffer)) return 0;
    char kept[kWordTokenBuffer];
    CopyText(kept, sizeof kept, token);
    std::memcpy(token, stem, s + 1);
    if (kind == 10 || kind == 12) {
        token[s] = 'y';
        token[s + 1] = '\0';
    }
    // Writes the letters and then the blanks over the word from the stem's end.
    const auto patch = [&](const char* letters, int blanks) {
        const std::size_t k = std::strlen(letters);
        std::memcpy(text + s, letters, k);
        std::memset(text + s + k, ' ', static_cast<std::size_t>(blanks));
        return 1;
    };
    if (Known(c, token, '3')) {
        switch (kind) {
            case 2:
            case 4: return patch("", 2);
            case 10: return patch("y", 2);
            case 12: return patch("y", 3);
            case 6:
            case 8: return patch("", 3);
            default: break;
        }
    }
    const auto withLetter = [&](char letter) {
        std::memcpy(token, stem, s);
        token[s] = letter;
        token[s + 1] = '\0';
        return Known(c, token, '3');
    };
    if (kind == 8 && withLetter('l')) return patch("l", 2);
    if (kind == 6 && withLetter('e')) return patch("e", 2);
    if (kind == 4 && withLetter('l')) return patch("l", 1);
    if (kind == 2 && withLetter('e')) return patch("e", 1);
    // A short vowel before a doubled consonant: "bigger", "hottest" are "big", "hot".
    if ((kind == 2 || kind == 6) && s >= 3 && stem[s - 1] == stem[s - 2] &&
        std::strchr("bdgmnpt", stem[s - 1]) != nullptr && std::strchr("aeiou", stem[s - 3]) != nullptr) {
        std::memcpy(token, stem, s - 1);
        token[s - 1] = '\0';
        if (Known(c, token, '3')) {
            std::memset(text + s - 1, ' ', kind == 2 ? 3 : 4);
            return 1;
        }
    }
    CopyText(token, kWordTokenBuffer, kept);
    return 0;
}

int PluralToSingular(char* token, int length) {
    if (token == nullptr || length < 3 || !plat::IsCharAlpha1256(U(token[0]))) return 0;
    const char last = token[length - 1];
    if (last != 's' && last != 'S') return 0;
    if (EndsWith(token, length, "ies", true)) {
        token[length - 3] = LikeCase(token[length - 3], 'y');
        token[length - 2] = '\0';
    } else if (EndsWith(token, length, "ves", true)) {
        token[length - 3] = LikeCase(token[length - 3], 'f');
        token[length - 2] = LikeCase(token[length - 2], 'e');
        token[length - 1] = '\0';
    } else if (EndsWith(token, length, "hes", true) || EndsWith(token, length, "ses", true) ||
               EndsWith(token, length, "xes", true)) {
        token[length - 2] = '\0';
    } else {
        token[length - 1] = '\0';
    }
    return 1;
}

// The prefixes split off a word, in the order they are tried.
constexpr const char* kWordPrefixes[] = {"pre", "semi", "un", "multi", "re", "non", "sub", "anti"};
constexpr std::size_t kLongestWordPrefix = [] {
    std::size_t longest = 0;
    for (const char* prefix : kWordPrefixes) {
        std::size_t n = 0;
        while (prefix[n] != '\0') ++n;
        if (n > longest) longest = n;
    }
    return longest;
}();

bool IsWordPrefix(const char* headword, std::size_t length) {
    if (headword == nullptr || length > kLongestWordPrefix) return false;
    for (const char* prefix : kWordPrefixes)
        if (std::strlen(prefix) == length && std::memcmp(headword, prefix, length) == 0) return true;
    return false;
}

int StripWordPrefix(EngineContext& c, char* text, char* token) {
    if (text == nullptr || token == nullptr) return 0;
    char headword[kLookupResult];
    for (const char* prefix : kWordPrefixes) {
        if (!BeginsWithNoCase(text, prefix)) continue;
        const std::size_t p = std::strlen(prefix);
        const char* start = text + p;
        const char* blank = std::strchr(start, ' ');
        std::size_t n = blank != nullptr ? static_cast<std::size_t>(blank - start) : std::strlen(start);
        if (n >= 50) return 0;
        char rest[50];
        std::memcpy(rest, start, n);
        while (n > 0 && IsPunctuationChar(U(rest[n - 1]))) --n;
        rest[n] = '\0';
        // The rest is a word of an open class ("unthis" is no "not this").
        const char* entry = nullptr;
        if (n == 0 || !MainHeadword(c, rest, headword, &entry) || entry == nullptr ||
            !HasWantedClass(c, entry, kOpenClass))
            return 0;
        // The prefix's entry stands before a noun only (إعادة انتخاب). Before
        // a verb or an adjective it would be lost and leave the bare word,
        // which says the opposite ("unplug", "anticompetitive") or loses the
        // repetition ("repaint"): such a word is left as it is written ("un"
        // and "non" before an adjective are the negation retries' words).
        // The rest is the noun's headword itself, of one Arabic word: an
        // inflected form ("preheats", "readjustments") hides the verb it may
        // be, and a noun of several words ("returner" عامل المخرطة) leaves no
        // place for the prefix's word.
        if (std::strcmp(prefix, "un") == 0 || n < 3 || strcasecmp(headword, rest) != 0 ||
            !HasWantedClass(c, entry, '1') || HasWantedClass(c, entry, '2') || HasWantedClass(c, entry, '3'))
            return 0;
        EntryTexts noun;
        if (!ReadEntry(c, entry, noun) || noun.translation == nullptr || std::strchr(noun.translation, ' ') != nullptr)
            return 0;
        if (std::strlen(token) > p) token[p] = '\0';
        return 1;
    }
    const std::size_t n = std::strlen(token);
    if (n <= 3 || !IsLatinLetter(U(token[0])) || !EndsWith(token, static_cast<int>(n), "ish", true)) return 0;
    char stem[kWordTokenBuffer];
    if (n - 3 >= sizeof stem) return 0;
    std::memcpy(stem, token, n - 3);
    stem[n - 3] = '\0';
    const char* entry = nullptr;
    if (!MainHeadword(c, stem, headword, &entry)) return 0;
    EntryTexts e;
    if (entry != nullptr && ReadEntry(c, entry, e) && e.code[0] == '2') {
        // A verb stem needs a further reading written as typed ("tallish" is no verb form).
        EntryTexts after;
        if (!ReadEntry(c, e.next, after) || std::strcmp(after.headword, stem) != 0) return 0;
    }
    token[n - 3] = '\0';
    return 1;
}

}  // namespace engine

using namespace engine;

namespace {

// Runs the spelling work on the locked instance with its dictionary image
// locked; TD_ERR_HANDLE or TD_ERR_NO_DICTIONARY when there is none.
template <typename Work>
int WithDictionary(TD_HANDLE handle, Work work) {
    InstanceLock lock(handle);
    if (!lock) return TD_ERR_HANDLE;
    EngineContext& c = *lock.get();
    if (!c.mainLoaded) return TD_ERR_NO_DICTIONARY;
    plat::BlockLockGuard image(c.mainImageBlock);
    if (!image) {
        c.mainLoaded = 0;
        return TD_ERR_NO_DICTIONARY;
    }
    return work(c);
}

}  // namespace

int engine::CheckSpelling(TD_HANDLE handle, char* word, int32_t useOtherSources) {
    return WithDictionary(handle, [&](EngineContext& c) {
        return word != nullptr ? CheckSpellOpen(c, word, useOtherSources) : TD_NOT_FOUND;
    });
}

int engine::SpellingSuggestions(char* word, char** result, TD_HANDLE handle, int32_t resultSize) {
    char* out = result != nullptr ? *result : nullptr;
    if (out == nullptr || resultSize < 2) return TD_ERR_BUFFER;
    std::memcpy(out, ",", 2);
    return WithDictionary(handle, [&](EngineContext& c) {
        // Suggestions are for words shorter than a word token; a longer text gets none.
        if (word == nullptr || word[0] == '\0' || std::strlen(word) >= static_cast<std::size_t>(kWordTokenMax))
            return TD_OK;
        SuggestionList list{out, static_cast<std::size_t>(resultSize)};
        Suggest(c, word, list);
        return TD_OK;
    });
}
