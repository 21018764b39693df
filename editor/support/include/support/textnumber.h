// Numbers read from settings text.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace support {

// The leading number of the text, after leading blanks: an optional sign and
// digits ("12abc" gives 12, "" and "abc" give 0). Saturated to 16 bits.
qint16 LeadingInt16(const QString& text);
// The same with an optional decimal part (".35" gives 0.35).
double LeadingDecimal(const QString& text);
// A whole number and nothing else (blanks around it allowed) that fits 16 bits;
// nothing otherwise.
std::optional<qint16> StrictInt16(const QString& text);

}  // namespace support
