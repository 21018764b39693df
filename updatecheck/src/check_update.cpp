#include "check_update.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "download.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "reply.h"
#include "reply_store.h"
#include "remove_file.h"

namespace vlu {

namespace {

// The first L + 100 bytes of the stored reply (no more were stored when the
// reply announced L). -100 when the file cannot be read, or reads back
// shorter than it was written.
int ReadBack(const std::string& tempPath, const ReplyStore& store, std::string& text) {
    long long want = std::min(store.Announced() + kReadSlack, store.Stored());
    text.resize(static_cast<std::size_t>(want));  // bad_alloc becomes -102 at the boundary
    std::FILE* in = std::fopen(tempPath.c_str(), "rb");
    if (!in) return VYN_UPDATE_NOT_READ;
    bool failed = std::fread(text.data(), 1, text.size(), in) != text.size() || std::ferror(in) != 0;
    std::fclose(in);
    return failed ? VYN_UPDATE_NOT_READ : 0;
}

// A file reply: its bytes go to the target only when every group decoded.
int DecodeReply(const std::string& text, const char* targetPath) {
    std::string bytes;
    switch (DecodeGroups(text, bytes)) {
        case DecodeStatus::NoGroups:
            return VYN_UPDATE_RECEIVED;  // nothing to write; the caller finds no target file
        case DecodeStatus::Incomplete:
            return VYN_UPDATE_FAILED;
        case DecodeStatus::Whole:
            break;
    }
    // Written whole or not at all. When the target cannot be written the
    // result stays 0 and no target file exists, which the caller tells apart.
    if (targetPath && *targetPath) plat::ReplaceFileContents(plat::ToNativePath(targetPath), bytes);
    return VYN_UPDATE_RECEIVED;
}

}  // namespace

int CheckUpdate(const char* request, const char* tempPath, const char* targetPath, UpdateProgressCallback progress) {
    return CheckReply([request](PieceCutter& cutter, const std::function<bool()>& tick) {
                          return request && DownloadReply(request, cutter, {}, tick);
                      },
                      tempPath, targetPath, progress);
}

int CheckReply(const ReplySource& download, const char* tempPath, const char* targetPath,
               UpdateProgressCallback progress) {
    // A target left by an earlier call must never read as received now.
    if (targetPath && *targetPath && !RemoveFile(plat::ToNativePath(targetPath))) return VYN_UPDATE_FAILED;
    if (!tempPath || !*tempPath) return VYN_UPDATE_NOT_READ;
    std::string temp = plat::ToNativePath(tempPath);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(temp.c_str(), "wb"), std::fclose);
    if (!out) return VYN_UPDATE_NOT_READ;
    RemoveOnExit removeTemp(temp);

    ReplyStore store(out.get(), progress);
    PieceCutter cutter([&store](std::string_view piece) { return store.OnPiece(piece); });
    bool whole = download(cutter, [&store] { return store.OnTick(); });
    bool closed = std::fclose(out.release()) == 0;
    if (store.Cancelled()) return VYN_UPDATE_FAILED;
    if (store.WriteFailed() || !closed) return VYN_UPDATE_NOT_READ;
    if (!whole) return VYN_UPDATE_FAILED;
    // The framing of a reply cut between two groups can look whole (a length
    // header that matches the cut body, or a body ended by the connection):
    // the length the reply announced tells. It is compared with the body as
    // sent, so that a server that counts its carriage returns is not refused.
    if (cutter.Fed() < store.Announced()) return VYN_UPDATE_FAILED;

    std::string text;
    if (int failed = ReadBack(temp, store, text)) return failed;
    if (text.size() >= kFileReplyFrom) return DecodeReply(text, targetPath);
    if (text.size() >= kCodeReplyBelow) return VYN_UPDATE_SHORT;
    int code = CodeReplyValue(text);
    return code == 0 ? VYN_UPDATE_NO_CODE : code;
}

}  // namespace vlu
