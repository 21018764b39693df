#include "translator.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/cp1256.h"
#include "platform/folders.h"

namespace vambertranslate {

namespace {

// The editor's result buffer; a paragraph whose translation needs more is
// tried again with more room.
constexpr int32_t kFirstCapacity = 30720;
constexpr int32_t kLargestCapacity = 4 * 1024 * 1024;

std::string ToEngineText(const std::string& line) {
    std::string bytes;
    if (plat::Utf8ToCp1256(line, bytes)) return bytes;
    return line;  // not UTF-8 that Windows-1256 can hold: taken as Windows-1256 already
}

std::string TrimTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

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
    for (int32_t capacity = kFirstCapacity;; capacity *= 2) {
        // TD_Para normalises its paragraph in place, so every try gets a fresh copy.
        std::vector<char> text(paragraph.begin(), paragraph.end());
        text.push_back('\0');
        std::vector<char> buffer(static_cast<std::size_t>(capacity), '\0');
        char* out = buffer.data();
        uint16_t count = 0;
        result = TD_Para(handle_, text.data(), &out, capacity, &count, flags,
                         options.theme.c_str());
        if (result == TD_OK) return TrimTrailingBlanks(buffer.data());
        if (result != TD_ERR_BUFFER || capacity >= kLargestCapacity) return paragraph;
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
        if (paragraph.find('\0') != std::string::npos) {
            // The engine reads a paragraph up to its first NUL: the rest would be lost.
            ++failed;
            errors += "line " + std::to_string(firstLine) + ": not translated (it holds a NUL byte)\n";
            arabic = paragraph;
        } else if (!isBlank(paragraph)) {
            int result = 0;
            arabic = TranslateParagraph(ToEngineText(paragraph), first, options, result);
            first = false;
            if (result != TD_OK) {
                ++failed;
                errors += "line " + std::to_string(firstLine) + ": not translated (engine result " +
                          std::to_string(result) + ")\n";
            }
        }
        output += options.cp1256Output ? arabic : plat::Cp1256ToUtf8(arabic);
        output += lineEnd;
    }
    return failed;
}

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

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
        AppendUtf8(text, c);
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
