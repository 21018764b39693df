// Pronoun forms: the entry of a pronoun form record that fits the sentence, the
// person of a pronoun, the object suffix after a verb, the tests that decide
// between a free and an attached form, the person-form records of the
// dictionary image and the negation code of an auxiliary.
//
// A pronoun form record is a type byte, the entry count as a digit, then each
// entry with its terminator: kind ('1' attached, '2' free), gender, number and
// the Arabic text.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;
struct OutText;

inline constexpr int kPronounEntriesMax = 9;

// The entries of a pronoun form record, each checked to end inside the image
// and to hold its three code characters; their number, 0 for a damaged record.
int ReadPronounEntries(const EngineContext& context, const unsigned char* record,
                       const char* (&entries)[kPronounEntriesMax]);

// The entry (kind, gender, number, text) for the wanted kind and the current
// agreement, else the first entry with that kind and gender, else the first
// entry; null only for a damaged record. With an output text (out, s) it may
// join the pronoun to the word before: the trailing blank is removed and the
// attached kind wanted instead.
const char* SelectPronounEntry(EngineContext& context, const unsigned char* record, char kind, int pronoun,
                               const OutText* out = nullptr, char* s = nullptr);
// The attached pronoun of the current agreement's person, gender and number
// (ني... ه, ها, هما, هم, هن; a non-human plural ها).
const char* AttachedPronounOfAgreement(const EngineContext& context);
// The person ('1'-'3') a pronoun gives the agreement.
char PronounPerson(EngineContext& context, int pronoun);
// The object suffix of a pronoun after a word that takes one, into dest; 1 when written.
int ObjectSuffixOfPronoun(EngineContext& context, int pronoun, char* dest, std::size_t size);
// 1 when the possessive pronoun stands before an adjective that ends its phrase.
int PronounBeforeAdjective(EngineContext& context, int word);
// 1 when the pronoun before a verb is written as a suffix; cls stands for the
// next word's class when the pronoun is the last word.
int PronounTakesSuffix(EngineContext& context, int word, char cls);
// 1 when the pronoun after the word before it needs its free form.
int PronounNeedsFreeForm(EngineContext& context, int word);
// 1 for a noun whose following adjectives do not carry the form after ';'.
int NounGroupWithoutMark(const EngineContext& context, int word);
// The person form named by the two hex digits of code, its length in *length;
// null (length 0) when there is none. With flags2 0x4 the word takes buffer
// (three bytes) as its form.
const char* FetchCodedForm(EngineContext& context, int word, int* length, const char* code, const char* buffer);
// The text of a person-form record (18 texts, six per person, each keyed by
// gender and number) for the word's person and the agreement; null when the
// record is damaged.
const char* SelectPersonForm(const unsigned char* record, EngineContext& context, int word);
// The person of the subject a word after a "55"/"56" preposition refers to.
char FindSubjectPerson(EngineContext& context, int word);
// The negation code ("EA", "AA", "AB", "EC") of an auxiliary into code (3
// bytes); state is the join mode, in and out. 1 when it chose a code.
int ChooseAuxiliaryCode(EngineContext& context, int word, char* code, char* state);
// 1 when the agreement kept at a clause start is to be restored before word.
// armed is the loop's second flag: set by the first call with restorePending.
int ClauseBoundaryRestore(EngineContext& context, int restorePending, int& armed, int word);

}  // namespace engine
