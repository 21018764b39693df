// The mode of a chunk as the tokeniser hands it to the stages after it: bits
// that the paragraph driver, the tokeniser and analysis all read.
#pragma once

namespace engine {

inline constexpr int kAnalyseClauseCut = 0x1;     // the chunk ends at a clause cut
inline constexpr int kAnalyseEndOfText = 0x2;     // the chunk ends the text (TD_Para sets it for every sentence)
inline constexpr int kAnalyseRecordLimit = 0x4;   // the chunk ends at the record limit
inline constexpr int kAnalyseExclamation = 0x20;  // the sentence ends with '!'
inline constexpr int kAnalyseFullStop = 0x40;     // the sentence ends with '.'
inline constexpr int kAnalyseAfterStop = 0x400;   // it opens the paragraph or follows '.', '!' or '?'

}  // namespace engine
