// The dictionary's texts (UTF-16) as Qt strings and back.
#pragma once
#include <QString>

#include "vlm_text.h"

namespace tesra {

inline QString ToQString(TextView text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline Text FromQString(const QString& text) {
  return Text(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

}  // namespace tesra
