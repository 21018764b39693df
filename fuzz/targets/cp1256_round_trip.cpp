// Drives the Windows-1256 converters. The input is taken three ways: as
// Windows-1256 bytes (every byte is defined, so the trip to UTF-8 and UTF-16 and
// back must give the same bytes), as UTF-8 and as UTF-16 text (whatever converts
// must convert back to the same text, and the failure offset must lie inside).
// The character classes are checked against each other for every input byte.
// The stand-ins for characters the code page lacks bring back every UTF-8 and
// UTF-16 text, and read any engine text back without fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/cp1256.h"
#include "platform/kept_characters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::string back;
    fuzz::Check(plat::Utf8ToCp1256(plat::Cp1256ToUtf8(bytes), back) && back == bytes, "1256 -> UTF-8 -> 1256");
    fuzz::Check(plat::Utf16ToCp1256(plat::Cp1256ToUtf16(bytes), back) && back == bytes, "1256 -> UTF-16 -> 1256");

    std::size_t badAt = 0;
    std::string out;
    if (plat::Utf8ToCp1256(bytes, out, &badAt))
        fuzz::Check(plat::Cp1256ToUtf8(out) == bytes, "UTF-8 -> 1256 -> UTF-8");
    else
        fuzz::Check(badAt < size, "UTF-8 failure offset outside the input");

    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    if (plat::Utf16ToCp1256(units, out, &badAt))
        fuzz::Check(plat::Cp1256ToUtf16(out) == units, "UTF-16 -> 1256 -> UTF-16");
    else
        fuzz::Check(badAt < units.size(), "UTF-16 failure offset outside the input");

    plat::KeptCharacters kept;
    std::string engine;
    if (kept.FromUtf8(bytes, engine)) {
        if (kept.replaced() == 0) fuzz::Check(kept.ToUtf8(engine) == bytes, "UTF-8 -> stand-ins -> UTF-8");
        kept.ToUtf8(bytes);  // the engine may write any bytes
        kept.ToCp1256(bytes);
    }
    engine = kept.FromUtf16(units);
    if (kept.replaced() == 0) fuzz::Check(kept.ToUtf16(engine) == units, "UTF-16 -> stand-ins -> UTF-16");
    kept.ToUtf16(bytes);

    for (unsigned char c : bytes) {
        if (plat::IsCharUpper1256(c)) fuzz::Check(plat::IsCharAlpha1256(c), "an upper-case letter that is no letter");
        if (plat::IsCharLower1256(c)) fuzz::Check(plat::IsCharAlpha1256(c), "a lower-case letter that is no letter");
        fuzz::Check(plat::IsCharAlpha1256(plat::ToUpper1256(c)) == plat::IsCharAlpha1256(c), "ToUpper1256 changes the class");
        if (plat::IsVowelMark1256(c)) fuzz::Check(c >= 0xF0, "a vowel mark below F0");
    }
    return 0;
}
