#include "model/SolarApplication.h"
#include "design/SolarCalcWeather.h"
#include "platform/IniFile.h"
#include "platform/PathUtil.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Points the program folder at a fresh folder for one test.
class WorkDirectory : public testing::Test
{
protected:
    void SetUp() override
    {
        m_program = MakeScratchFolder() + u'/';
        SetProgramFolderOverride(m_program);
    }
    void TearDown() override { SetProgramFolderOverride(TestProgramFolder()); }

    QString Ini() const { return m_program + u"solar.ini"_s; }
    QString Stored() const { return ReadIniString(Ini(), u"section1"_s, u"key1"_s, u"none"_s); }

    QString m_program;
};

} // namespace

TEST(SolarApplication, OneInstanceAndGettersIntoIt)
{
    CSolarApplication* app = GetSolarApplication();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app, GetSolarApplication());
    EXPECT_EQ(static_cast<CSolarParam*>(app), app->GetParam());
    EXPECT_EQ(app->GetSolarSystem(), app->GetSolarSystem());
    EXPECT_EQ(app->GetTavoSunCalcWeather(), nullptr);
}

TEST(SolarApplication, SunCalculatorFollowsTheParameters)
{
    CSolarApplication* app = GetSolarApplication();
    // Built aimed at the default site, not at the calculator's own default.
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetLongitude(), app->Weather.Longitude);
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetLatitude(), app->Weather.Latitude);

    CSolarParam param = *app->GetParam();
    const CSolarParam saved = param;
    param.Weather.Longitude = 87.62;
    param.Weather.Latitude = 43.82;
    app->SetParam(param);
    EXPECT_DOUBLE_EQ(app->Weather.Longitude, 87.62);
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetLongitude(), 87.62);
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetLatitude(), 43.82);
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetLatitudeRad(), 43.82 * 3.14159265358979323846 / 180.0);
    app->SetParam(saved);
}

TEST_F(WorkDirectory, ProgramFolderEndsWithSlash)
{
    EXPECT_EQ(GetPathProgram(), m_program);
}

TEST_F(WorkDirectory, NoIniGivesDefaultAndWritesItBack)
{
    ASSERT_FALSE(QFile::exists(Ini()));
    const QString expected = m_program + u"work"_s;
    EXPECT_EQ(GetWorkDirectory(), expected);
    EXPECT_EQ(Stored(), expected);
    EXPECT_FALSE(QFileInfo::exists(expected)); // not created by reading
    EXPECT_EQ(EnsureWorkDirectory(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
}

TEST_F(WorkDirectory, ExistingFolderIsReturnedUnchangedAndNotRewritten)
{
    const QString folder = MakeScratchFolder() + u"/我的 工程"_s;
    QDir().mkpath(folder);
    SetWorkDirectory(folder);
    const QDateTime stamp = QFileInfo(Ini()).lastModified();
    QFile f(Ini());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    EXPECT_EQ(GetWorkDirectory(), folder);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QFileInfo(Ini()).lastModified(), stamp);
}

TEST_F(WorkDirectory, DeletedFolderOrGarbageGivesDefault)
{
    const QString expected = m_program + u"work"_s;
    SetWorkDirectory(m_program + u"gone"_s);
    EXPECT_EQ(GetWorkDirectory(), expected);
    EXPECT_EQ(Stored(), expected);

    QFile f(Ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x00\x01\xff[section1\nkey1\n", 18));
    f.close();
    EXPECT_EQ(GetWorkDirectory(), expected);

    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[section1]\nkey1=error\n");
    f.close();
    EXPECT_EQ(GetWorkDirectory(), expected);
}

TEST_F(WorkDirectory, ReadOnlyProgramFolderUsesPerUserFolder)
{
    // /proc/ takes no new files, not even from root.
    SetProgramFolderOverride(u"/proc/"_s);
    const QString config = MakeScratchFolder();
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    const QString work = GetWorkDirectory();
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(work, config + u"/Tesmora/work"_s);
    EXPECT_EQ(ReadIniString(config + u"/Tesmora/solar.ini"_s, u"section1"_s, u"key1"_s, u"none"_s), work);
}
