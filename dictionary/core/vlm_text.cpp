/*
 * Converts between plain and stored units, searches and cuts text by unit position, and translates
 * to and from UTF-8. The position functions take signed numbers and turn out-of-range ones into -1
 * or an empty view, so a caller can pass on a computed position unchecked. SubText returns a view
 * into its argument, which must outlive it.
 */
#include "vlm_text.h"

namespace tesra {

Text ShiftText(TextView plain) {
  Text out(plain);
  // The sum is an int and the cast wraps it: 0xFFFF gives 0x11B06, kept as 0x1B06.
  for (char16_t& unit : out) unit = static_cast<char16_t>(unit + kShiftAddend);
  return out;
}

Text UnshiftText(TextView stored) {
  Text out(stored);
  for (char16_t& unit : out) unit = static_cast<char16_t>(unit - kShiftAddend);
  return out;
}

long FindText(TextView text, TextView needle, long from) {
  if (from < 0) from = 0;
  // A start equal to the size is allowed; only an empty needle is found there.
  if (static_cast<std::size_t>(from) > text.size()) return -1;
  std::size_t at = text.find(needle, static_cast<std::size_t>(from));
  return at == TextView::npos ? -1 : static_cast<long>(at);
}

TextView SubText(TextView text, long s, long n) {
  if (n < 0) return {};
  // A negative start does not shorten the count: s = -2, n = 3 gives the first three units.
  if (s < 0) s = 0;
  if (static_cast<std::size_t>(s) >= text.size()) return {};
  return text.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(n));
}

Text Utf8ToUtf16(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    // A sequence cut off by the end of the input fails here, before its missing bytes would be
    // read.
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Smallest value each length may encode; overlong forms such as C0 80, which decodes to 0, are
    // refused.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kMin[extra < 0 ? 0 : extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(u'\uFFFD');
      // Only one byte is skipped, so a valid character right after a broken lead is kept. E2 82 at
      // the end gives two U+FFFD.
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, which splits into D83D and DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string Utf16ToUtf8(TextView text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // The increment consumes the low surrogate, so the loop does not meet it again as a lone
      // one.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace tesra
