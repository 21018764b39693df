// The auxiliary branch of the output loop: the negation particle an auxiliary
// takes, its translation template filled with person forms and the fill text,
// and the infinitive "to" written as "ل", as a verbal noun or not at all.
#include "generate/auxiliary_output.h"

#include <cstring>
#include <string_view>
#include <strings.h>

#include "generate/agreement.h"
#include "generate/alternative_groups.h"
#include "generate/append_text.h"
#include "generate/clause_particles.h"
#include "generate/letters.h"
#include "generate/output_loop.h"
#include "generate/pronoun_forms.h"
#include "generate/pronoun_output.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "common/string_helpers.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

constexpr unsigned char kMarkerByte = 0xAF;
constexpr char kWillNot[] = "\xE1\xF3\xE4\xFA";  // "لَنْ"
constexpr char kNot[] = "\xE3\xC7";               // "ما"
constexpr char kWasNot[] = "\xE3\xC7 \xDF\xC7\xE4";  // "ما كان"
constexpr char kLam[] = "\xE1";                   // "ل"
constexpr char kCodedFormFixed[] = "\xC5\xE1\xC7";  // alif with hamza below, lam, alif
constexpr char kFirstPersonFill[] = "\xE4\xED";   // "ني", written "ي" in a template
constexpr char kFirstPersonSuffix[] = "\xED";

// The person forms of كان's imperfect (person set 15) and of its subjunctive (41).
constexpr char kBeImperfect[] = "0F";
constexpr char kBeSubjunctive[] = "29";

bool IsVerb(const EngineContext& c, int r) { return gen::IsRealWord(c, r) && Cls(c, r) == '2'; }

// The ASCII characters of a '!' code at t[k] (the '!' itself) up to the next
// blank: the index of the code's last character.
std::size_t CodeEnd(const char* t, std::size_t n, std::size_t k) {
    while (k + 1 < n && t[k + 1] != ' ' && static_cast<unsigned char>(t[k + 1]) < 0x80) ++k;
    return k;
}

// The part of a text with '+' that the agreement kind picks: after the '+'
// for kind '1', else before it. Copies into dest (size bytes).
void PickPlusPart(const EngineContext& c, const char* text, std::size_t n, const OutText& d, char* dest) {
    const char* plus = static_cast<const char*>(std::memchr(text, '+', n));
    if (plus == nullptr) {
        d.Put(dest, text, n);
    } else if (c.agreement[kAgreeKind] == '1') {
        d.Put(dest, plus + 1, n - static_cast<std::size_t>(plus + 1 - text));
    } else {
        d.Put(dest, text, static_cast<std::size_t>(plus - text));
    }
}

// The template in join mode '1': a copy without its marker byte, which stands
// after a leading '*' and its blanks (and takes one blank after it) or first.
const char* TemplateForJoin(OutputLoop& loop, const char* t, std::size_t n) {
    const OutText d = OutText::Block(loop.scratch);
    loop.scratch[0] = '\0';
    d.Put(loop.scratch, t, n);
    char* s = loop.scratch;
    std::size_t at = 0;
    if (s[0] == '*') {
        at = 1;
        while (s[at] == ' ') ++at;
    }
    if (static_cast<unsigned char>(s[at]) == kMarkerByte) {
        std::size_t drop = 1;
        if (at > 0 && s[at + 1] == ' ') drop = 2;
        std::memmove(s + at, s + at + drop, std::strlen(s + at + drop) + 1);
    }
    return loop.scratch;
}

// A question whose template ends in a noun of the construct ("كم عمر *":
// feature 2 '3') puts its gap's first noun in the genitive: "father" and
// "brother" write their long vowel ي (كم عمر أبيك؟, not أبوك). The fill was
// translated as a sentence of its own, in the nominative.
void GenitiveFill(char* fill) {
    unsigned char* p = reinterpret_cast<unsigned char*>(fill);
    const auto skipMarks = [](unsigned char* q) {
        while (IsVowelMarkByte(*q, 0)) ++q;
        return q;
    };
    if (p[0] != ar::kAlefHamza) return;
    unsigned char* second = skipMarks(p + 1);
    if (*second != ar::kBa && *second != ar::kKha) return;
    unsigned char* mark = second + 1;
    unsigned char* waw = skipMarks(mark);
    if (*waw != ar::kWaw || waw[1] == '\0' || waw[1] == ' ') return;
    *waw = ar::kYa;
    if (mark < waw && *mark == ar::kDamma) *mark = ar::kKasra;
}

// Step 7: the form block from the template, the person-form texts of the
// codes and the fill block.
void ComposeForm(OutputLoop& loop, const char* code, const char* second) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    WordRecord& w = c.words[W];
    int length = 0, secondLength = 0;
    const char* codeText = code[0] ? FetchCodedForm(c, W, &length, code, kCodedFormFixed) : nullptr;
    const char* secondText = nullptr;
    if (codeText && second[0]) secondText = FetchCodedForm(c, W, &secondLength, second, kCodedFormFixed);
    // FetchCodedForm may point the word at its own text: read the template after it.
    std::size_t n = BoundedLength(w.currentText, w.formLength);
    const char* t = w.currentText ? w.currentText : "";
    if (loop.joinMode == '1') {
        t = TemplateForJoin(loop, t, n);
        n = std::strlen(t);
    }
    const OutText d = OutText::Block(loop.form);
    char* f = loop.form;
    f[0] = '\0';
    if (Feat(c, W, 2) == '3' && w.gapText) GenitiveFill(loop.fill);
    const char* fill = loop.fill;
    const bool fillEmpty = fill[0] == '\0';
    const bool hasStar = std::memchr(t, '*', n) != nullptr;
    if (codeText || Feat(c, W, 2) != '1') {
        if (!hasStar && w.gapFlag == 0 && !fillEmpty) {
            d.Put(f, fill);
            d.Put(f, " ", 1);
        }
        int bangs = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const char ch = t[k];
            if (ch == '!') {
                const char* text = bangs == 0 ? codeText : secondText;
                const int textLength = bangs == 0 ? length : secondLength;
                if (text && textLength > 0) PickPlusPart(c, text, static_cast<std::size_t>(textLength), d, f);
                ++bangs;
                k = CodeEnd(t, n, k);
                continue;
            }
            if (ch != '*') {
                d.Put(f, &ch, 1);
                continue;
            }
            if (!fillEmpty) {
                d.Put(f, std::strcmp(fill, kFirstPersonFill) == 0 ? kFirstPersonSuffix : fill);
            } else if (k + 1 < n) {
                ++k;  // the '*' and the character after it vanish
            } else if (loop.joinMode == '2') {
                const std::size_t m = std::strlen(f);
                if (m > 0) f[m - 1] = '\0';
            }
        }
        return;
    }
    // No person form: the template is written as it stands, each '*' taking
    // the fill block less a trailing blank. A '!' code here names no person
    // form: it is left out with the blank after it, and the template is not
    // turned round byte by byte, which would write the Arabic backwards and
    // the code's characters into the sentence.
    std::size_t fillLength = std::strlen(fill);
    if (hasStar) {
        if (fillLength > 0 && fill[fillLength - 1] == ' ') --fillLength;
    } else if (!fillEmpty) {
        d.Put(f, fill);
        if (w.gapFlag == 0) d.Put(f, " ", 1);
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (t[k] == '!') {
            k = CodeEnd(t, n, k);
            if (k + 1 < n && t[k + 1] == ' ') ++k;
        } else if (t[k] == '*') {
            d.Put(f, fill, fillLength);
        } else {
            d.Put(f, t + k, 1);
        }
    }
}

// The infinitive rule: the form of "to" is written, or "ل" in its place, or
// nothing, with the verb after it made a verbal noun. False at the output bound.
bool WriteInfinitive(OutputLoop& loop, std::size_t n) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    const int N = gen::NextWord(c, W);
    const int before = gen::PrevWord(c, W);
    const bool keep = (IsVerb(c, N) && (Feat(c, N, 13) == '2' || (c.words[N].currentText &&
                                                                  c.words[N].currentText[0] == '!'))) ||
                      (before > 0 && strcasecmp(gen::Source(c, before), "whether") == 0);
    if (keep) {
        AppendWordText(c, loop.out, loop.pos, loop.form, n, W);
        loop.auxiliaryPiece = n;
        return true;
    }
    const int kind = ClassifyLeftContext(c, W);
    if (kind == -3) {
        // Nothing is written for "to": the blank before it goes, the spacing puts one back.
        loop.form[0] = '\0';
        loop.out.DropTrailingBlank(loop.pos);
        loop.joinMode = '4';
        loop.featureJoin = false;
        return true;
    }
    if (kind != 1 && kind != 4 && kind != -1) {
        if (!loop.Fits(1)) return false;
        AppendWordText(c, loop.out, loop.pos, kLam, 1, W);
        loop.auxiliaryPiece = 1;
        loop.joinMode = '1';
        loop.featureJoin = false;
        c.nounCase = '3';
        if (IsVerb(c, N)) RetagVerbsAsVerbalNouns(c, N);
        return true;
    }
    const bool adjectiveAfter = gen::IsRealWord(c, gen::Next(c, N)) && Cls(c, gen::Next(c, N)) == '3';
    if (kind == 1 && IsVerb(c, N) && Feat(c, N, 13) != '2' && !adjectiveAfter) {
        RetagVerbsAsVerbalNouns(c, N);
        loop.joinMode = '1';
        loop.featureJoin = false;
        c.nounCase = '2';
        return true;
    }
    AppendWordText(c, loop.out, loop.pos, loop.form, n, W);
    loop.auxiliaryPiece = n;
    return true;
}

// Step 8: the form into the sentence. False at the output bound.
bool WriteForm(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    const WordRecord& w = c.words[W];
    char* f = loop.form;
    if (c.gapMode == 255 && gen::Next(c, c.sentenceHead) == W) {
        const char* blank = std::strchr(f, ' ');
        if (blank) std::memmove(f, blank + 1, std::strlen(blank + 1) + 1);
    }
    std::size_t n = std::strlen(f);
    if (!loop.Fits(n)) return false;
    if (std::strchr(f, '+')) {
        char part[kWorkBlockSize];
        part[0] = '\0';
        PickPlusPart(c, f, n, OutText::Block(part, sizeof part), part);
        CopyText(f, kWorkBlockSize, part);
        n = std::strlen(f);
    }
    const bool coded = std::strchr(f, '%') && w.currentText &&
                       std::memchr(w.currentText, '%', BoundedLength(w.currentText, w.formLength));
    if (coded) {
        char* before = loop.out.End(loop.pos);
        char* next = WriteCodedVerb(c, loop.out, loop.pos, f, W);
        if (next == nullptr) return false;
        loop.pos = next;
        char* after = loop.out.End(loop.pos);
        loop.auxiliaryPiece = after > before ? static_cast<std::size_t>(after - before) : 0;
        return true;
    }
    if (gen::CodeIs(c, W, "94") && Feat(c, W, 4) == '2') return WriteInfinitive(loop, n);
    AppendWordText(c, loop.out, loop.pos, f, n, W);
    loop.auxiliaryPiece = n;
    return true;
}

// "is not" and "are not" before a verb negate it, as "does not" does: لا and
// the indicative (الولد لا يقرأ), not ليس with the case of a predicate. The
// word of the form that is a form of ليس (ليست, لسنا) becomes لا; a pronoun
// before it stays, and gives the verb its person (هي لا تنام).
bool NegatedCopulaBeforeVerb(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    const int next = gen::Next(c, W);
    if (Feat(c, W, 3) != '2' || !gen::IsRealWord(c, next) || Cls(c, next) != '2') return false;
    const char* source = gen::Source(c, W);
    const std::size_t n = std::strlen(source);
    if (n < 6 || strcasecmp(source + n - 4, " not") != 0) return false;
    const std::string_view english(source, n - 4);
    if (!english.ends_with("is") && !english.ends_with("are") && !english.ends_with("am")) return false;
    char* at = loop.form;
    for (;;) {
        const bool laysa = at[0] == '\xE1' && (at[1] == '\xD3' || (at[1] == '\xED' && at[2] == '\xD3'));
        if (laysa) break;
        at = std::strchr(at, ' ');
        if (at == nullptr) return false;
        ++at;
    }
    char* end = at;
    while (*end != '\0' && *end != ' ') ++end;
    at[0] = '\xE1';
    at[1] = '\xC7';  // لا
    std::memmove(at + 2, end, std::strlen(end) + 1);
    static const struct {
        const char* pronoun;
        char gender, number, person;
    } kSubjects[] = {{"i ", '1', '1', '1'},   {"we ", '1', '3', '1'},  {"you ", '1', '1', '2'}, {"he ", '1', '1', '3'},
                     {"she ", '2', '1', '3'}, {"it ", '1', '1', '3'}, {"they ", '1', '3', '3'}};
    for (const auto& s : kSubjects)
        if (strncasecmp(source, s.pronoun, std::strlen(s.pronoun)) == 0)
            SetVerbAgreement(c, s.gender, s.number, s.number == '3' ? '1' : 0, s.person, 0);
    return true;
}

// The copula stands after its subject and a conjunction written with كان
// ("whether": ما إذا كان): that كان is the clause's copula.
bool AfterConjunctionWithKana(const EngineContext& c, int copula) {
    static const char kKana[] = "\xDF\xC7\xE4";  // كان
    int x = gen::Prev(c, copula);
    for (int guard = 0; gen::IsRealWord(c, x) && std::strchr("1367ABC", Cls(c, x)) && guard < 8; ++guard)
        x = gen::Prev(c, x);
    if (!gen::IsRealWord(c, x) || Cls(c, x) != '8' || x == gen::Prev(c, copula)) return false;
    const WordRecord& w = c.words[x];
    const std::size_t n = w.currentText ? BoundedLength(w.currentText, w.formLength) : 0;
    return n >= 3 && std::memcmp(w.currentText + n - 3, kKana, 3) == 0 &&
           (n == 3 || w.currentText[n - 4] == ' ');
}

}  // namespace

bool WriteAuxiliaryBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const int W = loop.W;
    WordRecord& w = c.words[W];
    if (ClauseBoundaryRestore(c, loop.restorePending, loop.boundaryArmed, W)) {
        loop.RestoreAgreement();
        loop.restorePending = false;
    }
    c.restoreSavedAgreement = 0;
    c.pendingChar = 0;
    const char* source = gen::Source(c, W);
    // The copula after a relative clause is its noun's ("The car which you
    // bought is red."): the predicate agrees with the noun, not the clause's
    // subject; so does any auxiliary after the clause, past its own subject or
    // object ("Someone you trust can help." يمكن أن يساعد, "Students who fail
    // two subjects will have to repeat." يعيدوا).
    // An auxiliary after another one or after "to" is the clause's own.
    const int before = gen::Prev(c, W);
    const bool ownSubject = PastRelativeClause(c, W) &&
                            !(gen::IsRealWord(c, before) && (Cls(c, before) == '9' || Cls(c, before) == '5'));
    if (c.relativeOpen && c.relativeVerb &&
        (ownSubject || strcasecmp(source, "is") == 0 || strcasecmp(source, "are") == 0 ||
         strcasecmp(source, "was") == 0 || strcasecmp(source, "were") == 0)) {
        c.agreement[kAgreeGender] = c.relativeAgreement[0];
        c.agreement[kAgreeNumber] = c.relativeAgreement[1];
        c.agreement[kAgreeKind] = c.relativeAgreement[2];
        c.agreement[kAgreePerson] = c.relativeAgreement[3];
        c.relativeOpen = 0;
    } else if (c.relativeOpen == kRelativeWhose) {
        c.relativeVerb = 1;  // the copula of the clause after "whose"
    }
    if (strncasecmp(source, "i am", 4) == 0)
        SetVerbAgreement(c, '1', '1', 0, '1', 0);
    else if (std::strncmp(source, "we ", 3) == 0 || strncasecmp(source, "let's", 5) == 0)
        // "we" is human: the kind is the character '1', as every other call
        // passes a character. "let's" suggests what "we" do (لنبدأ).
        SetVerbAgreement(c, '1', '3', '1', '1', 0);
    if (w.flags4 & WF4_CARRIED) {
        // The verb after it writes what it says (the passive's فُتِحَ for "was
        // opened"): nothing is written, nor a blank after it, and the word
        // counts as written.
        w.flags4 |= WF4_WRITTEN;
        loop.form[0] = '\0';
        loop.joinMode = '1';
        loop.featureJoin = false;
        return true;
    }
    loop.fill[0] = '\0';
    c.nounCase = Feat(c, W, 3);
    // Its predicate is كان's, in the accusative (ما إذا كان الباب مقفلاً).
    if (c.nounCase == '1' && AfterConjunctionWithKana(c, W)) c.nounCase = '2';
    const OutText fill = OutText::Block(loop.fill);
    const char* lead = w.gapCode;
    const std::uint8_t* leadGrammar = w.gapValue1;
    const bool leadGrammarIn = leadGrammar && ImageRoomFrom(c, leadGrammar) >= 5;
    if (w.gapText) {
        fill.Put(loop.fill, w.gapText);
        if (lead && lead[0] == '7' && c.gapMode != 0) {
            const char* f = nullptr;
            DecodeFeatureRef(c, lead, &f);
            c.agreement[kAgreePerson] = FeatureChar(f, 0);
            if (leadGrammarIn)
                SetVerbAgreement(c, static_cast<char>(leadGrammar[3]), static_cast<char>(leadGrammar[4]), 0, 0, 0);
        } else if (w.gapValue2 & 0x400) {
            const std::size_t n = BoundedLength(source, 255);
            const int next = gen::Next(c, W);
            const char nk = gen::IsRealWord(c, next) ? Cls(c, next) : '\0';
            const bool objectWord = nk && std::strchr("1356ABC", nk);
            if ((n == 0 || source[n - 1] != '*') &&
                (gen::IsEnd(c, next) || ((!leadGrammarIn || leadGrammar[2] != '1') && !objectWord)))
                loop.fill[0] = '\0';
        }
        if (lead && lead[0]) {
            const char* f = nullptr;
            DecodeFeatureRef(c, lead, &f);
            // A noun leading the gap gives its kind too, as a noun of the
            // sentence does: people or things (لمن هؤلاء الأطفال؟, لمن هذه الكتب؟).
            if (lead[0] == '1')
                SetVerbAgreement(c, c.agreement[kAgreeGender], FeatureChar(f, 3), FeatureChar(f, 4), '3', W);
            else if (lead[0] == 'A')
                SetVerbAgreement(c, '1', '1', 0, '3', W);
            else if (lead[0] == 'B' || lead[0] == 'C')
                SetVerbAgreement(c, '2', '1', 0, '3', W);
        }
    }
    if (w.gapValue2 & 0x40) loop.ApplyOwnBits(static_cast<std::uint32_t>(w.gapValue2));
    // "It was ten o'clock": the subject of the copula is the hour word after
    // it, a feminine noun, not the "it" before it (كانت الساعة العاشرة).
    const int after = gen::Next(c, W);
    if (gen::IsRealWord(c, after) && std::strcmp(gen::Source(c, after), "o'clock") == 0 &&
        c.agreement[kAgreePerson] == '3')
        SetVerbAgreement(c, '2', '1', 0, '3', W);

    char code[3] = {}, second[3] = {};
    const bool hasCode = ChooseAuxiliaryCode(c, W, code, &loop.joinMode) != 0;
    const OutText form = OutText::Block(loop.form);
    loop.form[0] = '\0';
    if (hasCode) {
        const bool wasNot = std::strcmp(code, "AB") == 0;
        form.Put(loop.form, wasNot ? kWasNot : std::strcmp(code, "EC") == 0 ? kNot : kWillNot);
        c.agreement[kAgreeMood] = wasNot ? '1' : '2';
    }
    const std::size_t textLength = BoundedLength(w.currentText, w.formLength);
    const char* bang = w.currentText ? static_cast<const char*>(std::memchr(w.currentText, '!', textLength)) : nullptr;
    if ((w.flags3 & WF3_BEFORE_SUBJUNCTIVE) || bang == nullptr) {
        if (hasCode) {
            loop.joinMode = '2';
            loop.featureJoin = false;
        } else if (w.flags3 & WF3_BEFORE_SUBJUNCTIVE) {
            form.Put(loop.form, kNot);
            c.agreement[kAgreeMood] = '2';
        } else {
            ComposeForm(loop, "", "");
        }
    } else {
        if (!hasCode) {
            const char* end = w.currentText + textLength;
            if (bang + 2 < end) std::memcpy(code, bang + 1, 2);
            const char* again = static_cast<const char*>(std::memchr(bang + 1, '!', static_cast<std::size_t>(end - bang - 1)));
            if (again && again + 2 < end) std::memcpy(second, again + 1, 2);
        }
        // "be" after a modal or "want to", which write أن, is the subjunctive
        // of its imperfect (يجب أن يكونوا, not يكونون); after "will" the indicative.
        if (std::strcmp(code, kBeImperfect) == 0 && c.agreement[kAgreeMood] == '2') std::memcpy(code, kBeSubjunctive, 3);
        ComposeForm(loop, code, second);
    }
    const bool negatesVerb = NegatedCopulaBeforeVerb(loop);
    // "because I am", "although we were": the pronoun the entry holds is the
    // conjunction's suffix, and a form that is only that pronoun (أنا) is not written again.
    const bool subjectEntry = strncasecmp(source, "i am", 4) == 0 || std::strncmp(source, "we ", 3) == 0;
    if (subjectEntry && AfterSuffixConjunction(c, W) && WriteSubjectSuffix(loop, source)) {
        if (strcasecmp(source, "i am") == 0)
            loop.form[0] = '\0';
        else
            loop.out.Put(loop.pos, " ");
    }
    if (!WriteForm(loop)) return false;

    if (w.alternativesHead > 0) loop.pos = WritePlainAlternatives(c, loop.out, loop.pos, W);
    if (loop.featureJoin || Sub(c, W) != '4') c.agreement[kAgreeMood] = Feat(c, W, 3);
    // A copula's feature 3 is the case of its predicate (كان سعيدًا); a verb
    // after it is in the indicative all the same (كان يكتبُ, كانوا يلعبون).
    if ((Feat(c, W, 4) == '1' || negatesVerb) && c.agreement[kAgreeMood] == '2') c.agreement[kAgreeMood] = '1';
    if (Feat(c, W, 4) == '2' && !(!loop.featureJoin && Sub(c, W) == '4')) {
        const char set = Feat(c, W, 5);
        c.agreement[kVerbFormSet] = set == '3' ? 0 : set;
    } else {
        c.agreement[kVerbFormSet] = 0;
    }
    if (w.flags3 & 0x100)
        loop.joinMode = '3';
    else if (!(w.flags3 & 0x40) && loop.featureJoin)
        loop.joinMode = FirstFeatureChar(c, W);
    c.clauseMarks[kLastVerbGender] = c.agreement[kAgreeGender];
    c.clauseMarks[kLastVerbNumber] = c.agreement[kAgreeNumber];
    if (w.flags3 & 0x40) {
        if (c.agreement[kVerbFormSet] == '2')
            c.agreement[kAgreeMood] = '1';
        else if (c.agreement[kVerbFormSet] != 0 || !(w.flags3 & WF3_BEFORE_SUBJUNCTIVE))
            c.agreement[kAgreeMood] = loop.joinMode != '2' ? '1' : std::strcmp(code, "AB") == 0 ? '1' : '2';
    }
    return true;
}

}  // namespace engine
