// Writer of the dictionary program's data files "IndAra.vlm" and "AraInd.vlm"
// from a readable UTF-8 source (format in README.md).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "vlm_text.h"

namespace vlm {

using tesra::Text;
using tesra::TextView;

struct Item {
  Text left;              // IndAra: Indonesian; AraInd: Arabic
  Text right;             // IndAra: Arabic; AraInd: Indonesian
  bool hasRight = true;   // AraInd only: false for an item shown whole as Arabic
  bool empty = false;     // AraInd only: an item with no text at all
};

struct Record {
  std::vector<Text> keys;
  std::vector<Item> items;
};

struct FileSource {
  std::vector<Text> index;  // headwords in file order
  std::vector<Record> records;
};

struct Source {
  FileSource indAra;
  FileSource araInd;
};

// Parses the source text. Returns false with a message naming the line when a
// line cannot be read or a text holds what the files cannot store.
bool ParseSource(std::string_view utf8, Source& out, std::string& error);

// The plain (unshifted) text of each file. False when a record has no item or
// a text cannot be stored.
bool LayOutIndAra(const FileSource& source, Text& plain, std::string& error);
bool LayOutAraInd(const FileSource& source, Text& plain, std::string& error);

// Stored bytes of a plain text: every unit shifted, little endian, no header.
std::string EncodeStored(TextView plain);

// Writes "IndAra.vlm" and "AraInd.vlm" into `folder`. Refuses a file that would
// be longer than the program reads.
bool WriteFiles(const Source& source, const std::filesystem::path& folder, std::string& error);

}  // namespace vlm
