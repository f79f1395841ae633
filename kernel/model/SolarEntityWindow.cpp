#include "model/SolarEntityWindow.h"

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
