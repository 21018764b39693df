// Verb phrases whose Arabic is built otherwise than word by word: "going to"
// and "used to" before a verb (سيبني, كان يلعب), the perfect (قد كتبت) and a
// state it says is still going on ("has lived here for ten years" تعيش هنا منذ
// عشر سنوات), "just" after the perfect (للتو), the "it" of the weather and the
// time (الطقس بارد, الوقت متأخر), a verb whose base and past forms are one
// after a subject that the present would give an "-s" ("he read" قرأ), and the
// words that open a clause (بعد أن, عندما, لو ... لـ).
#pragma once

namespace engine {

struct EngineContext;

// Step 33: rewrites the words of these phrases in the chain.
void RewriteVerbPhrases(EngineContext& context);

}  // namespace engine
