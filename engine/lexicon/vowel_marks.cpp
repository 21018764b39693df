/*
 * Filters vowel marks bytewise; output never outruns input, so out may equal text.
 */
#include "lexicon/vowel_marks.h"

#include "platform/cp1256.h"

namespace engine {

char* CopyWithoutVowelMarks(const char* text, char* out) {
    for (const char* p = text; *p; ++p)
        if (!plat::IsVowelMark1256(static_cast<unsigned char>(*p))) *out++ = *p;
    return out;
}

}  // namespace engine
