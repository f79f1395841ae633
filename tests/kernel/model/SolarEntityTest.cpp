#include "model/ConstructType.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarEntityCollector.h"
#include "model/SolarEntityRoof.h"
#include "model/SolarEntityWall.h"
#include "model/SolarEntityWindow.h"

#include <cmath>
#include <list>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kTol = 0.01; // mm

void ExpectPoint(const SPoint& actual, const SPoint& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

CSolarEntityCollector MakeCollector(double width, double length, double azimuth, double tilt)
{
    CSolarEntityCollector collector(SPoint(0, 0, 0));
    collector.SetWidth(width);
    collector.SetLength(length);
    collector.SetAng_aT(azimuth);
    collector.SetAng_S(tilt);
    return collector;
}

std::vector<SPoint> Corners(const CSolarEntityCollector& collector)
{
    std::list<SPoint> corners{SPoint(9, 9, 9)}; // replaced, not appended to
    collector.CalFigures(corners);
    return {corners.begin(), corners.end()};
}

} // namespace

TEST(SolarEntityCollector, Defaults)
{
    const CSolarEntityCollector collector(SPoint(1, 2, 3));
    ExpectPoint(collector.GetPointCenter(), SPoint(1, 2, 3));
    EXPECT_EQ(collector.GetWidth(), 500.0);
    EXPECT_EQ(collector.GetLength(), 1200.0);
    EXPECT_EQ(collector.GetAng_aT(), 0.0);
    EXPECT_EQ(collector.GetAng_S(), 45.0);
    EXPECT_EQ(collector.GetConstruct(), nullptr);
    EXPECT_EQ(collector.GetConstructType(), nullptr);
    EXPECT_EQ(collector.GetCollectType(), nullptr);
}

TEST(SolarEntityCollector, CornersOfSouthFacingPanel)
{
    // 1000 * cos 30° = 866.03, 1000 * sin 30° = 500.
    const std::vector<SPoint> corners = Corners(MakeCollector(2000, 1000, 0, 30));
    ASSERT_EQ(corners.size(), 4u);
    ExpectPoint(corners[0], SPoint(1000, 0, 0));
    ExpectPoint(corners[1], SPoint(1000, 866.03, 500));
    ExpectPoint(corners[2], SPoint(-1000, 866.03, 500));
    ExpectPoint(corners[3], SPoint(-1000, 0, 0));
}

TEST(SolarEntityCollector, CornersFollowCentre)
{
    CSolarEntityCollector collector = MakeCollector(2000, 1000, 0, 30);
    collector.SetPointCenter(SPoint(5000, 6000, 12800));
    const std::vector<SPoint> corners = Corners(collector);
    ExpectPoint(corners[0], SPoint(6000, 6000, 12800));
    ExpectPoint(corners[2], SPoint(4000, 6866.03, 13300));
}

TEST(SolarEntityCollector, WestFacingPanelHasLowerEdgeAlongY)
{
    const CSolarEntityCollector collector = MakeCollector(2000, 1000, 90, 30);
    const std::vector<SPoint> corners = Corners(collector);
    ExpectPoint(corners[0], SPoint(0, -1000, 0));
    ExpectPoint(corners[3], SPoint(0, 1000, 0));
    // It rises towards the east, away from the west it faces.
    ExpectPoint(corners[1], SPoint(866.03, -1000, 500));
    const SVector normal = collector.GetNormal();
    EXPECT_LT(normal.x, -0.1);
    EXPECT_NEAR(normal.y, 0.0, 1e-9);
}

struct NormalCase
{
    double azimuth; // degrees
    double tilt;    // degrees
    SVector expected;
};

TEST(SolarEntityCollector, NormalByTiltAndAzimuth)
{
    const double r = std::sqrt(0.5);
    const NormalCase cases[] = {
        {0, 45, SVector(0, -r, r)},    // south-facing
        {90, 45, SVector(-r, 0, r)},   // west-facing
        {-90, 45, SVector(r, 0, r)},   // east-facing
        {0, 0, SVector(0, 0, 1)},      // flat, whatever the azimuth
        {37, 0, SVector(0, 0, 1)},
        {0, 90, SVector(0, -1, 0)},    // upright
        {0, 120, SVector(0, -1, 0)},   // beyond upright stays horizontal
        {180, 60, SVector(0, std::sqrt(0.75), 0.5)}, // north-facing
    };
    for (const NormalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "azimuth " << c.azimuth << " tilt " << c.tilt);
        const SVector n = MakeCollector(2000, 1000, c.azimuth, c.tilt).GetNormal();
        EXPECT_NEAR(n.x, c.expected.x, 1e-4);
        EXPECT_NEAR(n.y, c.expected.y, 1e-4);
        EXPECT_NEAR(n.z, c.expected.z, 1e-4);
        EXPECT_NEAR(n.length(), 1.0, 1e-12);
    }
}

TEST(SolarEntityCollector, CornersRunCounterClockwiseSeenFromTheFace)
{
    for (double azimuth : {-120.0, -60.0, -30.0, 0.0, 30.0, 60.0, 90.0, 180.0}) {
        for (double tilt : {10.0, 30.0, 45.0, 75.0}) {
            SCOPED_TRACE(testing::Message() << "azimuth " << azimuth << " tilt " << tilt);
            const CSolarEntityCollector collector = MakeCollector(2000, 1000, azimuth, tilt);
            const std::vector<SPoint> c = Corners(collector);
            const SVector face = (c[1] - c[0]).crossProduct(c[2] - c[1]).normal();
            const SVector normal = collector.GetNormal();
            EXPECT_NEAR(face.x, normal.x, 1e-9);
            EXPECT_NEAR(face.y, normal.y, 1e-9);
            EXPECT_NEAR(face.z, normal.z, 1e-9);
        }
    }
}

TEST(SolarEntity, TypeReferenceCountFollowsHolders)
{
    ConstructTypeCollect type;
    {
        CSolarEntityCollector collector(SPoint(0, 0, 0));
        collector.SetType(&type);
        EXPECT_EQ(type.RefCount, 1);
        EXPECT_EQ(collector.GetConstructType(), &type);
        EXPECT_EQ(collector.GetCollectType(), &type);
        {
            // A copy is another holder: destroying it leaves the original's count.
            const CSolarEntityCollector copy = collector;
            EXPECT_EQ(type.RefCount, 2);
        }
        EXPECT_EQ(type.RefCount, 1);

        CSolarEntityCollector other(SPoint(1, 1, 1));
        other = collector;
        EXPECT_EQ(type.RefCount, 2);
        other = CSolarEntityCollector(SPoint(0, 0, 0));
        EXPECT_EQ(type.RefCount, 1);
    }
    EXPECT_EQ(type.RefCount, 0);
}

TEST(SolarEntity, SetTypeAgainGivesTheOldTypeBack)
{
    ConstructTypeCollect first;
    ConstructTypeCollect second;
    CSolarEntityCollector collector(SPoint(0, 0, 0));
    collector.SetType(&first);
    collector.SetType(&second);
    EXPECT_EQ(first.RefCount, 0);
    EXPECT_EQ(second.RefCount, 1);
}

TEST(SolarEntity, CollectTypeOnlyForCollectorTypes)
{
    ConstructTypeWaterTank tank;
    {
        CSolarEntityCollector collector(SPoint(0, 0, 0));
        collector.SetType(&tank);
        EXPECT_EQ(collector.GetConstructType(), &tank);
        EXPECT_EQ(collector.GetCollectType(), nullptr);
    }
    EXPECT_EQ(tank.RefCount, 0);
}

TEST(SolarEntity, SetContructListsTheEntityWithItsComponent)
{
    CSolarConstructCollect collect;
    CSolarEntityCollector first(SPoint(0, 0, 0));
    CSolarEntityCollector second(SPoint(1, 0, 0));
    first.SetContruct(&collect);
    second.SetContruct(&collect);
    EXPECT_EQ(first.GetConstruct(), &collect);
    EXPECT_EQ(first.GetCollectConstruct(), &collect);
    const std::list<CSolarEntity*> expected{&first, &second};
    EXPECT_EQ(collect.GetEntities(), expected);

    // _SetContruct stores the pointer without listing the entity.
    CSolarEntityCollector third(SPoint(2, 0, 0));
    third._SetContruct(&collect);
    EXPECT_EQ(third.GetConstruct(), &collect);
    EXPECT_EQ(collect.GetEntities().size(), 2u);

    // A null component is stored and listed nowhere.
    first.SetContruct(nullptr);
    EXPECT_EQ(first.GetConstruct(), nullptr);
    EXPECT_EQ(first.GetCollectConstruct(), nullptr);
}

TEST(SolarEntity, CollectConstructOnlyForCollectorComponents)
{
    CSolarConstructWaterTank tank;
    CSolarEntityCollector collector(SPoint(0, 0, 0));
    collector.SetContruct(&tank);
    EXPECT_EQ(collector.GetConstruct(), &tank);
    EXPECT_EQ(collector.GetCollectConstruct(), nullptr);
    EXPECT_EQ(tank.GetEntities().size(), 1u);
}

TEST(SolarEntityWall, CornersAndExtent)
{
    const CSolarEntityWall wall(SPoint(0, 0, 99), SPoint(3000, 4000, 99), 3300, 4000);
    ExpectPoint(wall.GetStartPoint(), SPoint(0, 0, 3300));
    ExpectPoint(wall.GetEntPoint(), SPoint(3000, 4000, 3300));
    ExpectPoint(wall.GetStartPointTop(), SPoint(0, 0, 7300));
    ExpectPoint(wall.GetEntPointTop(), SPoint(3000, 4000, 7300));
    ExpectPoint(wall.GetStartPointStored(), SPoint(0, 0, 99));
    const SExtent extent = wall.GetExtent();
    EXPECT_FALSE(extent.empty);
    ExpectPoint(extent.minCorner, SPoint(0, 0, 3300));
    ExpectPoint(extent.maxCorner, SPoint(3000, 4000, 7300));
    const SVector normal = wall.GetNormal();
    EXPECT_EQ(normal.x, 1.0);
    EXPECT_EQ(normal.y, 0.0);
    EXPECT_EQ(normal.z, 0.0);
}

struct WindowPosCase
{
    SPoint start;
    SPoint end;
    double rou;
    SPoint left;
    SPoint right;
};

TEST(SolarEntityWall, WindowPosition)
{
    const WindowPosCase cases[] = {
        // Middle at a third of the wall: 3300 / 3 = 1100, width 1500.
        {SPoint(0, 0, 0), SPoint(3300, 0, 0), 0.5, SPoint(350, 0, 500), SPoint(1850, 0, 500)},
        // Middle of the wall.
        {SPoint(0, 0, 0), SPoint(3300, 0, 0), 1.0, SPoint(900, 0, 500), SPoint(2400, 0, 500)},
        // Along -y, from (0, 6200) to (0, 1500): a third is 1566.67 from the start.
        {SPoint(0, 6200, 0), SPoint(0, 1500, 0), 0.5, SPoint(0, 5383.33, 500),
         SPoint(0, 3883.33, 500)},
        // A wall of no length: both corners at its start.
        {SPoint(10, 20, 0), SPoint(10, 20, 0), 0.5, SPoint(10, 20, 500), SPoint(10, 20, 500)},
    };
    for (const WindowPosCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "rou " << c.rou << " end " << c.end.x << ","
                                        << c.end.y);
        const CSolarEntityWall wall(c.start, c.end, 500, 3000);
        const CSolarEntityWindow window(900, 1200, 1500, c.rou);
        SPoint left;
        SPoint right;
        wall.GetWindowPos(&window, left, right);
        ExpectPoint(left, c.left);
        ExpectPoint(right, c.right);
    }
}

TEST(SolarEntityWindow, Fields)
{
    const CSolarEntityWindow window(900, 1200, 1500, 0.5);
    EXPECT_EQ(window.GetWall(), nullptr);
    EXPECT_EQ(window.GetSillHeight(), 900.0);
    EXPECT_EQ(window.GetHeight(), 1200.0);
    EXPECT_EQ(window.GetWidth(), 1500.0);
    EXPECT_EQ(window.GetRou(), 0.5);
}

TEST(SolarEntityWindow, WallListsWindowOnce)
{
    CSolarEntityWall wall(SPoint(0, 0, 0), SPoint(3300, 0, 0), 0, 3300);
    CSolarEntityWindow window(900, 1200, 1500, 0.5);
    CSolarEntityWindow stranger(900, 1200, 1500, 1.0);

    wall.AddWindow(&window);
    EXPECT_EQ(window.GetWall(), &wall);
    wall._AddWindow(&window);
    EXPECT_EQ(wall.GetWindows(), std::list<CSolarEntityWindow*>{&window});

    wall._DelWindow(&stranger);
    EXPECT_EQ(wall.GetWindows().size(), 1u);
    wall._DelWindow(&window);
    EXPECT_TRUE(wall.GetWindows().empty());
}

TEST(SolarEntityWindow, SetWallMovesWindow)
{
    CSolarEntityWall first(SPoint(0, 0, 0), SPoint(3300, 0, 0), 0, 3300);
    CSolarEntityWall second(SPoint(3300, 0, 0), SPoint(3300, 3000, 0), 0, 3300);
    CSolarEntityWindow window(900, 1200, 1500, 0.5);

    window.SetWall(&first);
    window.SetWall(&first);
    EXPECT_EQ(first.GetWindows().size(), 1u);

    window.SetWall(&second);
    EXPECT_EQ(window.GetWall(), &second);
    EXPECT_TRUE(first.GetWindows().empty());
    EXPECT_EQ(second.GetWindows(), std::list<CSolarEntityWindow*>{&window});
}

TEST(SolarEntityWall, CopyKeepsWindowPointers)
{
    CSolarEntityWall wall(SPoint(0, 0, 0), SPoint(3300, 0, 0), 0, 3300);
    CSolarEntityWindow window(900, 1200, 1500, 0.5);
    wall.AddWindow(&window);
    const CSolarEntityWall copy = wall;
    EXPECT_EQ(copy.GetWindows(), std::list<CSolarEntityWindow*>{&window});
    EXPECT_EQ(window.GetWall(), &wall);
}

TEST(SolarEntityRoof, PolygonAndNormal)
{
    SPolygon square;
    square.points = {SPoint(0, 0, 3000), SPoint(1000, 0, 3000), SPoint(1000, 1000, 3000)};
    CSolarEntityRoof roof(square);
    EXPECT_EQ(roof.GetPolygon()->points.size(), 3u);
    EXPECT_EQ(roof.GetNormal().z, 1.0);

    roof.GetPolygon()->points.push_back(SPoint(0, 1000, 3000));
    roof.SetNormal(SVector(0, 1, 0));
    const CSolarEntityRoof copy = roof;
    EXPECT_EQ(copy.GetPolygon()->points.size(), 4u);
    EXPECT_EQ(copy.GetNormal().y, 1.0);
    EXPECT_EQ(square.points.size(), 3u);
}
