/*
 * Edits the chain of word records of a sentence, which live in the context's words array and are
 * linked by index through next and prev. Most operations only change links, so a record keeps its
 * index while its place in the sentence changes; order must therefore be read through next, not
 * from the index. Insertion looks a word up in the dictionary and fills a record from the entry,
 * and the reading functions walk a word's run of alternative records, pick one or sort them by
 * class. The record whose next is -1 ends the chain. Invalid indexes leave the chain unchanged,
 * and functions with a result then give 0.
 */
#include "tokenise/chain.h"

#include <cstring>

#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/entry_walks.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "sornvamber.h"
#include "common/word_record.h"

namespace engine {
namespace {

bool Valid(int index) {
    return IsRecordIndex(index);
}

// A record without a code has class 0, which matches none of the class characters tested here.
char ClassOf(const WordRecord& w) {
    return w.code != nullptr ? w.code[0] : 0;
}
// The second byte is read only when the first is not the terminator, so an empty code is not read
// past its end.
char SubClassOf(const WordRecord& w) {
    return w.code != nullptr && w.code[0] != 0 ? w.code[1] : 0;
}
bool IsEndRecord(const WordRecord& w) {
    return w.next == -1;
}

}  // namespace

void RecordReset(EngineContext& context, int index) {
    if (Valid(index)) ResetStageFields(context.words[index]);
}

// Replaces the run first..last by one of its records and returns that record's index. A keep of 0
// chooses the first reading that is not class '2', -1 chooses the first, and another value is the
// index to keep.
int ChainChooseReading(EngineContext& context, int keep, int first, int last) {
    if (!Valid(first) || !Valid(last)) return 0;
    WordRecord* words = context.words;
    if (keep == 0) {
        keep = first;
        // With classes 2, 2, 1 the third reading is kept; with 2, 2 the walk stops at the last
        // one. The step limit ends a walk through a chain that loops.
        for (int steps = 0; keep != last && ClassOf(words[keep]) == '2'; ++steps) {
            const int next = words[keep].next;
            if (!Valid(next) || steps >= kWordRecordCount) return 0;
            keep = next;
        }
    } else if (keep == -1) {
        keep = first;
    }
    if (!Valid(keep)) return 0;
    const int p = words[first].prev;
    const int n = words[last].next;
    if (Valid(p)) words[p].next = keep;
    if (Valid(n)) words[n].prev = keep;
    words[keep].prev = p;
    words[keep].next = n;
    // The kept record is no longer one of several readings, and SplitReadingsByClass gives 0 for
    // it from now on.
    words[keep].flags &= ~WF_READING;
    return keep;
}

// Folds everything after a up to b into a: p a x b n becomes p a n, with x and b hanging from a's
// detachedRun. The possessive flag moves from b to a, since b leaves the sentence.
void ChainDetachRun(EngineContext& context, int a, int b) {
    if (!Valid(a) || !Valid(b) || a == b) return;
    WordRecord* words = context.words;
    if (words[b].flags & WF_POSSESSIVE) words[a].flags |= WF_POSSESSIVE;
    // The start of the run must be saved before a's next is overwritten, or the run could not be
    // found again.
    words[a].detachedRun = words[a].next;
    words[a].next = words[b].next;
    // The -1 ends the detached run, so a walk along it does not run back into the sentence.
    words[b].next = -1;
    const int n = words[a].next;
    if (Valid(n)) words[n].prev = a;
}

// Joins the neighbours of the run a..b. The run's own links stay, so it can be put elsewhere by
// ChainLinkRunAfter or ChainLinkRunBefore.
void ChainUnlinkRun(EngineContext& context, int a, int b) {
    if (!Valid(a) || !Valid(b)) return;
    WordRecord* words = context.words;
    const int p = words[a].prev, n = words[b].next;
    if (Valid(p)) words[p].next = n;
    if (Valid(n)) words[n].prev = p;
}

// Here v takes over the place of x. The former neighbours of v are not touched, so v must already
// be out of the chain; x keeps its old links.
void ChainPutInPlace(EngineContext& context, int x, int v) {
    if (!Valid(x) || !Valid(v)) return;
    WordRecord* words = context.words;
    const int p = words[x].prev, n = words[x].next;
    words[v].prev = p;
    words[v].next = n;
    if (Valid(p)) words[p].next = v;
    if (Valid(n)) words[n].prev = v;
}

// Only the outer ends are set, so a..b must already be linked inside and be out of the chain. If p
// was the end record, b takes its -1 and becomes the end.
void ChainLinkRunAfter(EngineContext& context, int a, int b, int p) {
    if (!Valid(a) || !Valid(b) || !Valid(p)) return;
    WordRecord* words = context.words;
    const int n = words[p].next;
    words[p].next = a;
    words[a].prev = p;
    words[b].next = n;
    if (Valid(n)) words[n].prev = b;
}

// The counterpart of ChainLinkRunAfter, with the same demands on the run: p q becomes p a..b q.
void ChainLinkRunBefore(EngineContext& context, int a, int b, int q) {
    if (!Valid(a) || !Valid(b) || !Valid(q)) return;
    WordRecord* words = context.words;
    const int p = words[q].prev;
    words[q].prev = b;
    words[b].next = q;
    words[a].prev = p;
    if (Valid(p)) words[p].next = a;
}

void ChainSwapAdjacent(EngineContext& context, int a, int b) {
    if (!Valid(a) || !Valid(b) || a == b) return;
    WordRecord* words = context.words;
    if (words[a].next != b) return;  // only neighbours can swap
    const int p = words[a].prev;
    const int n = words[b].next;
    words[b].prev = p;
    words[b].next = a;
    if (Valid(n)) words[n].prev = a;
    if (Valid(p)) words[p].next = b;
    words[a].next = n;
    words[a].prev = b;
}

// Turns e a..b c..d f into e c..d a..b f. The run c..d must follow a..b directly, because records
// between them would drop out of the chain.
void ChainSwapRuns(EngineContext& context, int a, int b, int c, int d) {
    if (!Valid(a) || !Valid(b) || !Valid(c) || !Valid(d)) return;
    WordRecord* words = context.words;
    const int e = words[a].prev;
    const int f = words[d].next;
    if (Valid(e)) words[e].next = c;
    words[c].prev = e;
    if (Valid(f)) words[f].prev = b;
    words[b].next = f;
    words[d].next = a;
    words[a].prev = d;
}

// Exchanges the contents of two records while both places in the chain stay. One record of the
// array serves as the temporary copy, so it cannot be swapped itself.
void SwapWordRecords(EngineContext& context, int a, int b, int /*unused*/) {
    if (!Valid(a) || !Valid(b) || a == kSwapRecord || b == kSwapRecord || a == b) return;
    WordRecord* words = context.words;
    const int nextA = words[a].next, prevA = words[a].prev;
    const int nextB = words[b].next, prevB = words[b].prev;
    words[kSwapRecord] = words[b];
    words[b] = words[a];
    words[a] = words[kSwapRecord];
    // The copies brought the other record's links along; putting the saved ones back keeps the
    // order of the chain.
    words[a].next = nextA;
    words[a].prev = prevA;
    words[b].next = nextB;
    words[b].prev = prevB;
    if (!Valid(context.sentenceHead)) return;
    // References by index must follow the contents: after swapping 5 and 8, a refIndex of 5
    // becomes 8 and one of 8 becomes 5.
    int k = words[context.sentenceHead].next;
    for (int steps = 0; Valid(k) && !IsEndRecord(words[k]) && steps < kWordRecordCount; ++steps) {
        if (words[k].refIndex == a)
            words[k].refIndex = b;
        else if (words[k].refIndex == b)
            words[k].refIndex = a;
        k = words[k].next;
    }
}

// Fills a record from a dictionary entry and returns its index, or 0. With insert set the word
// goes in after a; otherwise it overwrites a, whose links and readingCount stay.
int ChainInsertEntry(EngineContext& context, int a, const char* word, const char* entry, int insert,
                     int comma, bool plural) {
    if (!Valid(a)) return 0;
    EntryTexts found;
    if (entry == nullptr || !ReadEntry(context, entry, found)) return 0;
    // "that" as an adjective is not what an inserted "that" means: take the
    // next homograph, when there is one. A word overwritten in place keeps the entry.
    EntryTexts next;
    if (insert && word != nullptr && std::strncmp(word, "that", 4) == 0 && found.code[0] == '3' &&
        ReadEntry(context, found.next, next) && SameHeadword(next.headword, found.headword))
        found = next;

    WordRecord* words = context.words;
    int target = a;
    if (insert) {
        // Nothing can follow the end record, so inserting after it is refused.
        if (IsEndRecord(words[a])) return 0;
        int e = a;
        for (int steps = 0; !IsEndRecord(words[e]); ++steps) {
            const int n = words[e].next;
            if (!Valid(n) || steps >= kWordRecordCount) return 0;
            e = n;
        }
        if (e + 1 >= kChainRecordLimit) return 0;  // no room for a new end record
        // The old end record becomes the new word and the record above it the new end. With 1, 2,
        // 3 and end 4, an insertion after 2 gives 2, 4, 3 and end 5.
        const int end = e + 1;
        // The end record moves up whole, so the new end carries no stale word.
        words[end] = words[e];
        const int oldNext = words[a].next;
        // When a stands directly before the end, the old end is already in the right place; the
        // general branch would link it to itself.
        if (oldNext == e) {
            words[e].prev = a;
            words[e].next = end;
            words[end].prev = e;
        } else {
            const int q = words[e].prev;
            words[a].next = e;
            words[e].prev = a;
            words[e].next = oldNext;
            if (Valid(oldNext)) words[oldNext].prev = e;
            if (Valid(q)) words[q].next = end;
            words[end].prev = q;
        }
        words[end].next = -1;
        target = e;
    }

    WordRecord& w = words[target];
    // The record still holds data of the old end or of the overwritten word, so these fields are
    // all set anew.
    w.gapFlag = 0;
    w.gapText = nullptr;
    w.gapCode = nullptr;
    w.gapValue1 = nullptr;
    w.gapValue2 = 0;
    w.sourceText = found.headword;
    w.currentText = found.translation;
    w.code = found.code;
    DecodeFeatureRef(context, w.code, &w.features);
    w.flags = w.flags2 = w.flags3 = w.flags4 = 0;
    w.formLength = uint8_t(SelectTranslationForm(context, target, plural ? 1 : 0));
    w.grammarRecord = nullptr;
    RecordReset(context, target);
    w.wordExtra = 0;
    w.nameLink = 0;
    if (insert) {
        // With a count of 0 the inserted word is its own first and last reading.
        w.readingCount = 0;
        w.flags2 |= WF2_INSERTED;
    }
    // A comma replaces the texts and code just taken from the entry, but the entry must still have
    // been found. The text points into the delimiter set and is not terminated after the comma,
    // hence the length of 1.
    if (comma) {
        const char* c =
            static_cast<const char*>(std::memchr(context.delimiterSet, ',', sizeof context.delimiterSet));
        w.sourceText = w.currentText = c;
        w.formLength = 1;
        w.code = context.defaultCode;
        w.features = context.defaultFeatures;
    }
    // Comes after the comma step because it depends on the final code.
    if (ClassOf(w) == '7') w.grammarRecord = GrammarRecordOf(w.code, context);
    return target;
}

// Looks the word up and passes its entry to ChainInsertEntry; when the lookup gives a result other
// than 0 the chain stays as it is.
int ChainInsertWord(EngineContext& context, int a, const char* word, int insert, int comma, bool plural) {
    if (!Valid(a) || word == nullptr) return 0;
    char result[1000];  // TD_One copies the word or headword here; only the entry is used
    const char* entry = nullptr;
    if (LookUpOneWord(context.mainImageBlock, word, result, sizeof result, 1, &entry, &context) != 0) return 0;
    return ChainInsertEntry(context, a, word, entry, insert, comma, plural);
}

// Goes back readingCount - 1 records, using the count held by k, so k should be the last reading:
// with a count of 3, two steps back.
int FirstReadingOf(EngineContext& context, int k) {
    if (!Valid(k)) return 0;
    WordRecord* words = context.words;
    for (int n = words[k].readingCount; n > 1; --n) {
        const int p = words[k].prev;
        if (!Valid(p)) break;
        k = p;
    }
    return k;
}

// Goes forward readingCount - 1 records from k, which should be the first reading. Classes 7 and 9
// and subclasses X, Y and Z are not walked and give k itself.
int LastReadingOf(EngineContext& context, int k) {
    if (!Valid(k)) return 0;
    WordRecord* words = context.words;
    const char cls = ClassOf(words[k]);
    const char sub = SubClassOf(words[k]);
    if (cls == '7' || cls == '9' || sub == 'X' || sub == 'Y' || sub == 'Z') return k;
    for (int n = words[k].readingCount; n > 1; --n) {
        const int next = words[k].next;
        if (!Valid(next) || IsEndRecord(words[next])) break;  // stop before the end record
        k = next;
    }
    return k;
}

// Records one index per class for the run starting at k and returns how many readings were seen. A
// later reading replaces an earlier one of its class: classes 1, 2, 1 at 5, 6, 7 give noun 7, verb
// 6 and last 7. A class that does not occur stays 0.
int SplitReadingsByClass(EngineContext& context, int k, int* first, int* last, int* noun, int* verb,
                         int* adjective, int* adverb, int* classD, int* other) {
    if (!Valid(k)) return 0;
    WordRecord* words = context.words;
    // A record not marked as a reading returns before any output is written, so the caller must
    // check the result first.
    if (!(words[k].flags & WF_READING)) return 0;
    *first = k;
    *noun = *verb = *adjective = *adverb = *classD = *other = 0;
    int count = 0;
    int r = k;
    *last = k;
    for (int n = words[k].readingCount; count < n;) {
        switch (ClassOf(words[r])) {
            case '1':
                *noun = r;
                break;
            case '2':
                *verb = r;
                break;
            case '3':
                *adjective = r;
                break;
            case '4':
                *adverb = r;
                break;
            case 'D':
                *classD = r;
                break;
            default:
                *other = r;
                break;
        }
        *last = r;
        ++count;
        const int next = words[r].next;
        // The chain can end before readingCount is reached; the result then counts only the
        // records visited.
        if (!Valid(next) || IsEndRecord(words[next])) break;
        r = next;
    }
    return count;
}

int IsVerbalNounOfSubClass3(EngineContext& context, int index) {
    if (!Valid(index)) return 0;
    const WordRecord& w = context.words[index];
    if (w.code == nullptr || w.code[0] != '1' || w.code[1] != '6') return 0;
    // The first byte is tested before the second, so an empty grammar record is not read past its
    // terminator.
    const uint8_t* linked = w.grammarRecord;
    return linked != nullptr && linked[0] != 0 && linked[1] == '3' ? 1 : 0;
}

}  // namespace engine
