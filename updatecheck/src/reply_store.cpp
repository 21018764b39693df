#include "reply_store.h"

#include <algorithm>
#include <climits>

#include "reply.h"

namespace vlu {

bool ReplyStore::OnPiece(std::string_view piece) {
    std::string_view text = StoredPart(piece);
    if (pieces_ == 0) {
        if (std::optional<long long> length = AnnouncedLength(piece)) {
            // Refused before the caller ever sees it as a total.
            if (*length < 0 || *length > kMaxAnnounced) return false;
            announced_ = *length;
            hasAnnounced_ = true;
        }
    }
    // Only L + 100 bytes are read back: a longer reply would be cut.
    if (hasAnnounced_ && stored_ + static_cast<long long>(text.size()) > announced_ + kReadSlack) return false;
    // Without L only the first 100 bytes are read back: the rest is still
    // received, so that the transfer is seen whole, but never stored.
    if (!hasAnnounced_) text = text.substr(0, static_cast<std::size_t>(std::max(0LL, kReadSlack - stored_)));
    ++pieces_;
    if (!Ask()) return false;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        writeFailed_ = true;
        return false;
    }
    stored_ += static_cast<long long>(text.size());
    return true;
}

bool ReplyStore::OnTick() {
    if (Clock::now() - lastAsked_ < kAskAgainAfter) return true;
    return Ask();
}

bool ReplyStore::Ask() {
    lastAsked_ = Clock::now();
    // A reply of many short lines could carry the count past what an int holds.
    int done = static_cast<int>(std::min<long long>(pieces_ * kPieceStep, INT_MAX));
    if (progress_ && progress_(done, static_cast<int>(announced_)) == -1) {
        cancelled_ = true;
        return false;
    }
    return true;
}

}  // namespace vlu
