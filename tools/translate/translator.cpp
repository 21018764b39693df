#include "translator.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/cp1256.h"
#include "platform/folders.h"
#include "platform/kept_characters.h"

namespace vambertranslate {

namespace {

// The editor's result buffer, or room for twice the paragraph when that is
// more; a paragraph whose translation needs more is tried again with twice
// the room, up to 4 MB or sixteen times the paragraph.
constexpr std::size_t kFirstCapacity = 30720;
constexpr std::size_t kLargestCapacity = 4 * 1024 * 1024;
constexpr std::size_t kCapacityCeiling = 1u << 30;

// A line that is not UTF-8 is taken as Windows-1256 already.
std::string ToEngineText(const std::string& line, plat::KeptCharacters& kept) {
    std::string bytes;
    if (kept.FromUtf8(line, bytes)) return bytes;
    kept = plat::KeptCharacters();
    return line;
}

std::string TrimTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A sense as the choice may stand inflected: without its vowel marks and
// shadda, and without the alef of an accusative ending (كتاباً is كتاب), two
// texts that are one meaning read the same.
std::string MeaningKey(const std::string& text) {
    std::string bare;
    for (const char c : text)
        if (!plat::IsVowelMark1256(static_cast<unsigned char>(c)) && c != '\xF8') bare += c;
    if (bare.size() > 1 && bare.back() == '\xC7') bare.pop_back();
    return bare;
}

// One group's content (between its markers) for a reader.
std::string ReadableGroup(const std::string& content) {
    const std::size_t tail = content.rfind(',');
    if (tail == std::string::npos) return content;
    std::vector<std::string> items;
    for (std::size_t at = 0; at < tail;) {
        const std::size_t comma = content.find(',', at);
        items.push_back(TrimBlanks(content.substr(at, comma - at)));
        at = comma + 1;
    }
    if (items.empty()) return content;
    std::string others;
    std::vector<std::string> seen{MeaningKey(items[0])};
    for (std::size_t i = 1; i < items.size(); ++i) {
        const std::string bare = MeaningKey(items[i]);
        if (bare.empty() || std::find(seen.begin(), seen.end(), bare) != seen.end()) continue;
        seen.push_back(bare);
        if (!others.empty()) others += "\xA1 ";  // the Arabic comma
        others += items[i];
    }
    return others.empty() ? items[0] : items[0] + " [" + others + "]";
}

}  // namespace

std::string ReadableAlternatives(const std::string& text) {
    constexpr char kMarker = '\x1B';
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = text.find(kMarker, at);
        if (open == std::string::npos) break;
        out.append(text, at, open - at);
        const std::size_t close = text.find(kMarker, open + 1);
        // A group left open runs to the end of the text.
        const std::size_t end = close == std::string::npos ? text.size() : close;
        out += ReadableGroup(text.substr(open + 1, end - open - 1));
        at = close == std::string::npos ? text.size() : close + 1;
    }
    out.append(text, at, std::string::npos);
    return out;
}

Translator::Translator() {
    if (TD_Init(&handle_) != TD_OK) handle_ = 0;
}

Translator::~Translator() {
    if (handle_) TD_DeInit(handle_);
}

int Translator::Open(const std::string& folder) {
    if (!handle_) return TD_ERR_MEMORY;
    std::string path = folder;
    if (path.empty() || path.back() != '/') path += '/';
    return TD_Open(handle_, path.c_str(), "", 0);
}

std::string Translator::Info() {
    std::vector<char> buffer(5000, '\0');
    char* out = buffer.data();
    char paragraph[1] = {'\0'};
    uint16_t count = 0;
    if (TD_Para(handle_, paragraph, &out, static_cast<int32_t>(buffer.size()), &count, TD_PARA_INFO, "0") != TD_OK)
        return "";
    return plat::Cp1256ToUtf8(buffer.data());
}

std::string Translator::TranslateParagraph(const std::string& paragraph, bool first, const Options& options,
                                           int& result) {
    constexpr int32_t kOptionBits =
        TD_PARA_ALTERNATIVES | TD_PARA_ABBREVIATIONS | TD_PARA_PROPER_NOUNS | TD_PARA_PPREF | TD_PARA_SHADDA;
    const int32_t flags = (options.flags & kOptionBits) | (first ? TD_PARA_FIRST : 0);
    const std::size_t length = paragraph.size();
    const std::size_t largest = std::min(std::max(kLargestCapacity, 16 * length), kCapacityCeiling);
    for (std::size_t room = std::min(std::max(kFirstCapacity, 2 * length + 1024), largest);; room *= 2) {
        const auto capacity = static_cast<int32_t>(std::min(room, largest));
        // TD_Para normalises its paragraph in place, so every try gets a fresh copy.
        std::vector<char> text(paragraph.begin(), paragraph.end());
        text.push_back('\0');
        // The result buffer is kept from one paragraph to the next and not
        // cleared: TD_Para reads only what it writes there, and clearing 30 KB
        // for each short paragraph costs as much as a good part of its words.
        if (result_.size() < static_cast<std::size_t>(capacity)) result_.resize(static_cast<std::size_t>(capacity));
        char* out = result_.data();
        out[0] = '\0';
        uint16_t count = 0;
        result = TD_Para(handle_, text.data(), &out, capacity, &count, flags,
                         options.theme.c_str());
        if (result == TD_OK) {
            std::string arabic = TrimTrailingBlanks(result_.data());
            return (flags & TD_PARA_ALTERNATIVES) ? ReadableAlternatives(arabic) : arabic;
        }
        if (result != TD_ERR_BUFFER || room >= largest) return paragraph;
    }
}

int Translator::TranslateText(const std::string& text, const Options& options, std::string& output,
                              std::string& errors) {
    int failed = 0;
    bool first = true;
    std::size_t start = 0;
    int line = 0;
    auto isBlank = [](const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; };
    while (start < text.size()) {
        // One line, or with joinLines the lines up to a blank line, joined by blanks.
        std::string paragraph, lineEnd;
        const int firstLine = line + 1;
        for (;;) {
            std::size_t end = text.find('\n', start);
            const bool hasBreak = end != std::string::npos;
            if (!hasBreak) end = text.size();
            std::string piece = text.substr(start, end - start);
            lineEnd.assign(hasBreak ? 1 : 0, '\n');
            if (!piece.empty() && piece.back() == '\r') {
                piece.pop_back();
                lineEnd = "\r\n";
            }
            ++line;
            start = end + (hasBreak ? 1 : 0);
            if (!paragraph.empty()) paragraph += ' ';
            paragraph += piece;
            if (!options.joinLines || isBlank(piece) || start >= text.size()) break;
            // The next line joins unless it is blank.
            std::size_t nextEnd = text.find('\n', start);
            if (nextEnd == std::string::npos) nextEnd = text.size();
            if (isBlank(text.substr(start, nextEnd - start))) break;
        }
        std::string arabic;
        plat::KeptCharacters kept;
        if (paragraph.find('\0') != std::string::npos) {
            // The engine reads a paragraph up to its first NUL: the rest would be lost.
            ++failed;
            errors += "line " + std::to_string(firstLine) + ": not translated (it holds a NUL byte)\n";
            arabic = ToEngineText(paragraph, kept);
        } else if (!isBlank(paragraph)) {
            int result = 0;
            arabic = TranslateParagraph(ToEngineText(paragraph, kept), first, options, result);
            first = false;
            if (kept.replaced() > 0)
                errors += "line " + std::to_string(firstLine) + ": " + std::to_string(kept.replaced()) +
                          " characters that Windows-1256 lacks went to the engine as '?'\n";
            if (result != TD_OK) {
                ++failed;
                errors += "line " + std::to_string(firstLine) + ": not translated (engine result " +
                          std::to_string(result) + ")\n";
            }
        }
        output += options.cp1256Output ? kept.ToCp1256(arabic) : kept.ToUtf8(arabic);
        output += lineEnd;
    }
    return failed;
}

namespace {

// UTF-16 after its byte-order mark to UTF-8; a lone surrogate becomes U+FFFD.
bool Utf16ToUtf8(const std::string& raw, bool bigEndian, std::string& text) {
    if (raw.size() % 2 != 0) return false;
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(raw[i]), b = static_cast<unsigned char>(raw[i + 1]);
        return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };
    for (std::size_t i = 2; i < raw.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < raw.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
        plat::AppendUtf8(text, c);
    }
    return true;
}

}  // namespace

bool DecodeInput(const std::string& raw, std::string& text, std::string& error) {
    text.clear();
    const bool le = raw.size() >= 2 && raw[0] == '\xFF' && raw[1] == '\xFE';
    const bool be = raw.size() >= 2 && raw[0] == '\xFE' && raw[1] == '\xFF';
    if (le || be) {
        if (!Utf16ToUtf8(raw, be, text)) {
            error = "the UTF-16 text ends half-way through a character";
            return false;
        }
    } else if (raw.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text = raw.substr(3);
    } else {
        text = raw;
    }
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        const long line = 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(nul), '\n'));
        error = "line " + std::to_string(line) + " holds a NUL byte (not a text file?)";
        text.clear();
        return false;
    }
    return true;
}

std::string DefaultDictionaryFolder() { return plat::BundledDictionaryFolder(); }

}  // namespace vambertranslate
