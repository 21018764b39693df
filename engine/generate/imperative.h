// Verbs as wholes: the imperative at a sentence's start, and the subject that
// a verb with a phrase translation writes inside its phrase.
#pragma once

namespace engine {

struct EngineContext;

// Step 14: an opening verb with an imperative sense (bare, after "do not" or
// "do", or "let" with its verb) takes it, and passes it to the verbs joined to it.
void MarkSentenceImperative(EngineContext& context);
// Step 19: the subject before a verb with a phrase translation leaves the
// chain as the verb's subjectRun.
void MarkSubjectRuns(EngineContext& context);

}  // namespace engine
