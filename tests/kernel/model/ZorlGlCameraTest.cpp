#include "support/GlRecorder.h"
#include "support/TestSupport.h"

#include "model/ZorlGlCamera.h"
#include "model/ZorlGlViewDraw.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void ExpectPoint(const SPoint& actual, const SPoint& expected, double tol = 0.05)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

void ExpectVector(const SVector& actual, const SVector& expected, double tol = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

ZorlGlCamera InitCamera()
{
    ZorlGlCamera camera;
    camera.init();
    return camera;
}

// Where the orthographic projection of the camera (as gluLookAt and glOrtho
// draw it) puts a model point on the screen, in pixels from the top left.
QPointF ScreenOf(const ZorlGlCamera& camera, const SPoint& p)
{
    const SVector forward = (camera.m_Ref - camera.m_Eye).normal();
    const SVector right = forward.crossProduct(camera.m_VecUp).normal();
    const SVector up = right.crossProduct(forward);
    const SVector d = p - camera.m_Eye;
    return QPointF(camera.m_ScreenWidth / 2 + d.docProduct(right) / camera.m_ViewWidth
                       * camera.m_ScreenWidth,
                   camera.m_ScreenHeight / 2 - d.docProduct(up) / camera.m_ViewHeight
                       * camera.m_ScreenHeight);
}

// The model point under a window position, in the plane through the
// reference point facing the camera.
SPoint ModelUnder(const ZorlGlCamera& camera, const QPoint& p)
{
    const SVector forward = (camera.m_Ref - camera.m_Eye).normal();
    const SVector right = forward.crossProduct(camera.m_VecUp).normal();
    const SVector up = right.crossProduct(forward);
    const double fx = (p.x() - camera.m_ScreenWidth / 2) / camera.m_ScreenWidth;
    const double fy = (camera.m_ScreenHeight / 2 - p.y()) / camera.m_ScreenHeight;
    return camera.m_Ref + right * (fx * camera.m_ViewWidth) + up * (fy * camera.m_ViewHeight);
}

struct ViewTypeCase
{
    int type;
    SVector direction; // from the reference to the eye
    SVector up;
};

} // namespace

TEST(ZorlGlCamera, InitValues)
{
    const ZorlGlCamera camera = InitCamera();
    ExpectVector(camera.m_Vector, SVector(0, 0, 0));
    ExpectPoint(camera.m_Eye, SPoint(0, 0, 10000));
    ExpectPoint(camera.m_Ref, SPoint(0, 0, -10000));
    ExpectVector(camera.m_VecUp, SVector(0, 1, 0));
    EXPECT_EQ(camera.m_Far, 100000);
    EXPECT_EQ(camera.m_Near, -10001);
    EXPECT_EQ(camera.m_ViewWidth, 2000);
    EXPECT_EQ(camera.m_ViewHeight, 2000);
    EXPECT_EQ(camera.m_ViewType, 0);
    EXPECT_EQ(camera.m_ScreenWidth, 400);
    EXPECT_EQ(camera.m_ScreenHeight, 400);
    EXPECT_DOUBLE_EQ(camera.getPelsDistance(), 10.0);
}

TEST(ZorlGlCamera, SouthEastAfterInitCutsTheDistanceTo10000)
{
    ZorlGlCamera camera = InitCamera();
    camera.setViewType(ZorlGlCamera::ViewSouthEast);
    ExpectPoint(camera.m_Eye, SPoint(5773.5, -5773.5, -4226.5));
    ExpectPoint(camera.m_Ref, SPoint(0, 0, -10000));
    EXPECT_EQ(camera.m_ViewType, 7);
}

TEST(ZorlGlCamera, CoincidingEyeAndReferenceUseDistance50)
{
    ZorlGlCamera camera = InitCamera();
    camera.setEye(1, 2, 3);
    camera.setRef(1, 2, 3);
    camera.setViewType(ZorlGlCamera::ViewTop);
    ExpectPoint(camera.m_Eye, SPoint(1, 2, 53));
}

TEST(ZorlGlCamera, PresetDirectionsAndUnitUpVectors)
{
    const double r = 1.0 / std::sqrt(3.0);
    const double h = std::sqrt(2.0 / 3.0); // the up vector's vertical part
    const double u = 1.0 / std::sqrt(6.0); // and each of its horizontal parts
    const std::vector<ViewTypeCase> cases = {
        {0, SVector(0, -1, 0), SVector(0, 0, 1)},   {1, SVector(0, 1, 0), SVector(0, 0, 1)},
        {2, SVector(0, 0, 1), SVector(0, 1, 0)},    {3, SVector(0, 0, -1), SVector(0, 1, 0)},
        {4, SVector(1, 0, 0), SVector(0, 0, 1)},    {5, SVector(-1, 0, 0), SVector(0, 0, 1)},
        {6, SVector(-r, -r, r), SVector(u, u, h)},  {7, SVector(r, -r, r), SVector(-u, u, h)},
        {8, SVector(r, r, r), SVector(-u, -u, h)},  {9, SVector(-r, r, r), SVector(u, -u, h)},
    };
    for (const ViewTypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        ZorlGlCamera camera = InitCamera();
        camera.setEye(100, 200, 300);
        camera.setRef(100, 200, -700); // 1000 apart
        camera.setViewType(c.type);
        EXPECT_EQ(camera.m_ViewType, c.type);
        ExpectVector((camera.m_Eye - camera.m_Ref) * 0.001, c.direction, 1e-12);
        ExpectVector(camera.m_VecUp, c.up, 1e-12);
    }

    // Any other type keeps eye and up.
    ZorlGlCamera camera = InitCamera();
    camera.setViewType(12);
    EXPECT_EQ(camera.m_ViewType, 12);
    ExpectPoint(camera.m_Eye, SPoint(0, 0, 10000));
    ExpectVector(camera.m_VecUp, SVector(0, 1, 0));
}

TEST(ZorlGlCamera, ViewRectTakesTheScreensProportions)
{
    struct Case
    {
        double screenWidth, screenHeight;
        double width, height;
    };
    const std::vector<Case> cases = {
        {400, 400, 1000, 1000}, // square: the width branch is not taken
        {800, 400, 2000, 1000},
        {400, 800, 1000, 2000},
    };
    for (const Case& c : cases) {
        ZorlGlCamera camera = InitCamera();
        camera.setScreenSize(c.screenWidth, c.screenHeight);
        camera.setViewRect(1000, 1000);
        double w = 0;
        double h = 0;
        camera.getViewRect(w, h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

TEST(ZorlGlCamera, ZoomAtTheMiddleOnlyScales)
{
    ZorlGlCamera camera = InitCamera();
    camera.zoom(0.9, QPoint(200, 200));
    EXPECT_DOUBLE_EQ(camera.m_ViewWidth, 1800);
    EXPECT_DOUBLE_EQ(camera.m_ViewHeight, 1800);
    ExpectPoint(camera.m_Eye, SPoint(0, 0, 10000));
}

TEST(ZorlGlCamera, ZoomKeepsThePointUnderTheCursorInTheObliqueViews)
{
    for (const double factor : {0.9, 1.1}) {
        for (int type = 6; type <= 9; ++type) {
            SCOPED_TRACE(type);
            ZorlGlCamera camera = InitCamera();
            camera.setScreenSize(800, 600);
            camera.setRef(6150, 6100, 6400);
            camera.setViewType(type);
            camera.setViewRect(36900, 36900);
            const QPoint cursor(620, 130);
            const SPoint under = ModelUnder(camera, cursor);
            camera.zoom(factor, cursor);
            const QPointF after = ScreenOf(camera, under);
            EXPECT_NEAR(after.x(), cursor.x(), 0.5);
            EXPECT_NEAR(after.y(), cursor.y(), 0.5);
            EXPECT_NEAR(camera.m_ViewHeight, 36900 * factor, 1e-6);
        }
    }
}

TEST(ZorlGlCamera, RotationOrbitsWithoutStretching)
{
    ZorlGlCamera camera = InitCamera();
    camera.setRef(6150, 6100, 6400);
    camera.setViewType(ZorlGlCamera::ViewSouthEast);
    const double distance = (camera.m_Eye - camera.m_Ref).length();
    const SPoint eyeBefore = camera.m_Eye;

    camera.rotate(0.03, QPoint(100, 100), QPoint(104, 97));
    EXPECT_NEAR((camera.m_Eye - camera.m_Ref).length(), distance, 1e-6);
    EXPECT_NEAR(camera.m_VecUp.length(), 1.0, 1e-12);
    EXPECT_NEAR(camera.m_VecUp.docProduct((camera.m_Eye - camera.m_Ref).normal()), 0.0, 1e-12);
    EXPECT_GT((camera.m_Eye - eyeBefore).length(), 1.0);

    // The same angle for a short and a long drag in one direction.
    ZorlGlCamera shortDrag = InitCamera();
    ZorlGlCamera longDrag = InitCamera();
    shortDrag.rotate(0.03, QPoint(0, 0), QPoint(1, 0));
    longDrag.rotate(0.03, QPoint(0, 0), QPoint(90, 0));
    ExpectPoint(shortDrag.m_Eye, longDrag.m_Eye, 1e-6);

    // No drag, no turn.
    const ZorlGlCamera still = camera;
    camera.rotate(0.03, QPoint(50, 50), QPoint(50, 50));
    ExpectPoint(camera.m_Eye, still.m_Eye, 0);
    ExpectVector(camera.m_VecUp, still.m_VecUp, 0);
}

TEST(ZorlGlCamera, PanAndFit)
{
    ZorlGlCamera camera = InitCamera();
    camera.setViewType(ZorlGlCamera::ViewSouth); // eye south of the reference, up z
    const SPoint eye = camera.m_Eye;
    camera.moveView(0.25, -0.5);
    // Right is east, up is z: everything moves the other way.
    ExpectPoint(camera.m_Eye, SPoint(eye.x - 500, eye.y, eye.z + 1000));

    camera = InitCamera();
    camera.zoomAll(0, 0, 0, 12300, 12200, 12800);
    EXPECT_EQ(camera.m_Near, -12800);
    EXPECT_EQ(camera.m_Far, 100000);
    EXPECT_EQ(camera.m_ViewWidth, 12800);
    ExpectPoint(camera.m_Ref, SPoint(6150, 6100, 6400));
    ExpectPoint(camera.m_Eye, SPoint(6150, 6100, 26400));
}

TEST(ZorlGlCamera, CoordinatesAndBounds)
{
    ZorlGlCamera camera = InitCamera();
    double x = 0;
    double y = 0;
    camera.getCoordinate(x, y, QPoint(300, 100));
    EXPECT_DOUBLE_EQ(x, 500);
    EXPECT_DOUBLE_EQ(y, 500);
    double l = 0, r = 0, b = 0, t = 0;
    camera.getCoordinateBound(l, r, b, t);
    EXPECT_EQ(l, -1000);
    EXPECT_EQ(r, 1000);
    EXPECT_EQ(b, -1000);
    EXPECT_EQ(t, 1000);
}

TEST(ZorlGlCamera, ProjectionAndViewsSendTheirMatrices)
{
    ZorlGlCamera camera = InitCamera();
    camera.m_Left = -10;
    camera.m_Right = 10;
    camera.m_Bottom = -20;
    camera.m_Top = 20;
    camera.m_RotateCenter = SPoint(1, 2, 3);
    camera.setViewType(ZorlGlCamera::ViewSouthEast);

    GlRecorder gl;
    camera.projection();
    const std::vector<std::string> expected = {
        "MatrixMode PROJECTION",
        "LoadIdentity",
        "RenderMode RENDER",
        "Ortho -1000 1000 -1000 1000 -10001 100000",
        "MatrixMode MODELVIEW",
        "LoadIdentity",
    };
    std::vector<std::string> lines = gl.lines();
    ASSERT_EQ(lines.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end() - 1), expected);
    const GlCall& look = gl.calls().back();
    EXPECT_EQ(look.name, "LookAt");
    EXPECT_NEAR(look.args[0], 5773.5, 0.05);
    EXPECT_NEAR(look.args[5], -10000, 1e-9);
    EXPECT_NEAR(std::hypot(look.args[6], look.args[7], look.args[8]), 1.0, 1e-12);

    gl.clear();
    camera.viewFromCamera();
    EXPECT_EQ(gl.lines(), (std::vector<std::string>{
                              "MatrixMode PROJECTION", "LoadIdentity", "RenderMode RENDER",
                              "Ortho -10 10 -20 20 -10001 100000", "GetMatrix PROJECTION_MATRIX",
                              "MatrixMode MODELVIEW", "LoadIdentity", "Translated 1 2 3",
                              "Rotated -15 0 1 0", "Rotated -15 1 0 0", "Translated -1 -2 -3"}));

    gl.clear();
    const float light[3] = {1, 2, 3};
    camera.viewFromLight(light);
    EXPECT_EQ(gl.lines(), (std::vector<std::string>{
                              "MatrixMode PROJECTION", "LoadIdentity",
                              "Ortho -10 10 -20 20 -10001 100000", "GetMatrix PROJECTION_MATRIX",
                              "MatrixMode MODELVIEW", "LoadIdentity", "Translated 1 2 3",
                              "LookAt 1 2 3 0 0 0 0 1 0", "Translated -1 -2 -3",
                              "GetMatrix MODELVIEW_MATRIX"}));
    EXPECT_EQ(camera.m_LightModelView.m[0], 1.0f);
}

TEST(ZorlGlViewDraw, InitDCWithoutAContextTellsOnceAndSetsNothingUp)
{
    MessageRecorder messages;
    ZorlGlCamera camera = InitCamera();
    ZorlGlViewDraw draw(&camera);
    GlRecorder gl(false);
    EXPECT_FALSE(draw.InitDC());
    EXPECT_EQ(messages.texts(), (std::vector<QString>{u"ChoosePixelFormat to wnd faild!"_s}));
    EXPECT_EQ(gl.names(), (std::vector<std::string>{"IsContextCurrent"}));
}

TEST(ZorlGlViewDraw, InitDCSetsUpTheCurrentContextAndLeavesTheCameraAlone)
{
    MessageRecorder messages;
    ZorlGlCamera camera = InitCamera();
    camera.setViewType(ZorlGlCamera::ViewSouthWest);
    const SPoint eye = camera.m_Eye;
    ZorlGlViewDraw draw(&camera);
    GlRecorder gl;
    EXPECT_TRUE(draw.InitDC());
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(gl.lines(),
              (std::vector<std::string>{
                  "IsContextCurrent", "ClearDepth 1", "DepthFunc LEQUAL", "Enable DEPTH_TEST",
                  "FrontFace CCW", "Enable NORMALIZE", "Materialfv FRONT SPECULAR 1 1 1 1",
                  "Materialf FRONT SHININESS 16", "Lightfv LIGHT0 AMBIENT 0.5 0.5 0.5 1",
                  "Lightfv LIGHT0 DIFFUSE 0.5 0.5 0.5 1", "Color3ub 200 18 35", "PointSize 5"}));
    ExpectPoint(camera.m_Eye, eye, 0);
    EXPECT_EQ(draw.IsShading(), 1);
    ZorlColor colour = 0;
    draw.GetBkColor(colour);
    EXPECT_EQ(colour, ZorlRGB(255, 255, 255));
    draw.GetHighlightColor(colour);
    EXPECT_EQ(colour, 0x0000FFu);
}

TEST(ZorlGlViewDraw, FrameOpensWithClearAndProjectionAndClosesWithFlush)
{
    ZorlGlCamera camera = InitCamera();
    ZorlGlViewDraw draw(&camera);
    GlRecorder gl;
    draw.Ready();
    std::vector<std::string> lines = gl.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "ClearColor 1 1 1 0");
    EXPECT_EQ(lines[1], "Clear " + std::to_string(ZGL::COLOR_BUFFER_BIT | ZGL::DEPTH_BUFFER_BIT));
    EXPECT_EQ(lines[2], "MatrixMode PROJECTION");
    gl.clear();
    draw.Finish();
    draw.GLRelease();
    EXPECT_EQ(gl.names(), (std::vector<std::string>{"Flush"}));
}

TEST(ZorlGlViewDraw, ResizeSetsViewportAndTheCamerasScreen)
{
    struct Case
    {
        int width, height;
        const char* viewport;
        double viewWidth, viewHeight;
    };
    const std::vector<Case> cases = {
        {0, 0, "Viewport 0 0 1 1", 2000, 2000},
        {800, 600, "Viewport 0 0 800 600", 2000 * 800.0 / 600.0, 2000},
        {300, 600, "Viewport 0 0 300 600", 2000, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewport);
        ZorlGlCamera camera = InitCamera();
        ZorlGlViewDraw draw(&camera);
        GlRecorder gl;
        draw.GLResize(c.width, c.height);
        EXPECT_EQ(gl.lines(), (std::vector<std::string>{c.viewport}));
        EXPECT_EQ(camera.m_ScreenWidth, std::max(c.width, 1));
        EXPECT_EQ(camera.m_ScreenHeight, std::max(c.height, 1));
        EXPECT_NEAR(camera.m_ViewWidth, c.viewWidth, 1e-9);
        EXPECT_NEAR(camera.m_ViewHeight, c.viewHeight, 1e-9);
    }
}

TEST(ZorlGlViewDraw, LightFromTheSunAndNoneAtNight)
{
    ZorlGlCamera camera = InitCamera();
    ZorlGlViewDraw draw(&camera);
    draw.SetLightPos(0.6, -0.8, 0.0);
    ExpectVector(draw.GetLightDirection(), SVector(-0.6, 0.8, 0.0));

    GlRecorder gl;
    draw.UsingLight();
    EXPECT_EQ(gl.lines(), (std::vector<std::string>{
                              "Enable LIGHTING", "Lightfv LIGHT0 AMBIENT 0.5 0.5 0.5 1",
                              "Lightfv LIGHT0 DIFFUSE 0.5 0.5 0.5 1", "Enable LIGHT0",
                              "Lightfv LIGHT0 POSITION 0.6 -0.8 0 0"}));
    EXPECT_EQ(draw.IsLighting(), 1);

    // Sun below the horizon: a zero position would be no direction at all.
    gl.clear();
    draw.SetLightPos(0, 0, 0);
    draw.UsingLight();
    EXPECT_EQ(gl.lines(), (std::vector<std::string>{
                              "Enable LIGHTING", "Lightfv LIGHT0 AMBIENT 0.5 0.5 0.5 1",
                              "Lightfv LIGHT0 DIFFUSE 0.5 0.5 0.5 1", "Disable LIGHT0"}));
    draw.Lighting(0);
    EXPECT_EQ(draw.IsLighting(), 0);
}

TEST(ZorlGlViewDraw, Colours)
{
    ZorlGlCamera camera = InitCamera();
    ZorlGlViewDraw draw(&camera);
    GlRecorder gl;
    draw.SetColor(ZorlRGB(10, 20, 30));
    draw.SetMaterialColor(ZorlRGB(255, 0, 51), 0.5f);
    draw.Highlight(1);
    draw.Highlight(0);
    EXPECT_EQ(gl.lines(), (std::vector<std::string>{
                              "Color3ub 10 20 30",
                              "Materialfv FRONT_AND_BACK AMBIENT_AND_DIFFUSE 1 0 0.2 0.5",
                              "Materialfv FRONT AMBIENT_AND_DIFFUSE 1 0 0 1",
                              "Materialfv FRONT AMBIENT_AND_DIFFUSE 1 0 0.2 1"}));
    ZorlColor colour = 0;
    draw.GetMaterialColor(colour);
    EXPECT_EQ(colour, ZorlRGB(255, 0, 51));
    draw.GetColor(colour);
    EXPECT_EQ(colour, 0x1E140Au);
}

TEST(ZorlGlViewDraw, SelectionCopiesOneNamePerHit)
{
    ZorlGlCamera camera = InitCamera();
    ZorlGlViewDraw draw(&camera);
    GlRecorder gl;
    gl.setSelectionHits(3, {1, 7, 8, 101, 1, 7, 8, 102, 1, 7, 8, 103});
    draw.BeginSelection(10, 10);
    EXPECT_EQ(draw.IsSelectionMode(), 1);
    const std::vector<std::string> names = gl.names();
    EXPECT_EQ(names.front(), "SelectBuffer");
    EXPECT_EQ(names.back(), "PushName");
    unsigned hits[16] = {};
    EXPECT_EQ(draw.EndSelection(hits), 3);
    EXPECT_EQ(draw.IsSelectionMode(), 0);
    EXPECT_EQ(hits[0], 101u);
    EXPECT_EQ(hits[1], 102u);
    EXPECT_EQ(hits[2], 103u);
    EXPECT_EQ(hits[3], 0u);

    // An overflowing buffer answers -1 and copies nothing.
    gl.setSelectionHits(-1, {});
    draw.BeginSelection(0, 0);
    unsigned none[4] = {9, 9, 9, 9};
    EXPECT_EQ(draw.EndSelection(none), -1);
    EXPECT_EQ(none[0], 9u);
}
