// Source normalisation of a paragraph before it is cut into sentences, and
// the learned state that lives over a run of paragraphs.
//
// For now the paragraph is copied as it is: control characters, Windows-1252
// typography, contractions, the fixed abbreviations, bit.tbl, blank runs and
// abbreviations defined in the text are handled by the normaliser proper.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;

// Writes the normalised form of `paragraph` into `workCopy` (`capacity` bytes,
// cut to fit). The in-place passes change `paragraph` itself.
void NormaliseParagraph(EngineContext& context, char* paragraph, char* workCopy, std::size_t capacity);

// Forgets the learned abbreviations and names and the theme counts: the start
// of a new run of paragraphs.
void ResetLearnedState(EngineContext& context);

}  // namespace engine

// Expands the abbreviations the text defines ("Long Form (LF)") and those
// learned before. Not yet: the text is left as it is. Always 0.
extern "C" int TD_CheckForAbb(char* text, char** keys, char** expansions);
