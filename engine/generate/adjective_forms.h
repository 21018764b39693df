// Adjective forms: the form of an adjective that agrees with its head noun in
// gender, number, case and definiteness, taken or built from the forms its
// translation lists by its inflection type, with "غير " for a negated word.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;

// Adjective forms are work text of at most this many bytes.
inline constexpr std::size_t kAdjectiveFormMax = 200;

// The ending an adjective's form took from its head: the dual (ان, ين) and the
// sound masculine plural (ون, ين) carry a vowel of their own and no tanween; the
// sound feminine plural (ات) takes the kasra for its accusative.
enum class AdjectiveEnding { kNone, kDual, kMasculinePlural, kFemininePlural };

// dest receives the adjective's form (at most size bytes, and at most
// kAdjectiveFormMax); may set the agreement bytes and the adjective's flags.
// Returns the ending the form ends in.
AdjectiveEnding BuildAdjectiveForm(EngineContext& context, int word, char* dest, std::size_t size);
// The copula's "that" form of an adjective of sub-class 'F' after "is"/"are"
// and before an auxiliary; 1 when it wrote thatText into dest.
int CopulaThatForm(EngineContext& context, int word, char* dest, std::size_t size);
// The word is an adjective whose form BuildAdjectiveForm took from its
// comparative (found through a comparative or superlative ending, or after
// "more" or "most"): أفعل and أكثر + a noun take no tanween of their own.
bool WrittenInComparativeForm(const EngineContext& context, int word);
// Puts "غير " before the text (size bytes of room) of a negated word.
void AddNegativePrefix(EngineContext& context, int word, char* text, std::size_t size);

}  // namespace engine
