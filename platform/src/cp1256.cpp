// Windows-1256 through glibc iconv (named converters, never the process locale)
// and the character classes of the generated table.
#include "platform/cp1256.h"

#include <iconv.h>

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

constexpr std::uint8_t kAlpha = 1, kUpper = 2, kLower = 4;

constexpr CharInfo kTable[256] = {
#include "cp1256_table.inc"
};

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

Converter& cp1256ToUtf8() {
    thread_local Converter c("UTF-8", "CP1256");
    return c;
}
Converter& cp1256ToUtf16() {
    thread_local Converter c(kUtf16, "CP1256");
    return c;
}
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
    std::string out;
    std::size_t bad;
    if (cp1256ToUtf8().run(bytes.data(), bytes.size(), out, bad)) return out;
    out.clear();
    // The generated table holds the same mapping as iconv; used when iconv is not there.
    for (unsigned char c : bytes) AppendUtf8(out, kTable[c].unicode);
    return out;
}

std::u16string Cp1256ToUtf16(std::string_view bytes) {
    std::string raw;
    std::size_t bad;
    std::u16string out;
    if (cp1256ToUtf16().run(bytes.data(), bytes.size(), raw, bad) && raw.size() % 2 == 0) {
        out.resize(raw.size() / 2);
        raw.copy(reinterpret_cast<char*>(out.data()), raw.size());
        return out;
    }
    out.clear();
    for (unsigned char c : bytes) out += static_cast<char16_t>(kTable[c].unicode);
    return out;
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

bool IsCharAlpha1256(unsigned char c) {
    return kTable[c].flags & kAlpha;
}
bool IsCharUpper1256(unsigned char c) {
    return kTable[c].flags & kUpper;
}
bool IsCharLower1256(unsigned char c) {
    return kTable[c].flags & kLower;
}
unsigned char ToUpper1256(unsigned char c) {
    return kTable[c].upper;
}
unsigned char ToLower1256(unsigned char c) {
    return kTable[c].lower;
}

bool IsVowelMark1256(unsigned char c) {
    switch (c) {
        case 0xF0:
        case 0xF1:
        case 0xF2:
        case 0xF3:
        case 0xF5:
        case 0xF6:
        case 0xFA:
            return true;
        default:
            return false;
    }
}

bool IsVowelMarkOrShadda1256(unsigned char c) {
    return c == 0xF8 || IsVowelMark1256(c);
}

}  // namespace plat
