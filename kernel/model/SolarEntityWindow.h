#pragma once

#include "KelvarnGlobal.h"

class CSolarEntityWall;

// One window set into a wall. Sizes are mm; the position ratio is the
// distance from the wall's start to the window's middle divided by the
// distance from the middle to the wall's end (1 centres the window).
class KELVARN_API CSolarEntityWindow
{
public:
    CSolarEntityWindow(double sillHeight, double height, double width, double rou);

    CSolarEntityWall* GetWall() const { return m_pWall; }
    double GetSillHeight() const { return m_SillHeight; }
    double GetHeight() const { return m_Height; }
    double GetWidth() const { return m_Width; }
    double GetRou() const { return m_Rou; }

    // Leaves the previous wall's list and joins the new wall's list once.
    void SetWall(CSolarEntityWall* wall);
    // Stores the wall pointer only.
    void _SetWall(CSolarEntityWall* wall) { m_pWall = wall; }

    // The pane in its wall's opening; nothing without a wall.
    void RenderFace() const;
    // Draws nothing: the wall's outline frames the window.
    void RenderFigure() const {}

private:
    CSolarEntityWall* m_pWall = nullptr;
    double m_SillHeight = 0.0; // mm
    double m_Height = 0.0;     // mm
    double m_Width = 0.0;      // mm
    double m_Rou = 0.0;
};
