// A temporary folder that an environment variable points at for one test.
#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

class TempEnvFolder {
public:
    explicit TempEnvFolder(const char* variable) : variable_(variable), old_(qgetenv(variable)), had_(qEnvironmentVariableIsSet(variable)) {
        qputenv(variable_, QFile::encodeName(dir_.path()));
    }
    ~TempEnvFolder() {
        if (had_) qputenv(variable_, old_);
        else qunsetenv(variable_);
    }
    TempEnvFolder(const TempEnvFolder&) = delete;
    TempEnvFolder& operator=(const TempEnvFolder&) = delete;
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // A file of `bytes` at `name` inside the folder (its folders made); its path.
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = file(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
        return path;
    }

private:
    QTemporaryDir dir_;
    const char* variable_;
    QByteArray old_;
    bool had_;
};
