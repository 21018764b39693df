#include "pool.h"

namespace lexc {

int PoolBuilder::Offset(const std::string& text) {
    const auto it = offsets_.find(text);
    if (it != offsets_.end()) return it->second;
    const int offset = size_;
    offsets_.emplace(text, offset);
    order_.push_back(text);
    size_ += static_cast<int>(text.size()) + 1;
    return offset;
}

std::vector<unsigned char> PoolBuilder::Bytes() const {
    std::vector<unsigned char> bytes(1, 0);
    for (const std::string& text : order_) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    }
    bytes.push_back(0);
    return bytes;
}

}  // namespace lexc
