// Noun and verb expansion: one source reading becomes the readings the engine
// looks up, and the tables that go with them.
//
// A noun (class '1') with pl=<Arabic plural> gets the text "plural;singular",
// feature 3 '3' (the first form is a plural) and feature 2 the plural's
// agreement gender: plg= when given, else the singular's for a human noun
// (feature 4 '1') and feminine for any other. Its English plural (plw=, or by
// the spelling rules; plw=- for none) becomes a headword of its own, with the
// text "plural,singular" (written as the plural; the singular for the dual of
// "two"), when the tokeniser cannot reach it from the singular, or when another
// reading already has that spelling.
//
// A verb (class '2') with conj=<class> is its stem; it gets its own [mit]
// record (field 0 the class's verb-table index, then vn=, ap=, pp=: verbal
// noun, derived adjective, participle forms) whose number ends the
// translation, and the headwords base and "-s" (feature 5 '1'), past ('2'),
// "-ing" ('3', feature 11 '1') and past participle ('4', feature 11 '1').
// forms=past,participle[,ing[,s]] gives irregular English forms; a form left
// empty is made by rule. Forms of one spelling become senses of one reading
// in that order. Every form other than the base gets a general.dat pair form -> base.
#pragma once

#include <vector>

#include "conjugation.h"
#include "entries.h"
#include "source.h"

namespace lexc {

std::vector<EntrySource> ExpandEntries(const std::vector<EntrySource>& entries, const ConjugationClasses& classes,
                                       Source& source, Diagnostics& diagnostics);

// English spelling rules, exposed for the tests.
std::string RegularPlural(const std::string& singular);
std::string RegularThirdPerson(const std::string& base);
std::string RegularPast(const std::string& base);
std::string RegularIng(const std::string& base);
// True when the tokeniser finds the plural from its singular's entry.
bool PluralReachable(const std::string& singular, const std::string& plural);

}  // namespace lexc
