// Senses chosen by a feature that must agree with another word: an
// adjective's with its noun, a verb's with its object or subject.
#include <cstring>

#include "lexicon/codes.h"
#include "transfer/chain_words.h"
#include "transfer/referents.h"
#include "transfer/sense_passes.h"

namespace engine {
namespace {

using xfer::ChainWords;

constexpr int kNounTheme = 12;
constexpr int kAdjectiveTheme = 6;
constexpr char kWeatherTheme = 'W';


bool Acceptable(char wanted, char f, bool exact) {
    if (f == 0) return false;
    if (wanted == '7') return f == '7';
    if (wanted == '1' ? f == '4' : (f == '5' || (wanted == '6' && f == '6'))) return true;
    if (exact && f == wanted) return true;
    return wanted == '0' && (f == '2' || f == '0');
}

// An auxiliary SubjectBefore walks over.
bool PassedAuxiliary(const ChainWords& w, int r) {
    return w.Is(r, '9') && w.Feat(r, 4) == '2' &&
           ((w.Feat(r, 5) == '2' && w.Feat(r, 3) == '2') || (w.Feat(r, 5) == '1' && w.Feat(r, 3) > '3'));
}

// The code of the verb a retagged verbal noun comes from, or null.
const char* VerbCodeOf(const ChainWords& w, int r) {
    const WordRecord& x = w.c.words[r];
    if (!w.CodeIs(r, "16") || !(x.flags3 & WF3_RETAGGED) || x.grammarRecord == nullptr) return nullptr;
    return reinterpret_cast<const char*>(x.grammarRecord);
}

// The word after the verb is an "-ing" form: in the chunk, or opening the
// next one when the verb ends its chunk ("He stopped | talking.").
bool GerundAfter(const ChainWords& w, int v) {
    const int g = w.NextWord(v);
    if (!g) {
        const char* next = w.c.nextChunkCode;
        if (!w.IsEnd(w.Next(v)) || next == nullptr || next[0] != '2') return false;
        const char* features = nullptr;
        DecodeFeatureRef(w.c, next, &features);
        return FeatureChar(features, 5) == '3';
    }
    const std::string_view t = w.Text(g);
    const bool ing = t.size() > 4 && t.substr(t.size() - 3) == "ing";
    return ing && ((w.Is(g, '2') && w.Feat(g, 5) == '3') || w.CodeIs(g, "16"));
}

}  // namespace

int ChooseSenseByFeature(EngineContext& c, int word, char wanted, char column, bool exact) {
    ChainWords w(c);
    if (!w.IsWord(word) || (column != '2' && column != '3') || WordFirstSenseText(c, word, 0) == nullptr) return 0;
    const int k = column == '2' ? 6 : 5;
    const char* text = nullptr;
    const char* code = nullptr;
    const int count = SenseOfWord(c, word, 1, &text, &code);
    for (int n = 1; n <= count; ++n) {
        if (SenseOfWord(c, word, n, &text, &code) == 0 || code == nullptr) continue;
        const char* features = nullptr;
        DecodeFeatureRef(c, code, &features);
        if (!Acceptable(wanted, FeatureChar(features, k), exact)) continue;
        if (!w.Install(word, n)) return 0;
        w.RenewGrammar(word);
        w.W(word).alternativesHead = 0;
        return 1;
    }
    return 0;
}

int ObjectNounAfter(EngineContext& c, int v) {
    ChainWords w(c);
    int noun = 0;
    bool determiner = false;
    int r = w.NextWord(v);
    if (w.CodeIs(v, "16") && w.CodeIs(r, "54")) r = w.NextWord(r);
    for (int k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (w.IsNoun(r)) {
            noun = r;
        } else if (w.Is(r, '3')) {
        } else if (w.Is(r, 'E')) {
            if (noun) break;
        } else if (w.Is(r, '6') || w.OwnerPronoun(r)) {
            determiner = true;
        } else if (w.Sub5Or6(r) && !noun) {
        } else {
            break;
        }
    }
    (void)determiner;
    return noun;
}

// A name right after the verb's object, a noun or a pronoun ("called his son
// Omar", "call it Sara"): the verb names its object, which its sense of
// feature 6 '6' says.
bool NameAfterObject(EngineContext& c, int v, int object) {
    ChainWords w(c);
    if (object && w.IsName(object)) {
        const int before = w.PrevWord(object);
        return before != v && (w.Is(before, '1') || w.Is(before, '7'));
    }
    const int next = w.NextWord(v);
    return w.Is(next, '7') && w.IsName(w.NextWord(next));
}

int SubjectBefore(EngineContext& c, int v) {
    ChainWords w(c);
    bool auxiliary = false;
    for (int r = w.Prev(v), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (w.Is(r, '4')) continue;
        if (PassedAuxiliary(w, r)) {
            auxiliary = true;
            continue;
        }
        return auxiliary && (w.IsNoun(r) || w.CodeIs(r, "70")) ? r : 0;
    }
    return 0;
}

namespace {

// A person's pronoun with its copula, one entry ("you are", "she is"): what
// follows describes a person.
bool PersonWithCopula(const ChainWords& w, int r) {
    if (!w.Is(r, '8')) return false;
    for (const char* pronoun : {"he is", "she is", "you are", "we are", "they are"})
        if (w.TextBeginsNoCase(r, pronoun)) return true;
    return false;
}

// The word an adjective agrees with: after it, else before it.
int GoverningWord(const ChainWords& w, int a) {
    int g = 0;
    for (int r = w.NextWord(a), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (g && w.CodeIs(r, "3F")) break;
        if (w.NounLike(r)) {
            g = r;
        } else if (!(w.Is(r, '3') || w.Is(r, '6') || w.Is(r, 'E') || w.OwnerPronoun(r))) {
            break;
        }
    }
    if (g) return g;
    for (int r = w.Prev(a), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (w.Is(r, '1') || w.IsName(r) || w.UnknownLetters(r) || (w.CodeIs(r, "70") && w.Feat(r, 1) == '1')) return r;
        if (w.Is(r, '9') && w.TextBeginsNoCase(r, "i am")) return r;
        if (PersonWithCopula(w, r)) return r;
        if (w.Is(r, '2') && !w.CodeIs(w.Prev(r), "70")) return 0;
    }
    return 0;
}

// A noun of the weather or the daylight ("weather", "day", "climate": theme
// W) takes its adjective's sense of the weather (يوم حار, الطقس حار), where
// alone the adjective says it of a thing (ماء ساخن).
void WeatherSenseOfNoun(ChainWords& w, int a) {
    if (!w.Is(a, '3') || w.Feat(a, kAdjectiveTheme) == kWeatherTheme) return;
    const int g = GoverningWord(w, a);
    if (w.Is(g, '1') && w.Feat(g, kNounTheme) == kWeatherTheme && w.InstallFeature(a, kAdjectiveTheme, kWeatherTheme))
        w.RenewGrammar(a);
}

// A noun before "94" or a preposition takes its feature-10 '1' sense before a
// plural mark.
void NounBeforeCopula(ChainWords& w, int a) {
    const int n = w.NextWord(a);
    if (!w.Is(a, '1') || w.Feat(a, 10) == '9') return;
    if (!(w.CodeIs(n, "94") || (w.Preposition(n, '5') && w.NextWord(n)))) return;
    const bool countable = w.Feat(a, 10) != '1';
    for (int r = w.NextWord(n), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k) {
        if (w.Is(r, '3') || w.Is(r, '6')) continue;
        bool mark = false;
        if (w.IsName(r) || (w.Is(r, '1') && w.Feat(r, 4) == '1')) {
            if (!countable) return;
            if (w.Flags(r) & WF_PREMODIFIER) continue;
            mark = true;
        } else if (w.CodeIs(r, "70") && w.Feat(r, 1) == '1') {
            mark = true;
        } else if (w.Is(r, '7')) {
            continue;
        } else {
            return;
        }
        if (mark) {
            w.InstallFeature(a, 10, '1');
            return;
        }
    }
}

bool IsPerson(const ChainWords& w, int r) { return w.IsName(r) || (w.Is(r, '1') && w.Feat(r, 4) == '1'); }

// Whether a relative clause with a verb of its own ends right before `v`, so
// that `v` is the sentence's verb and its subject the noun before the
// relative: '1' where that noun is a person, '0' where it is not, 0 where no
// clause ends there. The relative may stand in an earlier chunk of the
// sentence, whose noun the context keeps.
char ClauseAntecedentKind(const ChainWords& w, int v) {
    bool clauseVerb = false;
    for (int r = w.Prev(v), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (w.Is(r, '2') || w.Is(r, '9')) clauseVerb = true;
        if (!w.Is(r, 'D')) continue;
        const int antecedent = w.PrevWord(r);
        if ((w.Sub(r) != '1' && w.Sub(r) != '3') || !w.NounLike(antecedent) || !clauseVerb) return 0;
        return IsPerson(w, antecedent) ? '1' : '0';
    }
    if (!clauseVerb || !w.c.relativeOpen) return 0;
    return w.c.relativeAgreement[2] == '1' ? '1' : '0';
}

// A person's pronoun, name or noun right before the verb (auxiliaries and
// adverbs between), or the subject cut off before a verb that opens its
// chunk ("He passed."), with nothing after the verb that it could govern: the
// sense of feature 6 '7' is what a person does alone ("If you work, you will
// pass." ستنجح, where "Time passed." stays مر). Past a relative clause the
// subject is the noun before the relative, not the clause's last noun or
// subject ("The students whose names are listed passed." نجحوا, "The girl who
// studied did not pass." لم تنجح, "The years that she lived here passed." مرت).
bool PersonAloneBefore(const ChainWords& w, int v) {
    const int next = w.NextWord(v);
    if (next && !w.Is(next, '4') && !w.Is(next, '8')) return false;
    int r = w.Prev(v);
    for (int k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Prev(r), ++k) {
        if (w.Is(r, '4') || w.Is(r, '9')) continue;
        if (const char clause = ClauseAntecedentKind(w, v)) return clause == '1';
        if (w.Is(r, '7')) return w.Feat(r, 1) == '1';
        return IsPerson(w, r);
    }
    const EngineContext& c = w.c;
    const bool pastClause = RelativeHasOwnSubject(c) && c.relativeVerb;
    return (pastClause ? c.relativeAgreement[2] : c.agreement[kAgreeKind]) == '1';
}

// The subject noun right before a verb with no object whose sense wants a
// person, where no sense of it takes an object: a thing there chooses the
// sense of a thing ("The lake lies below the town." تقع, where a person lies
// كذب). A name may be a person or a place, and keeps the verb's own sense.
int ThingRightBefore(ChainWords& w, int v, char f6) {
    const int d = w.PrevWord(v);
    if (f6 != '4' || !w.IsNoun(d) || (w.Flags(d) & WF_PREMODIFIER) || w.IsName(d) || w.Feat(d, 4) == '1') return 0;
    return w.InstallFeature(v, 9, '1', 0, true) ? 0 : d;
}

}  // namespace

void ChooseModifierSense(EngineContext& c) {
    ChainWords w(c);
    for (int a = w.First(), k = 0; w.IsWord(a) && k < kWordRecordCount; a = w.Next(a), ++k) {
        if (PreferenceNamesWord(c, a)) continue;
        WeatherSenseOfNoun(w, a);
        if (w.Is(a, '3') && w.Feat(a, 5) != '0' && w.Sub(a) < 'Y') {
            const int g = GoverningWord(w, a);
            if (!g) {
                const int ref = w.W(a).refIndex;
                if (ref > 0 && IsRecordIndex(ref) && c.words[ref].code && c.words[ref].features) w.W(a).refIndex = 0;
                continue;
            }
            const char cls = w.Cls(g), g4 = w.Feat(g, 4), a5 = w.Feat(a, 5);

            char wanted = 0;
            bool exact = false;
            Referent referent;
            if ((cls == '7' || cls == '8') && FindReferent(c, g, referent)) {
                // "they are old" of windows: the sense of things (قديمة, not مسنة).
                if (referent.human && a5 != '4')
                    wanted = '1';
                else if (!referent.human && a5 == '4')
                    wanted = '0';
            } else if (cls == '1' && g4 == '1' && a5 != '4') {
                wanted = '1';
            } else if (cls == '-' || cls == '7' || cls == '8' || cls == '9' || cls == 'A' || cls == 'B') {
                wanted = '1';
            } else if (g4 == '1' || a5 != '4') {
                if (cls == '1' && g4 != '0' && !(g4 == '1' && a5 == '4')) {
                    wanted = g4;
                    exact = true;
                }
            } else {
                wanted = '0';
            }
            if (wanted && !(cls == '1' && wanted == a5)) ChooseSenseByFeature(c, a, wanted, '3', exact);
        }
        NounBeforeCopula(w, a);
    }
    ChooseNounSenseByPreposition(c);
}

void ChooseVerbSenseByObject(EngineContext& c) {
    ChainWords w(c);
    for (int a = w.First(), k = 0; w.IsWord(a) && k < kWordRecordCount; a = w.Next(a), ++k) {
        // An act as the object, an "-ing" form right after the verb: the
        // sense of feature 6 '8' where the verb has one ("stop laughing"
        // توقف عن الضحك, "keep walking" استمر في المشي).
        if (w.Is(a, '2') && GerundAfter(w, a) && ChooseSenseByFeature(c, a, '8', '2', true)) continue;
        const char* verbCode = VerbCodeOf(w, a);
        const char* verbFeatures = nullptr;
        if (verbCode) DecodeFeatureRef(c, verbCode, &verbFeatures);
        const bool verbalNoun = verbFeatures != nullptr && FeatureChar(verbFeatures, 6) != '0';
        if (!(w.Is(a, '2') && w.Feat(a, 6) != '0') && !verbalNoun) continue;
        if (PreferenceNamesWord(c, a)) continue;
        const char f6 = verbalNoun ? FeatureChar(verbFeatures, 6) : w.Feat(a, 6);
        const char own6 = w.Feat(a, 6);
        const char* code = w.Code(a);
        char wanted = 0;
        if (std::strlen(code) > 5 && ((code[5] - '0') & 1)) {
            // A gap entry: the previous sentence's lead word decides.
            const char* lead = w.W(a).gapCode;
            const char leadClass = lead ? lead[0] : 0;
            const char* leadFeatures = nullptr;
            if (lead) DecodeFeatureRef(c, lead, &leadFeatures);
            if (leadClass == '1')
                wanted = FeatureChar(leadFeatures, 4) == '1' ? '1' : '0';
            else if (leadClass == '7' || leadClass == 'A' || leadClass == 'B' || leadClass == 'C')
                wanted = '1';
            else
                wanted = '0';
        } else {
            const int next = w.NextWord(a);
            const int o = next ? ObjectNounAfter(c, a) : 0;
            bool byVerb = false;
            const auto byPronoun = [&](int p) {
                if (!w.TextIs(p, "it") && own6 != '4')
                    wanted = '1';
                else if (own6 != '5')
                    wanted = '0';
            };
            int x = 0;  // the object or subject that decides
            if (NameAfterObject(c, a, o)) {
                wanted = '6';
            } else if (o) {
                if (w.Sub(a) == '6' && w.TextIs(next, "that"))
                    byVerb = true;
                else
                    x = o;
            } else if (const int s = SubjectBefore(c, a)) {
                if (w.Is(s, '7')) byPronoun(s);
                x = s;
            } else if (const int d = ThingRightBefore(w, a, f6)) {
                x = d;
            } else if (w.CodeIs(next, "70") || w.CodeIs(next, "71") || w.CodeIs(next, "72")) {
                // An object pronoun decides as a noun would: "saved her" is a person.
                byPronoun(next);
            } else {
                byVerb = true;
            }
            if (!x && !wanted && PersonAloneBefore(w, a) && ChooseSenseByFeature(c, a, '7', '2', true)) continue;
            if (x) {
                const bool k4 = w.Feat(x, 4) == '1';
                if ((k4 || w.IsName(x)) && f6 != '4')
                    wanted = '1';
                else if (w.Is(x, '1') && !k4 && f6 == '4')
                    wanted = '0';
                else if (w.Feat(x, 5) == '6' && f6 != '6')
                    wanted = '6';
                else if (w.Feat(x, 5) == '0' && f6 == '1')
                    wanted = '0';
                else if (!wanted)
                    byVerb = true;
            }
            if (byVerb) {
                if (verbalNoun ? f6 == '1' : own6 == '1') wanted = '0';
            }
        }
        if (!wanted) continue;
        if (!verbalNoun) {
            ChooseSenseByFeature(c, a, wanted, '2', false);
            continue;
        }
        // A verbal noun takes its verb's sense and keeps its own code.
        WordRecord& r = w.W(a);
        const char* ownCode = r.code;
        const char* ownFeatures = r.features;
        r.code = verbCode;
        r.features = verbFeatures;
        const uint8_t* verbRecord = r.grammarRecord;
        if (ChooseSenseByFeature(c, a, wanted, '2', false))
            r.grammarRecord = reinterpret_cast<const uint8_t*>(r.code);  // the code of its verb, as before
        else
            r.grammarRecord = verbRecord;
        r.code = ownCode;
        r.features = ownFeatures;
    }
}

}  // namespace engine
