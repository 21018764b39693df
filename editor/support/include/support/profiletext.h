// Profile-file access for the editor's modules, in Qt text. The file holds
// Windows-1256 text; these convert on the way in and out.
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace support {

// The file a profile name stands for: a bare name is the file in the
// configuration folder (where the settings live); a path names that file, with
// '/' or '\' as separator. An exact name is preferred; otherwise a file that
// matches it without regard to letter case.
std::string ProfilePath(const QString& file);

// Windows-1256 bytes of `text`; false when it holds a character that
// Windows-1256 cannot hold.
bool ToCp1256(const QString& text, std::string& out);
QString FromCp1256(std::string_view bytes);

// Reads Section/Key of File (Default when the key is missing) through a buffer
// of Size characters, so that a longer value is cut to Size - 1 characters.
// When the length read is above 0, Out takes the value; when it is 0 (an empty
// value, or a missing key with an empty default), Out keeps what it held.
// Returns the length read.
int GetProfileText(const QString& Section, const QString& Key, const QString& Default, QString& Out, int Size,
                   const QString& File);

// Writes Value under Section/Key of File, creating the file and the section.
// Returns nonzero on success. Refused (0, nothing written): a section or key
// that would break the file's lines ('\r', '\n', a key holding '=' or starting
// with '[' or ';', a section holding ']'), a value holding a line break, and
// text that Windows-1256 cannot hold.
int PutProfileText(const QString& Section, const QString& Key, const QString& Value, const QString& File);

}  // namespace support
