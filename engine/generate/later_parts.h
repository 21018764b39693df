// Stand-ins for the writers, form builders and branches that generation does
// not have yet: each does the least that lets the output loop go on, and each
// is deleted when its own writer is built. Nothing may rely on their answers
// beyond what is said here.
//
//   stand-in                           least answer
//   pronoun branch                     its steps 1, 2 and 6; the form only with a grammar record
//   auxiliary branch                   the form less a leading 0xAF, '*', and each '!' with its code characters
//   SubjectAgreement, InsertWho, WriteVerbAlternatives, alternative groups, particles
//                                      nothing, the position given back
//   LinkThatClause, ClauseBoundaryRestore   0
//   SelectPronounEntry                 the first entry with (kind, agreeGender, agreeNumber), else with
//                                      (kind, agreeGender), else the first; null for a damaged record
//   PlaceArticle                       nothing changed
//   BuildAdjectiveForm                 the first form
//   WriteUntranslatedToken             the token and a blank
//   WritePreposition (unless flags3 has 0x100), PickFormByAgreement
//                                      the form copied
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
// Sets the agreement bytes from the word that follows a verb agreeing with it.
void SubjectAgreement(EngineContext& context, int verb, int subject);
// Writes "who" before a verb; returns the new segment position.
char* InsertWho(EngineContext& context, const OutText& out, char* s, int verb);
// The "that" word made a clause conjunction, or 0.
int LinkThatClause(EngineContext& context, int verb, int lastWord, char* joinMode);
// 1 when the agreement kept at a clause start is to be restored.
int ClauseBoundaryRestore(EngineContext& context, int restorePending, int word);
// The entry of a pronoun form record (kind, gender, number, then the text) for
// the wanted kind; null when the record has none or is damaged.
const char* SelectPronounEntry(EngineContext& context, const unsigned char* record, char kind, int pronoun);

// ---- article patterns: puts the article on the words of the phrase at s
// that the pattern (a kind code) names; marker 1 also gives the first word one.
char* PlaceArticle(EngineContext& context, const OutText& out, char* s, char pattern, int marker);

// ---- form builders: dest receives the form (at most size bytes)
void BuildAdjectiveForm(EngineContext& context, int word, char* dest, std::size_t size);
void PickFormByAgreement(EngineContext& context, int word, const char* form, char* dest, std::size_t size);

// ---- writers of other Parts: each returns the new segment position, null
// when the output bound stopped it.
char* WriteUntranslatedToken(EngineContext& context, const OutText& out, char* s, int word);
char* WritePreposition(EngineContext& context, const OutText& out, char* s, int word, char* joinMode,
                       char previousClass);
char* OpenAlternativeGroup(EngineContext& context, const OutText& out, char* s, int word);
char* WritePlainAlternatives(EngineContext& context, const OutText& out, char* s, int word);
char* WriteInflectedAlternatives(EngineContext& context, const OutText& out, char* s, int word);
char* WriteVerbAlternatives(EngineContext& context, const OutText& out, char* s, int word, const char* pronounForm);
char* WriteEmphaticParticle(EngineContext& context, const OutText& out, char* s, int word);
char* ShareLinkedSuffix(EngineContext& context, const OutText& out, char* s, int word);

}  // namespace engine
