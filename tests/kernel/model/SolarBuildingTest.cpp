#include "ModelTestUtil.h"

#include "model/ConstructType.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.141592653589793;

CRoofHostInfo MakeHost(double maxX, double maxY, double z = 0.0)
{
    CRoofHostInfo host;
    host.MinPoint = SPoint(0, 0, z);
    host.MaxPoint = SPoint(maxX, maxY, z);
    return host;
}

} // namespace

// Worked layouts of the built-in collector type (2000 wide, 1000 long) lying
// flat and facing south, without gaps.
struct WorkedLayoutCase
{
    double maxX;
    int count;
    int placed;
    int rows;
    int columns;
    int left;
};

TEST(RoofHostLayout, WorkedValuesFacingSouth)
{
    const WorkedLayoutCase cases[] = {
        {10500, 100, 20, 4, 5, 0},
        {10500, 6, 6, 1, 5, 1},
        // The fifth slot would end exactly at 10 000: the row does not wrap
        // and the layout ends after it.
        {10000, 100, 4, 1, 4, 0},
    };
    const ConstructTypeCollect type;
    for (const WorkedLayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "maxX " << c.maxX << " count " << c.count);
        CRoofHostInfo host = MakeHost(c.maxX, 5000);
        std::list<SPoint> points;
        EXPECT_EQ(host.SetMaxCollect(type, 0.0, 0.0, c.count, points, 0, 0), c.placed);
        EXPECT_EQ(static_cast<int>(points.size()), c.placed);
        EXPECT_EQ(host.Rows, c.rows);
        EXPECT_EQ(host.Columns, c.columns);
        EXPECT_EQ(host.Left, c.left);
    }
}

TEST(RoofHostLayout, WorkedPointsFacingSouth)
{
    CRoofHostInfo host = MakeHost(10500, 5000, 12800);
    std::list<SPoint> points{SPoint(-1, -1, -1)}; // kept: the layout appends
    ASSERT_EQ(host.SetMaxCollect(ConstructTypeCollect(), 0.0, 0.0, 100, points, 0, 0), 20);
    ASSERT_EQ(points.size(), 21u);
    EXPECT_TRUE(points.front() == SPoint(-1, -1, -1));
    std::vector<SPoint> expected;
    for (double y : {0.0, 1000.0, 2000.0, 3000.0})
        for (double x : {2000.0, 4000.0, 6000.0, 8000.0, 10000.0})
            expected.emplace_back(x, y, 12800);
    const std::vector<SPoint> actual(std::next(points.begin()), points.end());
    EXPECT_EQ(actual, expected);
}

TEST(RoofHostLayout, NothingPlacedLeavesResultsAlone)
{
    const ConstructTypeCollect type;
    ConstructTypeCollect noWidth;
    noWidth.dWidth = 0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* what;
        const ConstructTypeCollect& type;
        double maxX;
        double tilt;
        int count;
        double gapX;
        double gapY;
    };
    const Case cases[] = {
        {"count 0", type, 10500, 0, 0, 0, 0},
        {"count -3", type, 10500, 0, -3, 0, 0},
        {"roof narrower than a collector", type, 1999, 0, 10, 0, 0},
        {"collector without size, no gaps", noWidth, 10500, kPi / 2, 10, 0, 0},
        {"tilt not a number", type, 10500, nan, 10, 0, 0},
        {"negative gap reaching off the roof", type, 10500, 0, 10, -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRoofHostInfo host = MakeHost(c.maxX, 5000);
        host.Rows = 7;
        host.Columns = 8;
        host.Left = 9;
        std::list<SPoint> points;
        EXPECT_EQ(host.SetMaxCollect(c.type, c.tilt, 0.0, c.count, points, c.gapX, c.gapY), 0);
        EXPECT_TRUE(points.empty());
        EXPECT_EQ(host.Rows, 7);
        EXPECT_EQ(host.Columns, 8);
        EXPECT_EQ(host.Left, 9);
    }
}

TEST(RoofHostLayout, ColumnsCountTheFirstRowWithGaps)
{
    // With a gap of 100 a slot is 2100 wide and starts at 100: four fit in a
    // row of 10 500, although 10 500 / 2100 = 5.
    CRoofHostInfo host = MakeHost(10500, 5000);
    std::list<SPoint> points;
    EXPECT_EQ(host.SetMaxCollect(ConstructTypeCollect(), 0.0, 0.0, 8, points, 100, 0), 8);
    EXPECT_EQ(host.Columns, 4);
    EXPECT_EQ(host.Rows, 2);
    EXPECT_EQ(host.Left, 0);
}

// Layouts turned off south: every slot (the collector's footprint seen from
// above plus the gaps) lies on the roof and no two taken overlap.
struct TurnedLayoutCase
{
    double azimuthDeg;
    double tiltDeg;
    double gapX;
    double gapY;
};

TEST(RoofHostLayout, TurnedLayoutsStayOnTheRoofWithoutOverlap)
{
    const TurnedLayoutCase cases[] = {
        {30, 30, 0, 0},   {-30, 30, 0, 0},   {60, 45, 0, 0},    {-60, 45, 0, 0},
        {30, 45, 300, 800}, {-60, 20, 300, 800}, {90, 45, 0, 0}, {-90, 45, 200, 0},
    };
    const ConstructTypeCollect type;
    const double minX = 1000, minY = 2000, maxX = 21000, maxY = 17000;
    for (const TurnedLayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "azimuth " << c.azimuthDeg << " tilt " << c.tiltDeg
                                        << " gaps " << c.gapX << "," << c.gapY);
        CRoofHostInfo host;
        host.MinPoint = SPoint(minX, minY, 9000);
        host.MaxPoint = SPoint(maxX, maxY, 9000);
        std::list<SPoint> points;
        const int placed = host.SetMaxCollect(type, c.tiltDeg * kPi / 180, c.azimuthDeg * kPi / 180,
                                              1000, points, c.gapX, c.gapY);
        ASSERT_GT(placed, 0);
        ASSERT_EQ(static_cast<int>(points.size()), placed);
        EXPECT_EQ(host.Rows * host.Columns + host.Left, placed);
        EXPECT_LT(host.Left, host.Columns);
        const double firstY = points.front().y;
        EXPECT_EQ(std::count_if(points.begin(), points.end(),
                                [&](const SPoint& p) { return p.y == firstY; }),
                  host.Columns);

        // The panel's real footprint, from its four corners.
        CSolarEntityCollector panel(SPoint(0, 0, 0));
        panel.SetWidth(type.dWidth);
        panel.SetLength(type.dHeight);
        panel.SetAng_aT(c.azimuthDeg);
        panel.SetAng_S(c.tiltDeg);
        std::list<SPoint> corners;
        panel.CalFigures(corners);
        const auto byX = [](const SPoint& a, const SPoint& b) { return a.x < b.x; };
        const auto byY = [](const SPoint& a, const SPoint& b) { return a.y < b.y; };
        const auto [loX, hiX] = std::minmax_element(corners.begin(), corners.end(), byX);
        const auto [loY, hiY] = std::minmax_element(corners.begin(), corners.end(), byY);
        const double slotX = hiX->x - loX->x + c.gapX;
        const double slotY = hiY->y - loY->y;

        struct Slot
        {
            double x0, x1, y0, y1;
        };
        std::vector<Slot> taken;
        for (const SPoint& p : points) {
            EXPECT_EQ(p.z, 9000.0);
            const Slot s{p.x - slotX, p.x, p.y, p.y + slotY};
            EXPECT_GE(s.x0, minX - 1e-6);
            EXPECT_LE(s.x1, maxX + 1e-6);
            EXPECT_GE(s.y0, minY - 1e-6);
            EXPECT_LE(s.y1, maxY + 1e-6);
            taken.push_back(s);
        }
        for (std::size_t i = 0; i < taken.size(); ++i) {
            for (std::size_t j = i + 1; j < taken.size(); ++j) {
                const bool apart = taken[i].x1 <= taken[j].x0 + 1e-6 ||
                                   taken[j].x1 <= taken[i].x0 + 1e-6 ||
                                   taken[i].y1 <= taken[j].y0 + 1e-6 ||
                                   taken[j].y1 <= taken[i].y0 + 1e-6;
                EXPECT_TRUE(apart) << "taken " << i << " and " << j << " overlap";
            }
        }
    }
}

TEST(RoofHostLayout, MirroredAzimuthsGiveTheSameLayout)
{
    const ConstructTypeCollect type;
    for (double azimuthDeg : {30.0, 60.0}) {
        CRoofHostInfo east = MakeHost(20000, 15000);
        CRoofHostInfo west = MakeHost(20000, 15000);
        std::list<SPoint> eastPoints;
        std::list<SPoint> westPoints;
        const double a = azimuthDeg * kPi / 180;
        east.SetMaxCollect(type, kPi / 4, -a, 1000, eastPoints, 300, 500);
        west.SetMaxCollect(type, kPi / 4, a, 1000, westPoints, 300, 500);
        EXPECT_FALSE(westPoints.empty());
        EXPECT_EQ(eastPoints, westPoints);
    }
}

TEST(RoofHostInfo, Measures)
{
    CRoofHostInfo host;
    EXPECT_EQ(host.Rows, 0);
    EXPECT_EQ(host.Columns, 0);
    EXPECT_EQ(host.Left, 0);
    host.MinPoint = SPoint(1000, 2000, 12800);
    host.MaxPoint = SPoint(4000, 7000, 0);
    EXPECT_EQ(host.GetWidth(), 3000.0);
    EXPECT_EQ(host.GetHeight(), 5000.0);
    EXPECT_EQ(host.GetArea(), 15000000.0);
    EXPECT_EQ(host.GetBaseZ(), 12800.0);
}

TEST(SolarBuilding, CuboidShape)
{
    CSolarBuilding building;
    building.SetShapeEasyCubiodInfo(10000, 8000, 9000);
    EXPECT_EQ(building.m_CuboidLength, 10000.0);
    EXPECT_EQ(building.m_CuboidWidth, 8000.0);
    EXPECT_EQ(building.GetBuildHeight(), 9000.0);
    ASSERT_EQ(building.m_Walls.size(), 4u);
    ASSERT_EQ(building.GetRoofInfos().size(), 2u);
    EXPECT_TRUE(building.m_Windows.empty());
    EXPECT_TRUE(building.GetRoofHostInfo().empty());
    EXPECT_TRUE(building.GetCollectors().empty());
    ExpectExtent(building.GetExtent(), SPoint(0, 0, 0), SPoint(10000, 8000, 9000));

    // Each wall faces away from the box's middle.
    for (const CSolarEntityWall& wall : building.m_Walls) {
        const SPoint s = wall.GetStartPoint();
        const SPoint e = wall.GetEntPoint();
        const SVector out((s.x + e.x) / 2 - 5000, (s.y + e.y) / 2 - 4000, 0);
        EXPECT_GT(out.docProduct(wall.GetNormal()), 0.0);
        EXPECT_EQ(wall.GetHeight(), 9000.0);
    }
    // The two triangles cover the top, counter-clockwise seen from above.
    double area = 0;
    for (CSolarEntityRoof& roof : building.GetRoofInfos()) {
        const std::list<SPoint>& corners = roof.GetPolygon()->points;
        const std::vector<SPoint> p(corners.begin(), corners.end());
        ASSERT_EQ(p.size(), 3u);
        EXPECT_GT((p[1] - p[0]).crossProduct(p[2] - p[1]).z, 0.0);
        EXPECT_EQ(roof.GetNormal().z, 1.0);
        area += roof.GetPolygon()->GetArea();
    }
    EXPECT_DOUBLE_EQ(area, 80000000.0);

    // A second call replaces the box.
    building.SetShapeEasyCubiodInfo(3000, 2000, 1000);
    EXPECT_EQ(building.m_Walls.size(), 4u);
    ExpectExtent(building.GetExtent(), SPoint(0, 0, 0), SPoint(3000, 2000, 1000));
}

TEST(SolarBuilding, CuboidWithReservedSetOnlyStoresDimensions)
{
    CSolarBuilding building;
    building.m_Reserved = 1;
    building.SetShapeEasyCubiodInfo(10000, 8000, 9000);
    EXPECT_EQ(building.GetBuildHeight(), 9000.0);
    EXPECT_TRUE(building.m_Walls.empty());
    EXPECT_TRUE(building.GetExtent().empty);
}

TEST(SolarBuilding, CollectorIdsCountOnAcrossClear)
{
    CSolarBuilding building;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(building.AddCollector(CSolarEntityCollector(SPoint(i, 0, 0)))->GetEntityID(), i);
    building.Clear();
    EXPECT_TRUE(building.GetCollectors().empty());
    EXPECT_EQ(building.AddCollector(CSolarEntityCollector(SPoint(0, 0, 0)))->GetEntityID(), 3);
}

TEST(SolarBuilding, ClearKeepsArrayLayoutButDropsItsCollectors)
{
    CSolarBuilding building;
    building.SetShapeEasyCubiodInfo(10000, 8000, 9000);
    building.AddRoofHostInfo(MakeHost(10000, 8000, 9000));
    ConstructTypeCollect type;
    CSolarEntityCollector* collector =
        building.AddCollector(CSolarEntityCollector(SPoint(0, 0, 9000)));
    collector->SetType(&type);

    CSolarBuilding::CSolarBuildCollectArrayInfo array;
    array.ArrayRow = 2;
    array.ArrayColumn = 3;
    array.ArrayLeft = 1;
    array.ArrayFrontBack = 800;
    array.ArrayLeftRight = 300.5;
    array.ArrayCenter = SPoint(5000, 4000, 9000);
    array.Inclination = 0.5;
    array.Azimuth = -0.25;
    array.CollectType = &type;
    array.CollectSPoints = {SPoint(2000, 0, 9000)};
    array.Collectors = {collector};
    building.m_CollectArrays.push_back(array);

    building.Clear();
    EXPECT_TRUE(building.m_Walls.empty());
    EXPECT_TRUE(building.GetRoofInfos().empty());
    EXPECT_TRUE(building.GetRoofHostInfo().empty());
    EXPECT_EQ(type.RefCount, 0); // the removed collector gave its type back
    ASSERT_EQ(building.GetCollectArrayInfos().size(), 1u);
    const auto& kept = building.GetCollectArrayInfos().front();
    EXPECT_EQ(kept.ArrayRow, 2);
    EXPECT_EQ(kept.ArrayColumn, 3);
    EXPECT_EQ(kept.ArrayLeft, 1);
    EXPECT_EQ(kept.ArrayFrontBack, 800.0);
    EXPECT_EQ(kept.ArrayLeftRight, 300.5);
    EXPECT_TRUE(kept.ArrayCenter == SPoint(5000, 4000, 9000));
    EXPECT_EQ(kept.Inclination, 0.5);
    EXPECT_EQ(kept.Azimuth, -0.25);
    EXPECT_EQ(kept.CollectType, &type);
    EXPECT_EQ(kept.CollectSPoints.size(), 1u);
    EXPECT_TRUE(kept.Collectors.empty()); // nothing left to dangle
    // The building keeps the cuboid's dimensions.
    EXPECT_EQ(building.GetBuildHeight(), 9000.0);
}

TEST(SolarBuilding, ClearOnShelterChangesNothing)
{
    CSolarModel model;
    CSolarBuilding* shelter = model.AddShelterBuild();
    shelter->SetShelterInfo(Square(0, 0, 10000), 20000);
    shelter->AddWall(CSolarEntityWall(SPoint(0, 0, 0), SPoint(1, 0, 0), 0, 1), SVector(0, -1, 0));
    shelter->AddCollector(CSolarEntityCollector(SPoint(0, 0, 0)));
    shelter->Clear();
    EXPECT_EQ(shelter->m_Walls.size(), 1u);
    EXPECT_EQ(shelter->GetCollectors().size(), 1u);
    SPolygon footprint;
    double height = 0;
    shelter->GetShelterInfo(footprint, height);
    EXPECT_EQ(footprint.points.size(), 4u);
    EXPECT_EQ(height, 20000.0);
}

TEST(SolarBuilding, WallsMakeTheDesignExtentAndOnlyWalls)
{
    CSolarBuilding building;
    EXPECT_TRUE(building.GetExtent().empty);
    building.AddWall(CSolarEntityWall(SPoint(1000, 2000, 0), SPoint(4000, 2000, 0), 3300, 4000),
                     SVector(0, -1, 0));
    ExpectExtent(building.GetExtent(), SPoint(1000, 2000, 3300), SPoint(4000, 2000, 7300));
    building.AddWall(CSolarEntityWall(SPoint(4000, 2000, 0), SPoint(4000, 6000, 0), 0, 3300),
                     SVector(1, 0, 0));
    ExpectExtent(building.GetExtent(), SPoint(1000, 2000, 0), SPoint(4000, 6000, 7300));

    // Roofs and collectors do not count.
    SPolygon high = Square(0, 0, 50000, 90000);
    building.AddRoof(CSolarEntityRoof(high));
    building.AddCollector(CSolarEntityCollector(SPoint(-5000, -5000, 99000)));
    ExpectExtent(building.GetExtent(), SPoint(1000, 2000, 0), SPoint(4000, 6000, 7300));
}

TEST(SolarBuilding, AddedWallKeepsGivenNormal)
{
    CSolarBuilding building;
    CSolarEntityWall* stored = building.AddWall(
        CSolarEntityWall(SPoint(0, 0, 0), SPoint(1000, 0, 0), 0, 3000), SVector(0, 0, 0));
    EXPECT_EQ(stored, &building.m_Walls.back());
    EXPECT_EQ(stored->GetNormal().length(), 0.0);
}

TEST(SolarBuilding, CopyRefersToItsOwnEntities)
{
    CSolarBuilding source;
    CSolarEntityWall* wall = source.AddWall(
        CSolarEntityWall(SPoint(0, 0, 0), SPoint(3300, 0, 0), 0, 3300), SVector(0, -1, 0));
    CSolarEntityWindow* window = source.AddWindow(CSolarEntityWindow(900, 1200, 1500, 0.5));
    wall->AddWindow(window);
    CSolarEntityCollector* collector = source.AddCollector(CSolarEntityCollector(SPoint(0, 0, 0)));
    CSolarBuilding::CSolarBuildCollectArrayInfo array;
    array.Collectors = {collector, nullptr};
    source.m_CollectArrays.push_back(array);

    auto check = [&](const CSolarBuilding& copy) {
        ASSERT_EQ(copy.m_Walls.size(), 1u);
        ASSERT_EQ(copy.m_Windows.size(), 1u);
        const CSolarEntityWall* copiedWall = &copy.m_Walls.front();
        const CSolarEntityWindow* copiedWindow = &copy.m_Windows.front();
        EXPECT_EQ(copiedWindow->GetWall(), copiedWall);
        EXPECT_EQ(copiedWall->GetWindows(),
                  std::list<CSolarEntityWindow*>{const_cast<CSolarEntityWindow*>(copiedWindow)});
        const auto& copiedArray = copy.GetCollectArrayInfos().front();
        EXPECT_EQ(copiedArray.Collectors.front(), &copy.GetCollectors().front());
        EXPECT_EQ(copiedArray.Collectors.back(), nullptr);
    };
    const CSolarBuilding constructed(source);
    check(constructed);
    CSolarBuilding assigned;
    assigned.SetShapeEasyCubiodInfo(1, 1, 1);
    assigned = source;
    check(assigned);
    // The source is untouched.
    EXPECT_EQ(window->GetWall(), wall);
    EXPECT_EQ(source.GetCollectArrayInfos().front().Collectors.front(), collector);
}
