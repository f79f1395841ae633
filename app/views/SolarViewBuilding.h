#pragma once

#include "model/Geometry.h"
#include "model/ZorlGlCamera.h"
#include "model/ZorlGlViewDraw.h"
#include "shell/View.h"

#include <QBasicTimer>
#include <QDate>
#include <QPoint>
#include <QSurfaceFormat>

#include <memory>

class QLabel;
class QOpenGLContext;
class QOpenGLFunctions_2_1;
class QOpenGLWidget;
class CSolarModel;
class SolarTime;

// The context the building view draws in: desktop OpenGL 2.1,
// compatibility profile, 24 depth and 8 stencil bits, double buffered.
QSurfaceFormat BuildingViewSurfaceFormat();
// Asks for that format as every context's default; call before the
// application object exists.
void RequestBuildingViewSurfaceFormat();
// Whether such a context can be made here: not on a platform without
// OpenGL windows (offscreen), not an ES or core context, with a stencil
// buffer and the OpenGL 2.1 functions.
bool CanCreateBuildingViewContext();

// The moment the sun view starts at: 1 January, 09:00.
SolarTime DefaultSunViewTime();

// Direction towards the sun (unit length) for an altitude and an azimuth
// (radians, from south, west positive); zero when the sun is below the
// horizon.
SVector SunLightPosition(double altitude, double azimuth);

// Length (mm) along the light's direction that takes every point of the
// model's box below the ground or past its edge: at least 70000.
double ShadowExtrusionLength(const SExtent& extent, const SVector& lightDirection);

// Widens the camera's near and far planes where needed, so that the
// ground, the model and its shadow volumes swept by extrusion (mm) all lie
// between them, wherever the camera has been turned.
void KeepSceneInDepthRange(ZorlGlCamera& camera, const SExtent& extent, double extrusion);

// Fits the camera to the extent when it differs from last (which then takes
// it): the view box about the extent's middle, three times its larger
// horizontal span, in the screen's proportions; the reference point at the
// middle; the south-east view. Returns whether it fitted.
bool FitCameraToModel(ZorlGlCamera& camera, const SExtent& extent, SExtent& last);

// "建筑示意图", tab 1 of the main view: the project's 3-D model lit by the
// sun, with the shadows it casts. Left-drag turns it, the wheel zooms at
// the cursor. The camera and the kernel's drawing state live from
// construction; OnCreate puts the OpenGL widget in, or, where no context
// can be made, a notice saying so. Mouse and wheel reach the view itself.
class CSolarViewBuilding : public CView
{
    Q_OBJECT

public:
    CSolarViewBuilding();
    ~CSolarViewBuilding() override;

    bool OnCreate() override;

    ZorlGlCamera* GetCamera() { return &m_Camera; }
    ZorlGlViewDraw* GetDraw() { return m_pDraw.get(); }
    // The OpenGL widget; null before OnCreate and where none could be made.
    QOpenGLWidget* GetGlWidget() const { return m_pGlWidget; }
    // The notice shown instead; null while the OpenGL widget is there.
    QLabel* GetNotice() const { return m_pNotice; }

    // Draws the model again.
    void Repaint();

    // Lights the model with the sun of this altitude and azimuth (radians,
    // as CSolarCalcWeather gives them) and repaints.
    void SetSunLight(double altitude, double azimuth);
    // Lights the model with the sun of the project's site at time.
    void SetSunTime(const SolarTime& time);

    // Starts stepping the sun through hours 0 to 23 of the date, one hour
    // every 300 ms; ignored while a run is under way.
    void StartSunAnimation(const QDate& date);
    // One step of the animation: lights the next hour, or after hour 23
    // ends the run. False when nothing was lit.
    bool StepSunAnimation();
    bool IsSunAnimating() const { return m_bAnimating; }
    int GetAnimationHour() const { return m_nHour; }

    // One of the camera's preset directions (6-9 the oblique ones), repainted.
    void SetViewType(int type);
    // Refits the camera when the model's extent changed since the last fit.
    bool FitCameraToModel();

    // Whether the OpenGL widget's context was set up for drawing.
    bool IsDrawingReady() const { return m_bDrawingReady; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class BuildingGlWidget;

    // Called by the OpenGL widget in its context.
    void _InitializeGL(QOpenGLContext* context);
    void _ResizeGL(int width, int height, qreal ratio);
    void _PaintGL();
    void _DrawShadows(const CSolarModel& model, const SVector& extrusion);

    ZorlGlCamera m_Camera;
    std::unique_ptr<ZorlGlViewDraw> m_pDraw;
    QOpenGLWidget* m_pGlWidget = nullptr;
    QLabel* m_pNotice = nullptr;
    QOpenGLFunctions_2_1* m_gl = nullptr;
    bool m_bDrawingReady = false;
    SExtent m_LastExtent;
    bool m_bDragging = false;
    bool m_bAnimating = false;
    int m_nHour = 0;
    QDate m_AnimationDate;
    QBasicTimer m_Timer;
    int m_WheelDelta = 0; // turned but not yet zoomed, 1/8 degree
};
