// Whether a multi-word entry (a phrasal verb, a fixed phrase, an idiom) may
// start at the current word, judged by the words already in the chain before
// it: a verb entry is refused after words that make a verb reading of its
// first word unlikely, and a noun entry whose first word ends in "ing" before
// a class '9' word.
//
// a is the record at which the entry would start, P the record before it (it
// may be the head record); F is the entry's FeatureString (F[11] may be its
// terminator). A test on the head or on the end record fails.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;

// 1 accepts, 0 refuses. entry is the entry's headword (its translation and code
// follow); followRecord is where the noun rule looks for a class '9' reading,
// -1 for nowhere.
int AcceptMultiWordEntry(EngineContext& context, const char* entry, int a, int followRecord);

// True when the words before a block a verb entry; codeOffset is the entry
// code's position from the headword's start. One rule keeps a verb reading of
// the word before as a side effect.
bool VerbEntryBlockedByContext(EngineContext& context, const char* entry, int codeOffset, int a, const char* F);
bool VerbEntryBlockedAfterModifier(EngineContext& context, int a, const char* entryCode, const char* F);
bool VerbEntryBlockedAfterVerb(EngineContext& context, int a, const char* F);
bool VerbBeforeEntryTest(EngineContext& context, int verb, const char* F);
// A verb entry ending in "to" (headword of n bytes) before a word that has a
// verb or auxiliary reading: the "to" is the verb's ("agreed to pay", "agree
// to be bound"), not the entry's ("agreed to the terms").
bool VerbAfterVerbTo(EngineContext& context, const char* headword, std::size_t n, const char* after);
// An entry ending in "one" ("that one": ذلك) whose "one" belongs to what
// follows it: "of" or a noun or adjective ("that one of them", "that one day").
bool WordAfterOne(EngineContext& context, const char* headword, std::size_t n, const char* after);
// A verb entry ending in "at", "in" or "on" (headword of n bytes) whose
// preposition belongs to a time after it: a clock time or a year ("arrives
// at ten past eight", "arrived in 2010"), a part of the day or a season
// ("arrived in the morning"), or an adverb that opens with the preposition
// ("works on Mondays", "arrived in time").
bool TimeAfterVerbPreposition(EngineContext& context, const char* headword, std::size_t n, const char* after);
// F[11] is '1'.
bool EntryFeature11IsOne(const char* F);

}  // namespace engine
