#include "model/SolarApplication.h"

#include "platform/IniFile.h"
#include "platform/PathUtil.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString kSection = u"section1"_s;
const QString kKey = u"key1"_s;
const QString kUnset = u"error"_s;

// The folder that holds solar.ini and the default work folder.
QString SettingsFolder()
{
    const QString program = GetPathProgram();
    if (IsFolderWritable(program))
        return program;
    const QString user = UserConfigFolder();
    EnsureFolder(user);
    return user;
}

} // namespace

QString GetPathProgram()
{
    return ProgramFolder();
}

QString GetSettingsFilePath()
{
    return SettingsFolder() + u"solar.ini"_s;
}

QString GetWorkDirectory()
{
    const QString iniPath = GetSettingsFilePath();
    QString directory = ReadIniString(iniPath, kSection, kKey, kUnset);
    if (directory == kUnset || directory.isEmpty() || !QFileInfo::exists(directory)) {
        directory = QFileInfo(iniPath).path() + u"/work"_s;
        SetWorkDirectory(directory);
    }
    return directory;
}

void SetWorkDirectory(const QString& directory)
{
    // As with the original profile functions, a failed write is not reported.
    WriteIniString(GetSettingsFilePath(), kSection, kKey, directory);
}

QString EnsureWorkDirectory()
{
    const QString directory = GetWorkDirectory();
    return EnsureFolder(directory) ? directory : QString();
}
