// Relative pronouns, clause conjunctions and particles: the Arabic relative
// pronoun before an unmarked relative clause, "that" made the conjunction
// thatText, the emphatic "إنّ" that opens a sentence, the possessive suffix a
// noun shares with an earlier one, and a verb that a translation names by code.
#pragma once

namespace engine {

struct EngineContext;
struct OutText;

// Writes the form of "who" that fits the antecedent before the verb; returns s.
char* InsertWho(EngineContext& context, const OutText& out, char* s, int verb);
// Makes each "that" that starts a clause after the verb the conjunction
// thatText; state takes the verb's feature 0. Returns the first such word, 0
// when none, or lastWord when the verb is the last word.
int LinkThatClause(EngineContext& context, int verb, int lastWord, char* state);
// The "that" from word x on that starts a clause, or 0; first: the search
// right after the verb.
int FindThatWord(EngineContext& context, int verb, int x, int first);
// 1 when the "that" word t begins a clause, else 0.
int ThatStartsClause(EngineContext& context, int verb, int t, int check);
// Reading forward from x: 1 a clause follows, 0 none, -1 the chain ends undecided.
int ClauseAfterThat(EngineContext& context, int key, int x, int checkThat);
// "إنّ " before a sentence whose word carries the emphatic mark; returns s.
char* WriteEmphaticParticle(EngineContext& context, const OutText& out, char* s, int word);
// Puts the possessive suffix of an earlier noun on the noun whose text was
// written at `written` (null: nothing); returns s.
char* ShareLinkedSuffix(EngineContext& context, const OutText& out, char* s, int word, char* written);
// Writes a template "text%stem<three hex digits>" with the coded verb
// conjugated for the word; returns s, null at the output bound.
char* WriteCodedVerb(EngineContext& context, const OutText& out, char* s, const char* templ, int word);

}  // namespace engine
