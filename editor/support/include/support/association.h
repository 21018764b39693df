// The document-type association of the desktop: a shared-mime-info entry that
// gives the file extension its type, and a desktop entry that opens files of
// that type with the program, both in the user's data folder.
#pragma once
#include <QString>
#include <optional>

namespace support {

struct FileAssociation {
    QString FileExt;  // with its dot: ".srn"
    QString AppName;  // the type's name: "Al-Sorn"
    QString AppPath;  // the program that opens a document, given the document's path
    QString AppDesc;  // the type's description
    QString IconPos;  // "0": no icon; else the program's icon number
};

// $XDG_DATA_HOME, else ~/.local/share; no trailing '/'.
QString UserDataFolder();
// The name of the files and of the type for AppName: "vamber-al-sorn".
QString AssociationId(const QString& appName);
// <data>/mime/packages/<id>.xml and <data>/applications/<id>.desktop.
QString MimePackagePath(const QString& appName);
QString DesktopEntryPath(const QString& appName);

// Writes both files (each replaced whole), then refreshes the desktop's caches
// with update-mime-database and update-desktop-database when they are
// installed. False when a file could not be written.
bool WriteFileAssociation(const FileAssociation& association);

// The association of the extension (compared without regard to case) among
// those WriteFileAssociation wrote; nothing when there is none.
std::optional<FileAssociation> ReadFileAssociation(const QString& fileExt);

}  // namespace support
