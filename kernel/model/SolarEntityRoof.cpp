#include "model/SolarEntityRoof.h"

CSolarEntityRoof::CSolarEntityRoof(const SPolygon& polygon)
    : m_Polygon(polygon)
{
}
