#include "settings/DxfOutlineReader.h"

#include <QByteArrayView>
#include <QFile>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kOutlineLayer = "DxfPolyLine";

// Collects the vertices of the first polyline on the outline layer.
class OutlineCollector : public DL_CreationAdapter
{
public:
    void addBlock(const DL_BlockData&) override { m_inBlock = true; }
    void endBlock() override { m_inBlock = false; }

    void addPolyline(const DL_PolylineData& data) override
    {
        Stop();
        if (m_found || m_inBlock || getAttributes().getLayer() != kOutlineLayer)
            return;
        m_found = true;
        m_collecting = true;
        m_count = data.number;
    }
    void addVertex(const DL_VertexData& data) override
    {
        if (m_collecting)
            m_vertices.push_back(SPoint(data.x, data.y, 0.0));
    }
    void endEntity() override { Stop(); }
    void endSequence() override { Stop(); }

    bool Usable() const { return m_found && m_count >= 3 && m_vertices.size() == m_count; }
    const std::vector<SPoint>& Vertices() const { return m_vertices; }

private:
    void Stop() { m_collecting = false; }

    bool m_inBlock = false;
    bool m_found = false;
    bool m_collecting = false;
    std::size_t m_count = 0;
    std::vector<SPoint> m_vertices;
};

// A vertex count larger than the file could hold marks a broken file; the
// reader would reserve room for every vertex it announces.
bool HasImpossibleVertexCount(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        bool isCode = false;
        const int code = lines[i].trimmed().toInt(&isCode);
        if (!isCode || code != 90)
            continue;
        bool isCount = false;
        const long long count = lines[i + 1].trimmed().toLongLong(&isCount);
        if (isCount && count > lines.size())
            return true;
    }
    return false;
}

} // namespace

DxfOutlineResult ReadDxfPolylineOutlineFromBytes(const QByteArray& bytes, SPolygon& outline)
{
    outline.points.clear();
    if (HasImpossibleVertexCount(bytes))
        return DxfOutlineResult::NoOutline;
    OutlineCollector collector;
    try {
        std::istringstream stream(bytes.toStdString());
        DL_Dxf dxf;
        dxf.in(stream, &collector);
    } catch (...) {
        // Whatever the reader cannot cope with is no outline.
        return DxfOutlineResult::NoOutline;
    }
    if (!collector.Usable())
        return DxfOutlineResult::NoOutline;
    outline.points.assign(collector.Vertices().begin(), collector.Vertices().end());
    return DxfOutlineResult::Read;
}

DxfOutlineResult ReadDxfPolylineOutline(const QString& path, SPolygon& outline)
{
    outline.points.clear();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return DxfOutlineResult::CannotOpen;
    return ReadDxfPolylineOutlineFromBytes(file.readAll(), outline);
}
