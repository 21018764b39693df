#include "core/document_file.h"

#include <QFile>
#include <QSaveFile>

#include "core/box_text.h"
#include "core/engine_text.h"
#include "platform/cp1256.h"
#include "platform/paths.h"

namespace editor {

std::string DocumentSignature() {
    std::string s = "Al-Sorn English-Arabic Translator File";
    for (char c = 0; c <= 9; ++c) s += c;
    s += '\x1A';
    return s;
}

bool IsSrnName(const QString& path) { return path.endsWith(u".srn", Qt::CaseInsensitive); }

bool OpensAsDocument(const QString& path) {
    const QString name = QString::fromStdString(plat::FileNameOf(path.toStdString()));
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString ext = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    return ext != u"wri" && ext != u"doc" && ext != u"rtf";
}

bool ReadDocumentFile(const QString& path, QString& text, std::size_t headerSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    std::string_view body(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (IsSrnName(path) && body.starts_with(DocumentSignature()))
        body.remove_prefix(std::min<std::size_t>(body.size(), headerSize));
    if (body.ends_with(' ')) body.remove_suffix(1);
    // Every byte is a character here, NULs included: the text is not cut short.
    const std::u16string utf16 = plat::Cp1256ToUtf16(body);
    text = QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
    return true;
}

int DocumentBytes(const QString& text, std::string& bytes) {
    const QString crLf = ToCrLf(ToQtBreaks(text));
    const std::u16string_view whole(reinterpret_cast<const char16_t*>(crLf.constData()),
                                    static_cast<std::size_t>(crLf.size()));
    if (plat::Utf16ToCp1256(whole, bytes)) return 0;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(crLf.size()));
    int unmappable = 0;
    std::string one;
    for (qsizetype i = 0; i < crLf.size(); ++i) {
        qsizetype units = 1;
        if (crLf[i].isHighSurrogate() && i + 1 < crLf.size() && crLf[i + 1].isLowSurrogate()) units = 2;
        const std::u16string_view piece(reinterpret_cast<const char16_t*>(crLf.constData() + i),
                                        static_cast<std::size_t>(units));
        if (piece[0] == 0) {
            bytes += '\0';
        } else if (plat::Utf16ToCp1256(piece, one)) {
            bytes += one;
        } else {
            bytes += '?';
            ++unmappable;
        }
        i += units - 1;
    }
    return unmappable;
}

bool WriteDocumentFile(const QString& path, const QString& text, QString* error) {
    std::string body;
    DocumentBytes(text, body);
    if (IsSrnName(path)) body.insert(0, DocumentSignature() + "\r\n");
    body += ' ';
    QSaveFile file(path);
    // Unbuffered, a short write shows at the write itself; a buffered one can
    // end short at the commit without being reported, and the commit would
    // then replace the old file with a cut one.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
              file.write(body.data(), static_cast<qint64>(body.size())) == static_cast<qint64>(body.size());
    if (ok) {
        ok = file.commit();
    } else {
        file.cancelWriting();
    }
    if (!ok && error) *error = file.errorString();
    return ok;
}

}  // namespace editor
