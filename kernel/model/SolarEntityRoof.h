#pragma once

#include "KelvarnGlobal.h"
#include "model/Geometry.h"

// One planar roof face. Its polygon may be in fan form: an inner point
// first, then the outline, whose first corner is repeated at the end.
class KELVARN_API CSolarEntityRoof
{
public:
    explicit CSolarEntityRoof(const SPolygon& polygon = SPolygon());

    // The polygon, which callers may change in place.
    SPolygon* GetPolygon() { return &m_Polygon; }
    const SPolygon* GetPolygon() const { return &m_Polygon; }

    SVector GetNormal() const { return m_Normal; }
    void SetNormal(const SVector& normal) { m_Normal = normal; }

    // True for the fan form: at least four corners, the last one repeating
    // the second.
    bool IsFanForm() const;

    // The face: a fan form as one fan; a plain outline as one fan when
    // convex, else as triangles.
    void RenderFace() const;
    // The outline as one polygon: without the inner point in fan form, all
    // corners otherwise. Nothing with fewer than three corners.
    void RenderFigure() const;
    // The volume the outline sweeps along the extrusion.
    void RenderShadowVolume(const SVector& extrusion, const SVector& capTest) const;

private:
    SPolygon m_Polygon;
    SVector m_Normal{0.0, 0.0, 1.0};
};
