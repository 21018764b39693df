#include "generate/preposition_forms.h"

#include <algorithm>
#include <cstring>

#include "generate/alternative_groups.h"
#include "generate/append_text.h"
#include "generate/conjugation.h"
#include "generate/untranslated_tokens.h"
#include "generate/output_text.h"
#include "generate/phrase_words.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "sornvamber.h"
#include "common/string_helpers.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

constexpr char kAboutAfterAdjective[] = "\xDA\xE4";  // "عن"

bool Is(const EngineContext& c, int r, char cls) { return gen::IsRealWord(c, r) && Cls(c, r) == cls; }

std::uint8_t LengthByte(std::size_t n) { return static_cast<std::uint8_t>(std::min<std::size_t>(n, 255)); }

// The word before the run of nouns, adjectives, articles and pronouns that
// ends just before the preposition at w, or 0 where the run reaches no word.
int WordBeforePhraseRun(const EngineContext& c, int w) {
    gen::Walk walk;
    for (int x = gen::Prev(c, w); gen::IsRealWord(c, x) && walk.Step(); x = gen::Prev(c, x))
        if (!std::strchr("1367ABC", Cls(c, x))) return x;
    return 0;
}

// Whether the agreement saved so far stays past the preposition at w, with x
// the word before the phrase run that leads up to it:
// - it follows the phrase of another after the verb ("went to the market with
//   my friends", "to" written ل as well): the agreement saved before that
//   phrase, by the verb or the first preposition, is the one to keep;
// - it follows a verb's object ("put the photo in the drawer"): the agreement
//   the verb saved is its subject's, which a verb after "and" shares, and the
//   object's gender must not take its place.
bool KeepsSavedAgreement(const EngineContext& c, int w, int x) {
    if (x == 0 || x == gen::Prev(c, w)) return false;
    const char k = Cls(c, x);
    if (k == '2') return true;
    return (k == '5' || gen::CodeIs(c, x, "94")) && (k != '5' || Sub(c, x) < '4') && !Is(c, gen::Next(c, x), 'D');
}

// The text of the entry with the key in a preposition record (state, key digit,
// text up to the next byte at or below '9'), and its state; null when none.
const char* KeyedForm(const EngineContext& c, const std::uint8_t* record, char key, std::size_t* length, char* state) {
    const std::int32_t room = ImageRoomFrom(c, record);
    std::int32_t at = 0;
    while (at + 1 < room && record[at] != 0) {
        const char entryState = static_cast<char>(record[at]);
        const char entryKey = static_cast<char>(record[at + 1]);
        std::int32_t end = at + 2;
        while (end < room && record[end] > '9') ++end;
        if (entryKey == key) {
            *length = static_cast<std::size_t>(end - at - 2);
            *state = entryState;
            return reinterpret_cast<const char*>(record + at + 2);
        }
        at = end;
    }
    return nullptr;
}

enum class Choice { None, Before, After };

// Which comma form the word after the preposition asks for.
Choice ChoiceByNextWord(const EngineContext& c, int n) {
    const char k = Cls(c, n);
    const char sub = Sub(c, n);
    if (k == '1' && Feat(c, n, 4) != '1') return Choice::After;
    const bool prepositionBeforeNoun =
        k == '5' && (Is(c, gen::Next(c, n), '1') || Is(c, gen::Next(c, n), '3'));
    if ((k == '7' && sub != '0') || k == '6' || (k == '3' && sub == 'F') || k == 'E' || prepositionBeforeNoun) {
        if (gen::IsEnd(c, gen::Next(c, n))) return gen::CodeIs(c, n, "72") ? Choice::Before : Choice::After;
        int x = gen::Next(c, n);
        for (int guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount; ++guard, x = gen::Next(c, x)) {
            const char kx = Cls(c, x);
            if ((kx == '3' && Sub(c, x) != 'F') || kx == 'E') continue;
            if (kx == '1') return Feat(c, x, 4) == '1' ? Choice::Before : Choice::After;
            if (x == gen::Next(c, n) && k == '7') return sub == '2' ? Choice::Before : Choice::After;
            break;
        }
        return Choice::After;
    }
    if (k == '3') return Choice::After;
    return Choice::Before;
}

// The senses of the preposition chosen by the names and letter tokens after it.
void ChooseSenseByWhatFollows(EngineContext& c, int w) {
    if (c.carriedNounRecord != 0) return;
    const char* first = WordFirstSenseText(c, w, 0);
    if (first == nullptr) return;
    const bool firstWord = gen::Prev(c, w) == c.sentenceHead;
    int count = 0;
    int x = gen::Next(c, w);
    for (int guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount; ++guard, x = gen::Next(c, x)) {
        const char k = Cls(c, x);
        if (k == '-' && IsUnknownLetterWord(c, x) && firstWord) {
            ++count;
        } else if ((k == 'A' || k == 'B') && firstWord) {
            count += std::strchr(gen::Source(c, x), ' ') ? 2 : 1;
        } else if (k == '-' || k == 'A' || k == 'B') {
            return;
        } else {
            break;
        }
    }
    WordRecord& r = c.words[w];
    const char* code = first + std::strlen(first) + 1;
    if (firstWord && count > 1 && code[0] && code[1] == '3') {
        r.currentText = first;
        r.code = code;
        DecodeFeatureRef(c, code, &r.features);
        r.formLength = LengthByte(std::strlen(first));
        return;
    }
    if (!gen::IsRealWord(c, x)) return;
    const char k = Cls(c, x), f7 = Feat(c, x, 7);
    if (k == 'E' || (k == '1' && (f7 == '1' || f7 == '3' || f7 == '5')) || (k == '3' && Sub(c, x) == 'G'))
        WordSelectSense(c, 0, w, 9, '1', 0, 0, 0, 0, 0, 0);
}

// Moves the word's current text past its first ',' (the rest is the form).
bool PastComma(WordRecord& r) {
    const char* comma = r.currentText ? std::strchr(r.currentText, ',') : nullptr;
    if (comma == nullptr) return false;
    r.currentText = comma + 1;
    r.formLength = LengthByte(std::strcspn(r.currentText, ","));
    return true;
}

}  // namespace

void ChoosePrepositionForm(EngineContext& c, char* state, int w, char* buffer) {
    WordRecord& r = c.words[w];
    const int n = gen::Next(c, w);
    const int b = gen::Prev(c, w);
    if (!(c.options & TD_PARA_ALTERNATIVES) && std::strcmp(gen::Source(c, w), "about") == 0 && Is(c, b, '3') &&
        Sub(c, b) == 'X' && !PreferenceNamesWord(c, w)) {
        std::memcpy(buffer, kAboutAfterAdjective, sizeof kAboutAfterAdjective);
        r.currentText = buffer;
        r.formLength = 2;
        return;
    }
    if (r.flags3 & 0x80) {
        *state = r.formLength == 1 ? '1' : '2';
        ChooseSenseByWhatFollows(c, w);
        return;
    }
    const bool hasComma = r.currentText && std::strchr(r.currentText, ',');
    Choice choice = Choice::None;
    if (gen::IsRealWord(c, n) && hasComma && (Sub(c, w) == '0' || Sub(c, w) == '2')) {
        choice = ChoiceByNextWord(c, n);
    } else if (Sub(c, w) == '1') {
        const bool endOrComma = gen::IsEnd(c, n) || (Is(c, n, '-') && gen::Source(c, n)[0] == ',');
        if (endOrComma && hasComma) {
            PastComma(r);
            if (c.agreement[kAgreeGender] == '2') PastComma(r);
            r.formLength = LengthByte(static_cast<std::size_t>(SelectTranslationForm(c, w, 0)));
        } else if (Is(c, n, '5') && hasComma) {
            PastComma(r);
            r.formLength = LengthByte(static_cast<std::size_t>(SelectTranslationForm(c, w, 0)));
        }
    }
    if (choice == Choice::After) {
        const bool verbBefore = Is(c, b, '2') && Sub(c, w) != '1';
        if (b == c.sentenceHead || verbBefore || (gen::IsRealWord(c, b) && Sub(c, b) != '9')) {
            if (PastComma(r) && r.formLength == 1) *state = '1';
            return;
        }
    }
    ChooseSenseByWhatFollows(c, w);
}

char* WritePreposition(EngineContext& c, const OutText& out, char* s, int w, char* joinMode, char previousClass) {
    WordRecord& r = c.words[w];
    if (r.flags3 & 0x100) {
        char* e = out.End(s);
        if (e - s >= 2 && e[-1] == ' ' && e[-2] == ' ') out.CutAt(e - 1);
        return s;
    }
    const int n = gen::Next(c, w);
    const char sub = Sub(c, w);
    // The agreement saved before the first phrase of a chain stays: the nouns of
    // that phrase are not the subject that a verb after "and" shares.
    if (sub < '4' && !Is(c, n, 'D') && !KeepsSavedAgreement(c, w, WordBeforePhraseRun(c, w))) {
        SaveAgreement(c);
        c.restoreSavedAgreement = 1;
    }
    if ((sub == '5' || sub == '6') && c.clauseMarks[kLastVerbGender] != 0) {
        c.agreement[kAgreeGender] = c.clauseMarks[kLastVerbGender];
        c.agreement[kAgreeNumber] = c.clauseMarks[kLastVerbNumber];
        c.clauseMarks[kLastVerbGender] = 0;
        c.clauseMarks[kLastVerbNumber] = 0;
    }
    // A verb joined by "and" or "or" is in the mood of the verb before it, not
    // in the case its object left (تقرأ الكتابَ وتكتبُ, أن تقرأ الكتابَ وتكتبَ).
    if ((sub == '5' || sub == '6') && Is(c, n, '2') && c.clauseMarks[kLastVerbMood] != 0)
        c.agreement[kAgreeMood] = c.clauseMarks[kLastVerbMood];
    if (sub != '5' && sub != '6') c.nounCase = Feat(c, w, 2);
    char key = 0;
    if (r.grammarRecord && gen::IsRealWord(c, n)) {
        const char k = Cls(c, n);
        if (k == '1' && (previousClass == '1' || previousClass == '2'))
            key = '4';
        else if (k == '1' && previousClass == '3')
            key = '1';
        else if (k == '3' && previousClass == '1')
            key = '2';
        else if (k == '7' && previousClass == '3')
            key = '3';
    }
    const char* form = r.currentText ? r.currentText : "";
    std::size_t length = BoundedLength(r.currentText, r.formLength);
    char builtIn[4] = {};
    const char* const ownText = r.currentText;
    const std::uint8_t ownLength = r.formLength;
    if (key != 0) {
        std::size_t keyedLength = 0;
        char state = 0;
        const char* keyed = KeyedForm(c, r.grammarRecord, key, &keyedLength, &state);
        if (keyed != nullptr && keyedLength > 0) {
            form = keyed;
            length = keyedLength;
            *joinMode = state;
        } else {
            *joinMode = Feat(c, w, 0);
        }
    } else {
        *joinMode = Feat(c, w, 0);
        ChoosePrepositionForm(c, joinMode, w, builtIn);
        form = r.currentText ? r.currentText : "";
        length = BoundedLength(r.currentText, r.formLength);
    }
    const bool fits = out.Fits(s, length);
    if (fits) AppendWordText(c, out, s, form, length, w);
    // A built-in form lives only for this write.
    if (r.currentText == builtIn) {
        r.currentText = ownText;
        r.formLength = ownLength;
    }
    if (!fits) return nullptr;
    if (r.alternativesHead > 0) return WritePlainAlternatives(c, out, s, w);
    return s;
}

void PickFormByAgreement(EngineContext& c, int w, const char* form, char* dest, std::size_t size) {
    if (size == 0) return;
    char copy[kWorkBlockSize];
    CopyText(copy, sizeof copy, form ? form : "");
    const OutText d = OutText::Block(dest, size);
    dest[0] = '\0';
    if (Sub(c, w) == '2') {
        d.Put(dest, copy);
        return;
    }
    const char* parts[4] = {copy, nullptr, nullptr, nullptr};
    std::size_t lengths[4] = {};
    int count = 1;
    for (const char* p = copy;; ++p) {
        if (*p == ',' || *p == '\0') {
            lengths[count - 1] = static_cast<std::size_t>(p - parts[count - 1]);
            if (*p == '\0' || count == 4) break;
            parts[count++] = p + 1;
        }
    }
    const char g = c.agreement[kAgreeGender], number = c.agreement[kAgreeNumber], kind = c.agreement[kAgreeKind];
    // A plural of things takes the feminine singular (الكتب التي).
    int k = 3;
    if (kind == '1' && number == '3')
        k = g == '2' ? 0 : 1;
    else if ((g == '2' && (kind != '1' || number == '1')) || (kind != '1' && number == '3'))
        k = 2;
    if (k >= count) k = count - 1;
    d.Put(dest, parts[k], lengths[k]);
}

}  // namespace engine
