#include "analysis/later_passes.h"

#include "instance/engine_context.h"

namespace engine {

void CopyFlagsToAlternatives(EngineContext& context, int word) {
    if (!IsRecordIndex(word)) return;
    const std::uint32_t flags = context.words[word].flags;
    int r = context.words[word].alternativesHead;
    // The side chain ends with the record whose next is -1; that last
    // alternative is one of them too.
    for (int steps = 0; r > 0 && IsRecordIndex(r) && r != word && steps < kWordRecordCount; ++steps) {
        context.words[r].flags = flags;
        r = context.words[r].next;
    }
}

}  // namespace engine
