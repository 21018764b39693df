/*
 * Walks the sentence's word chain once, finds titles and takes the names that follow them out of
 * the chain. A capitalised noun before a possessive name is first rewritten as a title, so the
 * check right after it treats it like a title from the dictionary. At a title the walk hands over
 * to a TitleRun, which hangs the names on the title's nameLink and returns the record to go on at,
 * or -1 to end the pass. Elsewhere a capitalised word found in the context's name list is marked
 * as a name.
 */
#include "analysis/titles.h"

#include <cstring>

#include "analysis/pass_words.h"
#include "common/lookup_order.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "tokenise/chain.h"
#include "tokenise/proper_names.h"

namespace engine {

using namespace passwords;

namespace {

// Class 'C' counts as a name part only inside a title run. The look ahead for a possessive name
// and the main walk test for 'A' and 'B' alone.
bool IsNamePartClass(char c) { return c == 'A' || c == 'B' || c == 'C'; }

// A verb reading that ends a run of names: one that takes an object
// (features 5, 4, 3 '1', '3', '0') unless a verb of feature 4 '3' follows it,
// or one of feature 5 '2' or '4'.
bool IsStoppingVerb(const EngineContext& c, int verb, int after) {
    if (Flags(c, verb) & WF_POSSESSIVE) return false;
    const char f5 = Feat(c, verb, 5);
    if (f5 == '2' || f5 == '4') return true;
    return f5 == '1' && Feat(c, verb, 4) == '3' && Feat(c, verb, 3) == '0' &&
           FindReadingOfClass(c, after, '2', kCategoryFeatureBase + 4, '3', 0) == 0;
}

// The words after W up to the first that is no name part all are names
// (class 'A', 'B' or a capitalised unknown word) and one carries a possessive.
bool PossessiveNameFollows(const EngineContext& c, int W) {
    const int N = Next(c, W);
    // The first word must be capitalised whatever its class; later words of class 'A' or 'B' need
    // not be. For "Doctor Ali's plan" the loop answers true at "Ali's". Without the possessive it
    // would go on to "plan", which is no name part, and answer false.
    if (!IsRealWord(c, N) || !(Flags(c, N) & WF_CAPITAL)) return false;
    if (Cls(c, N) != 'A' && Cls(c, N) != 'B' && !IsUnknownLetterWord(c, N)) return false;
    for (int r = N, steps = 0; IsRealWord(c, r) && steps < kWordRecordCount; r = Next(c, r), ++steps) {
        const bool part = Cls(c, r) == 'A' || Cls(c, r) == 'B' ||
                          (IsUnknownLetterWord(c, r) && (Flags(c, r) & WF_CAPITAL));
        if (!part) return false;
        if (Flags(c, r) & WF_POSSESSIVE) return true;
    }
    return false;
}

// Step 1: a capitalised noun before a possessive name ("Doctor Smith's")
// reads as a title.
void TitleByPossessive(EngineContext& c, int W) {
    // Subclass '2' is what the main walk already takes for a title, so such a noun needs no
    // rewriting.
    if (Cls(c, W) != '1' || Sub(c, W) == '2' || Sub(c, W) == '6' || Feat(c, W, 6) != '0' ||
        !(Flags(c, W) & WF_CAPITAL) || !PossessiveNameFollows(c, W))
        return;
    const char* title = Feat(c, W, 2) == '1' ? "Mr" : "Mrs";
    EntryTexts e;
    if (!LookUpWord(c, title, std::strlen(title), &e)) return;
    const char* theme = c.theme;
    // The sense is chosen while the record still has the noun's own code and features, because the
    // theme is compared with the noun's feature 12. After the lines below, that feature would come
    // from the entry for "Mr" or "Mrs".
    if (theme != nullptr && theme[0] != '\0' && theme[0] != '0' && theme[0] != '*' && theme[0] != Feat(c, W, 12))
        WordSelectSense(c, 0, W, kCategoryFeatureBase + 12, theme[0], 0, 0, 0, 0, 0, 0);
    WordRecord& w = c.words[W];
    // Code and features now come from the title's entry, but these lines leave the text alone. The
    // caller reads class and subclass again straight after this, so the change takes effect in the
    // same step.
    w.code = e.code;
    DecodeFeatureRef(c, w.code, &w.features);
    w.flags |= WF_NOUN_GROUP;
}

// A title gathering its names; Run returns the record the pass goes on at,
// or -1 when the pass ends.
class TitleRun {
  public:
    TitleRun(EngineContext& c, int title) : c_(c), T_(title) {}

    int Run() {
        int C = Next(c_, T_);
        for (int steps = 0; Valid(C) && steps < kWordRecordCount; ++steps) {
            // Clears any old link before the word is judged, so that only a title that gathers
            // names in this pass ends up with a side chain.
            c_.words[C].nameLink = 0;
            if (IsEnd(c_, C)) {
                if (names_ > 0) Cut(C);
                else LookUpTitleAgain();
                return -1;
            }
            // The mark is looked for on the record before C. With no names yet, that record is the
            // title itself and the run ends there. Otherwise it is the last name, and its
            // possessive passes to the title, which stands for the whole name in the chain.
            if (Flags(c_, Prev(c_, C)) & WF_POSSESSIVE) {
                if (names_ == 0) return Next(c_, T_);
                c_.words[T_].flags |= WF_POSSESSIVE;
                Cut(C);
                return Next(c_, C);
            }
            int resume = 0;
            const int next = IsGroupMember(c_, C) ? Group(C, &resume) : Single(C, &resume);
            if (next == 0) return resume;
            C = next;
        }
        return -1;
    }

  private:
    // The run of names, the records after the title up to S, leaves the chain and hangs on the title.
    void Cut(int S) {
        if (names_ == 0) return;
        WordRecord* w = c_.words;
        const int before = Prev(c_, S);
        // The order matters: the first name is read from the title's next link before that link is
        // moved. For "Mr Smith Jones works" nameLink becomes Smith, Jones gets next -1, and Mr and
        // works are linked to each other. Smith's prev still points at Mr.
        w[T_].nameLink = w[T_].next;
        if (Valid(before)) w[before].next = -1;
        w[T_].next = S;
        w[S].prev = T_;
    }

    // A title that gathered no name is read as its own dictionary word again.
    void LookUpTitleAgain() {
        WordRecord& t = c_.words[T_];
        EntryTexts e;
        if (t.sourceText == nullptr || !LookUpWord(c_, t.sourceText, strnlen(t.sourceText, kWordTokenBuffer), &e))
            return;
        t.currentText = e.translation;
        t.code = e.code;
        DecodeFeatureRef(c_, t.code, &t.features);
        // Comes last because the form is selected on the record, which by now has the entry's
        // text, code and features.
        t.formLength = static_cast<uint8_t>(SelectTranslationForm(c_, T_, 0));
    }

    // `fallback` matters only when no name was gathered: with false, the title keeps the reading
    // it has now.
    void Stop(int S, bool fallback) {
        if (names_ > 0) Cut(S);
        else if (fallback) LookUpTitleAgain();
    }

    void Name(int r) {
        MarkAsProperName(c_, r, 1);
        ++names_;
    }

    // One word after the title: the next word to look at, or 0 with *resume
    // set when the run stops.
    int Single(int C, int* resume) {
        const char cls = Cls(c_, C);
        const uint32_t flags = Flags(c_, C);
        if (cls == '1' && Sub(c_, C) == '2') {  // another title
            Cut(C);
            *resume = C;
            return 0;
        }
        // Must come before the test for a capital, since "al" in lower case would otherwise end
        // the run as a common noun. It counts as part of the name but gets no name flag.
        if (cls == '1' && c_.words[C].sourceText != nullptr && std::strcmp(c_.words[C].sourceText, "al") == 0) {
            ++names_;
            return Next(c_, C);
        }
        if (cls == '1') {
            if (flags & WF_CAPITAL) {
                Name(C);
                return Next(c_, C);
            }
            Stop(C, false);
            *resume = Next(c_, C);
            return 0;
        }
        if (IsNamePartClass(cls) || (cls == '-' && (flags & WF_CAPITAL))) {
            c_.words[C].flags |= WF_NAME;
            const int before = Prev(c_, T_);
            // The main walk can reach a title as the second reading of a two-reading group, with
            // the first reading just before it under the same source text. A name after it settles
            // the question, and the title reading is kept.
            if (IsGroupMember(c_, T_) && c_.words[T_].readingCount == 2 && IsRealWord(c_, before) &&
                SameSource(before, T_))
                ChainChooseReading(c_, T_, before, T_);
            ++names_;
            return Next(c_, C);
        }
        const bool stopClass = cls == '8' || cls == '5' || cls == '6' || cls == '9';
        // A capitalised word of another class is taken as a name even when the dictionary knows
        // it, unless it is one of these four classes or a verb that ends the run.
        if (!(flags & WF_CAPITAL) || stopClass || (cls == '2' && IsStoppingVerb(c_, C, Next(c_, C)))) {
            Stop(C, true);
            *resume = Next(c_, C);
            return 0;
        }
        Name(C);
        return Next(c_, C);
    }

    // A ReadingGroup after the title.
    int Group(int C, int* resume) {
        const int count = c_.words[C].readingCount;
        int last = C, namePart = 0, verb = 0, noun = 0, other = 0;
        for (int i = 0, r = C; i < count && IsRealWord(c_, r); ++i, r = Next(c_, r)) {
            last = r;
            const char cls = Cls(c_, r);
            if (IsNamePartClass(cls)) namePart = r;
            else if (cls == '2') verb = r;
            else if (cls == '1') noun = r;
            else if (other == 0) other = r;
            if (Valid(Next(c_, r))) c_.words[Next(c_, r)].nameLink = 0;
        }
        if (noun != 0) other = noun;
        const int after = Next(c_, last);
        // A name-part reading wins over the others, with no test for a capital letter.
        if (namePart != 0) {
            const int kept = ChainChooseReading(c_, namePart, C, last);
            c_.words[kept].flags |= WF_NAME;
            ++names_;
            return Next(c_, kept);
        }
        if (other == 0 || (verb != 0 && IsStoppingVerb(c_, verb, after)) || !(Flags(c_, other) & WF_CAPITAL)) {
            // With names gathered, the walk resumes at the word after the group; with none, it
            // resumes one word further on.
            const bool had = names_ > 0;
            Stop(C, false);
            *resume = had ? after : Next(c_, after);
            return 0;
        }
        const int kept = ChainChooseReading(c_, other, C, last);
        // The reading that was kept may itself be a title. The names so far are then closed off,
        // and the main walk starts a new run at this record.
        if (Cls(c_, kept) == '1' && Sub(c_, kept) == '2') {
            Cut(kept);
            *resume = kept;
            return 0;
        }
        Name(kept);
        return Next(c_, kept);
    }

    bool SameSource(int a, int b) const {
        const char* x = c_.words[a].sourceText;
        const char* y = c_.words[b].sourceText;
        if (x == nullptr || y == nullptr) return false;
        // Equal length is required as well as a folded match over n characters, so "Mr" does not
        // match "Mrs". A missing text on either side counts as different.
        const std::size_t n = std::strlen(x);
        return std::strlen(y) == n && CompareFolded(x, y, n) == 0;
    }

    EngineContext& c_;
    int T_;
    int names_ = 0;
};

}  // namespace

void MarkNamesAndTitles(EngineContext& c) {
    int W = FirstWord(c);
    // The step limit ends the walk even if the links should form a loop.
    for (int steps = 0; IsRealWord(c, W) && steps < 2 * kWordRecordCount; ++steps) {
        c.words[W].nameLink = 0;
        TitleByPossessive(c, W);
        if (Cls(c, W) == '1' && Sub(c, W) == '2') {
            const int resume = TitleRun(c, W).Run();
            if (resume < 0) return;
            W = resume;
            continue;
        }
        const char cls = Cls(c, W);
        if ((Flags(c, W) & WF_CAPITAL) && cls != '-' && cls != 'A' && cls != 'B' && cls != '9' && IsInNameList(c, W)) {
            // Group membership and the reading count are saved before the word is marked and put
            // back afterwards, so that code which steps over a group by its count still finds the
            // right number of records.
            const bool member = IsGroupMember(c, W);
            const uint8_t readings = c.words[W].readingCount;
            MarkAsProperName(c, W, 0);
            if (member) {
                c.words[W].readingCount = readings;
                c.words[W].flags |= WF_READING | WF_MODE_ADJECTIVE;
            }
        }
        W = Next(c, W);
    }
}

}  // namespace engine
