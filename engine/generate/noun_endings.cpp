#include "generate/noun_endings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "generate/adjective_forms.h"
#include "generate/letters.h"
#include "generate/output_text.h"
#include "generate/tanween.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

bool Definite(const EngineContext& c, int r) { return IsRecordIndex(r) && (c.words[r].flags & WF_NOUN_GROUP); }

// Walks back over adjectives (not of sub-class 'F') and class-'E' words.
char CaseAfterModifiers(const EngineContext& c, int p, char current) {
    int x = p;
    for (int guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount; ++guard) {
        const char k = Cls(c, x);
        if (!((k == '3' && Sub(c, x) != 'F') || k == 'E')) break;
        x = gen::Prev(c, x);
    }
    if (!gen::IsRealWord(c, x)) return current;
    return IsNounLikeWord(c, x) ? '2' : current;
}

bool IsModifier(const EngineContext& c, int p) {
    return gen::IsRealWord(c, p) && (Cls(c, p) == '3' || Cls(c, p) == 'E');
}

// The article p follows a noun, across the number and adjectives written after
// that noun: the noun after the article is a second noun of the clause, an
// object after its subject ("وقع الطرفان العقدَ": the "two" of the dual stands
// after its noun).
bool NounBeforeArticle(const EngineContext& c, int p) {
    if (gen::IsGoverningVerbalNoun(c, gen::Prev(c, p))) return false;
    int q = gen::Prev(c, p);
    for (int guard = 0; IsModifier(c, q) && Sub(c, q) != 'F' && guard < kWordRecordCount; ++guard) q = gen::Prev(c, q);
    return gen::IsRealWord(c, q) && Cls(c, q) == '1';
}

char NounCase(EngineContext& c, int w) {
    const char current = c.nounCase;
    const int p = gen::Prev(c, w);
    const bool real = gen::IsRealWord(c, p);
    const char pc = real ? Cls(c, p) : '\0';
    if ((c.words[w].flags4 & WF4_CONSTRUCT_SECOND) && real && IsNounLikeWord(c, p)) return '3';
    if (current == '1') {
        if (IsModifier(c, p)) return CaseAfterModifiers(c, p, current);
        if (real && IsNounLikeWord(c, p)) return Definite(c, w) && Definite(c, p) ? '2' : '3';
        // An owner before the noun stands where an article does ("قطع الرجل
        // يدَه": his hand, after the subject).
        if (pc == '6' || (pc == '7' && (Sub(c, p) == '1' || Sub(c, p) == '2')))
            return NounBeforeArticle(c, p) ? '2' : current;
        return current;
    }
    if (current == '2' && pc == '1') return Definite(c, p) ? current : '3';
    if (current == '2' && pc == '7' && (Sub(c, p) == '1' || Sub(c, p) == '2') &&
        gen::IsRealWord(c, gen::Prev(c, p)) && Cls(c, gen::Prev(c, p)) == '1')
        return '3';
    bool toStep6 = false;
    if (c.words[w].flags & 0x800) {
        if (current == '3' && pc == '1') {
            // A definite noun right after a noun is a second object (accusative),
            // but the owner of "'s" follows what it owns and stays genitive, and
            // so does the noun a verbal noun's preposition governs (السيطرة على الجهازِ).
            if (c.words[w].flags & WF_PREMODIFIER) return current;
            if (gen::CodeIs(c, p, "16") && c.words[p].currentText &&
                EndsWithPrepositionWord(c.words[p].currentText,
                                        BoundedLength(c.words[p].currentText, c.words[p].formLength)))
                return current;
            return gen::CodeIs(c, p, "16") && Definite(c, w) && !Definite(c, p) ? '3' : '2';
        }
        if (current != '3') toStep6 = true;
    }
    if (!toStep6 && current == '3' && IsModifier(c, p)) return CaseAfterModifiers(c, p, current);
    if ((current == '1' || current == '3') && pc == '6') return NounBeforeArticle(c, p) ? '2' : current;
    if (pc == '2' && (c.words[p].flags3 & 0x40)) return '3';
    return current;
}

char Mood(EngineContext& c, int w) {
    const char current = c.nounCase;
    const WordRecord& r = c.words[w];
    if (r.flags & WF_IMPERATIVE) return '2';
    // A verb that transfer put before its subject is followed by that subject.
    if (r.flags4 & WF4_FRONTED_VERB) return '1';
    const int next = gen::Next(c, w);
    if (gen::IsRealWord(c, next) && IsPrepositionSub5Or6(c, next)) return current;
    const int p = gen::Prev(c, w);
    if (p == c.sentenceHead || !gen::IsRealWord(c, p)) {
        // A verb cut into a chunk of its own after the words of its sentence
        // (its subject among them) takes what follows it as its object; one
        // that transfer put before its subject is followed by that subject,
        // and so is one that opens its sentence ("Reads the boy a book.").
        // After a quotation the words said are its object, and the noun
        // after it is the speaker ("قال المفتشُ").
        if (c.chunkContinuesSentence && c.inParagraph && !(r.flags4 & WF4_FRONTED_VERB) &&
            !c.chunkAfterQuotedSpeech)
            return '2';
        if (c.chunkAfterQuotedSpeech) return '1';
        return Sub(c, w) == '3' ? '2' : '1';
    }
    const char pc = Cls(c, p);
    if (AfterQuotedSpeech(c, p)) return '1';
    if (pc == '-' || pc == '1' || pc == 'A' || pc == 'B')
        return c.words[p].possessiveLink != 0 || w >= p ? '2' : '1';
    if (pc == '2' && Sub(c, p) == '3') return '2';
    if (pc == '7' && Sub(c, p) == '0') {
        if (Sub(c, w) == '3') {
            c.agreement[kAgreeMood] = '2';
            c.agreement[kVerbFormSet] = '1';
        }
        return Feat(c, w, 1) == '6' || Feat(c, w, 9) == '6' ? '3' : '2';
    }
    if (Sub(c, w) == '3') c.agreement[kAgreeMood] = '2';
    return '0';
}

// The dual or plural ending after one word of a form.
std::size_t PutEnding(char* word, std::size_t n, const char* ending, char* out, std::size_t room) {
    std::size_t k = std::min(n, room);
    std::memcpy(out, word, k);
    if (k > 0 && Byte(out + k - 1) == ar::kTaMarbuta) out[k - 1] = static_cast<char>(ar::kTa);
    if (k > 0 && Byte(out + k - 1) == ar::kAlefMaqsura) out[k - 1] = static_cast<char>(ar::kYa);
    if (k > 0 && Byte(out + k - 1) == ar::kKasratan) out[k - 1] = static_cast<char>(ar::kYa);  // قاضيان
    const std::size_t e = std::min(std::strlen(ending), room - k);
    std::memcpy(out + k, ending, e);
    return k + e;
}

bool EndsWithWawNun(const char* p, std::size_t n) {
    return n >= 2 && Byte(p + n - 2) == ar::kWaw && Byte(p + n - 1) == ar::kNun;
}

}  // namespace

// The record p is the quote that has just closed a quotation after its own
// comma, stop, question or exclamation mark, or the comma after such a quote
// ("\"Sit down,\" said ...", "\"Yes\", said ..."): the verb after it reports
// the words said, its object, and the noun after the verb is the speaker.
bool AfterQuotedSpeech(const EngineContext& c, int p) {
    if (c.quoteOpen) return false;
    auto mark = [&](int r) {
        return gen::IsRealWord(c, r) && Cls(c, r) == '-' && c.words[r].formLength == 1 ? gen::Source(c, r)[0] : '\0';
    };
    if (mark(p) == ',' && mark(gen::Prev(c, p)) == '"') return true;
    if (mark(p) != '"') return false;
    const char before = mark(gen::Prev(c, p));
    return before == ',' || before == '.' || before == '?' || before == '!';
}

int SpeakerAfter(const EngineContext& c, int verb) {
    const int next = gen::NextWord(c, verb);
    const char k = Cls(c, next);
    // An owner before the noun ("my mother") leads the phrase as an article does.
    const bool phrase = k == '1' || k == '6' || k == 'A' || k == 'B' || k == 'C' || (k == '7' && Sub(c, next) != '0');
    return next > 0 && phrase ? next : 0;
}

bool ReportsQuotationBefore(const EngineContext& c, int verb) {
    return gen::IsRealWord(c, verb) && !(c.words[verb].flags & WF_IMPERATIVE) &&
           AfterQuotedSpeech(c, gen::Prev(c, verb)) && SpeakerAfter(c, verb) != 0;
}

char SelectNounCase(EngineContext& c, int w) {
    if (!IsRecordIndex(w)) return c.nounCase;
    return Cls(c, w) == '1' ? NounCase(c, w) : Mood(c, w);
}

void AddDualEnding(EngineContext& c, int w, char* dest, std::size_t size) {
    if (size == 0 || !IsRecordIndex(w)) return;
    WordRecord& r = c.words[w];
    char form[kWorkBlockSize];
    const std::size_t n = std::min<std::size_t>(BoundedLength(r.currentText, r.formLength), sizeof form - 1);
    if (n) std::memcpy(form, r.currentText, n);
    form[n] = '\0';
    // The pair a predicate's dual speaks of gives its gender, else the word's own mark.
    const bool feminine = (r.flags4 & WF4_PAIR_PREDICATE) ? (r.flags4 & WF4_PAIR_FEMININE) != 0
                                                           : (r.flags3 & 0x20000) != 0;
    if (feminine) ApplyFeminineRule(c, w, form, sizeof form);
    if (IsFatherOrBrother(c, w) && n > 0 && std::strchr(form, ' ') == nullptr) {
        // The و comes back in place of "father"'s replaceable last byte, after "brother".
        const std::size_t at = EndsWithTanween(form) ? n - 1 : n;
        if (at + 1 < sizeof form) {
            form[at] = static_cast<char>(ar::kWaw);
            form[at + 1] = '\0';
        }
    }
    char ending[3] = {};
    ending[0] = static_cast<char>(c.nounCase == '2' || c.nounCase == '3' ? ar::kYa : ar::kAlef);
    const int next = gen::Next(c, w);
    if (!(gen::IsRealWord(c, next) && IsNounLikeWord(c, next)) && !GovernsThroughOf(c, w))
        ending[1] = static_cast<char>(ar::kNun);
    const char kind = WordKindCode(c, w);
    const bool blank = std::strchr(form, ' ') != nullptr;
    // A construct of its own ('F': موقف حافلات) takes the dual on its first noun,
    // which has no nun before the second (موقفا حافلات); a noun and its adjective
    // ('B': هاتف محمول) take it on both (هاتفان محمولان).
    const bool construct = kind == 'F' && blank;
    const bool firstOnly = kind == '4' || kind == 'C' || (kind == '1' && blank) || construct;
    const bool every = kind == '3' || (kind == 'B' && blank);
    std::size_t out = 0;
    const std::size_t room = size - 1;
    char* p = form;
    bool first = true;
    while (true) {
        char* space = std::strchr(p, ' ');
        const std::size_t length = space ? static_cast<std::size_t>(space - p) : std::strlen(p);
        const bool ends = every || (firstOnly && first) || (!firstOnly && !every && space == nullptr);
        if (ends && construct && first) {
            const char constructEnding[2] = {ending[0], '\0'};
            out += PutEnding(p, length, constructEnding, dest + out, room - out);
        } else if (ends)
            out += PutEnding(p, length, ending, dest + out, room - out);
        else {
            const std::size_t k = std::min(length, room - out);
            std::memcpy(dest + out, p, k);
            out += k;
        }
        if (space == nullptr) break;
        if (out < room) dest[out++] = ' ';
        p = space + 1;
        first = false;
    }
    dest[out] = '\0';
    r.flags3 &= ~0x8000u;
}

std::size_t SoundPluralEnding(EngineContext& c, int w, const char* form, char* dest, std::size_t size,
                              std::size_t formLength, int possessorGiven) {
    if (size == 0 || !IsRecordIndex(w) || form == nullptr) return 0;
    const WordRecord& r = c.words[w];
    if (!(c.nounCase == '2' || c.nounCase == '3') || Feat(c, w, 3) != '3' || Feat(c, w, 2) != '1' ||
        Feat(c, w, 4) != '1' || r.wordExtra != 0 || (r.flags3 & 0x20000))
        return 0;
    const char kind = Feat(c, w, 1);
    const std::size_t n = std::min(std::min(formLength, std::strlen(form)), size - 1);
    std::memcpy(dest, form, n);
    dest[n] = '\0';
    if (EndsWithWawNun(dest, n) && kind != '3' && kind != '4' && kind != 'B') {
        dest[n - 2] = static_cast<char>(ar::kYa);
        if (n >= 3 && Byte(dest + n - 3) == 0xC4) dest[n - 3] = static_cast<char>(0xC6);
        const int next = gen::Next(c, w);
        bool dropNun = possessorGiven != 0;
        if (gen::IsRealWord(c, next)) {
            if (IsNounLikeWord(c, next) || (Cls(c, next) == '7' && Sub(c, next) != '0')) dropNun = true;
            if (((r.flags & 0x800) || !Definite(c, w)) && GovernsThroughOf(c, w)) dropNun = true;
        }
        if (dropNun) dest[n - 1] = '\0';
        return std::strlen(dest);
    }
    if (kind == '3' || kind == 'B') {
        int words = 0;
        for (char* p = dest; *p; ++p) {
            if (*p != ' ') continue;
            ++words;
            if (kind == 'B' && words > 2) break;
            if (EndsWithWawNun(dest, static_cast<std::size_t>(p - dest))) p[-2] = static_cast<char>(ar::kYa);
        }
        const std::size_t total = std::strlen(dest);
        if (kind == '3' && EndsWithWawNun(dest, total)) dest[total - 2] = static_cast<char>(ar::kYa);
        return total;
    }
    if (kind == '4') {
        char* space = std::strchr(dest, ' ');
        char* end = space ? space : dest + std::strlen(dest);
        if (end > dest && Byte(end - 1) == ar::kWaw) end[-1] = static_cast<char>(ar::kYa);
        return std::strlen(dest);
    }
    dest[0] = '\0';
    return 0;
}

void ApplyFeminineRule(EngineContext& c, int w, char* text, std::size_t size) {
    if (!IsRecordIndex(w) || text == nullptr || size == 0) return;
    static const char kMan[] = "\xD1\xCC\xE1";  // رجل
    const std::size_t n = std::strlen(text);
    if (std::strchr(text, ' ') || std::strncmp(text, kMan, 3) == 0 ||
        (n > 0 && Byte(text + n - 1) == ar::kTaMarbuta))
        return;
    const OutText out = OutText::Block(text, size);
    // A defective word takes its ي back before ة (قاضية).
    if (n > 0 && Byte(text + n - 1) == ar::kKasratan) text[n - 1] = static_cast<char>(ar::kYa);
    if (Feat(c, w, 6) == '0') {
        out.PutChar(text, static_cast<char>(ar::kTaMarbuta));
        return;
    }
    const char* translation = c.words[w].currentText;
    const char* comma = translation ? std::strchr(translation, ',') : nullptr;
    if (comma == nullptr && translation != nullptr) {
        // A noun that lists its plural ("معلمون;معلم") and no feminine form: the
        // feminine is its singular with ة, or with ات for the plural (معلمة, معلمات);
        // a dual's form is its singular already (معلمتان).
        if ((c.words[w].flags2 & WF2_SECOND_FORM) || (c.words[w].flags & 0x10)) {
            out.PutChar(text, static_cast<char>(ar::kTaMarbuta));
            return;
        }
        const char* semicolon = std::strchr(translation, ';');
        if (semicolon == nullptr) return;
        const std::size_t length = std::strcspn(semicolon + 1, ",;&%\\");
        if (length == 0 || length + 3 > size || std::strncmp(semicolon + 1, kMan, 3) == 0) return;
        char own[kWorkBlockSize];
        const std::size_t k = std::min(length, sizeof own - 1);
        std::memcpy(own, semicolon + 1, k);
        own[k] = '\0';
        if (k > 0 && Byte(own + k - 1) == ar::kKasratan) own[k - 1] = static_cast<char>(ar::kYa);  // قاضيات
        text[0] = '\0';
        out.Put(text, own);
        out.Put(text, "\xC7\xCA");
        return;
    }
    if (comma == nullptr || std::strncmp(comma + 1, kMan, 3) == 0) return;
    const std::size_t length = std::strcspn(comma + 1, ",;&%\\");
    char second[kWorkBlockSize];
    const std::size_t k = std::min(length, sizeof second - 1);
    std::memcpy(second, comma + 1, k);
    second[k] = '\0';
    const int ref = c.words[w].refIndex;
    const bool human = ref > 0 && IsRecordIndex(ref) &&
                       ((Cls(c, ref) == '1' && Feat(c, ref, 4) == '1') || Cls(c, ref) == '7');
    text[0] = '\0';
    out.Put(text, second);
    out.Put(text, human ? "\xC7\xCA" : "\xC9");
}

bool IsConstructText(const EngineContext& c, int w, const char* text) {
    const char kind = IsRecordIndex(w) ? Feat(c, w, 1) : '\0';
    return (kind == 'F' || kind == '1') && Cls(c, w) == '1' && text != nullptr && std::strchr(text, ' ') != nullptr;
}

char* AppendCaseText(EngineContext& c, int w, char* text, std::size_t size, const char* caseText,
                     std::size_t length) {
    if (text == nullptr) return text;
    const std::size_t n = std::strlen(text);
    const std::size_t add = caseText ? std::strlen(caseText) : 0;
    std::size_t at = std::min(length, n);
    const bool construct = IsConstructText(c, w, text);
    if (Feat(c, w, 1) == '4' || construct) {
        const char* space = std::strchr(text, ' ');
        if (space == nullptr) return text + n;
        at = static_cast<std::size_t>(space - text);
        if (construct && at > 0 && IsVowelLetterOrMark(Byte(text + at - 1))) return text + n;
    }
    if (add == 0 || n + add + 1 > size) return text + n;
    std::memmove(text + at + add, text + at, n - at + 1);
    std::memcpy(text + at, caseText, add);
    return text + n + add;
}

void EndConstructSecondNoun(EngineContext& c, int w, char* text, std::size_t size) {
    if (!IsConstructText(c, w, text)) return;
    const std::size_t n = std::strlen(text);
    const char* genitive = CaseEndingText(c, '3');
    if (n == 0 || genitive[0] == '\0' || EndsWithVowelLetter(text) || IsVowelMarkByte(Byte(text + n - 1), 1) ||
        n + 2 > size)
        return;
    text[n] = genitive[0];
    text[n + 1] = '\0';
}

char* AddCaseVowel(EngineContext& c, char* text, std::size_t size, int w) {
    if (text == nullptr) return text;
    if (Cls(c, w) == '3' && (Sub(c, w) == 'F' || Sub(c, w) == 'X')) return text;
    // A comparative of several words ends in the accusative of its noun (أكثر حذراً).
    if (WrittenInComparativeForm(c, w) && std::strchr(text, ' ') != nullptr) return text;
    const std::size_t n = std::strlen(text);
    if (n == 0 || IsVowelMarkByte(Byte(text + n - 1), 1)) return text;
    const unsigned char marks[3] = {0xF5, 0xF3, 0xF6};
    if (c.nounCase >= '1' && c.nounCase <= '3' && n + 2 <= size) {
        text[n] = static_cast<char>(marks[c.nounCase - '1']);
        text[n + 1] = '\0';
    }
    return text;
}

namespace {

// A preposition that opens the words after an adjective's head (متأخر عن
// الموعد, قابل للإصلاح, خال من السكر): عن, على, من, في, إلى, مع, or a word of
// ل or ب before the article (للإصلاح, بالماء).
bool OpensPrepositionPhrase(const char* word, std::size_t n) {
    if (IsPrepositionWord(word, n)) return true;
    const unsigned char first = Byte(word);
    return n > 3 && (first == ar::kLam || first == ar::kBa) &&
           ((Byte(word + 1) == ar::kLam) || (Byte(word + 1) == ar::kAlef && Byte(word + 2) == ar::kLam));
}

// The ن of a dual or sound masculine plural takes the vowel it has in every case.
void EndNunOfEnding(char* text, std::size_t size, AdjectiveEnding ending) {
    const std::size_t n = std::strlen(text);
    if (n == 0 || IsVowelMarkByte(Byte(text + n - 1), 1) || n + 2 > size) return;
    text[n] = static_cast<char>(ending == AdjectiveEnding::kDual ? ar::kKasra : ar::kFatha);
    text[n + 1] = '\0';
}

// The case vowel of c.nounCase on a word of its own, a sound feminine plural
// taking the kasra for its accusative.
void AddWordCaseVowel(EngineContext& c, char* text, std::size_t size, int w, AdjectiveEnding ending) {
    const char nounCase = c.nounCase;
    if (ending == AdjectiveEnding::kFemininePlural && nounCase == '2') c.nounCase = '3';
    AddCaseVowel(c, text, size, w);
    c.nounCase = nounCase;
}

// An adjective of several words carries its case on its first word, the head
// of the words after it. غير governs the second word (غيرُ متوفرةٍ): that word
// is genitive and غير takes no tanween. Before a preposition the head ends as
// a word standing alone would (متأخرٌ عن الموعد, متأخراً عن الموعد). False
// when the form is of one word or of another shape: the caller's ending then
// goes at its end.
bool EndSeveralWordAdjective(EngineContext& c, char* text, std::size_t size, int w, AdjectiveEnding ending) {
    char* blank = std::strchr(text, ' ');
    if (blank == nullptr || (Cls(c, w) == '3' && (Sub(c, w) == 'F' || Sub(c, w) == 'X')) ||
        WrittenInComparativeForm(c, w))
        return false;
    if (Feat(c, w, 2) == '1' || c.nounCase < '1' || c.nounCase > '3') {
        // Without a case to mark, a defective word after غير still takes its ي
        // back with the article the definite phrase puts on it (الطعام غير الكافي).
        if ((c.words[w].flags & WF_NOUN_GROUP) && OpensWithGhayr(text, std::strlen(text)) &&
            std::strchr(blank + 1, ' ') == nullptr)
            SettleTanween(text, size, '3', true);
        return true;
    }
    char head[kWorkBlockSize];
    char second[kWorkBlockSize];
    const std::size_t headLength = static_cast<std::size_t>(blank - text);
    const char* secondStart = blank + 1;
    const char* secondEnd = std::strchr(secondStart, ' ');
    const std::size_t secondLength =
        secondEnd ? static_cast<std::size_t>(secondEnd - secondStart) : std::strlen(secondStart);
    const char* rest = secondStart + secondLength;
    if (headLength == 0 || secondLength == 0 || headLength + 3 > sizeof head || secondLength + 3 > sizeof second)
        return true;
    std::memcpy(head, text, headLength);
    head[headLength] = '\0';
    std::memcpy(second, secondStart, secondLength);
    second[secondLength] = '\0';
    const bool governs = IsGhayrWord(head, headLength);
    const unsigned char headLast = Byte(head + headLength - 1);
    // Any other shape (an adverb and what it governs: فوق البنفسجي) keeps its
    // case at its end, as does a head that ends in its own long vowel (بعيدا عن).
    // A head with the article (الغير محفوظ) is no construct's first word.
    if ((!governs && !OpensPrepositionPhrase(second, secondLength)) || IsVowelMarkByte(headLast, 1) ||
        headLast == ar::kAlef || StartsWithArticle(head))
        return false;
    const bool twoWordEnding = ending == AdjectiveEnding::kDual || ending == AdjectiveEnding::kMasculinePlural;
    if (governs) {
        AddWordCaseVowel(c, head, sizeof head, w, AdjectiveEnding::kNone);
        if (twoWordEnding) {
            EndNunOfEnding(second, sizeof second, ending);
        } else if (EndsWithTanween(second)) {
            // The article the definite phrase puts on the second word comes
            // after this (غير الكافي).
            const bool definite = StartsWithArticle(second) || (c.words[w].flags & WF_NOUN_GROUP);
            SettleTanween(second, sizeof second, '3', definite);
        } else {
            const std::size_t n = std::strlen(second);
            const unsigned char last = Byte(second + n - 1);
            if (!IsVowelMarkByte(last, 1) && last != ar::kAlef) {
                second[n] = static_cast<char>(ar::kKasra);
                second[n + 1] = '\0';
                if (!StartsWithArticle(second)) WriteIndefiniteTanween(c, second, w);
            }
        }
    } else if (twoWordEnding) {
        EndNunOfEnding(head, sizeof head, ending);
    } else {
        AddWordCaseVowel(c, head, sizeof head, w, ending);
        WriteIndefiniteTanween(c, head, w);
        if (ending == AdjectiveEnding::kNone && EndsInIndefiniteAccusative(c, head, w))
            WriteIndefiniteAccusative(c, OutText::Block(head, sizeof head), head, head, w);
    }
    const std::size_t total = std::strlen(head) + 1 + std::strlen(second) + std::strlen(rest);
    if (total + 1 > size) return true;
    char joined[kWorkBlockSize * 2];
    std::snprintf(joined, sizeof joined, "%s %s%s", head, second, rest);
    std::memcpy(text, joined, total + 1);
    return true;
}

}  // namespace

// An adjective that is a phrase a preposition governs (بدون تغيير, في حيرة)
// keeps no case of its head: the word after a preposition of two words' phrase
// is genitive (بدون تغييرٍ, تحت السيطرةِ); a longer phrase is left bare. False
// for any other adjective.
bool EndPrepositionPhrase(char* text, std::size_t size) {
    const std::size_t n = std::strlen(text);
    if (!OpensWithPrepositionWord(text, n)) return false;
    const char* second = std::strchr(text, ' ') + 1;
    if (std::strchr(second, ' ') != nullptr || n + 2 > size) return true;
    const unsigned char last = Byte(text + n - 1);
    if (IsVowelLetterOrMark(last) || last == ar::kAlefMaqsura || n - static_cast<std::size_t>(second - text) < 2)
        return true;
    text[n] = static_cast<char>(StartsWithArticle(second) ? ar::kKasra : ar::kKasratan);
    text[n + 1] = '\0';
    return true;
}

void AddAdjectiveEnding(EngineContext& c, char* text, std::size_t size, int w, AdjectiveEnding ending) {
    if (text == nullptr) return;
    if (EndPrepositionPhrase(text, size)) return;
    if (EndSeveralWordAdjective(c, text, size, w, ending)) return;
    if (ending == AdjectiveEnding::kDual || ending == AdjectiveEnding::kMasculinePlural) {
        const std::size_t n = std::strlen(text);
        if (n == 0 || IsVowelMarkByte(Byte(text + n - 1), 1) || n + 2 > size) return;
        text[n] = static_cast<char>(ending == AdjectiveEnding::kDual ? ar::kKasra : ar::kFatha);
        text[n + 1] = '\0';
        return;
    }
    // A defective adjective (كافٍ, عالٍ) takes its ي back with the article and
    // in the indefinite accusative (العالي, كافياً), as a defective noun does.
    if (ending == AdjectiveEnding::kNone && EndsWithTanween(text) && std::strchr(text, ' ') == nullptr) {
        SettleTanween(text, size, c.nounCase, (c.words[w].flags & WF_NOUN_GROUP) != 0);
        return;
    }
    const char nounCase = c.nounCase;
    if (ending == AdjectiveEnding::kFemininePlural && nounCase == '2') c.nounCase = '3';
    AddCaseVowel(c, text, size, w);
    c.nounCase = nounCase;
    WriteIndefiniteTanween(c, text, w);
    if (ending == AdjectiveEnding::kNone) MarkIndefiniteAccusative(c, text, w);
}

}  // namespace engine
