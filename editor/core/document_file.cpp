/*
 * Turns file bytes into text and back. Reading picks the decoder from the name and the leading
 * bytes, then takes off one trailing blank; writing picks the form from the name alone and puts
 * that blank on. ReadDocumentFile and WriteDocumentFile are therefore a pair, and a change to one
 * side needs its match in the other. The line break a read reports can be handed to the write,
 * which first brings the text's own breaks to one form.
 */
#include "core/document_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <optional>

#include "core/box_text.h"
#include "core/engine_text.h"
#include "platform/cp1256.h"
#include "platform/paths.h"

namespace editor {

namespace {

// Every byte is a character here, NULs included: the text is not cut short.
QString FromCp1256(std::string_view bytes) {
    const std::u16string utf16 = plat::Cp1256ToUtf16(bytes);
    return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

// Bytes decoded in `encoding`, a byte-order mark at their start dropped.
// `valid` says whether they were text in it; each bad sequence reads as U+FFFD.
QString Decoded(std::string_view bytes, QStringConverter::Encoding encoding, bool* valid = nullptr) {
    // Stateless makes a sequence cut off at the end of the bytes an error too, so that such a file
    // is not taken for UTF-8.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (valid) *valid = !decoder.hasError();
    return text;
}

LineBreak FirstLineBreak(QStringView text) {
    const qsizetype at = text.indexOf(u'\n');
    // With no LF, at is -1 and the answer is Lf; the test for more than 0 also keeps an LF in
    // first place from reading before the text.
    return at > 0 && text[at - 1] == u'\r' ? LineBreak::CrLf : LineBreak::Lf;
}

QString DecodeDocument(const QString& path, std::string_view body, std::size_t headerSize, LineBreak* lineBreak) {
    const bool srn = IsSrnName(path) && body.starts_with(DocumentSignature());
    // A file of only the 49 signature bytes is shorter than the default 51; the bound keeps
    // remove_prefix within the body.
    if (srn) body.remove_prefix(std::min<std::size_t>(body.size(), headerSize));
    QString text;
    if (srn) {
        text = FromCp1256(body);
    } else if (body.starts_with("\xFF\xFE") || body.starts_with("\xFE\xFF")) {
        text = Decoded(body, body[0] == '\xFF' ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    } else {
        bool utf8 = false;
        text = Decoded(body, QStringConverter::Utf8, &utf8);
        // UTF-8 is tried first because it can fail; Windows-1256 takes any bytes, so no further
        // choice could follow it.
        if (!utf8) text = FromCp1256(body);
    }
    if (text.endsWith(u' ')) text.chop(1);
    if (lineBreak) *lineBreak = srn ? LineBreak::CrLf : FirstLineBreak(text);
    return text;
}

}  // namespace

std::string DocumentSignature() {
    std::string s = "Al-Sorn English-Arabic Translator File";
    // These bytes start with a NUL, so the signature has to be handled by its length, never as a C
    // string. 38 characters, these 10 and the last one make 49.
    for (char c = 0; c <= 9; ++c) s += c;
    s += '\x1A';
    return s;
}

bool IsSrnName(const QString& path) { return path.endsWith(u".srn", Qt::CaseInsensitive); }

bool OpensAsDocument(const QString& path) {
    const QString name = QString::fromStdString(plat::FileNameOf(path.toStdString()));
    const qsizetype dot = name.lastIndexOf(u'.');
    // "notes.DOC" gives "doc" and is refused; "a.doc.txt" gives "txt" and opens, as does a name
    // without a full stop.
    const QString ext = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    return ext != u"wri" && ext != u"doc" && ext != u"rtf";
}

bool ReadDocumentFile(const QString& path, QString& text, std::size_t headerSize, LineBreak* lineBreak) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    text = DecodeDocument(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), headerSize,
                          lineBreak);
    return true;
}

int DocumentBytes(const QString& text, std::string& bytes) {
    const QString crLf = ToCrLf(ToQtBreaks(text));
    const std::u16string_view whole(reinterpret_cast<const char16_t*>(crLf.constData()),
                                    static_cast<std::size_t>(crLf.size()));
    // The whole text is tried at once; only when that fails does the loop go character by
    // character to find which ones to replace.
    if (plat::Utf16ToCp1256(whole, bytes)) return 0;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(crLf.size()));
    int unmappable = 0;
    std::string one;
    for (qsizetype i = 0; i < crLf.size(); ++i) {
        qsizetype units = 1;
        // A surrogate pair is one character, so it becomes one '?' and counts once.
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

std::string Utf8Bytes(const QString& text, LineBreak lineBreak) {
    QString lines = ToQtBreaks(text);
    if (lineBreak == LineBreak::CrLf) lines = ToCrLf(lines);
    // A reader drops a byte-order mark at the start: a text that begins with
    // U+FEFF keeps it behind one.
    if (lines.startsWith(QChar(0xFEFF))) lines.prepend(QChar(0xFEFF));
    return lines.toStdString();
}

bool WriteDocumentFile(const QString& path, const QString& text, LineBreak lineBreak, QString* error) {
    std::string body;
    if (IsSrnName(path)) {
        DocumentBytes(text, body);
        body.insert(0, DocumentSignature() + "\r\n");
    } else {
        body = Utf8Bytes(text, lineBreak);
    }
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
