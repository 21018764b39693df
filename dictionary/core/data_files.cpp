/*
 * Reads the two stored dictionaries and cuts each into plain headwords and a data section. The
 * units read from a file are searched for markers in shifted form; headwords are unshifted at
 * once, while the data section stays as stored. LoadDictionaries runs both steps per file and
 * stops at the first failure with a page naming that file.
 */
#include "data_files.h"

#include <cstdio>
#include <memory>

#include "pages.h"

namespace tesra {

std::optional<Text> ReadStoredFile(const std::filesystem::path& path, std::size_t limit) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::string bytes(limit, '\0');
  std::size_t got = std::fread(bytes.data(), 1, limit, file.get());
  Text units(got / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    // The casts to unsigned char keep bytes from 0x80 up from being sign-extended into the other
    // half: bytes 27 06 give 0x0627.
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return units;
}

namespace {

// The text strictly between the first `start` marker and the first `end` marker.
std::optional<TextView> Section(TextView stored, TextView start, TextView end) {
  long from = FindText(stored, ShiftText(start));
  long to = FindText(stored, ShiftText(end));
  if (from < 0 || to < 0) return std::nullopt;
  long begin = from + static_cast<long>(start.size());
  return SubText(stored, begin, to - begin);
}

}  // namespace

std::optional<SplitFile> SplitStoredText(TextView stored) {
  std::optional<TextView> index = Section(stored, kIndexStart, kIndexEnd);
  std::optional<TextView> data = Section(stored, kDataStart, kDataEnd);
  if (!index || !data) return std::nullopt;
  const Text amp = ShiftText(u"&");
  const long length = static_cast<long>(index->size());
  // The first unit is skipped whatever it is; after it every headword must be
  // closed by '&', so the split below always moves forward and ends.
  if (length >= 2 && index->back() != amp[0]) return std::nullopt;
  SplitFile split;
  // With plain signs for the shifted ones, "xab&cd&" has length 7: start 1 finds '&' at 3 and
  // yields "ab", start 4 finds it at 6 and yields "cd", and start 7 ends the loop. An index of
  // fewer than two units yields no headwords and is not damaged.
  for (long start = 1; start < length - 1;) {
    long end = FindText(*index, amp, start);
    split.headwords.push_back(UnshiftText(SubText(*index, start, end - start)));
    start = end + 1;
  }
  // Copied because the section is only a view into the caller's text, which SplitFile may outlive.
  split.data = Text(*data);
  return split;
}

LoadedDictionaries LoadDictionaries(const std::filesystem::path& folder) {
  LoadedDictionaries out;
  struct Source {
    const char16_t* name;
    std::size_t limit;
    std::vector<Text>* headwords;
    Text* data;
  };
  const Source sources[] = {{kIndAraFileName, kIndAraReadLimit, &out.indonesian, &out.indAraData},
                            {kAraIndFileName, kAraIndReadLimit, &out.arabic, &out.araIndData}};
  for (const Source& source : sources) {
    std::optional<Text> stored = ReadStoredFile(folder / Utf16ToUtf8(source.name), source.limit);
    if (!stored) {
      out.page = FileMissingPage(source.name);
      return out;
    }
    std::optional<SplitFile> split = SplitStoredText(*stored);
    if (!split) {
      out.page = DamagedFilePage(source.name);
      return out;
    }
    *source.headwords = std::move(split->headwords);
    *source.data = std::move(split->data);
  }
  // Reached only after both files loaded; the early returns leave the flag at 1.
  out.errorPage = 0;
  return out;
}

}  // namespace tesra
