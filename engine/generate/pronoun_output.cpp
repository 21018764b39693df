// The pronoun branch of the output loop: a pronoun is written together with
// the word it governs, as a suffix of the word before it, or not at all when
// the verb after it carries its person.
#include "generate/pronoun_output.h"

#include <cstdint>
#include <cstring>
#include <strings.h>

#include "generate/adjective_forms.h"
#include "generate/agreement.h"
#include "generate/alternative_groups.h"
#include "generate/append_text.h"
#include "generate/article_patterns.h"
#include "generate/letters.h"
#include "generate/output_loop.h"
#include "generate/phrase_words.h"
#include "generate/pronoun_forms.h"
#include "transfer/referents.h"
#include "generate/untranslated_tokens.h"
#include "generate/word_access.h"
#include "generate/word_output.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "common/string_helpers.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

// A pronoun record whose entries hold a ',' names forms the writer cannot
// join to a word: the whole record is read only inside the image.
bool RecordHoldsComma(const EngineContext& c, const unsigned char* g) {
    const std::int32_t room = ImageRoomFrom(c, g);
    if (room < 2) return false;
    const int count = g[1] - '0';
    std::int32_t at = 2;
    for (int e = 0; e < count && at < room; ++e) {
        const void* nul = std::memchr(g + at, 0, static_cast<std::size_t>(room - at));
        const std::int32_t end = nul ? static_cast<std::int32_t>(static_cast<const unsigned char*>(nul) - g) : room;
        if (std::memchr(g + at, ',', static_cast<std::size_t>(end - at))) return true;
        at = end + 1;
    }
    return false;
}

std::uint8_t FormLengthOf(const char* text) {
    const std::size_t n = std::strlen(text);
    return static_cast<std::uint8_t>(n < 255 ? n : 255);
}

bool IsClass(const EngineContext& c, int r, char k) { return gen::IsRealWord(c, r) && Cls(c, r) == k; }

// A quantifier that is written as a word of its own (كل, بعض), unlike the
// articles, which the rules write.
bool WrittenQuantifier(const EngineContext& c, int r) {
    return IsClass(c, r, '6') && Sub(c, r) == '6' && FirstFeatureChar(c, r) == '2';
}

// The subject suffix that a pronoun after a class-'D' word takes ("that he" ...).
const char* SubjectSuffix(const char* english) {
    static const struct {
        const char* english;
        const char* arabic;
    } kSuffixes[] = {{"he", "\xE5"},     {"she", "\xE5\xC7"}, {"they", "\xE5\xE3"},
                     {"you", "\xDF"},    {"we", "\xE4\xC7"},  {"I", "\xE4\xED"},
                     {"it", "\xE5"}};
    for (const auto& s : kSuffixes)
        if (std::strcmp(english, s.english) == 0) return s.arabic;
    return nullptr;
}

}  // namespace

bool AfterSuffixConjunction(const EngineContext& c, int W) {
    const int before = gen::PrevWord(c, W);
    if (before <= 0 || Cls(c, before) != '8') return false;
    const char* text = c.words[before].currentText;
    const std::size_t n = text ? std::strlen(text) : 0;
    return n >= 3 && Byte(text + n - 3) == ar::kAlefHamza && Byte(text + n - 2) == ar::kNun &&
           Byte(text + n - 1) == ar::kShadda;
}

bool WriteSubjectSuffix(OutputLoop& loop, const char* english) {
    char first[8] = {};
    std::size_t n = 0;
    while (english[n] && english[n] != ' ' && n + 1 < sizeof first) {
        first[n] = english[n];
        ++n;
    }
    if (std::strcmp(first, "i") == 0) first[0] = 'I';
    const char* suffix = SubjectSuffix(first);
    if (Referent r; FindReferent(loop.c, loop.W, r)) suffix = ReferentPronounEntry(r, '1') + 3;
    if (suffix == nullptr || !loop.Fits(std::strlen(suffix))) return false;
    loop.out.DropTrailingBlank(loop.pos);
    loop.out.Put(loop.pos, suffix);
    return true;
}

namespace {

// Step 3, first case: the pronoun and the word N it governs are written as
// one word. False when the output bound stopped it.
bool WriteTogether(OutputLoop& loop, int N) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    WordRecord& w = c.words[W];
    WordRecord& n = c.words[N];
    if (n.flags4 & WF4_SINGLE_QUOTES)
        loop.PutRaw("'", 1);
    else if (n.flags4 & WF4_DOUBLE_QUOTES)
        loop.PutRaw("\"", 1);
    const char* entry = SelectPronounEntry(c, w.grammarRecord, '1', W);
    if (entry == nullptr) return true;
    const char k = Cls(c, N);
    char* written = loop.out.End(loop.pos);
    loop.RememberText(N);
    if (k == '-') {
        char* next = WriteUntranslatedToken(c, loop.out, loop.pos, N, 1, nullptr);
        if (next == nullptr) return false;
        loop.pos = next;
    } else if (k == '3') {
        BuildAdjectiveForm(c, N, loop.scratch, kWorkBlockSize);
        n.currentText = loop.scratch;
        n.formLength = FormLengthOf(loop.scratch);
        const std::size_t length = std::strlen(loop.scratch);
        if (!loop.Fits(length)) return false;
        DropTrailingArticle(loop.pos);
        loop.out.Forget();
        AppendWordText(c, loop.out, loop.pos, loop.scratch, length, N);
        c.agreement[kAgreeGender] = '1';
        c.agreement[kAgreePerson] = '3';
    } else {
        c.pendingText[0] = '\0';
        BuildWordForm(c, N, c.pendingText, sizeof c.pendingText, W);
        if (WordKindCode(c, N) == '1') CutArticle(c.pendingText, n.formLength);
        n.currentText = c.pendingText;
        n.formLength = FormLengthOf(c.pendingText);
        const std::size_t length = std::strlen(c.pendingText);
        if (!loop.Fits(length)) return false;
        DropTrailingArticle(loop.pos);
        loop.out.Forget();
        written = loop.out.End(loop.pos);
        if (w.flags3 & 0x100) {
            char* next = WriteWordText(c, loop.out, loop.pos, N);
            if (next == nullptr) return false;
            loop.pos = next;
        } else {
            AppendWordText(c, loop.out, loop.pos, c.pendingText, length, N);
        }
    }
    c.genderOverride = 0;
    if (k == '-' && IsUnknownLetterWord(c, N) && !(w.flags3 & 0x100)) {
        // A word written as typed takes no suffix: the owner follows it
        // (zorp الخاص بي), never glued to its Latin letters.
        static constexpr char kOwnedBy[] = " \xC7\xE1\xCE\xC7\xD5 \xC8";  // " الخاص ب"
        const std::size_t length = std::strlen(entry + 3);
        if (!loop.Fits(length + sizeof kOwnedBy)) return false;
        loop.out.DropTrailingBlank(loop.pos);
        loop.PutRaw(kOwnedBy, sizeof kOwnedBy - 1);
        loop.PutRaw(entry + 3, length);
    } else if (!(w.flags3 & 0x100)) {
        char state = 0;
        if (AttachPossessive(c, loop.out, N, written, entry, std::strlen(entry + 3), W, &state) == nullptr)
            return false;
    }
    if (n.alternativesHead > 0) loop.pos = WritePossessedAlternatives(c, loop.out, loop.pos, N, entry, W);
    if (!(n.flags & 0x40)) {
        const int after = gen::Next(c, N);
        const bool toAfter = gen::CodeIs(c, after, "94") && !PrevWordHasCategory(c, W, '2', 0, 0, 0);
        const bool auxiliaryTo = IsClass(c, after, '9') && gen::CodeIs(c, gen::Next(c, after), "94");
        if (k != '3' && !toAfter && !auxiliaryTo)
            SetVerbAgreement(c, Feat(c, N, 2), Feat(c, N, 3), Feat(c, N, 4), '3', N);
        else {
            c.agreement[kAgreeNumber] = entry[2];
            c.agreement[kAgreeGender] = entry[1];
        }
    }
    loop.C = N;
    return true;
}

// A possessive before an adjective that ends its phrase: its attached form
// waits to go behind the next word. False when the pronoun is not one.
bool DeferBehindAdjective(OutputLoop& loop, const char*& entry) {
    if (!PronounBeforeAdjective(loop.c, loop.W)) return false;
    entry = SelectPronounEntry(loop.c, loop.c.words[loop.W].grammarRecord, '1', loop.W);
    if (entry) {
        loop.deferredEntry = entry;
        loop.deferredPronoun = loop.W;
        loop.deferredLength = std::strlen(entry + 3);
    }
    return true;
}

// Step 3, suffix cases: the pronoun's attached form goes onto the text before it.
// Returns the form record used, null when the record is damaged; *stopped when
// the output bound stopped the write.
const char* WriteSuffix(OutputLoop& loop, bool governs, bool& stopped) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    WordRecord& w = c.words[W];
    const char* entry = nullptr;
    if (!DeferBehindAdjective(loop, entry)) {
        if (Sub(c, W) == '2') {
            char* e = loop.out.End(loop.pos);
            if (e > loop.start && e[-1] == ' ') {
                loop.out.DropTrailingBlank(loop.pos);
                e = loop.out.End(loop.pos);
                if (e > loop.start && static_cast<unsigned char>(e[-1]) == ar::kAlefMaqsura)
                    e[-1] = static_cast<char>(ar::kYa);
                if (governs && gen::CodeIs(c, gen::Prev(c, W), "16")) {
                    PrepareStemForSuffix(loop.pos, 0);
                    loop.out.Forget();
                }
            }
        }
        // After an adjective's own preposition ("مسؤولة عن", "مهتمة ب") the
        // pronoun is that preposition's object (عنه, به).
        if (IsClass(c, gen::Prev(c, W), '3') && EndsInPrepositionWord(loop.out.End(loop.pos), loop.out.area)) {
            loop.out.DropTrailingBlank(loop.pos);
            entry = SelectPronounEntry(c, w.grammarRecord, '1', W);
        } else {
            entry = SelectPronounEntry(c, w.grammarRecord, '2', W, &loop.out, loop.pos);
        }
    }
    if (entry == nullptr) return nullptr;
    const std::size_t length = std::strlen(entry + 3);
    if (!loop.Fits(length)) {
        stopped = true;
        return entry;
    }
    AppendWordText(c, loop.out, loop.pos, entry + 3, length, W);
    if (governs) {
        PrepareStemForSuffix(loop.pos, 0);
        loop.out.Forget();
    }
    return entry;
}

// An object pronoun's attached form onto the preposition before it; false
// when the output bound stopped it.
bool WriteAfterPreposition(OutputLoop& loop, const char* entry) {
    EngineContext& c = loop.c;
    const std::size_t length = std::strlen(entry + 3);
    if (!loop.Fits(length)) return false;
    // "me" changes the listed prepositions themselves, which it finds by their blank.
    if (std::strcmp(gen::Source(c, loop.W), "me") != 0 || !EndsWithMePreposition(loop.out, loop.pos)) {
        loop.out.DropTrailingBlank(loop.pos);
        char* end = loop.out.End(loop.pos);
        char* word = end;
        while (word > loop.pos && word[-1] != ' ') --word;
        PrepareStemForSuffix(word, 1);  // "إلى" before a suffix is "إلي"
        loop.out.Forget();
        // A suffix that opens with ن shares the ن of من and عن (منا, عنا).
        end = loop.out.End(loop.pos);
        if (end - word == 2 && Byte(entry + 3) == ar::kNun &&
            (std::memcmp(word, "\xE3\xE4", 2) == 0 || std::memcmp(word, "\xDA\xE4", 2) == 0))
            loop.out.CutAt(end - 1);
    }
    AppendWordText(c, loop.out, loop.pos, entry + 3, length, loop.W);
    loop.joinMode = '2';
    // The ل put in for the person a thing goes to ("send me the report" أرسل لي
    // التقرير) governs only its pronoun: the thing after it is the verb's object.
    const int preposition = gen::Prev(c, loop.W);
    if (gen::IsRealWord(c, preposition) && (c.words[preposition].flags2 & WF2_INSERTED) &&
        IsClass(c, gen::Prev(c, preposition), '2'))
        c.nounCase = '2';
    return true;
}

// An object pronoun after a verbal noun is the noun's suffix (رؤيته, مساعدتي:
// "ني" is "ي" after a noun). False at the output bound.
bool WriteAfterVerbalNoun(OutputLoop& loop, const char* entry) {
    EngineContext& c = loop.c;
    const char* text = std::strcmp(entry + 3, "\xE4\xED") == 0 ? "\xED" : entry + 3;
    const std::size_t length = std::strlen(text);
    if (!loop.Fits(length)) return false;
    loop.out.DropTrailingBlank(loop.pos);
    char* end = loop.out.End(loop.pos);
    char* word = end;
    while (word > loop.pos && word[-1] != ' ') --word;
    PrepareStemForSuffix(word, 1);
    loop.out.Forget();
    AppendWordText(c, loop.out, loop.pos, text, length, loop.W);
    loop.joinMode = '2';
    return true;
}

// The word after W is one the dictionary lacks, written as typed.
bool UnknownWordNext(const EngineContext& c, int W) {
    const int n = gen::Next(c, W);
    return gen::IsRealWord(c, n) && IsUnknownLetterWord(c, n) != 0;
}

// Nothing but punctuation or the end follows W.
bool ClauseEndsAfter(const EngineContext& c, int W) {
    const int n = gen::Next(c, W);
    if (!gen::IsRealWord(c, n)) return true;
    const char* source = gen::Source(c, n);
    return source != nullptr && IsPunctuationChar(static_cast<unsigned char>(source[0]));
}

// W is the last word of its sentence, save punctuation: the clause ends after
// it and no clause cut ended the chunk there ("He | gave me a book" leaves
// "He" alone in its chunk, for the verb to carry).
bool SentenceEndsAfter(const EngineContext& c, int W) {
    return ClauseEndsAfter(c, W) && (gen::IsRealWord(c, gen::Next(c, W)) || c.nextChunkCode == nullptr);
}

// A one-letter word followed by a mark that ends no sentence is more likely a
// letter than "I": a key ("Ctrl+I"), an accelerator ("[I]nstall"), "I/O",
// the numeral of "I, II, III".
bool LetterBeforeMark(const EngineContext& c, int W) {
    const char* source = gen::Source(c, W);
    const int n = gen::Next(c, W);
    if (source == nullptr || source[0] == '\0' || source[1] != '\0' || !gen::IsRealWord(c, n)) return false;
    const char mark = gen::Source(c, n)[0];
    return mark != '.' && mark != '!' && mark != '?';
}

// Nothing but punctuation before W in its sentence. The words in the gap of
// an entry ("how far is *") follow that entry's own words, which the gap's
// own pass does not see.
bool ClauseStartsAt(const EngineContext& c, int W) {
    if (c.gapMode != 0) return false;
    const int p = gen::Prev(c, W);
    if (!gen::IsRealWord(c, p)) return true;
    const char* source = gen::Source(c, p);
    return source != nullptr && IsPunctuationChar(static_cast<unsigned char>(source[0]));
}

// "and", "or", or the "nor" of "neither ... nor": a word that joins subjects.
bool JoinsSubjects(const EngineContext& c, int r) {
    return IsPrepositionSub5Or6(c, r) != 0 ||
           (Cls(c, r) == '8' && gen::Source(c, r) != nullptr && strcasecmp(gen::Source(c, r), "nor") == 0);
}

// The word after W joins subjects ("He and she came."): W is one of the
// subjects joined, which no verb carries.
bool AndOrNext(const EngineContext& c, int W) {
    const int n = gen::Next(c, W);
    return gen::IsRealWord(c, n) && JoinsSubjects(c, n);
}

// A pronoun that opens its sentence with no verb or noun to attach to: alone
// ("Me.", "Her?"), or before "and" or "or" ("Me and you.").
bool StandsAsObjectAlone(const EngineContext& c, int W) {
    return ClauseStartsAt(c, W) && ((SentenceEndsAfter(c, W) && !LetterBeforeMark(c, W)) || AndOrNext(c, W));
}

// W follows "and" or "or" after an object pronoun ("her and him", "me and
// you"), or after a preposition's or verb's object: W is an object as well.
bool ObjectJoinedByAndOr(const EngineContext& c, int W) {
    const int joiner = gen::PrevWord(c, W);
    if (joiner <= 0 || !IsPrepositionSub5Or6(c, joiner)) return false;
    const int partner = gen::PrevWord(c, joiner);
    if (partner <= 0 || Cls(c, partner) != '7') return false;
    // "you" and "it" are objects after a verb too ("I love you and them").
    const int verb = gen::PrevWord(c, partner);
    return Sub(c, partner) != '0' || (verb > 0 && Cls(c, verb) == '2');
}

// The noun or pronoun before a joining word opens its clause, as a subject
// does: after a verb or a preposition it is an object ("I phoned my brother
// and he answered."), and the word after the joiner opens a clause of its own.
bool PartnerOpensClause(const EngineContext& c, int partner) {
    gen::Walk walk;
    int x = gen::PrevWord(c, partner);
    while (x > 0 && walk.Step()) {
        const char k = Cls(c, x);
        if (k != '6' && k != '3' && k != 'E' && !(k == '7' && Sub(c, x) != '0') && !IsNounLikeWord(c, x)) break;
        x = gen::PrevWord(c, x);
    }
    if (x <= 0) return true;
    const char k = Cls(c, x);
    return k != '2' && k != '9' && !(k == '5' && !IsPrepositionSub5Or6(c, x));
}

// A code that writes a verb carrying its subject's person: a verb, an
// auxiliary, or the past of "be" (كانت); the present copula writes nothing.
bool WritesVerb(const EngineContext& c, const char* code) {
    if (code == nullptr || (code[0] != '2' && code[0] != '9')) return false;
    if (code[0] == '2' || code[1] != '1') return true;
    const char* f = nullptr;
    DecodeFeatureRef(c, code, &f);
    return FeatureChar(f, 5) == '2';
}

// A verb of W's own follows it: the next word, or the first of the next chunk
// where a clause cut ends this one after W ("and he | answered").
bool VerbFollows(const EngineContext& c, int W) {
    const int n = gen::Next(c, W);
    return WritesVerb(c, gen::IsRealWord(c, n) ? c.words[n].code : c.nextChunkCode);
}

// W follows "and" or "or" as one of the subjects joined ("my sister and I"):
// after a noun or a pronoun that is a subject, or before no verb of its own.
// "and I never steal", "and he answered" open a clause whose verb carries W
// (وأجاب).
bool JoinedSubject(const EngineContext& c, int W) {
    const int joiner = gen::PrevWord(c, W);
    if (joiner <= 0 || !JoinsSubjects(c, joiner)) return false;
    if (!VerbFollows(c, W)) return true;
    const int partner = gen::PrevWord(c, joiner);
    return partner > 0 && (IsNounLikeWord(c, partner) || Cls(c, partner) == '7') && PartnerOpensClause(c, partner);
}

// W is the subject of its own clause after "and" or "or", with a verb that
// carries its person: the pronoun is not written (وأجاب, وجاءت, وبقينا).
bool SubjectOfOwnVerbAfterJoiner(const EngineContext& c, int W) {
    const int joiner = gen::PrevWord(c, W);
    return Sub(c, W) == '0' && joiner > 0 && JoinsSubjects(c, joiner) && VerbFollows(c, W) && !JoinedSubject(c, W);
}

// W is a subject pronoun after "and" and another subject ("he and she", "my
// sister and I"): the verb agrees with them together.
bool JoinedByAnd(const EngineContext& c, int W) {
    const int joiner = gen::PrevWord(c, W);
    if (Sub(c, W) != '0' || joiner <= 0 || !IsPrepositionSub5Or6(c, joiner) || !gen::SourceIs(c, joiner, "and"))
        return false;
    const int partner = gen::PrevWord(c, joiner);
    return partner > 0 && (IsNounLikeWord(c, partner) || (Cls(c, partner) == '7' && Sub(c, partner) == '0')) &&
           PartnerOpensClause(c, partner);
}

// The agreement of two subjects joined by "and", the first already in the
// context's agreement: the first person before the second and the second
// before the third, feminine only when both are, and a dual for two singulars.
void JoinAgreement(const EngineContext& c, char& gender, char& number, char& person) {
    const char first = c.agreement[kAgreePerson];
    if (first >= '1' && first <= '3' && (person < '1' || person > '3' || first < person)) person = first;
    if (c.agreement[kAgreeGender] != '2') gender = '1';
    number = number == '1' && c.agreement[kAgreeNumber] == '1' ? '2' : '3';
}

// "ل" and the possessive's attached form (له, لها): the owner standing alone.
// False at the output bound.
bool WriteOwnedBy(OutputLoop& loop, const char* suffix, std::size_t length, int word) {
    char text[16];
    if (length + 2 > sizeof text) return true;
    text[0] = static_cast<char>(ar::kLam);
    std::memcpy(text + 1, suffix, length);
    text[length + 1] = '\0';
    if (!loop.Fits(length + 2)) return false;
    AppendWordText(loop.c, loop.out, loop.pos, text, length + 1, word);
    loop.joinMode = '2';
    return true;
}

// The detached object pronoun: إيا and the attached form ("ني" is "ي" there:
// إياي). False at the output bound; nothing is written without an entry.
bool WriteDetachedObject(OutputLoop& loop, const char* entry) {
    static constexpr char kIyya[] = "\xC5\xED\xC7";  // إيا
    if (entry == nullptr) return true;
    const char* suffix = std::strcmp(entry + 3, "\xE4\xED") == 0 ? "\xED" : entry + 3;
    const std::size_t length = std::strlen(suffix);
    char text[16];
    if (length + 3 >= sizeof text) return true;
    std::memcpy(text, kIyya, 3);
    std::memcpy(text + 3, suffix, length + 1);
    if (!loop.Fits(length + 4)) return false;
    AppendWordText(loop.c, loop.out, loop.pos, text, length + 3, 0);
    loop.joinMode = '2';
    return true;
}

// A possessive standing alone after a preposition ("faster than yours",
// "similar to his") stands for the noun it owns: the nearest noun before it
// with the possessive's attached form (أسرع من سيارتك, شبيهة بحقيبته), or ل and
// that form (له, لك) where no noun comes before it. False at the bound.
bool WriteStandingPossessive(OutputLoop& loop, const char* suffix, std::size_t length) {
    EngineContext& c = loop.c;
    int noun = gen::PrevWord(c, loop.W);
    gen::Walk walk;
    while (noun > 0 && !(Cls(c, noun) == '1' && c.words[noun].currentText) && walk.Step()) noun = gen::PrevWord(c, noun);
    if (noun <= 0) return WriteOwnedBy(loop, suffix, length, loop.W);
    const WordRecord& n = c.words[noun];
    const std::size_t nounLength = BoundedLength(n.currentText, n.formLength);
    if (!loop.Fits(nounLength + length + 1)) return false;
    // A one-letter preposition (ب, ل) joins the noun it governs.
    if (EndsInLetterPreposition(loop.out.End(loop.pos), loop.out.area)) loop.out.DropTrailingBlank(loop.pos);
    AppendWordText(c, loop.out, loop.pos, n.currentText, nounLength, 0);
    loop.out.DropTrailingBlank(loop.pos);
    PrepareStemForSuffix(loop.pos, 1);
    loop.out.Forget();
    AppendWordText(c, loop.out, loop.pos, suffix, length, loop.W);
    loop.joinMode = '2';
    return true;
}

// Whether the possessive W stands after a preposition, its own or an
// adjective's ("than", "similar to"), with no noun after it to own.
bool PossessiveStandsAfterPreposition(OutputLoop& loop) {
    const EngineContext& c = loop.c;
    const int before = gen::Prev(c, loop.W);
    return IsClass(c, before, '5') ||
           (IsClass(c, before, '3') && EndsInPrepositionWord(loop.out.End(loop.pos), loop.out.area));
}

// Step 4: a record of any other type (a subject or an object pronoun).
const char* WriteOtherRecord(OutputLoop& loop, bool& stopped) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    if (!IsRecordIndex(W)) return nullptr;
    WordRecord& w = c.words[W];
    const char* entry = nullptr;
    bool attachedForm = false;
    if (!DeferBehindAdjective(loop, entry)) {
        attachedForm = PronounNeedsFreeForm(c, W) != 0;
        entry = attachedForm ? SelectPronounEntry(c, w.grammarRecord, '1', W)
                             : SelectPronounEntry(c, w.grammarRecord, '2', W, &loop.out, loop.pos);
    }
    if (entry == nullptr) return nullptr;
    // After an adjective's own preposition ("مسؤولة عن", "مهتمة ب") the
    // pronoun is that preposition's object: its attached form, the text after
    // its ',' (عنه, به).
    const bool afterOwnPreposition =
        IsClass(c, gen::Prev(c, W), '3') && EndsInPrepositionWord(loop.out.End(loop.pos), loop.out.area);
    const char* comma = w.currentText ? static_cast<const char*>(std::memchr(w.currentText, ',', BoundedLength(w.currentText, kWorkBlockSize))) : nullptr;
    if (afterOwnPreposition && comma != nullptr && comma[1] != '\0') {
        const std::size_t length = BoundedLength(comma + 1, kWorkBlockSize);
        if (!loop.Fits(length)) {
            stopped = true;
            return entry;
        }
        loop.out.DropTrailingBlank(loop.pos);
        AppendWordText(c, loop.out, loop.pos, comma + 1, length, W);
        loop.joinMode = '2';
        return entry;
    }
    if (afterOwnPreposition && !attachedForm) {
        if (const char* attached = SelectPronounEntry(c, w.grammarRecord, '1', W)) {
            entry = attached;
            attachedForm = true;
        }
    }
    const int before = gen::PrevWord(c, W);
    // "it" after "let", the subject of the verb after it, is the suffix of
    // "let" in its object form (دعه يبرد, not دعهو).
    if (entry[0] == '2' && before > 0 && Cls(c, before) == '9' && Sub(c, before) == '9' && Sub(c, W) == '0')
        if (const char* attached = SelectPronounEntry(c, w.grammarRecord, '1', W)) entry = attached;
    if (SubjectOfOwnVerbAfterJoiner(c, W)) {
        loop.joinMode = '1';
    } else if (PronounTakesSuffix(c, W, static_cast<char>(loop.mode))) {
        const std::size_t length = std::strlen(entry + 3);
        if (!loop.Fits(length + 8)) {
            stopped = true;
            return entry;
        }
        if (ObjectSuffixOfPronoun(c, W, loop.fill, kWorkBlockSize)) {
            loop.out.DropTrailingBlank(loop.pos);
            AppendWordText(c, loop.out, loop.pos, loop.fill, std::strlen(loop.fill), 0);
        } else {
            PrepareStemForSuffix(loop.pos, 1);
            loop.out.Forget();
            AppendWordText(c, loop.out, loop.pos, entry + 3, length, W);
        }
    } else if (before > 0 && Cls(c, before) == 'D') {
        // The conjunction "that" takes its subject as a suffix too (بأنّه هنا):
        // written as nothing, the pronoun would be lost from its clause. After a
        // relative (الذي) the verb's own person says it (الكتاب الذي اشتريت).
        const WordRecord& b = c.words[before];
        const std::size_t thatLength = static_cast<std::size_t>(c.thatLength > 0 ? c.thatLength : 0);
        const std::size_t written = BoundedLength(b.currentText, b.formLength);
        const bool conjunction =
            b.currentText != nullptr &&
            ((thatLength > 0 && written == thatLength && std::memcmp(b.currentText, c.thatText, thatLength) == 0) ||
             static_cast<unsigned char>(b.currentText[0]) == 0xC3);  // أنّ
        if (!conjunction) {
            loop.joinMode = '1';
            return entry;
        }
        const char* suffix = SubjectSuffix(gen::Source(c, W));
        if (suffix) {
            if (!loop.Fits(std::strlen(suffix))) {
                stopped = true;
                return entry;
            }
            loop.out.DropTrailingBlank(loop.pos);
            loop.out.Put(loop.pos, suffix);
        }
        loop.joinMode = '2';
    } else if (AfterSuffixConjunction(c, W) && SubjectSuffix(gen::Source(c, W)) != nullptr) {
        if (!WriteSubjectSuffix(loop, gen::Source(c, W))) {
            stopped = true;
            return entry;
        }
        loop.joinMode = '2';
    } else if (attachedForm && w.grammarRecord[0] == '1' &&
               (IsClass(c, gen::Prev(c, W), '5') || afterOwnPreposition)) {
        // An object pronoun after a preposition is the preposition's suffix
        // (معه, إليك, مني): left to nothing else, it would vanish from the sentence.
        if (!WriteAfterPreposition(loop, entry)) {
            stopped = true;
            return entry;
        }
    } else if (attachedForm && w.grammarRecord[0] == '1' && gen::CodeIs(c, gen::Prev(c, W), "16")) {
        // The same after a verbal noun ("to see him" رؤيته), which nothing else writes.
        if (!WriteAfterVerbalNoun(loop, entry)) {
            stopped = true;
            return entry;
        }
    } else if (w.grammarRecord[0] == '1' && WrittenQuantifier(c, gen::Prev(c, W))) {
        // "all of them", "some of us": the pronoun is the quantifier's suffix
        // (كلهم, بعضنا), in the subject's place as well as the object's, and the
        // verb or predicate after them agrees with it (كلهم جاءوا).
        if (!attachedForm) entry = SelectPronounEntry(c, w.grammarRecord, '1', W);
        if (entry == nullptr) return nullptr;
        if (!WriteAfterPreposition(loop, entry)) {
            stopped = true;
            return entry;
        }
        SetVerbAgreement(c, entry[1], entry[2], 0, Feat(c, W, 0), 0);
    } else if (Sub(c, W) == '2' && w.currentText &&
               (IsClass(c, gen::Prev(c, W), '9') ||
                (IsNounLikeWord(c, gen::Prev(c, W)) && ClauseEndsAfter(c, W)) ||
                ((IsClass(c, gen::Prev(c, W), '8') || !gen::IsRealWord(c, gen::Prev(c, W))) &&
                 SentenceEndsAfter(c, W)))) {
        // A possessive that stands alone after the copula ("The car is mine.",
        // "Which car is yours?"), after a pronoun with its copula at the end
        // ("It is mine."), after its noun at the end ("Is this pen yours?"), or
        // alone ("Mine."), is its own text (لي, لك): the copula is not
        // written, and nothing else would write the pronoun.
        const std::size_t length = BoundedLength(w.currentText, w.formLength);
        if (!loop.Fits(length + 1)) {
            stopped = true;
            return entry;
        }
        AppendWordText(c, loop.out, loop.pos, w.currentText, length, W);
        loop.joinMode = '2';
    } else if (Sub(c, W) == '2' && w.currentText && PossessiveStandsAfterPreposition(loop)) {
        // "faster than yours": its own text is ل and the attached form (لك).
        const std::size_t length = BoundedLength(w.currentText, w.formLength);
        const bool lam = length > 1 && static_cast<unsigned char>(w.currentText[0]) == ar::kLam;
        if (!lam) {
            if (!loop.Fits(length + 1)) {
                stopped = true;
                return entry;
            }
            AppendWordText(c, loop.out, loop.pos, w.currentText, length, W);
            loop.joinMode = '2';
        } else if (!WriteStandingPossessive(loop, w.currentText + 1, length - 1)) {
            stopped = true;
            return entry;
        }
    } else if ((UnknownWordNext(c, W) || AndOrNext(c, W) || JoinedSubject(c, W) ||
                (ClauseStartsAt(c, W) && SentenceEndsAfter(c, W) && !LetterBeforeMark(c, W))) &&
               Sub(c, W) == '0' && entry[0] == '2' && !ObjectJoinedByAndOr(c, W)) {
        // A subject with no verb of its own to carry its person: after "and"
        // or "or" ("my sister and I" أختي وأنا), before a word the dictionary
        // lacks (هي phoned), or with nothing around it ("We." نحن).
        if (!loop.Fits(std::strlen(entry + 3) + 1)) {
            stopped = true;
            return entry;
        }
        AppendWordText(c, loop.out, loop.pos, entry + 3, std::strlen(entry + 3), W);
        loop.joinMode = '2';
    } else if (Sub(c, W) == '1' && StandsAsObjectAlone(c, W)) {
        // An object pronoun alone ("Me.", "Them?"), or the first of two
        // joined ("Me and you."), has no verb to be the suffix of: it takes
        // the detached object form (إياي, إياهم, إياي وإياك).
        if (!WriteDetachedObject(loop, SelectPronounEntry(c, w.grammarRecord, '1', W))) {
            stopped = true;
            return entry;
        }
    } else if (before > 0 && (IsUnknownLetterWord(c, before)
                                  ? Sub(c, W) != '0'
                                  : IsPrepositionSub5Or6(c, before) && (Sub(c, W) == '1' || ObjectJoinedByAndOr(c, W)))) {
        // An object after such a word, or after "and" or "or" ("We saw her and
        // him."), cannot be its suffix: it takes the detached object form
        // (إياه, وإياه), never glued to Latin letters.
        if (!WriteDetachedObject(loop, SelectPronounEntry(c, w.grammarRecord, '1', W))) {
            stopped = true;
            return entry;
        }
    } else if (w.grammarRecord[0] == '1' && IsClass(c, gen::Prev(c, W), '9') && Sub(c, gen::Prev(c, W)) == '9') {
        // An object pronoun after "let" is its suffix (دعه يذهب), and the
        // subject of the verb after it (دعنا نذهب, دعهم يلعبون); nothing else
        // writes the pronoun.
        if (!WriteAfterPreposition(loop, entry)) {
            stopped = true;
            return entry;
        }
        SetVerbAgreement(c, entry[1], entry[2], 0, Feat(c, W, 0), 0);
    } else if (w.grammarRecord[0] == '1' && IsClass(c, gen::Prev(c, W), '9') && Feat(c, gen::Prev(c, W), 6) == '1') {
        // The object of an auxiliary that is a verb of its own ("I did it.")
        // is the verb's suffix (فعلته); nothing else writes it.
        const char* attached = SelectPronounEntry(c, w.grammarRecord, '1', W);
        if (attached != nullptr && !WriteAfterPreposition(loop, attached)) {
            stopped = true;
            return entry;
        }
    } else {
        loop.joinMode = '1';
    }
    return entry;
}

}  // namespace

bool WritePronounBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    if (!IsRecordIndex(W)) return false;
    WordRecord& w = c.words[W];
    c.saveNextAgreement = 1;
    c.restoreSavedAgreement = 0;
    c.agreement[kAgreeKind] = Feat(c, W, 1);
    loop.joinMode = '2';
    c.agreement[kAgreePerson] = PronounPerson(c, W);
    // A subject pronoun after the relative clause's verb opens a clause of its own.
    if (c.relativeVerb && Sub(c, W) == '0') c.relativeOpen = 0;
    const unsigned char* g = w.grammarRecord;
    const char* entry = nullptr;
    bool stopped = false;
    bool agreementStep = true;
    if (g == nullptr) {
        if (Sub(c, W) != '1') SetVerbAgreement(c, '1', '1', 0, Feat(c, W, 0), 0);
        agreementStep = false;
    } else if (g[0] == '2' || g[0] == '3') {
        const int N = gen::Next(c, W);
        const bool realNext = gen::IsRealWord(c, N);
        const bool joinable = Sub(c, W) != '0' && realNext && !RecordHoldsComma(c, g);
        bool together = false;
        if (joinable) {
            const char k = Cls(c, N);
            const char* text = c.words[N].currentText ? c.words[N].currentText : "";
            together = NounGroupWithoutMark(c, N) || k == '3' || k == 'A' || k == 'B' || k == 'C' ||
                       (k == '-' && text[0] != ',' && text[0] != '-');
        }
        const int before = gen::PrevWord(c, W);
        if (together) {
            if (!WriteTogether(loop, N)) return false;
            agreementStep = false;
        } else if (g[0] == '2' && before > 0 && ClauseEndsAfter(c, W) && PossessiveStandsAfterPreposition(loop)) {
            // "bigger than his", "similar to his": the noun it owns again (not
            // "of his or her birth", where the noun comes after).
            entry = SelectPronounEntry(c, g, '2', W, &loop.out, loop.pos);
            if (entry != nullptr && !WriteStandingPossessive(loop, entry + 3, std::strlen(entry + 3))) return false;
        } else if (g[0] == '2' &&
                   ((before > 0 && Cls(c, before) == '9' && (ClauseEndsAfter(c, W) || AndOrNext(c, W))) ||
                    ((before <= 0 || Cls(c, before) == '8') && SentenceEndsAfter(c, W)))) {
            // A possessive with no noun after it stands alone after the copula
            // ("The box is his.", "It is his.") or by itself ("His."): ل with
            // its suffix (له), as "mine" is لي.
            entry = SelectPronounEntry(c, g, '2', W, &loop.out, loop.pos);
            if (entry != nullptr && !WriteOwnedBy(loop, entry + 3, std::strlen(entry + 3), 0)) return false;
        } else if (g[0] == '3' && ((before > 0 && (IsUnknownLetterWord(c, before) || ObjectJoinedByAndOr(c, W))) ||
                                   StandsAsObjectAlone(c, W))) {
            // After a word written as typed, joined to an object by "and", or
            // with no word to own ("Her."): the detached object (إياها, وإياها).
            entry = SelectPronounEntry(c, g, '1', W);
            if (!WriteDetachedObject(loop, entry)) return false;
        } else {
            entry = WriteSuffix(loop, joinable, stopped);
        }
    } else {
        entry = WriteOtherRecord(loop, stopped);
    }
    if (stopped) return false;
    if (agreementStep && entry != nullptr && Sub(c, W) != '1') {
        char gender = entry[1], number = entry[2], person = Feat(c, W, 0);
        if (JoinedByAnd(c, W)) JoinAgreement(c, gender, number, person);
        SetVerbAgreement(c, gender, number, 0, person, 0);
    }
    loop.SaveGapAgreement();
    if (loop.joinMode == '2') loop.PutRaw(" ", 1);
    return true;
}

}  // namespace engine
