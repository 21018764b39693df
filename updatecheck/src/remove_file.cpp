#include "remove_file.h"

#include <unistd.h>

#include <cerrno>

namespace vlu {

RemoveOnExit::~RemoveOnExit() {
    if (!path_.empty()) ::unlink(path_.c_str());
}

bool RemoveFile(const std::string& path) {
    // unlink, not remove: a folder of that name is never taken away.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace vlu
