#include "views/SolarViewBuilding.h"

#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarModel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QOpenGLWidget>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kRotateAngle = 0.03;      // rad per mouse move
constexpr double kZoomIn = 0.9;            // per wheel step forward
constexpr double kZoomOut = 1.1;           // per wheel step back
constexpr int kWheelStep = 120;            // 1/8 degree
constexpr int kAnimationPeriod = 300;      // ms per hour
constexpr int kAnimationHours = 24;
constexpr double kMinExtrusion = 70000.0;  // mm
constexpr double kGroundLevel = -100.0;    // mm, as the model draws it
constexpr double kExtrusionMargin = 1000.0; // mm beyond the ground
constexpr float kShadowAlpha = 0.1f;

// The last mouse position of every building view.
QPoint g_LastPoint;

} // namespace

QSurfaceFormat BuildingViewSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

void RequestBuildingViewSurfaceFormat()
{
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QSurfaceFormat::setDefaultFormat(BuildingViewSurfaceFormat());
}

bool CanCreateBuildingViewContext()
{
    // These platforms have no OpenGL windows; a widget would fail when shown.
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen"_s || platform == u"minimal"_s)
        return false;
    QOpenGLContext context;
    context.setFormat(BuildingViewSurfaceFormat());
    if (!context.create() || context.isOpenGLES())
        return false;
    const QSurfaceFormat made = context.format();
    if (made.profile() == QSurfaceFormat::CoreProfile || made.stencilBufferSize() < 8)
        return false;
    QOffscreenSurface surface;
    surface.setFormat(made);
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    const bool functions = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(&context)
        != nullptr;
    context.doneCurrent();
    return functions;
}

SolarTime DefaultSunViewTime()
{
    return SolarTime(GetStandardTime().GetYear(), 1, 1, 9, 0, 0);
}

SVector SunLightPosition(double altitude, double azimuth)
{
    SVector v = GetAzimuthPosition(azimuth);
    v.z = std::tan(altitude);
    if (v.z < 0.0)
        v = SVector(0, 0, 0);
    v.normalize();
    return v;
}

double ShadowExtrusionLength(const SExtent& extent, const SVector& lightDirection)
{
    if (extent.empty)
        return kMinExtrusion;
    const SVector d = lightDirection.normal();
    const SPoint& lo = extent.minCorner;
    const SPoint& hi = extent.maxCorner;

    // Down from the highest point to below the ground.
    double length = HUGE_VAL;
    const double bottom = std::min(lo.z, kGroundLevel) - kExtrusionMargin;
    if (d.z < 0.0)
        length = (hi.z - bottom) / -d.z;
    // Across from the far side of the box past the ground's edge, which lies
    // twice the larger span beyond the middle.
    const double span = std::max(hi.x - lo.x, hi.y - lo.y);
    const double across = std::max(std::fabs(d.x), std::fabs(d.y));
    if (across > 0.0)
        length = std::min(length, (2.5 * span + kExtrusionMargin) / across);
    if (!std::isfinite(length))
        return kMinExtrusion;
    return std::max(length, kMinExtrusion);
}

void KeepSceneInDepthRange(ZorlGlCamera& camera, const SExtent& extent, double extrusion)
{
    if (extent.empty)
        return;
    const SPoint& lo = extent.minCorner;
    const SPoint& hi = extent.maxCorner;
    // The ground reaches twice the larger span beyond the middle.
    const double s = std::max(hi.x - lo.x, hi.y - lo.y);
    const double bottom = std::min(lo.z, kGroundLevel);
    const SPoint middle((lo.x + hi.x) * 0.5, (lo.y + hi.y) * 0.5, (bottom + hi.z) * 0.5);
    const double radius = std::hypot(2 * s, 2 * s, (hi.z - bottom) * 0.5);
    const double reach = radius + extrusion + kExtrusionMargin;
    const double depth = (middle - camera.m_Eye).docProduct((camera.m_Ref - camera.m_Eye).normal());
    camera.m_Near = std::min(camera.m_Near, depth - reach);
    camera.m_Far = std::max(camera.m_Far, depth + reach);
}

bool FitCameraToModel(ZorlGlCamera& camera, const SExtent& extent, SExtent& last)
{
    if (extent == last && extent.empty == last.empty)
        return false;
    last = extent;
    if (extent.empty)
        return false;
    const SPoint& lo = extent.minCorner;
    const SPoint& hi = extent.maxCorner;
    const double cx = (lo.x + hi.x) * 0.5;
    const double cy = (lo.y + hi.y) * 0.5;
    const double cz = (lo.z + hi.z) * 0.5;
    const double m = std::max(hi.x - lo.x, hi.y - lo.y);
    const double h = 1.5 * m;
    camera.m_Left = cx - h;
    camera.m_Right = cx + h;
    camera.m_Bottom = cy - h;
    camera.m_Top = cy + h;
    camera.m_Near = -(cz + 3 * m);
    camera.m_Far = -(cz - 3 * m);
    camera.m_RotateCenter = SPoint(cx, cy, cz);
    // Look at the middle from where the camera stands now.
    const SVector shift = camera.m_Ref - SPoint(cx, cy, cz);
    camera.m_Eye -= shift;
    camera.m_Ref -= shift;
    camera.setViewType(ZorlGlCamera::ViewSouthEast);
    camera.setViewRect(2 * h, 2 * h);
    return true;
}

// The OpenGL surface of the building view; the view does the drawing.
class BuildingGlWidget : public QOpenGLWidget
{
public:
    explicit BuildingGlWidget(CSolarViewBuilding* view)
        : QOpenGLWidget(view), m_view(view)
    {
        setFormat(BuildingViewSurfaceFormat());
        // No alpha: the picture is opaque where the shadows blend into it
        // and where the background is cleared, not mixed into the window.
        setTextureFormat(GL_RGB8);
        // Mouse and wheel go to the view.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void initializeGL() override { m_view->_InitializeGL(context()); }
    void resizeGL(int width, int height) override
    {
        m_view->_ResizeGL(width, height, devicePixelRatioF());
    }
    void paintGL() override { m_view->_PaintGL(); }

private:
    CSolarViewBuilding* m_view;
};

CSolarViewBuilding::CSolarViewBuilding()
{
    setObjectName(u"SolarViewBuilding"_s);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_Camera.init();
    m_pDraw = std::make_unique<ZorlGlViewDraw>(&m_Camera);
    m_Camera.setViewType(ZorlGlCamera::ViewSouthEast);
    SetSunTime(DefaultSunViewTime());
}

CSolarViewBuilding::~CSolarViewBuilding()
{
    m_pDraw->GLRelease();
}

bool CSolarViewBuilding::OnCreate()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (CanCreateBuildingViewContext()) {
        m_pGlWidget = new BuildingGlWidget(this);
        layout->addWidget(m_pGlWidget);
    } else {
        m_pNotice = new QLabel(u"无法创建OpenGL绘图环境，不能显示建筑示意图"_s, this);
        m_pNotice->setAlignment(Qt::AlignCenter);
        m_pNotice->setWordWrap(true);
        layout->addWidget(m_pNotice);
    }
    return true;
}

void CSolarViewBuilding::Repaint()
{
    if (m_pGlWidget)
        m_pGlWidget->update();
}

void CSolarViewBuilding::SetSunLight(double altitude, double azimuth)
{
    const SVector v = SunLightPosition(altitude, azimuth);
    m_pDraw->SetLightPos(v.x, v.y, v.z);
    Repaint();
}

void CSolarViewBuilding::SetSunTime(const SolarTime& time)
{
    SunPosData position;
    GetSolarApplication()->GetCalcWeather()->CalSunPosData(time, position);
    SetSunLight(position.altitude, position.azimuth);
}

void CSolarViewBuilding::StartSunAnimation(const QDate& date)
{
    if (m_bAnimating)
        return;
    m_bAnimating = true;
    m_nHour = 0;
    m_AnimationDate = date;
    m_Timer.start(kAnimationPeriod, this);
}

bool CSolarViewBuilding::StepSunAnimation()
{
    if (!m_bAnimating)
        return false;
    if (m_nHour >= kAnimationHours) {
        m_bAnimating = false;
        m_Timer.stop();
        return false;
    }
    const QDate& d = m_AnimationDate;
    SetSunTime(SolarTime(d.year(), d.month(), d.day(), m_nHour, 0, 0));
    ++m_nHour;
    return true;
}

void CSolarViewBuilding::SetViewType(int type)
{
    m_Camera.setViewType(type);
    Repaint();
}

bool CSolarViewBuilding::FitCameraToModel()
{
    return ::FitCameraToModel(m_Camera, GetSolarApplication()->GetModel()->GetExtent(),
                              m_LastExtent);
}

void CSolarViewBuilding::_InitializeGL(QOpenGLContext* context)
{
    m_gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(context);
    m_bDrawingReady = m_gl && m_pDraw->InitDC();
}

void CSolarViewBuilding::_ResizeGL(int width, int height, qreal ratio)
{
    m_pDraw->GLResize(width, height);
    // The camera counts window pixels; the viewport is in the device's.
    if (m_gl && ratio != 1.0)
        m_gl->glViewport(0, 0, std::max(1, qRound(width * ratio)),
                         std::max(1, qRound(height * ratio)));
}

void CSolarViewBuilding::_PaintGL()
{
    if (!m_bDrawingReady)
        return;
    const CSolarModel& model = *GetSolarApplication()->GetModel();
    FitCameraToModel();
    const SExtent extent = model.GetExtent();
    const SVector direction = m_pDraw->GetLightDirection();
    const double extrusion = ShadowExtrusionLength(extent, direction);
    KeepSceneInDepthRange(m_Camera, extent, extrusion);
    m_pDraw->Ready();
    m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_pDraw->UsingLight();
    m_gl->glEnable(GL_POLYGON_OFFSET_FILL);
    m_gl->glPolygonOffset(1.0f, 1.0f);
    model.Render();
    m_gl->glDisable(GL_POLYGON_OFFSET_FILL);
    // Below the horizon everything lies evenly in shade.
    if (direction.length() > 0.0)
        _DrawShadows(model, direction * extrusion);
    model.RenderFigure();
    m_pDraw->Finish();
}

void CSolarViewBuilding::_DrawShadows(const CSolarModel& model, const SVector& extrusion)
{
    QOpenGLFunctions_2_1* gl = m_gl;
    gl->glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_STENCIL_BUFFER_BIT
                     | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    gl->glDisable(GL_LIGHTING);
    gl->glDepthMask(GL_FALSE);
    gl->glDepthFunc(GL_LEQUAL);
    gl->glEnable(GL_STENCIL_TEST);
    gl->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl->glStencilFunc(GL_ALWAYS, 1, 0xFFFFFFFF);
    gl->glEnable(GL_POLYGON_OFFSET_FILL);
    gl->glPolygonOffset(-1.0f, -1.0f);
    gl->glEnable(GL_CULL_FACE);
    gl->glCullFace(GL_BACK);
    gl->glFrontFace(GL_CCW);
    gl->glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);

    // Depth-pass counting: the volumes' front faces in front of a surface
    // count up, their back faces down.
    model.RenderShadowVolume(extrusion, m_Camera.m_Vector);
    gl->glCullFace(GL_FRONT);
    gl->glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    model.RenderShadowVolume(extrusion, m_Camera.m_Vector);

    gl->glDisable(GL_CULL_FACE);
    gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl->glColor4f(0.0f, 0.0f, 0.0f, kShadowAlpha);
    gl->glEnable(GL_BLEND);
    gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl->glStencilFunc(GL_NOTEQUAL, 0, 0xFFFFFFFF);
    gl->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);

    // Darken every pixel inside a volume.
    gl->glMatrixMode(GL_PROJECTION);
    gl->glPushMatrix();
    gl->glLoadIdentity();
    gl->glMatrixMode(GL_MODELVIEW);
    gl->glPushMatrix();
    gl->glLoadIdentity();
    gl->glBegin(GL_TRIANGLE_STRIP);
    gl->glVertex3f(-100000.1f, 100000.1f, -0.91f);
    gl->glVertex3f(-100000.1f, -100000.1f, -0.91f);
    gl->glVertex3f(100000.1f, 100000.1f, -0.91f);
    gl->glVertex3f(100000.1f, -100000.1f, -0.91f);
    gl->glEnd();
    gl->glPopMatrix();
    gl->glPopAttrib();
    gl->glMatrixMode(GL_PROJECTION);
    gl->glPopMatrix();
    gl->glMatrixMode(GL_MODELVIEW);
    gl->glDisable(GL_POLYGON_OFFSET_FILL);
    gl->glDisable(GL_BLEND);
}

void CSolarViewBuilding::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = true;
    setFocus(Qt::MouseFocusReason);
    CView::mousePressEvent(event);
}

void CSolarViewBuilding::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    CView::mouseReleaseEvent(event);
}

void CSolarViewBuilding::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (point == g_LastPoint)
        return;
    if (m_bDragging) {
        m_Camera.rotate(kRotateAngle, g_LastPoint, point);
        Repaint();
        g_LastPoint = point;
        return;
    }
    g_LastPoint = point;
    CView::mouseMoveEvent(event);
}

void CSolarViewBuilding::wheelEvent(QWheelEvent* event)
{
    // One zoom step per notch; finer wheels add up to notches.
    m_WheelDelta += event->angleDelta().y();
    const QPoint cursor = event->position().toPoint();
    bool zoomed = false;
    while (std::abs(m_WheelDelta) >= kWheelStep) {
        const bool forward = m_WheelDelta > 0;
        m_Camera.zoom(forward ? kZoomIn : kZoomOut, cursor);
        m_WheelDelta += forward ? -kWheelStep : kWheelStep;
        zoomed = true;
    }
    if (zoomed)
        Repaint();
    event->accept();
}

void CSolarViewBuilding::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_Timer.timerId()) {
        CView::timerEvent(event);
        return;
    }
    StepSunAnimation();
}
