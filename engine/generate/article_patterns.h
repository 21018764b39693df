// Article placement: a translation of several Arabic words puts the article
// on the words its pattern (the word's kind code) names, and an attached
// possessive goes onto the word that ends the pattern's first word group.
//
// A phrase is the text from a position to its end, its words separated by
// single blanks. Every pattern changes the phrase in place; the articles it
// adds are bounded (at most 50 bytes, and never past the output bound), and an
// article that does not fit is left out, never a word of the phrase.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;
struct OutText;

// Puts the article on the words of the phrase at s that the pattern names;
// marker 1 also gives the first word of the pattern's range its article. A
// code no pattern names gives only w2 the article. Returns s, or for pattern
// 'J' the end of the phrase.
char* PlaceArticle(EngineContext& context, const OutText& out, char* s, char pattern, int marker);

// Attaches the possessive suffix (entry: kind, gender, number, then the text of
// suffixLength bytes) of the pronoun word to the phrase at s by the kind code,
// then applies the pattern without the marker. flag: the phrase stands for a
// kind-'2' noun of several words.
char* PlacePossessive(EngineContext& context, const OutText& out, char* s, const char* entry, std::size_t suffixLength,
                      int pronoun, int flag, char kind);

// Writes the possessive of pronoun onto the word's text written at s; state
// becomes '1' for a verbal noun counted as a noun. Null when the output bound
// stops it (the sentence then ends as at the loop's own bound).
char* AttachPossessive(EngineContext& context, const OutText& out, int word, char* s, const char* entry,
                       std::size_t suffixLength, int pronoun, char* state);

}  // namespace engine
