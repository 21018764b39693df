/*
 * Builds the update query from the server base, a fixed path and four parameters, whose text
 * values are percent-encoded.
 */
#include "update_request.h"

#include <support/vynff.h>

#include <QByteArray>
#include <QUrl>

#include <cstdlib>

namespace updater {

QString UpdateServer() {
    const char* named = std::getenv("VAMBER_UPDATE_SERVER");
    // A variable that is set but empty counts as unset.
    QString server = QString::fromUtf8(named && *named ? named : VAMBER_UPDATE_SERVER);
    while (server.endsWith(u'/')) server.chop(1);
    return server;
}

QByteArray UpdateRequest(const QString& server, const QString& appName, const QString& appVer, qint64 appLen,
                         const QString& appFileName) {
    QByteArray request = server.toUtf8();
    request += "/Register/vynLiveUpdate.dll?appname=";
    // Encoding keeps a name from breaking the query: "A & B" becomes A%20%26%20B.
    request += QUrl::toPercentEncoding(appName);
    request += "&appver=";
    request += QUrl::toPercentEncoding(appVer);
    request += "&applen=";
    request += QByteArray::number(appLen);
    request += "&appfilename=";
    request += QUrl::toPercentEncoding(appFileName);
    return request;
}

// Only .dll and .so names, in any letter case, have their version read; others are sent as 0.
QString ListedFileVersion(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(u".dll"_qs) || lower.endsWith(u".so"_qs)) return support::vynff::Shared().vynGetFileVersion(path);
    return QStringLiteral("0");
}

}  // namespace updater
