#include "support/GlRecorder.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::string GlName(unsigned value)
{
    static const std::map<unsigned, std::string> names = {
        {ZGL::LINES, "LINES"},
        {ZGL::TRIANGLES, "TRIANGLES"},
        {ZGL::TRIANGLE_STRIP, "TRIANGLE_STRIP"},
        {ZGL::TRIANGLE_FAN, "TRIANGLE_FAN"},
        {ZGL::QUADS, "QUADS"},
        {ZGL::POLYGON, "POLYGON"},
        {ZGL::FRONT, "FRONT"},
        {ZGL::BACK, "BACK"},
        {ZGL::FRONT_AND_BACK, "FRONT_AND_BACK"},
        {ZGL::LINE, "LINE"},
        {ZGL::FILL, "FILL"},
        {ZGL::CCW, "CCW"},
        {ZGL::AMBIENT, "AMBIENT"},
        {ZGL::DIFFUSE, "DIFFUSE"},
        {ZGL::SPECULAR, "SPECULAR"},
        {ZGL::POSITION, "POSITION"},
        {ZGL::SHININESS, "SHININESS"},
        {ZGL::AMBIENT_AND_DIFFUSE, "AMBIENT_AND_DIFFUSE"},
        {ZGL::LIGHT0, "LIGHT0"},
        {ZGL::LIGHTING, "LIGHTING"},
        {ZGL::DEPTH_TEST, "DEPTH_TEST"},
        {ZGL::NORMALIZE, "NORMALIZE"},
        {ZGL::LEQUAL, "LEQUAL"},
        {ZGL::MODELVIEW, "MODELVIEW"},
        {ZGL::PROJECTION, "PROJECTION"},
        {ZGL::MODELVIEW_MATRIX, "MODELVIEW_MATRIX"},
        {ZGL::PROJECTION_MATRIX, "PROJECTION_MATRIX"},
        {ZGL::RENDER, "RENDER"},
        {ZGL::SELECT, "SELECT"},
    };
    const auto it = names.find(value);
    return it != names.end() ? it->second : Number(value);
}

GlRecorder::GlRecorder(bool contextCurrent)
    : m_contextCurrent(contextCurrent)
{
    m_previous = SetGlDevice(this);
}

GlRecorder::~GlRecorder()
{
    SetGlDevice(m_previous);
}

void GlRecorder::add(const std::string& name, std::vector<double> args)
{
    m_calls.push_back({name, std::move(args)});
}

std::vector<std::string> GlRecorder::lines() const
{
    // Arguments that are enumerants are shown by name.
    static const std::map<std::string, std::vector<bool>> symbolic = {
        {"Begin", {true}},
        {"Materialfv", {true, true}},
        {"Materialf", {true, true}},
        {"Lightfv", {true, true}},
        {"PolygonMode", {true, true}},
        {"Enable", {true}},
        {"Disable", {true}},
        {"DepthFunc", {true}},
        {"FrontFace", {true}},
        {"MatrixMode", {true}},
        {"GetMatrix", {true}},
        {"RenderMode", {true}},
    };
    std::vector<std::string> out;
    for (const GlCall& call : m_calls) {
        std::string line = call.name;
        const auto it = symbolic.find(call.name);
        for (std::size_t i = 0; i < call.args.size(); ++i) {
            const bool name = it != symbolic.end() && i < it->second.size() && it->second[i];
            line += ' ';
            line += name ? GlName(static_cast<unsigned>(call.args[i])) : Number(call.args[i]);
        }
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> GlRecorder::names() const
{
    std::vector<std::string> out;
    for (const GlCall& call : m_calls)
        out.push_back(call.name);
    return out;
}

std::vector<GlPrimitive> GlRecorder::primitives() const
{
    std::vector<GlPrimitive> out;
    bool open = false;
    for (const GlCall& call : m_calls) {
        if (call.name == "Begin") {
            out.push_back(GlPrimitive{static_cast<unsigned>(call.args[0]), {}, {}});
            open = true;
        } else if (call.name == "End") {
            open = false;
        } else if (open && call.name == "Vertex3f") {
            out.back().vertices.push_back(SPoint(call.args[0], call.args[1], call.args[2]));
        } else if (open && call.name == "Normal3f") {
            out.back().normals.push_back(SVector(call.args[0], call.args[1], call.args[2]));
        }
    }
    return out;
}

void GlRecorder::setSelectionHits(int hits, const std::vector<unsigned>& buffer)
{
    m_hits = hits;
    m_hitBuffer = buffer;
}

bool GlRecorder::IsContextCurrent()
{
    add("IsContextCurrent");
    return m_contextCurrent;
}

void GlRecorder::Begin(unsigned mode)
{
    add("Begin", {double(mode)});
}

void GlRecorder::End()
{
    add("End");
}

void GlRecorder::Vertex3f(float x, float y, float z)
{
    add("Vertex3f", {x, y, z});
}

void GlRecorder::Normal3f(float x, float y, float z)
{
    add("Normal3f", {x, y, z});
}

void GlRecorder::Color3ub(unsigned char red, unsigned char green, unsigned char blue)
{
    add("Color3ub", {double(red), double(green), double(blue)});
}

void GlRecorder::Materialfv(unsigned face, unsigned name, const float* values)
{
    const int count = name == ZGL::SHININESS ? 1 : 4;
    std::vector<double> args{double(face), double(name)};
    args.insert(args.end(), values, values + count);
    add("Materialfv", args);
}

void GlRecorder::Materialf(unsigned face, unsigned name, float value)
{
    add("Materialf", {double(face), double(name), value});
}

void GlRecorder::Lightfv(unsigned light, unsigned name, const float* values)
{
    std::vector<double> args{double(light), double(name)};
    args.insert(args.end(), values, values + 4);
    add("Lightfv", args);
}

void GlRecorder::PolygonMode(unsigned face, unsigned mode)
{
    add("PolygonMode", {double(face), double(mode)});
}

void GlRecorder::Enable(unsigned capability)
{
    add("Enable", {double(capability)});
    if (std::find(m_enabled.begin(), m_enabled.end(), capability) == m_enabled.end())
        m_enabled.push_back(capability);
}

void GlRecorder::Disable(unsigned capability)
{
    add("Disable", {double(capability)});
    m_enabled.erase(std::remove(m_enabled.begin(), m_enabled.end(), capability), m_enabled.end());
}

bool GlRecorder::IsEnabled(unsigned capability)
{
    add("IsEnabled", {double(capability)});
    return std::find(m_enabled.begin(), m_enabled.end(), capability) != m_enabled.end();
}

void GlRecorder::DepthFunc(unsigned function)
{
    add("DepthFunc", {double(function)});
}

void GlRecorder::FrontFace(unsigned mode)
{
    add("FrontFace", {double(mode)});
}

void GlRecorder::PointSize(float size)
{
    add("PointSize", {size});
}

void GlRecorder::ClearDepth(double depth)
{
    add("ClearDepth", {depth});
}

void GlRecorder::ClearColor(float red, float green, float blue, float alpha)
{
    add("ClearColor", {red, green, blue, alpha});
}

void GlRecorder::Clear(unsigned mask)
{
    add("Clear", {double(mask)});
}

void GlRecorder::Flush()
{
    add("Flush");
}

void GlRecorder::Viewport(int x, int y, int width, int height)
{
    add("Viewport", {double(x), double(y), double(width), double(height)});
}

void GlRecorder::GetViewport(int* values)
{
    add("GetViewport");
    values[0] = 0;
    values[1] = 0;
    values[2] = 400;
    values[3] = 400;
}

void GlRecorder::MatrixMode(unsigned mode)
{
    add("MatrixMode", {double(mode)});
}

void GlRecorder::LoadIdentity()
{
    add("LoadIdentity");
}

void GlRecorder::Ortho(double left, double right, double bottom, double top, double zNear,
                       double zFar)
{
    add("Ortho", {left, right, bottom, top, zNear, zFar});
}

void GlRecorder::LookAt(double eyeX, double eyeY, double eyeZ, double refX, double refY,
                        double refZ, double upX, double upY, double upZ)
{
    add("LookAt", {eyeX, eyeY, eyeZ, refX, refY, refZ, upX, upY, upZ});
}

void GlRecorder::Translated(double x, double y, double z)
{
    add("Translated", {x, y, z});
}

void GlRecorder::Rotated(double angle, double x, double y, double z)
{
    add("Rotated", {angle, x, y, z});
}

void GlRecorder::GetMatrix(unsigned name, float* values)
{
    add("GetMatrix", {double(name)});
    for (int i = 0; i < 16; ++i)
        values[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

int GlRecorder::RenderMode(unsigned mode)
{
    add("RenderMode", {double(mode)});
    if (mode != ZGL::RENDER || !m_selectBuffer)
        return 0;
    const int size = std::min<int>(m_selectSize, static_cast<int>(m_hitBuffer.size()));
    std::copy(m_hitBuffer.begin(), m_hitBuffer.begin() + size, m_selectBuffer);
    m_selectBuffer = nullptr;
    return m_hits;
}

void GlRecorder::SelectBuffer(int size, unsigned* buffer)
{
    add("SelectBuffer", {double(size)});
    m_selectBuffer = buffer;
    m_selectSize = size;
}

void GlRecorder::InitNames()
{
    add("InitNames");
}

void GlRecorder::LoadName(unsigned name)
{
    add("LoadName", {double(name)});
}

void GlRecorder::PushName(unsigned name)
{
    add("PushName", {double(name)});
}

void GlRecorder::PopName()
{
    add("PopName");
}
