// The request of one update check and the version texts it carries.
#pragma once
#include <QString>

namespace updater {

// The update server: $VAMBER_UPDATE_SERVER when set, else the address the
// build was given; no trailing '/'.
QString UpdateServer();
// server + "/Register/vynLiveUpdate.dll?appname=...&appver=...&applen=...&appfilename=...",
// each value percent-encoded.
QByteArray UpdateRequest(const QString& server, const QString& appName, const QString& appVer, qint64 appLen,
                         const QString& appFileName);
// The version sent for a listed file: the file's version for a library
// (".dll" or ".so"), "0" for any other file.
QString ListedFileVersion(const QString& path);

}  // namespace updater
