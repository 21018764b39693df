#include "pages.h"

namespace tesra {

Text EscapeHtml(TextView text) {
  Text out;
  out.reserve(text.size());
  for (char16_t unit : text) {
    switch (unit) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'"': out += u"&quot;"; break;
      case u'\'': out += u"&#39;"; break;
      default: out.push_back(unit);
    }
  }
  return out;
}

Text WelcomePage() {
  return u"<HTML dir=ltr><HEAD></HEAD><body><div align=center><b>Kamus Al Tesra</b><br>Versi 1.0<br>"
         u"<span style='font-size:14'>www.vamber.example/tesra</div></body></HTML>";
}

Text IndonesianNotFoundPage(TextView keyword) {
  return u"<HTML dir><HEAD></HEAD><body><div align=center>Kata <u><b>" + EscapeHtml(keyword) +
         u"</b></u> tidak ditemukan dalam database<br></div></body></HTML>";
}

Text ArabicNotFoundPage(TextView keyword) {
  return u"<HTML dir=ltr><HEAD></HEAD><body><div align=center>Kata <u><b>" + EscapeHtml(keyword) +
         u"</b></u> tidak ditemukan dalam database</div></body></HTML>";
}

Text FileMissingPage(TextView fileName) {
  return u"<HTML><body>File <b>" + EscapeHtml(fileName) + u"</b> tidak ditemukan</body></HTML>";
}

Text DamagedFilePage(TextView fileName) {
  return u"<HTML><body>File <b>" + EscapeHtml(fileName) + u"</b> rusak: isinya tidak dapat dibaca</body></HTML>";
}

namespace {

// The font texts go into a CSS declaration inside a quoted attribute: a size is
// kept only when it is a plain number, a face loses every sign that could end
// the string, the declaration or the attribute.
Text CssSize(TextView size) {
  for (char16_t unit : size) {
    if ((unit < u'0' || unit > u'9') && unit != u'.') return Text();
  }
  return Text(size);
}

Text CssFace(TextView face) {
  Text out;
  for (char16_t unit : face) {
    if (unit < 0x20 || TextView(u"\"'<>&;\\{}").find(unit) != TextView::npos) continue;
    out.push_back(unit);
  }
  return out;
}

enum class Side { kLtr, kRtl, kRtlWide };

// One table cell around the escaped `text`; `colspan` makes it span both columns.
Text Cell(bool opensRow, Side side, const ResultFont& font, TextView text, bool colspan, bool closesRow) {
  Text cell = opensRow ? u"<tr>" : u"";
  cell += colspan ? u"<td colspan=\"2\" valign=top><p " : u"<td valign=top><p ";
  switch (side) {
    case Side::kLtr: cell += u"dir=LTR style='margin-left:5pt;text-indent:-5pt'"; break;
    case Side::kRtl: cell += u"dir=RTL style='margin-right:5pt;text-indent:-5pt'"; break;
    case Side::kRtlWide: cell += u" dir=RTL style='margin-right:5pt;text-indent:-5pt'"; break;
  }
  cell += u"><span style='font-size:" + CssSize(font.size) + u"pt;font-family:\"" + CssFace(font.face) + u"\"'>";
  cell += EscapeHtml(text);
  cell += closesRow ? u"</span></p></td></tr>" : u"</span></p></td>";
  return cell;
}

struct Signs {
  Text amp = ShiftText(u"&");
  Text hash = ShiftText(u"#");
  Text percent = ShiftText(u"%");
  Text caret = ShiftText(u"^");
  Text indAraBoundary = ShiftText(u"&#");
  Text araIndBoundary = ShiftText(u"&&");
};

const Signs& StoredSigns() {
  static const Signs signs;
  return signs;
}

// Calls `take(record)` for every record of `data` that holds "#headword#";
// records end with the first unit of each `boundary`. Stops at the first
// record that `take` refuses.
template <typename Take>
bool ForEachRecordOf(TextView data, TextView headword, TextView boundary, Take take) {
  const Signs& signs = StoredSigns();
  const Text key = signs.hash + ShiftText(headword) + signs.hash;
  for (long t = 0;;) {
    long c = FindText(data, boundary, t);
    TextView record = SubText(data, t, c - t + 1);
    if (FindText(record, key) >= 0 && !take(record)) return false;
    if (c < 0) return true;
    t = c + 1;
  }
}

}  // namespace

std::optional<Text> BuildIndAraPage(TextView storedData, TextView headword, const ResultFonts& fonts) {
  const Signs& signs = StoredSigns();
  Text gathered;
  bool sound = ForEachRecordOf(storedData, headword, signs.indAraBoundary, [&](TextView record) {
    long head = FindText(record, signs.percent);
    if (head < 0) return false;  // a record without '%' has no body
    gathered += record.substr(static_cast<std::size_t>(head) + 1);
    return true;
  });
  if (!sound) return std::nullopt;
  Text rows;
  const long length = static_cast<long>(gathered.size());
  for (long t = 0; t < length - 1;) {
    long n = FindText(gathered, signs.amp, t);
    long p = FindText(gathered, signs.caret, t);
    if (n < 0 || p < 0 || p > n) return std::nullopt;  // an item needs its '^' before its '&'
    Text indonesian = UnshiftText(SubText(gathered, t, p - t));
    Text arabic = UnshiftText(SubText(gathered, p + 1, n - p - 1));
    t = n + 1;
    if (arabic.empty()) continue;
    bool arabicOnly = indonesian.empty();
    rows += Cell(true, Side::kLtr, fonts.indonesian, indonesian, false, false);
    rows += Cell(false, Side::kRtl, fonts.arabic, arabic, arabicOnly, true);
    if (arabicOnly) rows += u"</tr>";
  }
  return u"<html><body><table dir=ltr border=0 width=99% cellspacing=0>" + rows + u"</table></body></html>";
}

std::optional<Text> BuildAraIndPage(TextView storedData, TextView headword, const ResultFonts& fonts) {
  const Signs& signs = StoredSigns();
  Text gathered;
  bool sound = ForEachRecordOf(storedData, headword, signs.araIndBoundary, [&](TextView record) {
    // A record needs an item, and nothing may follow its last item: the items
    // loop below would otherwise go back to the start and never end.
    std::size_t last = record.rfind(signs.percent);
    if (last == TextView::npos || record.find(signs.amp, last) != record.size() - 1) return false;
    gathered += record;
    return true;
  });
  if (!sound) return std::nullopt;
  Text rows;
  const long length = static_cast<long>(gathered.size());
  for (long t = 0; t < length - 1;) {
    long item = FindText(gathered, signs.percent, t);
    long e = item < 0 ? -1 : FindText(gathered, signs.amp, item + 1);
    if (e < 0) return std::nullopt;
    TextView text = SubText(gathered, item + 1, e - item - 1);
    t = e + 1;
    Text arabic, indonesian;
    bool arabicOnly = false;
    long p = FindText(text, signs.caret);
    if (text.empty()) {
    } else if (p < 0) {
      arabic = UnshiftText(text);
      arabicOnly = true;
    } else {
      arabic = UnshiftText(SubText(text, 0, p - 1));  // the unit before '^' is a filler
      indonesian = UnshiftText(SubText(text, p + 1, static_cast<long>(text.size())));
    }
    rows += Cell(true, Side::kRtlWide, fonts.arabic, arabic, arabicOnly, false);
    if (arabicOnly) rows += u"</tr>";
    rows += Cell(false, Side::kLtr, fonts.indonesian, indonesian, false, true);
  }
  return u"<html dir=rtl><body><table border=0 width=99% cellspacing=0>" + rows + u"</table></body></html>";
}

}  // namespace tesra
