#include "model/ZorlGlCamera.h"

#include <algorithm>
#include <cmath>

#include "model/ZorlGlDevice.h"

namespace {

constexpr double kTiny = 1e-20;
constexpr double kMaxDistance = 10000.0; // mm
constexpr double kCoincideDistance = 50.0; // mm

SVector Unit(const SVector& v)
{
    return v.normal();
}

void LookAt(ZorlGlDevice* gl, const SPoint& eye, const SPoint& ref, const SVector& up)
{
    gl->LookAt(eye.x, eye.y, eye.z, ref.x, ref.y, ref.z, up.x, up.y, up.z);
}

void Shift(SPoint& eye, SPoint& ref, const SVector& shift)
{
    eye -= shift;
    ref -= shift;
}

} // namespace

ZorlGlCamera::ZorlGlCamera() = default;

ZorlGlCamera::~ZorlGlCamera() = default;

void ZorlGlCamera::init()
{
    m_Vector = SVector(0, 0, 0);
    m_Eye = SPoint(0, 0, 10000);
    m_Ref = SPoint(0, 0, -10000);
    m_VecUp = SVector(0, 1, 0);
    m_Far = 100000;
    m_Near = -10001;
    m_ViewWidth = 2000;
    m_ViewHeight = 2000;
    m_ViewType = 0;
    m_ScreenWidth = 400;
    m_ScreenHeight = 400;
}

void ZorlGlCamera::getCoordinateBound(double& left, double& right, double& bottom,
                                      double& top) const
{
    left = m_Eye.x - m_ViewWidth / 2.0;
    right = m_Eye.x + m_ViewWidth / 2.0;
    bottom = m_Eye.y - m_ViewHeight / 2.0;
    top = m_Eye.y + m_ViewHeight / 2.0;
}

void ZorlGlCamera::getCoordinate(double& x, double& y, const QPoint& p) const
{
    x = (p.x() - m_ScreenWidth / 2.0) / m_ScreenWidth * m_ViewWidth + m_Eye.x;
    y = (m_ScreenHeight / 2.0 - p.y()) / m_ScreenHeight * m_ViewHeight + m_Eye.y;
}

double ZorlGlCamera::getPelsDistance() const
{
    return 2.0 * std::min(m_ViewHeight / m_ScreenHeight, m_ViewWidth / m_ScreenWidth);
}

void ZorlGlCamera::projection()
{
    ZorlGlDevice* gl = GetGlDevice();
    gl->MatrixMode(ZGL::PROJECTION);
    gl->LoadIdentity();
    gl->RenderMode(ZGL::RENDER);
    gl->Ortho(-m_ViewWidth / 2.0, m_ViewWidth / 2.0, -m_ViewHeight / 2.0, m_ViewHeight / 2.0,
              m_Near, m_Far);
    gl->MatrixMode(ZGL::MODELVIEW);
    gl->LoadIdentity();
    LookAt(gl, m_Eye, m_Ref, m_VecUp);
}

void ZorlGlCamera::viewFromCamera()
{
    ZorlGlDevice* gl = GetGlDevice();
    gl->MatrixMode(ZGL::PROJECTION);
    gl->LoadIdentity();
    gl->RenderMode(ZGL::RENDER);
    gl->Ortho(m_Left, m_Right, m_Bottom, m_Top, m_Near, m_Far);
    gl->GetMatrix(ZGL::PROJECTION_MATRIX, m_CameraProjection);
    gl->MatrixMode(ZGL::MODELVIEW);
    gl->LoadIdentity();
    const SPoint& c = m_RotateCenter;
    gl->Translated(c.x, c.y, c.z);
    switch (m_ViewType) {
    case ViewSouth:
        gl->Rotated(-90, 1, 0, 0);
        break;
    case ViewNorth:
        gl->Rotated(180, 0, 0, 1);
        gl->Rotated(-90, 1, 0, 0);
        break;
    case ViewBottom:
        gl->Rotated(180, 1, 0, 0);
        break;
    case ViewEast:
        gl->Rotated(90, 0, 1, 0);
        gl->Rotated(-90, 1, 0, 0);
        break;
    case ViewWest:
        gl->Rotated(-90, 0, 1, 0);
        gl->Rotated(-90, 1, 0, 0);
        break;
    case ViewSouthWest:
        gl->Rotated(15, 0, 1, 0);
        gl->Rotated(-15, 1, 0, 0);
        break;
    case ViewSouthEast:
        gl->Rotated(-15, 0, 1, 0);
        gl->Rotated(-15, 1, 0, 0);
        break;
    case ViewNorthEast:
        gl->Rotated(-15, 0, 1, 0);
        gl->Rotated(15, 1, 0, 0);
        break;
    case ViewNorthWest:
        gl->Rotated(15, 0, 1, 0);
        gl->Rotated(15, 1, 0, 0);
        break;
    default: // the top view and any other type: no turn
        break;
    }
    gl->Translated(-c.x, -c.y, -c.z);
}

void ZorlGlCamera::viewFromLight(const float* lightPosition)
{
    ZorlGlDevice* gl = GetGlDevice();
    gl->MatrixMode(ZGL::PROJECTION);
    gl->LoadIdentity();
    gl->Ortho(m_Left, m_Right, m_Bottom, m_Top, m_Near, m_Far);
    gl->GetMatrix(ZGL::PROJECTION_MATRIX, m_LightProjection);
    gl->MatrixMode(ZGL::MODELVIEW);
    gl->LoadIdentity();
    const SPoint& c = m_RotateCenter;
    gl->Translated(c.x, c.y, c.z);
    gl->LookAt(lightPosition[0], lightPosition[1], lightPosition[2], 0, 0, 0, 0, 1, 0);
    gl->Translated(-c.x, -c.y, -c.z);
    gl->GetMatrix(ZGL::MODELVIEW_MATRIX, m_LightModelView);
}

void ZorlGlCamera::setSelection(int x, int y)
{
    // The whole view box is picked; the position is not used to narrow it.
    (void)x;
    (void)y;
    ZorlGlDevice* gl = GetGlDevice();
    int viewport[4] = {0, 0, 0, 0};
    gl->GetViewport(viewport);
    gl->MatrixMode(ZGL::PROJECTION);
    gl->LoadIdentity();
    gl->RenderMode(ZGL::SELECT);
    gl->Ortho(m_Left, m_Right, m_Bottom, m_Top, m_Near, m_Far);
    gl->MatrixMode(ZGL::MODELVIEW);
    gl->LoadIdentity();
    LookAt(gl, m_Eye, m_Ref, m_VecUp);
}

void ZorlGlCamera::zoom(double factor)
{
    m_ViewWidth *= factor;
    m_ViewHeight *= factor;
}

void ZorlGlCamera::zoom(double factor, const QPoint& cursor)
{
    const double sw = m_ScreenWidth;
    const double sh = m_ScreenHeight;
    const int cx = static_cast<int>(sw / 2.0);
    const int cy = static_cast<int>(sh - sh / 2.0);
    const int py = static_cast<int>(sh - cursor.y());
    if (std::abs(cursor.x() - cx) <= 1 && std::abs(py - cy) <= 1) {
        zoom(factor);
        return;
    }
    const SVector g = Unit(m_Eye - m_Ref);
    const SVector s = m_VecUp.crossProduct(g);
    const double ky = (cy - py) * m_ViewHeight / sh;
    const double kx = (cx - cursor.x()) * m_ViewWidth / sw;
    Shift(m_Eye, m_Ref, (m_VecUp * ky + s * kx) * (1.0 - factor));
    zoom(factor);
}

void ZorlGlCamera::rotate(double angle, const QPoint& from, const QPoint& to)
{
    const SVector g = Unit(m_Eye - m_Ref);
    const SVector s = m_VecUp.crossProduct(g);
    const SVector f = Unit(m_VecUp * (to.y() - from.y()) + s * (from.x() - to.x()));
    SVector axis = f.crossProduct(g);
    // No drag, no axis: a zero axis would shrink the points instead.
    if (axis.length() <= kTiny)
        return;
    axis.normalize();
    m_Eye.rotateBy(-angle, axis);
    m_Ref.rotateBy(-angle, axis);
    m_VecUp = m_VecUp.rotate(-angle, axis);
}

void ZorlGlCamera::moveView(double fx, double fy)
{
    const SVector v = Unit(m_Ref - m_Eye);
    const SVector r = v.crossProduct(m_VecUp);
    const SVector q = r.crossProduct(v);
    Shift(m_Eye, m_Ref, r * (fx * m_ViewWidth) + q * (fy * m_ViewHeight));
}

void ZorlGlCamera::setScreen(int width, int height)
{
    GetGlDevice()->Viewport(0, 0, width, height);
}

void ZorlGlCamera::setScreenSize(double width, double height)
{
    m_ScreenWidth = width;
    m_ScreenHeight = height;
}

void ZorlGlCamera::setViewRect(double width, double height)
{
    m_ViewWidth = width;
    m_ViewHeight = height;
    if (m_ScreenHeight < m_ScreenWidth)
        m_ViewWidth = height * m_ScreenWidth / m_ScreenHeight;
    else
        m_ViewHeight = width * m_ScreenHeight / m_ScreenWidth;
}

void ZorlGlCamera::getViewRect(double& width, double& height) const
{
    width = m_ViewWidth;
    height = m_ViewHeight;
}

void ZorlGlCamera::zoomAll(double x0, double y0, double z0, double x1, double y1, double z1)
{
    const double s = std::max({x1 - x0, y1 - y0, z1 - z0});
    if (-s < m_Near)
        m_Near = -s;
    if (s > m_Far)
        m_Far = s;
    setViewRect(s, s);
    const SPoint middle((x0 + x1) / 2.0, (y0 + y1) / 2.0, (z0 + z1) / 2.0);
    Shift(m_Eye, m_Ref, m_Ref - middle);
}

void ZorlGlCamera::setViewType(int type)
{
    m_ViewType = type;
    double d = (m_Ref - m_Eye).length();
    if (d < kTiny)
        d = kCoincideDistance;
    if (d > kMaxDistance)
        d = kMaxDistance;
    const SPoint& r = m_Ref;
    switch (type) {
    case ViewSouth:
        m_Eye = r + SVector(0, -d, 0);
        m_VecUp = SVector(0, 0, 1);
        break;
    case ViewNorth:
        m_Eye = r + SVector(0, d, 0);
        m_VecUp = SVector(0, 0, 1);
        break;
    case ViewTop:
        m_Eye = r + SVector(0, 0, d);
        m_VecUp = SVector(0, 1, 0);
        break;
    case ViewBottom:
        m_Eye = r + SVector(0, 0, -d);
        m_VecUp = SVector(0, 1, 0);
        break;
    case ViewEast:
        m_Eye = r + SVector(d, 0, 0);
        m_VecUp = SVector(0, 0, 1);
        break;
    case ViewWest:
        m_Eye = r + SVector(-d, 0, 0);
        m_VecUp = SVector(0, 0, 1);
        break;
    case ViewSouthWest:
        m_Eye = r + Unit(SVector(-1, -1, 1)) * d;
        upDate_upVec();
        break;
    case ViewSouthEast:
        m_Eye = r + Unit(SVector(1, -1, 1)) * d;
        upDate_upVec();
        break;
    case ViewNorthEast:
        m_Eye = r + Unit(SVector(1, 1, 1)) * d;
        upDate_upVec();
        break;
    case ViewNorthWest:
        m_Eye = r + Unit(SVector(-1, 1, 1)) * d;
        upDate_upVec();
        break;
    default:
        break;
    }
}

void ZorlGlCamera::upDate_upVec()
{
    const SVector g = Unit(m_Eye - m_Ref);
    m_VecUp = SVector(-g.x * g.z, -g.y * g.z, g.x * g.x + g.y * g.y);
    // (g x k) x g has the length of g's horizontal part; zoom and pan need one.
    m_VecUp.normalize();
}
