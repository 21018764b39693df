// Senses of particles and of words next to names.
#include "common/string_helpers.h"
#include "lexicon/codes.h"
#include "lexicon/noun_agreement.h"
#include "tokenise/predicates.h"
#include "transfer/chain_words.h"
#include "transfer/clause_order.h"
#include "transfer/sense_passes.h"

namespace engine {
namespace {

using xfer::ChainWords;

bool NameWord(const ChainWords& w, int r) { return w.IsNoun(r) || w.Is(r, 'C'); }

// A "31" adjective becomes a name word of the built-in noun code.
void RetagAsName(ChainWords& w, int b) {
    w.W(b).code = w.c.builtInCodes.code11;
    w.W(b).features = w.c.builtInCodes.featVerbalNoun1;
}

// Feature k of the word's first sense, 0 when it has none.
char FirstSenseFeature(ChainWords& w, int r, int k) {
    const char* text = nullptr;
    const char* code = nullptr;
    if (SenseOfWord(w.c, r, 1, &text, &code) == 0 || code == nullptr) return 0;
    const char* features = nullptr;
    DecodeFeatureRef(w.c, code, &features);
    return FeatureChar(features, k);
}

// A relative word ("who") that opens the sentence has no antecedent: before
// an auxiliary it takes its asking sense, as it does alone in its chunk
// before a verb ("Who will come?", "Who has a car?" من).
bool OpensBeforeAuxiliary(ChainWords& w, int d) {
    return w.IsFirst(d) && !w.c.chunkContinuesSentence && w.Sub(d) == '1' && w.Is(w.Next(d), '9');
}

// A relative word that opens the sentence before a noun has no antecedent
// either: it asks for one of what the noun names ("Which book did you read?"
// أي كتاب).
bool OpensBeforeNoun(ChainWords& w, int d) {
    return w.IsFirst(d) && !w.c.chunkContinuesSentence && w.Sub(d) == '1' && w.NounLike(w.Next(d));
}

}  // namespace

bool ClassDSenseCondition(EngineContext& c, int wd, int p) {
    ChainWords w(c);
    const int n = w.Next(wd);
    if ((w.Is(n, '9') && w.Sub(n) == '4') || c.gapMode != 0 || w.TextBeginsNoCase(n, "to ")) return true;
    if (w.CodeIs(p, "16") && w.CodeIs(w.Prev(p), "54") && w.IsNoun(n)) return true;
    if (w.CodeIs(p, "26") && w.IsWord(n) && (w.Is(n, '6') || w.Is(n, '3') || w.NounLike(n)) &&
        !w.CodeIs(w.Prev(p), "94"))
        return true;
    if (!w.IsWord(n)) return false;
    if (w.Is(n, '7') && w.Is(w.NextWord(n), '9')) return true;
    bool nounSeen = false;
    int determiner = 0;
    int d = n;
    for (int k = 0; w.IsWord(d) && k < kWordRecordCount; d = w.Next(d), ++k) {
        if (NameWord(w, d)) {
            nounSeen = true;
        } else if (w.Is(d, '3') || w.Is(d, '4') || w.Is(d, '6')) {
            if (!nounSeen && !determiner && w.Is(d, '6') && (w.Sub(d) == '8' || w.Feat(d, 0) == '3')) determiner = d;
        } else if (w.Sub5Or6(d) || (w.CodeIs(d, "54") && determiner && nounSeen)) {
        } else if (w.Is(d, '5')) {
            break;
        } else if (w.Is(d, '7') && w.Sub(d) != '0') {
        } else if (w.Is(d, '7')) {
            const int after = w.NextWord(d);
            if (w.Prev(d) == wd && w.Is(after, '2') && w.Is(p, '2')) {
                if ((w.Flags3(wd) & WF3_THAT_TEXT) || w.Feat(after, 5) != '1') return true;
                return !(w.Feat(p, 5) == '1' && w.Sub(p) != '6' && c.gapMode == 0 &&
                         (!w.IsFirst(p) || w.Feat(p, 4) != '4' || w.Feat(p, 2) != '0'));
            }
            return nounSeen && w.Is(p, '2');
        } else if (w.Is(d, '9')) {
            return nounSeen || (w.Sub(d) != '4' && w.Is(p, '2') && w.Feat(p, 2) != '0' && w.Is(w.Prev(p), 'D'));
        } else {
            break;
        }
    }
    if (!w.IsWord(d)) return false;
    if (w.Is(d, '2') && determiner && determiner == n && nounSeen && w.Is(p, '2')) return true;
    if (!w.IsWord(p) || w.IsFirst(p) || !w.Sub5Or6(p)) return false;
    for (int r = w.Prev(p), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k)
        if (w.CodeIs(r, "D2")) return true;
    return false;
}

void ChooseClassDSense(EngineContext& c) {
    ChainWords w(c);
    for (int d = w.First(), k = 0; w.IsWord(d) && k < kWordRecordCount; d = w.Next(d), ++k) {
        if (!w.Is(d, 'D') || w.Inserted(d)) continue;
        const int n = w.Next(d), p = w.Prev(d);
        bool go;
        if (w.IsWord(n)) {
            if (!w.IsFirst(d) && !w.Is(n, '2') && !w.Is(n, 'E') && !(w.Is(n, '6') && !w.Is(p, '2')))
                go = ClassDSenseCondition(c, d, p);
            else
                go = w.CodeIs(n, "94") || (w.Is(n, '6') && w.Preposition(p, '4')) || w.Is(p, '2') ||
                     OpensBeforeAuxiliary(w, d) || OpensBeforeNoun(w, d);
        } else {
            go = w.IsFirst(d) || w.Is(p, '2');
        }
        if (go && w.InstallSubClass(d, '2')) {
            w.W(d).alternativesHead = 0;
            w.W(d).grammarRecord = nullptr;
        }
    }
}

void ApplyHSenses(EngineContext& c) {
    ChainWords w(c);
    for (int x = w.First(), k = 0; w.IsWord(x) && k < kWordRecordCount; x = w.Next(x), ++k) {
        const int b = w.PrevWord(x);
        if ((w.Is(x, 'C') || (w.UnknownLetters(x) && (w.Flags(x) & WF_CAPITAL))) && w.CodeIs(b, "31")) {
            if (!WordSelectSense(c, 1, b, 0, 0, 0, 0, 0, 0, 0, 1)) continue;  // no sense list
            // A first sense that is not Arabic: the words after it are not ours.
            if (WordFirstSenseText(c, b, 0) == nullptr) return;
            if (FirstSenseFeature(w, b, 5) == 'H' && w.Install(b, 1)) w.RenewGrammar(b);
            const int after = w.NextWord(x);
            if (w.IsNoun(after) || (w.Is(after, '3') && (w.Flags(x) & WF_PREMODIFIER))) {
                RetagAsName(w, b);
                w.W(x).nameRunTail = b;
                const int before = w.Prev(b);
                w.W(before).next = x;
                w.W(x).prev = before;
                w.W(b).prev = -1;
            } else {
                for (int n = 0; w.PlainAdjective(w.Prev(b)) && n < kWordRecordCount; ++n)
                    ChainSwapAdjacent(c, w.Prev(b), b);
            }
        } else if (w.CodeIs(x, "54") && w.CodeIs(b, "31") && w.InstallFeature(b, 5, 'H', 'F')) {
            int a = b;
            for (int n = 0; n < kWordRecordCount; ++n) {
                RetagAsName(w, a);
                const int joiner = w.PrevWord(a), before = w.PrevWord(joiner);
                if (!(w.CodeIs(joiner, "56") || w.CodeIs(joiner, "55")) || !w.CodeIs(before, "31") ||
                    !w.InstallFeature(before, 5, 'H', 'F'))
                    break;
                a = before;
            }
            int r = w.NextWord(x);
            for (int n = 0; (w.Is(r, '6') || w.Is(r, '3')) && n < kWordRecordCount; ++n) r = w.NextWord(r);
            if (w.IsNoun(r) && w.TextIsNoCase(r, "capital")) w.Install(r, 1);
        }
    }
}

namespace {

bool StateName(const ChainWords& w, int r) { return w.Is(r, '1') && w.Feat(r, 7) == 'B'; }

// The name word a noun of a 'B' sense stands next to, or 0.
int NameWordNear(const ChainWords& w, int a) {
    const int p = w.PrevWord(a), f = w.NextWord(a);
    if (w.CodeIs(p, "37") || w.Is(p, 'C') || w.UnknownLetters(p) || StateName(w, p)) return p;
    const int g = w.NextWord(f);
    if ((w.CodeIs(f, "54") || w.CommaToken(f) || w.Is(f, '2')) && w.Is(g, 'C')) return g;
    if (w.CodeIs(f, "54") && w.UnknownLetters(g)) return g;
    if (w.CodeIs(f, "54")) {
        for (int r = g, k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
            if (w.Is(r, 'C') || w.UnknownLetters(r) || StateName(w, r)) return r;
            if (w.Is(r, '3') || w.CodeIs(r, "54") || w.Is(r, '1') || w.Is(r, '6') || w.IsName(r)) continue;
            break;
        }
    } else if (w.Is(f, 'C') || StateName(w, f)) {
        return f;
    }
    for (int r = w.Prev(a), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (w.UnknownLetters(r)) return r;
        if (w.CommaToken(r)) continue;
        if (w.Is(r, '7') || w.Is(r, '-')) {
            if (w.Sub(r) == '0') return 0;
            continue;
        }
        if (w.Is(r, '3') || w.Is(r, '4') || w.Is(r, '6')) continue;
        if (StateName(w, r) || w.Is(r, 'C')) return r;
        if (w.Is(r, '8') && w.Sub(r) == 'F') continue;
        if (w.Is(r, '9') && w.Is(w.Next(r), '6')) continue;
        return 0;
    }
    return 0;
}

// A letter opens with "dear" and whom it greets, up to a comma or the end:
// before a name, a title or one person ("Dear John," "Dear Mrs Smith," "Dear
// customer,") it takes its sense written before them in their gender, of
// feature 6 (عزيزي جون, عزيزتي السيدة سميث, عزيزي العميل, أعزائي السيد والسيدة
// سميث). Before a group it stays the adjective after it (الزملاء الأعزاء).
void ChooseLetterOpeningSense(ChainWords& w) {
    int dear = w.First();
    // The article the rules put before an adjective and its noun ("the dear John").
    const int article = w.Is(dear, '6') && w.Inserted(dear) ? dear : 0;
    if (article) dear = w.NextWord(dear);
    if (!w.Is(dear, '3') || !w.TextIsNoCase(dear, "dear")) return;
    const int n = w.NextWord(dear);
    const auto capital = [&](int x) { return w.Is(x, '-') && (w.Flags(x) & WF_CAPITAL) && !w.BeginsWithPunctuation(x); };
    const bool person = w.Is(n, '1') && w.Feat(n, 4) == '1' && NounNumber(w.c, n) == '1';
    if (!w.IsName(n) && !capital(n) && !person) return;
    // Names and titles joined by "and" ("Dear Mr and Mrs Smith,") are greeted together (أعزائي).
    bool together = false;
    for (int x = w.NextWord(n), k = 0; x && !w.BeginsWithPunctuation(x) && k < kWordRecordCount;
         x = w.NextWord(x), ++k) {
        const bool joins = w.TextIsNoCase(x, "and") && w.NextWord(x);
        if (!w.IsNoun(x) && !capital(x) && !joins) return;
        together = together || joins;
    }
    const char gender = together ? '3' : w.Is(n, 'B') || (w.Is(n, '1') && w.Feat(n, 6) == '2') ? '2' : '1';
    if (!w.InstallFeature(dear, 6, gender)) return;
    // A person's noun keeps its article after the greeting (عزيزي العميل); a name has none.
    if (article && person)
        MoveRecordAfter(w.c, article, dear);
    else if (article)
        w.Unlink(article, article, false);
}

// A word that presents what follows it ("Here is your ticket.", "Here are the
// boys.") has senses told apart by feature 6, the agreement of that noun: '1'
// a masculine one or men (ها هو الكتاب, ها هم الأولاد), '2' a feminine one or
// things (ها هي تذكرتك, ها هي مفاتيحك), '3' women (ها هن البنات), '4' two (ها
// هما كتابان).
void ChoosePresentingSense(ChainWords& w) {
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (!w.Is(r, '4') || w.Feat(r, 6) == '0' || !w.InstallFeature(r, 6, w.Feat(r, 6), 0, true)) continue;
        int n = w.NextWord(r);
        bool two = false;
        for (int j = 0; (w.Is(n, '6') || w.Is(n, '3') || w.Is(n, 'E') || w.OwnerPronoun(n)) && j < 8; ++j) {
            two = two || (w.Is(n, 'E') && (w.TextIsNoCase(n, "two") || w.TextIs(n, "2")));
            n = w.NextWord(n);
        }
        if (!w.IsNoun(n)) continue;
        const bool plural = NounNumber(w.c, n) == '3';
        const bool human = w.Feat(n, 4) == '1';
        const bool feminine = NounGender(w.c, n) == '2';
        const char agreement = two || NounNumber(w.c, n) == '2' ? '4'
                               : plural && !human   ? '2'
                               : plural && feminine ? '3'
                               : feminine           ? '2'
                                                    : '1';
        w.InstallFeature(r, 6, agreement);
    }
}

// The theme of an ordinal adjective (feature 6) and of the sense of a noun
// that an ordinal counts (feature 12).
constexpr char kOrderTheme = 'O';

// An ordinal or a number before its noun: an adjective of the order theme
// ("twelfth"), or a number, digits that had an ordinal suffix ("the 4th")
// among them.
bool CountedByOrder(const ChainWords& w, int n) {
    const int a = w.PrevWord(n);
    return w.Is(a, 'E') || (w.Is(a, '3') && w.Feat(a, 6) == kOrderTheme);
}

// A noun that an ordinal or a number counts takes its sense of the order
// theme, where it has one: "the twelfth floor" is a storey (الطابق الثاني
// عشر, عشرة طوابق), not the floor under the feet (الأرضية); and "on" or "at"
// before it is في, the sense it has before a time (في الطابق الرابع).
void ChooseOrderedNounSense(ChainWords& w) {
    for (int n = w.First(), k = 0; w.IsWord(n) && k < kWordRecordCount; n = w.Next(n), ++k) {
        if (!w.Is(n, '1') || !CountedByOrder(w, n)) continue;
        if (w.Feat(n, 12) != kOrderTheme && !w.InstallFeature(n, 12, kOrderTheme)) continue;
        int p = w.PrevWord(w.PrevWord(n));
        if (w.Is(p, '6')) p = w.PrevWord(p);
        if (w.Is(p, '5') && (w.TextIsNoCase(p, "on") || w.TextIsNoCase(p, "at"))) w.InstallFeature(p, 3, '4');
    }
}

}  // namespace

void ChooseStateSense(EngineContext& c) {
    ChainWords w(c);
    ChoosePresentingSense(w);
    ChooseLetterOpeningSense(w);
    ChooseOrderedNounSense(w);
    for (int a = w.First(), k = 0; w.IsWord(a) && k < kWordRecordCount; a = w.Next(a), ++k) {
        if (!w.Is(a, '1') || w.Feat(a, 7) == 'B' || !w.InstallFeature(a, 7, 'B', 0, true)) continue;
        const int e = NameWordNear(w, a);
        if (!e) continue;
        if (w.Is(e, 'C') && w.Feat(e, 2) == '1' && w.TextIs(a, "state"))
            w.Install(a, 2);
        else
            w.InstallFeature(a, 7, 'B');
    }
}

// A verb's feature 10 names the preposition it governs and the sense that
// preposition takes after it (feature 3): "with" as ب after a verb of filling
// or paying ('B': املأ الكوب بالحليب), "by" as حسب after a verb of ordering
// ('H': رتب القائمة حسب الاسم), "on" as ب after a machine's working on its fuel
// ('N': يعمل بالديزل).
// `chooses`: the preposition after the verb chooses the verb's sense that
// governs it; "on" does not (a person runs on the beach: جرى على), the fuel the
// verb's phrase names does.
struct Governed {
    char verb, preposition;
    bool chooses;
};
constexpr Governed kGoverned[] = {{'B', '5', true}, {'H', '6', true}, {'N', '9', false}};

void ChooseGovernedSenses(EngineContext& c) {
    ChainWords w(c);
    for (int p = w.First(), k = 0; w.IsWord(p) && k < kWordRecordCount; p = w.Next(p), ++k) {
        if (!w.Is(p, '5')) continue;
        const Governed* g = nullptr;
        for (const Governed& each : kGoverned)
            if (!g && w.InstallFeature(p, 3, each.preposition, 0, true)) g = &each;
        if (!g) continue;
        int v = w.PrevWord(p);
        for (int n = 0; n < kWordRecordCount && (w.NounLike(v) || w.Is(v, '3') || w.Is(v, '6') || w.Is(v, '7') ||
                                                 w.Is(v, 'E'));
             ++n)
            v = w.PrevWord(v);
        // With a person it stays the company (فتح الباب مع أخيه, معه).
        int x = w.NextWord(p);
        for (int n = 0; n < kWordRecordCount; ++n) {
            const int after = w.NextWord(x);
            const bool possessive = w.OwnerPronoun(x) && (w.NounLike(after) || w.Is(after, '3'));
            if (!(w.Is(x, '6') || w.Is(x, '3') || possessive)) break;
            x = after;
        }
        const bool person = w.Is(x, '7') || w.IsName(x) || (w.NounLike(x) && w.Feat(x, 4) == '1');
        if (!w.Is(v, '2') || person) continue;
        // A verb with a sense of its own for the thing it is done with takes
        // it there ("provide the guests with food" زود الضيوف بالطعام), unless
        // its object chose its sense ("Beat the eggs with a fork." اخفق).
        if (g->chooses && w.Feat(v, 10) != g->verb && !(w.W(v).flags4 & WF4_PHRASE_SENSE) &&
            w.InstallFeature(v, 10, g->verb, 0, true) && w.InstallFeature(v, 10, g->verb))
            w.RenewGrammar(v);
        if (w.Feat(v, 10) == g->verb) w.InstallFeature(p, 3, g->preposition);
    }
}

namespace {

// A place adverb after a verb of going or taking (feature 10 'M'), or after
// its object or another adverb, says where to: its sense of feature 3 '6'
// ("He went outside." ذهب إلى الخارج, "Take the dog upstairs." خذ الكلب إلى
// الطابق العلوي), where after any other verb it says where (أكلنا في الخارج).
void ChooseDirectionSenses(EngineContext& c) {
    ChainWords w(c);
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (!w.Is(r, '4') || !w.InstallFeature(r, 3, '6', 0, true)) continue;
        int v = w.PrevWord(r);
        for (int n = 0; n < kWordRecordCount && (w.NounLike(v) || w.Is(v, '3') || w.Is(v, '4') || w.Is(v, '6') ||
                                                 w.Is(v, '7') || w.Is(v, 'E'));
             ++n)
            v = w.PrevWord(v);
        if (w.Is(v, '2') && w.Feat(v, 10) == 'M') w.InstallFeature(r, 3, '6');
    }
}

}  // namespace

bool IsPriceAfter(EngineContext& c, int p) {
    ChainWords w(c);
    const int x = w.NextWord(p);
    if (w.Char(x) == '$') return true;
    if (!w.Is(x, 'E') && !(w.Is(x, '-') && (w.Flags(x) & WF_NUMBER))) return false;
    const int unit = w.NextWord(x);
    return w.Char(unit) == '$' || (w.Is(unit, '1') && w.Feat(unit, 7) == '9');
}

namespace {

// A preposition before a price, a number of a currency or "$" and a number,
// takes its sense of a price, feature 3 '7' ("bought it at 5 dollars" اشتريته
// بخمسة دولارات, "sold for $20" بيع بعشرين دولارا).
void ChoosePriceSenses(EngineContext& c) {
    ChainWords w(c);
    for (int p = w.First(), k = 0; w.IsWord(p) && k < kWordRecordCount; p = w.Next(p), ++k)
        if (w.Is(p, '5') && IsPriceAfter(c, p)) w.InstallFeature(p, 3, kPriceSense);
}

// The means after "by" or "via", or after a "with" or an "on" its verb governs
// as ب, a bare singular noun ("by bus", "via e-mail", "fill it with water",
// "runs on diesel"), is the kind in general, with the article in Arabic
// (بالحافلة, عبر البريد الإلكتروني, املأها بالماء, يعمل بالديزل). A verbal noun that governs what follows it ("by opening
// the file" بفتح الملف), the first noun of a construct ("by half a point"),
// a noun said twice ("step by step") and a time it is done by (a time of day,
// a month, a length) keep their own form.
void MeansTakeTheArticle(EngineContext& c) {
    ChainWords w(c);
    for (int p = w.First(), k = 0; w.IsWord(p) && k < kWordRecordCount; p = w.Next(p), ++k) {
        const bool governedWith = (w.TextIs(p, "with") && w.Feat(p, 3) == '5') ||
                                  (w.TextIs(p, "on") && w.Feat(p, 3) == '9');
        if (!w.Is(p, '5') || !(w.TextIs(p, "by") || w.TextIs(p, "via") || governedWith)) continue;
        const int x = w.NextWord(p), after = w.NextWord(x), before = w.PrevWord(p);
        if (!w.Is(x, '1') || w.CodeIs(x, "16") || NounNumber(c, x) != '1' || (w.Flags(x) & WF_CAPITAL)) continue;
        if (w.NounLike(after) || w.Is(after, '6') || w.Is(after, 'E') || w.Is(after, '7')) continue;
        if (before && w.Text(before) == w.Text(x)) continue;
        const char kind = w.Feat(x, 7);
        if (kind == '1' || kind == '3' || kind == '4' || kind == '9') continue;
        w.Insert(p, "the");
    }
}

// "by" before a time it is done by: a weekday, a month, a time of day, a
// year, or the end, start or middle of one ("by Friday", "by 2030", "by the
// end of May" بحلول نهاية مايو); a clock time and a date take it with the
// other prepositions of time.
void ChooseDeadlineSenses(EngineContext& c) {
    ChainWords w(c);
    for (int p = w.First(), k = 0; w.IsWord(p) && k < kWordRecordCount; p = w.Next(p), ++k) {
        if (!w.Is(p, '5') || !w.TextIs(p, "by")) continue;
        int x = w.NextWord(p);
        if (w.Is(x, '6') && w.TextIs(x, "the")) x = w.NextWord(x);
        const std::string_view t = w.Text(x);
        const bool year = (w.Is(x, 'E') || (w.Is(x, '-') && (w.Flags(x) & WF_NUMBER))) && t.size() == 4 &&
                          (t[0] == '1' || t[0] == '2') && !w.NounLike(w.NextWord(x));
        const char kind = w.Is(x, '1') ? w.Feat(x, 7) : '0';
        const bool time = w.Is(x, '1') && (w.Sub(x) == '2' || kind == '1' || kind == '3' || w.TextIs(x, "end") ||
                                           w.TextIs(x, "beginning") || w.TextIs(x, "start") || w.TextIs(x, "middle"));
        if (year || time) w.InstallFeature(p, 3, '4');
    }
}

// "by" before a number of percent, a change's size ("rose by 10 percent",
// "cut by 5%"), is بنسبة (ارتفع بنسبة 10 بالمئة): feature 3 '8'. A bare ب
// would read as the price or the means.
void ChooseShareSenses(EngineContext& c) {
    ChainWords w(c);
    if (!HoldsNumber(w)) return;
    for (int p = w.First(), k = 0; w.IsWord(p) && k < kWordRecordCount; p = w.Next(p), ++k) {
        if (!w.Is(p, '5') || !w.TextIs(p, "by")) continue;
        const int x = w.NextWord(p);
        if (!w.Is(x, 'E') && !(w.Is(x, '-') && (w.Flags(x) & WF_NUMBER))) continue;
        const int unit = w.NextWord(x);
        const std::string_view number = w.Text(x);
        if ((!number.empty() && number.back() == '%') || w.Char(unit) == '%' ||
            (w.Is(unit, '1') && (w.TextIsNoCase(unit, "percent") || w.TextIsNoCase(unit, "per-cent") ||
                                 w.TextIsNoCase(unit, "per cent"))))
            w.InstallFeature(p, 3, '8');
    }
}

// "on" before a numbered part ("on page 42", "on line 12", "on page No. 5")
// says where in it, في (في الصفحة 42), as "in" would; not where a numbered
// item is clicked or tapped on ("Click on item 3." انقر على العنصر 3).
void ChooseNumberedPartSenses(EngineContext& c) {
    ChainWords w(c);
    if (!HoldsNumber(w)) return;
    for (int p = w.First(), k = 0; w.IsWord(p) && k < kWordRecordCount; p = w.Next(p), ++k) {
        if (!w.Is(p, '5') || !w.TextIsNoCase(p, "on") || w.Feat(p, 3) != '0') continue;
        const int before = w.PrevWord(p);
        if (w.IsWord(before) && ActsOnInterfaceElement(c.words[before].sourceText)) continue;
        int part = w.NextWord(p);
        if (w.Is(part, '6')) part = w.NextWord(part);
        // A capitalised word there names a product ("on Windows 10"), which
        // keeps على.
        if (!w.Is(part, '1') || (w.Flags(part) & WF_CAPITAL)) continue;
        int number = w.NextWord(part);
        if (w.TextIsNoCase(number, "No.") || w.TextIsNoCase(number, "number")) number = w.NextWord(number);
        if (w.Is(number, 'E') || (w.Is(number, '-') && (w.Flags(number) & WF_NUMBER))) w.InstallFeature(p, 3, '4');
    }
}

// The digit is a word of its own, with a space after it and not touching the
// token before: "1st" and "R1C1" are not the number one.
bool StandsApart(const EngineContext& c, int p) {
    const WordRecord& r = c.words[p];
    if (r.sourceText == nullptr || r.sourceText[r.formLength] != ' ') return false;
    // A lone letter just before is a cell or key name split from its digit
    // ("A1", whose "A" may already read as the article).
    const auto touches = [&](int b) {
        if (!IsRecordIndex(b) || c.words[b].sourceText == nullptr) return false;
        const WordRecord& t = c.words[b];
        return t.sourceText + t.formLength == r.sourceText ||
               (t.formLength == 1 && IsLatinLetter(static_cast<unsigned char>(t.sourceText[0])));
    };
    return !touches(r.prev) && !touches(p - 1);
}

// A digit 1 right before the singular noun it counts is the word "one",
// which follows its noun and agrees with it (لدي كتاب واحد, حذف ملف واحد). After
// a noun the digit numbers it ("page 1 of 5") and stays.
void DigitOneBeforeNoun(EngineContext& c) {
    ChainWords w(c);
    if (!HoldsNumber(w)) return;
    for (int p = w.First(), k = 0; w.IsWord(p) && k < kWordRecordCount; p = w.Next(p), ++k) {
        if (!IsNumberWord(w, p) || w.Text(p) != "1" || !StandsApart(c, p)) continue;
        const int noun = w.NextWord(p), before = w.PrevWord(p);
        if (!w.Is(noun, '1') || NounNumber(c, noun) != '1' || w.NounLike(before)) continue;
        if (w.Replace(p, "one")) w.RenewGrammar(p);
    }
}

}  // namespace

void ChoosePrepositionBeforeNumber(EngineContext& c) {
    DigitOneBeforeNoun(c);
    ChooseRates(c);
    ChooseShareSenses(c);
    ChooseDeadlineSenses(c);
    ChoosePriceSenses(c);
    ChooseTimeSenses(c);
    ChooseNumberedPartSenses(c);
    ChooseNegativeNumbers(c);
    ChooseNumberLabels(c);
    ChooseGovernedSenses(c);
    MeansTakeTheArticle(c);
    ChooseDirectionSenses(c);
    ChainWords w(c);
    for (int p = w.First(), k = 0; w.IsWord(p) && k < kWordRecordCount; p = w.Next(p), ++k) {
        if (!w.Is(p, '5') || w.Feat(p, 3) == kPriceSense || !w.InstallFeature(p, 3, '3', 0, true)) continue;
        int x = w.NextWord(p);
        bool one = false;  // "a" or "an" counts one of the noun ("at least an hour" ما لا يقل عن ساعة)
        for (int n = 0; w.Is(x, '6') && w.Text(x).size() <= 2 && w.Feat(x, 0) == '3' && n < kWordRecordCount; ++n) {
            one = true;
            x = w.NextWord(x);
        }
        if (w.Is(x, 'E') || w.Char(x) == '$' || (w.Is(x, '1') && (w.Feat(x, 7) == '5' || one)))
            w.InstallFeature(p, 3, '3');
    }
    ChooseYearWords(c);
}

}  // namespace engine
