// Well-known folders and temporary files.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// Stands in for "the Windows directory": $VAMBER_CONFIG_DIR, else
// $XDG_CONFIG_HOME/vamber, else ~/.config/vamber. Created when missing. No trailing '/'.
std::string ConfigFolder();
// $VAMBER_PROGRAM_DIR when set and not empty; else the running program's folder
// in the build tree, <prefix>/share/vamber once installed. No trailing '/'.
std::string ProgramFolder();
// The bundled dictionary: <program folder>/dictionary when it holds one
// (installed), else the build tree's compiled dictionary.
std::string BundledDictionaryFolder();
// $TMPDIR or /tmp, no trailing '/'.
std::string TempFolder();
// Creates a new empty file named `prefix` + unique characters in `folder`
// (TempFolder() when empty) and returns its path; "" on failure.
std::string MakeTempFile(std::string_view prefix, std::string_view folder = "");
// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolders(std::string_view path);
// Replaces the file's contents with `bytes`: writes a temporary file in the same
// folder and renames it over the file, so a crash leaves the old file whole. A
// symbolic link keeps pointing at the (replaced) file; the old file's mode is kept.
bool ReplaceFileContents(std::string_view path, std::string_view bytes);

}  // namespace plat
