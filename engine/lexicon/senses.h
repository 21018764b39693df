// Senses of a word's reading, the form chosen inside a translation text, the
// side chain of alternative senses, and the user's preferred meanings.
//
// A SenseList lies in the entry area at mainEntries + DecodeSenseListRef(code):
// pairs of NUL-terminated (translation, CategoryCode), numbered from 1. The
// first pair's code character 4 gives their number ('0' and '1' both mean
// one). A list whose count is more than the pairs stored inside the entry area,
// or whose offset lies past the area, counts as absent. Except for
// WordSelectSense, a list is taken only when its first translation begins with
// a byte of 127 or above (an Arabic letter).
//
// Words of the specialised dictionary (wordSource 2) read their senses there:
// the dictionaries are exchanged around the access and back on every way out.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/profile.h"
#include "sornvamber.h"

namespace engine {

struct EngineContext;

// Sense-selection feature positions are category positions: 6 + k tests feature k.
inline constexpr int kCategoryFeatureBase = 6;
// Keys of the preference files are the class character and the English word.
inline constexpr int kPreferenceKeyMax = 147;

// Decides by the word's class which part of its currentText is the current
// form; may move currentText forward and set or clear WF2_SEMICOLON_FORMS /
// WF2_SECOND_FORM. Returns the form's length, at most 255 (formLength is one
// byte); the caller stores it. 0 for a record outside the array or without text.
int SelectTranslationForm(EngineContext& context, int word, int firstFormOnly);
// The comparative an adjective's translation carries after its '%', up to a
// '&' or its end (طويل%أطول, حذر%أكثر حذراً); empty when it carries none.
std::string_view ComparativeForm(const char* text);

// The entry area of the current main fields: from mainEntries up to the
// bucket index, and never past the loaded image when the area lies in it.
// False when there is none.
bool EntryArea(const EngineContext& context, const char** begin, const char** end);

// Chooses a sense of the word (no Arabic test): among the senses whose
// sub-class is subClass (any when 0), the first whose number is n, or (position
// nonzero) whose feature position - 6 is one of value1..value5, or (position 0
// and subClass nonzero) the first of them. Installs it unless testOnly.
// 1 when a sense was chosen, else 0.
int WordSelectSense(EngineContext& context, int n, int word, int position, char value1, char value2,
                    char value3, char value4, char value5, char subClass, int testOnly);

// Makes the word take a sense whose feature 5 is v or v + 2 (verbs only), or
// with bySubClass whose sub-class is v: from its alternative senses when it has
// them (the two records exchange their texts, code and grammar record), else
// from its SenseList.
void SelectSenseWithFeature(EngineContext& context, char v, int word, int bySubClass);

// The same search without change: the matching alternative's record index, or
// feature 5 of the matching SenseList sense, else 0.
int FindSenseWithFeature(EngineContext& context, char v, int word, int bySubClass);

// Whether the code, or a sense of its SenseList, has feature k equal to value:
// for a word met in the walk, before it has a record.
bool CodeHasSenseWithFeature(const EngineContext& context, const char* code, int k, char value);

// Exchanges the senses of two records: texts, form length, code (each side's
// features decoded from its new code) and grammar record.
void ExchangeSenses(EngineContext& context, int a, int b);

// The number of senses of the word's SenseList (0 when it has none, or, with
// arabicOnly, when the list is not Arabic); with 1 <= n <= that number, sense
// n's translation and code.
int SenseOfWord(EngineContext& context, int word, int n, const char** translation, const char** code,
                bool arabicOnly = true);

// The first translation of the word's SenseList, or nullptr. With useLinked a
// retagged verbal noun reads the code of its verb (held in grammarRecord).
const char* WordFirstSenseText(EngineContext& context, int word, int useLinked);

// Writes the word's senses (at most five) into the records after it as its
// AlternativeSenses when alternatives are wanted or the word is capitalised.
// Returns the first record after the side chain (word + 1 when none stays).
// Never writes a record at or past the chain limit. The caller exchanges the
// dictionaries around it for a word of the specialised dictionary.
int BuildAlternativeSenses(EngineContext& context, int word);

// Retags the verb senses among the word's alternatives as adjectives
// (classChar '3') or verbal nouns (any other classChar).
void RetagAlternativeVerbSenses(EngineContext& context, int word, char classChar);

// Installs the senses the user preferred ("tpref.tlb", or "ppref.tlb" with
// TD_PARA_PPREF when there is no "tpref.tlb") for every word of the sentence
// (classChar 0, each under its own class) or for one word under classChar.
void ApplyPreferredSenses(EngineContext& context, char classChar, int word);

// True when "tpref.tlb" exists in the dictionary folder.
bool HasPreferenceFile(const EngineContext& context);

// True when "tpref.tlb" chooses a sense for the word: it names the word's
// source text under classChar (under the word's own class when classChar is 0)
// with a sense number above 0. The rules that choose a sense by the words
// around leave such a word to the user's choice and every other word as a
// plain translation reads it.
bool PreferenceNamesWord(EngineContext& context, int word, char classChar = 0);

// The preference files looked up once for one TD_Para call, which asks about
// them many times in each sentence. The alternatives window writes
// "tpref.tlb" between two calls, so nothing outlives the call. While it lives
// the context points at it (when no other one is open there), and
// HasPreferenceFile and ApplyPreferredSenses read it instead of the folder;
// without one they look into the folder themselves.
class PreferenceFiles {
  public:
    explicit PreferenceFiles(EngineContext& context);
    ~PreferenceFiles();
    PreferenceFiles(const PreferenceFiles&) = delete;
    PreferenceFiles& operator=(const PreferenceFiles&) = delete;

    bool HasTpref() const { return tpref_; }
    // The file the preferred senses come from; null when none applies.
    const plat::ProfileSnapshot* File() const { return file_ ? &*file_ : nullptr; }

  private:
    EngineContext& context_;
    bool installed_ = false;
    bool tpref_ = false;
    std::optional<plat::ProfileSnapshot> file_;
};

}  // namespace engine
