// Whether an "-ing" form of the noun kind after a word stays a verb or becomes
// a verbal noun, judged by that word, the word after it and a few around them.
#pragma once

namespace engine {

struct EngineContext;

// W the participle, P the word before it (present), N the word after it (0
// when none); nClass and pClass their classes (0 for none), nounKind set for
// a participle of the noun kind. 0: no decision; 1: decided, *retag then set
// for the verbal noun and left as it was for the verb.
int GerundRulesAfterWord(EngineContext& context, int W, int P, int N, char nClass, char pClass, int nounKind,
                         int* retag);

}  // namespace engine
