// The quantifier that floats between an auxiliary and its verb ("The shops
// had all closed.", "They were both tired.") goes before the auxiliary, next
// to the subject it counts: the auxiliary and its participle stay one verb
// (المتاجر كلها كانت قد أغلقت), where "had all" would read as possession.
#pragma once

namespace engine {

// Rewrites "SUBJECT AUX all|both WORD" as "SUBJECT all|both AUX WORD" in place
// (the text keeps its length), for an auxiliary of a plural subject and a
// word after the quantifier that opens no noun phrase of its own ("They have
// all the answers" stays).
void QuantifierBeforeAuxiliary(char* text);

}  // namespace engine
