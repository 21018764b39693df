// Stand-ins for the writers, form builders and branches that generation does
// not have yet: each does the least that lets the output loop go on, and each
// is deleted when its own writer is built. Nothing may rely on their answers
// beyond what is said here.
//
//   stand-in                           least answer
//   pronoun branch                     its steps 1, 2 and 6; the form only with a grammar record
//   auxiliary branch                   the form less a leading 0xAF, '*', and each '!' with its code characters
//   noun and adjective branches        nothing (the common tail writes the word)
//   verb branch                        a set pendingChar, the form up to its first digit, then spacing
//   SetVerbAgreement                   writes the bytes, no subject or head test
//   alternative groups, particles      nothing, the position given back
//   AppendWordText                     a bounded append
//   PrepareStemForSuffix, DropTrailingArticle, PlaceArticle, the feminine rule, AppendCaseText
//                                      nothing changed
//   SoundPluralEnding                  0
//   SelectNounCase                     nounCase
//   ConjugateVerb                      the form up to its first digit (class '8': formLength bytes)
//   BuildAdjectiveForm                 the first form
//   WriteUntranslatedToken             the token and a blank
//   AddDualEnding, WritePreposition (unless flags3 has 0x100), PickFormByAgreement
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
bool WriteNounBranch(OutputLoop& loop);
bool WriteVerbBranch(OutputLoop& loop);
bool WriteAdjectiveBranch(OutputLoop& loop);

// ---- agreement: each of gender, number, kind, person is a character to
// store or 0 to leave the byte; word 0 writes without tests.
void SetVerbAgreement(EngineContext& context, char gender, char number, char kind, char person, int word);

// ---- appending text: n bytes of text after the text at s; word 0 for pieces
// of no word. Returns s.
char* AppendWordText(EngineContext& context, const OutText& out, char* s, const char* text, std::size_t n,
                     int word);
char* PrepareStemForSuffix(char* text, int flag);
char* DropTrailingArticle(char* text);

// ---- article patterns: puts the article on the words of the phrase at s
// that the pattern (a kind code) names; marker 1 also gives the first word one.
char* PlaceArticle(EngineContext& context, const OutText& out, char* s, char pattern, int marker);

// ---- noun endings
char SelectNounCase(EngineContext& context, int word);
// dest receives the word's form with the dual ending (at most size bytes).
void AddDualEnding(EngineContext& context, int word, char* dest, std::size_t size);
// Bytes written to dest when the sound plural ending applied, else 0.
std::size_t SoundPluralEnding(EngineContext& context, int word, const char* form, char* dest, std::size_t size,
                              std::size_t formLength, int possessorGiven);
// The feminine form of the word in text (size bytes of room).
void ApplyFeminineRule(EngineContext& context, int word, char* text, std::size_t size);
// Puts the case text into text after its first length bytes; returns the end.
char* AppendCaseText(EngineContext& context, int word, char* text, std::size_t size, const char* caseText,
                     std::size_t length);

// ---- form builders: dest receives the form (at most size bytes)
void ConjugateVerb(EngineContext& context, int word, char* dest, std::size_t size);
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
char* WriteEmphaticParticle(EngineContext& context, const OutText& out, char* s, int word);
char* ShareLinkedSuffix(EngineContext& context, const OutText& out, char* s, int word);

}  // namespace engine
