// Noun case and number endings: the case of a noun (or a verb's mood) from the
// words before it, and the dual, sound plural, feminine and case endings.
#pragma once

#include <cstddef>

#include "generate/adjective_forms.h"

namespace engine {

struct EngineContext;

// The record p has just closed a quotation after its own stop or comma (the
// quote, or a comma after it): a verb after it reports the words said, and
// the noun after that verb is the speaker, its subject.
bool AfterQuotedSpeech(const EngineContext& context, int p);
// The noun phrase right after the verb (its first word: a noun, name,
// article or owner), else 0: after a quotation it names the speaker, whom the
// verb agrees with (قالت المرأة, قالت أمي).
int SpeakerAfter(const EngineContext& context, int verb);
// The verb, no command, stands after such a quotation with a speaker after it.
bool ReportsQuotationBefore(const EngineContext& context, int verb);
// The case of a noun ('1'-'3', or nounCase), or for any other word its mood.
char SelectNounCase(EngineContext& context, int word);
// dest receives the word's form with the dual ending (at most size bytes).
void AddDualEnding(EngineContext& context, int word, char* dest, std::size_t size);
// The length written to dest when the sound masculine plural ending applied, else 0.
std::size_t SoundPluralEnding(EngineContext& context, int word, const char* form, char* dest, std::size_t size,
                              std::size_t formLength, int possessorGiven);
// The feminine form of the form in text (size bytes of room).
void ApplyFeminineRule(EngineContext& context, int word, char* text, std::size_t size);
// A noun's text of several words that is a construct of its own: kind 'F' (the
// article on its second noun: زر التشغيل) or kind '1' (its article written in
// it: درجة حرارة الغرفة).
bool IsConstructText(const EngineContext& context, int word, const char* text);
// Puts the case text after the first length bytes of text (after its first
// word for a word of kind '4' or a construct text); returns the end of the text.
char* AppendCaseText(EngineContext& context, int word, char* text, std::size_t size, const char* caseText,
                     std::size_t length);
// A construct text (زر التشغيل, رقم هاتف) carries its case on its first noun
// (AppendCaseText); its last noun is genitive (رقمَ هاتفِك), with the tanween
// that WriteIndefiniteTanween gives an indefinite one.
void EndConstructSecondNoun(EngineContext& context, int word, char* text, std::size_t size);
// Adds the short vowel of nounCase to an adjective's form.
char* AddCaseVowel(EngineContext& context, char* text, std::size_t size, int word);
// Ends an adjective's form, which took the ending given from its head: a dual
// or sound masculine plural with the vowel its ن carries in every case and no
// tanween (كبيرتانِ, كبيرتينِ; سعيدونَ, سعيدينَ); any other form with the short
// vowel of nounCase and, while indefinite, the tanween, a sound feminine
// plural taking the kasra for its accusative (سعيداتٍ).
void AddAdjectiveEnding(EngineContext& context, char* text, std::size_t size, int word, AdjectiveEnding ending);

}  // namespace engine
