/*
 * Reads a number from the front of a text, leniently or strictly. The public functions skip blanks
 * and scan a signed digit run in the same way and differ in what they do next. The lenient ones
 * ignore whatever follows the number and yield 0 when there is none, while the strict one returns
 * no value for stray text, missing digits or a number out of range.
 */
#include "support/textnumber.h"

#include <limits>

namespace support {

namespace {

struct Scan {
    qsizetype pos = 0;
    bool negative = false;
    double whole = 0;  // double so that long digit runs cannot overflow
    qsizetype digits = 0;
};

Scan ScanSignedDigits(const QString& t, qsizetype from) {
    Scan s;
    s.pos = from;
    // The sign is consumed even when no digit follows, so digits, not pos, tells whether a number
    // was found.
    if (s.pos < t.size() && (t[s.pos] == u'+' || t[s.pos] == u'-')) s.negative = t[s.pos++] == u'-';
    while (s.pos < t.size() && t[s.pos] >= u'0' && t[s.pos] <= u'9') {
        s.whole = s.whole * 10 + (t[s.pos++].unicode() - u'0');
        ++s.digits;
    }
    return s;
}

qsizetype SkipBlanks(const QString& t, qsizetype pos) {
    while (pos < t.size() && (t[pos] == u' ' || t[pos] == u'\t')) ++pos;
    return pos;
}

qint16 Saturate16(double v) {
    // Clamping comes before the cast, because converting a double outside the target's range is
    // undefined: "40000" gives 32767.
    if (v > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
    if (v < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(v);
}

}  // namespace

qint16 LeadingInt16(const QString& text) {
    const Scan s = ScanSignedDigits(text, SkipBlanks(text, 0));
    return Saturate16(s.negative ? -s.whole : s.whole);
}

double LeadingDecimal(const QString& text) {
    const qsizetype start = SkipBlanks(text, 0);
    Scan s = ScanSignedDigits(text, start);
    qsizetype fraction = 0;
    if (s.pos < text.size() && text[s.pos] == u'.') {
        for (++s.pos; s.pos < text.size() && text[s.pos] >= u'0' && text[s.pos] <= u'9'; ++s.pos) ++fraction;
    }
    if (s.digits + fraction == 0) return 0;
    // The C-locale conversion of exactly the matched text keeps ".35" at the double nearest 0.35.
    return text.mid(start, s.pos - start).toDouble();
}

std::optional<qint16> StrictInt16(const QString& text) {
    const Scan s = ScanSignedDigits(text, SkipBlanks(text, 0));
    // Blanks may follow the number but nothing else: "12 " gives 12, "12x" gives nothing.
    if (s.digits == 0 || SkipBlanks(text, s.pos) != text.size()) return std::nullopt;
    const double v = s.negative ? -s.whole : s.whole;
    if (v > std::numeric_limits<qint16>::max() || v < std::numeric_limits<qint16>::min()) return std::nullopt;
    return static_cast<qint16>(v);
}

}  // namespace support
