// Participles ("-ing" and "-ed" forms of verbs whose feature 11 is '1') stay
// verbs or become verbal nouns ("16000000") and adjectives ("3E000000",
// "3F000000") by the words around them; "those" before one with no noun after
// it becomes "those who are".
#pragma once

namespace engine {

struct EngineContext;

void ApplyVerbRules(EngineContext& context);

}  // namespace engine
