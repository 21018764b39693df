// Test seam of ReplaceFileContents: a hook that runs after the temporary file is
// written and before it replaces the target. A hook that returns false stops the
// write there, as a crash would (the temporary file is left behind).
#pragma once
#include <string>

namespace plat::detail {

using BeforeReplaceHook = bool (*)(const std::string& tempPath, const std::string& targetPath);
void SetBeforeReplaceHook(BeforeReplaceHook hook);

}  // namespace plat::detail
