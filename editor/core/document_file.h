// The document files the editor reads and writes: a ".srn" document (the
// signature, CR LF, the text, one blank) or plain text and one blank, in
// Windows-1256.
#pragma once
#include <QString>
#include <string>

namespace editor {

// Bytes a box holds at most when read from a file without asking.
inline constexpr qint64 kDocumentReadLimit = 40000;
// The 49 bytes of the signature; two more (CR LF) follow before the text.
std::string DocumentSignature();
inline constexpr int kDocumentHeaderSize = 51;

// True when the name ends in ".srn" in any letter case.
bool IsSrnName(const QString& path);

// False for a dropped file that is a word processor's ("wri", "doc", "rtf" after
// the file name's last full stop, in any case), which is not opened.
bool OpensAsDocument(const QString& path);

// The text of a document file: a ".srn" file's signature and the two characters
// after it are dropped when present (a ".srn" without one is taken whole), and
// the one blank every save adds goes again, so that a text read and saved stays
// the same. False when the file cannot be read. `headerSize` bytes go with the
// signature: the batch translation keeps the CR LF after it as an empty line.
bool ReadDocumentFile(const QString& path, QString& text, std::size_t headerSize = kDocumentHeaderSize);

// A box's text as a file's bytes: Windows-1256 with CR LF line breaks, each
// character Windows-1256 cannot hold written as '?'. Returns how many were.
int DocumentBytes(const QString& text, std::string& bytes);

// Writes `text` to `path` as a document file (the signature first when the name
// ends in ".srn") and one blank. The file is replaced whole or not at all: on
// failure the old file stays as it was and `error` gets the reason.
bool WriteDocumentFile(const QString& path, const QString& text, QString* error = nullptr);

}  // namespace editor
