#include "platform/IniFile.h"
#include "platform/PathUtil.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(PathJoin, TurnsBackslashesAndCollapsesSeparators)
{
    struct Case
    {
        QString base, relative, expected;
    };
    const Case cases[] = {
        {u"/opt/t/"_s, u"System\\温差循环+直接换热.xml"_s, u"/opt/t/System/温差循环+直接换热.xml"_s},
        {u"/opt/t"_s, u"\\\\DataBase\\\\solarData.db"_s, u"/opt/t/DataBase/solarData.db"_s},
        {u"/opt/t/"_s, u"images//My Pic.BMP"_s, u"/opt/t/images/My Pic.BMP"_s},
        {u""_s, u"a\\b"_s, u"a/b"_s},
        {u"/opt/t/"_s, u""_s, u"/opt/t/"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinPath(c.base, c.relative), c.expected) << c.relative.toStdString();
}

TEST(PathJoin, ProgramFolderOverrideAndTrailingSlash)
{
    const QString before = ProgramFolder();
    EXPECT_TRUE(before.endsWith(u'/'));
    SetProgramFolderOverride(u"/tmp/some/where"_s);
    EXPECT_EQ(ProgramFolder(), u"/tmp/some/where/"_s);
    SetProgramFolderOverride(QString());
    EXPECT_NE(ProgramFolder(), u"/tmp/some/where/"_s);
    EXPECT_TRUE(ProgramFolder().endsWith(u'/'));
    SetProgramFolderOverride(before);
}

TEST(PathJoin, AtomicWriteReplacesWholeFileAndFailsCleanly)
{
    const QString folder = MakeScratchFolder();
    const QString path = folder + u"/f.txt"_s;
    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    EXPECT_EQ(ReadAll(path), QByteArray("second"));
    EXPECT_FALSE(WriteFileAtomically(folder + u"/missing/dir/f.txt"_s, "x"));
    EXPECT_TRUE(EnsureFolderForFile(folder + u"/a\\b/c.txt"_s));
    EXPECT_TRUE(WriteFileAtomically(folder + u"/a/b/c.txt"_s, "x"));
}

TEST(IniFile, ReadsKeysOfTheRightSectionOnly)
{
    const QString path = MakeScratchFolder() + u"/solar.ini"_s;
    WriteAll(path, "[other]\nkey1=wrong\n[Section1]\r\n KEY1 = /home/u/工作 \r\n");
    EXPECT_EQ(ReadIniString(path, u"section1"_s, u"key1"_s, u"error"_s), u"/home/u/工作"_s);
    EXPECT_EQ(ReadIniString(path, u"section1"_s, u"key2"_s, u"error"_s), u"error"_s);
    EXPECT_EQ(ReadIniString(path + u"x"_s, u"section1"_s, u"key1"_s, u"error"_s), u"error"_s);
}

TEST(IniFile, GarbledFileGivesDefault)
{
    const QString path = MakeScratchFolder() + u"/solar.ini"_s;
    WriteAll(path, QByteArray("\xff\xfe\x00garbage\n=x\n[\nkey1\n", 20));
    EXPECT_EQ(ReadIniString(path, u"section1"_s, u"key1"_s, u"error"_s), u"error"_s);
}

TEST(IniFile, WriteKeepsOtherLinesAndReplacesTheKey)
{
    const QString path = MakeScratchFolder() + u"/solar.ini"_s;
    WriteAll(path, "; note\n[a]\nx=1\n[section1]\nkey0=k\nkey1=old\n[b]\ny=2\n");
    ASSERT_TRUE(WriteIniString(path, u"section1"_s, u"key1"_s, u"new"_s));
    EXPECT_EQ(ReadAll(path), QByteArray("; note\n[a]\nx=1\n[section1]\nkey0=k\nkey1=new\n[b]\ny=2\n"));
    ASSERT_TRUE(WriteIniString(path, u"a"_s, u"z"_s, u"3"_s));
    EXPECT_EQ(ReadIniString(path, u"a"_s, u"z"_s, u""_s), u"3"_s);
    EXPECT_EQ(ReadIniString(path, u"a"_s, u"x"_s, u""_s), u"1"_s);

    const QString fresh = MakeScratchFolder() + u"/solar.ini"_s;
    ASSERT_TRUE(WriteIniString(fresh, u"section1"_s, u"key1"_s, u"/w"_s));
    EXPECT_EQ(ReadAll(fresh), QByteArray("[section1]\nkey1=/w\n"));
}

// A write keeps one byte-order mark where the file started with any. With
// the mark dropped, a second one behind it started the file, the next
// read dropped that too and found a section the write had not seen.
TEST(IniFile, WriteKeepsTheByteOrderMark)
{
    struct Case
    {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF[section1]\nkey1=old\n", "\xEF\xBB\xBF[section1]\nkey1=new\n"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[Section1]\nkey1=o\n", "\xEF\xBB\xBF[Section1]\nkey1=new\n"},
        {"\r\xEF\xBB\xBF\xEF\xBB\xBF[Section1]\r\nkey1=o\r\n", "\xEF\xBB\xBF[Section1]\nkey1=new\n"},
        {"[section1]\r\nkey1=o\r\n", "[section1]\nkey1=new\n"},
    };
    for (const Case& c : cases) {
        const QString path = MakeScratchFolder() + u"/solar.ini"_s;
        WriteAll(path, c.text);
        ASSERT_TRUE(WriteIniString(path, u"section1"_s, u"key1"_s, u"new"_s));
        EXPECT_EQ(ReadAll(path), QByteArray(c.written)) << c.text;
        EXPECT_EQ(ReadIniString(path, u"section1"_s, u"key1"_s, QString()), u"new"_s) << c.text;
    }
}

TEST(MessageHookTest, RecorderSeesTextAndRestoresPrevious)
{
    {
        MessageRecorder outer(MessageResult::No);
        {
            MessageRecorder inner(MessageResult::Yes);
            EXPECT_EQ(ShowMessage(u"数据库连接失败!"_s, MessageButtons::YesNo), MessageResult::Yes);
            ASSERT_EQ(inner.texts().size(), 1u);
            EXPECT_EQ(inner.messages()[0].buttons, MessageButtons::YesNo);
        }
        EXPECT_EQ(ShowMessage(u"second"_s), MessageResult::No);
        ASSERT_EQ(outer.texts().size(), 1u);
        EXPECT_EQ(outer.texts()[0], u"second"_s);
    }
}
