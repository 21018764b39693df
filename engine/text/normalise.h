// Source normalisation of a paragraph before it is cut into sentences, and
// the learned state that lives over a run of paragraphs.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;

// The paragraph's work copy: zero bytes before the text (kLeadBytes) and room
// after it that grows as the passes lengthen the text. Pointers into it are
// good until the next Reserve.
class WorkCopy {
public:
    static constexpr std::size_t kLeadBytes = 10;
    WorkCopy() = default;
    ~WorkCopy();
    WorkCopy(const WorkCopy&) = delete;
    WorkCopy& operator=(const WorkCopy&) = delete;

    // Makes room for `bytes` bytes from text() on (the terminator included);
    // new room is zero-filled. False when the memory cannot be had (the text
    // stays as it was).
    bool Reserve(std::size_t bytes);
    char* text() { return block_ ? block_ + kLeadBytes : nullptr; }
    // Bytes from text() to the end of the block.
    std::size_t capacity() const { return size_ > kLeadBytes ? size_ - kLeadBytes : 0; }

private:
    char* block_ = nullptr;
    std::size_t size_ = 0;
};

// Normalises the caller's `paragraph` in place (control characters,
// Windows-1252 typography) and writes its normalised form into `work`
// (contractions, the fixed abbreviations, bit.tbl, blank runs). The work copy
// grows as the expansions need; when it cannot, an expansion is left out.
void NormaliseParagraph(EngineContext& context, char* paragraph, WorkCopy& work);

// Every run of characters below 0x20 becomes one blank.
void ControlCharsToBlank(char* text);
// Windows-1252 quotes become apostrophes, and a word's accented letters their
// ASCII base letters when the dictionary knows the word so written.
void Windows1252ToAscii(const EngineContext& context, char* text);
// Copies `source` into `work`, rewriting the contractions of the dictionary's
// table ("don't" -> "do not").
void ExpandContractions(const EngineContext& context, const char* source, WorkCopy& work);
// The fixed abbreviation list and then bit.tbl, in place; nothing for a text
// of more than 10000 characters.
void ReplaceFixedAbbreviations(const EngineContext& context, WorkCopy& work);
// bit.tbl's pairs, each searched ignoring case at every word start.
void ApplySourceReplacements(const EngineContext& context, WorkCopy& work);
// Every run of two or more blanks becomes one blank.
void CollapseBlanks(char* text);

// Forgets the learned abbreviations and names and the theme counts: the start
// of a new run of paragraphs.
void ResetLearnedState(EngineContext& context);

}  // namespace engine
