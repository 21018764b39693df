/*
 * Numbers words by their first three letters, ignoring case, so that a shorter prefix sorts before
 * its extensions: "a" is 0, "aa" 1, "aaa" 2 and "ab" 28.
 */
#include "bucket_key.h"

namespace engine {

int BucketLetter(unsigned char c) {
    const int upper = c & ~0x20;
    return (upper >= 'A' && upper <= 'Z') ? upper : 0;
}

int BucketKey(const char* word, bool twoLettersOnly) {
    if (!word) return -1;
    const int l1 = BucketLetter(static_cast<unsigned char>(word[0]));
    if (l1 == 0) return -1;
    const int l2 = BucketLetter(static_cast<unsigned char>(word[1]));
    if (l2 == 0) return 703 * (l1 - 'A');
    const int l3 = twoLettersOnly ? 0 : BucketLetter(static_cast<unsigned char>(word[2]));
    if (l3 == 0) return 703 * (l1 - 'A') + 27 * (l2 - 'A') + 1;
    // "Cat" gives 703 * 2 + 27 * 0 + 19 + 2 = 1427.
    return 703 * (l1 - 'A') + 27 * (l2 - 'A') + (l3 - 'A') + 2;
}

}  // namespace engine
