#include "lexicon/senses.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/user_dictionaries.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "common/word_record.h"

namespace engine {
namespace {

constexpr int kMaxAlternatives = 5;
// From the second sense on, building stops after a record at this index or
// above, so that a side chain leaves room for the rest of the sentence.
constexpr int kAlternativesStop = kChainRecordLimit - kMaxAlternatives;
constexpr int kFormLengthMax = 255;
constexpr char kPreferenceSection[] = "WORDS";

char ClassOf(const WordRecord& w) {
    return w.code != nullptr ? w.code[0] : 0;
}
char SubClassOf(const char* code) {
    return code != nullptr && code[0] != 0 ? code[1] : 0;
}


bool IsArabicByte(const char* text) {
    return static_cast<unsigned char>(text[0]) >= 127;
}

// Exchanges the main and the specialised dictionary for the life of the
// object when the word came from the specialised one. Restore() ends it early.
class DictionaryExchange {
  public:
    DictionaryExchange(EngineContext& context, const WordRecord& w)
        : context_(context), active_(w.wordSource == 2) {
        if (active_) Exchange();
    }
    ~DictionaryExchange() { Restore(); }
    DictionaryExchange(const DictionaryExchange&) = delete;
    DictionaryExchange& operator=(const DictionaryExchange&) = delete;
    void Restore() {
        if (active_) Exchange();
        active_ = false;
    }

  private:
    void Exchange() { SwapDictionaries(context_); }
    EngineContext& context_;
    bool active_;
};

struct Sense {
    const char* translation = nullptr;
    const char* code = nullptr;
};

// The SenseList of a code: its first pair, its sense count and the end of the
// entry area, which every pair must lie inside.
struct SenseList {
    const char* first = nullptr;
    const char* areaEnd = nullptr;
    int count = 0;

    // The pair after the one at p; the list was checked to hold count pairs.
    static const char* After(const char* p) {
        p += std::strlen(p) + 1;
        return p + std::strlen(p) + 1;
    }
    Sense At(const char* p) const { return {p, p + std::strlen(p) + 1}; }
    // Sense n (1-based), n within the count.
    Sense Number(int n) const {
        const char* p = first;
        for (int i = 1; i < n; ++i) p = After(p);
        return At(p);
    }
};

// One NUL-terminated text at p inside [p, end); the position after it, or nullptr.
const char* TextEnd(const char* p, const char* end) {
    if (p >= end) return nullptr;
    const void* nul = std::memchr(p, 0, size_t(end - p));
    return nul != nullptr ? static_cast<const char*>(nul) + 1 : nullptr;
}

// Opens the code's SenseList. A list that would need more pairs than the area
// holds, or an offset past the area, is absent. With arabicOnly a list whose
// first translation is not Arabic is absent too (*notArabic tells that case).
bool OpenSenseList(const EngineContext& context, const char* code, bool arabicOnly, SenseList* out,
                   bool* notArabic = nullptr) {
    if (notArabic != nullptr) *notArabic = false;
    const int32_t offset = DecodeSenseListRef(code);
    const char* begin = nullptr;
    const char* end = nullptr;
    if (offset < 0 || !EntryArea(context, &begin, &end) || offset >= end - begin) return false;
    const char* first = begin + offset;
    // The first pair tells the count; every pair up to it must end inside the area.
    const char* p = first;
    const char* firstCode = nullptr;
    int count = 1;
    for (int i = 0; i < count; ++i) {
        const char* codeStart = TextEnd(p, end);
        if (codeStart == nullptr) return false;
        const char* next = TextEnd(codeStart, end);
        // A pair needs at least a class and a sub-class: zero fill is no pair.
        if (next == nullptr || next - codeStart < 3) return false;
        if (i == 0) {
            firstCode = codeStart;
            if (strnlen(firstCode, 5) < 5) return false;  // no count digit
            const int digit = static_cast<unsigned char>(firstCode[4]) - '0';
            if (digit < 0) return false;
            count = digit > 1 ? digit : 1;
        }
        p = next;
    }
    if (arabicOnly && !IsArabicByte(first)) {
        if (notArabic != nullptr) *notArabic = true;
        return false;
    }
    *out = {first, end, count};
    return true;
}

WordRecord* Record(EngineContext& context, int word) {
    return IsRecordIndex(word) ? &context.words[word] : nullptr;
}

size_t FormLengthOf(const char* text) {
    const size_t n = strnlen(text, kFormLengthMax + 1);
    return n > kFormLengthMax ? kFormLengthMax : n;
}

// Puts a sense into a word: text, code, its features and the form length. A
// noun written in the first of its forms (the plural: "ten floors") keeps
// that form in its new sense (عشرة طوابق).
void Install(EngineContext& context, int word, const Sense& sense, int firstFormOnly) {
    WordRecord& w = context.words[word];
    const bool plural = (w.flags2 & WF2_SEMICOLON_FORMS) && !(w.flags2 & WF2_SECOND_FORM);
    w.currentText = sense.translation;
    w.code = sense.code;
    DecodeFeatureRef(context, sense.code, &w.features);
    w.formLength = uint8_t(SelectTranslationForm(context, word, firstFormOnly || plural));
}

// Walks an AlternativeSenses chain: the records from head through their next
// links, each a valid record, never more than the array holds.
template <typename Visit>
int WalkAlternatives(EngineContext& context, int head, Visit visit) {
    int r = head;
    for (int steps = 0; r > 0 && IsRecordIndex(r) && steps < kWordRecordCount; ++steps) {
        if (visit(r)) return r;
        r = context.words[r].next;
    }
    return 0;
}

// A record or sense matches SelectSenseWithFeature's value v.
bool FeatureMatches(const char* code, const char* features, char v, int bySubClass) {
    if (bySubClass) return SubClassOf(code) == v;
    const char f5 = FeatureChar(features, 5);
    return f5 != 0 && (f5 == v || f5 == char(v + 2));
}

// Exchanges the sense fields of two records; each side's features follow its code.
void ExchangeSense(EngineContext& context, WordRecord& a, WordRecord& b) {
    std::swap(a.sourceText, b.sourceText);
    std::swap(a.currentText, b.currentText);
    std::swap(a.formLength, b.formLength);
    std::swap(a.code, b.code);
    std::swap(a.grammarRecord, b.grammarRecord);
    DecodeFeatureRef(context, a.code, &a.features);
    DecodeFeatureRef(context, b.code, &b.features);
}

// Copies a chosen alternative into the word.
void TakeAlternative(EngineContext& context, WordRecord& w, const WordRecord& alt) {
    w.sourceText = alt.sourceText;
    w.currentText = alt.currentText;
    w.formLength = alt.formLength;
    w.code = alt.code;
    DecodeFeatureRef(context, w.code, &w.features);
    w.grammarRecord = alt.grammarRecord;
}

enum class FeatureSearch { Change, Find };

// SelectSenseWithFeature and FindSenseWithFeature share the search.
int SenseWithFeature(EngineContext& context, char v, int word, int bySubClass, FeatureSearch mode) {
    WordRecord* w = Record(context, word);
    if (w == nullptr || w->code == nullptr) return 0;
    if (!bySubClass && (ClassOf(*w) != '2' || FeatureMatches(w->code, w->features, v, 0))) return 0;

    if (w->alternativesHead != 0) {
        const int found = WalkAlternatives(context, w->alternativesHead, [&](int r) {
            const WordRecord& alt = context.words[r];
            return alt.code != nullptr && FeatureMatches(alt.code, alt.features, v, bySubClass);
        });
        if (found != 0 && mode == FeatureSearch::Change) ExchangeSense(context, *w, context.words[found]);
        return found;
    }

    DictionaryExchange exchange(context, *w);
    SenseList list;
    if (!OpenSenseList(context, w->code, true, &list)) return 0;
    const char* p = list.first;
    for (int n = 1; n <= list.count; ++n, p = SenseList::After(p)) {
        const Sense sense = list.At(p);
        const char* features = nullptr;
        DecodeFeatureRef(context, sense.code, &features);
        if (!FeatureMatches(sense.code, features, v, bySubClass)) continue;
        if (mode == FeatureSearch::Find) return static_cast<unsigned char>(FeatureChar(features, 5));
        const bool letImperative =
            n > 1 && w->sourceText != nullptr && std::strcmp(w->sourceText, "let") == 0 && (w->flags & WF_IMPERATIVE);
        w->currentText = sense.translation;
        w->code = sense.code;
        w->features = features;
        w->formLength = uint8_t(FormLengthOf(sense.translation));
        if (letImperative) {
            // "let" as an imperative with another sense conjugates by its own table entry.
            constexpr int kLetImperativeSlot = 0x2D;
            if (const uint8_t* record = GrammarTableRecord(context, data::kIndexVerbTable, kLetImperativeSlot))
                w->grammarRecord = record;
        } else {
            w->grammarRecord = GrammarRecordOf(sense.code, context);
        }
        return 1;
    }
    return 0;
}

// Whether the word's class and code length allow a side chain of senses.
bool ClassTakesAlternatives(const WordRecord& w) {
    const char sub = SubClassOf(w.code);
    const size_t length = std::strlen(w.code);
    const bool plainSub = sub != '3' && sub != '5';
    switch (ClassOf(w)) {
        case '1':
            return length <= 19 || plainSub;
        case '3':
            return length <= 13 || plainSub;
        case '2':
            return sub != '8' && plainSub;
        case '4':
        case '5':
        case '6':
        case '8':
        case 'E':
            return true;
        default:
            return false;
    }
}

// Fills record r as an alternative of word k holding the sense.
void FillAlternative(EngineContext& context, int k, int r, const Sense& sense) {
    const WordRecord& w = context.words[k];
    WordRecord& alt = context.words[r];
    ResetStageFields(alt);
    alt.sourceText = w.sourceText;
    alt.flags = w.flags;
    alt.flags2 = w.flags2;
    alt.flags3 = w.flags3;
    alt.wordSource = w.wordSource;
    alt.currentText = sense.translation;
    alt.code = sense.code;
    DecodeFeatureRef(context, sense.code, &alt.features);
    alt.grammarRecord = GrammarRecordOf(sense.code, context);
    alt.formLength = uint8_t(SelectTranslationForm(context, r, (w.flags2 & WF2_SEMICOLON_FORMS) ? 1 : 0));
}

// The dictionary folder: dataPath up to and including its last separator
// ('\' or '/'); the preference files are found there in any letter case.
bool DictionaryFolder(const EngineContext& context, std::string* folder) {
    *folder = plat::FolderOf(std::string_view(context.dataPath, strnlen(context.dataPath, kPathSize)));
    return !folder->empty();
}

// The preferred sense number of the word under the class character; 0 for none.
int PreferredValue(const plat::ProfileSnapshot& file, char classChar, const char* word) {
    if (word == nullptr) return 0;
    char key[kPreferenceKeyMax + 1];
    const size_t length = strnlen(word, kPreferenceKeyMax);
    if (length + 1 > size_t(kPreferenceKeyMax) || word[length] != 0) return 0;
    key[0] = classChar;
    std::memcpy(key + 1, word, length);
    return file.ReadInt(kPreferenceSection, std::string_view(key, length + 1), 0);
}

// Outcome of one word of ApplyPreferredSenses.
enum class PreferenceStep { Next, StopPass };

PreferenceStep ApplyPreference(EngineContext& context, const plat::ProfileSnapshot& file, char classChar,
                               int word) {
    WordRecord& w = context.words[word];
    const char cls = ClassOf(w);
    if (cls == 0 || cls == '-' || cls == '7' || cls == '9' || cls == 'E') return PreferenceStep::Next;
    const int value = PreferredValue(file, classChar != 0 ? classChar : cls, w.sourceText);
    if (w.alternativesHead != 0 || value <= 0) return PreferenceStep::Next;

    // A specialised word's senses come from its own dictionary; its grammar
    // record is looked up in the main dictionary's tables.
    DictionaryExchange exchange(context, w);
    SenseList list;
    bool notArabic = false;
    const bool open = OpenSenseList(context, w.code, true, &list, &notArabic);
    exchange.Restore();
    if (notArabic) return PreferenceStep::StopPass;
    if (!open) return PreferenceStep::Next;

    Sense chosen;
    if (cls == '2' && classChar == 0) {
        // A verb counts only the senses of its current form set.
        const char own = FeatureChar(w.features, 5);
        int seen = 0;
        const char* p = list.first;
        for (int n = 1; n <= list.count; ++n, p = SenseList::After(p)) {
            const Sense sense = list.At(p);
            const char* features = nullptr;
            DecodeFeatureRef(context, sense.code, &features);
            if (FeatureChar(features, 5) == own && ++seen == value) {
                chosen = sense;
                break;
            }
        }
    } else if (value <= list.count) {
        chosen = list.Number(value);
    }
    if (chosen.translation == nullptr) return PreferenceStep::Next;
    Install(context, word, chosen, (w.flags2 & WF2_SEMICOLON_FORMS) ? 1 : 0);
    w.grammarRecord = GrammarRecordOf(chosen.code, context);
    return PreferenceStep::Next;
}

}  // namespace

bool EntryArea(const EngineContext& context, const char** begin, const char** end) {
    if (context.mainEntries == nullptr || context.mainIndex == nullptr || context.mainIndex <= context.mainEntries)
        return false;
    const uint8_t* stop = context.mainIndex;
    if (context.image != nullptr && context.mainEntries >= context.image &&
        context.mainEntries < context.image + context.imageSize && stop > context.image + context.imageSize)
        stop = context.image + context.imageSize;
    *begin = reinterpret_cast<const char*>(context.mainEntries);
    *end = reinterpret_cast<const char*>(stop);
    return *begin < *end;
}


std::string_view ComparativeForm(const char* text) {
    const char* p = text ? std::strchr(text, '%') : nullptr;
    if (p == nullptr) return {};
    ++p;
    const char* e = std::strchr(p, '&');
    return {p, e ? static_cast<std::size_t>(e - p) : std::strlen(p)};
}

int SelectTranslationForm(EngineContext& context, int word, int firstFormOnly) {
    WordRecord* w = Record(context, word);
    if (w == nullptr || w->currentText == nullptr || w->code == nullptr) return 0;
    const char* text = w->currentText;
    const size_t whole = std::strlen(text);
    const char* comma = std::strchr(text, ',');
    size_t form = whole;
    switch (w->code[0]) {
        case '1':
            w->flags2 &= ~WF2_NO_OWN_PLURAL;
            if (comma != nullptr) {
                form = size_t(comma - text);
            } else if (const char* semi = std::strchr(text, ';')) {
                const size_t first = size_t(semi - text);
                if (first > 0 && std::strlen(semi + 1) == first && std::memcmp(text, semi + 1, first) == 0)
                    w->flags2 |= WF2_NO_OWN_PLURAL;
                if (firstFormOnly) {
                    form = size_t(semi - text);
                    w->flags2 |= WF2_SEMICOLON_FORMS;
                } else {
                    w->currentText = semi + 1;
                    form = std::strlen(semi + 1);
                    w->flags2 |= WF2_SECOND_FORM;
                }
            } else {
                w->flags2 &= ~WF2_SECOND_FORM;
            }
            break;
        case '4': {
            char mark = std::strchr(text, '&') != nullptr ? '&' : std::strchr(text, '%') != nullptr ? '%' : 0;
            if (mark != 0) {
                // The form follows the last comma; without the mark after it, it runs to the end.
                const char* last = std::strrchr(text, ',');
                const char* start = last != nullptr ? last + 1 : text;
                const char* stop = std::strchr(start, mark);
                w->currentText = start;
                form = stop != nullptr ? size_t(stop - start) : std::strlen(start);
            } else if (comma != nullptr) {
                form = size_t(comma - text);
            }
            break;
        }
        case 'C':
            if (const char* slash = std::strchr(text, '\\')) {
                form = size_t(slash - text);
            } else if (comma != nullptr) {
                form = size_t(comma - text);
            }
            break;
        case '5':
            if (comma != nullptr) form = size_t(comma - text);
            break;
        case '3':
            if (comma != nullptr) {
                form = size_t(comma - text);
            } else if (const char* amp = std::strchr(text, '&')) {
                form = size_t(amp - text);
            } else if (const char* percent = std::strchr(text, '%')) {
                // The comparative after it is the adjective writer's to choose.
                form = size_t(percent - text);
            }
            break;
        default:
            break;
    }
    return int(form > kFormLengthMax ? kFormLengthMax : form);
}

int WordSelectSense(EngineContext& context, int n, int word, int position, char value1, char value2,
                    char value3, char value4, char value5, char subClass, int testOnly) {
    WordRecord* w = Record(context, word);
    if (w == nullptr || w->code == nullptr) return 0;
    DictionaryExchange exchange(context, *w);
    SenseList list;
    if (!OpenSenseList(context, w->code, false, &list)) return 0;
    const char values[] = {value1, value2, value3, value4, value5};
    const char* p = list.first;
    for (int number = 1; number <= list.count; ++number, p = SenseList::After(p)) {
        const Sense sense = list.At(p);
        if (subClass != 0 && SubClassOf(sense.code) != subClass) continue;
        bool chosen = number == n || (position == 0 && subClass != 0);
        if (!chosen && position != 0) {
            const char* features = nullptr;
            DecodeFeatureRef(context, sense.code, &features);
            const char f = FeatureChar(features, position - kCategoryFeatureBase);
            for (char v : values) chosen = chosen || (f != 0 && f == v);
        }
        if (!chosen) continue;
        // A word that shows the plural of its "plural;singular" text shows the
        // plural of the new sense too ("Take two tablets": قرصين, not قرصا اثنين).
        if (!testOnly) Install(context, word, sense, (w->flags2 & WF2_SEMICOLON_FORMS) ? 1 : 0);
        return 1;
    }
    return 0;
}

void SelectSenseWithFeature(EngineContext& context, char v, int word, int bySubClass) {
    SenseWithFeature(context, v, word, bySubClass, FeatureSearch::Change);
}

int FindSenseWithFeature(EngineContext& context, char v, int word, int bySubClass) {
    return SenseWithFeature(context, v, word, bySubClass, FeatureSearch::Find);
}

bool CodeHasSenseWithFeature(const EngineContext& context, const char* code, int k, char value) {
    if (code == nullptr) return false;
    const char* features = nullptr;
    DecodeFeatureRef(context, code, &features);
    if (FeatureChar(features, k) == value) return true;
    SenseList list;
    if (!OpenSenseList(context, code, false, &list)) return false;
    const char* p = list.first;
    for (int number = 1; number <= list.count; ++number, p = SenseList::After(p)) {
        DecodeFeatureRef(context, list.At(p).code, &features);
        if (FeatureChar(features, k) == value) return true;
    }
    return false;
}

void ExchangeSenses(EngineContext& context, int a, int b) {
    if (IsRecordIndex(a) && IsRecordIndex(b)) ExchangeSense(context, context.words[a], context.words[b]);
}

int SenseOfWord(EngineContext& context, int word, int n, const char** translation, const char** code,
                bool arabicOnly) {
    WordRecord* w = Record(context, word);
    if (w == nullptr || w->code == nullptr) return 0;
    DictionaryExchange exchange(context, *w);
    SenseList list;
    if (!OpenSenseList(context, w->code, arabicOnly, &list)) return 0;
    if (n >= 1 && n <= list.count) {
        const Sense sense = list.Number(n);
        *translation = sense.translation;
        *code = sense.code;
    }
    return list.count;
}

const char* WordFirstSenseText(EngineContext& context, int word, int useLinked) {
    WordRecord* w = Record(context, word);
    if (w == nullptr || w->code == nullptr) return nullptr;
    const char* code = w->code;
    if (useLinked && code[0] == '1' && code[1] == '6' && (w->flags3 & WF3_RETAGGED) && w->grammarRecord != nullptr)
        code = reinterpret_cast<const char*>(w->grammarRecord);  // the code of the verb it came from
    DictionaryExchange exchange(context, *w);
    SenseList list;
    return OpenSenseList(context, code, true, &list) ? list.first : nullptr;
}

int BuildAlternativeSenses(EngineContext& context, int k) {
    // A word in the last record leaves no room for a side chain or an end record after it.
    if (!IsRecordIndex(k) || k + 1 >= kChainRecordLimit) return k + 1;
    WordRecord& w = context.words[k];
    context.words[k + 1].next = -1;
    const bool wanted = (context.options & TD_PARA_ALTERNATIVES) != 0;
    if (w.code == nullptr || (!wanted && !(w.flags & WF_CAPITAL))) return k + 1;
    if (!ClassTakesAlternatives(w)) return k + 1;

    SenseList list;
    {
        if (!OpenSenseList(context, w.code, true, &list)) return k + 1;
        const char* p = list.first;
        w.alternativesHead = k + 1;
        FillAlternative(context, k, k + 1, list.At(p));
        context.words[k + 1].next = -1;
        const int count = list.count > kMaxAlternatives ? kMaxAlternatives : list.count;
        const bool themed = context.theme != nullptr && context.theme[0] != 0 && context.theme[0] != '*' &&
                            ClassOf(w) == '1';
        int last = k + 1;
        int themeSense = 0;
        for (int n = 2; n <= count && last < kAlternativesStop; ++n) {
            p = SenseList::After(p);
            const int r = last + 1;
            FillAlternative(context, k, r, list.At(p));
            context.words[last].next = r;
            context.words[r].prev = last;
            context.words[r].next = -1;
            if (themed && themeSense == 0 && FeatureChar(context.words[r].features, 12) == context.theme[0])
                themeSense = r;
            last = r;
        }

        const auto* source = reinterpret_cast<const unsigned char*>(w.sourceText);
        if ((w.flags & WF_CAPITAL) && source != nullptr && (source[0] & 0x20) &&
            !(ClassOf(w) == '1' && IsSentenceWord(context, w.prev) && ClassOf(context.words[w.prev]) == 'C')) {
            const int name = WalkAlternatives(context, k + 1, [&](int r) {
                const char* code = context.words[r].code;
                return code != nullptr && code[0] == '1' && (code[1] == '2' || code[1] == '3');
            });
            if (name != 0) {
                TakeAlternative(context, w, context.words[themeSense != 0 ? themeSense : name]);
                w.alternativesHead = 0;
                return k + 1;
            }
        }
        if (wanted) return last + 1;
    }
    w.alternativesHead = 0;  // the records are free again
    return k + 1;
}

void RetagAlternativeVerbSenses(EngineContext& context, int word, char classChar) {
    WordRecord* w = Record(context, word);
    if (w == nullptr || w->alternativesHead == 0) return;
    BuiltInCodes& codes = context.builtInCodes;
    WalkAlternatives(context, w->alternativesHead, [&](int r) {
        WordRecord& alt = context.words[r];
        if (ClassOf(alt) != '2' || (classChar != '1' && FeatureChar(alt.features, 11) != '1')) return false;
        if (classChar == '3') {
            if (FeatureChar(alt.features, 0) == '1') {
                alt.code = codes.code3F;
                alt.features = codes.feat12400000;
            } else {
                const bool objectVerb = WordKindCode(context, r) == '6';
                alt.features = codes.feat22400000;
                alt.code = objectVerb ? codes.code3F : codes.code3E;
            }
        } else {
            alt.features = FeatureChar(alt.features, 2) == '1' ? codes.featVerbalNoun1 : codes.featVerbalNoun2;
            alt.code = codes.codeVerbalNoun;
        }
        alt.grammarRecord = nullptr;
        alt.flags3 |= WF3_RETAGGED;
        return false;
    });
}

PreferenceFiles::PreferenceFiles(EngineContext& context) : context_(context) {
    if (context.preferences == nullptr) {
        context.preferences = this;
        installed_ = true;
    }
    std::string folder;
    if (!DictionaryFolder(context, &folder)) return;
    std::string path;
    tpref_ = plat::FileInFolder(context.preferenceLookups, folder, "tpref.tlb", &path);
    if (!tpref_) {
        if (!(context.options & TD_PARA_PPREF)) return;
        path = plat::FindInFolder(context.preferenceLookups, folder, "ppref.tlb");
    }
    file_.emplace(path);
}

PreferenceFiles::~PreferenceFiles() {
    if (installed_) context_.preferences = nullptr;
}

void ApplyPreferredSenses(EngineContext& context, char classChar, int word) {
    std::optional<PreferenceFiles> own;
    const PreferenceFiles* files = context.preferences;
    if (files == nullptr) files = &own.emplace(context);
    if (files->File() == nullptr) return;
    const plat::ProfileSnapshot& file = *files->File();
    if (classChar != 0) {
        if (Record(context, word) != nullptr) ApplyPreference(context, file, classChar, word);
        return;
    }
    const int head = context.sentenceHead;
    if (!IsRecordIndex(head)) return;
    int r = context.words[head].next;
    for (int steps = 0; IsRecordIndex(r) && r != head && context.words[r].next != -1 && steps < kWordRecordCount;
         ++steps) {
        if (ApplyPreference(context, file, 0, r) == PreferenceStep::StopPass) return;
        r = context.words[r].next;
    }
}

bool PreferenceNamesWord(EngineContext& context, int word, char classChar) {
    const WordRecord* w = Record(context, word);
    if (w == nullptr) return false;
    std::optional<PreferenceFiles> own;
    const PreferenceFiles* files = context.preferences;
    if (files == nullptr) files = &own.emplace(context);
    if (!files->HasTpref() || files->File() == nullptr) return false;
    return PreferredValue(*files->File(), classChar != 0 ? classChar : ClassOf(*w), w->sourceText) > 0;
}

bool HasPreferenceFile(const EngineContext& context) {
    if (context.preferences != nullptr) return context.preferences->HasTpref();
    std::string folder;
    return DictionaryFolder(context, &folder) && plat::FileExists(plat::FindInFolder(folder, "tpref.tlb"));
}

}  // namespace engine
