#include "ModelTestUtil.h"

#include "model/SolarApplication.h"
#include "model/SolarModel.h"

#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Twice the signed area of an outline in the horizontal plane; positive
// when it runs counter-clockwise seen from above.
double SignedArea2(const std::vector<SPoint>& outline)
{
    double sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SPoint& c = outline[i];
        const SPoint& n = outline[(i + 1) % outline.size()];
        sum += c.x * n.y - n.x * c.y;
    }
    return sum;
}

class DefaultBuilding : public testing::Test
{
protected:
    void SetUp() override { LoadDefaultSolarModel(&m_model); }

    CSolarBuilding& Build() { return *m_model.GetDesignBuild(); }

    CSolarModel m_model;
};

} // namespace

TEST_F(DefaultBuilding, WallsWindowsAndStoreys)
{
    ASSERT_EQ(Build().m_Walls.size(), 54u);
    ASSERT_EQ(Build().m_Windows.size(), 18u);
    std::map<double, int> wallsByBase;
    std::map<double, int> windowsByBase;
    for (const CSolarEntityWall& wall : Build().m_Walls) {
        ++wallsByBase[wall.GetBaseElevation()];
        windowsByBase[wall.GetBaseElevation()] += static_cast<int>(wall.GetWindows().size());
        EXPECT_EQ(wall.GetStartPointStored().z, 0.0);
        EXPECT_EQ(wall.GetEntPointStored().z, 0.0);
    }
    EXPECT_EQ(wallsByBase, (std::map<double, int>{{0, 18}, {3300, 18}, {7300, 18}}));
    EXPECT_EQ(windowsByBase, (std::map<double, int>{{0, 6}, {3300, 6}, {7300, 6}}));

    const std::map<double, double> heights{{0, 3300}, {3300, 4000}, {7300, 5500}};
    for (const CSolarEntityWall& wall : Build().m_Walls)
        EXPECT_EQ(wall.GetHeight(), heights.at(wall.GetBaseElevation()));

    EXPECT_TRUE(Build().GetRoofHostInfo().empty());
    EXPECT_TRUE(Build().GetCollectors().empty());
    EXPECT_TRUE(Build().GetCollectArrayInfos().empty());
    EXPECT_TRUE(m_model.GetShelterBuilds().empty());
}

TEST_F(DefaultBuilding, EveryStoreyWalksTheClosedOutlineWithOutwardNormals)
{
    std::vector<const CSolarEntityWall*> walls;
    for (const CSolarEntityWall& wall : Build().m_Walls)
        walls.push_back(&wall);
    for (int storey = 0; storey < 3; ++storey) {
        SCOPED_TRACE(storey);
        std::vector<SPoint> outline;
        for (int i = 0; i < 18; ++i) {
            const CSolarEntityWall& wall = *walls[storey * 18 + i];
            const CSolarEntityWall& next = *walls[storey * 18 + (i + 1) % 18];
            // Joined end to start, the last back to the first.
            EXPECT_TRUE(wall.GetEntPointStored() == next.GetStartPointStored()) << i;
            outline.push_back(wall.GetStartPointStored());
            // Outward for a counter-clockwise outline: the move turned clockwise.
            const SVector move = wall.GetEntPointStored() - wall.GetStartPointStored();
            const SVector out = SVector(move.y, -move.x, 0).normal();
            EXPECT_TRUE(SPoint(0, 0, 0) + wall.GetNormal() == SPoint(0, 0, 0) + out) << i;
        }
        EXPECT_TRUE(outline.front() == SPoint(0, 1500, 0));
        EXPECT_GT(SignedArea2(outline), 0.0);
        EXPECT_DOUBLE_EQ(SignedArea2(outline) / 2, 107970000.0); // 107.97 m2
    }
}

TEST_F(DefaultBuilding, WindowsSitAThirdAlongTheirWalls)
{
    for (const CSolarEntityWindow& window : Build().m_Windows) {
        const CSolarEntityWall* wall = window.GetWall();
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(std::count(wall->GetWindows().begin(), wall->GetWindows().end(), &window), 1);
        EXPECT_EQ(window.GetSillHeight(), 900.0);
        EXPECT_EQ(window.GetHeight(), 1200.0);
        EXPECT_EQ(window.GetWidth(), 1500.0);
        SPoint left;
        SPoint right;
        wall->GetWindowPos(&window, left, right);
        const SPoint middle((left.x + right.x) / 2, (left.y + right.y) / 2, left.z);
        const SVector along = wall->GetEntPoint() - wall->GetStartPoint();
        const SPoint third = wall->GetStartPoint() + along * (1.0 / 3.0);
        EXPECT_TRUE(middle == third);
        EXPECT_EQ(left.z, wall->GetBaseElevation());
    }
}

TEST_F(DefaultBuilding, RoofIsTheTopOutlineInFanForm)
{
    ASSERT_EQ(Build().GetRoofInfos().size(), 1u);
    const CSolarEntityRoof& roof = Build().GetRoofInfos().front();
    const std::vector<SPoint> points(roof.GetPolygon()->points.begin(),
                                     roof.GetPolygon()->points.end());
    ASSERT_EQ(points.size(), 20u);
    EXPECT_TRUE(points[0] == SPoint(6300, 2800, 12800));
    EXPECT_TRUE(points[1] == SPoint(3300, 1500, 12800));
    EXPECT_TRUE(points[18] == SPoint(0, 1500, 12800));
    EXPECT_TRUE(points[19] == points[1]); // closed
    for (const SPoint& p : points)
        EXPECT_EQ(p.z, 12800.0);
    const std::vector<SPoint> outline(points.begin() + 1, points.end() - 1);
    EXPECT_GT(SignedArea2(outline), 0.0); // counter-clockwise from above
    EXPECT_NEAR(roof.GetPolygon()->GetArea(), 107970000.0, 1e-3);
    EXPECT_EQ(roof.GetNormal().z, 1.0);
}

TEST_F(DefaultBuilding, Extent)
{
    ExpectExtent(Build().GetExtent(), SPoint(0, 0, 0), SPoint(12300, 12200, 12800));
    ExpectExtent(m_model.GetExtent(), SPoint(0, 0, 0), SPoint(12300, 12200, 12800));
}

TEST(LoadDefaultSolarModel, FillsTheApplicationModelWithoutClearing)
{
    CSolarBuilding* building = GetSolarApplication()->GetModel()->GetDesignBuild();
    building->Clear();
    LoadDefaultSolarModel();
    EXPECT_EQ(building->m_Walls.size(), 54u);
    LoadDefaultSolarModel();
    EXPECT_EQ(building->m_Walls.size(), 108u);
    EXPECT_EQ(building->m_Windows.size(), 36u);
    EXPECT_EQ(building->GetRoofInfos().size(), 2u);
    building->Clear();
}

TEST(SolarModel, StartsEmpty)
{
    const CSolarModel model;
    EXPECT_TRUE(model.GetExtent().empty);
    EXPECT_EQ(model.GetDesignBuild()->GetType(), CSolarBuilding::BuildDesign);
    EXPECT_EQ(model.GetDesignBuild()->GetModel(), &model);
    EXPECT_TRUE(model.GetShelterBuilds().empty());
}

TEST(SolarModel, ShelterBuildingExtent)
{
    CSolarModel model;
    model.GetDesignBuild()->SetShapeEasyCubiodInfo(10000, 8000, 9000);
    ExpectExtent(model.GetExtent(), SPoint(0, 0, 0), SPoint(10000, 8000, 9000));

    CSolarBuilding* shelter = model.AddShelterBuild();
    EXPECT_EQ(shelter->GetType(), CSolarBuilding::BuildShelter);
    EXPECT_EQ(shelter->GetModel(), &model);
    EXPECT_TRUE(shelter->GetExtent().empty);
    shelter->SetShelterInfo(Square(0, 0, 10000), 20000);
    ExpectExtent(shelter->GetExtent(), SPoint(0, 0, 0), SPoint(10000, 10000, 20000));
    ExpectExtent(model.GetExtent(), SPoint(0, 0, 0), SPoint(10000, 10000, 20000));
}

TEST(SolarModel, EmptyBuildingsDoNotPullInTheOrigin)
{
    CSolarModel model;
    CSolarBuilding* shelter = model.AddShelterBuild();
    shelter->SetShelterInfo(Square(50000, 60000, 1000, 500), 3000);
    model.AddShelterBuild(); // still without a footprint
    ExpectExtent(model.GetExtent(), SPoint(50000, 60000, 500), SPoint(51000, 61000, 3500));
}

TEST(SolarModel, ExtentFollowsTheBuildingsAsTheyChange)
{
    CSolarModel model;
    CSolarBuilding* design = model.GetDesignBuild();
    LoadDefaultSolarModel(&model);
    CSolarBuilding* shelter = model.AddShelterBuild();
    shelter->SetShelterInfo(Square(-20000, -5000, 4000), 30000);
    ExpectExtent(model.GetExtent(), SPoint(-20000, -5000, 0), SPoint(12300, 12200, 30000));

    // A lower shelter in its place: the box shrinks.
    shelter->SetShelterInfo(Square(-20000, -5000, 4000), 6000);
    ExpectExtent(model.GetExtent(), SPoint(-20000, -5000, 0), SPoint(12300, 12200, 12800));

    // Smaller design building.
    design->SetShapeEasyCubiodInfo(3000, 2000, 1000);
    ExpectExtent(model.GetExtent(), SPoint(-20000, -5000, 0), SPoint(3000, 2000, 6000));

    // No design building left.
    design->Clear();
    EXPECT_TRUE(design->GetExtent().empty);
    ExpectExtent(model.GetExtent(), SPoint(-20000, -5000, 0), SPoint(-16000, -1000, 6000));

    // No shelters either.
    model.ClearShelterBuilds();
    EXPECT_TRUE(model.GetExtent().empty);

    // Walls added again widen it.
    design->AddWall(CSolarEntityWall(SPoint(100, 200, 0), SPoint(900, 200, 0), 0, 2500),
                    SVector(0, -1, 0));
    ExpectExtent(model.GetExtent(), SPoint(100, 200, 0), SPoint(900, 200, 2500));
}

TEST(SolarModel, TypeChangeRecomputesTheBox)
{
    CSolarModel model;
    CSolarBuilding* design = model.GetDesignBuild();
    design->SetShapeEasyCubiodInfo(3000, 2000, 1000);
    design->SetShelterInfo(Square(0, 0, 9000), 9000); // stored, but not used by a design building
    ExpectExtent(model.GetExtent(), SPoint(0, 0, 0), SPoint(3000, 2000, 1000));
    design->SetType(CSolarBuilding::BuildShelter);
    ExpectExtent(model.GetExtent(), SPoint(0, 0, 0), SPoint(9000, 9000, 9000));
}

TEST(SolarModel, CopyOwnsItsBuildings)
{
    CSolarModel source;
    LoadDefaultSolarModel(&source);
    source.AddShelterBuild()->SetShelterInfo(Square(0, 0, 1000), 1000);

    CSolarModel copy(source);
    EXPECT_EQ(copy.GetDesignBuild()->GetModel(), &copy);
    EXPECT_EQ(copy.GetShelterBuilds().front().GetModel(), &copy);
    const CSolarEntityWindow& window = copy.GetDesignBuild()->m_Windows.front();
    EXPECT_EQ(window.GetWall(), &copy.GetDesignBuild()->m_Walls.front());

    CSolarModel assigned;
    assigned = source;
    EXPECT_EQ(assigned.GetDesignBuild()->GetModel(), &assigned);
    EXPECT_EQ(assigned.GetDesignBuild()->m_Walls.size(), 54u);

    // Changing the copy leaves the source's box alone.
    copy.ClearShelterBuilds();
    copy.GetDesignBuild()->Clear();
    EXPECT_TRUE(copy.GetExtent().empty);
    ExpectExtent(source.GetExtent(), SPoint(0, 0, 0), SPoint(12300, 12200, 12800));
}
