#include "model/ContructGraph.h"

#include <cmath>
#include <iterator>

namespace {

// Area of the triangle a, b, c, pixels^2. Half the cross product of two
// edges: the same value as Heron's formula, but exact for integer corners and
// never undefined for collinear ones.
double TriangleArea(QPoint a, QPoint b, QPoint c)
{
    const double abx = double(b.x()) - double(a.x());
    const double aby = double(b.y()) - double(a.y());
    const double acx = double(c.x()) - double(a.x());
    const double acy = double(c.y()) - double(a.y());
    return std::fabs(abx * acy - aby * acx) / 2.0;
}

// Area difference up to which a point counts as lying in a quadrilateral,
// pixels^2: takes in points on the edges.
constexpr double HitTolerance = 5.0;

bool QuadrilateralContains(const ContructGraph::Quadrilateral& q, QPoint point)
{
    // The quadrilateral's area from its two triangles; a point inside
    // splits it into four triangles of the same total area.
    const double s2 = TriangleArea(q[0], q[1], q[2]) + TriangleArea(q[0], q[2], q[3]);
    if (s2 <= 0.0)
        return false;  // no area: holds no point
    const double s1 = TriangleArea(point, q[0], q[1]) + TriangleArea(point, q[1], q[2])
                    + TriangleArea(point, q[2], q[3]) + TriangleArea(point, q[3], q[0]);
    return std::fabs(s1 - s2) <= HitTolerance;
}

} // namespace

TrackerPainter::~TrackerPainter() = default;

ContructGraph::ContructGraph() = default;

bool ContructGraph::HitTest(QPoint point)
{
    m_nPosition = 0;
    for (const Quadrilateral& quadrilateral : m_Quadrilaterals) {
        ++m_nPosition;
        if (QuadrilateralContains(quadrilateral, point))
            return true;
    }
    return false;
}

QRect ContructGraph::GetPositon()
{
    QRect rect;
    if (m_nPosition >= 1 && m_nPosition <= int(m_Quadrilaterals.size())) {
        auto it = m_Quadrilaterals.begin();
        std::advance(it, m_nPosition - 1);
        const Quadrilateral& q = *it;
        rect.setCoords(q[0].x(), q[1].y(), q[2].x(), q[2].y());
    }
    m_rectPosition = rect;
    return rect;
}

void ContructGraph::DrawTracker(TrackerPainter* painter, TrackerState state) const
{
    if (state != TrackerSelected || painter == nullptr)
        return;
    const int half = TrackerSize / 2;
    for (const QPoint& point : m_GratingPoints)
        painter->InvertRect(QRect(point.x() - half, point.y() - half, TrackerSize, TrackerSize));
}
