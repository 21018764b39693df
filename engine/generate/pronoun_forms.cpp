/*
 * Picks the Arabic text of pronouns and of the dictionary's person forms from the neighbouring
 * words and the agreement kept in the context. Form records are packed texts, each with key
 * characters in front and a NUL behind, so they are walked and bounded before an entry is chosen.
 * Several functions are more than tests: they change the agreement, the word flags or the text
 * already written, so the order of calls matters. A pronoun entry is returned with its three key
 * characters, which callers skip with + 3, while a person form is returned past its two.
 */
#include "generate/pronoun_forms.h"

#include <cstring>

#include "common/data_constants.h"
#include "generate/append_text.h"
#include "generate/output_text.h"
#include "transfer/referents.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

constexpr int kMaxEntries = kPronounEntriesMax;
constexpr int kPersonTexts = data::kPersonFormTexts;
constexpr unsigned char kNoLength = 127;  // a person form ending "\x7F.." leaves its last three bytes unwritten

bool Is(const EngineContext& c, int r, char cls) { return gen::IsRealWord(c, r) && Cls(c, r) == cls; }

// Finds a blank anywhere in s, not just at its end. A null out or s gives false, which switches
// off the joins in SelectPronounEntry that edit the text.
bool ContainsBlank(const OutText* out, char* s) { return out && s && std::strchr(s, ' ') != nullptr; }

}  // namespace

// The entries point into the record and are not copied. On a return of 0 some of them may already
// be set, so only the count tells whether they can be used.
int ReadPronounEntries(const EngineContext& c, const unsigned char* record, const char* (&entries)[kMaxEntries]) {
    const std::int32_t room = ImageRoomFrom(c, record);
    if (room < 2) return 0;
    const int count = record[1] - '0';
    if (count < 1 || count > kMaxEntries) return 0;
    // Entries start after the type and count bytes. With a first entry of three key characters,
    // one letter and its NUL, at goes from 2 to 7 for the second.
    std::int32_t at = 2;
    for (int e = 0; e < count; ++e) {
        if (at >= room) return 0;
        const void* nul = std::memchr(record + at, 0, static_cast<std::size_t>(room - at));
        if (nul == nullptr) return 0;
        entries[e] = reinterpret_cast<const char*>(record + at);
        // SelectPronounEntry reads characters 0 to 2 without a check and callers read the text
        // from + 3, so a shorter entry spoils the whole record.
        if (std::strlen(entries[e]) < 3) return 0;
        at = static_cast<std::int32_t>(static_cast<const unsigned char*>(nul) - record) + 1;
    }
    return count;
}

// The wanted kind k is first adjusted to the sentence, then a referent found for the pronoun
// decides, and only then are the record's own entries searched. The steps that join the pronoun to
// the word before edit s even when the referent's entry is returned.
const char* SelectPronounEntry(EngineContext& c, const unsigned char* record, char k, int u, const OutText* out,
                               char* s) {
    const char* entries[kMaxEntries] = {};
    const int count = ReadPronounEntries(c, record, entries);
    if (count == 0) return nullptr;
    const int before = gen::Prev(c, u), after = gen::Next(c, u);
    if (before == c.sentenceHead) {
        // A pronoun that opens the sentence with exactly one word after it takes the attached kind
        // instead of the free one, except in a gap pass.
        if (c.sentenceHead != 0 && gen::IsRealWord(c, after) && gen::IsEnd(c, gen::Next(c, after)) && k == '2' &&
            c.gapMode == 0)
            k = '1';
    } else if (gen::IsRealWord(c, before)) {
        if (gen::IsRealWord(c, after) && ContainsBlank(out, s) && gen::CodeIs(c, after, "94") && Cls(c, before) == '9') {
            out->DropTrailingBlank(s);
            k = '1';
        } else if (ContainsBlank(out, s) && Sub(c, u) == '0' &&
                   (!gen::IsRealWord(c, after) || (Cls(c, after) != '2' && Cls(c, after) != '9') ||
                    gen::CodeIs(c, before, "16"))) {
            const bool adjectiveF = Cls(c, before) == '3' && Sub(c, before) == 'F';
            // The join is made only when the record's first entry is an attached one. The blank
            // has to go first, so that the stem change works on the last letter of the word.
            if ((Cls(c, before) == '1' || adjectiveF) && entries[0][0] == '1') {
                out->DropTrailingBlank(s);
                PrepareStemForSuffix(s, adjectiveF ? 1 : 0);
                out->Forget();
                k = '1';
            }
        }
    }
    // "it", "they" and their forms take the gender and number of the noun
    // they refer back to, whatever the clause's agreement.
    if (Referent r; FindReferent(c, u, r)) return ReferentPronounEntry(r, k);
    // "you" with a feminine agreement is looked up as masculine. The comparison is exact, so no
    // other source word is affected.
    const char g = std::strcmp(gen::Source(c, u), "you") == 0 && c.agreement[kAgreeGender] == '2'
                       ? '1'
                       : c.agreement[kAgreeGender];
    const char m = c.agreement[kAgreeNumber];
    // The search loosens step by step: kind, gender and number, then kind and gender, then kind
    // alone for an attached form. Wanting '1', '2', '3' from entries 111, 121 and 211 misses in
    // the first pass and gives 121 in the second.
    for (int e = 0; e < count; ++e)
        if (entries[e][0] == k && entries[e][1] == g && entries[e][2] == m) return entries[e];
    for (int e = 0; e < count; ++e)
        if (entries[e][0] == k && entries[e][1] == g) return entries[e];
    // An attached form of another gender before a free form: "it" after a
    // feminine subject is still the attached ه (رأته), not هو.
    for (int e = 0; k == '1' && e < count; ++e)
        if (entries[e][0] == k) return entries[e];
    // A free form wanted where only attached ones stand at the end: the blank
    // that separates a free form is written, and the first entry taken. Every
    // other miss takes the first entry too: callers read its gender and number.
    if (k == '2' && entries[count - 1][0] == '2' && out && s && *s == '\0' &&
        Sub(c, u) == '0' && c.gapMode == 0)
        out->PutChar(s, ' ');
    return entries[0];
}

// The tests run from special to general, and a person other than '1' or '2' counts as the third.
// The dual ignores gender in both the second and the third person.
const char* AttachedPronounOfAgreement(const EngineContext& c) {
    const char gender = c.agreement[kAgreeGender];
    const char number = c.agreement[kAgreeNumber];
    const char person = c.agreement[kAgreePerson];
    if (person == '1') return number == '1' ? "\xED" : "\xE4\xC7";  // ي, نا
    if (person == '2') {
        if (number == '2') return "\xDF\xE3\xC7";                           // كما
        if (number == '3') return gender == '2' ? "\xDF\xE4" : "\xDF\xE3";  // كن, كم
        return "\xDF";                                                      // ك
    }
    if (number == '2') return "\xE5\xE3\xC7";  // هما
    // Only kind '1' gets the human plural. A third person plural of another kind falls through to
    // the next test and takes ها, even when its gender is '1'.
    if (number == '3' && c.agreement[kAgreeKind] == '1')
        return gender == '2' ? "\xE5\xE4" : "\xE5\xE3";     // هن, هم
    if (number == '3' || gender == '2') return "\xE5\xC7";  // ها
    return "\xE5";                                          // ه
}

// An object pronoun after a verb of kind '6', or after a class '5' word of sub-class up to '4',
// leaves the person of the agreement as it is. Any other pronoun gives its own first feature.
char PronounPerson(EngineContext& c, int u) {
    const int b = gen::Prev(c, u);
    if (Sub(c, u) == '1' && gen::IsRealWord(c, b) &&
        ((Cls(c, b) == '2' && WordKindCode(c, b) == '6') || (Cls(c, b) == '5' && Sub(c, b) <= '4')))
        return c.agreement[kAgreePerson];
    return Feat(c, u, 0);
}

// On a return of 0 dest holds an empty string, except that a size of 0 leaves it untouched.
int ObjectSuffixOfPronoun(EngineContext& c, int u, char* dest, std::size_t size) {
    if (size == 0) return 0;
    dest[0] = '\0';
    const int b = gen::Prev(c, u);
    if (!gen::IsRealWord(c, b) || Sub(c, u) == '1') return 0;
    const char* source = gen::Source(c, u);
    const char* suffix = nullptr;
    const WordRecord& bw = c.words[b];
    if ((bw.flags2 & 0x1) || (bw.flags3 & 0x2000)) {
        static const struct {
            const char* english;
            const char* arabic;
        } kSuffixes[] = {{"he", "\xE5"},     {"she", "\xE5\xC7"}, {"they", "\xE5\xE3"}, {"you", "\xDF"},
                         {"I", "\xE4\xED"}, {"we", "\xE4\xC7"}};
        Referent referent;
        // A referent outranks both the search for "it" and the table. The + 3 skips the entry's
        // kind, gender and number.
        if (FindReferent(c, u, referent)) {
            suffix = ReferentPronounEntry(referent, '1') + 3;
        } else if (std::strcmp(source, "it") == 0) {
            int x = gen::Next(c, u);
            // "it" without a referent takes its gender from the first verb, auxiliary or noun
            // after it: the first two use the agreement's gender, a noun its own feature 2. If
            // none follows, no suffix is written. The guard ends the walk should the links form a
            // ring.
            for (int guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount && !suffix; ++guard, x = gen::Next(c, x)) {
                const char k = Cls(c, x);
                if (k == '2' || k == '9')
                    suffix = c.agreement[kAgreeGender] == '1' ? "\xE5" : "\xE5\xC7";
                else if (k == '1')
                    suffix = Feat(c, x, 2) != '1' ? "\xE5\xC7" : "\xE5";
            }
        } else {
            // The match is exact and respects case, so "I" is found and "i" is not.
            for (const auto& s : kSuffixes)
                if (std::strcmp(source, s.english) == 0) suffix = s.arabic;
        }
    } else if (std::strcmp(source, "me") == 0 && Cls(c, b) == '3' && std::strcmp(gen::Source(c, b), "like") == 0) {
        suffix = "\xED";
    }
    if (suffix == nullptr) return 0;
    OutText::Block(dest, size).Put(dest, suffix);
    return 1;
}

int PronounBeforeAdjective(EngineContext& c, int w) {
    const int a = gen::Next(c, w);
    if (!Is(c, a, '3')) return 0;
    const int after = gen::Next(c, a);
    // The index is checked before the record is read, since the word after the adjective may lie
    // outside the table.
    if (!IsRecordIndex(after) || (Sub(c, w) != '1' && Sub(c, w) != '2')) return 0;
    if (gen::IsEnd(c, after)) return 1;
    const char k = Cls(c, after);
    // This test has a side effect: an adjective behind the auxiliary loses all its flags, so
    // calling it changes how later code sees that word.
    if (k == '9' && Is(c, gen::Next(c, after), '3')) c.words[gen::Next(c, after)].flags = 0;
    return k == '2' || k == '3' || k == '9' ? 1 : 0;
}

// Only a following verb can lead to 1. Without a real next word cls takes its place, and a cls of
// 0 counts as a noun, which gives 0.
int PronounTakesSuffix(EngineContext& c, int w, char cls) {
    const int n = gen::Next(c, w);
    char next = gen::IsRealWord(c, n) ? Cls(c, n) : cls;
    if (next == 0) next = '1';
    if (next != '2') return 0;
    const int b = gen::Prev(c, w);
    if (gen::IsRealWord(c, b)) {
        const bool takes = (c.words[b].flags2 & 0x1) != 0;
        const bool preposition = Cls(c, b) == '5' && Sub(c, b) > '4';
        const bool adjectiveF = Cls(c, b) == '3' && Sub(c, b) == 'F';
        if (takes || preposition || adjectiveF || gen::CodeIs(c, b, "16")) return 1;
    }
    // Reached both when there is no word before and when that word passes none of the tests: a
    // source of several words still takes the suffix.
    return std::strchr(gen::Source(c, w), ' ') != nullptr ? 1 : 0;
}

// WriteOtherRecord asks for the attached kind '1' when this returns 1, and for kind '2' otherwise.
int PronounNeedsFreeForm(EngineContext& c, int w) {
    const int b = gen::Prev(c, w);
    if (!gen::IsRealWord(c, b)) return 0;
    const bool verbFollows = NextWordHasCategory(c, w, '2', 0) != 0;
    const bool auxiliaryFollows = NextWordHasCategory(c, w, '9', 0) != 0;
    const char k = Cls(c, b);
    const bool lowPreposition = k == '5' && Sub(c, b) < '5';
    // With no verb or auxiliary after the pronoun, the word before it decides alone. A "16" word
    // before it also comes here when an auxiliary follows.
    if (!verbFollows && (!auxiliaryFollows || gen::CodeIs(c, b, "16"))) {
        if (k == '6') return 1;
        if (lowPreposition && std::strcmp(gen::Source(c, b), "if") != 0) return 1;
        if (k == '8' && (Feat(c, b, 0) == '1' || Feat(c, b, 1) == '6')) return 1;
        if (gen::CodeIs(c, b, "16")) return 1;
        if (k == '3' && Sub(c, b) == 'F' && !EndsWithDemonstrative(gen::Source(c, b))) return 1;
        return 0;
    }
    // The sense lookup is reached only for a class '5' word of sub-class below '5' with an
    // auxiliary after the pronoun.
    return lowPreposition && auxiliaryFollows && WordSelectSense(c, 0, b, 9, '2', 0, 0, 0, 0, 0, 1) == 0 ? 1 : 0;
}

int NounGroupWithoutMark(const EngineContext& c, int w) {
    if (!Is(c, w, '1') || (c.words[w].flags & WF_REGROUPED)) return 0;
    int x = gen::Next(c, w);
    for (int guard = 0; Is(c, x, '3') && guard < kWordRecordCount; ++guard, x = gen::Next(c, x)) {
        // An adjective of sub-class 'F' ends the group before its own flag is looked at, so a
        // regrouped one does not turn the result to 0.
        if (Sub(c, x) == 'F') break;
        if (c.words[x].flags & WF_REGROUPED) return 0;
    }
    return 1;
}

const char* FetchCodedForm(EngineContext& c, int w, int* length, const char* code, const char* buffer) {
    *length = 0;
    // Slot 0 stands for no form, as does a null code; both leave by the next line with the length
    // already set to 0.
    const int n = code ? HexByteValue(code, data::kPersonFormSlots - 1) : -1;
    if (n <= 0) return nullptr;
    WordRecord& r = c.words[w];
    if (r.flags2 & 0x4) {
        // The word keeps a pointer to the caller's buffer, not a copy, so the buffer must live as
        // long as the word's text is read.
        r.currentText = buffer;
        r.formLength = 3;
        *length = 3;
        return buffer;
    }
    const std::uint8_t* record = GrammarTableRecord(c, data::kIndexPersonForms, n);
    if (record == nullptr) return nullptr;
    const char* text = SelectPersonForm(record, c, w);
    if (text == nullptr) return nullptr;
    std::size_t k = std::strlen(text);
    // Only the length is cut, the text stays whole: two letters, \x7F and two more bytes have
    // strlen 5 and give length 2. Callers must go by *length and not by the NUL.
    if (k >= 3 && static_cast<unsigned char>(text[k - 3]) == kNoLength) k -= 3;
    *length = static_cast<int>(k);
    return text;
}

const char* SelectPersonForm(const unsigned char* record, EngineContext& c, int w) {
    const std::uint32_t f3 = c.words[w].flags3;
    // These flags fix the form outright, before the record is read or the agreement touched. If
    // several are set, the highest bit wins.
    if (f3 & 0x10) return "\xE5\xE4";
    if (f3 & 0x8) return "\xE5\xE3";
    if (f3 & 0x4) return "\xE5\xED";
    if (f3 & 0x2) return "\xE5\xE6";
    // Every text must end inside the image before one is read.
    const char* texts[kPersonTexts] = {};
    const std::int32_t room = ImageRoomFrom(c, record);
    std::int32_t at = 0;
    for (int t = 0; t < kPersonTexts; ++t) {
        if (at >= room) return nullptr;
        const void* nul = std::memchr(record + at, 0, static_cast<std::size_t>(room - at));
        if (nul == nullptr) return nullptr;
        texts[t] = reinterpret_cast<const char*>(record + at);
        if (std::strlen(texts[t]) < 2) return nullptr;
        at = static_cast<std::int32_t>(static_cast<const unsigned char*>(nul) - record) + 1;
    }
    // FindSubjectPerson may itself change the agreement, so it runs before the gender and number
    // are adjusted. The changes made here to person, gender and number stay in the context for the
    // words that follow.
    const char p = FindSubjectPerson(c, w);
    c.agreement[kAgreePerson] = p;
    const int person = p >= '1' && p <= '3' ? p - '1' : 2;
    // This stands before the plural step on purpose of order: a plural turned into a singular
    // below must not have its gender changed here as well.
    if (Sub(c, w) == '3' && p == '3' && c.agreement[kAgreeNumber] == '1' && c.agreement[kAgreeGender] == '1')
        c.agreement[kAgreeGender] = '2';
    // A plural of things agrees as a feminine singular, as a verb does (الكتب
    // كانت جديدة, الأولاد كانوا); the gender is already the plural's.
    if (p == '3' && c.agreement[kAgreeNumber] == '3' && c.agreement[kAgreeKind] != '1')
        c.agreement[kAgreeNumber] = '1';
    // A subject that gives no gender (a name of sub-class '0') agrees as a
    // masculine one, as its verb does (علي ليس), not as the record's first text.
    const char gender = c.agreement[kAgreeGender] == '0' ? '1' : c.agreement[kAgreeGender];
    // Each person owns six texts in a row: person '2' gives index 1 and searches texts 6 to 11. If
    // no key fits, the record's first text is used, whatever the person.
    for (int t = 6 * person; t < 6 * person + 6; ++t)
        if (texts[t][0] == gender && texts[t][1] == c.agreement[kAgreeNumber]) return texts[t] + 2;
    return texts[0] + 2;
}

char FindSubjectPerson(EngineContext& c, int w) {
    const int b = gen::Prev(c, w);
    if (Sub(c, w) == '4' || !gen::IsRealWord(c, b) || !IsPrepositionSub5Or6(c, b)) return c.agreement[kAgreePerson];
    int verb = b;
    // Goes back to the nearest verb, then forward from it towards w for a subject or object: a
    // noun or a word of class 'A' to 'C' gives '3', a pronoun its own person. If nothing stands
    // between them, the next verb further back is tried. A person found is also stored in the
    // agreement.
    for (int guard = 0; guard < kWordRecordCount; ++guard) {
        verb = gen::Prev(c, verb);
        for (int back = 0; gen::IsRealWord(c, verb) && Cls(c, verb) != '2' && back < kWordRecordCount; ++back)
            verb = gen::Prev(c, verb);
        if (!gen::IsRealWord(c, verb) || Cls(c, verb) != '2') break;
        for (int x = gen::Next(c, verb), g = 0; gen::IsRealWord(c, x) && x != w && g < kWordRecordCount;
             x = gen::Next(c, x), ++g) {
            const char k = Cls(c, x);
            if (k == '1' || k == 'A' || k == 'B' || k == 'C') return c.agreement[kAgreePerson] = '3';
            if (k == '7') return c.agreement[kAgreePerson] = Feat(c, x, 0);
        }
    }
    return c.agreement[kAgreePerson];
}

int ChooseAuxiliaryCode(EngineContext& c, int w, char* code, char* state) {
    code[0] = '\0';
    WordRecord& r = c.words[w];
    // The mark may come from an earlier call, which sets it on the word before a marked auxiliary.
    // Such a word gets "EA" and join mode '2', unless it belongs to a noun group and is not
    // written as the two bytes compared here.
    if (r.flags3 & 0x40) {
        const std::size_t n = BoundedLength(r.currentText, r.formLength);
        const bool sa = n == 2 && std::memcmp(r.currentText, "\xD3\xF3", 2) == 0;
        if (!sa && (r.flags & WF_NOUN_GROUP)) return 0;
        std::memcpy(code, "EA", 3);
        *state = '2';
        return 1;
    }
    const int n = gen::Next(c, w);
    if (!Is(c, n, '9') || !(c.words[n].flags3 & 0x40)) return 0;
    const char* chosen = nullptr;
    if (*state == '1' || Feat(c, w, 5) == '1')
        chosen = Feat(c, w, 2) != '3' ? "AA" : (Feat(c, w, 0) == '3' ? nullptr : "AB");
    else
        chosen = Feat(c, w, 2) == '3' ? nullptr : "EC";
    // The mark is set even when no code is chosen, so a later call for this word takes the first
    // branch.
    r.flags3 |= 0x40;
    if (chosen == nullptr) return 0;
    std::memcpy(code, chosen, 3);
    return 1;
}

int ClauseBoundaryRestore(EngineContext& c, int f, int& g, int w) {
    // This comes before the arming step, so such a "94" word neither restores the agreement nor
    // arms g.
    if (gen::CodeIs(c, w, "94") && Feat(c, w, 4) == '1') return 0;
    if (!f) return 0;
    // The first call with f set only arms g. Wherever g is cleared further down, the next call
    // that gets this far arms it again, which puts off the restore by one word.
    if (!g) {
        g = 1;
        return 0;
    }
    const int b = gen::Prev(c, w);
    if (!gen::IsRealWord(c, b)) return 0;
    const int bb = gen::Prev(c, b);
    const char k = Cls(c, b);
    if (IsPrepositionSub5Or6(c, b)) return gen::IsRealWord(c, bb) && Cls(c, bb) != '2' ? 1 : 0;
    if ((k == '2' && Sub(c, b) == '3') || k == '9') return 0;
    if (gen::CodeIs(c, w, "94") && Feat(c, w, 4) == '2') {
        if (k == '2') return 0;
        if (k != '4') return 1;
        return Is(c, bb, '2') ? 0 : 1;
    }
    // A subject pronoun disarms g but does not settle the result: unless w has sub-class '4', the
    // tests below still run.
    if (k == '7') {
        if (Sub(c, b) == '0') g = 0;
        if (Sub(c, w) == '4') return 0;
    }
    if (k == '4' && Is(c, bb, '7') && Sub(c, bb) == '0') {
        g = 0;
        return 0;
    }
    if ((c.words[b].flags & WF_REGROUPED) && Cls(c, w) == '9') {
        // Looks back from a regrouped word for what comes first: a class 'D' word keeps the
        // present agreement, while a verb or the start of the sentence restores the saved one.
        for (int x = gen::Prev(c, b), guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount;
             x = gen::Prev(c, x), ++guard) {
            if (Cls(c, x) == '2') break;
            if (Cls(c, x) == 'D') return 0;
        }
        return 1;
    }
    const int after = gen::Next(c, w);
    const bool nounLike = IsNounLikeWord(c, b) != 0;
    // A comma right after w also disarms g here, where a noun-like word before w alone would just
    // return 0.
    if (nounLike && gen::IsRealWord(c, after) && Cls(c, after) == '-' && gen::Source(c, after)[0] == ',') {
        g = 0;
        return 0;
    }
    if (nounLike) return 0;
    if (k != '3' && k != 'E') return 1;
    if (k == '3' && Sub(c, b) == 'F') return 1;
    // Walks back over the run of class '3', '4' and 'E' words before w. If a noun stands in front
    // of the run, the run belongs to that noun, so g is disarmed and nothing is restored.
    int x = b;
    for (int guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount; ++guard, x = gen::Prev(c, x)) {
        const char kx = Cls(c, x);
        if (kx != '3' && kx != '4' && kx != 'E') break;
    }
    if (!Is(c, x, '1')) return 1;
    g = 0;
    return 0;
}

}  // namespace engine
