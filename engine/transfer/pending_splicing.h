// Stands in for the splicing of side runs in generation (its preparation
// steps that put hung words back into the sentence), which is not built yet.
// Until it is, the transfer passes leave in the chain the words they would hang
// on another word (a number on its noun, adverbs on their adjective, a month
// on its day), so that no word drops out of the Arabic. The issue that builds
// the splicing deletes this file and lets the passes hang them always.
#pragma once

namespace engine {

inline constexpr bool kTransferHangsRuns = false;

}  // namespace engine
