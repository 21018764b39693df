// Word meanings for the editor: the English meanings of an Arabic word from
// the Arabic-English lists "arbeng01.dic" and "arbeng02.dic" of a folder.
//
// A list is a text scrambled in chunks of kMeaningChunk bytes, each chunk on
// its own (CyclicShiftScramble); unscrambled it is a run of records: a blank,
// the Arabic headword (no vowel marks, plain alef), a blank, '[', the English
// meanings and ']'. No record crosses a chunk. The lists are outside input:
// every search stays inside the chunk it reads.
#pragma once

#include "sornvamber.h"

#include <cstddef>

#include "common/data_constants.h"

namespace engine {

inline constexpr std::size_t kMeaningChunk = data::kMeaningChunk;
// The longest Arabic word the lists are searched for.
inline constexpr std::size_t kMeaningWordMax = 49;
using data::kMeaningListFile;
using data::kMeemListFile;
inline constexpr unsigned char kMeem = 0xE3;

// True when any byte of the text is below 127 (a Latin letter, digit, blank...).
bool HasLatinByte(const char* text);

// Removes the vowel marks (fatha, fathatan, damma, dammatan, kasra, kasratan,
// sukun; the shadda stays) in place and, with foldAlef, turns the alef forms
// with madda and hamza into the plain alef.
void FoldArabicForms(char* text, bool foldAlef);

// One search of the lists in `folder` for the Arabic word: the word is folded
// in place (it never grows); the meanings go into result (at most size bytes
// with the terminator). False, result untouched, when nothing is found.
bool ReadEnglishMeanings(char* word, char* result, std::size_t size, const char* folder);

// TD_Get_English_Repeat_Words: see include/sornvamber.h.
int EnglishMeaningsOf(char* word, char* result, const char* folder, int32_t resultSize);

}  // namespace engine
