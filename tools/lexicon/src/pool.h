// The text pool of general.tbl: every FeatureString once, at offsets from the
// pool's start; offset 0 holds an empty string that no code can name.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lexc {

class PoolBuilder {
public:
    // The offset of the text, adding it on first use.
    int Offset(const std::string& text);
    // The pool bytes: the empty string at 0, the texts, and the empty string that ends the pool.
    std::vector<unsigned char> Bytes() const;

private:
    std::map<std::string, int> offsets_;
    std::vector<std::string> order_;
    int size_ = 1;
};

}  // namespace lexc
