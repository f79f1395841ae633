#pragma once

#include <list>

#include "KelvarnGlobal.h"
#include "model/Geometry.h"
#include "model/SolarEntity.h"

class CSolarConstructCollect;
class ConstructTypeCollect;

// One collector panel on a roof. The centre is the middle of the panel's
// lower edge; angles are degrees, the azimuth from south, positive west.
class KELVARN_API CSolarEntityCollector : public CSolarEntity
{
public:
    explicit CSolarEntityCollector(const SPoint& center = SPoint());

    SPoint GetPointCenter() const { return m_PointCenter; }
    void SetPointCenter(const SPoint& center) { m_PointCenter = center; }

    double GetWidth() const { return m_Width; }     // mm
    double GetLength() const { return m_Length; }   // mm
    double GetAng_aT() const { return m_Ang_aT; }   // degrees
    double GetAng_S() const { return m_Ang_S; }     // degrees
    void SetWidth(double width) { m_Width = width; }
    void SetLength(double length) { m_Length = length; }
    void SetAng_aT(double azimuth) { m_Ang_aT = azimuth; }
    void SetAng_S(double tilt) { m_Ang_S = tilt; }

    // The type if it is a collector catalogue type, else null.
    ConstructTypeCollect* GetCollectType() const;
    // The component if it is a collector component, else null.
    CSolarConstructCollect* GetCollectConstruct() const;

    // Unit normal of the panel's face.
    SVector GetNormal() const;

    // Replaces the list's content by the four corners, counter-clockwise as
    // seen from the side the panel faces: lower right, upper right, upper
    // left, lower left.
    void CalFigures(std::list<SPoint>& corners) const;

    // The panel as one fan, its outline, and the volume it sweeps along
    // the extrusion.
    void RenderFace() const;
    void RenderFigure() const;
    void RenderShadowVolume(const SVector& extrusion, const SVector& capTest) const;

private:
    SPoint m_PointCenter;
    double m_Width = 500.0;   // mm
    double m_Length = 1200.0; // mm
    double m_Ang_aT = 0.0;    // degrees
    double m_Ang_S = 45.0;    // degrees
};
