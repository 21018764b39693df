/*
 * Records which program opens a document type by writing two files that name the same MIME type:
 * an XML package tying the type to a file pattern, and a desktop entry tying it to a program.
 * WriteFileAssociation builds both texts in memory, saves them in turn, then runs the cache tools.
 * ReadFileAssociation goes the other way, starting from the packages, and accepts one only when
 * the desktop entry of the same base name lists its type. AssociationId supplies the base name,
 * the type and the icon name, so both directions depend on it. The escaping and quoting helpers
 * form matching pairs and must change together.
 */
#include "support/association.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace support {

namespace {

// Holds the icon number itself, because the Icon key carries only a name from which the number
// could not be read back.
constexpr char kIconPosKey[] = "X-Vamber-IconPos";

QString MimeType(const QString& appName) { return QStringLiteral("application/x-") + AssociationId(appName); }

// Desktop-entry string escapes.
QString EscapeValue(const QString& s) {
    // A blank is escaped only at the start, where trimming around '=' would otherwise drop it.
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\\') out += u"\\\\";
        else if (c == u'\n') out += u"\\n";
        else if (c == u'\t') out += u"\\t";
        else if (c == u'\r') out += u"\\r";
        else if (c == u' ' && i == 0) out += u"\\s";
        else out += c;
    }
    return out;
}

// Undoes EscapeValue. A character after a backslash that is not n, t, r or s stands for itself,
// which covers the doubled backslash; a lone backslash at the end is kept.
QString UnescapeValue(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const QChar c = s[++i];
        out += c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c == u'r' ? QChar(u'\r') : c == u's' ? QChar(u' ') : c;
    }
    return out;
}

// One quoted argument of an Exec line: the program path, whatever it holds.
QString QuoteExecArg(const QString& arg) {
    QString out = QStringLiteral("\"");
    for (const QChar c : arg) {
        // These four stay special inside double quotes. EscapeValue later doubles each backslash
        // added here, so "a$b" is quoted as "a\$b" and stands in the file as "a\\$b".
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
        // A single '%' would start a field code such as %f, so "/opt/50%/p" becomes "/opt/50%%/p".
        if (c == u'%') out += u'%';
        out += c;
    }
    return out + u'"';
}

// The program of an Exec line: its first argument, quoted or not.
QString FirstExecArg(const QString& exec) {
    // Expects text already passed through UnescapeValue, so only the quoting layer is left to
    // remove. An unquoted program ends at the first blank, a quoted one at the closing quote.
    QString out;
    qsizetype i = 0;
    const bool quoted = exec.startsWith(u'"');
    if (quoted) ++i;
    for (; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted && c == u'"') break;
        if (!quoted && c == u' ') break;
        if (quoted && c == u'\\' && i + 1 < exec.size()) {
            out += exec[++i];
            continue;
        }
        if (c == u'%' && i + 1 < exec.size() && exec[i + 1] == u'%') ++i;
        out += c;
    }
    return out;
}

// QSaveFile writes to a temporary file and commit renames it over the target, so a failure leaves
// the old file intact. A failed write needs no check of its own, since commit then returns false.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bytes);
    return f.commit();
}

QByteArray MimePackage(const FileAssociation& a) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    w.writeStartElement(QStringLiteral("mime-info"));
    w.writeStartElement(QStringLiteral("mime-type"));
    w.writeAttribute(QStringLiteral("type"), MimeType(a.AppName));
    w.writeTextElement(QStringLiteral("comment"), a.AppDesc);
    if (a.IconPos != u"0") {
        w.writeStartElement(QStringLiteral("icon"));
        w.writeAttribute(QStringLiteral("name"), AssociationId(a.AppName));
        w.writeEndElement();
    }
    // Globs are matched without regard to case unless they say otherwise.
    w.writeStartElement(QStringLiteral("glob"));
    w.writeAttribute(QStringLiteral("pattern"), u'*' + a.FileExt);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

// The %f is added after quoting, as it must stay outside the quotes with its '%' single to be
// replaced by the document's path. The finished command then gets the string escapes like other
// values.
QByteArray DesktopEntry(const FileAssociation& a) {
    QString text;
    QTextStream s(&text);
    s << "[Desktop Entry]\n"
      << "Type=Application\n"
      << "Name=" << EscapeValue(a.AppName) << '\n'
      << "Comment=" << EscapeValue(a.AppDesc) << '\n'
      << "Exec=" << EscapeValue(QuoteExecArg(a.AppPath) + QStringLiteral(" %f")) << '\n'
      << "MimeType=" << MimeType(a.AppName) << ";\n"
      << "NoDisplay=true\n";
    if (a.IconPos != u"0") s << "Icon=" << AssociationId(a.AppName) << '\n';
    s << kIconPosKey << '=' << EscapeValue(a.IconPos) << '\n';
    s.flush();
    return text.toUtf8();
}

// Fixed argument vectors, no shell; the desktop works without the caches, only slower.
void RunIfInstalled(const QString& program, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty()) return;
    QProcess p;
    p.setProgram(exe);
    p.setArguments(args);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start();
    // Blocks the caller for up to a minute; a tool still running then is killed when p is
    // destroyed. Its exit code is not looked at, so a failing tool does not fail the association.
    if (p.waitForStarted()) p.waitForFinished(60000);
}

struct MimeEntry {
    QString type, comment, pattern;
};

// Takes the first comment without a language and the first glob. Malformed XML or a missing type
// gives nothing, so callers can rely on a nonempty type.
std::optional<MimeEntry> ReadMimePackage(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QXmlStreamReader r(&f);
    MimeEntry e;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        const auto name = r.name();
        if (name == u"mime-type") e.type = r.attributes().value(QStringLiteral("type")).toString();
        else if (name == u"comment" && e.comment.isEmpty() && !r.attributes().hasAttribute(QStringLiteral("xml:lang")))
            e.comment = r.readElementText();
        else if (name == u"glob" && e.pattern.isEmpty()) e.pattern = r.attributes().value(QStringLiteral("pattern")).toString();
    }
    if (r.hasError() || e.type.isEmpty()) return std::nullopt;
    return e;
}

// The keys of the [Desktop Entry] group, unescaped.
QHash<QString, QString> ReadDesktopEntry(const QString& path) {
    QHash<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inGroup = false;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
        // Trimming comes before unescaping, so a leading blank written as "\s" survives.
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inGroup || eq <= 0 || line.startsWith(u'#')) continue;
        const QString key = line.left(eq).trimmed();
        // The first occurrence of a key wins; later duplicates are ignored.
        if (!keys.contains(key)) keys.insert(key, UnescapeValue(line.mid(eq + 1).trimmed()));
    }
    return keys;
}

}  // namespace

QString UserDataFolder() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // The base-directory rules ignore a relative value.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// Each run of other characters becomes one '-' before the next letter or digit, and a run at the
// end adds nothing: "My  App!" gives "vamber-my-app". Names that differ only in such characters or
// in case share an id, and so the same two files.
QString AssociationId(const QString& appName) {
    QString id = QStringLiteral("vamber");
    bool dash = true;
    for (const QChar c : appName.toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            if (dash) id += u'-';
            id += c;
            dash = false;
        } else {
            dash = true;
        }
    }
    return id;
}

QString MimePackagePath(const QString& appName) {
    return UserDataFolder() + QStringLiteral("/mime/packages/") + AssociationId(appName) + QStringLiteral(".xml");
}

QString DesktopEntryPath(const QString& appName) {
    return UserDataFolder() + QStringLiteral("/applications/") + AssociationId(appName) + QStringLiteral(".desktop");
}

bool WriteFileAssociation(const FileAssociation& a) {
    if (a.FileExt.isEmpty() || a.AppPath.isEmpty()) return false;
    if (!WriteWhole(MimePackagePath(a.AppName), MimePackage(a)) ||
        !WriteWhole(DesktopEntryPath(a.AppName), DesktopEntry(a)))
        return false;
    // The tools build their caches from the folders' contents, so they run only once both files
    // are in place.
    RunIfInstalled(QStringLiteral("update-mime-database"), {UserDataFolder() + QStringLiteral("/mime")});
    RunIfInstalled(QStringLiteral("update-desktop-database"), {UserDataFolder() + QStringLiteral("/applications")});
    return true;
}

// Packages are tried in name order and the first that passes both checks is returned. The
// extension comes back as the file spells it, not as the caller did.
std::optional<FileAssociation> ReadFileAssociation(const QString& fileExt) {
    const QDir packages(UserDataFolder() + QStringLiteral("/mime/packages"));
    const QString wanted = u'*' + fileExt;
    for (const QFileInfo& info : packages.entryInfoList({QStringLiteral("vamber-*.xml")}, QDir::Files, QDir::Name)) {
        const auto mime = ReadMimePackage(info.filePath());
        if (!mime || mime->pattern.compare(wanted, Qt::CaseInsensitive) != 0) continue;
        const auto keys = ReadDesktopEntry(UserDataFolder() + QStringLiteral("/applications/") + info.completeBaseName() +
                                           QStringLiteral(".desktop"));
        // MimeType is a list ending in ';', so it is split and compared by whole entries. A
        // missing desktop entry yields no keys and fails here, which moves the search on to the
        // next package.
        if (!keys.value(QStringLiteral("MimeType")).split(u';').contains(mime->type)) continue;
        FileAssociation a;
        // Drops the '*' of the pattern: "*.srn" gives ".srn".
        a.FileExt = mime->pattern.mid(1);
        a.AppName = keys.value(QStringLiteral("Name"));
        a.AppPath = FirstExecArg(keys.value(QStringLiteral("Exec")));
        a.AppDesc = mime->comment;
        a.IconPos = keys.value(QString::fromLatin1(kIconPosKey), QStringLiteral("0"));
        return a;
    }
    return std::nullopt;
}

}  // namespace support
