// Alternative groups: a word that carries alternative senses is written as
// ESC, its own Arabic text, ",", each alternative's text and ",", then (inside
// TD_Para) its class character and English source text, and ESC. The editor
// reads these groups to offer the other meanings of the word.
//
// One rule keeps the markers paired: a group is open while the sentence text
// holds an odd number of markers. A tail writer writes only into an open group
// and always closes it, an alternative goes in only while the closing sequence
// still fits after it, and a group its word leaves open is taken out again
// (SettleAlternativeGroup), so every group reaches the reader with both markers.
#pragma once

#include "sornvamber.h"

namespace engine {

struct EngineContext;
struct OutText;

inline constexpr char kAltMarker = TD_ALT_MARKER;

// Appends the opening marker when the word opens a group and no group is open;
// returns the marker's position, else s.
char* OpenAlternativeGroup(EngineContext& context, const OutText& out, char* s, int word);

// The tails, each after the word's own text; each returns the position from
// which the writer goes on (never null: a group that cannot be finished under
// the output bound is closed or taken out).
// Prepositions, auxiliaries and words of classes '6', '8' and 'E': the chosen form of each alternative.
char* WritePlainAlternatives(EngineContext& context, const OutText& out, char* s, int word);
// Nouns, adjectives, adverbs: each alternative inflected as the word is.
char* WriteInflectedAlternatives(EngineContext& context, const OutText& out, char* s, int word);
// Verbs: each alternative of the verb's feature 5 conjugated in the verb's
// place; pronounForm (three code characters, then the attached text) is the
// subject pronoun written as the verb's suffix, or null.
char* WriteVerbAlternatives(EngineContext& context, const OutText& out, char* s, int word, const char* pronounForm);
// A noun written together with the possessive pronoun word before it, whose
// form (three code characters, then the attached text) is pronounForm.
char* WritePossessedAlternatives(EngineContext& context, const OutText& out, char* s, int word,
                                 const char* pronounForm, int pronoun);

// After a word is written: a group left open is taken out, unless the word is
// a pronoun that opened it for the word after it.
void SettleAlternativeGroup(EngineContext& context, const OutText& out, int word);
// Takes a group left open out of the text (a word the output bound stopped).
void DropOpenAlternativeGroup(const EngineContext& context, const OutText& out);

}  // namespace engine
