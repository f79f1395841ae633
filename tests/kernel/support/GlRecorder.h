#pragma once

#include "model/Geometry.h"
#include "model/ZorlGlDevice.h"

#include <string>
#include <vector>

// One drawing call as the kernel sent it: its name and its arguments.
struct GlCall
{
    std::string name;
    std::vector<double> args;
};

// One Begin ... End block with its normals and vertices.
struct GlPrimitive
{
    unsigned mode = 0;
    std::vector<SPoint> vertices;
    std::vector<SVector> normals; // each normal sent inside the block
};

// Records every drawing call while alive, in place of OpenGL. Answers the
// queries with what a fresh context would: a current context unless told
// otherwise, features off, an identity matrix, a 400 x 400 viewport.
class GlRecorder : public ZorlGlDevice
{
public:
    explicit GlRecorder(bool contextCurrent = true);
    ~GlRecorder() override;
    GlRecorder(const GlRecorder&) = delete;
    GlRecorder& operator=(const GlRecorder&) = delete;

    const std::vector<GlCall>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }
    // The calls as text, one a line: "Begin QUADS", "Vertex 0 0 -100".
    std::vector<std::string> lines() const;
    // The Begin ... End blocks in order.
    std::vector<GlPrimitive> primitives() const;
    // Names of the calls, without arguments.
    std::vector<std::string> names() const;

    // The next RenderMode(RENDER) after a selection returns hits and
    // writes these values into the selection buffer first.
    void setSelectionHits(int hits, const std::vector<unsigned>& buffer);

    bool IsContextCurrent() override;
    void Begin(unsigned mode) override;
    void End() override;
    void Vertex3f(float x, float y, float z) override;
    void Normal3f(float x, float y, float z) override;
    void Color3ub(unsigned char red, unsigned char green, unsigned char blue) override;
    void Materialfv(unsigned face, unsigned name, const float* values) override;
    void Materialf(unsigned face, unsigned name, float value) override;
    void Lightfv(unsigned light, unsigned name, const float* values) override;
    void PolygonMode(unsigned face, unsigned mode) override;
    void Enable(unsigned capability) override;
    void Disable(unsigned capability) override;
    bool IsEnabled(unsigned capability) override;
    void DepthFunc(unsigned function) override;
    void FrontFace(unsigned mode) override;
    void PointSize(float size) override;
    void ClearDepth(double depth) override;
    void ClearColor(float red, float green, float blue, float alpha) override;
    void Clear(unsigned mask) override;
    void Flush() override;
    void Viewport(int x, int y, int width, int height) override;
    void GetViewport(int* values) override;
    void MatrixMode(unsigned mode) override;
    void LoadIdentity() override;
    void Ortho(double left, double right, double bottom, double top, double zNear,
               double zFar) override;
    void LookAt(double eyeX, double eyeY, double eyeZ, double refX, double refY, double refZ,
                double upX, double upY, double upZ) override;
    void Translated(double x, double y, double z) override;
    void Rotated(double angle, double x, double y, double z) override;
    void GetMatrix(unsigned name, float* values) override;
    int RenderMode(unsigned mode) override;
    void SelectBuffer(int size, unsigned* buffer) override;
    void InitNames() override;
    void LoadName(unsigned name) override;
    void PushName(unsigned name) override;
    void PopName() override;

private:
    void add(const std::string& name, std::vector<double> args = {});

    std::vector<GlCall> m_calls;
    ZorlGlDevice* m_previous = nullptr;
    bool m_contextCurrent = true;
    std::vector<unsigned> m_enabled;
    unsigned* m_selectBuffer = nullptr;
    int m_selectSize = 0;
    int m_hits = 0;
    std::vector<unsigned> m_hitBuffer;
};

// The name of an enumerant as the lines show it ("QUADS"), or its number.
std::string GlName(unsigned value);
