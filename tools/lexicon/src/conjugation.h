// The [conj] section: conjugation classes, from which lexc fills every slot of
// a verb grammar record (the letter patterns the generator copies, a digit '1'
// to '9' standing for that letter of the verb's stem).
//
//   ending<TAB>set<TAB>slot=text...     endings of a set: perfect, indicative,
//                                       subjunctive, jussive, imperative
//   prefix<TAB>slot=text...             the imperfect's person prefixes
//   future<TAB>text                     the particle of the future, written before
//                                       the indicative in the fourth mood (mood '4')
//   class<TAB>index<TAB>name            starts a class; index 1-255 in the verb table
//   stem<TAB>tense<TAB>slots<TAB>pattern
//   participle<TAB>pattern              the class's passive participle (مَفْعُول), which a
//                                       verb without pp= takes for its stem
//
// Slots are 1s 1p 2ms 2fs 2d 2mp 2fp 3ms 3fs 3md 3fd 3mp 3fp (imperative: the
// 2nd person ones). tense is one ending set, "imperfect" (its three moods), or
// a passive one: "passive-perfect", "passive-indicative", "passive-subjunctive",
// "passive-jussive" or "passive-imperfect" (those three), which take the
// endings of their active set; a class has all its passive forms or none (a
// verb of a class without them is written with تم and its verbal noun). slots
// is '*' (all), 'V' (those whose ending starts with a vowel mark other than
// sukun, or is empty), 'C' (those whose ending starts with a sukun) or a comma
// list of slots. In a pattern '~' stands for the slot's prefix and '+' for its
// ending; a pattern without '+' is the whole form. A later stem line replaces
// an earlier one for the slots it names.
//
// Each class becomes [grammar] verb record `index` (its passive forms at
// data::kPassiveOffsets) and the generic [mit] record of that number (field 0:
// the index in two hex digits), which user verbs name.
#pragma once

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "source.h"

namespace lexc {

struct ConjugationClass {
    int index = 0;
    std::string name;
    // (tense, slot, pattern) in table order: perfect, indicative, subjunctive, jussive, imperative.
    std::vector<std::array<std::string, 3>> forms;
};

struct ConjugationClasses {
    std::map<std::string, int> indexByName;
    std::map<std::string, std::string> passiveParticipleByName;
    std::vector<ConjugationClass> classes;
};

// Reads [conj] and appends the classes' [grammar] and [mit] lines to `source`.
ConjugationClasses BuildConjugations(Source& source, Diagnostics& diagnostics);

// The form a pattern gives for a stem (Windows-1256): a digit '1'-'9' is that
// letter of the stem (nothing past its end), any other byte itself.
std::string ApplyPattern(const std::string& pattern, const std::string& stem);

// For review: every form of each class, conjugated for the first verb of the
// sources that names it (conj=), as UTF-8.
void PrintConjugations(const Source& source, std::ostream& out, Diagnostics& diagnostics);

}  // namespace lexc
