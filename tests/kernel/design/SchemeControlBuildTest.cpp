#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "platform/PathUtil.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    EnsureFolderForFile(path);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// A 10 m x 5 m box of 3 m with one window and one roof rectangle.
const QByteArray kBox = R"(<Model>
  <Walls>
    <Wall><Normal><x>0</x><y>-1</y></Normal><Height>3000</Height>
      <StartPoint><x>0</x><y>0</y><z>0</z></StartPoint><EndPoint><x>10000</x><y>0</y><z>0</z></EndPoint>
      <Window><SillHeight>900</SillHeight><Height>1500</Height><Width>1800</Width>
        <CenterPoint><x>5000</x><y>0</y></CenterPoint></Window>
    </Wall>
    <Wall><Normal><x>1</x><y>0</y></Normal><Height>3000</Height>
      <StartPoint><x>10000</x><y>0</y><z>0</z></StartPoint><EndPoint><x>10000</x><y>5000</y><z>0</z></EndPoint>
    </Wall>
  </Walls>
  <Roofs><Roof><Points>
    <Point><x>0</x><y>0</y><z>3000</z></Point><Point><x>10000</x><y>0</y><z>3000</z></Point>
    <Point><x>10000</x><y>5000</y><z>3000</z></Point><Point><x>0</x><y>5000</y><z>3000</z></Point>
  </Points></Roof></Roofs>
  <RoofHostInfos><RoofHostInfo>
    <StartPoint><x>0</x><y>0</y><z>3000</z></StartPoint><EndPoint><x>10000</x><y>5000</y><z>3000</z></EndPoint>
  </RoofHostInfo></RoofHostInfos>
</Model>
)";

// One flat roof of 12 m x 6 m.
const QByteArray kGbRoof = R"(<gbXML xmlns="http://www.gbxml.org/schema"><Campus>
  <Surface surfaceType="Roof"><RectangularGeometry><Tilt>0</Tilt></RectangularGeometry>
    <PlanarGeometry><PolyLoop>
      <CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate><Coordinate>9</Coordinate></CartesianPoint>
      <CartesianPoint><Coordinate>12</Coordinate><Coordinate>0</Coordinate><Coordinate>9</Coordinate></CartesianPoint>
      <CartesianPoint><Coordinate>12</Coordinate><Coordinate>6</Coordinate><Coordinate>9</Coordinate></CartesianPoint>
      <CartesianPoint><Coordinate>0</Coordinate><Coordinate>6</Coordinate><Coordinate>9</Coordinate></CartesianPoint>
    </PolyLoop></PlanarGeometry>
  </Surface>
</Campus></gbXML>
)";

// Each test starts from the default building and asks for six collectors
// of the built-in type (2000 x 1000) lying flat.
class SchemeControlBuild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        building = GetSolarApplication()->GetModel()->GetDesignBuild();
        building->Clear();
        LoadDefaultSolarModel();
        control = GetSolarApplication()->GetSchemeControl();
        StructCollectorUseInfo use = control->GetCollectorUseInfo();
        use.CollectNum = 6;
        use.TiltRad = 0.0;
        use.AzimuthRad = 0.0;
        use.RowSpace = 0.0;
        control->SetCollectorUseInfo(use);
    }

    void TearDown() override { building->Clear(); }

    void UseBuildingFile(const QString& name) { control->GetSchemeContext()->FileNameBuildModel = name; }

    QString ModelPath(const QString& name) const { return JoinPath(GetPathProgram(), u"BuildModel/"_s + name); }

    CSolarBuilding* building = nullptr;
    CSolarSchemeControl* control = nullptr;
};

} // namespace

TEST_F(SchemeControlBuild, SchemeBuildingFileReplacesTheBuildingAndTakesTheCollectors)
{
    WriteFile(ModelPath(u"盒子.xml"_s), kBox);
    UseBuildingFile(u"盒子.xml"_s);
    MessageRecorder messages;
    ASSERT_TRUE(control->ReadXmlBuildToProject());
    EXPECT_TRUE(messages.messages().empty());

    ASSERT_EQ(building->m_Walls.size(), 2u);
    ASSERT_EQ(building->m_Windows.size(), 1u);
    // The window belongs to a wall of the project's building.
    const CSolarEntityWindow& window = building->m_Windows.front();
    const CSolarEntityWall& wall = building->m_Walls.front();
    EXPECT_EQ(window.GetWall(), &wall);
    ASSERT_EQ(wall.GetWindows().size(), 1u);
    EXPECT_EQ(wall.GetWindows().front(), &window);
    EXPECT_DOUBLE_EQ(window.GetRou(), 1.0);
    EXPECT_EQ(building->m_Roofs.size(), 1u);
    ASSERT_EQ(building->GetRoofHostInfo().size(), 1u);

    EXPECT_EQ(building->GetCollectors().size(), 6u);
    ASSERT_EQ(building->GetCollectArrayInfos().size(), 1u);
    EXPECT_EQ(building->GetCollectArrayInfos().front().Collectors.size(), 6u);
    const SExtent extent = GetSolarApplication()->GetModel()->GetExtent();
    EXPECT_TRUE(extent.maxCorner == SPoint(10000, 5000, 3000));
}

TEST_F(SchemeControlBuild, GbXmlFileReplacesTheBuildingAndTakesTheCollectors)
{
    const QString path = WriteFile(MakeScratchFolder() + u"/roof.xml"_s, kGbRoof);
    MessageRecorder messages;
    ASSERT_TRUE(control->ReadGbXmlBuildToProject(path));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_TRUE(building->m_Walls.empty());
    EXPECT_EQ(building->m_Roofs.size(), 1u);
    ASSERT_EQ(building->GetRoofHostInfo().size(), 1u);
    EXPECT_TRUE(building->GetRoofHostInfo().front().MaxPoint == SPoint(12000, 6000, 9000));
    EXPECT_EQ(building->GetCollectors().size(), 6u);
}

// A file that cannot be read is reported and the building, its collectors
// and their arrays stay as they were.
TEST_F(SchemeControlBuild, UnreadableFileKeepsTheBuildingAndIsReported)
{
    WriteFile(ModelPath(u"盒子.xml"_s), kBox);
    UseBuildingFile(u"盒子.xml"_s);
    ASSERT_TRUE(control->ReadXmlBuildToProject());
    ASSERT_EQ(building->GetCollectors().size(), 6u);
    const CSolarEntityCollector* firstCollector = &building->GetCollectors().front();

    WriteFile(ModelPath(u"坏.xml"_s), "<Model><Walls>");
    WriteFile(ModelPath(u"空.xml"_s), "<Model><Roofs/></Model>");
    const QString gbWrongRoot = WriteFile(MakeScratchFolder() + u"/model.xml"_s, kBox);
    struct Case
    {
        const char* what;
        QString schemeFile; // empty: the gbXML import of gbPath
        QString gbPath;
        int messages;       // the exchange's parse error comes first
    };
    const Case cases[] = {
        {"missing scheme file", u"不存在.xml"_s, {}, 1},
        {"scheme file not XML", u"坏.xml"_s, {}, 2},
        {"scheme file without walls", u"空.xml"_s, {}, 1},
        {"missing gbXML", {}, MakeScratchFolder() + u"/none.xml"_s, 1},
        {"gbXML of another kind", {}, gbWrongRoot, 1},
    };
    for (const Case& c : cases) {
        MessageRecorder messages;
        QString path;
        bool read = true;
        if (!c.schemeFile.isEmpty()) {
            UseBuildingFile(c.schemeFile);
            path = JoinPath(GetPathProgram(), u"\\BuildModel\\"_s + c.schemeFile);
            read = control->ReadXmlBuildToProject();
        } else {
            path = c.gbPath;
            read = control->ReadGbXmlBuildToProject(path);
        }
        EXPECT_FALSE(read) << c.what;
        ASSERT_EQ(static_cast<int>(messages.messages().size()), c.messages) << c.what;
        EXPECT_EQ(messages.messages().back().text, u"读取建筑模型失败: "_s + path) << c.what;
        EXPECT_EQ(building->m_Walls.size(), 2u) << c.what;
        EXPECT_EQ(building->m_Windows.size(), 1u) << c.what;
        EXPECT_EQ(building->GetRoofHostInfo().size(), 1u) << c.what;
        ASSERT_EQ(building->GetCollectors().size(), 6u) << c.what;
        EXPECT_EQ(&building->GetCollectors().front(), firstCollector) << c.what;
        EXPECT_EQ(building->GetCollectArrayInfos().size(), 1u) << c.what;
    }
}
