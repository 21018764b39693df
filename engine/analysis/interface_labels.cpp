#include "analysis/interface_labels.h"

#include <cstring>

#include "analysis/early_passes.h"
#include "analysis/finder_words.h"
#include "common/chunk_modes.h"
#include "tokenise/predicates.h"

namespace engine {

namespace {

// The verb reading of the group at r when it acts on an element of the
// interface, else 0.
int ActsOnElement(const RuleWords& w, const FinderGroup& g, int r) {
    const int verb = g.first ? g.V : (w.Is(r, '2') ? r : 0);
    if (!verb) return 0;
    return ActsOnInterfaceElement(w.Source(verb)) ? verb : 0;
}

// After "press" or "hit": the name of a key of the keyboard, kept as it is
// printed on the key (اضغط Enter). Function keys and combinations (F5,
// Ctrl+S) are tokens of their own and stand as they are already.
bool KeyName(const RuleWords& w, int verb, int r) {
    if (!SameTextNoCase(w.Source(verb), "press") && !SameTextNoCase(w.Source(verb), "hit")) return false;
    for (const char* key : {"enter", "return", "tab", "space", "spacebar", "shift", "ctrl", "control", "alt", "esc",
                            "escape", "backspace", "delete", "del", "insert", "home", "end"})
        if (SameTextNoCase(w.Source(r), key)) return true;
    return false;
}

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
            r = label;
            continue;
        }
        if (w.Is(label, '5') && SameTextNoCase(w.Source(label), "on")) label = w.Next(label);
        const int after = w.IsEnd(label) ? label : AfterGroup(c, w, label);
        // One word: a capitalised run of several is a name or a title of its own.
        // One word of its own: a phrase entry ("Next to") is no label.
        const bool marked = !std::strchr(w.Source(label), ' ') &&
                            (Quoted(w, label) || (sentence && CapitalWord(w, label) && !CapitalWord(w, after)));
        if (w.IsEnd(label) || w.Cls(label) == '-' || !marked) {
            r = label;
            continue;
        }
        // The verb that acts on the label opens a command: its verb reading.
        if (g.first) {
            const int kept = KeepReading(w, g, g.V);
            if (!w.Valid(kept)) return;
            c.words[kept].readingCount = 1;
        }
        const bool key = KeyName(w, verb, label);
        int kept = label;
        if (w.Member(label)) {
            const FinderGroup l = SplitGroup(w, label);
            const int reading = l.V ? l.V : (l.N ? l.N : (l.J ? l.J : l.first));
            kept = KeepReading(w, l, reading);
            if (!w.Valid(kept)) return;
            c.words[kept].readingCount = 1;
        }
        if (key) {
            KeepAsWritten(c, kept);
        } else {
            if (w.Is(kept, '2')) RetagVerbsAsVerbalNouns(c, kept);
            c.words[kept].flags4 = (c.words[kept].flags4 & ~(WF4_SINGLE_QUOTES | WF4_DOUBLE_QUOTES)) | WF4_LABEL;
        }
        r = w.Next(kept);
    }
}

}  // namespace engine
