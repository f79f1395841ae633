#include "ModelTestUtil.h"
#include "support/GlRecorder.h"

#include "model/PolygonDraw.h"
#include "model/SolarModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<SPoint> Points(std::initializer_list<SPoint> points)
{
    return std::vector<SPoint>(points);
}

void ExpectVertices(const GlPrimitive& primitive, const std::vector<SPoint>& expected)
{
    ASSERT_EQ(primitive.vertices.size(), expected.size());
    // Vertices travel as floats: 0.01 mm is their precision at 100 m.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SPoint& v = primitive.vertices[i];
        EXPECT_TRUE(std::fabs(v.x - expected[i].x) < 0.01 && std::fabs(v.y - expected[i].y) < 0.01
                    && std::fabs(v.z - expected[i].z) < 0.01)
            << i << ": " << v.x << " " << v.y << " " << v.z;
    }
}

// The material colours the calls set, as byte triples, in order.
std::vector<std::array<int, 3>> Materials(const GlRecorder& gl)
{
    std::vector<std::array<int, 3>> out;
    for (const GlCall& call : gl.calls()) {
        if (call.name == "Materialfv" && call.args[1] == ZGL::AMBIENT_AND_DIFFUSE) {
            out.push_back({int(call.args[2] * 255 + 0.5), int(call.args[3] * 255 + 0.5),
                           int(call.args[4] * 255 + 0.5)});
            EXPECT_EQ(call.args[0], ZGL::FRONT_AND_BACK);
            EXPECT_EQ(call.args[5], 1.0);
        }
    }
    return out;
}

// Every Begin has its End, and no block is nested.
void ExpectBalanced(const GlRecorder& gl)
{
    int depth = 0;
    for (const GlCall& call : gl.calls()) {
        if (call.name == "Begin") {
            ASSERT_EQ(depth++, 0);
        } else if (call.name == "End") {
            ASSERT_EQ(--depth, 0);
        }
    }
    EXPECT_EQ(depth, 0);
}

// The default building with one collector on its roof and a shelter
// block beside it.
void BuildDefaultWithCollectorAndShelter(CSolarModel& model)
{
    LoadDefaultSolarModel(&model);
    model.GetDesignBuild()->AddCollector(CSolarEntityCollector(SPoint(3000, 3000, 12800)));
    model.AddShelterBuild()->SetShelterInfo(Square(20000, 0, 5000), 8000);
}

// A wall of 10 m along x at base 0, 3 m high, facing south.
struct WallFixture
{
    CSolarBuilding building;
    CSolarEntityWall* wall = nullptr;

    WallFixture()
    {
        wall = building.AddWall(CSolarEntityWall(SPoint(0, 0, 0), SPoint(10000, 0, 0), 0, 3000),
                                SVector(0, -1, 0));
    }
    CSolarEntityWindow* AddWindow(double rou)
    {
        CSolarEntityWindow* window = building.AddWindow(CSolarEntityWindow(900, 1200, 1000, rou));
        wall->AddWindow(window);
        return window;
    }
};

} // namespace

TEST(ModelDraw, DefaultModelGroundComesFirstBelowZeroAndTwiceTheSpanOut)
{
    CSolarModel model;
    LoadDefaultSolarModel(&model);
    ExpectExtent(model.GetExtent(), SPoint(0, 0, 0), SPoint(12300, 12200, 12800));

    GlRecorder gl;
    model.Render();
    ExpectBalanced(gl);
    const std::vector<std::string> lines = gl.lines();
    ASSERT_GE(lines.size(), 8u);
    const std::vector<std::array<int, 3>> colours = Materials(gl);
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours[0], (std::array<int, 3>{238, 230, 133}));
    EXPECT_EQ(lines[1], "PolygonMode FRONT_AND_BACK FILL");
    EXPECT_EQ(lines[2], "Normal3f 0 0 1");
    const GlPrimitive ground = gl.primitives().front();
    EXPECT_EQ(ground.mode, ZGL::QUADS);
    ExpectVertices(ground, Points({SPoint(-18450, -18500, -100), SPoint(30750, -18500, -100),
                                   SPoint(30750, 30700, -100), SPoint(-18450, 30700, -100)}));
}

TEST(ModelDraw, DesignBuildingGroupsInTheirColoursThenShelters)
{
    CSolarModel model;
    BuildDefaultWithCollectorAndShelter(model);

    GlRecorder gl;
    model.Render();
    ExpectBalanced(gl);
    const std::vector<std::array<int, 3>> expected = {
        {238, 230, 133}, {112, 128, 144}, {141, 182, 205}, {33, 136, 104}, {0, 0, 200},
        {133, 133, 133}};
    EXPECT_EQ(Materials(gl), expected);

    // Ground, 54 walls (36 of them hold one window: 3 strips + the rest),
    // 18 panes, one roof fan, one collector fan, shelter top and sides.
    const std::vector<GlPrimitive> primitives = gl.primitives();
    const auto count = [&](unsigned mode) {
        return std::count_if(primitives.begin(), primitives.end(),
                             [mode](const GlPrimitive& p) { return p.mode == mode; });
    };
    EXPECT_EQ(count(ZGL::TRIANGLE_STRIP), 36 + 18 * 4 + 18);
    EXPECT_EQ(count(ZGL::TRIANGLE_FAN), 2);
    EXPECT_EQ(count(ZGL::POLYGON), 1);
    EXPECT_EQ(count(ZGL::QUADS), 2);
}

TEST(ModelDraw, WallWithoutWindowsIsOneStrip)
{
    WallFixture f;
    GlRecorder gl;
    f.wall->RenderFace();
    EXPECT_EQ(gl.lines().front(), "Normal3f 0 -1 0");
    const std::vector<GlPrimitive> strips = gl.primitives();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].mode, ZGL::TRIANGLE_STRIP);
    ExpectVertices(strips[0], Points({SPoint(0, 0, 0), SPoint(10000, 0, 0), SPoint(0, 0, 3000),
                                      SPoint(10000, 0, 3000)}));
}

TEST(ModelDraw, WallWithWindowsLeavesTheOpeningsInRatioOrderAndKeepsItsList)
{
    WallFixture f;
    // Listed right window first: ratio 3 puts the middle at 7500 mm, ratio
    // 1/3 at 2500 mm; both 1000 mm wide.
    CSolarEntityWindow* right = f.AddWindow(3.0);
    CSolarEntityWindow* left = f.AddWindow(1.0 / 3.0);

    GlRecorder gl;
    f.wall->RenderFace();
    const std::vector<GlPrimitive> strips = gl.primitives();
    ASSERT_EQ(strips.size(), 7u);
    const std::vector<std::vector<SPoint>> expected = {
        {SPoint(0, 0, 0), SPoint(2000, 0, 0), SPoint(0, 0, 3000), SPoint(2000, 0, 3000)},
        {SPoint(2000, 0, 2100), SPoint(3000, 0, 2100), SPoint(2000, 0, 3000), SPoint(3000, 0, 3000)},
        {SPoint(2000, 0, 0), SPoint(3000, 0, 0), SPoint(2000, 0, 900), SPoint(3000, 0, 900)},
        {SPoint(3000, 0, 0), SPoint(7000, 0, 0), SPoint(3000, 0, 3000), SPoint(7000, 0, 3000)},
        {SPoint(7000, 0, 2100), SPoint(8000, 0, 2100), SPoint(7000, 0, 3000), SPoint(8000, 0, 3000)},
        {SPoint(7000, 0, 0), SPoint(8000, 0, 0), SPoint(7000, 0, 900), SPoint(8000, 0, 900)},
        {SPoint(8000, 0, 0), SPoint(10000, 0, 0), SPoint(8000, 0, 3000), SPoint(10000, 0, 3000)},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strips[i].mode, ZGL::TRIANGLE_STRIP);
        ExpectVertices(strips[i], expected[i]);
    }
    // Drawing never reorders what a saved project holds.
    EXPECT_EQ(f.wall->GetWindows(), (std::list<CSolarEntityWindow*>{right, left}));

    gl.clear();
    right->RenderFace();
    EXPECT_EQ(gl.lines().front(), "Normal3f 0 -1 0");
    ExpectVertices(gl.primitives().at(0),
                   Points({SPoint(7000, 0, 900), SPoint(8000, 0, 900), SPoint(7000, 0, 2100),
                           SPoint(8000, 0, 2100)}));
}

TEST(ModelDraw, WindowWithoutWallAndWindowFigureDrawNothing)
{
    const CSolarEntityWindow window(900, 1200, 1000, 1.0);
    GlRecorder gl;
    window.RenderFace();
    window.RenderFigure();
    EXPECT_TRUE(gl.calls().empty());
}

TEST(ModelDraw, WallFigureAndShadowVolume)
{
    WallFixture f;
    GlRecorder gl;
    f.wall->RenderFigure();
    ASSERT_EQ(gl.primitives().size(), 1u);
    EXPECT_EQ(gl.primitives()[0].mode, ZGL::POLYGON);
    ExpectVertices(gl.primitives()[0],
                   Points({SPoint(0, 0, 0), SPoint(10000, 0, 0), SPoint(10000, 0, 3000),
                           SPoint(0, 0, 3000), SPoint(0, 0, 0)}));

    // Sun in the south: the south wall faces it; its volume's sides come
    // reversed and its swept end faces north and down.
    gl.clear();
    f.wall->RenderShadowVolume(SVector(0, 1000, -1000), SVector());
    const std::vector<GlPrimitive> volume = gl.primitives();
    ASSERT_EQ(volume.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(volume[i].mode, ZGL::QUADS);
    ExpectVertices(volume[0], Points({SPoint(10000, 0, 0), SPoint(0, 0, 0), SPoint(0, 1000, -1000),
                                      SPoint(10000, 1000, -1000)}));
    EXPECT_EQ(volume[4].mode, ZGL::POLYGON);
    ExpectVertices(volume[4], Points({SPoint(0, 1000, 2000), SPoint(10000, 1000, 2000),
                                      SPoint(10000, 1000, -1000), SPoint(0, 1000, -1000)}));
}

struct RoofCase
{
    const char* name;
    std::vector<SPoint> corners;
    unsigned faceMode;
    std::size_t faceVertices;
    std::vector<SPoint> figure; // empty: no figure
};

class RoofDraw : public testing::TestWithParam<RoofCase>
{
};

TEST_P(RoofDraw, FaceAndOutline)
{
    const RoofCase& c = GetParam();
    SPolygon polygon;
    polygon.points.assign(c.corners.begin(), c.corners.end());
    CSolarEntityRoof roof(polygon);
    roof.SetNormal(SVector(0, 0, 1));

    GlRecorder gl;
    roof.RenderFace();
    ASSERT_EQ(gl.primitives().size(), 1u);
    EXPECT_EQ(gl.lines().front(), "Normal3f 0 0 1");
    EXPECT_EQ(gl.primitives()[0].mode, c.faceMode);
    EXPECT_EQ(gl.primitives()[0].vertices.size(), c.faceVertices);

    gl.clear();
    roof.RenderFigure();
    if (c.figure.empty()) {
        EXPECT_TRUE(gl.calls().empty());
    } else {
        ASSERT_EQ(gl.primitives().size(), 1u);
        EXPECT_EQ(gl.primitives()[0].mode, ZGL::POLYGON);
        ExpectVertices(gl.primitives()[0], c.figure);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roofs, RoofDraw,
    testing::Values(
        // Fan form: inner point, outline, first corner again. The figure
        // leaves out the inner point only.
        RoofCase{"FanForm",
                 {SPoint(5, 5, 9), SPoint(0, 0, 9), SPoint(10, 0, 9), SPoint(10, 10, 9),
                  SPoint(0, 10, 9), SPoint(0, 0, 9)},
                 ZGL::TRIANGLE_FAN,
                 6,
                 {SPoint(0, 0, 9), SPoint(10, 0, 9), SPoint(10, 10, 9), SPoint(0, 10, 9),
                  SPoint(0, 0, 9)}},
        // A plain four-corner slope keeps all four edges.
        RoofCase{"PlainSlope",
                 {SPoint(0, 0, 6300), SPoint(14400, 0, 6300), SPoint(14400, 6000, 9097.8),
                  SPoint(0, 6000, 9097.8)},
                 ZGL::TRIANGLE_FAN,
                 4,
                 {SPoint(0, 0, 6300), SPoint(14400, 0, 6300), SPoint(14400, 6000, 9097.8),
                  SPoint(0, 6000, 9097.8)}},
        // A plain L outline would spill out of itself as a fan.
        RoofCase{"PlainNonConvex",
                 {SPoint(0, 0, 0), SPoint(20, 0, 0), SPoint(20, 10, 0), SPoint(10, 10, 0),
                  SPoint(10, 20, 0), SPoint(0, 20, 0)},
                 ZGL::TRIANGLES,
                 12,
                 {SPoint(0, 0, 0), SPoint(20, 0, 0), SPoint(20, 10, 0), SPoint(10, 10, 0),
                  SPoint(10, 20, 0), SPoint(0, 20, 0)}},
        // Two corners: a degenerate face, no outline.
        RoofCase{"TwoCorners", {SPoint(0, 0, 0), SPoint(10, 0, 0)}, ZGL::TRIANGLE_FAN, 2, {}}),
    [](const testing::TestParamInfo<RoofCase>& info) { return std::string(info.param.name); });

TEST(ModelDraw, TwoCornerRoofCastsNoVolume)
{
    SPolygon polygon;
    polygon.points = {SPoint(0, 0, 0), SPoint(10, 0, 0)};
    const CSolarEntityRoof roof(polygon);
    GlRecorder gl;
    roof.RenderShadowVolume(SVector(0, 0, -70000), SVector());
    EXPECT_TRUE(gl.calls().empty());
}

struct ExtrudeCase
{
    const char* name;
    SVector extrusion;
    SVector capTest;
    bool reversedSides;
};

class Extrude : public testing::TestWithParam<ExtrudeCase>
{
};

TEST_P(Extrude, SidesAndSweptEndFaceOutAndTheFaceStaysOpen)
{
    // A horizontal square at z = 3000, counter-clockwise seen from above.
    const ExtrudeCase& c = GetParam();
    const std::vector<SPoint> square = {SPoint(0, 0, 3000), SPoint(1000, 0, 3000),
                                        SPoint(1000, 1000, 3000), SPoint(0, 1000, 3000)};
    GlRecorder gl;
    ExtrudePolygonShadowVolume(c.extrusion, std::list<SPoint>(square.begin(), square.end()),
                               c.capTest);
    ExpectBalanced(gl);
    const std::vector<GlPrimitive> blocks = gl.primitives();
    ASSERT_EQ(blocks.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SPoint& a = square[i];
        const SPoint& b = square[(i + 1) % 4];
        EXPECT_EQ(blocks[i].mode, ZGL::QUADS);
        if (c.reversedSides)
            ExpectVertices(blocks[i], {b, a, a + c.extrusion, b + c.extrusion});
        else
            ExpectVertices(blocks[i], {a, b, b + c.extrusion, a + c.extrusion});
        // Outward: the quad's normal points away from the square's middle.
        const std::vector<SPoint>& q = blocks[i].vertices;
        const SVector n = GetNewellNormal(q);
        const SPoint mid((q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2, (q[0].z + q[2].z) / 2);
        const SVector fromAxis(mid.x - 500, mid.y - 500, 0);
        EXPECT_GT(n.docProduct(fromAxis), 0.0);
    }

    // The swept end closes the volume and faces along the extrusion; no
    // block lies in the face's own plane.
    const GlPrimitive& end = blocks.back();
    EXPECT_EQ(end.mode, ZGL::POLYGON);
    ASSERT_EQ(end.vertices.size(), 4u);
    for (const SPoint& v : end.vertices)
        EXPECT_NEAR(v.z, 3000 + c.extrusion.z, 0.01);
    EXPECT_GT(GetNewellNormal(end.vertices).docProduct(c.extrusion), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Extrude,
    testing::Values(
        // Sun overhead: the square faces the light, its sides come reversed.
        ExtrudeCase{"SunOverhead", SVector(0, 0, -70000), SVector(), true},
        ExtrudeCase{"SunOverheadWithTestVector", SVector(0, 0, -70000), SVector(0, 0, 1), true},
        // Light from below: the square is turned away.
        ExtrudeCase{"TurnedAway", SVector(0, 0, 70000), SVector(), false},
        ExtrudeCase{"TurnedAwayWithTestVector", SVector(0, 0, 70000), SVector(0, 0, 1), false}),
    [](const testing::TestParamInfo<ExtrudeCase>& info) { return std::string(info.param.name); });

TEST(ModelDraw, ExtrusionNeedsThreeCorners)
{
    GlRecorder gl;
    ExtrudePolygonShadowVolume(SVector(0, 0, -1), {SPoint(0, 0, 0), SPoint(1, 0, 0)}, SVector());
    EXPECT_TRUE(gl.calls().empty());
}

TEST(ModelDraw, FacingIsDecidedByTheWholeOutlineNotItsFirstCorners)
{
    // The first three corners are collinear, and the fourth is a reflex
    // corner of the L: three-corner normals would be zero or point down.
    const std::list<SPoint> lShape = {SPoint(0, 0, 0),    SPoint(10, 0, 0),  SPoint(20, 0, 0),
                                      SPoint(20, 10, 0),  SPoint(10, 10, 0), SPoint(10, 20, 0),
                                      SPoint(0, 20, 0)};
    const SVector normal = GetNewellNormal({lShape.begin(), lShape.end()});
    EXPECT_NEAR(normal.z, 2 * 300.0, 1e-9);

    // Light from below: turned away, sides in order.
    GlRecorder gl;
    ExtrudePolygonShadowVolume(SVector(0, 0, 100), lShape, SVector());
    std::vector<GlPrimitive> blocks = gl.primitives();
    ASSERT_EQ(blocks.size(), 8u);
    EXPECT_TRUE(blocks[0].vertices[0] == SPoint(0, 0, 0));

    // Sun overhead: sides reversed, and the swept end of the L comes as
    // triangles inside it, facing down.
    gl.clear();
    ExtrudePolygonShadowVolume(SVector(0, 0, -100), lShape, SVector());
    blocks = gl.primitives();
    ASSERT_EQ(blocks.size(), 8u);
    EXPECT_TRUE(blocks[0].vertices[0] == SPoint(10, 0, 0));
    const GlPrimitive& cap = blocks[7];
    ASSERT_EQ(cap.mode, ZGL::TRIANGLES);
    ASSERT_EQ(cap.vertices.size(), 3u * 5u);
    double area = 0.0;
    for (std::size_t t = 0; t < cap.vertices.size(); t += 3) {
        const SVector n = GetNewellNormal({cap.vertices[t], cap.vertices[t + 1], cap.vertices[t + 2]});
        EXPECT_LE(n.z, 1e-9) << "every triangle faces along the extrusion";
        EXPECT_NEAR(cap.vertices[t].z, -100, 1e-6);
        area -= n.z / 2;
        // No triangle reaches into the missing quarter (10..20, 10..20).
        const double cx = (cap.vertices[t].x + cap.vertices[t + 1].x + cap.vertices[t + 2].x) / 3;
        const double cy = (cap.vertices[t].y + cap.vertices[t + 1].y + cap.vertices[t + 2].y) / 3;
        EXPECT_FALSE(cx > 10 && cy > 10) << cx << " " << cy;
    }
    EXPECT_NEAR(area, 300.0, 1e-9);
}

struct OutlineCase
{
    const char* name;
    std::vector<SPoint> corners;
    bool convex;
};

class Outline : public testing::TestWithParam<OutlineCase>
{
};

TEST_P(Outline, ConvexityAndTrianglesCoverTheArea)
{
    const OutlineCase& c = GetParam();
    EXPECT_EQ(IsConvexOutline(c.corners), c.convex);
    const auto triangles = TriangulateOutline(c.corners);
    ASSERT_EQ(triangles.size(), c.corners.size() - 2);
    const SVector whole = GetNewellNormal(c.corners);
    double sum = 0.0;
    for (const auto& t : triangles) {
        const SVector n = GetNewellNormal({c.corners[t[0]], c.corners[t[1]], c.corners[t[2]]});
        EXPECT_GE(n.docProduct(whole), -1e-9) << "wound as the outline";
        sum += n.length();
    }
    EXPECT_NEAR(sum, whole.length(), 1e-6 * whole.length());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Outline,
    testing::Values(
        OutlineCase{"SquareCounterClockwise",
                    {SPoint(0, 0, 0), SPoint(1, 0, 0), SPoint(1, 1, 0), SPoint(0, 1, 0)}, true},
        OutlineCase{"SquareClockwise",
                    {SPoint(0, 0, 0), SPoint(0, 1, 0), SPoint(1, 1, 0), SPoint(1, 0, 0)}, true},
        OutlineCase{"CollinearCorner",
                    {SPoint(0, 0, 0), SPoint(5, 0, 0), SPoint(10, 0, 0), SPoint(10, 10, 0),
                     SPoint(0, 10, 0)},
                    true},
        OutlineCase{"LClockwise",
                    {SPoint(0, 0, 0), SPoint(0, 20, 0), SPoint(10, 20, 0), SPoint(10, 10, 0),
                     SPoint(20, 10, 0), SPoint(20, 0, 0)},
                    false},
        OutlineCase{"VerticalU",
                    {SPoint(0, 0, 0), SPoint(30, 0, 0), SPoint(30, 0, 30), SPoint(20, 0, 30),
                     SPoint(20, 0, 10), SPoint(10, 0, 10), SPoint(10, 0, 30), SPoint(0, 0, 30)},
                    false}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

TEST(ModelDraw, StarThatTurnsOneWayButWindsTwiceIsNotConvex)
{
    const std::vector<SPoint> pentagram = {SPoint(0, 10, 0), SPoint(5.9, -8.1, 0),
                                           SPoint(-9.5, 3.1, 0), SPoint(9.5, 3.1, 0),
                                           SPoint(-5.9, -8.1, 0)};
    EXPECT_FALSE(IsConvexOutline(pentagram));
    EXPECT_EQ(TriangulateOutline(pentagram).size(), 3u);
}

TEST(ModelDraw, ShelterStandsFromZeroWithOutwardSidesWhicheverWayItsFootprintRuns)
{
    // Counter-clockwise and clockwise footprints of one 10 m x 20 m block
    // at z = 500 (the drawing stands it on z = 0).
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise);
        SPolygon footprint;
        footprint.points = {SPoint(0, 0, 500), SPoint(10000, 0, 500), SPoint(10000, 20000, 500),
                            SPoint(0, 20000, 500)};
        if (clockwise)
            footprint.points.reverse();
        CSolarModel model;
        CSolarBuilding* shelter = model.AddShelterBuild();
        shelter->SetShelterInfo(footprint, 30000);

        GlRecorder gl;
        shelter->Render();
        ExpectBalanced(gl);
        EXPECT_EQ(Materials(gl), (std::vector<std::array<int, 3>>{{133, 133, 133}}));
        const std::vector<GlPrimitive> blocks = gl.primitives();
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(blocks[0].mode, ZGL::POLYGON);
        for (const SPoint& p : blocks[0].vertices)
            EXPECT_EQ(p.z, 30000);
        EXPECT_EQ(blocks[1].mode, ZGL::QUADS);
        ASSERT_EQ(blocks[1].vertices.size(), 16u);
        ASSERT_EQ(blocks[1].normals.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const SPoint& a = blocks[1].vertices[4 * i];
            const SPoint& c = blocks[1].vertices[4 * i + 2];
            EXPECT_EQ(a.z, 0);
            EXPECT_EQ(c.z, 30000);
            const SVector fromMiddle((a.x + c.x) / 2 - 5000, (a.y + c.y) / 2 - 10000, 0);
            EXPECT_NEAR(blocks[1].normals[i].length(), 1.0, 1e-6);
            EXPECT_GT(blocks[1].normals[i].docProduct(fromMiddle), 0.0) << i;
        }

        // Nothing in outline; the volume uses the corners' own z: four
        // sides and the top, each swept.
        gl.clear();
        shelter->RenderFigure();
        EXPECT_TRUE(gl.calls().empty());
        shelter->RenderShadowVolume(SVector(0, 0, -70000), SVector());
        ExpectBalanced(gl);
        double top = 0.0;
        for (const GlPrimitive& p : gl.primitives())
            for (const SPoint& v : p.vertices)
                top = std::max(top, v.z);
        EXPECT_EQ(top, 30500);
    }
}

TEST(ModelDraw, NonConvexShelterTopIsTessellated)
{
    SPolygon footprint;
    footprint.points = {SPoint(0, 0, 0),         SPoint(20000, 0, 0), SPoint(20000, 10000, 0),
                        SPoint(10000, 10000, 0), SPoint(10000, 20000, 0), SPoint(0, 20000, 0)};
    CSolarModel model;
    CSolarBuilding* shelter = model.AddShelterBuild();
    shelter->SetShelterInfo(footprint, 9000);
    GlRecorder gl;
    shelter->Render();
    ASSERT_EQ(gl.primitives().front().mode, ZGL::TRIANGLES);
    EXPECT_EQ(gl.primitives().front().vertices.size(), 12u);
}

TEST(ModelDraw, TwoCornerShelterDrawsButCastsNothing)
{
    CSolarModel model;
    CSolarBuilding* shelter = model.AddShelterBuild();
    SPolygon footprint;
    footprint.points = {SPoint(0, 0, 0), SPoint(1000, 0, 0)};
    shelter->SetShelterInfo(footprint, 3000);
    GlRecorder gl;
    shelter->Render();
    EXPECT_EQ(gl.primitives().size(), 2u);
    gl.clear();
    shelter->RenderShadowVolume(SVector(0, 0, -70000), SVector());
    EXPECT_TRUE(gl.calls().empty());
}

TEST(ModelDraw, CollectorFaceFigureAndVolume)
{
    CSolarEntityCollector collector(SPoint(1000, 2000, 3000));
    std::list<SPoint> corners;
    collector.CalFigures(corners);
    const std::vector<SPoint> c(corners.begin(), corners.end());

    GlRecorder gl;
    collector.RenderFace();
    ASSERT_EQ(gl.primitives().size(), 1u);
    EXPECT_EQ(gl.primitives()[0].mode, ZGL::TRIANGLE_FAN);
    ExpectVertices(gl.primitives()[0], c);
    const SVector n = collector.GetNormal();
    EXPECT_EQ(gl.calls().front().name, "Normal3f");
    EXPECT_NEAR(gl.calls().front().args[1], n.y, 1e-6);

    gl.clear();
    collector.RenderFigure();
    ExpectVertices(gl.primitives().at(0), {c[1], c[2], c[3], c[0]});
    EXPECT_EQ(gl.primitives()[0].mode, ZGL::POLYGON);

    gl.clear();
    collector.RenderShadowVolume(SVector(0, 1000, -1000), SVector());
    EXPECT_EQ(gl.primitives().size(), 5u); // four sides and the swept end
}

TEST(ModelDraw, FiguresOfTheDesignBuildingInLineModeAndBlack)
{
    CSolarModel model;
    BuildDefaultWithCollectorAndShelter(model);

    GlRecorder gl;
    model.RenderFigure();
    const std::vector<std::string> lines = gl.lines();
    EXPECT_EQ(lines.front(), "PolygonMode FRONT_AND_BACK LINE");
    EXPECT_EQ(lines.back(), "PolygonMode FRONT_AND_BACK FILL");
    EXPECT_EQ(Materials(gl), (std::vector<std::array<int, 3>>{{0, 0, 0}}));
    const std::vector<GlPrimitive> blocks = gl.primitives();
    ASSERT_EQ(blocks.size(), 54u + 1u + 1u);
    for (const GlPrimitive& block : blocks)
        EXPECT_EQ(block.mode, ZGL::POLYGON);
    EXPECT_EQ(blocks[54].vertices.size(), 19u); // the roof without its inner point
    EXPECT_EQ(blocks[55].vertices.size(), 4u);
}

TEST(ModelDraw, ShadowVolumesOfWallsThenCollectorsThenShelters)
{
    CSolarModel model;
    BuildDefaultWithCollectorAndShelter(model);

    GlRecorder gl;
    model.RenderShadowVolume(SVector(0, 40000, -40000), SVector());
    ExpectBalanced(gl);
    const std::vector<GlPrimitive> blocks = gl.primitives();
    const auto quads = std::count_if(blocks.begin(), blocks.end(),
                                     [](const GlPrimitive& p) { return p.mode == ZGL::QUADS; });
    // Walls and the collector have four sides each, the shelter five faces of four.
    EXPECT_EQ(quads, 54 * 4 + 4 + 5 * 4);
    // No roof: nothing reaches above the walls' and collector's tops.
    for (const GlPrimitive& p : blocks)
        for (const SPoint& v : p.vertices)
            EXPECT_LE(v.z, 12800 + 1000);
}

TEST(ModelDraw, EmptyModelDrawsNoGround)
{
    CSolarModel model;
    GlRecorder gl;
    model.Render();
    EXPECT_TRUE(gl.primitives().empty());
}
