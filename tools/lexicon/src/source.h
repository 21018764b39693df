// The readable source of a dictionary: UTF-8 text files of [section] blocks.
//
//   # a comment line
//   [info]          free text, lines joined with CR LF
//   [settings]      name<TAB>value (poolAdjust)
//   [pool]          one feature string a line
//   [strings]       the image's numbered strings, one a line
//   [verb-patterns] Arabic verb beginning<TAB>two digits: the mit.tbl record of
//                   a user verb whose translation begins so
//   [general.dat]   key<TAB>value
//   [mit]           record-number<TAB>field<TAB>field... (up to four fields)
//   [wit] [bit] [hit]  search<TAB>replacement
//
// A section may appear in several files or several times; its lines are taken
// in file order. Texts are converted to Windows-1256.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lexc {

struct SourceLine {
    std::string file;
    int number = 0;
    std::string text;  // Windows-1256
};

struct Source {
    std::map<std::string, std::vector<SourceLine>> sections;
    bool Has(const std::string& name) const { return sections.count(name) != 0; }
    const std::vector<SourceLine>& Lines(const std::string& name) const;
};

class Diagnostics {
public:
    void Error(const SourceLine& where, const std::string& message);
    void Error(const std::string& message);
    bool Ok() const { return errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
};

// Reads the files, and every *.lex file below each folder named, in name order.
bool ReadSources(const std::vector<std::string>& inputs, Source& source, Diagnostics& diagnostics);

// The parts of text between separators (one part when there is none).
std::vector<std::string> Split(const std::string& text, char separator);
// The line's TAB-separated fields.
inline std::vector<std::string> SplitFields(const std::string& text) { return Split(text, '\t'); }

}  // namespace lexc
