// Stand-ins for the writers, form builders and branches that generation does
// not have yet: each does the least that lets the output loop go on, and each
// is deleted when its own writer is built. Nothing may rely on their answers
// beyond what is said here.
//
//   stand-in                           least answer
//   pronoun branch                     its steps 1, 2, 5 and 6; the free form only with a grammar record
//   auxiliary branch                   the form less a leading 0xAF, '*', and each '!' with its code characters
//   InsertWho, particles
//                                      nothing, the position given back
//   LinkThatClause                     0
//   WriteUntranslatedToken             the token and a blank
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;
struct OutText;
class OutputLoop;

// ---- branches of the output loop; false when the output bound stopped them
bool WritePronounBranch(OutputLoop& loop);
bool WriteAuxiliaryBranch(OutputLoop& loop);

// ---- agreement and clauses
// Writes "who" before a verb; returns the new segment position.
char* InsertWho(EngineContext& context, const OutText& out, char* s, int verb);
// The "that" word made a clause conjunction, or 0.
int LinkThatClause(EngineContext& context, int verb, int lastWord, char* joinMode);

// ---- writers of other Parts: each returns the new segment position, null
// when the output bound stopped it.
char* WriteUntranslatedToken(EngineContext& context, const OutText& out, char* s, int word);
char* WriteEmphaticParticle(EngineContext& context, const OutText& out, char* s, int word);
char* ShareLinkedSuffix(EngineContext& context, const OutText& out, char* s, int word);

}  // namespace engine
