#pragma once

#include <list>

#include "KelvarnGlobal.h"
#include "model/Geometry.h"

class CSolarEntityWindow;

// One vertical rectangular wall. Only x and y of the stored end points are
// used for geometry; the foot lies at the base elevation. The windows are
// owned by the building; the wall only lists them.
class KELVARN_API CSolarEntityWall
{
public:
    CSolarEntityWall(const SPoint& start, const SPoint& end, double baseElevation, double height);

    // (x, y) of the start or end point at the base elevation.
    SPoint GetStartPoint() const;
    SPoint GetEntPoint() const;
    // The same at the top of the wall.
    SPoint GetStartPointTop() const;
    SPoint GetEntPointTop() const;

    // The end points exactly as they were given.
    const SPoint& GetStartPointStored() const { return m_StartPoint; }
    const SPoint& GetEntPointStored() const { return m_EntPoint; }
    double GetBaseElevation() const { return m_BaseElevation; } // mm
    double GetHeight() const { return m_Height; }               // mm

    SVector GetNormal() const { return m_Normal; }
    void SetNormal(const SVector& normal) { m_Normal = normal; }

    std::list<CSolarEntityWindow*>& GetWindows() { return m_Windows; }
    const std::list<CSolarEntityWindow*>& GetWindows() const { return m_Windows; }

    // Lists the window and makes this its wall (a previous wall keeps it).
    void AddWindow(CSolarEntityWindow* window);
    // Lists the window unless it is listed already.
    void _AddWindow(CSolarEntityWindow* window);
    // Removes the window from the list, if listed.
    void _DelWindow(CSolarEntityWindow* window);

    // Box of the four corners.
    SExtent GetExtent() const;

    // The wall with its window openings left open, in the current material.
    // The window list is not reordered.
    void RenderFace() const;
    // The wall's rectangle as one polygon (drawn in line mode as outline).
    void RenderFigure() const;
    // The volume the wall's rectangle sweeps along the extrusion.
    void RenderShadowVolume(const SVector& extrusion, const SVector& capTest) const;

    // The window's two lower corners on the foot line, at the base
    // elevation. A wall of no length puts both at its start.
    void GetWindowPos(const CSolarEntityWindow* window, SPoint& left, SPoint& right) const;

private:
    SPoint m_StartPoint;
    SPoint m_EntPoint;
    SVector m_Normal{1.0, 0.0, 0.0};
    double m_BaseElevation = 0.0; // mm
    double m_Height = 0.0;        // mm
    std::list<CSolarEntityWindow*> m_Windows;
};
