#pragma once

#include <list>

#include "KelvarnGlobal.h"
#include "model/Geometry.h"
#include "model/SolarBuilding.h"

// The 3-D model of the project: one design building, whose roofs take the
// collectors, and any number of shelter buildings that only cast shade.
class KELVARN_API CSolarModel
{
public:
    CSolarModel();
    // The copy's buildings belong to the copy.
    CSolarModel(const CSolarModel& other);
    CSolarModel& operator=(const CSolarModel& other);

    CSolarBuilding* GetDesignBuild() { return &m_DesignBuild; }
    const CSolarBuilding* GetDesignBuild() const { return &m_DesignBuild; }

    // Appends an empty shelter building for the caller to fill with
    // CSolarBuilding::SetShelterInfo.
    CSolarBuilding* AddShelterBuild();
    void ClearShelterBuilds();
    const std::list<CSolarBuilding>& GetShelterBuilds() const { return m_ShelterBuilds; }

    // Bounding box of all buildings; empty when none holds anything.
    SExtent GetExtent() const;

    // Drawing into the current device. Render: the ground (100 mm below
    // zero, twice the larger span beyond the middle; none while the model
    // is empty), then the design building and the shelters. RenderFigure
    // and RenderShadowVolume: the same of every building in that order.
    void Render() const;
    void RenderFigure() const;
    void RenderShadowVolume(const SVector& extrusion, const SVector& capTest) const;

private:
    friend class CSolarBuilding;

    void _InvalidateExtent() { m_Extent.Reset(); }
    void _Adopt();

    CSolarBuilding m_DesignBuild;
    std::list<CSolarBuilding> m_ShelterBuilds;
    mutable SExtent m_Extent;
};

// Builds the default three-storey design building into the application's
// model. Nothing is cleared first.
KELVARN_API void LoadDefaultSolarModel();
// The same into the given model.
KELVARN_API void LoadDefaultSolarModel(CSolarModel* model);
