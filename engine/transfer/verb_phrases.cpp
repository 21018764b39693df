#include "transfer/verb_phrases.h"

#include <cstring>
#include <string_view>

#include "lexicon/codes.h"
#include "lexicon/noun_agreement.h"
#include "lexicon/senses.h"
#include "tokenise/chain.h"
#include "transfer/chain_words.h"
#include "transfer/phrasal_verbs.h"
#include "transfer/referents.h"

namespace engine {

namespace {

using xfer::ChainWords;

bool TextIn(const ChainWords& w, int r, std::initializer_list<std::string_view> texts) {
    const std::string_view s = w.Text(r);  // measured once, not for each text
    for (const std::string_view t : texts)
        if (xfer::EqualNoCase(s, t)) return true;
    return false;
}

// The next word that is not an adverb.
int NextOverAdverbs(const ChainWords& w, int r) {
    int n = w.NextWord(r);
    for (int k = 0; w.Is(n, '4') && k < kWordRecordCount; ++k) n = w.NextWord(n);
    return n;
}

int PrevOverAdverbs(const ChainWords& w, int r) {
    int p = w.PrevWord(r);
    for (int k = 0; w.Is(p, '4') && k < kWordRecordCount; ++k) p = w.PrevWord(p);
    return p;
}

// The infinitive "to" (the auxiliary "94") and the verb after it.
int VerbAfterTo(const ChainWords& w, int r) {
    const int to = w.NextWord(r);
    const int v = w.NextWord(to);
    return w.CodeIs(to, "94") && w.Is(v, '2') ? v : 0;
}

// "going to" before a verb is the future of "will" (سيبنون); "used to" the
// past of a habit, كان and the imperfect (كنت ألعب), as "had been" gives them:
// "was" would take a singular before a plural subject that follows it, and
// here the subject stands before (كانوا يعملون). The "to" goes. This runs after
// the passive is marked, so "had been" before a participle ("used to read")
// is not taken for a passive.
void FutureAndHabit(ChainWords& w, int r) {
    if (!w.Is(r, '2') || !VerbAfterTo(w, r)) return;
    const char* as = nullptr;
    if (w.TextIsNoCase(r, "going") && w.Feat(r, 5) == '3') {
        as = "will";
    } else if (w.TextIsNoCase(r, "used") && w.Feat(r, 5) != '3') {
        // Not "is used to" (a passive, or "accustomed") nor "got used to".
        const int before = PrevOverAdverbs(w, r);
        if (w.Is(before, '9') || w.Is(before, '8') || (w.Is(before, '2') && TextIn(w, before, {"get", "got"})) ||
            (w.IsFirst(r) && w.c.chunkAfterPronounCopula))
            return;
        as = "had been";
    }
    if (as == nullptr) return;
    const int to = w.NextWord(r);
    if (!w.Replace(r, as)) return;
    w.Unlink(to, to, false);
}

// The word's text up to its first digit (the grammar reference after the Arabic).
std::string_view SenseWords(const char* text) {
    return text ? std::string_view(text, FirstDigitIndex(text)) : std::string_view();
}

// Installs the word's sense in the form whose feature k is v, keeping the
// Arabic it has: a sense its neighbours chose ("has cut taxes" خفض, not قطع)
// stays in the new form; a word that has no such sense takes the first in
// that form. False when it has no sense in that form.
bool InstallFormKeepingSense(ChainWords& w, int r, int k, char v) {
    const std::string_view now = SenseWords(w.W(r).currentText);
    const char* text = nullptr;
    const char* code = nullptr;
    const int count = SenseOfWord(w.c, r, 1, &text, &code);
    for (int n = 1; n <= count && !now.empty(); ++n) {
        if (SenseOfWord(w.c, r, n, &text, &code) == 0 || !code || SenseWords(text) != now) continue;
        const char* features = nullptr;
        DecodeFeatureRef(w.c, code, &features);
        if (FeatureChar(features, k) == v) return w.Install(r, n);
    }
    return w.InstallFeature(r, k, v, 0, true) && w.InstallFeature(r, k, v);
}

bool PerfectAuxiliary(const ChainWords& w, int r) {
    return w.Is(r, '9') && TextIn(w, r, {"has", "have"}) && w.Feat(r, 4) == '2';
}

// A verb after "has" or "have" is their perfect even where the analysis kept
// the entry of owning ("The boy has read the book.": the verb's base and
// participle are one word): the perfect's entry and the verb's participle.
void PerfectBeforeVerb(ChainWords& w, int r) {
    if (!w.Is(r, '9') || !TextIn(w, r, {"has", "have", "had"}) || w.Feat(r, 4) == '2') return;
    const int v = NextOverAdverbs(w, r);
    if (!w.Is(v, '2') || w.Feat(v, 5) == '3') return;
    if (w.Feat(v, 5) != '2' && w.Feat(v, 5) != '4') {
        if (!InstallFormKeepingSense(w, v, 5, '4')) return;
        w.RenewGrammar(v);
    }
    char word[8];
    const std::string_view text = w.Text(r);
    if (text.size() >= sizeof word) return;
    text.copy(word, text.size());
    word[text.size()] = '\0';
    if (w.Replace(r, word)) w.RenewGrammar(r);
}

// A noun of a length of time, its kind (feature 7 '4'): "for ten years", "for
// a long time".
bool TimeNoun(const ChainWords& w, int r) {
    return w.Is(r, '1') && w.Feat(r, 7) == kLengthOfTime;
}

// "for" before a length of time, or "since": the state goes on until now.
int SinceOrFor(const ChainWords& w, int from) {
    for (int r = w.NextWord(from), k = 0; r && k < kWordRecordCount; r = w.NextWord(r), ++k) {
        if (w.Is(r, '5') && w.TextIsNoCase(r, "since")) return r;
        if (w.Is(r, '4') && w.TextIsNoCase(r, "for a while")) return r;
        if (w.Is(r, '5') && w.TextIsNoCase(r, "for")) {
            int n = w.NextWord(r);
            for (int j = 0; (w.Is(n, '6') || w.Is(n, 'E') || w.Is(n, '3')) && j < kWordRecordCount; ++j)
                n = w.NextWord(n);
            return TimeNoun(w, n) ? r : 0;
        }
        if (w.Is(r, '2') || w.Is(r, '9') || w.Is(r, '8') || w.Is(r, 'D') ||
            (w.Is(r, '-') && w.BeginsWithPunctuation(r)))
            return 0;
    }
    return 0;
}

// A verb whose entry holds its "for" ("wait for") before a length of time
// ("waiting for two hours"): the "for" is the length's, as in SinceOrFor.
bool LengthOfTimeAfter(const ChainWords& w, int v) {
    const std::string_view text = w.Text(v);
    if (text.size() < 4 || !xfer::EqualNoCase(text.substr(text.size() - 4), " for")) return false;
    int n = w.NextWord(v);
    for (int j = 0; (w.Is(n, '6') || w.Is(n, 'E') || w.Is(n, '3')) && j < kWordRecordCount; ++j) n = w.NextWord(n);
    return TimeNoun(w, n);
}

// "have been to" a place says it was visited (زرت لندن), where "have been"
// and "to" would be كنت إلى; the question ("Have you been to Rome?") takes
// the entry "been to" after its auxiliary. A verb after "to" ("has been to
// see") leaves them.
void BeenToAPlace(ChainWords& w, int r) {
    const bool negated = w.Is(r, '9') && TextIn(w, r, {"has not been", "have not been"});
    if (!negated && !(w.Is(r, '9') && TextIn(w, r, {"has been", "have been"}))) return;
    const int to = w.NextWord(r), place = w.NextWord(to);
    if (!w.Is(to, '5') || !w.TextIsNoCase(to, "to")) return;
    if (!(w.NounLike(place) || w.Is(place, '6') || w.Is(place, '3') || w.Is(place, 'E'))) return;
    if (negated) {
        // "has not been to" is لم يزر: the past's negation and "visit".
        if (!w.Replace(r, "did not")) return;
        w.RenewGrammar(r);
        if (!w.Replace(to, "visited")) return;
        w.RenewGrammar(to);
        w.W(to).formKind = '1';
        return;
    }
    if (!w.Replace(r, "visited")) return;
    w.RenewGrammar(r);
    w.Unlink(to, to, false);
}

// "has lived here for ten years": the Arabic says it of now, the imperfect
// with منذ (تعيش هنا منذ عشر سنوات); the perfect with منذ would say it began ten
// years ago and is over. So does "has been waiting for two hours" (تنتظر منذ
// ساعتين). "has been" of a state is لا يزال (لا يزال مريضا منذ أسبوع).
void StateGoingOn(ChainWords& w, int r) {
    const bool been = w.Is(r, '9') && TextIn(w, r, {"has been", "have been"});
    if (!PerfectAuxiliary(w, r) && !been) return;
    const int v = NextOverAdverbs(w, r);
    const bool progressive = been && w.Is(v, '2') && w.Feat(v, 5) == '3';
    if (been && w.Is(v, '2') && !progressive) return;  // the passive's "has been"
    if (!been && !w.Is(v, '2')) return;
    int marker = SinceOrFor(w, been && !progressive ? r : v);
    if (!marker && progressive && LengthOfTimeAfter(w, v)) marker = w.Insert(v, "since");  // "waiting for two hours"
    if (!marker) return;
    if (w.TextIsNoCase(marker, "for") || w.TextIsNoCase(marker, "for a while")) w.Install(marker, 2);
    if (been && !progressive) {
        w.Install(r, 2);
        return;
    }
    w.W(r).flags4 |= WF4_CARRIED;
    w.W(v).formKind = '1';
}

// "just" by the perfect's verb is للتو ("He has just gone." قد ذهب للتو).
void JustAfterPerfect(ChainWords& w, int r) {
    if (!PerfectAuxiliary(w, r)) return;
    for (int a = w.NextWord(r), k = 0; a && k < 4; a = w.NextWord(a), ++k) {
        if (w.Is(a, '4') && w.TextIsNoCase(a, "just")) {
            w.Install(a, 2);
            return;
        }
        if (!w.Is(a, '4') && !w.Is(a, '2')) return;
    }
}

// The chunk ends with this word and the next one opens with a verb.
bool VerbOpensNextChunk(const ChainWords& w, int r) {
    return w.IsWord(r) && w.IsEnd(w.Next(r)) && w.c.nextChunkCode != nullptr && w.c.nextChunkCode[0] == '2';
}

// A finite verb or an auxiliary (not an "-ing" form, a verbal noun's place).
bool Finite(const ChainWords& w, int r) { return (w.Is(r, '2') && w.Feat(r, 5) != '3') || w.Is(r, '9'); }

// A token left as written that holds a letter: a placeholder ("%APPNAME",
// "{name}") or a word of another script, which stands where a noun does.
bool WrittenToken(const ChainWords& w, int r) {
    if (!w.Is(r, '-')) return false;
    for (const char ch : w.Text(r))
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return true;
    return false;
}

// The words after r are a clause: a subject (a pronoun, a pronoun and its
// copula, an auxiliary that holds its subject, a noun phrase, a token left as
// written such as a placeholder "%APPNAME") and its verb.
bool OpensClause(const ChainWords& w, int r) {
    const int n = w.NextWord(r);
    if (w.Is(n, '8') && w.Sub(n) == '0') return true;  // "he is"
    if (w.Is(n, '9')) return TextIn(w, n, {"i am", "we were", "we were not"});
    int k = n;
    if (w.Is(k, '7') && w.Sub(k) == '0') {
        k = w.NextWord(k);
    } else {
        bool noun = false;
        for (int j = 0; k && j < kWordRecordCount; k = w.NextWord(k), ++j) {
            if (w.NounLike(k) || w.Is(k, 'E') || WrittenToken(w, k)) {
                noun = true;
            } else if (!(w.Is(k, '6') || w.Is(k, '3') || w.OwnerPronoun(k))) {
                break;
            }
        }
        if (!noun) return false;
    }
    for (int j = 0; w.Is(k, '4') && j < kWordRecordCount; ++j) k = w.NextWord(k);
    if (!k) {
        // The subject, or an adverb after it ("when the bus finally |
        // arrived"), ends the chunk and its verb opens the next one.
        int last = n;
        while (w.NextWord(last)) last = w.NextWord(last);
        return VerbOpensNextChunk(w, last);
    }
    return Finite(w, k);
}

// The sense of a preposition that is a conjunction ("after" بعد أن, "until"
// حتى before a clause), 0 for none.
int ConjunctionSense(ChainWords& w, int r) {
    const char* text = nullptr;
    const char* code = nullptr;
    const int count = SenseOfWord(w.c, r, 1, &text, &code);
    for (int n = 2; n <= count; ++n)
        if (SenseOfWord(w.c, r, n, &text, &code) > 0 && code != nullptr && code[0] == '8') return n;
    return 0;
}

// A preposition with a conjunction of its own ("after", "before", "since",
// "until") takes it before a clause (بعد أن أكمل عمله, قبل أن تغادر, حتى يصل
// الطبيب), and stays the preposition of a noun (بعد الاجتماع).
void ConjunctionBeforeClause(ChainWords& w, int r) {
    if (!w.Is(r, '5') || !OpensClause(w, r)) return;
    const int sense = ConjunctionSense(w, r);
    const bool before = w.TextIsNoCase(r, "before");
    if (!sense || !w.Install(r, sense) || !before) return;
    // What had not happened yet is the imperfect (قبل أن تغادر, for "before she left").
    for (int v = w.NextWord(r), k = 0; v && k < 8; v = w.NextWord(v), ++k)
        if (w.Is(v, '2')) {
            if (w.Feat(v, 5) == '2') w.W(v).formKind = '1';
            break;
        }
}

// "when" that opens a clause of a statement is عندما; it asks (متى) before an
// auxiliary's question ("When will you come?"), after a verb of knowing ("I
// know when he came"), and across the person asked (a verb of knowing whose
// Arabic takes that person as a second object: "Ask him when the train
// leaves." اسأله متى يغادر القطار). After "tell me" it is the time to be told
// of (أخبرني عندما نصل).
void WhenOfAClause(ChainWords& w, int r) {
    if (!w.Is(r, '4') || !w.TextIsNoCase(r, "when") || !OpensClause(w, r)) return;
    const int before = w.PrevWord(r), verb = w.PrevWord(before);
    if (w.Is(before, '2') && w.Sub(before) == '6') return;
    if (w.Is(before, '7') && w.Is(verb, '2') && w.Sub(verb) == '6' && w.Feat(verb, 10) == 'O') return;
    w.Install(r, 2);
}

// A pronoun's present copula, one record ("you are"), and its past as the
// pronoun and "were" or "was".
struct PronounCopula {
    std::string_view present;
    const char* pronoun;
    const char* past;
};

const PronounCopula* PronounCopulaAt(const ChainWords& w, int r) {
    static constexpr PronounCopula kCopulas[] = {{"you are", "you", "were"}, {"he is", "he", "was"},
                                                 {"she is", "she", "was"},   {"it is", "it", "was"},
                                                 {"we are", "we", "were"},   {"they are", "they", "were"}};
    if (!w.Is(r, '8')) return nullptr;
    for (const PronounCopula& k : kCopulas)
        if (w.TextIsNoCase(r, k.present)) return &k;
    return nullptr;
}

// The verb after r, in its chunk or opening the next, is of the form set
// given (feature 5: '2' past, '3' "-ing", '4' participle).
bool VerbFormAfter(const ChainWords& w, int r, char form) {
    const int n = w.NextWord(r);
    const char* code = w.IsWord(n) ? w.c.words[n].code : w.c.nextChunkCode;
    if (code == nullptr || code[0] != '2') return false;
    const char* f = nullptr;
    DecodeFeatureRef(w.c, code, &f);
    return FeatureChar(f, 5) == form;
}

// A verb's past or participle after r: "it is" before it is a passive ("if it
// is stored" إذا حفظ), no copula.
bool ParticipleAfter(const ChainWords& w, int r) { return VerbFormAfter(w, r, '2') || VerbFormAfter(w, r, '4'); }

// "so" with no comma before it, after a command, before a clause with a
// subject of its own whose verb is not past, says what the command is for:
// "so that" (لكي: "Stir gently so it does not break." حرك بلطف لكي لا ينكسر).
// After a comma or a statement it gives the result (لذلك).
void PurposeSo(ChainWords& w, int r) {
    if (!w.Is(r, '4') || !w.TextIsNoCase(r, "so") || w.IsFirst(r) || w.CommaToken(w.Prev(r))) return;
    const int first = w.First();
    bool command = w.Is(first, '2') && w.Feat(first, 4) == '4' && w.Feat(first, 5) == '1';
    for (int x = first, k = 0; !command && w.IsWord(x) && x != r && k < kWordRecordCount; x = w.Next(x), ++k)
        command = (w.W(x).flags4 & WF4_COMMAND) != 0;
    if (!command) return;
    int x = w.NextWord(r);
    if (!w.Is(x, '7') && !w.Is(x, '6') && !w.NounLike(x)) return;
    for (int k = 0; w.IsWord(x) && (w.Is(x, '7') || w.Is(x, '6') || w.Is(x, '3') || w.NounLike(x)) && k < 6; ++k)
        x = w.NextWord(x);
    if (!(w.Is(x, '2') || w.Is(x, '9')) || w.Feat(x, 5) == '2') return;
    if (w.Replace(r, "so that")) w.RenewGrammar(r);
}

// The copula's record takes the verb of "be" given and its pronoun goes before
// it (كنت, تكون).
void WritePronounCopula(ChainWords& w, int copula, const char* verb) {
    const PronounCopula* k = PronounCopulaAt(w, copula);
    const int before = w.Prev(copula);
    if (k == nullptr || !w.Replace(copula, verb)) return;
    w.RenewGrammar(copula);
    if (const int pronoun = w.Insert(before, k->pronoun)) w.RenewGrammar(pronoun);
}

// A pronoun's copula after a conjunction whose clause opens with its verb
// (عندما, طالما) is يكون in its person: "when you are tired" عندما تكون متعبا.
void CopulaAfterTimeConjunction(ChainWords& w, int r) {
    if (!w.Is(r, '8') || w.Feat(r, 11) != 'V' || TextIn(w, r, {"if"})) return;
    const int x = w.NextWord(r);
    if (PronounCopulaAt(w, x) && !ParticipleAfter(w, x) && !VerbFormAfter(w, x, '3')) WritePronounCopula(w, x, "be");
}

// "if" with a past that is not one ("If I were rich, I would travel"): the
// unreal condition, لو and لـ with the perfect (لو كنت غنيا لسافرت). Else the
// verb of the condition takes the perfect (إذا درست ستنجح), and its "do not"
// is لم with the jussive (إذا لم يأت); a pronoun's copula, which Arabic
// leaves out, is كان there (إذا كنت حاملا, إذا كنت تتناول دواء).
void Condition(ChainWords& w, int r) {
    if (!w.Is(r, '8') || !TextIn(w, r, {"if", "if i were you"})) return;
    // "If I were you" is a condition of its own (لو كنت مكانك).
    const bool idiom = w.TextIsNoCase(r, "if i were you");
    int would = 0, past = idiom ? r : 0, verb = 0, negation = 0, copula = 0;
    bool comma = false;
    for (int x = w.NextWord(r), k = 0; x && k < kWordRecordCount; x = w.NextWord(x), ++k) {
        if (w.CommaToken(x)) comma = true;
        if (!comma && !verb && !copula && x == w.NextWord(r) && PronounCopulaAt(w, x) && !ParticipleAfter(w, x))
            copula = x;
        if (!comma && !verb && w.Is(x, '9') && TextIn(w, x, {"do not", "does not"})) negation = x;
        if (!comma && !past && ((w.Is(x, '9') && (w.Feat(x, 5) == '2' || TextIn(w, x, {"were", "had"}))) ||
                                (w.Is(x, '2') && w.Feat(x, 5) == '2')))
            past = x;
        if (!comma && !verb && w.Is(x, '2')) verb = x;
        if (w.Is(x, '9') && w.TextIsNoCase(x, "would")) {
            would = x;
            break;
        }
    }
    if (past && would) {
        if (!idiom) w.Install(r, 2);
        w.Install(would, 2);
        // "were" after "I" or "he" is the past of its person (كنت غنيا, كان).
        if (w.TextIsNoCase(past, "were") && w.Is(w.PrevWord(past), '7')) w.Replace(past, "had been");
        return;
    }
    if (idiom) return;
    if (copula) {
        WritePronounCopula(w, copula, PronounCopulaAt(w, copula)->past);
        return;
    }
    if (negation && verb) {
        if (w.Replace(negation, "did not")) w.RenewGrammar(negation);
        return;
    }
    if (verb && w.Feat(verb, 5) == '1' && w.Feat(verb, 4) != '2') w.W(verb).formKind = '2';
}

// A subject that takes "-s" in the present: "he", "she", "it", a name, a
// singular noun.
bool ThirdPersonSingular(ChainWords& w, int r) {
    if (w.Is(r, '7')) return w.Sub(r) == '0' && TextIn(w, r, {"he", "she", "it"});
    if (w.IsName(r) || w.Is(r, 'C')) return true;
    return w.Is(r, '1') && NounNumber(w.c, r) == '1';
}

// The verb v follows "and", "or" or "then" after a past verb of its clause
// ("She folded the map and put it away."): it shares that past.
bool JoinedToPast(ChainWords& w, int v) {
    const int j = w.PrevWord(v);
    if (!(w.Sub5Or6(j) || (w.Is(j, '4') && w.TextIsNoCase(j, "then")))) return false;
    int x = w.PrevWord(j);
    if (w.CommaToken(x)) x = w.PrevWord(x);
    for (int k = 0; w.IsWord(x) && k < kWordRecordCount; x = w.PrevWord(x), ++k) {
        if (w.Is(x, '2')) return w.Feat(x, 5) == '2';
        if (w.Is(x, '8') || w.Is(x, 'D') || w.CommaToken(x)) return false;
    }
    return false;
}

// A verb whose base and past are one word ("read", "put") after such a
// subject is the past: the present would have its "-s" ("He read the book."
// قرأ, not يقرأ); so is one joined to a past verb ("and put it" ووضعها). A
// question's gap ("Does he read?") keeps the base.
void PastOfOneForm(ChainWords& w, int v) {
    if (w.c.gapMode != 0 || !w.Is(v, '2') || w.Feat(v, 5) != '1' || w.Feat(v, 4) != '4') return;
    const std::string_view text = w.Text(v);
    if (text.empty() || text.back() == 's') return;  // the present's own "-s" form
    const int subject = PrevOverAdverbs(w, v);
    // Cut off from its subject, the verb has the agreement the chunk before left.
    const bool carried = subject == 0 && w.c.chunkContinuesSentence && w.c.agreement[kAgreePerson] == '3' &&
                         w.c.agreement[kAgreeNumber] == '1';
    if (!carried && !(subject && ThirdPersonSingular(w, subject)) && !JoinedToPast(w, v)) return;
    if (!InstallFormKeepingSense(w, v, 5, '2')) return;
    w.RenewGrammar(v);
}

// The "it" of the weather and of the time says what Arabic names: "It is
// cold." الجو بارد, "It was late." كان الوقت متأخرا, "It rains." السماء تمطر.
// The dictionary tells them by the theme of the sense: a verb or adjective
// of the weather and the daylight (رطب, مظلم, أمطر), an adjective of the time
// (متأخر). A verb before the adjective that has a sense of becoming, frame 2
// ("It is getting dark.", "It turned cold."), is "become" (أصبح). The word
// becomes that noun with its article.
constexpr int kVerbTheme = 14;
constexpr int kAdjectiveTheme = 6;
constexpr char kWeatherTheme = 'W';
constexpr char kTimeTheme = 'T';

// The word has the feature, or a sense with it, which it takes (unless test).
bool TakeFeature(ChainWords& w, int r, int k, char value, bool test = false) {
    return w.Feat(r, k) == value || w.InstallFeature(r, k, value, 0, test);
}

// The theme of the adjective or of a sense of it, which it takes: weather first.
char AdjectiveTheme(ChainWords& w, int a, bool test) {
    if (!w.Is(a, '3')) return 0;
    for (char theme : {kWeatherTheme, kTimeTheme})
        if (TakeFeature(w, a, kAdjectiveTheme, theme, test)) return theme;
    return 0;
}

// The forms of a linking verb: past, "-ing", "-s", base.
struct LinkingForms {
    const char* past;
    const char* ing;
    const char* s;
    const char* base;
};
constexpr LinkingForms kBecome = {"became", "becoming", "becomes", "become"};
constexpr LinkingForms kSeem = {"seemed", "seeming", "seems", "seem"};

// Writes verb v as the linking verb in v's own form, and marks its adjective a
// as the predicate (accusative, أصبح باردا, تبدو متعبة); false when it cannot.
bool LinkAs(ChainWords& w, int v, int a, const LinkingForms& forms) {
    const char* form = w.Feat(v, 5) == '2' ? forms.past : w.Feat(v, 5) == '3' ? forms.ing
                       : w.Feat(v, 4) == '3'   ? forms.s
                                               : forms.base;
    if (!w.TextIs(v, form) && !w.Replace(v, form)) return false;
    w.RenewGrammar(v);
    // The mark the gap of "become" gives its adjective.
    w.W(a).flags3 |= WF3_OBJECT_GROUP;
    return true;
}

const char* ImpersonalNoun(ChainWords& w, int it) {
    int x = w.NextWord(it);
    for (int k = 0; (w.Is(x, '9') || w.Is(x, '4')) && k < 4; ++k) x = w.NextWord(x);
    // "rains", "rained", "will snow".
    if (w.Is(x, '2') && TakeFeature(w, x, kVerbTheme, kWeatherTheme)) return "sky";
    if (w.Is(x, '2')) {
        int a = w.NextWord(x);
        for (int k = 0; w.Is(a, '4') && k < 4; ++k) a = w.NextWord(a);
        if (!AdjectiveTheme(w, a, true) || !TakeFeature(w, x, kVerbFrame, kBecomingFrame, true)) return nullptr;
        // Written as "become" in the verb's form, whose predicate is accusative (أصبح الجو باردا).
        if (!LinkAs(w, x, a, kBecome)) return nullptr;
        x = a;
    }
    // An adjective of the weather only by another of its senses ("bright")
    // describes the thing an "it" refers back to, where there is one ("The
    // lamp is new. It is bright." هو ساطع); "It is cold." stays الجو بارد.
    const bool ownTheme = w.Feat(x, kAdjectiveTheme) == kWeatherTheme || w.Feat(x, kAdjectiveTheme) == kTimeTheme;
    Referent referent;
    if (!ownTheme && w.Is(x, '3') && FindReferent(w.c, it, referent) && !referent.human) return nullptr;
    switch (AdjectiveTheme(w, x, false)) {
    case kWeatherTheme:
        return "atmosphere";  // الجو
    case kTimeTheme:
        return "time";
    default:
        return nullptr;
    }
}

void ImpersonalIt(ChainWords& w, int r) {
    const bool pronoun = w.Is(r, '7') && w.Sub(r) == '0' && w.TextIsNoCase(r, "it");
    // "it is", "it was", "it is not": the pronoun joined to its copula (the
    // text is measured only for a copula or an auxiliary).
    const bool copulaWord = w.Is(r, '8') || w.Is(r, '9');
    if (!pronoun && !copulaWord) return;
    const std::string_view text = w.Text(r);
    const bool joined = copulaWord && text.size() > 3 && text.size() < 24 && (text[0] == 'i' || text[0] == 'I') &&
                        text[1] == 't' && text[2] == ' ';
    if (!pronoun && !joined) return;
    const char* noun = ImpersonalNoun(w, r);
    if (noun == nullptr) return;
    const int before = w.Prev(r);
    if (pronoun || TextIn(w, r, {"it is", "it was"})) {
        if (w.Replace(r, noun)) w.Insert(before, "the");
        return;
    }
    // The copula stays, with its negation, after the noun (الجو ليس باردا).
    char copula[24];
    text.substr(3).copy(copula, text.size() - 3);
    copula[text.size() - 3] = '\0';
    if (w.Replace(r, copula) && w.Insert(before, noun)) w.Insert(before, "the");
}


// A verb with a sense of becoming (frame 2: "turn", "grow", "get") or of
// seeming (frame 6: "look") right before an adjective that ends its phrase
// links its subject to the adjective: "The leaves turned red." أصبحت الأوراق
// حمراء, "She looks tired." تبدو متعبة, where "turn" alone is دار and "look"
// نظر. An adjective before a noun belongs to the verb's object ("grow red
// roses").
constexpr char kSeemingFrame = '6';

void LinkingVerb(ChainWords& w, int v) {
    if (!w.Is(v, '2') || w.Feat(v, 5) == '4') return;
    int a = w.NextWord(v);
    for (int k = 0; w.Is(a, '4') && k < 4; ++k) a = w.NextWord(a);
    const int after = w.NextWord(a);
    if (!w.Is(a, '3') || w.NounLike(after) || w.Is(after, '3') || w.Is(after, '6') || w.OwnerPronoun(after)) return;
    if (TakeFeature(w, v, kVerbFrame, kBecomingFrame, true)) {
        LinkAs(w, v, a, kBecome);
    } else if (TakeFeature(w, v, kVerbFrame, kSeemingFrame, true)) {
        LinkAs(w, v, a, kSeem);
    }
}

// The nouns that count an age: "12 years old", "six months old".
bool AgeNoun(const ChainWords& w, int r) {
    return w.Is(r, '1') && TextIn(w, r, {"year", "years", "month", "months", "week", "weeks", "day", "days"});
}

// A subject that has an age of its own: a person, named or by a pronoun.
bool PersonBefore(const ChainWords& w, int copula) {
    if (w.Is(copula, '8')) return w.Sub(copula) == '0' && TextIn(w, copula, {"he is", "she is", "we are", "they are", "you are"});
    if (w.TextIsNoCase(copula, "i am")) return true;
    const int s = w.PrevWord(copula);
    if (w.Is(s, '7')) return w.Sub(s) == '0' && !w.TextIsNoCase(s, "it");
    return w.IsName(s) || (w.Is(s, '1') && w.Feat(s, 4) == '1');
}

// The number is one ("1", "one"): its unit stays singular.
bool OneOf(const ChainWords& w, int number) { return w.TextIs(number, "1") || w.TextIsNoCase(number, "one"); }

// The unit of an age in the plural for the number before it to count (5 سنوات).
void PluralUnit(ChainWords& w, int unit) {
    if (AgeNoun(w, unit) && w.ReplaceWithPlural(unit, w.W(unit).sourceText)) w.RenewGrammar(unit);
}

// An age: "My son is 12 years old.", "He was 30.", "a man aged 40". Arabic
// says it with بلغ من العمر in its subject's person (ابني يبلغ من العمر 12 سنة,
// كان يبلغ من العمر 30 سنة), after a noun with بعمر; "old" goes, and a
// number that counts nothing counts years. A bare number is an age only after a person ("The price is
// 45." stays a price) and where it ends the sentence.
// "a 5-year-old boy": the age goes after its noun as its phrase (ولد بعمر 5
// سنوات); the number hangs on the unit it is joined to.
void AgeBeforeNoun(ChainWords& w, int r) {
    const int old = w.NextWord(r), noun = w.NextWord(old);
    if (!AgeNoun(w, r) || !(w.Flags(r) & WF_HYPHEN_FIRST) || !w.TextIsNoCase(old, "old") ||
        !(w.Flags(old) & WF_HYPHEN_SECOND) || !w.Is(noun, '1'))
        return;
    // "old" becomes the phrase's preposition after the noun; the number
    // stands after it again and counts its unit as after "aged" (بعمر 5
    // سنوات, بعمر سنتين): the plural but after "one".
    const int number = w.W(r).phraseLink;
    if (number <= 0 || !IsRecordIndex(number) || number >= kChainRecordLimit || !IsNumberWord(w, number)) return;
    ChainUnlinkRun(w.c, r, old);
    ChainLinkRunAfter(w.c, old, old, noun);
    if (!w.Replace(old, "at age")) return;
    w.RenewGrammar(old);
    w.W(r).phraseLink = 0;
    w.W(number).flags &= ~(WF_HYPHEN_FIRST | WF_HYPHEN_SECOND);
    ChainLinkRunAfter(w.c, number, number, old);
    ChainLinkRunAfter(w.c, r, r, number);
    w.W(r).flags &= ~(WF_HYPHEN_FIRST | WF_HYPHEN_SECOND);
    if (!OneOf(w, number)) PluralUnit(w, r);
}

void Age(ChainWords& w, int r) {
    // The word rules put a number before the adjective after it ("a man 40
    // aged"): "aged" goes back before its number.
    if (w.TextIsNoCase(r, "aged") && IsNumberWord(w, w.PrevWord(r)) && w.NounLike(w.PrevWord(w.PrevWord(r))))
        ChainSwapAdjacent(w.c, w.PrevWord(r), r);
    const bool aged = w.TextIsNoCase(r, "aged") && w.NounLike(w.PrevWord(r));
    const bool copula = (w.Is(r, '9') && TextIn(w, r, {"is", "are", "am", "i am", "was", "were"})) ||
                        (w.Is(r, '8') && w.Sub(r) == '0');
    if (!aged && !copula) return;
    const int n = w.NextWord(r);
    if (!IsNumberWord(w, n)) return;
    int last = n;
    for (int k = 0; IsNumberWord(w, w.NextWord(last)) && k < kWordRecordCount; ++k) last = w.NextWord(last);
    const int unit = w.NextWord(last);
    // "old" after its unit, past the article the word rules give a predicate adjective.
    int old = w.NextWord(unit);
    const int article = w.Is(old, '6') ? old : 0;
    if (article) old = w.NextWord(old);
    const bool counted = AgeNoun(w, unit) && w.PlainAdjective(old) && w.TextIsNoCase(old, "old");
    const bool bare = !w.NextWord(last) && (w.c.nextChunkCode == nullptr || w.c.nextChunkCode[0] == '\0');
    if (!counted && !aged && !(copula && bare && PersonBefore(w, r))) return;
    if (counted) {
        w.Unlink(old, old, false);
        if (article) w.Unlink(article, article, false);
    } else if (!AgeNoun(w, unit)) {
        if (const int year = w.Insert(last, "year"); year && !OneOf(w, last)) PluralUnit(w, year);
    }
    // After its noun the age is a phrase of its own, which leaves the verb
    // of the sentence to its subject (رجل بعمر 40 سنة).
    if (aged) {
        if (w.Replace(r, "at age")) w.RenewGrammar(r);
        return;
    }
    // The verb takes the copula's place where the copula writes nothing of
    // its own; after كان or a pronoun it follows them (كان يبلغ, هو يبلغ).
    const bool keep = w.Is(r, '8') || w.TextIsNoCase(r, "i am") || TextIn(w, r, {"was", "were"});
    const int verb = keep ? w.Insert(r, "be aged") : (w.Replace(r, "be aged") ? r : 0);
    if (!verb) return;
    w.RenewGrammar(verb);
    w.W(verb).formKind = '1';
}

}  // namespace

void RewriteVerbPhrases(EngineContext& c) {
    ChainWords w(c);
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        FutureAndHabit(w, r);
        BeenToAPlace(w, r);
        PerfectBeforeVerb(w, r);
        StateGoingOn(w, r);
        JustAfterPerfect(w, r);
        ConjunctionBeforeClause(w, r);
        WhenOfAClause(w, r);
        PurposeSo(w, r);
        Condition(w, r);
        CopulaAfterTimeConjunction(w, r);
        PastOfOneForm(w, r);
        ImpersonalIt(w, r);
        LinkingVerb(w, r);
        Age(w, r);
        AgeBeforeNoun(w, r);
    }
}

}  // namespace engine
