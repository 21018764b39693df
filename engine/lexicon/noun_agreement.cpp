/*
 * Consults a noun's flags before its feature string: the flags tell which form is in use, and that
 * decides which feature position is read or whether a fixed digit is returned instead.
 */
#include "lexicon/noun_agreement.h"

#include "instance/engine_context.h"
#include "lexicon/codes.h"

namespace engine {
namespace {

// Feature k of a record known to lie in the array.
char Feature(const EngineContext& c, int noun, int k) {
    return FeatureChar(c.words[noun].features, k);
}

}  // namespace

bool IsCountedDual(const EngineContext& c, int noun) {
    return IsRecordIndex(noun) && (c.words[noun].flags & 0x10) && Feature(c, noun, 6) != '0';
}

char NounGender(const EngineContext& c, int noun) {
    if (!IsRecordIndex(noun)) return '\0';
    return (c.words[noun].flags2 & WF2_SECOND_FORM) || IsCountedDual(c, noun) ? Feature(c, noun, 6)
                                                                                : Feature(c, noun, 2);
}

char NounNumber(const EngineContext& c, int noun) {
    if (!IsRecordIndex(noun)) return '\0';
    // Tested before the counted dual, so a second-form noun that is also a counted dual gives '1',
    // not '2'.
    if (c.words[noun].flags2 & WF2_SECOND_FORM) return '1';
    return IsCountedDual(c, noun) ? '2' : Feature(c, noun, 3);
}

}  // namespace engine
