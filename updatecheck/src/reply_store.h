// The raw reply on its way into the temporary file.
#pragma once
#include <cstdio>
#include <string_view>

#include "vynliveupdate.h"

namespace vlu {

// Takes the announced length from the first piece, reports each piece to the
// caller before storing it, and stops on a cancel, on a length no reply may
// announce, on a reply that runs past what it announced, or on a write error.
// A reply that announces nothing has only its first 100 bytes stored.
class ReplyStore {
public:
    ReplyStore(std::FILE* file, UpdateProgressCallback progress) : file_(file), progress_(progress) {}

    // The sink of the PieceCutter: false stops the transfer.
    bool OnPiece(std::string_view piece);

    bool Cancelled() const { return cancelled_; }
    bool WriteFailed() const { return writeFailed_; }
    // L: 0 until (and unless) the first piece announces it.
    long long Announced() const { return announced_; }
    long long Stored() const { return stored_; }

private:
    std::FILE* file_;
    UpdateProgressCallback progress_;
    long long pieces_ = 0;
    long long announced_ = 0;
    bool hasAnnounced_ = false;
    long long stored_ = 0;
    bool cancelled_ = false;
    bool writeFailed_ = false;
};

}  // namespace vlu
