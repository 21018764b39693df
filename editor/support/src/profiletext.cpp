#include "support/profiletext.h"

#include <platform/cp1256.h>
#include <platform/folders.h>
#include <platform/paths.h>
#include <platform/profile.h>

namespace support {

std::string ProfilePath(const QString& file) {
    const std::string name = file.toStdString();
    const bool bare = !file.contains(u'/') && !file.contains(u'\\');
    if (bare) return plat::FindInFolder(plat::ConfigFolder(), name);
    return plat::ResolvePath(plat::ToNativePath(name));
}

bool ToCp1256(const QString& text, std::string& out) {
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    return plat::Utf16ToCp1256(units, out);
}

QString FromCp1256(std::string_view bytes) {
    const std::u16string units = plat::Cp1256ToUtf16(bytes);
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

int GetProfileText(const QString& Section, const QString& Key, const QString& Default, QString& Out, int Size,
                   const QString& File) {
    if (Size <= 0) return 0;
    // A section or key that Windows-1256 cannot hold cannot be in the file: the key is missing.
    std::string section, key;
    QString value = Default;
    if (ToCp1256(Section, section) && ToCp1256(Key, key)) {
        // One reading of the file answers both whether the key is there and its value.
        const plat::ProfileSnapshot file(ProfilePath(File));
        if (file.HasKey(section, key)) value = FromCp1256(file.ReadString(section, key));
    }
    // Windows-1256 is one byte per UTF-16 unit, so cutting the text cuts the buffer.
    value.truncate(Size - 1);
    if (!value.isEmpty()) Out = value;
    return static_cast<int>(value.size());
}

int PutProfileText(const QString& Section, const QString& Key, const QString& Value, const QString& File) {
    // The platform refuses names and values that would break the file's lines.
    std::string section, key, value;
    if (!ToCp1256(Section, section) || !ToCp1256(Key, key) || !ToCp1256(Value, value)) return 0;
    return plat::WriteProfileString(ProfilePath(File), section, key, value) == plat::ProfileStatus::Ok ? 1 : 0;
}

}  // namespace support
