#include "model/SolarEntityWindow.h"

#include "model/PolygonDraw.h"
#include "model/SolarEntityWall.h"

CSolarEntityWindow::CSolarEntityWindow(double sillHeight, double height, double width, double rou)
    : m_SillHeight(sillHeight), m_Height(height), m_Width(width), m_Rou(rou)
{
}

void CSolarEntityWindow::SetWall(CSolarEntityWall* wall)
{
    if (m_pWall)
        m_pWall->_DelWindow(this);
    m_pWall = wall;
    if (m_pWall)
        m_pWall->_AddWindow(this);
}

void CSolarEntityWindow::RenderFace() const
{
    if (!m_pWall)
        return;
    GlNormal(m_pWall->GetNormal());
    SPoint p;
    SPoint q;
    m_pWall->GetWindowPos(this, p, q);
    const double sill = m_SillHeight;
    const double top = m_SillHeight + m_Height;
    GlStrip(SPoint(p.x, p.y, p.z + sill), SPoint(q.x, q.y, q.z + sill), SPoint(p.x, p.y, p.z + top),
            SPoint(q.x, q.y, q.z + top));
}
