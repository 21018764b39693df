// Matching dictionary entries against the sentence text where the tokeniser
// stands: plain words with their plural and possessive endings, fixed phrases,
// phrases with an optional hyphen, and idioms with a gap ('*') that the
// sentence fills with words of its own. A gap is translated on its own by a
// nested TokeniseSentence whose chain uses the records after the current one;
// its Arabic is copied into the caller's output buffer (at scratchCursor) and
// becomes the current record's gapText, which generation puts at the '*' of the
// entry's translation.
//
// Both matchers answer the number of text characters the entry covers, or 0;
// they may blank a plural ending in the text (the matched word keeps its
// length) and leave the context as they found it otherwise, except for what a
// kept gap leaves (the gap text, gapFlag and gapState on the record, outerHead
// and outerWord) and the readings a question entry writes after the record.
#pragma once

#include <cstddef>

#include "common/lookup_order.h"
#include "common/word_record.h"
#include "instance/engine_context.h"
#include "lexicon/lookup.h"

namespace engine {

// Matched length of the entry at *entry (its headword; translation and code
// follow) against the sentence text, or 0. entryFlags are bits 0x1 (gap) and
// 0x2 (optional hyphen) of code character 5; *entry may move to a longer
// sibling gap entry. *possessive receives 0, 1, 2 or 4, *formSelector 1 when
// the plural form is to be chosen, *pendingEntry the headword of an entry the
// case rule refused (left alone when none). groupStart is where the noun rule
// of AcceptMultiWordEntry looks for a class '9' reading. `known`, when given,
// holds the texts of *entry as ReadEntry reads them, which spares reading it again.
int MatchEntryText(EngineContext& context, char* text, const char** entry, int entryFlags, int record,
                   const char* code, int mode, int* possessive, int* formSelector, int groupStart,
                   const char** pendingEntry, const EntryTexts* known = nullptr);

// True when MatchEntryText with these arguments would answer 0 at once, its
// only effect the clearing of the record's gap text, which this does too: an
// entry without the gap and the optional hyphen whose headword the text
// leaves before its end, not at an apostrophe, after the case rule has let it
// be tried. Most entries a word's walk passes are refused this way.
// Inline: the homograph walk asks it of every sibling it passes.
inline bool EntryTextDiffers(EngineContext& context, const char* text, int entryFlags, int record,
                             const EntryTexts& entry) {
    if (text == nullptr || entry.headword == nullptr || entry.translation == nullptr || entryFlags != 0 ||
        !IsRecordIndex(record))
        return false;
    const std::size_t n = static_cast<std::size_t>(entry.translation - entry.headword - 1);
    if (n == 0 || !CaseRuleAccepts(static_cast<unsigned char>(text[0]), static_cast<unsigned char>(entry.headword[0])))
        return false;
    const std::size_t same = SameFoldedLength(text, entry.headword, n);
    if (same == n || text[same] == '\'') return false;
    context.words[record].gapText = nullptr;
    return true;
}

// Matched length of the multi-word entry (class '9') at *entry, or 0.
// *recordsWritten is set to 1 when the match filled record itself (a question
// entry); *gapMode receives gapMode after the gap's nested call.
int MatchMultiWordEntry(EngineContext& context, char* text, const char** entry, int record, const char* code,
                        int* recordsWritten, int* gapMode);

// Where rest (the headword's words after its '*') stands in text, ASCII letters
// folded; null when rest is empty, longer than a headword part may be (255
// bytes), or absent.
const char* FindHeadwordRest(const char* text, const char* rest);

// Possessive state (1 or 0) of a headword followed by an apostrophe without
// 's'; after is the text after the apostrophe, record the current record.
int ApostropheEndingTest(EngineContext& context, const char* after, const char* headword, int record);

// 0 refuses an adjective of sub-class 'X' with feature 4 '2' after a word that
// it cannot follow; every other code is accepted (1).
int AdjectiveXTest(EngineContext& context, const char* code, int record);

}  // namespace engine
