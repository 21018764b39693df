// The document files the editor reads: a ".srn" document (the signature, CR LF,
// the text, one blank) or plain text, in Windows-1256.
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

// The text of a document file: a ".srn" file's signature and the two characters
// after it are dropped when present (a ".srn" without one is taken whole), and
// the one blank every save adds goes again, so that a text read and saved stays
// the same. False when the file cannot be read.
bool ReadDocumentFile(const QString& path, QString& text);

}  // namespace editor
