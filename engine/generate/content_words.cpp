/*
 * Turns the noun, verb or adjective at loop.W into Arabic text, one branch per class. Each branch
 * first settles the agreement bytes in the context, since the form builders and later words read
 * them, and then builds the form. The noun and adjective branches leave their form in a shared
 * buffer and point the word's currentText at it, while the verb branch writes straight to loop.out
 * at loop.pos. The verb branch also sets nounCase, the case in which what follows the verb stands.
 * The branches pass joinMode on from word to word; '1' means that the next text follows without a
 * space.
 */
#include "generate/content_words.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "generate/alternative_groups.h"
#include "generate/agreement.h"
#include "generate/agreement_marks.h"
#include "generate/adjective_forms.h"
#include "generate/pronoun_forms.h"
#include "generate/append_text.h"
#include "generate/conjugation.h"
#include "generate/clause_particles.h"
#include "generate/letters.h"
#include "lexicon/noun_agreement.h"
#include "generate/noun_endings.h"
#include "generate/output_loop.h"
#include "generate/tanween.h"
#include "generate/word_access.h"
#include "generate/word_output.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "lexicon/user_dictionaries.h"
#include "common/string_helpers.h"
#include "lexicon/spelling.h"
#include "tokenise/multiword.h"
#include "tokenise/predicates.h"
#include "transfer/referents.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

// formLength is one byte, so a longer text is clamped: 300 characters give 255, where a bare cast
// would give 44.
std::uint8_t LengthByte(const char* text) {
    return static_cast<std::uint8_t>(std::min<std::size_t>(std::strlen(text), 255));
}

// "this", "that", "these", "those" (and phrases ending in them): the noun after
// one stands in the case the sentence gives it, where "such" and the other
// "3F" words put it in the genitive.
bool IsPointingWord(const EngineContext& c, int w) {
    const char* s = gen::Source(c, w);
    if (!EndsWithDemonstrative(s)) return false;
    // Spaces at the end are skipped so that "such " is still found. The n >= 4 test keeps the
    // comparison inside a shorter text.
    std::size_t n = std::strlen(s);
    while (n > 0 && s[n - 1] == ' ') --n;
    return !(n >= 4 && strncasecmp(s + n - 4, "such", 4) == 0);
}

// Looks at the word directly after w; at the end of the chain the answer is false. WriteVerbBranch
// then leaves the mood byte as it is.
bool FollowedByPreposition5556(const EngineContext& c, int w) {
    const int n = gen::Next(c, w);
    return gen::IsRealWord(c, n) && (gen::CodeIs(c, n, "55") || gen::CodeIs(c, n, "56"));
}

}  // namespace

// The answer is 0 in one case: a pronoun of sub-class '2' with a noun-like word after it whose
// 0x800 flag is clear, and no flagged word of the classes tested below after that one.
// WriteVerbBranch then leaves the pronoun unwritten for a later step.
int VerbBeforeNoun(const EngineContext& c, int w) {
    if (Sub(c, w) != '2') return 1;
    const int next = gen::Next(c, w);
    if (!gen::IsRealWord(c, next) || !IsNounLikeWord(c, next)) return 1;
    const int after = gen::Next(c, next);
    if (gen::IsRealWord(c, after)) {
        const char k = Cls(c, after);
        if ((k == '-' || k == '1' || k == 'A' || k == 'B' || k == 'C') && (c.words[after].flags & 0x800)) return 1;
    }
    return (c.words[next].flags & 0x800) ? 1 : 0;
}

// The write pointer never passes the read pointer, so no second buffer is needed: "a:b:" becomes
// "ab". Null is accepted and ignored.
void StripColons(char* text) {
    if (text == nullptr) return;
    char* out = text;
    for (const char* p = text; *p; ++p)
        if (*p != ':') *out++ = *p;
    *out = '\0';
}

// Writes nothing to the output itself. The form stays in c.pendingText, which the next noun
// overwrites, so it has to be used before then. The answer is true on every path.
bool WriteNounBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    WordRecord& w = c.words[W];
    // A verbal noun ("16") holds its verb's code in grammarRecord, and the second byte is that
    // verb's sub-class. '6' lets it take a "that" clause, as the verb itself does in
    // WriteVerbBranch. The first byte is tested before the second so that an empty record is not
    // read past its end.
    if (gen::CodeIs(c, W, "16") && w.grammarRecord && w.grammarRecord[0] && w.grammarRecord[1] == '6')
        loop.clauseLink = LinkThatClause(c, W, loop.clauseLink, &loop.joinMode);
    c.restoreSavedAgreement = 0;
    c.genderOverride = 0;
    SetVerbAgreement(c, 0, 0, Feat(c, W, 4), '3', W);
    // Gender and number come from the word's own bits when 0x40 is set, otherwise from the noun. A
    // premodifier without those bits passes neither. This must be settled before BuildWordForm
    // runs.
    if (w.flags & 0x40)
        loop.ApplyOwnBits(w.flags);
    else if (!(w.flags & WF_PREMODIFIER))
        SetVerbAgreement(c, NounGender(c, W), NounNumber(c, W), 0, 0, W);
    c.pendingText[0] = '\0';
    BuildWordForm(c, W, c.pendingText, sizeof c.pendingText, 0);
    // These three steps edit the finished form in place, so they follow BuildWordForm and come
    // before the length is taken.
    WriteIndefiniteTanween(c, c.pendingText, W);
    WriteCompoundTanween(c, c.pendingText, sizeof c.pendingText, W);
    MarkIndefiniteAccusative(c, c.pendingText, W);
    loop.RememberText(W);
    w.currentText = c.pendingText;
    w.formLength = LengthByte(c.pendingText);
    if (gen::CodeIs(c, W, "16") && (w.flags3 & WF3_RETAGGED)) {
        // A form that ends in a space and a lone ل has a prefix waiting for its word: joinMode '1'
        // makes the next word follow it without a space.
        const std::size_t n = std::strlen(c.pendingText);
        if (n >= 2 && c.pendingText[n - 2] == ' ' && Byte(c.pendingText + n - 1) == ar::kLam) loop.joinMode = '1';
    }
    // Looks past one class-'4' word for an "of" ("54"), in this chunk or opening the next. The
    // noun before it loses its group mark unless the "of" carries 0x80. The form is already built,
    // so clearing the mark here affects later readers of the flag and not this noun's text.
    int x = gen::Next(c, W);
    if (gen::IsRealWord(c, x) && Cls(c, x) == '4') x = gen::Next(c, x);
    const bool chunkEndsBefore54 = gen::IsEnd(c, x) && c.nextChunkCode && c.nextChunkCode[0] == '5' &&
                                   c.nextChunkCode[1] == '4';
    if (chunkEndsBefore54 || (gen::IsRealWord(c, x) && gen::CodeIs(c, x, "54") && !(c.words[x].flags3 & 0x80)))
        w.flags &= ~WF_NOUN_GROUP;
    loop.SaveGapAgreement();
    return true;
}

namespace {

// A verb said as a verb and the verbal noun of what is done (أعاد فتح, ألغى
// تحديد, غير حجم) takes its object as that noun's second term, in the
// genitive (أعد فتح الملفِ): the last word is of three letters or more, has no
// article, no ب before it (أضف برفق, نظف بالفرشاة), and is no preposition
// (على, إلى), no accusative (اتخذ قرارا) and no أنّ.
bool EndsInVerbalNoun(const char* form) {
    const char* space = std::strrchr(form, ' ');
    if (space == nullptr) return false;
    const unsigned char* last = reinterpret_cast<const unsigned char*>(space + 1);
    std::size_t letters = 0;
    unsigned char end = 0;
    for (const unsigned char* p = last; *p; ++p) {
        // Marks are neither counted nor taken as the last letter: فتحَ counts three letters and
        // ends in ح.
        if (*p >= ar::kFathatan && *p <= ar::kSukun) continue;  // a vowel mark
        ++letters;
        end = *p;
    }
    // The letter count is tested first, which also guarantees that last[1] lies inside the text.
    // With أعاد فتح the last word passes; قرارا fails by its final alef and إلى by its alef
    // maqsura.
    if (letters < 3 || last[0] == ar::kBa || (last[0] == ar::kAlef && last[1] == ar::kLam)) return false;
    return end != ar::kAlefMaqsura && end != ar::kAlef;
}

// The first verb of a clause whose relative is its object, with no object
// after it, names the relative's noun again as its suffix (الكتب التي
// اشتريتها): a verb that takes an object, not one of saying or thinking.
bool TakesResumptivePronoun(const EngineContext& c, int verb, int next) {
    if (Sub(c, verb) == '6' || Feat(c, verb, 1) == '6' || Feat(c, verb, 3) == '1' || Feat(c, verb, 9) == '2')
        return false;
    // With no word left in the chunk, the next chunk decides: one whose code begins with '1' may
    // open with the verb's object, so no suffix is added.
    if (next <= 0) return c.nextChunkCode == nullptr || c.nextChunkCode[0] != '1';
    // These classes can follow the verb without being its object. A noun, an adjective or a
    // pronoun makes the answer false, and so does a class-'5' word that fails the sub-class test.
    const char k = Cls(c, next);
    return k == '9' || k == '2' || k == '4' || k == '-' || k == 'D' || k == '8' ||
           (k == '5' && IsPrepositionSub5Or6(c, next));
}

}  // namespace

// Settles the agreement, conjugates and writes the verb, adds any pronoun suffix, and last chooses
// the case for what follows. A false answer can come after the verb itself is already in the
// output.
bool WriteVerbBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    WordRecord& w = c.words[W];
    const int next = gen::NextWord(c, W);
    // A verb before its subject agrees with it: one that transfer put there,
    // and one that reports the quotation before it (قالت المرأة).
    if (((w.flags4 & 0x8) || ReportsQuotationBefore(c, W)) && next > 0) {
        SubjectAgreement(c, next);
        loop.SaveAgreement();
        c.restoreSavedAgreement = 0;
    }
    // Comparing the end of the output before and after shows whether InsertWho wrote anything. If
    // it did, the agreement is saved and a restore is armed for a later clause boundary.
    char* before = loop.out.End(loop.pos);
    loop.pos = InsertWho(c, loop.out, loop.pos, W);
    if (loop.out.End(loop.pos) != before) {
        loop.SaveAgreement();
        loop.restorePending = true;
    }
    if (ClauseBoundaryRestore(c, loop.restorePending, loop.boundaryArmed, W)) {
        loop.RestoreAgreement();
        loop.restorePending = false;
    }
    loop.clauseLink = 0;
    // Read before relativeVerb is set below, so that the first verb of the relative clause
    // qualifies and its later verbs do not.
    const bool objectGap = c.relativeOpen == kRelativeObjectGap && !c.relativeVerb;
    const int previous = gen::Prev(c, W);
    if (PastRelativeClause(c, W) &&
        !(gen::IsRealWord(c, previous) && (Cls(c, previous) == '9' || Cls(c, previous) == '5'))) {
        // The sentence's verb after a relative clause: not one after an
        // auxiliary, "and" or "to", which are the clause's own. A clause whose
        // relative is its subject leaves the agreement of its object behind
        // ("The students who fail two subjects repeat the year." يعيدون).
        SetVerbAgreement(c, c.relativeAgreement[0], c.relativeAgreement[1], c.relativeAgreement[2],
                         c.relativeAgreement[3], 0);
        c.relativeOpen = 0;
    }
    if (c.relativeOpen) c.relativeVerb = 1;
    bool thatFlag = false;
    if (next > 0 && (Sub(c, W) == '6' || FindSenseWithFeature(c, '6', W, 1))) {
        loop.clauseLink = LinkThatClause(c, W, 0, &loop.joinMode);
        const int after = gen::Next(c, next);
        // Set when LinkThatClause linked nothing but the verb is still followed by a "70" pronoun
        // and its verb: the "that" text is then written between this verb and the pronoun. The
        // length test protects the read of code[3].
        if (loop.clauseLink == 0 && c.gapMode == 0 && Sub(c, W) == '6' && gen::CodeIs(c, next, "70") &&
            gen::IsRealWord(c, after) && Cls(c, after) == '2' && c.words[after].code &&
            std::strlen(c.words[after].code) > 3 && c.words[after].code[3] == '0')
            thatFlag = true;
    }
    loop.fill[0] = '\0';
    ConjugateVerb(c, W, loop.fill, kWorkBlockSize);
    // The colons must go before FillTemplate puts the conjugated form into the word's template.
    StripColons(loop.fill);
    if (w.subjectRun > 0) InsertObjectRun(c, loop.fill, kWorkBlockSize, W);
    FillTemplate(c, W, loop.form, kWorkBlockSize, loop.fill, 0);
    {
        const std::size_t n = std::strlen(loop.form);
        // A final أ or إ is reduced to a bare ا, except in record 1. An empty form is left alone.
        if (n > 0 && (Byte(loop.form + n - 1) == ar::kAlefHamza || Byte(loop.form + n - 1) == ar::kAlefBelow) && W != 1)
            loop.form[n - 1] = static_cast<char>(ar::kAlef);
    }
    const std::size_t length = std::strlen(loop.form);
    // The pending character and the form are measured together, so a full output does not receive
    // the character without its verb. Clearing it afterwards keeps it from being written again
    // before a later word.
    if (!loop.Fits(length + (c.pendingChar ? 1 : 0))) return false;
    if (c.pendingChar) {
        loop.PutRaw(&c.pendingChar, 1);
        c.pendingChar = 0;
    }
    AppendWordText(c, loop.out, loop.pos, loop.form, length, 0);
    if (objectGap && TakesResumptivePronoun(c, W, next)) {
        const Referent noun{c.relativeAgreement[0], c.relativeAgreement[1], c.relativeAgreement[2] == '1'};
        // The plural of things takes the feminine singular pronoun: for الكتب (number '3', not
        // human) gender becomes '2' and number '1', which gives the ها of اشتريتها. People keep
        // their own gender and number.
        const Referent suffix{noun.number == '3' && !noun.human ? '2' : noun.gender,
                              noun.number == '3' && !noun.human ? '1' : noun.number, noun.human};
        const char* text = ReferentPronounEntry(suffix, '1') + 3;
        if (!loop.Fits(std::strlen(text) + 1)) return false;
        PrepareStemForSuffix(loop.pos, 0);
        loop.out.Forget();
        AppendWordText(c, loop.out, loop.pos, text, std::strlen(text), 0);
    }
    if (next > 0 && Cls(c, next) == '7') {
        WordRecord& n = c.words[next];
        if (gen::CodeIs(c, gen::Next(c, next), "94")) loop.restorePending = false;
        if (VerbBeforeNoun(c, next)) {
            if (n.grammarRecord == nullptr) {
                SetVerbAgreement(c, '1', '1', 0, 0, 0);
                loop.pos = WriteVerbAlternatives(c, loop.out, loop.pos, W, nullptr);
            } else if (n.grammarRecord[0] == '1' || n.grammarRecord[0] == '3') {
                const char* entry = SelectPronounEntry(c, n.grammarRecord, '1', next, &loop.out, loop.pos);
                if (entry != nullptr) {
                    // An entry opens with three bytes before its text: the first is '2' for a
                    // pronoun written as a separate word, the next two are its gender and number.
                    const char* text = entry + 3;
                    if (!loop.Fits(std::strlen(text) + 2 + static_cast<std::size_t>(c.thatLength))) return false;
                    if (entry[0] != '2') {
                        // The stem is already in the output, so its ending is adapted there, and
                        // Forget is called before the suffix is added. The other two places that
                        // add a suffix follow the same order.
                        PrepareStemForSuffix(loop.pos, WordKindCode(c, W) == '6' || Feat(c, W, 9) == '6');
                        loop.out.Forget();
                    } else {
                        loop.PutRaw(" ", 1);
                    }
                    if (thatFlag) {
                        if (length != 1) loop.PutRaw(" ", 1);
                        loop.PutRaw(c.thatText, static_cast<std::size_t>(std::max(0, c.thatLength)));
                        if (entry[0] == '2') loop.PutRaw(" ", 1);
                    }
                    AppendWordText(c, loop.out, loop.pos, text, std::strlen(text), next);
                    if (w.alternativesHead > 0) loop.pos = WriteVerbAlternatives(c, loop.out, loop.pos, W, entry);
                    SetVerbAgreement(c, entry[1], entry[2], 0, 0, 0);
                    loop.joinMode = '2';
                    c.agreement[kAgreePerson] = Feat(c, next, 0);
                    // The pronoun now counts as the last word handled: the steps below read the
                    // kind, sub-class and following word from it instead of from the verb. When no
                    // entry was found C is unchanged.
                    loop.C = next;
                }
            }
        } else if (w.alternativesHead > 0) {
            loop.pos = WriteVerbAlternatives(c, loop.out, loop.pos, W, nullptr);
        }
    } else if (w.alternativesHead > 0) {
        loop.pos = WriteVerbAlternatives(c, loop.out, loop.pos, W, nullptr);
    }
    // One test covers all the WriteVerbAlternatives calls above, and it must come before loop.pos
    // is used again.
    if (loop.pos == nullptr) return false;
    if (w.flags3 & 0x40) {
        // A joinMode of '1' is used up here: the added word follows without a space and the mode
        // becomes '2'.
        if (loop.joinMode == '1')
            loop.joinMode = '2';
        else
            loop.PutRaw(" ", 1);
        loop.PutRaw("\xC3\xED", 2);
        c.nounCase = '3';
    }
    const int C = loop.C;
    const int after = gen::Next(c, C);
    // True when what was just written still needs an object, as a verb with its preposition does.
    // If the phrase ends here with nothing to serve as that object, a pronoun suffix is supplied.
    const bool objectSuffix = WordKindCode(c, C) == '6' || loop.joinMode == '1' || Feat(c, C, 9) == '6';
    // A verb's "-ing" object opens the next chunk: no suffix stands for it.
    bool ends = gen::IsEnd(c, after) && !NextChunkOpensWithGerund(c);
    if (!ends && gen::IsRealWord(c, after)) {
        const char first = gen::Source(c, after)[0];
        // Punctuation and a class-'5' word end the phrase, but an apostrophe or a quotation mark
        // does not, since the object may stand inside the quotation.
        ends = (IsPunctuationChar(static_cast<unsigned char>(first)) && first != '\'' && first != '"') ||
               Cls(c, after) == '5';
    }
    // A passive with تم names its subject itself (تم الاتصال به).
    const bool tamma = (w.flags4 & WF4_PASSIVE) && std::strstr(loop.form, "\xCA\xE3 ") != nullptr;
    if (objectSuffix && ends && !tamma) {
        PrepareStemForSuffix(loop.pos, 1);
        loop.out.Forget();
        // The object is never the speaker or the hearer who is the verb's
        // subject ("the house we talked about": عنه, not عنهم): then it is "it".
        const char person = c.agreement[kAgreePerson];
        const bool ownSubject = person == '1' || person == '2';
        // For "we talked about" the person is '1', so gender and number both become '1' and the
        // last suffix is chosen (عنه). Number '2' has no line of its own and takes that suffix
        // too.
        const char g = ownSubject ? '1' : c.agreement[kAgreeGender], n = ownSubject ? '1' : c.agreement[kAgreeNumber];
        const char* suffix = g == '2' && n == '1'   ? "\xE5\xC7"
                             : g == '1' && n == '3' ? "\xE5\xE3"
                             : g == '2' && n == '3' ? "\xE5\xE4"
                                                    : "\xE5";
        loop.PutRaw(suffix, std::strlen(suffix));
        loop.joinMode = '2';
    }
    // When a clause was linked, the case and the mood byte are left as they stand.
    if (loop.clauseLink == 0) {
        c.nounCase = SelectNounCase(c, C);
        if (Sub(c, C) != '3' && !FollowedByPreposition5556(c, C)) c.agreement[kAgreeMood] = c.nounCase;
    }
    c.clauseMarks[kLastVerbGender] = c.agreement[kAgreeGender];
    c.clauseMarks[kLastVerbNumber] = c.agreement[kAgreeNumber];
    // Comes after SelectNounCase so that it overrides it: the object of a kind-'6' word or of a
    // verbal noun is genitive ('3'), whatever the verb asks for. The mood byte copied above keeps
    // the earlier case.
    if (WordKindCode(c, C) == '6' || EndsInVerbalNoun(loop.form)) c.nounCase = '3';
    return true;
}

// Takes the agreement from the noun the adjective refers to, then gets the form in one of three
// ways: from its form record, from the "and" text, or from the general builder with an ending. The
// answer is true on every path.
bool WriteAdjectiveBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    WordRecord& w = c.words[W];
    if ((w.flags3 & 0x8000) && !(w.flags & WF_NOUN_GROUP)) c.nounCase = '2';
    const int R = w.refIndex;
    int nounR = 0;
    // With no reference, or one to the word itself, the agreement left by the words before it is
    // used.
    if (R > 0 && gen::IsRealWord(c, R) && R != W) {
        const char k = Cls(c, R);
        if (k == '1') {
            nounR = R;
            const int before = gen::Prev(c, R);
            // The noun's gender and number as it is written: a singular ("رجل", the
            // form after ';') must not give its adjective and verb the plural's.
            if (!gen::CodeIs(c, before, "54")) SetVerbAgreement(c, NounGender(c, R), NounNumber(c, R), Feat(c, R, 4), '3', 0);
            if (gen::CodeIs(c, before, "EC") || gen::CodeIs(c, before, "EB")) {
                c.agreement[kAgreeKind] = '0';
                c.genderOverride = c.words[R].wordExtra;
            }
        } else if (k != '7' && k != '9' && IsNounLikeWord(c, R)) {
            // A noun-like word of another class has no number of its own here and counts as
            // singular. Its sub-class serves as the gender, except that a '-' word takes '1'.
            SetVerbAgreement(c, k == '-' ? '1' : Sub(c, R), '1', '1', '3', R);
        }
    }
    // A demonstrative agrees with the noun after it, so this runs after the reference step and
    // replaces what that step set. "such" is included here, unlike in the case rule further down.
    if (gen::CodeIs(c, W, "3F") && EndsWithDemonstrative(gen::Source(c, W))) {
        const int N = gen::NextWord(c, W);
        if (N > 0) {
            const char k = Cls(c, N);
            const WordRecord& n = c.words[N];
            if (k == '1') {
                c.agreement[kAgreePerson] = '3';
                if (n.flags & 0x40)
                    loop.ApplyOwnBits(n.flags);
                else
                    SetVerbAgreement(c, Feat(c, N, 2), Feat(c, N, 3), Feat(c, N, 4), 0, N);
            } else if (k == '8' || k == 'A' || k == 'B' || k == 'C') {
                SetVerbAgreement(c, 0, 0, '1', '3', N);
                if (n.flags & 0x40)
                    loop.ApplyOwnBits(n.flags);
                else
                    SetVerbAgreement(c, Sub(c, N), '1', 0, 0, N);
            }
        }
    }
    bool wrote = false;
    const bool code97 = w.grammarRecord && std::strncmp(reinterpret_cast<const char*>(w.grammarRecord), "97", 2) == 0;
    // A verb's participle retagged as an adjective keeps its verb's code where
    // an adjective has its form record: its forms are the participle's own.
    const bool participle = (w.flags3 & WF3_RETAGGED) && (Sub(c, W) == 'E' || Sub(c, W) == 'F');
    if (w.grammarRecord && !(w.flags2 & 0x2) && !code97 && !participle) {
        // The two swaps form a pair around the lookup for a word of source 2. Without the second,
        // later lookups would run on the swapped dictionaries, so no return may be put between
        // them.
        if (w.wordSource == 2) SwapDictionaries(c);
        const char* entry = SelectAgreementEntry(c, w.grammarRecord, '3');
        if (w.wordSource == 2) SwapDictionaries(c);
        if (entry)
            FillFormTemplate(c, W, loop.scratch, kWorkBlockSize, entry);
        else
            BuildAdjectiveForm(c, W, loop.scratch, kWorkBlockSize);
        wrote = true;
    } else if (w.flags2 & (0x2 | 0x10)) {
        // A word with 0x10 but not 0x2 that fails this test matches neither arm: nothing is built
        // and its currentText stays as it is.
        if (w.currentText && std::strchr(w.currentText, ',') && w.wordSource == 1) {
            BuildAdjectiveForm(c, W, loop.scratch, kWorkBlockSize);
            wrote = true;
        } else if (w.flags2 & 0x2) {
            loop.RememberText(W);
            w.currentText = c.andText;
            w.formLength = 1;
            loop.joinMode = '1';
        }
    } else {
        const AdjectiveEnding ending = BuildAdjectiveForm(c, W, loop.scratch, kWorkBlockSize);
        AddAdjectiveEnding(c, loop.scratch, kWorkBlockSize, W, ending);
        wrote = true;
        // Set after this word's form is built, so it governs the noun that follows: genitive after
        // "such" and the like, unchanged after "this" or "those".
        if (gen::CodeIs(c, W, "3F") && !IsPointingWord(c, W)) c.nounCase = '3';
        if (NextWordHasCategory(c, W, '2', 0)) c.agreement[kAgreeMood] = '0';
        if ((gen::CodeIs(c, W, "3Z") || gen::CodeIs(c, W, "3Y")) && loop.joinMode == '1') {
            c.agreement[kAgreeMood] = '3';
            c.nounCase = '3';
        }
    }
    if (wrote) {
        // RememberText is called before currentText is replaced, as in the noun branch. The new
        // text lies in loop.scratch, which the next adjective reuses.
        loop.RememberText(W);
        w.currentText = loop.scratch;
        w.formLength = LengthByte(loop.scratch);
    }
    // Applied after the form is built: the adjective agrees with the noun as written, while the
    // words after it see the noun's own bits.
    if (nounR && (c.words[nounR].flags & 0x40)) loop.ApplyOwnBits(c.words[nounR].flags);
    return true;
}

}  // namespace engine
