/*
 * Turns a readable word list into two stored dictionary files in three stages. Parsing sorts lines
 * into headwords, records and items for each section; layout joins a section into one text divided
 * by signs and markers; encoding shifts that text and splits each unit into two bytes. Both
 * layouts share the index and record-head code but place their item signs differently. Texts are
 * checked while parsing, where a message can name the line, and again during layout, because a
 * Source may be filled or changed without the parser. Failures come back as false with a message
 * in `error`.
 */
#include "vlm_builder.h"

#include <fstream>
#include <set>
#include <system_error>

#include "data_files.h"

namespace vlm {

using tesra::Utf16ToUtf8;
using tesra::Utf8ToUtf16;

namespace {

// Why `text` cannot be stored in a data file, or "" when it can. The layout has
// no escapes: its signs and markers may not occur in a text, nor the one unit
// that would be stored as 0.
std::string Unstorable(TextView text) {
  for (char16_t unit : text) {
    if (unit < 0x20) return "a control character";
    if (unit == tesra::kUnstorableUnit) return "the unit U+E4F9, which cannot be stored";
    if (TextView(u"&#%^").find(unit) != TextView::npos) {
      return "the sign '" + Utf16ToUtf8(TextView(&unit, 1)) + "', which the files reserve";
    }
  }
  // Only a whole marker is refused, so a lone '<' or '>' in a text is allowed.
  for (TextView marker : {TextView(tesra::kIndexStart), TextView(tesra::kIndexEnd), TextView(tesra::kDataStart),
                          TextView(tesra::kDataEnd)}) {
    if (text.find(marker) != TextView::npos) return "the marker " + Utf16ToUtf8(marker);
  }
  return "";
}

TextView Trim(TextView text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r')) text.remove_suffix(1);
  return text;
}

// Keeps empty parts, so n separators give n + 1 parts: "buku |" yields "buku" and "". Callers rely
// on this to notice an empty key or a missing side.
std::vector<Text> SplitTrimmed(TextView text, char16_t separator) {
  std::vector<Text> parts;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find(separator, start);
    parts.emplace_back(Trim(text.substr(start, end == TextView::npos ? TextView::npos : end - start)));
    if (end == TextView::npos) return parts;
    start = end + 1;
  }
}

std::string Where(int line) { return line > 0 ? "line " + std::to_string(line) + ": " : ""; }

// Leaves `error` untouched on success. With `mayBeEmpty` false, an empty text is reported as an
// empty headword, so that setting suits keys and index words, not the sides of an item.
bool CheckText(TextView text, bool mayBeEmpty, int line, std::string& error) {
  std::string why = Unstorable(text);
  if (why.empty() && (mayBeEmpty || !text.empty())) return true;
  error = Where(line) + (why.empty() ? "an empty headword" : "the text \"" + Utf16ToUtf8(text) + "\" holds " + why);
  return false;
}

bool ParseItem(TextView line, bool araInd, int number, Item& item, std::string& error) {
  // Must come before the split: '%' is a reserved sign, so as ordinary text this line would be
  // refused.
  if (araInd && line == u"%") {
    item.empty = true;
    return true;
  }
  std::vector<Text> sides = SplitTrimmed(line, u'^');
  // "x ^ y ^ z" splits into three sides and fails in both sections; a line without '^' gives one
  // side, which only AraInd accepts.
  if (sides.size() > 2 || (!araInd && sides.size() != 2)) {
    error = Where(number) + (araInd ? "an item holds at most one '^'" : "an item is Indonesian ^ Arabic");
    return false;
  }
  item.left = sides[0];
  item.hasRight = sides.size() == 2;
  if (item.hasRight) item.right = sides[1];
  // Either side may be empty, as in "^ x". Without a '^' the right side is still the empty default
  // and passes as well.
  return CheckText(item.left, true, number, error) && CheckText(item.right, true, number, error);
}

}  // namespace

// Starts by clearing `out`, but a failure part-way leaves what was read up to then, so use the
// result only after true.
bool ParseSource(std::string_view utf8, Source& out, std::string& error) {
  out = Source();
  const Text text = Utf8ToUtf16(utf8);
  FileSource* file = nullptr;
  bool araInd = false;
  // One set per section, so a word may be a headword in both. "+" words do not enter the set: "+
  // a" followed by "= a" lists a twice.
  std::set<Text> listed[2];
  int number = 0;
  for (std::size_t start = 0; start < text.size(); ++number) {
    std::size_t end = text.find(u'\n', start);
    if (end == Text::npos) end = text.size();
    TextView line = Trim(TextView(text).substr(start, end - start));
    start = end + 1;
    const int lineNumber = number + 1;
    // Skipped lines still advance `number` through the loop header, which keeps the line numbers
    // in messages right.
    if (line.empty() || line.front() == u'#') continue;
    if (line == u"[IndAra]" || line == u"[AraInd]") {
      araInd = line == u"[AraInd]";
      // A section may be opened again later; its new lines are added to what it already holds.
      file = araInd ? &out.araInd : &out.indAra;
      continue;
    }
    if (!file) {
      error = Where(lineNumber) + "text before [IndAra] or [AraInd]";
      return false;
    }
    if (line.front() == u'=' || line.front() == u'+') {
      std::vector<Text> words = line.front() == u'='
                                    ? SplitTrimmed(line.substr(1), u'|')
                                    : std::vector<Text>{Text(Trim(line.substr(1)))};
      for (const Text& word : words) {
        if (!CheckText(word, false, lineNumber, error)) return false;
        // A record's keys are listed once; "+" lists a headword every time.
        if (line.front() == u'+' || listed[araInd].insert(word).second) file->index.push_back(word);
      }
      // A repeated key still gets a new record, though the index lists it once. A "+" line makes
      // no record, so items after it go on joining the record before it.
      if (line.front() == u'=') file->records.push_back(Record{words, {}});
      continue;
    }
    if (file->records.empty()) {
      error = Where(lineNumber) + "an item before the first \"= headword\" line";
      return false;
    }
    Item item;
    if (!ParseItem(line, araInd, lineNumber, item, error)) return false;
    file->records.back().items.push_back(std::move(item));
  }
  return true;
}

namespace {

// Replaces whatever `plain` held and leaves the data section open for the caller to fill and
// close. Each headword stands between two '&', as in "&buku&kitab&"; an empty index gets no '&' at
// all.
bool LayOutIndex(const FileSource& source, Text& plain, std::string& error) {
  plain = tesra::kIndexStart;
  if (!source.index.empty()) plain += u'&';
  for (const Text& headword : source.index) {
    if (!CheckText(headword, false, 0, error)) return false;
    plain += headword + u'&';
  }
  plain += tesra::kIndexEnd;
  plain += tesra::kDataStart;
  return true;
}

// Writes the keys as "#buku#kitab#". A record without items is caught here, since the parser
// cannot tell that none will follow.
bool LayOutHead(const Record& record, Text& plain, std::string& error) {
  if (record.keys.empty() || record.items.empty()) {
    error = "a record needs a headword and at least one item";
    return false;
  }
  plain += u'#';
  for (const Text& key : record.keys) {
    if (!CheckText(key, false, 0, error)) return false;
    plain += key + u'#';
  }
  return true;
}

}  // namespace

bool LayOutIndAra(const FileSource& source, Text& plain, std::string& error) {
  if (!LayOutIndex(source, plain, error)) return false;
  for (const Record& record : source.records) {
    if (!LayOutHead(record, plain, error)) return false;
    // One '%' opens the whole item list here, whereas the Arabic-Indonesian layout puts one before
    // each item. A record with two items reads "#buku#%a^b&c^d&".
    plain += u'%';
    for (const Item& item : record.items) {
      if (!item.hasRight || item.empty) {
        error = "an Indonesian-Arabic item needs both sides";
        return false;
      }
      if (!CheckText(item.left, true, 0, error) || !CheckText(item.right, true, 0, error)) return false;
      plain += item.left + u'^' + item.right + u'&';
    }
  }
  // Each record ends with the '&' of an "&#": the last one needs a '#' after it.
  if (!source.records.empty()) plain += u'#';
  plain += tesra::kDataEnd;
  return true;
}

bool LayOutAraInd(const FileSource& source, Text& plain, std::string& error) {
  if (!LayOutIndex(source, plain, error)) return false;
  for (const Record& record : source.records) {
    if (!LayOutHead(record, plain, error)) return false;
    for (const Item& item : record.items) {
      if (!CheckText(item.left, true, 0, error) || !CheckText(item.right, true, 0, error)) return false;
      // Because each item opens with '%' and texts cannot hold '&', "&&" cannot occur inside a
      // record. An empty item becomes "%&", and one without a right side becomes "%" + text + "&".
      plain += u'%';
      // One filler unit goes between the Arabic text and its '^'; the program drops it.
      if (!item.empty) plain += item.hasRight ? item.left + u" ^" + item.right : item.left;
      plain += u'&';
    }
    // Records are cut at "&&": this '&' and the last item's make the cut.
    plain += u'&';
  }
  plain += tesra::kDataEnd;
  return true;
}

std::string EncodeStored(TextView plain) {
  const Text stored = tesra::ShiftText(plain);
  std::string bytes;
  bytes.reserve(stored.size() * 2);
  // Splitting by value puts the low byte first whatever the byte order of the machine.
  for (char16_t unit : stored) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

// `folder` must already exist. The files are finished one after the other, so a failure on the
// second leaves the first already replaced.
bool WriteFiles(const Source& source, const std::filesystem::path& folder, std::string& error) {
  struct Output {
    const char16_t* name;
    std::size_t limit;
    bool (*layOut)(const FileSource&, Text&, std::string&);
    const FileSource* file;
  };
  const Output outputs[] = {{tesra::kIndAraFileName, tesra::kIndAraReadLimit, &LayOutIndAra, &source.indAra},
                            {tesra::kAraIndFileName, tesra::kAraIndReadLimit, &LayOutAraInd, &source.araInd}};
  for (const Output& output : outputs) {
    const std::string name = Utf16ToUtf8(output.name);
    Text plain;
    if (!output.layOut(*output.file, plain, error)) {
      error = name + ": " + error;
      return false;
    }
    const std::string bytes = EncodeStored(plain);
    // The limit counts bytes, two for each unit: 600000 units need at least 1200000 bytes. A file
    // of exactly the limit passes, and the check comes before anything is opened for this file.
    if (bytes.size() > output.limit) {
      error = name + ": " + std::to_string(bytes.size()) + " bytes, but the program reads only " +
              std::to_string(output.limit);
      return false;
    }
    // Written beside and renamed, so a failed build never leaves half a file.
    const std::filesystem::path target = folder / name;
    const std::filesystem::path partial = folder / (name + ".part");
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      // This one test covers a failed open and a failed write too, since the stream keeps its
      // error state. The enclosing block closes the file before the rename, which Windows may
      // refuse on an open file.
      if (!out.flush()) {
        error = "cannot write " + partial.string();
        return false;
      }
    }
    // With an error code the rename reports failure here instead of throwing; on success it
    // replaces an existing target.
    std::error_code failed;
    std::filesystem::rename(partial, target, failed);
    if (failed) {
      error = "cannot write " + target.string() + ": " + failed.message();
      return false;
    }
  }
  return true;
}

}  // namespace vlm
