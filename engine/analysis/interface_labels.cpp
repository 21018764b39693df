#include "analysis/interface_labels.h"

#include <cstring>

#include "analysis/early_passes.h"
#include "analysis/finder_words.h"
#include "analysis/interface_keys.h"
#include "common/chunk_modes.h"
#include "tokenise/chain.h"
#include "tokenise/predicates.h"
#include "lexicon/lookup.h"

namespace engine {

namespace {

// The verb reading of the group at r when it acts on an element of the
// interface, else 0.
int ActsOnElement(const RuleWords& w, const FinderGroup& g, int r) {
    const int verb = g.first ? g.V : (w.Is(r, '2') ? r : 0);
    if (!verb) return 0;
    return ActsOnInterfaceElement(w.Source(verb)) ? verb : 0;
}

// The most words a label runs to ("Save Selection As"); a longer run of
// capitals is a title or a name of its own.
constexpr int kLabelWords = 4;

bool Quoted(const RuleWords& w, int r) {
    return w.Valid(r) && (w.c.words[r].flags4 & (WF4_SINGLE_QUOTES | WF4_DOUBLE_QUOTES)) != 0;
}

bool CapitalWord(const RuleWords& w, int r) { return !w.IsEnd(r) && (w.Flags(r) & WF_CAPITAL) != 0; }

// Some word after the first opens with a small letter: the capitals of the
// others are their own.
bool SmallLetterWord(const RuleWords& w) {
    // The first word of a sentence has its capital from its place; a chunk
    // that goes on a sentence has no such word.
    const int first = w.Next(w.c.sentenceHead);
    for (int r = w.c.sentenceStart ? w.Next(first) : first, n = 0; !w.IsEnd(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        const unsigned char ch = static_cast<unsigned char>(w.Source(r)[0]);
        if (w.Cls(r) != '-' && !(w.Flags(r) & WF_CAPITAL) && ch >= 'a' && ch <= 'z') return true;
    }
    return false;
}

// The word before a verb lets it open a command: the sentence start, an
// adverb ("then", "now"), "please", "and" or a comma.
bool CommandMayStandHere(const RuleWords& w, int before) {
    if (!w.Valid(before) || before == w.c.sentenceHead) return true;
    if (w.Cls(before) == '-') return w.IsComma(before);
    return w.Is(before, '4') || SameTextNoCase(w.Source(before), "please") || SameTextNoCase(w.Source(before), "and");
}

// The record after the group that r opens (r itself when it is no group).
int AfterGroup(EngineContext& c, const RuleWords& w, int r) { return w.Next(w.Member(r) ? LastReadingOf(c, r) : r); }

// A word the label may hold: a dictionary word (a name or an unknown word
// makes the run a name of its own), or a phrase entry that is a noun or a verb
// ("Save As"), never one of another class ("Next to").
bool LabelWord(RuleWords& w, int r) {
    if (w.IsEnd(r) || w.Cls(r) == '-') return false;
    if (!std::strchr(w.Source(r), ' ')) return true;
    if (!w.Member(r)) return w.Cls(r) == '1' || w.Cls(r) == '2';
    const FinderGroup g = SplitGroup(w, r);
    return g.N || g.V;
}

// The words of the label that opens at `label`: a quoted word, or the run of
// capitalised words up to the first word in small letters or the punctuation
// ("Click Open File.", "Choose Save As."); 0 for none. *last is the run's
// last word.
int LabelRun(EngineContext& c, RuleWords& w, int label, bool sentence, int* last) {
    *last = label;
    if (!LabelWord(w, label)) return 0;
    if (Quoted(w, label)) return std::strchr(w.Source(label), ' ') ? 0 : 1;
    if (!sentence || !CapitalWord(w, label)) return 0;
    int words = 1;
    for (int r = AfterGroup(c, w, label); CapitalWord(w, r); r = AfterGroup(c, w, r)) {
        if (!LabelWord(w, r) || Quoted(w, r) || words == kLabelWords) return 0;
        *last = r;
        ++words;
    }
    return words;
}

bool QuoteToken(const RuleWords& w, int r) {
    return !w.IsEnd(r) && w.Cls(r) == '-' && (w.Source(r)[0] == '"' || w.Source(r)[0] == '\'');
}

// A label of several words in quotes ("Choose \"Save As\"."): the words
// between the quote tokens at `quote` and *closing; 0 for none.
int QuotedRun(EngineContext& c, RuleWords& w, int quote, int* first, int* last, int* closing) {
    *first = *last = w.Next(quote);
    int words = 0;
    for (int r = *first; !w.IsEnd(r); r = AfterGroup(c, w, r)) {
        if (QuoteToken(w, r)) {
            *closing = r;
            return words >= 1 && w.Source(r)[0] == w.Source(quote)[0] ? words : 0;
        }
        if (!LabelWord(w, r) || words == kLabelWords) return 0;
        *last = r;
        ++words;
    }
    return 0;
}

// Keeps the reading a label's word is written in: for its first word a verb's
// noun (Save «حفظ», Open File «فتح ملف»), for the others the noun first;
// else the adjective or another reading; false when the chain has no room.
// A noun that names a thing where it opens a label (File «ملف», not the verb
// "file" تقديم) carries label=noun: the count of the catalogues' labels finds
// the Arabic of the labels it opens opening with many different words.
constexpr char kLabelNoun = 'N';

bool KeepLabelReading(EngineContext& c, RuleWords& w, int* word, bool first) {
    if (!w.Member(*word)) return true;
    const FinderGroup l = SplitGroup(w, *word);
    const bool thing = l.N && w.Feat(l.N, 10) == kLabelNoun;
    const int action = first && !thing ? l.V : 0, named = first ? 0 : l.V;
    const int reading = action ? action : (l.N ? l.N : (named ? named : (l.J ? l.J : l.first)));
    *word = KeepReading(w, l, reading);
    if (!w.Valid(*word)) return false;
    c.words[*word].readingCount = 1;
    return true;
}

// A function word after the first of a label stands for what the menu item
// acts on or how (Windows-1256 text): "All" is everything there is (Select
// All «تحديد الكل»), a closing "As" a new name (Save As «حفظ باسم»).
void WriteLabelFunctionWord(EngineContext& c, const RuleWords& w, int r) {
    struct Word {
        const char* english;
        const char* arabic;
    };
    static constexpr Word kWords[] = {{"all", "\xC7\xE1\xDF\xE1"}, {"as", "\xC8\xC7\xD3\xE3"}};
    for (const Word& f : kWords) {
        if (!SameTextNoCase(w.Source(r), f.english)) continue;
        // A determiner is written as a noun: it would take the pronoun of
        // what it determines (كله).
        if (w.Is(r, '6')) {
            c.words[r].code = c.builtInCodes.codeVerbalNoun;
            c.words[r].features = c.builtInCodes.featVerbalNoun1;
        }
        c.words[r].currentText = f.arabic;
        c.words[r].formLength = static_cast<std::uint8_t>(std::strlen(f.arabic));
        return;
    }
}

// The words of one label: first..last, the quote tokens round them, and the
// particle in small letters that makes its last word a phrasal verb ("Sign
// out", "Log in").
struct LabelSpan {
    int first = 0, last = 0, words = 0, opening = 0, closing = 0, particle = 0;
};

// The headword of the last word and the particle after it, into text
// (kWordTokenBuffer bytes); false when it does not fit.
bool PhraseText(const RuleWords& w, int last, int particle, char* text) {
    const char* a = w.Source(last);
    const char* b = w.Source(particle);
    const std::size_t n = std::strlen(a), m = std::strlen(b);
    if (n + m + 2 > static_cast<std::size_t>(kWordTokenBuffer)) return false;
    std::memcpy(text, a, n);
    text[n] = ' ';
    std::memcpy(text + n + 1, b, m + 1);
    return true;
}

// The particle after the label's last word (an adverb, a preposition, or an
// adjective as "out" may be) that the dictionary joins to it in a phrasal
// verb, or 0.
int PhrasalParticle(EngineContext& c, RuleWords& w, int last) {
    const int p = AfterGroup(c, w, last);
    if (w.IsEnd(p) || CapitalWord(w, p) || !(w.Find(p, '3') || w.Find(p, '4') || w.Find(p, '5'))) return 0;
    char text[kWordTokenBuffer];
    EntryTexts e;
    if (!PhraseText(w, last, p, text) || !LookUpWord(c, text, std::strlen(text), &e)) return 0;
    return e.code && e.code[0] == '2' ? p : 0;
}

// The label that opens at `label` (after its verb or after "and"); words 0
// for none.
LabelSpan FindLabel(EngineContext& c, RuleWords& w, int label, bool sentence) {
    LabelSpan s;
    // "the" before the label and the noun of the element after it ("Click
    // the Save button." انقر زر «حفظ»).
    const bool article = w.Is(label, '6') && SameTextNoCase(w.Source(label), "the");
    if (article) label = w.Next(label);
    s.first = s.last = label;
    s.opening = QuoteToken(w, label) ? label : 0;
    s.words = s.opening ? QuotedRun(c, w, s.opening, &s.first, &s.last, &s.closing)
                        : LabelRun(c, w, label, sentence, &s.last);
    if (s.words > 0 && !s.opening) s.particle = PhrasalParticle(c, w, s.last);
    if (article && s.words > 0) {
        const int element = AfterGroup(c, w, s.closing ? s.closing : s.last);
        if (w.IsEnd(element) || CapitalWord(w, element) || !(w.Is(element, '1') || w.Find(element, '1'))) s.words = 0;
    }
    return s;
}

// Marks the label's words; returns its last word, or 0 when the chain has no
// room.
int MarkLabel(EngineContext& c, RuleWords& w, const LabelSpan& s, int verb) {
    const bool key = verb && s.words == 1 && KeyName(w, verb, s.first);
    int kept = s.first;
    for (int k = 0; k < s.words; ++k) {
        if (!KeepLabelReading(c, w, &kept, k == 0)) return 0;
        if (k > 0) WriteLabelFunctionWord(c, w, kept);
        // The phrasal verb and its particle are written as one (Sign out
        // «تسجيل الخروج»).
        char text[kWordTokenBuffer];
        if (k + 1 == s.words && s.particle && PhraseText(w, kept, s.particle, text)) {
            const int particleEnd = w.Member(s.particle) ? LastReadingOf(c, s.particle) : s.particle;
            // The phrase writes the particle.
            if (ChainInsertWord(c, kept, text, 0, 0) == kept) UnlinkWritten(c, w, s.particle, particleEnd);
        }
        if (key) {
            KeepAsWritten(c, kept);
        } else {
            if (w.Is(kept, '2')) RetagVerbsAsVerbalNouns(c, kept);
            // The words of a label of several are written as one, between
            // one pair of marks.
            const std::uint32_t run = s.words > 1 ? WF4_LABEL_RUN : 0;
            c.words[kept].flags4 =
                (c.words[kept].flags4 & ~(WF4_SINGLE_QUOTES | WF4_DOUBLE_QUOTES)) | WF4_LABEL | run;
        }
        if (k + 1 < s.words) kept = w.Next(kept);
    }
    // The marks « » stand for the quotes.
    if (s.opening && s.closing) {
        ChainUnlinkRun(c, s.opening, s.opening);
        ChainUnlinkRun(c, s.closing, s.closing);
    }
    return kept;
}

// A noun that names an element of the interface, which its label names in
// turn ("the View menu" قائمة «عرض», "the Save button" زر «حفظ»).
bool ElementNoun(const RuleWords& w, int r) {
    return !w.IsEnd(r) && (w.Is(r, '1') || w.Find(r, '1')) && NamesInterfaceElement(w.Source(r));
}

// "the", a capitalised label and the noun of its element, with no verb that
// acts on it before ("from the File menu", "In the View menu, ..."); the
// label after such a verb is found with it. Returns the record to go on from.
int ElementLabel(EngineContext& c, RuleWords& w, int the, bool sentence) {
    if (!sentence || !w.Is(the, '6') || !SameTextNoCase(w.Source(the), "the")) return 0;
    const int label = w.Next(the);
    if (QuoteToken(w, label) || !CapitalWord(w, label)) return 0;
    const LabelSpan s = FindLabel(c, w, the, sentence);
    // A run of several words there is the title of what it names.
    if (s.words != 1 || !ElementNoun(w, AfterGroup(c, w, s.last))) return 0;
    const int kept = MarkLabel(c, w, s, 0);
    return kept ? w.Next(kept) : 0;
}

}  // namespace

void MarkInterfaceLabels(EngineContext& c, int mode) {
    RuleWords w(c);
    const bool sentence = (mode & (kAnalyseFullStop | kAnalyseExclamation)) != 0 || SmallLetterWord(w);
    for (int r = w.Next(c.sentenceHead), n = 0; !w.IsEnd(r) && n < kWordRecordCount; ++n) {
        const FinderGroup g = w.Member(r) ? SplitGroup(w, r) : FinderGroup{};
        int label = AfterGroup(c, w, r);
        // Only a verb that opens a command acts on a label ("The shop is open
        // Monday." names no element).
        const int verb = CommandMayStandHere(w, w.Prev(g.first ? g.first : r)) ? ActsOnElement(w, g, r) : 0;
        if (!verb || w.IsEnd(label)) {
            const int after = g.first ? 0 : ElementLabel(c, w, r, sentence);
            r = after ? after : label;
            continue;
        }
        if (w.Is(label, '5') && SameTextNoCase(w.Source(label), "on")) label = w.Next(label);
        if (PressesKeys(w, verb) && KeyCombination(c, w, label)) {
            if (g.first) {
                const int kept = KeepReading(w, g, g.V);
                if (!w.Valid(kept)) return;
                c.words[kept].readingCount = 1;
            }
            r = w.Next(label);
            continue;
        }
        LabelSpan s = FindLabel(c, w, label, sentence);
        if (s.words == 0) {
            r = label;
            continue;
        }
        // The verb that acts on the label opens a command: its verb reading.
        if (g.first) {
            const int kept = KeepReading(w, g, g.V);
            if (!w.Valid(kept)) return;
            c.words[kept].readingCount = 1;
        }
        // Labels joined by "and", "or" or "then" ("Click \"Save\" and \"Close\".").
        for (int more = 0; s.words > 0 && more < kWordRecordCount; ++more) {
            const int kept = MarkLabel(c, w, s, verb);
            if (!kept) return;
            r = w.Next(kept);
            const bool joined = SameTextNoCase(w.Source(r), "and") || SameTextNoCase(w.Source(r), "or") ||
                                SameTextNoCase(w.Source(r), "and then") || SameTextNoCase(w.Source(r), "then");
            s = joined && !w.Member(r) ? FindLabel(c, w, w.Next(r), sentence) : LabelSpan{};
        }
    }
}

}  // namespace engine
