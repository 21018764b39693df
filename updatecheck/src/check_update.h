// One update check: download, store, read back and decode.
#pragma once
#include <functional>

#include "reply.h"
#include "vynliveupdate.h"

namespace vlu {

// vynCheckUpdate without the exception barrier.
int CheckUpdate(const char* request, const char* tempPath, const char* targetPath, UpdateProgressCallback progress);

// Hands a reply's body to the cutter, calling the tick while it waits; true
// when the whole reply arrived.
using ReplySource = std::function<bool(PieceCutter& cutter, const std::function<bool()>& tick)>;

// CheckUpdate with the download given: the reply is stored, read back and
// decoded by the same rules, whoever delivers it. A reply that ends short of
// the length it announced is a damaged download, however its transfer ended.
int CheckReply(const ReplySource& download, const char* tempPath, const char* targetPath,
               UpdateProgressCallback progress);

}  // namespace vlu
