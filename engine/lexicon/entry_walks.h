// Stepping between neighbouring entries of the loaded dictionary image: from a
// code back to its entry, to the entry stored before one, to the word's own
// readings. Every step stays inside the image; one that would leave it finds
// nothing.
#pragma once

#include <cstdint>

#include "common/entry_index.h"
#include "lexicon/lookup.h"

namespace engine {

struct EngineContext;

// The entry (headword) whose code is `code`, or null when it does not lie in the image.
const char* EntryOfCode(const EngineContext& context, const char* code);
// The entry stored just before entry (its headword) inside the image, or null.
const char* PreviousEntry(const EngineContext& context, const char* entry);
// PreviousEntry with its texts as ReadEntry reads them, in one step where the
// entry index holds both entries; null when there is none or it cannot be read
// (texts are then left as they may be). The walks back over a word's siblings
// take each entry so. A walk that keeps `record` between its steps (null at
// the start) lets each step find the entry's record without a search.
const char* ReadPreviousEntry(const EngineContext& context, const char* entry, EntryTexts& texts,
                              const EntryRecord** record = nullptr);
// Whether the record before `after` in the index is an entry of its own: none
// of its texts is empty (a record whose code would not end before `after`
// starts has an empty code).
inline bool RecordBeforeIsEntry(const EntryRecord& before, const EntryRecord& after) {
    return HeadLength(before) > 0 && TranslationLength(before) > 0 &&
           std::int64_t{after.headword} - CodeAt(before) - 1 > 0;
}
// The texts of the record's entry in the image, the entry after it at `next`:
// what ReadEntry reads from the same bytes.
inline void TextsOfRecord(const char* image, const EntryRecord& r, const char* next, EntryTexts& texts) {
    texts.headword = image + r.headword;
    texts.translation = texts.headword + HeadLength(r) + 1;
    texts.code = image + CodeAt(r);
    texts.next = next;
}
// ReadPreviousEntry for a walk of many steps back (the homograph walk of
// every word): what each step would ask of the context (its entry index, the
// other sources' blocks) is asked once, and a step from the entry the last step
// reached takes the record before that one's. Each step gives what
// ReadPreviousEntry gives for the same entry.
class EntryStepsBack {
  public:
    explicit EntryStepsBack(const EngineContext& context);
    // Inline where the entry's record is known, which is most steps of a walk.
    const char* Previous(const char* entry, EntryTexts& texts) {
        const EntryRecord* r = record_;
        record_ = nullptr;
        // The record before the entry's, from the third record on, as
        // RecordBefore takes it; the entry then lies inside the image, after its start.
        if (r == nullptr || entry != image_ + r->headword || r - records_ < 2)
            return PreviousOnItsOwn(entry, texts);
        const EntryRecord& before = r[-1];
        if (!RecordBeforeIsEntry(before, *r)) return nullptr;
        const char* previous = image_ + before.headword;
        if (InOtherSource(previous)) return ReadOtherSource(previous, texts);
        TextsOfRecord(image_, before, entry, texts);
        record_ = &before;
        return previous;
    }

    // The record of the entry the last step reached, when the step read it
    // from one; null otherwise.
    const EntryRecord* record() const { return record_; }

  private:
    // ReadPreviousEntry, keeping the record it found.
    const char* PreviousOnItsOwn(const char* entry, EntryTexts& texts);
    const char* ReadOtherSource(const char* entry, EntryTexts& texts) const;
    // Whether p lies in the user list's or the specialised dictionary's block,
    // where ReadEntry reads its entry by that source's bytes.
    bool InOtherSource(const char* p) const {
        return (p >= userBegin_ && p < userEnd_) || (p >= profBegin_ && p < profEnd_);
    }
    const EngineContext& context_;
    const char* image_ = nullptr;
    const EntryRecord* records_ = nullptr;  // null when every step is ReadPreviousEntry's
    const EntryRecord* record_ = nullptr;   // of the entry the last step reached
    const char* userBegin_ = nullptr;
    const char* userEnd_ = nullptr;
    const char* profBegin_ = nullptr;
    const char* profEnd_ = nullptr;
};
// The reading before entry: the entry before it when it has the same headword
// (ASCII case folded), else null. The walks over a word's siblings, which
// differ in their headwords, step with PreviousEntry.
const char* PreviousReading(const EngineContext& context, const char* entry);
bool SameHeadword(const char* a, const char* b);
// The word's own last reading: the last of its siblings (LastHomographEntry)
// whose headword is the word's own, so a longer sibling ("happy birthday"
// after "happy") never stands for the word. `entry` itself when it has no
// later reading; null when entry cannot be read.
const char* LastOwnReading(const EngineContext& context, const char* entry);

}  // namespace engine
