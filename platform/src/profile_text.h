// The text of a profile file as lines, and the edits a write makes to it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat::detail {

class ProfileText {
  public:
    explicit ProfileText(std::string bytes);

    // The value of the key in the first section of that name (quotes removed); false when missing.
    bool find(std::string_view section, std::string_view key, std::string& value) const;
    std::vector<std::string> keys(std::string_view section) const;
    std::vector<std::string> sections() const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    // Deletes every line of the key in the section's first occurrence; false
    // when there was nothing to delete.
    bool eraseKey(std::string_view section, std::string_view key);
    bool eraseSection(std::string_view section);

    std::string bytes() const;

  private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string text;  // without its line ending
        std::string end;   // "\r\n", "\n" or "" for a last line without one
        Kind kind = Kind::Other;
        // Where in `text` the trimmed section name or key, and a key's trimmed
        // value, lie: every read parses the whole file, so they are not copied.
        std::size_t nameAt = 0, nameSize = 0, valueAt = 0, valueSize = 0;
        std::string_view name() const { return std::string_view(text).substr(nameAt, nameSize); }
        std::string_view value() const { return std::string_view(text).substr(valueAt, valueSize); }
    };

    static Line parse(std::string text, std::string end);
    // Index of the first header of `section`, or npos; `last` gets the index past its lines.
    std::size_t findSection(std::string_view section, std::size_t* last = nullptr) const;
    std::size_t findKey(std::size_t header, std::size_t last, std::string_view key) const;
    void insert(std::size_t at, std::string text);

    std::vector<Line> lines_;
    std::string newline_;  // the file's own line ending, for lines a write adds
};

// Whether a section name, key or value can be written without changing the file's structure.
bool ProfileNameWritable(std::string_view section, std::string_view key);
bool ProfileValueWritable(std::string_view value);

}  // namespace plat::detail
