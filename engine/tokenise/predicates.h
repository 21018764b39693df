// The shared vocabulary of the analysis and transfer rules: tests on the
// words around a record of the SentenceChain, and the few routines that
// retag or group words.
//
// The previous and the next word follow the chain's prev and next links; the
// head record (sentenceHead) and the end record (next -1) are never words. A
// category position p tests feature p - 6; position 0 tests no feature.
// Characters compare as unsigned bytes. Predicates answer 0 or 1.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

struct EngineContext;
struct EntryTexts;

// The main dictionary's entry for the first length bytes of word (looked up as
// TD_One does, on the open context). False when it is not there.
bool LookUpWord(EngineContext& context, const char* word, std::size_t length, EntryTexts* entry);

// The previous word exists, has a code of the class, of the sub-class (any
// when 0) and, with position nonzero, feature position - 6 equal to value.
int PrevWordHasCategory(const EngineContext& context, int word, char cls, char subClass, int position, char value);
// The next word exists and has the class and sub-class (any when 0); when
// there is no next word, class '5' also holds when the code of the word that
// follows the current chunk (nextChunkCode) is a preposition of the sub-class.
int NextWordHasCategory(const EngineContext& context, int word, char cls, char subClass);
// The verb form (feature 5) of the verb that opens the next chunk, or '\0'
// when the next chunk does not open with a verb.
char NextChunkVerbForm(const EngineContext& context);
// The chunk after the current one opens with a verb's "-ing" form: the
// tokeniser cuts the sentence before a verb that follows a verb, so a verb's
// object "-ing" form ("gave up running") stands there.
bool NextChunkOpensWithGerund(const EngineContext& context);
// Classes '1', 'A', 'B', 'C', or an unknown word of letters.
int IsNounLikeWord(const EngineContext& context, int word);
// A word not in the dictionary (class '-') of at least two characters that
// starts with two letters, or with "O'" and is longer than four characters.
int IsUnknownLetterWord(const EngineContext& context, int word);
// The first reading of the word's ReadingGroup (from the word on, forwards or
// backwards) with the class and, with position nonzero, feature position - 6
// equal to value; 0 for none. Only the group's readings are tested.
int FindReadingOfClass(const EngineContext& context, int word, char cls, int position, char value, int backwards);
int IsPrepositionSub5Or6(const EngineContext& context, int word);
// The word (or with usePrevious the word before it) can stand before a noun.
int CanPrecedeNoun(const EngineContext& context, int word, int usePrevious);
// The word (or with useNext the word after it) starts a modifier phrase.
int StartsModifierPhrase(EngineContext& context, int word, int useNext);
// Kind of the words before the word: -3, -1, 0, 1, 2, 4 or 5 (the rules that
// read it give the meaning).
int ClassifyLeftContext(const EngineContext& context, int word);
// A verb follows the run of nouns after the word (or, backward, the noun run
// that ends at the word follows a verb reading).
int VerbFollowsNounRun(const EngineContext& context, int word, int backward);
// The nearest noun-like word before the word, walking back to the record stop;
// else the nearest pronoun met on the way; else 0.
int FindPrecedingNounOrPronoun(const EngineContext& context, int word, int stop);
// Noun-kind rules by feature 7 of a noun ('1' adverbial nouns, '8' after numbers).
int NounKindRule(const EngineContext& context, int word, char value);
// A verb that tells the reader to act on an element of the interface (click,
// press, choose, select, tap, open): a capitalised or quoted word after it is
// the element's label ("Click Save."), no verb of the sentence.
bool ActsOnInterfaceElement(const char* headword);
// The noun names an element of the interface that a command's label names in
// turn ("the View menu", "the Save button").
bool NamesInterfaceElement(const char* headword);
// Turns a run of verbs from the word on into verbal nouns.
void RetagVerbsAsVerbalNouns(EngineContext& context, int word);
int VerbalNounStandsAlone(const EngineContext& context, int word, char kind, int first, const char* oldCode);
int VerbalNounNotFollowedByNoun(const EngineContext& context, int word, const char* oldFeatures);
// Marks the words of the noun group that begins at the word with WF_NOUN_GROUP.
void MarkNounGroup(EngineContext& context, int word);
// A four-digit year (1801-2029) standing as a name between the words given
// takes the dictionary data of the name "Ali" and keeps its digits; with
// testOnly only the year is tested.
int YearAsName(EngineContext& context, int word, int previousWord, int nextWord, int testOnly);
// The dictionary's "to" before an infinitive: its first entry, or the next
// "to" entry when the first one's feature 4 is '1'. False when there is none.
bool InfinitiveToEntry(EngineContext& context, EntryTexts* entry);
// Inserts the dictionary word "to" before a verb whose feature 13 is '2'.
// 1 when the verb asks for it (even when there was no room), else 0.
int InsertToBefore(EngineContext& context, int word);
// The last blank-separated word of the text begins with "this", "that",
// "those" or "these", or is "such".
int EndsWithDemonstrative(const char* text);

// Fixed points of the rules: their labels never reach any output.
void TraceRule(const char* label, int unused1, int unused2, const EngineContext& context, int word);
void TraceNote(const char* label);
int DisabledRule(const EngineContext& context, int value1, int value2);
int RuleSwitch(const char* label, int defaultValue);

// A pronoun joined to "is", "are" or "am" ("she is"), read from its headword.
bool EndsWithPresentCopula(const char* source);

}  // namespace engine
