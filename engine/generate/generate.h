// Generation: writes the Arabic text of the transferred SentenceChain.
#pragma once

namespace engine {

struct EngineContext;

// A preparation pass over the whole chain; a pass that is not written yet is
// an empty slot that holds its place.
struct GenerationPass {
    const char* name;
    void (*run)(EngineContext& context);  // nullptr: an empty slot
    bool onlyInParagraph;                 // runs only while inParagraph is set
};

inline constexpr int kGenerationPassCount = 22;

// The fixed table, in the order GenerateArabic runs it.
const GenerationPass* GenerationPasses();

struct GenerationSteps {
    const GenerationPass* passes;
    int passCount;
};
const GenerationSteps& DefaultGenerationSteps();

// Runs the preparation passes and the output loop, which writes the sentence
// after the text at outCursor. Returns outCursor as it was on entry, or null
// when the output bound stopped it (the text written so far stays). mode goes
// to the pronoun writer; the third argument is not read.
char* GenerateArabic(EngineContext& context, int mode, int unused = 0);
char* GenerateArabicWith(EngineContext& context, int mode, const GenerationSteps& steps);

}  // namespace engine
