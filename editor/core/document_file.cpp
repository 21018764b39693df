#include "core/document_file.h"

#include <QFile>

#include "core/engine_text.h"
#include "platform/cp1256.h"

namespace editor {

std::string DocumentSignature() {
    std::string s = "Al-Sorn English-Arabic Translator File";
    for (char c = 0; c <= 9; ++c) s += c;
    s += '\x1A';
    return s;
}

bool IsSrnName(const QString& path) { return path.endsWith(u".srn", Qt::CaseInsensitive); }

bool ReadDocumentFile(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    std::string_view body(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (IsSrnName(path) && body.starts_with(DocumentSignature()))
        body.remove_prefix(std::min<std::size_t>(body.size(), kDocumentHeaderSize));
    if (body.ends_with(' ')) body.remove_suffix(1);
    // Every byte is a character here, NULs included: the text is not cut short.
    const std::u16string utf16 = plat::Cp1256ToUtf16(body);
    text = QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
    return true;
}

}  // namespace editor
