// Windows-1256: to Unicode straight from the generated table (made from glibc
// iconv's mapping), from Unicode through iconv's named converters (never the
// process locale), which report where a text leaves the code page; and the
// character classes of the table.
#include "platform/cp1256.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>

namespace plat {
namespace {

struct CharInfo {
    std::uint16_t unicode;
    std::uint8_t flags;
    std::uint8_t upper;
    std::uint8_t lower;
};

constexpr CharInfo kTable[256] = {
#include "cp1256_table.inc"
};

// The UTF-8 bytes of each byte's character (none needs more than three).
struct Utf8Bytes {
    char b[3];
    std::uint8_t n;
};
constexpr std::array<Utf8Bytes, 256> kUtf8 = [] {
    std::array<Utf8Bytes, 256> t{};
    for (std::size_t i = 0; i < 256; ++i) {
        const std::uint16_t u = kTable[i].unicode;
        Utf8Bytes& e = t[i];
        if (u < 0x80) {
            e = {{static_cast<char>(u), 0, 0}, 1};
        } else if (u < 0x800) {
            e = {{static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F)), 0}, 2};
        } else {
            e = {{static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (u & 0x3F))},
                 3};
        }
    }
    return t;
}();

// The byte of each character below U+0700 (0: none, but for U+0000 itself),
// and the few characters above it sorted, for Cp1256ByteOf.
constexpr std::array<std::uint8_t, 0x700> kLowBytes = [] {
    std::array<std::uint8_t, 0x700> t{};
    for (std::size_t i = 1; i < 256; ++i)
        if (kTable[i].unicode < t.size()) t[kTable[i].unicode] = static_cast<std::uint8_t>(i);
    return t;
}();
struct HighByte {
    char32_t unicode;
    std::uint8_t byte;
};
constexpr std::size_t kHighCount = [] {
    std::size_t n = 0;
    for (const CharInfo& e : kTable) n += e.unicode >= kLowBytes.size();
    return n;
}();
constexpr std::array<HighByte, kHighCount> kHighBytes = [] {
    std::array<HighByte, kHighCount> t{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < 256; ++i)
        if (kTable[i].unicode >= kLowBytes.size()) t[n++] = {kTable[i].unicode, static_cast<std::uint8_t>(i)};
    std::sort(t.begin(), t.end(), [](const HighByte& a, const HighByte& b) { return a.unicode < b.unicode; });
    return t;
}();

constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// One converter per direction and thread, opened on first use: iconv_t keeps
// state, so it must not be shared between threads.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`; on failure `badAt` gets the byte offset of the first
    // input that could not be converted.
    bool run(const char* in, std::size_t inLen, std::string& out, std::size_t& badAt) {
        out.clear();
        badAt = 0;
        if (!ok()) return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
        char* src = const_cast<char*>(in);
        std::size_t left = inLen;
        char buf[1024];
        while (left > 0) {
            char* dst = buf;
            std::size_t room = sizeof buf;
            std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                badAt = static_cast<std::size_t>(src - in);
                return false;
            }
            if (r != static_cast<std::size_t>(-1) && r > 0) {
                // Irreversible conversions: something was changed rather than kept.
                badAt = static_cast<std::size_t>(src - in);
                return false;
            }
        }
        return true;
    }

  private:
    iconv_t cd_;
};

Converter& utf8ToCp1256() {
    thread_local Converter c("CP1256", "UTF-8");
    return c;
}
Converter& utf16ToCp1256() {
    thread_local Converter c("CP1256", kUtf16);
    return c;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;  // a lone surrogate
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

std::string Cp1256ToUtf8(std::string_view bytes) {
    // Straight from the table: the Arabic of every paragraph goes through here,
    // and a converter call costs more than the few bytes each character needs.
    std::string out(bytes.size() * 3, '\0');
    char* to = out.data();
    for (const unsigned char c : bytes) {
        const Utf8Bytes& u = kUtf8[c];
        to[0] = u.b[0];
        to[1] = u.b[1];
        to[2] = u.b[2];
        to += u.n;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::u16string Cp1256ToUtf16(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = kTable[static_cast<unsigned char>(bytes[i])].unicode;
    return out;
}

int Cp1256ByteOf(char32_t c) {
    if (c < kLowBytes.size()) {
        const std::uint8_t b = kLowBytes[c];
        return b != 0 || c == 0 ? b : -1;
    }
    const auto* it = std::lower_bound(kHighBytes.begin(), kHighBytes.end(), c,
                                      [](const HighByte& h, char32_t x) { return h.unicode < x; });
    return it != kHighBytes.end() && it->unicode == c ? it->byte : -1;
}

bool Utf8ToCp1256(std::string_view utf8, std::string& out, std::size_t* badAt) {
    std::size_t bad;
    bool ok = utf8ToCp1256().run(utf8.data(), utf8.size(), out, bad);
    if (!ok && badAt) *badAt = bad;
    return ok;
}

bool Utf16ToCp1256(std::u16string_view utf16, std::string& out, std::size_t* badAt) {
    std::size_t bad;
    bool ok = utf16ToCp1256().run(reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2, out, bad);
    if (!ok && badAt) *badAt = bad / 2;
    return ok;
}

namespace cp1256_detail {

namespace {
constexpr bool IsVowelMarkByte(std::size_t b) {
    return b == 0xF0 || b == 0xF1 || b == 0xF2 || b == 0xF3 || b == 0xF5 || b == 0xF6 || b == 0xFA;
}
}  // namespace

extern constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> t{};
    for (std::size_t b = 0; b < 256; ++b)
        t[b] = static_cast<std::uint8_t>((kTable[b].flags & (kAlpha | kUpper | kLower)) |
                                         (IsVowelMarkByte(b) ? kVowelMark : 0) | (b == 0xF8 ? kShadda : 0));
    return t;
}();
extern constexpr std::array<unsigned char, 256> kUpperOf = [] {
    std::array<unsigned char, 256> t{};
    for (std::size_t b = 0; b < 256; ++b) t[b] = kTable[b].upper;
    return t;
}();
extern constexpr std::array<unsigned char, 256> kLowerOf = [] {
    std::array<unsigned char, 256> t{};
    for (std::size_t b = 0; b < 256; ++b) t[b] = kTable[b].lower;
    return t;
}();

}  // namespace cp1256_detail

}  // namespace plat
