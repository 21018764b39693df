// The text pool of general.tbl: every FeatureString once, at offsets from the
// pool's start; offset 0 holds an empty string that no code can name, and an
// empty string ends the pool (strings added at run time go there), so no empty
// string stands anywhere else.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lexc {

class PoolBuilder {
public:
    PoolBuilder() : bytes_(1, 0) {}
    // The offset of the text, adding it on first use.
    int Offset(const std::string& text);
    // An offset below 256 or a multiple of 256 (what a code that keeps its
    // SenseList reference at position 8 can name): the text's offset when it
    // already is one, else the text placed again at the next multiple of 256.
    int OffsetAligned(const std::string& text);
    // The pool bytes, ended by the empty string.
    std::vector<unsigned char> Bytes() const;

private:
    int Append(const std::string& text);

    std::vector<unsigned char> bytes_;
    std::map<std::string, int> offsets_;
    std::map<std::string, int> aligned_;
};

}  // namespace lexc
