// The pronoun branch of the output loop (class '7').
#pragma once

namespace engine {

class OutputLoop;
struct EngineContext;

// Writes the pronoun at the loop's word, with the word it governs when they
// are written as one; false when the output bound stopped it.
bool WritePronounBranch(OutputLoop& loop);
// A conjunction whose Arabic ends in أنّ (لأنّ, مع أنّ, بما أنّ) takes its clause's
// subject pronoun as a suffix (لأنه كان متعبا, مع أنهم هنا), as the أنّ of "that"
// does: true when the word before W is one.
bool AfterSuffixConjunction(const EngineContext& context, int W);
// Writes the suffix of the subject pronoun that opens english ("he", "they
// are", "we were") onto the word before; false when there is none or no room.
bool WriteSubjectSuffix(OutputLoop& loop, const char* english);

}  // namespace engine
