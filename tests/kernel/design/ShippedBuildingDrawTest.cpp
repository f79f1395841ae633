// The shipped villa and hotel as the 3-D view draws them after a scheme
// has taken them into the project with its collectors.

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarModel.h"
#include "platform/PathUtil.h"
#include "support/GlRecorder.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;

class ShippedBuildingDraw : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        const QString name = QString::fromUtf8(GetParam());
        const QString target = JoinPath(GetPathProgram(), u"BuildModel/"_s + name);
        EnsureFolderForFile(target);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(JoinPath(ShippedProgramFolder(), u"BuildModel/"_s + name), target));

        control = GetSolarApplication()->GetSchemeControl();
        control->GetSchemeContext()->FileNameBuildModel = name;
        StructCollectorUseInfo use = control->GetCollectorUseInfo();
        use.CollectNum = 4;
        use.TiltRad = 30.0 * kPi / 180.0;
        use.AzimuthRad = 0.0;
        use.RowSpace = 3.0; // m
        control->SetCollectorUseInfo(use);
        MessageRecorder messages;
        ASSERT_TRUE(control->ReadXmlBuildToProject());
        ASSERT_TRUE(messages.messages().empty());
        model = GetSolarApplication()->GetModel();
    }

    void TearDown() override { model->GetDesignBuild()->Clear(); }

    CSolarSchemeControl* control = nullptr;
    CSolarModel* model = nullptr;
};

bool Finite(const SPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

} // namespace

TEST_P(ShippedBuildingDraw, CollectorsShowBlueOverTheRoofs)
{
    const CSolarBuilding& building = *model->GetDesignBuild();
    ASSERT_EQ(building.GetCollectors().size(), 4u);

    GlRecorder gl;
    model->Render();
    // After the collector colour come exactly the collectors' fans, each
    // standing on or above a roof.
    const std::vector<GlCall>& calls = gl.calls();
    const auto blue = std::find_if(calls.begin(), calls.end(), [](const GlCall& c) {
        return c.name == "Materialfv" && c.args[2] == 0.0f && c.args[3] == 0.0f
            && std::fabs(c.args[4] - 200.0 / 255.0) < 1e-6;
    });
    ASSERT_NE(blue, calls.end());
    double lowestRoof = HUGE_VAL;
    for (const CSolarEntityRoof& roof : building.GetRoofInfos())
        for (const SPoint& p : roof.GetPolygon()->points)
            lowestRoof = std::min(lowestRoof, p.z);
    int fans = 0;
    for (auto it = blue; it != calls.end(); ++it) {
        if (it->name == "Begin") {
            EXPECT_EQ(it->args[0], ZGL::TRIANGLE_FAN);
            ++fans;
        }
        if (it->name == "Vertex3f") {
            EXPECT_GE(it->args[2], lowestRoof - 1.0);
        }
    }
    EXPECT_EQ(fans, 4);
}

TEST_P(ShippedBuildingDraw, EveryWallAndCollectorSweepsAClosedSideUnderALowSun)
{
    const CSolarBuilding& building = *model->GetDesignBuild();
    // Sun in the south-east, 15 degrees high.
    const SVector light = SVector(-std::sin(-0.8), -std::cos(-0.8), std::tan(15 * kPi / 180)).normal();
    const SVector extrusion = light * -70000.0;

    GlRecorder gl;
    model->RenderShadowVolume(extrusion, SVector());
    const std::vector<GlPrimitive> blocks = gl.primitives();
    std::size_t quads = 0;
    std::set<double> tops;
    for (const GlPrimitive& block : blocks) {
        for (const SPoint& p : block.vertices)
            ASSERT_TRUE(Finite(p));
        if (block.mode == ZGL::QUADS) {
            ++quads;
            ASSERT_EQ(block.vertices.size(), 4u);
            // Two corners on the face, two swept.
            EXPECT_NEAR((block.vertices[2] - block.vertices[1]).length(), 70000.0, 0.5);
            tops.insert(std::round(std::max(block.vertices[0].z, block.vertices[1].z)));
        }
    }
    EXPECT_EQ(quads, 4 * (building.m_Walls.size() + building.GetCollectors().size()));
    // Every storey's wall tops cast.
    std::set<double> wallTops;
    for (const CSolarEntityWall& wall : building.m_Walls)
        wallTops.insert(std::round(wall.GetBaseElevation() + wall.GetHeight()));
    for (double top : wallTops)
        EXPECT_TRUE(tops.count(top)) << top;
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedBuildingDraw,
                         testing::Values("别墅两层.xml", "宾馆八层.xml"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("Villa") : std::string("Hotel");
                         });
