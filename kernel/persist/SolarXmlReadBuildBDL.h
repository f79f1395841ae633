#pragma once

#include "KelvarnGlobal.h"

class CPropDataExchange;
class CSolarBuilding;

// Reads a light building description (the "Component" section: walls as
// foot lines with a height, roofs as polygons) into the design building of
// the application's model. Coordinates are taken as they stand.
class KELVARN_API SolarXmlReadBuildBDL
{
public:
    SolarXmlReadBuildBDL();

    // Reads the "Component" section of the given exchange. The building is
    // cleared first when it holds a "Wall"; true in that case.
    bool doPropExchange(CPropDataExchange* exchange);

private:
    void doPropWall(CPropDataExchange* wall);
    void doPropRoof(CPropDataExchange* roof);

    CSolarBuilding* m_pBuilding; // not owned
};
