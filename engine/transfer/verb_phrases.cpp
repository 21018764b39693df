#include "transfer/verb_phrases.h"

#include <string_view>

#include "lexicon/noun_agreement.h"
#include "transfer/chain_words.h"

namespace engine {

namespace {

using xfer::ChainWords;

bool TextIn(const ChainWords& w, int r, std::initializer_list<std::string_view> texts) {
    for (const std::string_view t : texts)
        if (w.TextIsNoCase(r, t)) return true;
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
        if (!w.InstallFeature(v, 5, '4', 0, true) || !w.InstallFeature(v, 5, '4')) return;
        w.RenewGrammar(v);
    }
    char word[8];
    const std::string_view text = w.Text(r);
    if (text.size() >= sizeof word) return;
    text.copy(word, text.size());
    word[text.size()] = '\0';
    if (w.Replace(r, word)) w.RenewGrammar(r);
}

// The nouns of a length of time ("for ten years", "for a long time").
bool TimeNoun(const ChainWords& w, int r) {
    return w.Is(r, '1') && TextIn(w, r, {"second", "minute", "hour", "day", "week", "month", "year", "decade",
                                         "century", "time", "while", "age", "moment"});
}

// "for" before a length of time, or "since": the state goes on until now.
int SinceOrFor(const ChainWords& w, int from) {
    for (int r = w.NextWord(from), k = 0; r && k < kWordRecordCount; r = w.NextWord(r), ++k) {
        if (w.Is(r, '5') && w.TextIsNoCase(r, "since")) return r;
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

// "has lived here for ten years": the Arabic says it of now, the imperfect
// with منذ (تعيش هنا منذ عشر سنوات); the perfect with منذ would say it began ten
// years ago and is over. "has been" of a state is لا يزال (لا يزال مريضا منذ أسبوع).
void StateGoingOn(ChainWords& w, int r) {
    const bool been = w.Is(r, '9') && TextIn(w, r, {"has been", "have been"});
    if (!PerfectAuxiliary(w, r) && !been) return;
    const int v = NextOverAdverbs(w, r);
    if (been && w.Is(v, '2')) return;  // the passive's "has been"
    if (!been && !w.Is(v, '2')) return;
    const int marker = SinceOrFor(w, been ? r : v);
    if (!marker) return;
    if (w.TextIsNoCase(marker, "for")) w.Install(marker, 2);
    if (been) {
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

// The words after r are a clause: a subject (a pronoun, a pronoun and its
// copula, an auxiliary that holds its subject, a noun phrase) and its verb.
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
            if (w.NounLike(k) || w.Is(k, 'E')) {
                noun = true;
            } else if (!(w.Is(k, '6') || w.Is(k, '3') || w.OwnerPronoun(k))) {
                break;
            }
        }
        if (!noun) return false;
    }
    if (!k) {
        // The subject ends the chunk and its verb opens the next one.
        int last = n;
        while (w.NextWord(last)) last = w.NextWord(last);
        return VerbOpensNextChunk(w, last);
    }
    for (int j = 0; w.Is(k, '4') && j < kWordRecordCount; ++j) k = w.NextWord(k);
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
// auxiliary's question ("When will you come?") and after a verb of knowing or
// asking ("I know when he came").
void WhenOfAClause(ChainWords& w, int r) {
    if (!w.Is(r, '4') || !w.TextIsNoCase(r, "when") || !OpensClause(w, r)) return;
    const int before = w.PrevWord(r);
    if (w.Is(before, '2') && w.Sub(before) == '6') return;
    w.Install(r, 2);
}

// "if" with a past that is not one ("If I were rich, I would travel"): the
// unreal condition, لو and لـ with the perfect (لو كنت غنيا لسافرت). Else the
// verb of the condition takes the perfect (إذا درست ستنجح).
void Condition(ChainWords& w, int r) {
    if (!w.Is(r, '8') || !TextIn(w, r, {"if", "if i were you"})) return;
    // "If I were you" is a condition of its own (لو كنت مكانك).
    const bool idiom = w.TextIsNoCase(r, "if i were you");
    int would = 0, past = idiom ? r : 0, verb = 0;
    bool comma = false;
    for (int x = w.NextWord(r), k = 0; x && k < kWordRecordCount; x = w.NextWord(x), ++k) {
        if (w.CommaToken(x)) comma = true;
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
    if (verb && w.Feat(verb, 5) == '1' && w.Feat(verb, 4) != '2') w.W(verb).formKind = '2';
}

// A subject that takes "-s" in the present: "he", "she", "it", a name, a
// singular noun.
bool ThirdPersonSingular(ChainWords& w, int r) {
    if (w.Is(r, '7')) return w.Sub(r) == '0' && TextIn(w, r, {"he", "she", "it"});
    if (w.IsName(r) || w.Is(r, 'C')) return true;
    return w.Is(r, '1') && NounNumber(w.c, r) == '1';
}

// A verb whose base and past are one word ("read", "put") after such a
// subject is the past: the present would have its "-s" ("He read the book."
// قرأ, not يقرأ). A question's gap ("Does he read?") keeps the base.
void PastOfOneForm(ChainWords& w, int v) {
    if (w.c.gapMode != 0 || !w.Is(v, '2') || w.Feat(v, 5) != '1' || w.Feat(v, 4) != '4') return;
    const std::string_view text = w.Text(v);
    if (text.empty() || text.back() == 's') return;  // the present's own "-s" form
    const int subject = PrevOverAdverbs(w, v);
    // Cut off from its subject, the verb has the agreement the chunk before left.
    const bool carried = subject == 0 && w.c.chunkContinuesSentence && w.c.agreement[kAgreePerson] == '3' &&
                         w.c.agreement[kAgreeNumber] == '1';
    if (!carried && !(subject && ThirdPersonSingular(w, subject))) return;
    if (!w.InstallFeature(v, 5, '2', 0, true) || !w.InstallFeature(v, 5, '2')) return;
    w.RenewGrammar(v);
}

// The "it" of the weather and of the time says what Arabic names: "It is
// cold." الجو بارد, "It was late." كان الوقت متأخرا, "It rains." السماء تمطر.
// The word becomes that noun with its article.
const char* ImpersonalNoun(ChainWords& w, int it) {
    int x = w.NextWord(it);
    if (w.Is(it, '7')) {
        for (int k = 0; (w.Is(x, '9') || w.Is(x, '4')) && k < 4; ++k) x = w.NextWord(x);
        // "rains", "rained", "will snow".
        if (w.Is(x, '2') && (w.TextBeginsNoCase(x, "rain") || w.TextBeginsNoCase(x, "snow"))) return "sky";
    } else {
        for (int k = 0; w.Is(x, '4') && k < 4; ++k) x = w.NextWord(x);
    }
    if (!w.Is(x, '3')) return nullptr;
    if (TextIn(w, x, {"cold", "hot", "warm", "cool", "sunny", "cloudy", "rainy", "windy", "foggy", "humid",
                      "freezing", "wet", "dry", "stormy", "snowy"}))
        return "atmosphere";  // الجو
    if (TextIn(w, x, {"late", "early"})) return "time";
    return nullptr;
}

void ImpersonalIt(ChainWords& w, int r) {
    const bool pronoun = w.Is(r, '7') && w.Sub(r) == '0' && w.TextIsNoCase(r, "it");
    if (!pronoun && !(w.Is(r, '8') && TextIn(w, r, {"it is", "it was"}))) return;
    const char* noun = ImpersonalNoun(w, r);
    if (noun == nullptr) return;
    const int before = w.Prev(r);
    if (w.Replace(r, noun)) w.Insert(before, "the");
}

}  // namespace

void RewriteVerbPhrases(EngineContext& c) {
    ChainWords w(c);
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        FutureAndHabit(w, r);
        PerfectBeforeVerb(w, r);
        StateGoingOn(w, r);
        JustAfterPerfect(w, r);
        ConjunctionBeforeClause(w, r);
        WhenOfAClause(w, r);
        Condition(w, r);
        PastOfOneForm(w, r);
        ImpersonalIt(w, r);
    }
}

}  // namespace engine
