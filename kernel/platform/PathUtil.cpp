#include "platform/PathUtil.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>


using namespace Qt::StringLiterals;

namespace {

QString& ProgramFolderOverride()
{
    static QString folder;
    return folder;
}

QString WithTrailingSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

QString NormalizePath(const QString& path)
{
    QString result;
    result.reserve(path.size());
    for (QChar ch : path) {
        if (ch == u'\\')
            ch = u'/';
        if (ch == u'/' && result.endsWith(u'/'))
            continue;
        result += ch;
    }
    return result;
}

QString JoinPath(const QString& base, const QString& relative)
{
    if (base.isEmpty())
        return NormalizePath(relative);
    if (relative.isEmpty())
        return NormalizePath(base);
    return NormalizePath(base + u'/' + relative);
}

QString ProgramFolder()
{
    const QString& forced = ProgramFolderOverride();
    if (!forced.isEmpty())
        return forced;
    static const QString folder = [] {
        const QFileInfo exe(u"/proc/self/exe"_s);
        return WithTrailingSlash(QFileInfo(exe.symLinkTarget()).absolutePath());
    }();
    return folder;
}

void SetProgramFolderOverride(const QString& folder)
{
    ProgramFolderOverride() = folder.isEmpty() ? QString() : WithTrailingSlash(NormalizePath(folder));
}

QString UserConfigFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + u"/.config"_s;
    return WithTrailingSlash(NormalizePath(base + u"/Tesmora"_s));
}

bool IsFolderWritable(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // Create and remove a file: permission bits alone miss read-only mounts.
    QTemporaryFile probe(JoinPath(folder, u".tesmora-write-XXXXXX"_s));
    return probe.open();
}

bool EnsureFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

bool EnsureFolderForFile(const QString& filePath)
{
    return EnsureFolder(QFileInfo(NormalizePath(filePath)).absolutePath());
}

bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
