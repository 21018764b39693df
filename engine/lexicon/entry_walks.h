// Stepping between neighbouring entries of the loaded dictionary image: from a
// code back to its entry, to the entry stored before one, to the word's own
// readings. Every step stays inside the image; one that would leave it finds
// nothing.
#pragma once

namespace engine {

struct EngineContext;
struct EntryTexts;
struct EntryRecord;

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
