// The shared update file "vyn live update.ini", where the programs record
// themselves and the update program leaves the replacements it could not
// make: the rules both sides read it by.
#pragma once
#include <QString>

namespace support {

inline constexpr char kLiveUpdateFile[] = "vyn live update.ini";
// Every reader reads through a 1,024-character buffer.
inline constexpr int kLiveUpdateValueMax = 1023;
// The update program's program file and the update-check library: the only
// files whose new copies may wait under [Update].
inline constexpr char kUpdateProgramFile[] = "Vyn Live Update";
inline constexpr char kUpdateCheckLibrary[] = "libvynLiveUpdate.so";

// Section/Key of the shared update file; "" when the key is missing or empty,
// and "" as well for a value over kLiveUpdateValueMax characters, which a
// reader refuses rather than act on a cut path; `tooLong` tells that case apart.
QString ReadLiveUpdateValue(const QString& section, const QString& key, bool* tooLong = nullptr);
// Writes the value; false, with nothing written, for a value over
// kLiveUpdateValueMax characters or when the write fails.
bool WriteLiveUpdateValue(const QString& section, const QString& key, const QString& value);

// The text after the last '/' or '\', or the whole text when it has none.
QString FileNameOfPath(const QString& path);
// A product's name, section and list text: its program file's name, less
// ".exe" when it ends so.
QString ProductNameOf(const QString& programPath);

// True when `path` is absolute, names an existing regular file and is its own
// canonical form: no "." or ".." part, no doubled separator, no symbolic link
// on the way or at the end.
bool IsCanonicalFile(const QString& path);
// The folder above the folder of `programPath` ("/opt/v" for "/opt/v/bin/p").
QString InstallRootOf(const QString& programPath);
// True when `path` lies below `root` (both canonical).
bool IsInside(const QString& path, const QString& root);

}  // namespace support
