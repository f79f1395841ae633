#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "persist/PropExchangeXML.h"
#include "persist/SolarXmlReadBuildBDL.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString WriteFixture(const QByteArray& bytes)
{
    const QString path = MakeScratchFolder() + u"/component.xml"_s;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

const QByteArray kComponent = R"(<Building>
  <Component>
    <Roof>
      <PolygonGeometry>
        <Normal><x>0</x><y>-0.5</y><z>0.8</z></Normal>
        <PolyLoop>
          <CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate><Coordinate>3000</Coordinate></CartesianPoint>
          <CartesianPoint><Coordinate>4000</Coordinate><Coordinate>0</Coordinate><Coordinate>3000</Coordinate></CartesianPoint>
          <CartesianPoint><Coordinate>4000</Coordinate><Coordinate>2000</Coordinate><Coordinate>4200</Coordinate></CartesianPoint>
        </PolyLoop>
      </PolygonGeometry>
    </Roof>
    <Roof>
      <PolygonGeometry><PolyLoop>
        <CartesianPoint><Coordinate>1</Coordinate><Coordinate>2</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
      </PolyLoop></PolygonGeometry>
    </Roof>
    <Wall>
      <LinearGeometry>
        <Normal><x>0</x><y>-1</y><z>0</z></Normal>
        <Height>3000</Height>
        <CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate><Coordinate>300</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>4000</Coordinate><Coordinate>0</Coordinate><Coordinate>300</Coordinate></CartesianPoint>
      </LinearGeometry>
    </Wall>
  </Component>
</Building>
)";

} // namespace

TEST(SolarXmlReadBuildBDL, ReadsWallsAndRoofsIntoTheDesignBuilding)
{
    CSolarBuilding* b = GetSolarApplication()->GetModel()->GetDesignBuild();
    b->Clear();
    b->AddWall(CSolarEntityWall(SPoint(0, 0, 0), SPoint(1, 0, 0), 0, 1), SVector(0, -1, 0));

    CPropExchangeXML xml(u"Building"_s);
    ASSERT_EQ(xml.LoadFromFile(WriteFixture(kComponent), 1), 1);
    SolarXmlReadBuildBDL reader;
    EXPECT_TRUE(reader.doPropExchange(&xml));
    xml.Release();

    // The wall there was is cleared away.
    ASSERT_EQ(b->m_Walls.size(), 1u);
    const CSolarEntityWall& wall = b->m_Walls.front();
    EXPECT_TRUE(wall.GetStartPoint() == SPoint(0, 0, 300));
    EXPECT_TRUE(wall.GetEntPoint() == SPoint(4000, 0, 300));
    EXPECT_DOUBLE_EQ(wall.GetHeight(), 3000);
    EXPECT_EQ(wall.GetNormal().y, -1);

    ASSERT_EQ(b->m_Roofs.size(), 2u);
    const CSolarEntityRoof& sloped = b->m_Roofs.front();
    EXPECT_EQ(sloped.GetPolygon()->points.size(), 3u);
    EXPECT_TRUE(sloped.GetPolygon()->points.back() == SPoint(4000, 2000, 4200));
    EXPECT_EQ(sloped.GetNormal().y, -0.5);
    EXPECT_EQ(sloped.GetNormal().z, 0.8);
    // A roof without a normal gets the zero vector.
    const CSolarEntityRoof& bare = b->m_Roofs.back();
    EXPECT_TRUE(bare.GetPolygon()->points.front() == SPoint(1, 2, 3));
    EXPECT_EQ(bare.GetNormal().z, 0);
    b->Clear();
}

TEST(SolarXmlReadBuildBDL, WithoutWallsKeepsTheBuildingAndSaysSo)
{
    CSolarBuilding* b = GetSolarApplication()->GetModel()->GetDesignBuild();
    b->Clear();
    b->AddWall(CSolarEntityWall(SPoint(0, 0, 0), SPoint(1, 0, 0), 0, 1), SVector(0, -1, 0));

    CPropExchangeXML xml(u"Building"_s);
    ASSERT_EQ(xml.LoadFromFile(WriteFixture("<Building><Component/></Building>"), 1), 1);
    SolarXmlReadBuildBDL reader;
    EXPECT_FALSE(reader.doPropExchange(&xml));
    xml.Release();
    EXPECT_EQ(b->m_Walls.size(), 1u);
    b->Clear();
}
