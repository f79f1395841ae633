#pragma once

#include "KelvarnGlobal.h"

// The one door through which the kernel's drawing reaches OpenGL. Every
// model drawing and camera operation calls the current device; the default
// device passes each call to OpenGL in whatever context is current. Tests
// install a device that records the calls. The program never includes an
// OpenGL header through the kernel: the enumerants below carry OpenGL's own
// values under their OpenGL names without the prefix.

namespace ZGL {
// Primitives.
constexpr unsigned LINES = 0x0001;
constexpr unsigned TRIANGLES = 0x0004;
constexpr unsigned TRIANGLE_STRIP = 0x0005;
constexpr unsigned TRIANGLE_FAN = 0x0006;
constexpr unsigned QUADS = 0x0007;
constexpr unsigned POLYGON = 0x0009;
// Faces, polygon modes, winding.
constexpr unsigned FRONT = 0x0404;
constexpr unsigned BACK = 0x0405;
constexpr unsigned FRONT_AND_BACK = 0x0408;
constexpr unsigned LINE = 0x1B01;
constexpr unsigned FILL = 0x1B02;
constexpr unsigned CCW = 0x0901;
// Material and light parameters.
constexpr unsigned AMBIENT = 0x1200;
constexpr unsigned DIFFUSE = 0x1201;
constexpr unsigned SPECULAR = 0x1202;
constexpr unsigned POSITION = 0x1203;
constexpr unsigned SHININESS = 0x1601;
constexpr unsigned AMBIENT_AND_DIFFUSE = 0x1602;
constexpr unsigned LIGHT0 = 0x4000;
// Capabilities.
constexpr unsigned LIGHTING = 0x0B50;
constexpr unsigned DEPTH_TEST = 0x0B71;
constexpr unsigned NORMALIZE = 0x0BA1;
// Depth functions.
constexpr unsigned LEQUAL = 0x0203;
// Buffers to clear.
constexpr unsigned DEPTH_BUFFER_BIT = 0x00000100;
constexpr unsigned STENCIL_BUFFER_BIT = 0x00000400;
constexpr unsigned COLOR_BUFFER_BIT = 0x00004000;
// Matrices.
constexpr unsigned MODELVIEW = 0x1700;
constexpr unsigned PROJECTION = 0x1701;
constexpr unsigned MODELVIEW_MATRIX = 0x0BA6;
constexpr unsigned PROJECTION_MATRIX = 0x0BA7;
// Render modes.
constexpr unsigned RENDER = 0x1C00;
constexpr unsigned SELECT = 0x1C02;
} // namespace ZGL

class KELVARN_API ZorlGlDevice
{
public:
    virtual ~ZorlGlDevice();

    // True when a rendering context is current on this thread.
    virtual bool IsContextCurrent() = 0;

    virtual void Begin(unsigned mode) = 0;
    virtual void End() = 0;
    virtual void Vertex3f(float x, float y, float z) = 0;
    virtual void Normal3f(float x, float y, float z) = 0;
    virtual void Color3ub(unsigned char red, unsigned char green, unsigned char blue) = 0;
    virtual void Materialfv(unsigned face, unsigned name, const float* values) = 0;
    virtual void Materialf(unsigned face, unsigned name, float value) = 0;
    virtual void Lightfv(unsigned light, unsigned name, const float* values) = 0;
    virtual void PolygonMode(unsigned face, unsigned mode) = 0;

    virtual void Enable(unsigned capability) = 0;
    virtual void Disable(unsigned capability) = 0;
    virtual bool IsEnabled(unsigned capability) = 0;
    virtual void DepthFunc(unsigned function) = 0;
    virtual void FrontFace(unsigned mode) = 0;
    virtual void PointSize(float size) = 0;
    virtual void ClearDepth(double depth) = 0;
    virtual void ClearColor(float red, float green, float blue, float alpha) = 0;
    virtual void Clear(unsigned mask) = 0;
    virtual void Flush() = 0;

    virtual void Viewport(int x, int y, int width, int height) = 0;
    // x, y, width, height of the viewport.
    virtual void GetViewport(int* values) = 0;
    virtual void MatrixMode(unsigned mode) = 0;
    virtual void LoadIdentity() = 0;
    virtual void Ortho(double left, double right, double bottom, double top, double zNear,
                       double zFar) = 0;
    virtual void LookAt(double eyeX, double eyeY, double eyeZ, double refX, double refY,
                        double refZ, double upX, double upY, double upZ) = 0;
    virtual void Translated(double x, double y, double z) = 0;
    virtual void Rotated(double angle, double x, double y, double z) = 0;
    // The 16 values, column by column, of PROJECTION_MATRIX or MODELVIEW_MATRIX.
    virtual void GetMatrix(unsigned name, float* values) = 0;

    virtual int RenderMode(unsigned mode) = 0;
    virtual void SelectBuffer(int size, unsigned* buffer) = 0;
    virtual void InitNames() = 0;
    virtual void LoadName(unsigned name) = 0;
    virtual void PushName(unsigned name) = 0;
    virtual void PopName() = 0;
};

// The device every drawing call goes to.
KELVARN_API ZorlGlDevice* GetGlDevice();
// Installs device (null restores the OpenGL device) and returns the one
// installed before. Not synchronised: drawing runs on the GUI thread.
KELVARN_API ZorlGlDevice* SetGlDevice(ZorlGlDevice* device);
