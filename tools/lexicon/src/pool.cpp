#include "pool.h"

namespace lexc {

int PoolBuilder::Append(const std::string& text) {
    const int offset = static_cast<int>(bytes_.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
    return offset;
}

int PoolBuilder::Offset(const std::string& text) {
    const auto it = offsets_.find(text);
    if (it != offsets_.end()) return it->second;
    const int offset = Append(text);
    offsets_.emplace(text, offset);
    return offset;
}

int PoolBuilder::OffsetAligned(const std::string& text) {
    const auto fits = [](int offset) { return offset < 256 || offset % 256 == 0; };
    if (const auto it = offsets_.find(text); it != offsets_.end() && fits(it->second)) return it->second;
    if (const auto it = aligned_.find(text); it != aligned_.end()) return it->second;
    if (!fits(static_cast<int>(bytes_.size()))) {
        // The gap is filled with one unused string of '0's: an empty string here
        // would end the pool early. It is known like any other text, so that a
        // dump's pool, which lists it, compiles back to the same bytes.
        std::size_t gap = 256 - bytes_.size() % 256;
        if (gap == 1) gap += 256;
        const std::string filler(gap - 1, '0');
        offsets_.emplace(filler, Append(filler));
    }
    const int offset = Append(text);
    aligned_.emplace(text, offset);
    offsets_.emplace(text, offset);
    return offset;
}

std::vector<unsigned char> PoolBuilder::Bytes() const {
    std::vector<unsigned char> bytes = bytes_;
    bytes.push_back(0);
    return bytes;
}

}  // namespace lexc
