// The pronoun branch of the output loop (class '7').
#pragma once

namespace engine {

class OutputLoop;

// Writes the pronoun at the loop's word, with the word it governs when they
// are written as one; false when the output bound stopped it.
bool WritePronounBranch(OutputLoop& loop);

}  // namespace engine
