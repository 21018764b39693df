// The bucket key of a headword: the slot of the bucket index that its first
// three letters name. Shared by the lookups and the compiler that writes the index.
#pragma once

namespace engine {

// 65-90 for an ASCII letter of either case, 0 for every other byte.
int BucketLetter(unsigned char c);

// Slot 0..18277 of the word's first letters, or -1 when it starts with a non-letter.
// With twoLettersOnly the third letter is not looked at.
int BucketKey(const char* word, bool twoLettersOnly);

}  // namespace engine
