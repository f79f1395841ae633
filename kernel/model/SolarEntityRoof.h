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

private:
    SPolygon m_Polygon;
    SVector m_Normal{0.0, 0.0, 1.0};
};
