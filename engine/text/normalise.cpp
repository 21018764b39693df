#include "text/normalise.h"

#include <cstring>

#include "instance/engine_context.h"
#include "text/string_helpers.h"

namespace engine {

void NormaliseParagraph(EngineContext&, char* paragraph, char* workCopy, std::size_t capacity) {
    CopyText(workCopy, capacity, paragraph);
}

void ResetLearnedState(EngineContext& context) {
    for (int i = 0; i < kAbbrevCount; ++i) {
        if (context.abbrevKeys[i]) std::memset(context.abbrevKeys[i], 0, kAbbrevTextSize);
        if (context.abbrevExpansions[i]) std::memset(context.abbrevExpansions[i], 0, kAbbrevTextSize);
    }
    for (int i = 0; i < kNameCount; ++i)
        if (context.nameList[i]) std::memset(context.nameList[i], 0, kNameTextSize);
    std::memset(context.themeCounts, 0, sizeof context.themeCounts);
}

}  // namespace engine

extern "C" int TD_CheckForAbb(char*, char**, char**) { return 0; }
