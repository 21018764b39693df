// Seams for the tests.
//
// ReplaceFileContents: a hook that runs after the temporary file is
// written and before it replaces the target. A hook that returns false stops the
// write there, as a crash would (the temporary file is left behind).
#pragma once
#include <string>
#include <string_view>

namespace plat::detail {

using BeforeReplaceHook = bool (*)(const std::string& tempPath, const std::string& targetPath);
void SetBeforeReplaceHook(BeforeReplaceHook hook);

// The program folder for a program at `exe`: its folder, or <prefix>/share/vamber
// for a program installed in <prefix>/bin.
std::string ProgramFolderOf(std::string_view exe);

}  // namespace plat::detail
