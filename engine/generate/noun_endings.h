// Noun case and number endings: the case of a noun (or a verb's mood) from the
// words before it, and the dual, sound plural, feminine and case endings.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;

// The case of a noun ('1'-'3', or nounCase), or for any other word its mood.
char SelectNounCase(EngineContext& context, int word);
// dest receives the word's form with the dual ending (at most size bytes).
void AddDualEnding(EngineContext& context, int word, char* dest, std::size_t size);
// The length written to dest when the sound masculine plural ending applied, else 0.
std::size_t SoundPluralEnding(EngineContext& context, int word, const char* form, char* dest, std::size_t size,
                              std::size_t formLength, int possessorGiven);
// The feminine form of the form in text (size bytes of room).
void ApplyFeminineRule(EngineContext& context, int word, char* text, std::size_t size);
// Puts the case text after the first length bytes of text (after its first
// word for a word of kind '4'); returns the end of the text.
char* AppendCaseText(EngineContext& context, int word, char* text, std::size_t size, const char* caseText,
                     std::size_t length);
// Adds the short vowel of nounCase to an adjective's form.
char* AddCaseVowel(EngineContext& context, char* text, std::size_t size, int word);

}  // namespace engine
