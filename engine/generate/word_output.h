// Word output: the operations that build a word's Arabic form for the sentence
// and append it with its article, attached letters and number words, and the
// small form operations several writers share.
//
// Every builder writes into a destination of `size` bytes and truncates there;
// the writers of the sentence text (an OutText) answer null when the output
// bound stops them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

struct EngineContext;
struct OutText;

// The word's form for the sentence (template filling, dual, case, feminine and
// possessor forms) into dest; possessor is the owning word or 0. May change
// the word's current text, form length and flags.
void BuildWordForm(EngineContext& context, int word, char* dest, std::size_t size, int possessor);

// Appends the word's form after the text at s; returns s (or the position
// named by its steps), null when the output bound stopped it.
char* WriteWordText(EngineContext& context, const OutText& out, char* s, int word);

// A template word's template with its fill text, or a plain word's template
// with the case text of nounCase; clears nounCase, sets agreeMood '0'.
void FillFormTemplate(EngineContext& context, int word, char* dest, std::size_t size, const char* templ);

// Fills each '*' of the template with the word's fill text (attaching pronoun
// fills); without force a word that is no template word takes the template as it is.
void FillTemplate(EngineContext& context, int word, char* dest, std::size_t size, const char* templ, int force);

// The text (after its gender and number keys) of the entry of an inflection
// record that fits the agreement, else of its first entry; null when the
// record is damaged or does not lie inside the image.
const char* SelectAgreementEntry(EngineContext& context, const std::uint8_t* record, char classChar);

// Keeps the first, second or third comma-separated form ('1'-'3') as the
// word's current form, copied into dest.
void PickCommaForm(EngineContext& context, int word, char choice, char* dest, std::size_t size);

// The form derived from the verb root number the word's text carries (mit.tbl
// field 1, 2 or 3 by the word's class), written into dest and made the word's
// current text; 1 when it built one.
int DeriveFromRoot(EngineContext& context, int word, char* dest, std::size_t size, int flag);
// The verb record the word's text carries holds the derived form of its class
// (DeriveFromRoot would write that form, not the verb's stem).
bool HasDerivedForm(const EngineContext& context, int word, int flag);

// Writes the words of the verb's subjectRun between the first word of its
// translation (the text in verbText) and the rest.
void InsertObjectRun(EngineContext& context, char* verbText, std::size_t size, int verb);

// For a noun of kind '3', 'B' or 'C' followed by noun-like words at lower
// records, places their text after the first word of the noun's text written
// at `written`; returns the last word taken (the noun itself when none).
int InsertModifierRun(EngineContext& context, const OutText& out, char* written, int noun);

}  // namespace engine
