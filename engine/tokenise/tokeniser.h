// The sentence tokeniser: turns the text of one sentence (or of the gap of a
// multi-word entry) into a SentenceChain and hands it to analysis chunk by
// chunk.
#pragma once

namespace engine {

struct EngineContext;

// Each chunk handed to analysis gets one of the mode bits kAnalyseClauseCut,
// kAnalyseRecordLimit or kAnalyseEndOfText (common/chunk_modes.h) added.
// More than this many records used lets a preposition start a new chunk.
inline constexpr int kPrepositionCutAfter = 225;

// Tokenises the writable text (it is changed in place: brackets mirrored,
// hyphens blanked, escaped text re-cased) into a chain starting at
// nextFreeRecord and analyses it; a long text is analysed in chunks. mode is
// the analysis mode of the first chunk; expectedCode the code the text is to
// fill (defaultCode for a sentence); gapKind 0 for a sentence, else the kind of
// the gap being tokenised (a character such as '1'..'9', 'C', 'G', 'H', 'I',
// 'a', or a number 1..9); remainingChars (may be null) is lowered by the
// characters consumed; inGap restricts gap entries inside a gap.
// Returns outCursor after the last chunk, or null on failure.
char* TokeniseSentence(EngineContext& context, char* text, int mode, const char* expectedCode, int gapKind,
                       int* remainingChars, int inGap);

}  // namespace engine
