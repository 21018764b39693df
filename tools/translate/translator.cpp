#include "translator.h"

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
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool hasBreak = end != std::string::npos;
        if (!hasBreak) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        std::string lineEnd = hasBreak ? "\n" : "";
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.pop_back();
            lineEnd = "\r\n";
        }
        ++line;
        std::string arabic;
        if (paragraph.find_first_not_of(" \t") != std::string::npos) {
            int result = 0;
            arabic = TranslateParagraph(ToEngineText(paragraph), first, options, result);
            first = false;
            if (result != TD_OK) {
                ++failed;
                errors += "line " + std::to_string(line) + ": not translated (engine result " +
                          std::to_string(result) + ")\n";
            }
        }
        output += options.cp1256Output ? arabic : plat::Cp1256ToUtf8(arabic);
        output += lineEnd;
        start = end + (hasBreak ? 1 : 0);
    }
    return failed;
}

std::string DefaultDictionaryFolder() {
    // Installed: <prefix>/share/vamber/dictionary beside the program's data;
    // in the build tree: where the build compiled it.
    const std::string installed = plat::ProgramFolder() + "/dictionary";
    if (FILE* probe = std::fopen((installed + "/general.tbl").c_str(), "rb")) {
        std::fclose(probe);
        return installed;
    }
    return VAMBER_BUILD_DICTIONARY_DIR;
}

}  // namespace vambertranslate
