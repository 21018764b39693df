#include "core/engine_text.h"

#include <QHash>
#include <cstring>

#include "platform/cp1256.h"
#include "platform/kept_characters.h"

namespace editor {
namespace {

// Every byte of Windows-1256 decodes to its own character, so the inverse of
// the decoder is exact.
const QHash<char32_t, char>& EncodeTable() {
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> t;
        // Byte 0 is left out, so ToEngineText has to pass NUL through by itself.
        for (int b = 1; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const std::u16string one = plat::Cp1256ToUtf16(std::string_view(&byte, 1));
            if (one.size() == 1) t.insert(one[0], byte);
        }
        return t;
    }();
    return table;
}

// The bytes that stand for a character Windows-1256 lacks.
std::string Substitute(char32_t c) {
    const auto& table = EncodeTable();
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    std::string out;
    for (const char32_t d : decomposed.toUcs4()) {
        const auto it = table.constFind(d);
        if (it != table.constEnd()) {
            out += *it;
        } else if (!QChar::isMark(d)) {
            // One part that neither fits nor is a mark gives up the whole character: U+2153
            // decomposes to 1, U+2044 and 3, and U+2044 makes the result a single '?' rather than
            // "13".
            return "?";
        }
    }
    return out.empty() ? "?" : out;
}

}  // namespace

std::string ToEngineText(QStringView text, int* replaced) {
    const auto& table = EncodeTable();
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c == 0) {
            out += '\0';
            continue;
        }
        // A valid pair is joined first, so that an emoji is looked up and counted once, not as two
        // halves.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const auto it = table.constFind(c);
        if (it != table.constEnd()) {
            out += *it;
        } else {
            out += Substitute(c);
            ++count;
        }
    }
    if (replaced) *replaced = count;
    return out;
}

std::string ToEngineParagraph(QStringView text, plat::KeptCharacters& kept) {
    return kept.FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())));
}

QString FromEngineParagraph(const plat::KeptCharacters& kept, const char* bytes, std::size_t size) {
    // The search is bounded by size, since a buffer the engine filled completely has no NUL.
    const void* nul = std::memchr(bytes, 0, size);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : size;
    const std::u16string text = kept.ToUtf16(std::string_view(bytes, length));
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

QString FromEngineText(const char* bytes, std::size_t size) {
    const void* nul = std::memchr(bytes, 0, size);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : size;
    const std::u16string text = plat::Cp1256ToUtf16(std::string_view(bytes, length));
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

QString FromEngineText(std::string_view bytes) { return FromEngineText(bytes.data(), bytes.size()); }

QString FromEngineCodes(std::initializer_list<int> codes) {
    std::string bytes;
    for (const int c : codes) bytes += static_cast<char>(c);
    return FromEngineText(bytes);
}

}  // namespace editor
