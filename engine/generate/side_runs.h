// Splicing side runs back: the runs that transfer and the earlier preparation
// passes hung on words through side links go back into the chain, each kind
// of link in its own place, so that the output loop writes them in Arabic
// order. Only the subject runs of verbs stay hung; the verb writer takes them.
#pragma once

namespace engine {

struct EngineContext;

// Preparation step 7: detached runs of most classes, possessive runs before
// their word, name and noun runs, aside runs and runs hung after a word.
void SpliceSideRunsFirst(EngineContext& context);

// Preparation step 9: adverb runs, the detached runs of nouns, adjectives and
// "41" adverbs, and single hung words.
void SpliceSideRunsSecond(EngineContext& context);

}  // namespace engine
