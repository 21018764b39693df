// The builder's readable source: UTF-8 key=value lines, and their Windows-1256 form.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "wsd_format.h"

namespace wsdbuild {

// Every line holding "=" (blank lines and lines beginning with "#" are
// comments) as a Windows-1256 entry, sorted by letter and then by key (ASCII
// letters without regard to case). False,
// with `error` naming the line, for text that Windows-1256 cannot hold.
bool ParseSource(std::string_view utf8, std::vector<wsd::Entry>& entries, std::string& error);

// The file as a source ParseSource reads back: "# " and the display name, then
// each letter's entries in file order, in UTF-8.
bool DumpFile(const std::string& path, std::string& out, std::string& error);

}  // namespace wsdbuild
