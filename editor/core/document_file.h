// The document files the editor reads and writes. A ".srn" document (the
// signature, CR LF, the text, one blank) is Windows-1256 with CR LF line
// breaks. Any other text file, a ".srn" name without the signature too, is read
// as what it is: UTF-16 after a byte-order mark, UTF-8 when its bytes are
// UTF-8, else Windows-1256. A save writes a ".srn" name as a ".srn" document
// and any other as UTF-8 without a byte-order mark, with the line breaks the
// file had, and one blank.
#pragma once
#include <QString>
#include <string>

namespace editor {

// The 49 bytes of the signature; two more (CR LF) follow before the text.
std::string DocumentSignature();
inline constexpr int kDocumentHeaderSize = 51;

// How a file ends its lines.
enum class LineBreak { Lf, CrLf };

// True when the name ends in ".srn" in any letter case.
bool IsSrnName(const QString& path);

// False for a dropped file that is a word processor's ("wri", "doc", "rtf" after
// the file name's last full stop, in any case), which is not opened.
bool OpensAsDocument(const QString& path);

// The text of a document file, decoded as the header of this file says: a
// ".srn" document's signature and the `headerSize` bytes with it are dropped
// (the batch translation keeps the CR LF after it as an empty line), and the
// one blank every save adds goes again, so that a text read and saved stays the
// same. `lineBreak`, when given, gets the file's line breaks: CR LF for a ".srn"
// document, else those of its first line end (LF for a file of one line).
// False when the file cannot be read.
bool ReadDocumentFile(const QString& path, QString& text, std::size_t headerSize = kDocumentHeaderSize,
                      LineBreak* lineBreak = nullptr);

// A box's text as Windows-1256 bytes with CR LF line breaks, each character
// Windows-1256 cannot hold written as '?'. Returns how many were.
int DocumentBytes(const QString& text, std::string& bytes);
// A text as UTF-8 bytes with every line break written as `lineBreak`.
std::string Utf8Bytes(const QString& text, LineBreak lineBreak);

// Writes `text` to `path` as a document file and one blank: a name ending in
// ".srn" as a ".srn" document, any other as UTF-8 with `lineBreak` line breaks.
// The file is replaced whole or not at all: on failure the old file stays as
// it was and `error` gets the reason.
bool WriteDocumentFile(const QString& path, const QString& text, LineBreak lineBreak, QString* error = nullptr);

}  // namespace editor
