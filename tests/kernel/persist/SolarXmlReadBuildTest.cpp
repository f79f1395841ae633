#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "persist/SolarXmlReadBuild.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString WriteFixture(const QString& name, const QByteArray& bytes)
{
    const QString path = MakeScratchFolder() + u"/"_s + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

const CSolarEntityWall& WallAt(const CSolarBuilding& building, int index)
{
    auto it = building.m_Walls.begin();
    std::advance(it, index);
    return *it;
}

// Everything the readers may change, as text, to show a building untouched.
QString Describe(const CSolarBuilding& b)
{
    QString text;
    for (const CSolarEntityWall& w : b.m_Walls) {
        const SPoint s = w.GetStartPoint();
        const SPoint e = w.GetEntPoint();
        text += u"W%1,%2,%3,%4,%5,%6,%7;"_s.arg(s.x).arg(s.y).arg(s.z).arg(e.x).arg(e.y).arg(w.GetHeight())
                    .arg(w.GetWindows().size());
    }
    for (const CSolarEntityWindow& w : b.m_Windows)
        text += u"N%1,%2;"_s.arg(w.GetRou()).arg(w.GetWidth());
    for (const CSolarEntityRoof& r : b.m_Roofs)
        text += u"R%1;"_s.arg(r.GetPolygon()->points.size());
    for (const CRoofHostInfo& h : b.m_RoofHosts)
        text += u"H%1,%2,%3,%4;"_s.arg(h.MinPoint.x).arg(h.MinPoint.y).arg(h.MaxPoint.x).arg(h.MaxPoint.y);
    return text;
}

// The window's middle as the wall places it, in model coordinates.
SPoint WindowMiddle(const CSolarEntityWindow& window)
{
    SPoint left;
    SPoint right;
    window.GetWall()->GetWindowPos(&window, left, right);
    return SPoint((left.x + right.x) / 2, (left.y + right.y) / 2, left.z);
}

// Roofs come before walls: the readers look children up by name.
const QByteArray kOwnBuilding = R"(<?xml version="1.0" encoding="UTF-8"?>
<Model>
  <Roofs>
    <Roof>
      <Normal><x>0.3</x><y>0</y><z>0.9</z></Normal>
      <Points>
        <Point><x>0</x><y>0</y><z>3000</z></Point>
        <Point><x>6000</x><y>0</y><z>3000</z></Point>
        <Point><x>6000</x><y>6000</y><z>3000</z></Point>
        <Point><x>0</x><y>6000</y><z>3000</z></Point>
      </Points>
      <Points>
        <Point><x>0</x><y>0</y><z>3300</z></Point>
        <Point><x>1000</x><y>0</y><z>3300</z></Point>
        <Point><x>1000</x><y>1000</y></Point>
      </Points>
    </Roof>
  </Roofs>
  <Walls>
    <Wall>
      <Normal><x>0</x><y>-1</y></Normal>
      <Height>3000</Height>
      <StartPoint><x>0</x><y>0</y><z>0</z></StartPoint>
      <EndPoint><x>6000</x><y>0</y><z>0</z></EndPoint>
      <Window>
        <SillHeight>900</SillHeight><Height>1200</Height><Width>1500</Width>
        <CenterPoint><x>1500</x><y>0</y><z>1500</z></CenterPoint>
      </Window>
      <Window>
        <SillHeight>900</SillHeight><Height>1200</Height><Width>600</Width>
        <CenterPoint><x>6000</x></CenterPoint>
      </Window>
    </Wall>
    <Wall>
      <Normal><x>1</x><y>0</y></Normal>
      <Height>2800</Height>
      <StartPoint><x>6000</x><y>0</y><z>3300</z></StartPoint>
      <EndPoint><x>6000</x><y>6000</y><z>0</z></EndPoint>
      <Window>
        <SillHeight>800</SillHeight><Height>1400</Height><Width>900</Width>
        <CenterPoint><x>6000</x></CenterPoint>
      </Window>
      <Window>
        <SillHeight>800</SillHeight><Height>1400</Height><Width>900</Width>
        <CenterPoint><x>6000</x><y>1500</y></CenterPoint>
      </Window>
    </Wall>
    <Wall>
      <StartPoint><x>100</x><y>200</y><z>50</z></StartPoint>
    </Wall>
  </Walls>
  <Windows/>
  <RoofHostInfos>
    <RoofHostInfo>
      <StartPoint><x>9000</x><y>5000</y><z>12800</z></StartPoint>
      <EndPoint><x>1000</x><y>1000</y><z>12700</z></EndPoint>
    </RoofHostInfo>
  </RoofHostInfos>
</Model>
)";

} // namespace

TEST(ReadXmlBuildFile, ReadsWallsWindowsRoofsAndRoofHostsIntoAClearedBuilding)
{
    CSolarModel model;
    LoadDefaultSolarModel(&model);
    CSolarBuilding& b = *model.GetDesignBuild();
    const QString path = WriteFixture(u"own.xml"_s, kOwnBuilding);

    MessageRecorder messages;
    ASSERT_EQ(ReadXmlBuildFile(path, &b), 1);
    EXPECT_TRUE(messages.messages().empty());

    // The default building is gone.
    ASSERT_EQ(b.m_Walls.size(), 3u);
    const CSolarEntityWall& south = WallAt(b, 0);
    EXPECT_TRUE(south.GetNormal().x == 0 && south.GetNormal().y == -1 && south.GetNormal().z == 0);
    EXPECT_DOUBLE_EQ(south.GetHeight(), 3000);
    // The base elevation is the start point's z.
    const CSolarEntityWall& east = WallAt(b, 1);
    EXPECT_DOUBLE_EQ(east.GetBaseElevation(), 3300);
    EXPECT_DOUBLE_EQ(east.GetEntPoint().z, 3300);
    // Missing elements read as 0.
    const CSolarEntityWall& bare = WallAt(b, 2);
    EXPECT_DOUBLE_EQ(bare.GetHeight(), 0);
    EXPECT_TRUE(bare.GetEntPoint() == SPoint(0, 0, 50));
    EXPECT_TRUE(bare.GetNormal().x == 0 && bare.GetNormal().y == 0);

    // Windows: the one centred at 1500 of 6000 gets 1500 / 4500; the one at
    // the wall's end has no ratio; on the wall along y only the window that
    // gives its middle's y is placed.
    ASSERT_EQ(b.m_Windows.size(), 2u);
    const CSolarEntityWindow& first = b.m_Windows.front();
    EXPECT_DOUBLE_EQ(first.GetRou(), 1.0 / 3.0);
    EXPECT_EQ(first.GetWall(), &south);
    EXPECT_DOUBLE_EQ(first.GetSillHeight(), 900);
    EXPECT_DOUBLE_EQ(first.GetHeight(), 1200);
    EXPECT_DOUBLE_EQ(first.GetWidth(), 1500);
    EXPECT_NEAR(WindowMiddle(first).x, 1500, 1e-9);
    ASSERT_EQ(south.GetWindows().size(), 1u);
    EXPECT_EQ(south.GetWindows().front(), &first);

    const CSolarEntityWindow& side = b.m_Windows.back();
    EXPECT_EQ(side.GetWall(), &east);
    EXPECT_DOUBLE_EQ(side.GetRou(), 1.0 / 3.0);
    EXPECT_NEAR(WindowMiddle(side).y, 1500, 1e-9);
    ASSERT_EQ(east.GetWindows().size(), 1u);
    EXPECT_EQ(bare.GetWindows().size(), 0u);

    // One roof with two faces, each facing up whatever the roof's normal; a
    // point without z reads 0.
    ASSERT_EQ(b.m_Roofs.size(), 2u);
    for (const CSolarEntityRoof& roof : b.m_Roofs) {
        EXPECT_EQ(roof.GetNormal().x, 0);
        EXPECT_EQ(roof.GetNormal().z, 1);
    }
    EXPECT_EQ(b.m_Roofs.front().GetPolygon()->points.size(), 4u);
    EXPECT_TRUE(b.m_Roofs.back().GetPolygon()->points.back() == SPoint(1000, 1000, 0));

    // Roof hosts keep their corners as read, not reordered.
    ASSERT_EQ(b.m_RoofHosts.size(), 1u);
    const CRoofHostInfo& host = b.m_RoofHosts.front();
    EXPECT_TRUE(host.MinPoint == SPoint(9000, 5000, 12800));
    EXPECT_TRUE(host.MaxPoint == SPoint(1000, 1000, 12700));
    EXPECT_EQ(host.Rows, 0);
    EXPECT_EQ(host.Columns, 0);
    EXPECT_EQ(host.Left, 0);
    EXPECT_DOUBLE_EQ(host.GetArea(), 8000.0 * 4000.0);
}

TEST(ReadXmlBuildFile, WithoutWallsReturnsZeroAndKeepsTheWalls)
{
    CSolarModel model;
    LoadDefaultSolarModel(&model);
    CSolarBuilding& b = *model.GetDesignBuild();
    const QString path = WriteFixture(u"nowalls.xml"_s, "<Model><Walls/></Model>");
    EXPECT_EQ(ReadXmlBuildFile(path, &b), 0);
    EXPECT_EQ(b.m_Walls.size(), 54u);
    EXPECT_EQ(b.m_Windows.size(), 18u);
}

// A gbXML export as architectural programs write it: namespace and schema
// location (never fetched), other surface and opening kinds beside the two
// that are read.
const QByteArray kGbXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<gbXML xmlns="http://www.gbxml.org/schema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
       xsi:schemaLocation="http://www.gbxml.org/schema http://www.gbxml.org/schema/6-01/GreenBuildingXML_Ver6.01.xsd"
       temperatureUnit="C" lengthUnit="Meters" areaUnit="SquareMeters" volumeUnit="CubicMeters"
       useSIUnitsForResults="true" version="6.01">
  <Campus id="campus-1">
    <Location><Name>Beijing</Name></Location>
    <Surface id="wall-south" surfaceType="ExteriorWall">
      <RectangularGeometry>
        <Azimuth>180</Azimuth>
        <CartesianPoint><Coordinate>1.5</Coordinate><Coordinate>2</Coordinate><Coordinate>0</Coordinate></CartesianPoint>
        <Tilt>90</Tilt><Width>6</Width><Height>3</Height>
      </RectangularGeometry>
      <PlanarGeometry><PolyLoop>
        <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>2</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>1.5</Coordinate><Coordinate>2</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>1.5</Coordinate><Coordinate>2</Coordinate><Coordinate>0</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>2</Coordinate><Coordinate>0</Coordinate></CartesianPoint>
      </PolyLoop></PlanarGeometry>
      <Opening id="win-1" openingType="OperableWindow">
        <RectangularGeometry>
          <CartesianPoint><Coordinate>1.5</Coordinate><Coordinate>0.9</Coordinate></CartesianPoint>
          <Height>1.2</Height><Width>1.5</Width>
        </RectangularGeometry>
        <PlanarGeometry><PolyLoop>
          <CartesianPoint><Coordinate>3</Coordinate><Coordinate>2</Coordinate><Coordinate>0.9</Coordinate></CartesianPoint>
          <CartesianPoint><Coordinate>4.5</Coordinate><Coordinate>2</Coordinate><Coordinate>0.9</Coordinate></CartesianPoint>
          <CartesianPoint><Coordinate>4.5</Coordinate><Coordinate>2</Coordinate><Coordinate>2.1</Coordinate></CartesianPoint>
          <CartesianPoint><Coordinate>3</Coordinate><Coordinate>2</Coordinate><Coordinate>2.1</Coordinate></CartesianPoint>
        </PolyLoop></PlanarGeometry>
      </Opening>
      <Opening id="win-2" openingType="FixedWindow">
        <RectangularGeometry><Height>1</Height><Width>1</Width></RectangularGeometry>
        <PlanarGeometry><PolyLoop>
          <CartesianPoint><Coordinate>6</Coordinate><Coordinate>2</Coordinate><Coordinate>1</Coordinate></CartesianPoint>
        </PolyLoop></PlanarGeometry>
      </Opening>
      <Opening id="win-3" openingType="OperableWindow">
        <RectangularGeometry><Height>1</Height><Width>1</Width></RectangularGeometry>
      </Opening>
    </Surface>
    <Surface id="wall-east" surfaceType="ExteriorWall">
      <RectangularGeometry>
        <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>2</Coordinate><Coordinate>0</Coordinate></CartesianPoint>
        <Height>3</Height>
      </RectangularGeometry>
      <PlanarGeometry><PolyLoop>
        <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>2</Coordinate><Coordinate>0</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>8</Coordinate><Coordinate>0</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>8</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>2</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
      </PolyLoop></PlanarGeometry>
      <Opening openingType="OperableWindow">
        <RectangularGeometry>
          <CartesianPoint><Coordinate>3</Coordinate><Coordinate>1</Coordinate></CartesianPoint>
          <Height>1</Height><Width>2</Width>
        </RectangularGeometry>
        <PlanarGeometry><PolyLoop>
          <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>4</Coordinate><Coordinate>1</Coordinate></CartesianPoint>
          <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>6</Coordinate><Coordinate>1</Coordinate></CartesianPoint>
          <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>6</Coordinate><Coordinate>2</Coordinate></CartesianPoint>
          <CartesianPoint><Coordinate>7.5</Coordinate><Coordinate>4</Coordinate><Coordinate>2</Coordinate></CartesianPoint>
        </PolyLoop></PlanarGeometry>
      </Opening>
    </Surface>
    <Surface id="wall-in" surfaceType="InteriorWall">
      <RectangularGeometry><Height>3</Height></RectangularGeometry>
    </Surface>
    <Surface id="wall-case" surfaceType="exteriorwall">
      <RectangularGeometry><Height>3</Height></RectangularGeometry>
    </Surface>
    <Surface id="roof-2x2" surfaceType="Roof">
      <RectangularGeometry><Tilt>0</Tilt></RectangularGeometry>
      <PlanarGeometry><PolyLoop>
        <CartesianPoint><Coordinate>1</Coordinate><Coordinate>1</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>3</Coordinate><Coordinate>1</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>3</Coordinate><Coordinate>3</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>1</Coordinate><Coordinate>3</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
      </PolyLoop></PlanarGeometry>
    </Surface>
    <Surface id="roof-small" surfaceType="Roof">
      <RectangularGeometry><Tilt>0</Tilt></RectangularGeometry>
      <PlanarGeometry><PolyLoop>
        <CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>1.5</Coordinate><Coordinate>0</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>1.5</Coordinate><Coordinate>1.5</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>0</Coordinate><Coordinate>1.5</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
      </PolyLoop></PlanarGeometry>
    </Surface>
    <Surface id="roof-sloped" surfaceType="Roof">
      <RectangularGeometry><Tilt>30</Tilt></RectangularGeometry>
      <PlanarGeometry><PolyLoop>
        <CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>2</Coordinate><Coordinate>0</Coordinate><Coordinate>3</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>2</Coordinate><Coordinate>2</Coordinate><Coordinate>4</Coordinate></CartesianPoint>
        <CartesianPoint><Coordinate>0</Coordinate><Coordinate>2</Coordinate><Coordinate>4</Coordinate></CartesianPoint>
      </PolyLoop></PlanarGeometry>
    </Surface>
  </Campus>
</gbXML>
)";

TEST(ReadGbXmlBuildFile, ReadsExteriorWallsOperableWindowsRoofsAndFlatRoofHosts)
{
    CSolarBuilding b;
    b.AddWall(CSolarEntityWall(SPoint(0, 0, 0), SPoint(1, 0, 0), 0, 1), SVector(0, -1, 0));
    const QString path = WriteFixture(u"house.xml"_s, kGbXml);

    MessageRecorder messages;
    ASSERT_EQ(ReadGbXmlBuildFile(path, &b), 1);
    EXPECT_TRUE(messages.messages().empty());

    // Nothing is cleared; the two exterior walls follow the one there was.
    ASSERT_EQ(b.m_Walls.size(), 3u);
    const CSolarEntityWall& south = WallAt(b, 1);
    // Coordinates 1.5, 2, 0 are the model point (1500, 2000, 0); the end is
    // the first lower corner other than the origin, listed after the upper.
    EXPECT_TRUE(south.GetStartPoint() == SPoint(1500, 2000, 0));
    EXPECT_TRUE(south.GetEntPoint() == SPoint(7500, 2000, 0));
    EXPECT_DOUBLE_EQ(south.GetHeight(), 3000);
    EXPECT_TRUE(south.GetNormal().x == 0 && south.GetNormal().y == 0 && south.GetNormal().z == 0);
    const CSolarEntityWall& east = WallAt(b, 2);
    EXPECT_TRUE(east.GetEntPoint() == SPoint(7500, 8000, 0));

    // Only operable windows with corners: the south window's corners centre
    // at x 3750, (3750 - 1500) / (7500 - 3750) = 0.6; the east window lies
    // on a wall along y and centres at y 5000, ratio 3000 / 3000.
    ASSERT_EQ(b.m_Windows.size(), 2u);
    const CSolarEntityWindow& w1 = b.m_Windows.front();
    EXPECT_EQ(w1.GetWall(), &south);
    EXPECT_NEAR(w1.GetRou(), 0.6, 1e-12);
    EXPECT_NEAR(w1.GetSillHeight(), 900, 1e-9);
    EXPECT_NEAR(w1.GetHeight(), 1200, 1e-9);
    EXPECT_NEAR(w1.GetWidth(), 1500, 1e-9);
    EXPECT_EQ(south.GetWindows().size(), 1u);
    const CSolarEntityWindow& w2 = b.m_Windows.back();
    EXPECT_EQ(w2.GetWall(), &east);
    EXPECT_NEAR(w2.GetRou(), 1.0, 1e-12);
    EXPECT_NEAR(WindowMiddle(w2).y, 5000, 1e-9);
    EXPECT_NEAR(w2.GetSillHeight(), 1000, 1e-9);

    // Three roof faces facing up; only the flat one of 4 m2 hosts collectors
    // (1.5 m x 1.5 m is below 3 m2, the sloped one is tilted).
    ASSERT_EQ(b.m_Roofs.size(), 3u);
    for (const CSolarEntityRoof& roof : b.m_Roofs)
        EXPECT_EQ(roof.GetNormal().z, 1);
    // The corner without a third coordinate keeps the z of the one before.
    for (const SPoint& p : b.m_Roofs.front().GetPolygon()->points)
        EXPECT_DOUBLE_EQ(p.z, 3000);
    ASSERT_EQ(b.m_RoofHosts.size(), 1u);
    EXPECT_TRUE(b.m_RoofHosts.front().MinPoint == SPoint(1000, 1000, 3000));
    EXPECT_TRUE(b.m_RoofHosts.front().MaxPoint == SPoint(3000, 3000, 3000));
}

// The file's length unit converts to millimetres; without one, metres.
TEST(ReadGbXmlBuildFile, ConvertsByTheLengthUnit)
{
    struct Case
    {
        const char* unitAttribute;
        double mmPerUnit;
    };
    const Case cases[] = {
        {"", 1000.0},
        {" lengthUnit=\"Meters\"", 1000.0},
        {" lengthUnit=\"Millimeters\"", 1.0},
        {" lengthUnit=\"Feet\"", 304.8},
        {" lengthUnit=\"Inches\"", 25.4},
    };
    for (const Case& c : cases) {
        const QByteArray xml = QByteArray("<gbXML") + c.unitAttribute
                               + R"(><Campus><Surface surfaceType="ExteriorWall">
            <RectangularGeometry><CartesianPoint><Coordinate>2</Coordinate><Coordinate>1</Coordinate>
            <Coordinate>0</Coordinate></CartesianPoint><Height>10</Height></RectangularGeometry>
            <PlanarGeometry><PolyLoop><CartesianPoint><Coordinate>12</Coordinate><Coordinate>1</Coordinate>
            <Coordinate>0</Coordinate></CartesianPoint></PolyLoop></PlanarGeometry></Surface></Campus></gbXML>)";
        CSolarBuilding b;
        ASSERT_EQ(ReadGbXmlBuildFile(WriteFixture(u"unit.xml"_s, xml), &b), 1) << c.unitAttribute;
        ASSERT_EQ(b.m_Walls.size(), 1u);
        const CSolarEntityWall& w = b.m_Walls.front();
        EXPECT_NEAR(w.GetStartPoint().x, 2 * c.mmPerUnit, 1e-9) << c.unitAttribute;
        EXPECT_NEAR(w.GetEntPoint().x, 12 * c.mmPerUnit, 1e-9) << c.unitAttribute;
        EXPECT_NEAR(w.GetHeight(), 10 * c.mmPerUnit, 1e-9) << c.unitAttribute;
    }
}

// Input that is not a building file of the reader's kind changes nothing.
TEST(BuildFileReaders, BadInputLeavesTheBuildingUntouched)
{
    struct Case
    {
        const char* name;
        const char* bytes; // nullptr: no file
        bool gbXml;
        int messages; // the exchange reports what it cannot parse
    };
    const Case cases[] = {
        {"missing own", nullptr, false, 0},
        {"missing gbXML", nullptr, true, 0},
        {"empty own", "", false, 1},
        {"not XML own", "walls: 3\n", false, 1},
        {"not XML gbXML", "<gbXML><Campus>", true, 1},
        {"wrong root own", "<gbXML><Walls><Wall/></Walls></gbXML>", false, 0},
        {"wrong root gbXML", "<Model><Campus><Surface surfaceType=\"Roof\"/></Campus></Model>", true, 0},
    };
    for (const Case& c : cases) {
        CSolarModel model;
        LoadDefaultSolarModel(&model);
        CSolarBuilding& b = *model.GetDesignBuild();
        CRoofHostInfo host;
        host.MaxPoint = SPoint(5000, 5000, 0);
        b.AddRoofHostInfo(host);
        const QString before = Describe(b);

        const QString path = c.bytes ? WriteFixture(u"bad.xml"_s, c.bytes) : MakeScratchFolder() + u"/none.xml"_s;
        MessageRecorder messages;
        const int result = c.gbXml ? ReadGbXmlBuildFile(path, &b) : ReadXmlBuildFile(path, &b);
        EXPECT_EQ(result, 0) << c.name;
        EXPECT_EQ(Describe(b), before) << c.name;
        EXPECT_EQ(static_cast<int>(messages.messages().size()), c.messages) << c.name;
    }
}
