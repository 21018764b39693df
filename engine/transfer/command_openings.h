// Where a command stands in a sentence that does not open with its verb.
//
// English puts words before the verb of a command: adverbs ("Then click
// OK."), an opening phrase, purpose clause or condition and its comma ("After
// that, click OK.", "To save a copy, choose ...", "If it fails, restart
// ..."), a quotation mark ("He said, \"Sit down.\""). A bare verb with no
// subject at the place where such an opening ends is the command's verb.
#pragma once

namespace engine {

struct EngineContext;

// Scans the chunk of a top-level sentence from its first word, starting from
// how far the chunk before it left the opening (EngineContext::commandOpening;
// a sentence's first chunk starts from sentenceStart), and leaves that state
// for the next chunk. Returns the word that opens a command in this chunk
// (its bare verb, "be", or the "do not" before them), 0 when none does.
int FindCommandVerb(EngineContext& context);

// The last chunk scanned was still in its command's step at its end.
bool CommandRanToEnd(const EngineContext& context);

// The copula "be" that opens a command takes its imperative sense (كن), or
// after "do not" or "never" its jussive one (لا تكن).
void MarkCommandCopula(EngineContext& context, int command);

}  // namespace engine
