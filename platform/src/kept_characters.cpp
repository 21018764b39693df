#include "platform/kept_characters.h"

#include <algorithm>
#include <array>

#include "platform/cp1256.h"

namespace plat {
namespace {

// Stand-in bytes. Those of a word are no letters and no word ends for the
// engine, so the word they stand in keeps together; those of a token are
// delimiters, each run of them one token the engine writes as it stands.
// Neither kind is changed by the engine's normalisation or written by it.
constexpr std::array<unsigned char, 8> kWordBytes = {0xA4, 0xA6, 0xAC, 0xAF, 0xB6, 0xB8, 0x86, 0x87};
constexpr std::array<unsigned char, 6> kTokenBytes = {0x99, 0x9B, 0xBB, 0x95, 0xB4, 0x85};

// Windows-1256 keeps ASCII as it is: most of a text needs no table.
inline int ByteOf(char32_t c) { return c < 0x80 ? static_cast<int>(c) : Cp1256ByteOf(c); }

bool IsAscii(std::string_view text) {
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

// Letters and combining marks of the Latin, Greek and Cyrillic blocks: a run of
// them belongs to the word around it.
bool IsWordCharacter(char32_t c) {
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x250 && c <= 0x36F) ||
           (c >= 0x370 && c <= 0x52F && c != 0x37E && c != 0x387) || (c >= 0x1E00 && c <= 0x1FFF);
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool DecodeUtf8(std::string_view in, std::u32string& out) {
    for (std::size_t i = 0; i < in.size();) {
        const auto b = static_cast<unsigned char>(in[i]);
        int extra;
        char32_t c;
        if (b < 0x80) {
            extra = 0;
            c = b;
        } else if (b >= 0xC2 && b < 0xE0) {
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b < 0xF0) {
            extra = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b < 0xF5) {
            extra = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        if (in.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        if ((extra == 2 && (c < 0x800 || (c >= 0xD800 && c < 0xE000))) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)))
            return false;
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

bool KeptCharacters::FromUtf8(std::string_view utf8, std::string& engineText) {
    // An ASCII line is its own engine text and holds no stand-in byte (all lie
    // above 0x80): every stand-in stays free and no run is kept.
    if (IsAscii(utf8)) {
        Reset({});
        engineText.assign(utf8);
        return true;
    }
    std::u32string text;
    text.reserve(utf8.size());
    if (!DecodeUtf8(utf8, text)) return false;
    Encode(text, engineText);
    return true;
}

std::string KeptCharacters::FromUtf16(std::u16string_view utf16) {
    std::u32string text;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        text += c;
    }
    std::string engineText;
    Encode(text, engineText);
    return engineText;
}

void KeptCharacters::Reset(const std::array<bool, 256>& used) {
    word_ = Pool{};
    token_ = Pool{};
    replaced_ = 0;
    for (const unsigned char b : kWordBytes)
        if (!used[b]) word_.free.push_back(b);
    for (const unsigned char b : kTokenBytes)
        if (!used[b]) token_.free.push_back(b);
}

void KeptCharacters::Encode(const std::u32string& text, std::string& engineText) {
    std::array<bool, 256> used{};
    for (const char32_t c : text)
        if (const int b = ByteOf(c); b >= 0) used[static_cast<std::size_t>(b)] = true;
    Reset(used);

    // The runs in text order: where each starts, how long it is, its pool and code.
    struct Run {
        std::size_t start, length;
        Pool* pool;
        std::size_t index;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.size();) {
        if (ByteOf(text[i]) >= 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool word = true;
        for (; end < text.size() && ByteOf(text[end]) < 0; ++end) word = word && IsWordCharacter(text[end]);
        const std::u32string run = text.substr(i, end - i);
        Pool& pool = word ? word_ : token_;
        const auto found = std::find(pool.runs.begin(), pool.runs.end(), run);
        const std::size_t index = static_cast<std::size_t>(found - pool.runs.begin());
        if (found == pool.runs.end()) pool.runs.push_back(run);
        runs.push_back({i, end - i, &pool, index});
        i = end;
    }
    // Enough bytes to each stand-in for every run of its pool, where that can be.
    auto capacity = [](const Pool& pool) {
        std::size_t n = pool.free.empty() ? 0 : 1;
        for (std::size_t k = 0; k < pool.width; ++k) n *= pool.free.size();
        return n;
    };
    for (Pool* pool : {&word_, &token_})
        while (pool->free.size() >= 2 && capacity(*pool) < pool->runs.size()) ++pool->width;

    engineText.clear();
    engineText.reserve(text.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (next < runs.size() && runs[next].start == i) {
            const Run& r = runs[next++];
            if (r.index < capacity(*r.pool)) {
                // The code's digits in the pool's free bytes, the highest first.
                std::string code(r.pool->width, '\0');
                std::size_t value = r.index;
                for (std::size_t k = r.pool->width; k-- > 0; value /= r.pool->free.size())
                    code[k] = static_cast<char>(r.pool->free[value % r.pool->free.size()]);
                engineText += code;
            } else {
                engineText += '?';
                ++replaced_;
            }
            i += r.length;
            continue;
        }
        engineText += static_cast<char>(ByteOf(text[i++]));
    }
}

template <class Out, class Piece, class Run>
void KeptCharacters::Decode(std::string_view engineText, Out& out, Piece piece, Run run) const {
    // Without runs no byte is a stand-in: the text is one piece.
    if (word_.runs.empty() && token_.runs.empty()) {
        piece(out, engineText);
        return;
    }
    auto digitOf = [](const Pool& pool, unsigned char b) {
        const auto it = std::find(pool.free.begin(), pool.free.end(), b);
        return it == pool.free.end() ? -1 : static_cast<int>(it - pool.free.begin());
    };
    std::size_t plain = 0;  // start of the bytes not yet written
    for (std::size_t i = 0; i < engineText.size();) {
        const auto b = static_cast<unsigned char>(engineText[i]);
        const Pool* pool = nullptr;
        for (const Pool* p : {&word_, &token_})
            if (!p->runs.empty() && digitOf(*p, b) >= 0) pool = p;
        if (pool == nullptr) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < engineText.size() && digitOf(*pool, static_cast<unsigned char>(engineText[end])) >= 0) ++end;
        piece(out, engineText.substr(plain, i - plain));
        for (; i + pool->width <= end; i += pool->width) {
            std::size_t index = 0;
            for (std::size_t k = 0; k < pool->width; ++k)
                index = index * pool->free.size() +
                        static_cast<std::size_t>(digitOf(*pool, static_cast<unsigned char>(engineText[i + k])));
            if (index < pool->runs.size())
                run(out, pool->runs[index]);
            else
                piece(out, engineText.substr(i, pool->width));
        }
        piece(out, engineText.substr(i, end - i));  // bytes too few for a code
        i = plain = end;
    }
    piece(out, engineText.substr(plain));
}

std::string KeptCharacters::ToUtf8(std::string_view engineText) const {
    if (word_.runs.empty() && token_.runs.empty()) return Cp1256ToUtf8(engineText);
    std::string out;
    Decode(
        engineText, out, [](std::string& o, std::string_view bytes) { o += Cp1256ToUtf8(bytes); },
        [](std::string& o, const std::u32string& run) {
            for (const char32_t c : run) AppendUtf8(o, c);
        });
    return out;
}

std::u16string KeptCharacters::ToUtf16(std::string_view engineText) const {
    std::u16string out;
    Decode(
        engineText, out, [](std::u16string& o, std::string_view bytes) { o += Cp1256ToUtf16(bytes); },
        [](std::u16string& o, const std::u32string& run) {
            for (const char32_t c : run) AppendUtf16(o, c);
        });
    return out;
}

std::string KeptCharacters::ToCp1256(std::string_view engineText) const {
    std::string out;
    Decode(
        engineText, out, [](std::string& o, std::string_view bytes) { o += bytes; },
        [](std::string& o, const std::u32string&) { o += '?'; });
    return out;
}

}  // namespace plat
