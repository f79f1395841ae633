#include "model/ZorlGlViewDraw.h"

#include <algorithm>

#include "model/PolygonDraw.h"
#include "model/ZorlGlCamera.h"
#include "model/ZorlGlDevice.h"
#include "platform/MessageHook.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kTiny = 1e-20;

float Byte(ZorlColor color, int shift)
{
    return static_cast<float>((color >> shift) & 0xFF) / 255.0f;
}

void ToFloats(ZorlColor color, float alpha, float* rgba)
{
    rgba[0] = Byte(color, 0);
    rgba[1] = Byte(color, 8);
    rgba[2] = Byte(color, 16);
    rgba[3] = alpha;
}

unsigned char ByteOf(ZorlColor color, int shift)
{
    return static_cast<unsigned char>((color >> shift) & 0xFF);
}

} // namespace

ZorlGlViewDraw::ZorlGlViewDraw(ZorlGlCamera* camera)
    : m_pCamera(camera)
{
}

ZorlGlViewDraw::~ZorlGlViewDraw() = default;

bool ZorlGlViewDraw::InitDC()
{
    if (!GetGlDevice()->IsContextCurrent()) {
        ShowMessage(u"ChoosePixelFormat to wnd faild!"_s);
        return false;
    }
    GLSetupRC();
    return true;
}

void ZorlGlViewDraw::GLResize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    GetGlDevice()->Viewport(0, 0, width, height);
    if (m_pCamera) {
        m_pCamera->setScreenSize(width, height);
        double w = 0.0;
        double h = 0.0;
        m_pCamera->getViewRect(w, h);
        m_pCamera->setViewRect(w, h);
    }
}

void ZorlGlViewDraw::GLSetupRC()
{
    ZorlGlDevice* gl = GetGlDevice();
    const float half[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    std::copy(half, half + 4, m_LightAmbient);
    std::copy(half, half + 4, m_LightDiffuse);
    m_Shading = 1;
    gl->ClearDepth(1.0);
    gl->DepthFunc(ZGL::LEQUAL);
    gl->Enable(ZGL::DEPTH_TEST);
    gl->FrontFace(ZGL::CCW);
    gl->Enable(ZGL::NORMALIZE);
    const float specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    gl->Materialfv(ZGL::FRONT, ZGL::SPECULAR, specular);
    gl->Materialf(ZGL::FRONT, ZGL::SHININESS, 16.0f);
    gl->Lightfv(ZGL::LIGHT0, ZGL::AMBIENT, m_LightAmbient);
    gl->Lightfv(ZGL::LIGHT0, ZGL::DIFFUSE, m_LightDiffuse);
    m_BkColor = ZorlRGB(255, 255, 255);
    SetColor(ZorlRGB(200, 18, 35));
    m_HighlightColor = ZorlRGB(255, 0, 0);
    gl->PointSize(5.0f);
}

void ZorlGlViewDraw::Ready()
{
    ClearBkground();
    if (m_pCamera)
        m_pCamera->projection();
}

void ZorlGlViewDraw::Finish()
{
    GetGlDevice()->Flush();
}

void ZorlGlViewDraw::DrawLineSeg(const SPoint& a, const SPoint& b)
{
    ZorlGlDevice* gl = GetGlDevice();
    gl->Begin(ZGL::LINES);
    GlVertex(a);
    GlVertex(b);
    gl->End();
}

void ZorlGlViewDraw::DrawTriangle(const SPoint& a, const SPoint& b, const SPoint& c)
{
    ZorlGlDevice* gl = GetGlDevice();
    gl->Begin(ZGL::TRIANGLES);
    GlVertex(a);
    GlVertex(b);
    GlVertex(c);
    gl->End();
}

void ZorlGlViewDraw::DrawPolygon(const std::list<SPoint>& points)
{
    (void)points;
}

void ZorlGlViewDraw::BeginSelection(int x, int y)
{
    m_SelectionMode = 1;
    ZorlGlDevice* gl = GetGlDevice();
    gl->SelectBuffer(kSelectionBufferSize, m_SelectionBuffer);
    if (m_pCamera)
        m_pCamera->setSelection(x, y);
    gl->Clear(ZGL::COLOR_BUFFER_BIT | ZGL::DEPTH_BUFFER_BIT);
    gl->InitNames();
    gl->PushName(0);
}

int ZorlGlViewDraw::EndSelection(unsigned* names)
{
    m_SelectionMode = 0;
    const int hits = GetGlDevice()->RenderMode(ZGL::RENDER);
    // Each hit record holds one name: count, depth minimum, depth maximum, name.
    const int fit = kSelectionBufferSize / 4;
    for (int i = 0; i < std::min(hits, fit); ++i)
        names[i] = m_SelectionBuffer[4 * i + 3];
    return hits;
}

void ZorlGlViewDraw::InitNames()
{
    GetGlDevice()->InitNames();
    GetGlDevice()->PushName(0);
}

void ZorlGlViewDraw::LoadName(unsigned name)
{
    GetGlDevice()->LoadName(name);
}

void ZorlGlViewDraw::PushName(unsigned name)
{
    GetGlDevice()->PushName(name);
}

void ZorlGlViewDraw::PopName()
{
    GetGlDevice()->PopName();
}

void ZorlGlViewDraw::Lighting(int on)
{
    if (on)
        GetGlDevice()->Enable(ZGL::LIGHTING);
    else
        GetGlDevice()->Disable(ZGL::LIGHTING);
}

int ZorlGlViewDraw::IsLighting() const
{
    return GetGlDevice()->IsEnabled(ZGL::LIGHTING) ? 1 : 0;
}

void ZorlGlViewDraw::UsingLight()
{
    ZorlGlDevice* gl = GetGlDevice();
    gl->Enable(ZGL::LIGHTING);
    gl->Lightfv(ZGL::LIGHT0, ZGL::AMBIENT, m_LightAmbient);
    gl->Lightfv(ZGL::LIGHT0, ZGL::DIFFUSE, m_LightDiffuse);
    if (m_LightPos.length() <= kTiny) {
        gl->Disable(ZGL::LIGHT0);
        return;
    }
    gl->Enable(ZGL::LIGHT0);
    const float position[4] = {static_cast<float>(m_LightPos.x), static_cast<float>(m_LightPos.y),
                               static_cast<float>(m_LightPos.z), 0.0f};
    gl->Lightfv(ZGL::LIGHT0, ZGL::POSITION, position);
}

void ZorlGlViewDraw::SetLightPos(double x, double y, double z)
{
    m_LightPos = SVector(x, y, z);
}

SVector ZorlGlViewDraw::GetLightDirection() const
{
    return m_LightPos * -1.0;
}

void ZorlGlViewDraw::SetMaterialColor(ZorlColor color, float alpha)
{
    m_MaterialColor = color;
    float rgba[4];
    ToFloats(color, alpha, rgba);
    GetGlDevice()->Materialfv(ZGL::FRONT_AND_BACK, ZGL::AMBIENT_AND_DIFFUSE, rgba);
}

void ZorlGlViewDraw::SetColor(ZorlColor color)
{
    m_Color = color;
    GetGlDevice()->Color3ub(ByteOf(color, 0), ByteOf(color, 8), ByteOf(color, 16));
}

void ZorlGlViewDraw::Highlight(int on)
{
    float rgba[4];
    ToFloats(on ? m_HighlightColor : m_MaterialColor, 1.0f, rgba);
    GetGlDevice()->Materialfv(ZGL::FRONT, ZGL::AMBIENT_AND_DIFFUSE, rgba);
}

void ZorlGlViewDraw::ClearBkground()
{
    float rgba[4];
    ToFloats(m_BkColor, 0.0f, rgba);
    GetGlDevice()->ClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    GetGlDevice()->Clear(ZGL::COLOR_BUFFER_BIT | ZGL::DEPTH_BUFFER_BIT);
}
