// Senses by translation theme: the theme given to TD_Para ('0' none, '*' the
// one met most often so far, any other character itself) picks among a
// word's senses; the same walk applies the sense and retagging rules for
// verbs after some auxiliaries, for "people", and for article and "and" marks.
#pragma once

namespace engine {

struct EngineContext;

// Step 20.
void ChooseThemeSenses(EngineContext& context);

}  // namespace engine
