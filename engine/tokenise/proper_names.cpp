#include "tokenise/proper_names.h"

#include <cstdint>
#include <cstring>

#include "common/lookup_order.h"
#include "instance/engine_context.h"

namespace engine {
namespace {

constexpr std::size_t kFormLengthMax = 255;

// The bytes of the word's English text. A dictionary word's text is its
// headword, which ends with its terminator; a token's lies inside the sentence
// and is not terminated there, so its formLength bounds it (a digit token that
// took a number word's code is still such a token).
std::size_t SourceLength(const EngineContext& c, const WordRecord& w) {
    if (w.sourceText == nullptr) return 0;
    const auto* p = reinterpret_cast<const std::uint8_t*>(w.sourceText);
    const bool inImage = c.image != nullptr && p >= c.image && p < c.image + c.imageSize;
    if (w.wordSource == 0 && !inImage) return strnlen(w.sourceText, w.formLength);
    const std::size_t room = inImage ? static_cast<std::size_t>(c.image + c.imageSize - p) : kFormLengthMax;
    return strnlen(w.sourceText, room < kFormLengthMax ? room : kFormLengthMax);
}

bool SameFolded(const char* a, std::size_t n, const char* b) {
    return std::strlen(b) == n && CompareFolded(a, b, n) == 0;
}

}  // namespace

void MarkAsProperName(EngineContext& c, int word, int add) {
    if (!IsRecordIndex(word)) return;
    WordRecord& w = c.words[word];
    const std::size_t length = SourceLength(c, w);
    w.currentText = w.sourceText;
    w.formLength = static_cast<uint8_t>(length);
    w.code = c.defaultCode;
    w.features = c.defaultFeatures;
    w.grammarRecord = nullptr;
    w.readingCount = 0;
    w.flags = (w.flags & WF_POSSESSIVE) | WF_NAME | WF_CAPITAL;
    w.refIndex = 0;
    w.replacementRecord = 0;
    w.detachedRun = 0;
    w.detachedEnd = 0;
    w.alternativesHead = 0;
    w.phraseLink = 0;
    w.clauseField1 = 0;
    if (add) NameListAdd(c, word, nullptr);
}

int NameListAdd(EngineContext& c, int word, const char* text) {
    const bool byRecord = word != 0;
    if (byRecord && !IsRecordIndex(word)) return 0;
    const char* name = byRecord ? c.words[word].sourceText : text;
    if (name == nullptr) return 0;
    const std::size_t length = byRecord ? SourceLength(c, c.words[word]) : std::strlen(text);
    for (char* listed : c.nameList) {
        if (listed == nullptr) return 0;
        if (listed[0] == '\0') {
            if (length >= static_cast<std::size_t>(kNameTextSize)) return 0;
            std::memcpy(listed, name, length);
            listed[length] = '\0';
            return 1;
        }
        const std::size_t n = strnlen(listed, kNameTextSize);
        // A record matches a listed name that begins with it; a text must be the whole name.
        const bool match = byRecord ? n >= length && CompareFolded(listed, name, length) == 0
                                    : SameFolded(name, length, listed);
        if (match) return 1;
    }
    return 0;
}

int IsInNameList(const EngineContext& c, int word) {
    if (!IsRecordIndex(word) || c.words[word].sourceText == nullptr) return 0;
    const WordRecord& w = c.words[word];
    const std::size_t length = SourceLength(c, w);
    for (const char* listed : c.nameList) {
        if (listed == nullptr || listed[0] == '\0') return 0;
        if (strnlen(listed, kNameTextSize) == length && CompareFolded(listed, w.sourceText, length) == 0) return 1;
    }
    return 0;
}

}  // namespace engine
