// Verb agreement: the one operation that sets the agreement bytes for a
// candidate subject word, after testing that the word can be the subject of
// what follows.
#pragma once

namespace engine {

struct EngineContext;

// Each of gender, number, kind and person is a character to store, or 0 to
// leave that byte unchanged. Word 0 writes without any test.
void SetVerbAgreement(EngineContext& context, char gender, char number, char kind, char person, int word);

// The verb moved before its subject when the word p, just before a noun, is
// that verb's object pronoun (or the noun's own possessive after it):
// "My father let me go." تركني أبي. 0 otherwise.
int FrontedVerbOfObject(const EngineContext& context, int p);

// Whether the verb or auxiliary at w is the sentence's one past an open
// relative clause, whose noun it then agrees with: past a clause with a
// subject of its own, or past one whose relative is its subject and whose
// verb and object stand before w in its chunk ("Students who fail two
// subjects repeat the year." يعيدون).
bool PastRelativeClause(const EngineContext& context, int w);

}  // namespace engine
