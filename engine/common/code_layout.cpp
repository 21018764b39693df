/*
 * Reads and writes the packed fields of an entry's code: hex numbers, a two-character count, and
 * the references to a feature and a sense list. EncodeReferences writes a layout byte, the feature
 * bytes and the sense bytes; DecodeSenseListRef uses the same layout byte to find and rebuild the
 * sense offset. The code is a zero-terminated string, so zero bytes are left out and the layout
 * byte records which ones. The readers answer -1 for a field that is absent or malformed.
 */
#include "common/code_layout.h"

namespace engine {
namespace {

// The tens name the zero-byte pattern and the units the feature width, so Low with width 2 is 32.
uint8_t WidthCode(SenseZeroBytes pattern, int featureWidth) {
    switch (pattern) {
        case SenseZeroBytes::None:
            return uint8_t(featureWidth);
        case SenseZeroBytes::TwoLow:
            return uint8_t(10 + featureWidth);
        case SenseZeroBytes::LowAndHigh:
            return uint8_t(20 + featureWidth);
        case SenseZeroBytes::Low:
            return uint8_t(30 + featureWidth);
        case SenseZeroBytes::Middle:
            return uint8_t(40 + featureWidth);
    }
    return 0;
}

// Reads count digits, stopping at the first invalid one (a terminator is
// invalid, so nothing past it is read).
int HexDigitsValue(const char* text, int count, int limit) {
    if (text == nullptr) return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int d = HexDigitValue(text[i]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value > limit ? -1 : value;
}

}  // namespace

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Lower-case hex letters are refused like any other character.
    return -1;
}

int HexByteValue(const char* text, int limit) {
    return HexDigitsValue(text, 2, limit);
}
int HexShortValue(const char* text, int limit) {
    return HexDigitsValue(text, 4, limit);
}
int32_t HexCode24(const char* text) {
    return HexDigitsValue(text, 6, 0xFFFFFF);
}

// The tail counts only when its flag bit is set and the code ends right after the digits; the
// length is checked first, so the later reads stay inside the string.
int32_t EntryTailOffset(const char* code) {
    if (code == nullptr || !CodeReaches(code, kEntryTailPos + kEntryTailDigits)) return -1;
    if (!(static_cast<uint8_t>(code[5]) & kCodeFlagEntryTail)) return -1;
    if (code[kEntryTailPos + kEntryTailDigits] != '\0') return -1;
    return HexCode24(code + kEntryTailPos);
}

int32_t DecodeSenseListRef(const char* code) {
    const auto* c = reinterpret_cast<const uint8_t*>(code);
    if (c == nullptr || c[0] == '-' || !CodeReaches(code, 6)) return -1;
    const ReferenceLayout layout = ReferenceLayoutOf(c[6]);
    if (layout.featureWidth == 0) return -1;
    const int start = SenseRefStart(layout.featureWidth);
    // The last FeatureString byte and the first SenseList byte must both be there.
    if (!CodeReaches(code, start + 1)) return -1;
    const int32_t b0 = c[start];
    const int32_t b1 = c[start + 1];
    // A zero b1 may be the terminator, and then the byte after it must not be read.
    const int32_t b2 = b1 != 0 ? c[start + 2] : 0;
    int32_t offset = 0;
    switch (layout.zeroBytes) {
        case SenseZeroBytes::None:
            offset = b0 + 256 * b1 + 65536 * b2;
            break;
        case SenseZeroBytes::TwoLow:
            offset = 65536 * b0;
            break;
        case SenseZeroBytes::LowAndHigh:
            offset = 256 * b0;
            break;
        case SenseZeroBytes::Low:
            offset = 256 * b0 + 65536 * b1;
            break;
        case SenseZeroBytes::Middle:
            offset = b0 + 65536 * b1;
            break;
    }
    // Offset 0 has no non-zero byte to store, so the encoder writes this reserved value for it and
    // it is turned back here.
    return offset == kUnencodableSenseOffset ? 0 : offset;
}

bool EncodeHomographCount(int value, char* first, char* second) {
    if (value < 0 || value >= 64 * 64) return false;
    // Digits from 10 on run straight through the character codes from 'A', past 'Z': 700 is 10 *
    // 64 + 60 and becomes "As". The largest count is 4095.
    const auto digit = [](int v) { return char(v < 10 ? '0' + v : v + 55); };
    *first = digit(value / 64);
    *second = digit(value % 64);
    return true;
}

// Each refusal comes before the write to out, so a false result leaves the caller's string as it
// was.
bool EncodeReferences(int32_t feature, int32_t senses, bool twoByteSenseRef, std::string* out) {
    if (feature < 1 || feature > 0xFFFF) return false;
    int width = 0;
    std::string featureBytes;
    if (feature < 256) {
        width = 1;
        featureBytes = {char(feature)};
    } else if ((feature & 0xFF) == 0) {
        // Width 3 stands for a feature whose low byte is zero, and still stores one byte: 0x0300
        // is kept as 0x03.
        width = 3;
        featureBytes = {char(feature >> 8)};
    } else {
        width = 2;
        featureBytes = {char(feature & 0xFF), char(feature >> 8)};
    }
    // -1 means no sense list: only the layout byte and the feature are written, which cannot fill
    // a two-byte reference.
    if (senses == -1) {
        if (twoByteSenseRef) return false;
        *out = std::string(1, char(WidthCode(SenseZeroBytes::None, width))) + featureBytes;
        return true;
    }
    if (senses < 0 || senses >= kSenseOffsetLimit || senses == kUnencodableSenseOffset) return false;
    if (twoByteSenseRef && width == 2) return false;  // the reference would start at position 9
    const uint8_t b0 = uint8_t(senses), b1 = uint8_t(senses >> 8), b2 = uint8_t(senses >> 16);
    constexpr char kFiller = '0';  // read by no pattern that takes one byte
    SenseZeroBytes pattern = SenseZeroBytes::None;
    std::string senseBytes;
    if (b0 == 0 && b1 == 0 && b2 != 0) {
        pattern = SenseZeroBytes::TwoLow;
        senseBytes = {char(b2)};
    } else if (b0 == 0 && b1 != 0 && b2 == 0) {
        pattern = SenseZeroBytes::LowAndHigh;
        senseBytes = {char(b1)};
    } else if (b0 == 0 && b1 != 0 && b2 != 0) {
        pattern = SenseZeroBytes::Low;
        senseBytes = {char(b1), char(b2)};
    } else if (b0 != 0 && b1 == 0 && b2 != 0) {
        pattern = SenseZeroBytes::Middle;
        senseBytes = {char(b0), char(b2)};
    } else if (twoByteSenseRef) {
        return false;  // the bytes as they are would run into the grammar index
    } else if (senses == 0) {
        senseBytes = {char(kUnencodableSenseOffset)};
    } else {
        senseBytes = {char(b0)};
        // Here b1 is zero only if b2 is too, so just trailing zeros are dropped and the decoder
        // takes the terminator as the end.
        if (b1 != 0 || b2 != 0) senseBytes += char(b1);
        if (b2 != 0) senseBytes += char(b2);
    }
    if (twoByteSenseRef && senseBytes.size() == 1) senseBytes += kFiller;
    *out = std::string(1, char(WidthCode(pattern, width))) + featureBytes + senseBytes;
    // Feature 0x0102 with senses 0x0300 gives 22, 0x02, 0x01, 0x03: 20 for LowAndHigh plus width
    // 2, then the feature low byte first, then the one sense byte.
    return true;
}

}  // namespace engine
