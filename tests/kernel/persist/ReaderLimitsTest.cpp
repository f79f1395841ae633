#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "persist/PropExchangeXML.h"
#include "persist/SolarXmlReadBuild.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "persist/SolarXmlSaveTesmroa.h"
#include "support/DefaultProject.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The open project as its save, to show it unchanged.
QByteArray ProjectSave()
{
    const QString path = MakeScratchFolder() + u"/p.tmprj"_s;
    EXPECT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
    return ReadFileBytes(path);
}

// A document whose elements nest depth levels deep: outer elements first
// (the first is the document element), then plain ones.
QByteArray Nested(const std::vector<const char*>& outer, int depth)
{
    QByteArray open;
    QByteArray close;
    for (int level = 0; level < depth; ++level) {
        const QByteArray name = level < static_cast<int>(outer.size()) ? QByteArray(outer[level]) : "d";
        open += '<' + name + '>';
        close.prepend("</" + name + '>');
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + open + close + '\n';
}

// One reader of outside files: the document elements that make it accept a
// file, and the read itself (true when the file was taken).
struct Reader
{
    const char* name;
    std::vector<const char*> outer;
    std::function<bool(const QString&)> read;
};

std::vector<Reader> Readers()
{
    return {
        {"project", {"SaveTesmoraProject", "Param"},
         [](const QString& path) { return SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path); }},
        {"template", {"SolarSystem", "Constructs"}, [](const QString& path) { return LoadSystemFormXMLFile(path); }},
        {"building", {"Model", "Walls", "Wall"},
         [](const QString& path) { return ReadXmlBuildFile(path, GetSolarApplication()->GetModel()->GetDesignBuild()) != 0; }},
        {"gbXML", {"gbXML", "Campus"},
         [](const QString& path) { return ReadGbXmlBuildFile(path, GetSolarApplication()->GetModel()->GetDesignBuild()) != 0; }},
    };
}

class ReaderLimits : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadDefaultProjectFromTemplate()); }
    void TearDown() override { LoadDefaultProject(); }

    // The reader refuses the file with the parser's message naming the
    // reason, and the project stays as it was.
    void ExpectRefused(const Reader& reader, const QString& path, const QString& reason)
    {
        SCOPED_TRACE(reader.name);
        const QByteArray before = ProjectSave();
        MessageRecorder messages;
        EXPECT_FALSE(reader.read(path));
        ASSERT_FALSE(messages.messages().empty());
        EXPECT_EQ(messages.messages().front().text, u"\n加载文件出错:  "_s + path + u"\n出错信息:  \n"_s + reason);
        EXPECT_EQ(ProjectSave(), before);
    }
};

} // namespace

TEST_F(ReaderLimits, FileOverTheSizeLimitIsRefusedUnread)
{
    for (const Reader& reader : Readers()) {
        // A well-formed start; the rest of the file is a hole of zeros.
        const QString path = MakeScratchFolder() + u"/large.xml"_s;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Nested(reader.outer, static_cast<int>(reader.outer.size())));
        ASSERT_TRUE(file.resize(CPropExchangeXML::kMaxFileSize + 1));
        file.close();
        ExpectRefused(reader, path, u"文件大于 64 MiB"_s);
    }
}

TEST_F(ReaderLimits, NestingDeeperThanTheBoundIsRefused)
{
    for (const Reader& reader : Readers()) {
        const QString folder = MakeScratchFolder();
        const QString deepest = folder + u"/deepest.xml"_s;
        {
            QFile file(deepest);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Nested(reader.outer, CPropExchangeXML::kMaxNesting));
        }
        {
            MessageRecorder messages;
            EXPECT_TRUE(reader.read(deepest)) << reader.name;
            EXPECT_TRUE(messages.messages().empty()) << reader.name;
        }
        ASSERT_TRUE(LoadDefaultProjectFromTemplate());

        const QString tooDeep = folder + u"/too deep.xml"_s;
        {
            QFile file(tooDeep);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Nested(reader.outer, 100000));
        }
        ExpectRefused(reader, tooDeep, u"元素嵌套超过 256 层"_s);
    }
}
