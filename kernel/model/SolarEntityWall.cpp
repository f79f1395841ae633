#include "model/SolarEntityWall.h"

#include <algorithm>
#include <cmath>

#include "model/SolarEntityWindow.h"

CSolarEntityWall::CSolarEntityWall(const SPoint& start, const SPoint& end, double baseElevation,
                                   double height)
    : m_StartPoint(start), m_EntPoint(end), m_BaseElevation(baseElevation), m_Height(height)
{
}

SPoint CSolarEntityWall::GetStartPoint() const
{
    return SPoint(m_StartPoint.x, m_StartPoint.y, m_BaseElevation);
}

SPoint CSolarEntityWall::GetEntPoint() const
{
    return SPoint(m_EntPoint.x, m_EntPoint.y, m_BaseElevation);
}

SPoint CSolarEntityWall::GetStartPointTop() const
{
    return SPoint(m_StartPoint.x, m_StartPoint.y, m_BaseElevation + m_Height);
}

SPoint CSolarEntityWall::GetEntPointTop() const
{
    return SPoint(m_EntPoint.x, m_EntPoint.y, m_BaseElevation + m_Height);
}

void CSolarEntityWall::AddWindow(CSolarEntityWindow* window)
{
    _AddWindow(window);
    window->_SetWall(this);
}

void CSolarEntityWall::_AddWindow(CSolarEntityWindow* window)
{
    if (std::find(m_Windows.begin(), m_Windows.end(), window) == m_Windows.end())
        m_Windows.push_back(window);
}

void CSolarEntityWall::_DelWindow(CSolarEntityWindow* window)
{
    const auto it = std::find(m_Windows.begin(), m_Windows.end(), window);
    if (it != m_Windows.end())
        m_Windows.erase(it);
}

SExtent CSolarEntityWall::GetExtent() const
{
    SExtent extent;
    extent.AddPoint(GetStartPoint());
    extent.AddPoint(GetEntPoint());
    extent.AddPoint(GetStartPointTop());
    extent.AddPoint(GetEntPointTop());
    return extent;
}

void CSolarEntityWall::GetWindowPos(const CSolarEntityWindow* window, SPoint& left,
                                    SPoint& right) const
{
    const double dx = m_EntPoint.x - m_StartPoint.x;
    const double dy = m_EntPoint.y - m_StartPoint.y;
    const double wallLength = std::sqrt(dx * dx + dy * dy);
    const double rou = window->GetRou();
    if (!(wallLength > 0.0) || 1.0 + rou == 0.0) {
        left = right = GetStartPoint();
        return;
    }
    const double middle = rou * wallLength / (1.0 + rou); // mm from the start
    const double halfWidth = window->GetWidth() / 2.0;
    const double l = (middle - halfWidth) / wallLength;
    const double r = (middle + halfWidth) / wallLength;
    left = SPoint(m_StartPoint.x + l * dx, m_StartPoint.y + l * dy, m_BaseElevation);
    right = SPoint(m_StartPoint.x + r * dx, m_StartPoint.y + r * dy, m_BaseElevation);
}
