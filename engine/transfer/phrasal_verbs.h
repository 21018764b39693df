// The pieces of the phrasal-verb pass (ResolvePhrasalVerbs, sense_passes.h).
#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct EngineContext;

// The index of the first digit of the text, or its length: translations are
// compared only up to their conjugation digits.
std::size_t FirstDigitIndex(const char* text);
// The next phrasal entry ("verb particle": class '2', feature 12 '1') of the
// verb after `entry`; null at the first entry that does not begin with the
// verb's headword.
const char* NextPhrasalEntry(EngineContext& context, const char* verbHeadword, const char* entry);
// Whether the particle's Arabic, found at `at` of the phrase translation, is
// its last word after a blank (or after a blank and "ال"); verbPart gets the
// text before them.
bool SplitVerbPart(const char* particle, std::size_t at, const char* phrase, std::string* verbPart);
// The verb takes the one-word Arabic translation of the phrase entry and its
// particle (right after it, or after one determiner) leaves the chain.
bool JoinDirectParticle(EngineContext& context, int verb, int particle, const char* entry);

}  // namespace engine
