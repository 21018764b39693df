// Preposition forms: the preposition writer with its keyed form record and its
// comma forms chosen by what follows, and the form of a class-'D' word chosen
// by the agreement.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;
struct OutText;

// Writes the preposition's form after the text at s; joinMode is the loop's
// join mode (the preposition's state byte), in and out; previousClass the class
// of the word written before. Returns s, null when the output bound stopped it.
char* WritePreposition(EngineContext& context, const OutText& out, char* s, int word, char* joinMode,
                       char previousClass);
// Chooses among the preposition's comma forms by the words around it (moving
// its current text and form length); state becomes '1' for a one-letter form.
// buffer (at least 3 bytes) receives a built-in form.
void ChoosePrepositionForm(EngineContext& context, char* state, int word, char* buffer);
// The comma part of form for the agreement (feminine plural, masculine plural,
// feminine singular, masculine singular), into dest (size bytes).
void PickFormByAgreement(EngineContext& context, int word, const char* form, char* dest, std::size_t size);

}  // namespace engine
