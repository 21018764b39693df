/*
 * Gives the gender and number a noun counts as, its flags overriding its plain features 2 and 3.
 * All three functions check the index before touching the word table.
 */
#include "generate/noun_agreement.h"

#include "generate/word_access.h"
#include "instance/engine_context.h"

namespace engine {

bool IsCountedDual(const EngineContext& c, int noun) {
    return IsRecordIndex(noun) && (c.words[noun].flags & 0x10) && gen::Feat(c, noun, 6) != '0';
}

char NounGender(const EngineContext& c, int noun) {
    if (!IsRecordIndex(noun)) return '\0';
    return (c.words[noun].flags2 & WF2_SECOND_FORM) || IsCountedDual(c, noun) ? gen::Feat(c, noun, 6)
                                                                                : gen::Feat(c, noun, 2);
}

char NounNumber(const EngineContext& c, int noun) {
    if (!IsRecordIndex(noun)) return '\0';
    // Tested before the dual, so a word that is both counts as '1'.
    if (c.words[noun].flags2 & WF2_SECOND_FORM) return '1';
    return IsCountedDual(c, noun) ? '2' : gen::Feat(c, noun, 3);
}

}  // namespace engine
