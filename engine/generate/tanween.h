// The tanween at the end of a noun or adjective: the mark a form carries as its
// replaceable last byte ("father" is أبٌ), and the indefinite accusative that
// the word writer adds to an object (كتاباً, رسالةً).
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;
struct OutText;

// The last byte of the text is a tanween (fathatan, dammatan or kasratan).
bool EndsWithTanween(const char* text);

// The noun's form is the sound feminine plural it lists (سيارات), which takes
// the kasra, not the fatha, for its accusative (رأى السياراتِ, سياراتٍ).
bool IsSoundFemininePlural(const EngineContext& context, int word, const char* form);

// A form whose last byte is a tanween keeps it only while the word stays
// indefinite in the nominative. A definite word, or one that a possessor or a
// noun follows, takes the short vowel of its case instead (الأبُ, الأبِ; the
// vowel of the tanween itself when no case is being tracked); an indefinite
// one the tanween of its case (أبٍ, أباً). A form in kasratan is a defective
// word's (قاضٍ): it takes its ي back wherever the tanween goes (القاضي, قاضياً).
void SettleTanween(char* form, std::size_t size, char nounCase, bool definite);

// The noun after the word's "of" is its second noun: "of" is left unwritten
// and the word governs that noun (نسخةَ الملفِ).
bool GovernsThroughOf(const EngineContext& context, int word);

// "father" or "brother": the two nouns that show their case in a long vowel
// before a possessor or a noun they govern (أبوه, أخو علي) and take back their
// و before the dual ending (أبوان, أخوان).
bool IsFatherOrBrother(const EngineContext& context, int word);

// Ends the word's form, written at the end of the text at s from `written` on,
// in the indefinite accusative: the alif and fathatan (كتاباً, شيئاً), the
// fathatan alone after ة, أ, ا and after ء that follows an alif (رسالةً,
// سماءً), kasratan on a plural in ات (سياراتٍ), and nothing after ى, on a
// sound masculine plural or on a word that takes no tanween at all (مساجدَ,
// أحمرَ).
void WriteIndefiniteAccusative(const EngineContext& context, const OutText& out, char* s, char* written, int word);

// An indefinite noun or adjective in the nominative or genitive ends in the
// tanween of its case, not its short vowel (في بيتٍ كبيرٍ, رجلٌ): the last byte
// of text, when it is the damma or kasra of the word's case, becomes dammatan
// or kasratan. Nothing changes for a definite or possessed word, one that
// governs the noun after it (مكتبُ المدينة), a dual or a name; a word that
// takes no tanween keeps its damma and takes the fatha for its genitive
// (أحمرُ, في مساجدَ). An indefinite construct of its own (kind 'F') ends in
// the kasratan of its second noun (زرُ تشغيلٍ).
void WriteIndefiniteTanween(const EngineContext& context, char* text, int word);
// The word's form, text, is written with the tanween of its case: an indefinite
// noun or adjective of one word that no noun follows, no dual and no name.
bool TakesIndefiniteEnding(const EngineContext& context, const char* text, int word);
// A noun and its adjective written as one entry (kind 'B': هاتف محمول) that
// stands indefinite with nothing it governs after it: each word takes the
// tanween of the case its text ends in (هاتفٍ محمولٍ), a diptote its short
// vowel (هواتفُ محمولةٌ). text has size bytes of room.
void WriteCompoundTanween(const EngineContext& context, char* text, std::size_t size, int word);
// Such a word's form, text, ending in the fatha of the accusative is marked
// for the word writer, which ends it in the indefinite accusative as it does a
// predicate's (اشترى كتباً جديدةً): nothing before the writer gives a plural
// object without "a" that mark.
void MarkIndefiniteAccusative(EngineContext& context, const char* text, int word);
// The test of MarkIndefiniteAccusative: such a word's form would be marked.
bool EndsInIndefiniteAccusative(const EngineContext& context, const char* text, int word);

}  // namespace engine
