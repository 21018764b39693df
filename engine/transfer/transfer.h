// Transfer and generation of one analysed sentence.
#pragma once

namespace engine {

struct EngineContext;

// Writes the Arabic text of the analysed SentenceChain at the end of the text
// at outCursor and returns outCursor; nullptr when a piece does not fit
// (every piece keeps 20 bytes of outCapacity free). lastWord is the last
// record the clause loop handled, or 0; it is not read.
//
// Until the transfer passes and the generator exist, each word is written as
// its current form followed by a blank; words whose feature 0 is '0' or '3'
// (articles and the like, which Arabic carries in the noun) are left out.
char* RunTransferPasses(EngineContext& context, int lastWord);

}  // namespace engine
