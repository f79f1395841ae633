#include "model/ZorlGlDevice.h"

#include <GL/gl.h>
#include <GL/glu.h>

static_assert(ZGL::LINES == GL_LINES && ZGL::TRIANGLES == GL_TRIANGLES
              && ZGL::TRIANGLE_STRIP == GL_TRIANGLE_STRIP && ZGL::TRIANGLE_FAN == GL_TRIANGLE_FAN
              && ZGL::QUADS == GL_QUADS && ZGL::POLYGON == GL_POLYGON);
static_assert(ZGL::FRONT == GL_FRONT && ZGL::BACK == GL_BACK
              && ZGL::FRONT_AND_BACK == GL_FRONT_AND_BACK && ZGL::LINE == GL_LINE
              && ZGL::FILL == GL_FILL && ZGL::CCW == GL_CCW);
static_assert(ZGL::AMBIENT == GL_AMBIENT && ZGL::DIFFUSE == GL_DIFFUSE
              && ZGL::SPECULAR == GL_SPECULAR && ZGL::POSITION == GL_POSITION
              && ZGL::SHININESS == GL_SHININESS && ZGL::AMBIENT_AND_DIFFUSE == GL_AMBIENT_AND_DIFFUSE
              && ZGL::LIGHT0 == GL_LIGHT0);
static_assert(ZGL::LIGHTING == GL_LIGHTING && ZGL::DEPTH_TEST == GL_DEPTH_TEST
              && ZGL::NORMALIZE == GL_NORMALIZE && ZGL::LEQUAL == GL_LEQUAL);
static_assert(ZGL::DEPTH_BUFFER_BIT == GL_DEPTH_BUFFER_BIT
              && ZGL::STENCIL_BUFFER_BIT == GL_STENCIL_BUFFER_BIT
              && ZGL::COLOR_BUFFER_BIT == GL_COLOR_BUFFER_BIT);
static_assert(ZGL::MODELVIEW == GL_MODELVIEW && ZGL::PROJECTION == GL_PROJECTION
              && ZGL::MODELVIEW_MATRIX == GL_MODELVIEW_MATRIX
              && ZGL::PROJECTION_MATRIX == GL_PROJECTION_MATRIX);
static_assert(ZGL::RENDER == GL_RENDER && ZGL::SELECT == GL_SELECT);

ZorlGlDevice::~ZorlGlDevice() = default;

namespace {

// Passes every call to OpenGL in the current context.
class OpenGlDevice final : public ZorlGlDevice
{
public:
    // Without a current context glGetString answers null.
    bool IsContextCurrent() override { return glGetString(GL_VERSION) != nullptr; }

    void Begin(unsigned mode) override { glBegin(mode); }
    void End() override { glEnd(); }
    void Vertex3f(float x, float y, float z) override { glVertex3f(x, y, z); }
    void Normal3f(float x, float y, float z) override { glNormal3f(x, y, z); }
    void Color3ub(unsigned char red, unsigned char green, unsigned char blue) override
    {
        glColor3ub(red, green, blue);
    }
    void Materialfv(unsigned face, unsigned name, const float* values) override
    {
        glMaterialfv(face, name, values);
    }
    void Materialf(unsigned face, unsigned name, float value) override
    {
        glMaterialf(face, name, value);
    }
    void Lightfv(unsigned light, unsigned name, const float* values) override
    {
        glLightfv(light, name, values);
    }
    void PolygonMode(unsigned face, unsigned mode) override { glPolygonMode(face, mode); }

    void Enable(unsigned capability) override { glEnable(capability); }
    void Disable(unsigned capability) override { glDisable(capability); }
    bool IsEnabled(unsigned capability) override
    {
        GLboolean on = GL_FALSE;
        glGetBooleanv(capability, &on);
        return on != GL_FALSE;
    }
    void DepthFunc(unsigned function) override { glDepthFunc(function); }
    void FrontFace(unsigned mode) override { glFrontFace(mode); }
    void PointSize(float size) override { glPointSize(size); }
    void ClearDepth(double depth) override { glClearDepth(depth); }
    void ClearColor(float red, float green, float blue, float alpha) override
    {
        glClearColor(red, green, blue, alpha);
    }
    void Clear(unsigned mask) override { glClear(mask); }
    void Flush() override { glFlush(); }

    void Viewport(int x, int y, int width, int height) override
    {
        glViewport(x, y, width, height);
    }
    void GetViewport(int* values) override { glGetIntegerv(GL_VIEWPORT, values); }
    void MatrixMode(unsigned mode) override { glMatrixMode(mode); }
    void LoadIdentity() override { glLoadIdentity(); }
    void Ortho(double left, double right, double bottom, double top, double zNear,
               double zFar) override
    {
        glOrtho(left, right, bottom, top, zNear, zFar);
    }
    void LookAt(double eyeX, double eyeY, double eyeZ, double refX, double refY, double refZ,
                double upX, double upY, double upZ) override
    {
        gluLookAt(eyeX, eyeY, eyeZ, refX, refY, refZ, upX, upY, upZ);
    }
    void Translated(double x, double y, double z) override { glTranslated(x, y, z); }
    void Rotated(double angle, double x, double y, double z) override
    {
        glRotated(angle, x, y, z);
    }
    void GetMatrix(unsigned name, float* values) override { glGetFloatv(name, values); }

    int RenderMode(unsigned mode) override { return glRenderMode(mode); }
    void SelectBuffer(int size, unsigned* buffer) override { glSelectBuffer(size, buffer); }
    void InitNames() override { glInitNames(); }
    void LoadName(unsigned name) override { glLoadName(name); }
    void PushName(unsigned name) override { glPushName(name); }
    void PopName() override { glPopName(); }
};

OpenGlDevice g_openGl;
ZorlGlDevice* g_device = &g_openGl;

} // namespace

ZorlGlDevice* GetGlDevice()
{
    return g_device;
}

ZorlGlDevice* SetGlDevice(ZorlGlDevice* device)
{
    ZorlGlDevice* previous = g_device;
    g_device = device ? device : &g_openGl;
    return previous;
}
