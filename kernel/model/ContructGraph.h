#pragma once

#include <QPoint>
#include <QRect>

#include <array>
#include <list>

#include "KelvarnGlobal.h"

// Selection state of a component figure.
enum TrackerState : int
{
    TrackerNone = 0,
    TrackerSelected = 1,
};

// Receives the selection handles of a figure. The program implements it over
// its own drawing surface; the kernel draws nothing itself.
class KELVARN_API TrackerPainter
{
public:
    virtual ~TrackerPainter();

    // Invert the pixels of rect (drawing the same rect twice restores them).
    virtual void InvertRect(const QRect& rect) = 0;
};

// The figure of one component on the system diagram picture: the
// quadrilaterals it covers (diagram pixels), its selection handles and the
// rectangle its label goes into.
class KELVARN_API ContructGraph
{
public:
    // Four corners in the order the template gives them.
    using Quadrilateral = std::array<QPoint, 4>;

    // Edge length of a selection handle square, pixels.
    static constexpr int TrackerSize = 7;

    ContructGraph();

    // True when point lies inside or on one of the quadrilaterals. Sets the
    // position index to the number (from 1) of the quadrilateral hit; when
    // nothing is hit it names the last quadrilateral (0 without any).
    bool HitTest(QPoint point);

    // Rectangle of the quadrilateral with the current position index: left =
    // x of corner 1, top = y of corner 2, right = x of corner 3, bottom = y of
    // corner 3 (edges as given, see QRect::setCoords). A null rectangle when
    // the index names no quadrilateral. The result is also kept as the
    // position.
    QRect GetPositon();

    // Hands one inverted square per grating point to painter when state is
    // TrackerSelected; any other state draws nothing.
    void DrawTracker(TrackerPainter* painter, TrackerState state) const;

    TrackerState GetSelState() const { return m_TrackerState; }
    void SetSelState(TrackerState state) { m_TrackerState = state; }

    QRect GetTextPoint() const { return m_rectTextPoint; }
    void SetTextPoint(const QRect& rect) { m_rectTextPoint = rect; }

    // The outline, as read from a template or a project file.
    const std::list<Quadrilateral>& GetQuadrilaterals() const { return m_Quadrilaterals; }
    void AddQuadrilateral(const Quadrilateral& quadrilateral) { m_Quadrilaterals.push_back(quadrilateral); }
    void ClearQuadrilaterals() { m_Quadrilaterals.clear(); }

    // The selection handle positions.
    const std::list<QPoint>& GetGratingPoints() const { return m_GratingPoints; }
    void AddGratingPoint(QPoint point) { m_GratingPoints.push_back(point); }
    void ClearGratingPoints() { m_GratingPoints.clear(); }

    // Number (from 1) of the quadrilateral found by the last hit test, 0
    // before any; saved with the project.
    int GetPositionIndex() const { return m_nPosition; }
    void SetPositionIndex(int index) { m_nPosition = index; }

    // The rectangle last returned by GetPositon.
    QRect GetPosition() const { return m_rectPosition; }

private:
    std::list<Quadrilateral> m_Quadrilaterals;
    std::list<QPoint> m_GratingPoints;
    int m_nPosition = 0;
    QRect m_rectPosition;
    QRect m_rectTextPoint;
    TrackerState m_TrackerState = TrackerNone;
};
