#pragma once

#include <cstdint>
#include <list>

#include "KelvarnGlobal.h"
#include "model/Geometry.h"

class ZorlGlCamera;

// A colour as a 32-bit value: red in the lowest byte, then green, then blue.
using ZorlColor = std::uint32_t;

constexpr ZorlColor ZorlRGB(int red, int green, int blue)
{
    return static_cast<ZorlColor>(red & 0xFF) | (static_cast<ZorlColor>(green & 0xFF) << 8)
        | (static_cast<ZorlColor>(blue & 0xFF) << 16);
}

// Drawing state of the 3-D view. It draws into whatever OpenGL context is
// current (the view makes its own current before every call) and owns none:
// InitDC sets up the current context, GLRelease frees nothing, Ready opens
// a frame and Finish flushes it. The model draws itself in between.
class KELVARN_API ZorlGlViewDraw
{
public:
    // The camera is not owned.
    explicit ZorlGlViewDraw(ZorlGlCamera* camera);
    virtual ~ZorlGlViewDraw();

    // Sets up the current context (GLSetupRC). Without one, shows the
    // kernel's message "ChoosePixelFormat to wnd faild!" and returns false.
    bool InitDC();
    // The context belongs to the window: nothing to free.
    void GLRelease() {}
    // Viewport (0, 0, width, height), a size of 0 taken as 1, and the
    // camera's screen size, its view rectangle brought to the new
    // proportions.
    void GLResize(int width, int height);
    // Initial state: depth test, winding, normals, material, light colours.
    void GLSetupRC();
    // Clears to the background and sets the camera's projection.
    void Ready();
    // Flushes the frame.
    void Finish();

    void DrawLineSeg(const SPoint& a, const SPoint& b);
    void DrawTriangle(const SPoint& a, const SPoint& b, const SPoint& c);
    // Draws nothing.
    void DrawPolygon(const std::list<SPoint>& points);

    // Selection over the camera's whole view box; EndSelection copies one
    // name per hit into names and returns the number of hits (negative when
    // the buffer overflowed, and then nothing is copied).
    void BeginSelection(int x, int y);
    int EndSelection(unsigned* names);
    int IsSelectionMode() const { return m_SelectionMode; }
    void InitNames();
    void LoadName(unsigned name);
    void PushName(unsigned name);
    void PopName();

    // A flag kept for callers; drawing does not read it.
    void Shading(int shading) { m_Shading = shading; }
    int IsShading() const { return m_Shading; }
    void Lighting(int on);
    int IsLighting() const;

    // Lighting with light 0 shining from the light position (a directional
    // light). A zero position, the sun below the horizon, leaves light 0
    // off: ambient light only.
    void UsingLight();
    // The direction towards the light.
    void SetLightPos(double x, double y, double z);
    SVector GetLightPos() const { return m_LightPos; }
    // The direction the light travels: the light position negated.
    SVector GetLightDirection() const;

    void SetMaterialColor(ZorlColor color, float alpha);
    void GetMaterialColor(ZorlColor& color) const { color = m_MaterialColor; }
    void GetBkColor(ZorlColor& color) const { color = m_BkColor; }
    void GetColor(ZorlColor& color) const { color = m_Color; }
    void GetHighlightColor(ZorlColor& color) const { color = m_HighlightColor; }
    void SetBkColor(ZorlColor color) { m_BkColor = color; }
    void SetHighlightColor(ZorlColor color) { m_HighlightColor = color; }
    void SetColor(ZorlColor color);
    void Highlight(int on);

    static constexpr int kSelectionBufferSize = 64;

protected:
    void OnShading() {}
    void ClearBkground();

private:
    ZorlGlCamera* m_pCamera = nullptr;
    ZorlColor m_BkColor = ZorlRGB(255, 255, 255);
    ZorlColor m_Color = ZorlRGB(200, 18, 35);
    ZorlColor m_HighlightColor = ZorlRGB(255, 0, 0);
    ZorlColor m_MaterialColor = 0;
    int m_Shading = 1;
    SVector m_LightPos;
    float m_LightAmbient[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    float m_LightDiffuse[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    int m_SelectionMode = 0;
    unsigned m_SelectionBuffer[kSelectionBufferSize] = {};
};
