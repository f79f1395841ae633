#include "platform/IniFile.h"
#include "support/KillLoop.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SettingsSurviveKill, SettingsFileIsTheOldOrTheNewAfterEveryKill)
{
    const QString folder = MakeScratchFolder();
    const QString name = u"solar.ini"_s;
    const QString path = folder + u'/' + name;
    // Many other keys, so that one write takes a while.
    QByteArray text = "[section1]\nkey1=/home/工程/work\n[projects]\n";
    for (int i = 0; i < 40000; ++i)
        text += "recent" + QByteArray::number(i) + "=/home/工程/项目 " + QByteArray::number(i) + ".tmprj\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const QString folders[2] = {u"/home/工程/work"_s, u"/data/另一个 work"_s};
    const auto contentWith = [&](const QString& value) {
        EXPECT_TRUE(WriteIniString(path, u"section1"_s, u"key1"_s, value));
        return ReadFileBytes(path);
    };
    const QByteArray second = contentWith(folders[1]);
    const QByteArray first = contentWith(folders[0]);
    ASSERT_NE(first, second);
    const double writeMs = MeasureMs([&] { WriteIniString(path, u"section1"_s, u"key1"_s, folders[0]); });

    // The child writes the two folders in turn.
    int next = 0;
    const auto write = [&] {
        next = 1 - next;
        return WriteIniString(path, u"section1"_s, u"key1"_s, folders[next]);
    };
    const auto check = [&](std::size_t which) -> QString {
        const QString value = ReadIniString(path, u"section1"_s, u"key1"_s, QString());
        return value == folders[which] ? QString() : u"the folder reads as "_s + value;
    };
    const KillLoopResult result = RunKillLoop(200, 2.5 * writeMs, folder, name, {first, second}, write, check);
    ExpectEveryKillLeftAWholeFile(result, 200);
    EXPECT_EQ(ReadIniString(path, u"projects"_s, u"recent39999"_s, QString()), u"/home/工程/项目 39999.tmprj"_s);
}
