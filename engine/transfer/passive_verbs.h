// The passive: a form of "be" before a verb's past or participle form is not
// written; the verb takes its passive pattern (فُتِحَ, يُكْتَبُ) and "by"
// before the agent becomes من قبل.
#pragma once

namespace engine {

struct EngineContext;

// Step 32: marks each passive verb (WF4_PASSIVE and its tense bits) and the
// auxiliary it carries (WF4_CARRIED), and gives "by" after it the agent's sense.
void MarkPassiveVerbs(EngineContext& context);

}  // namespace engine
