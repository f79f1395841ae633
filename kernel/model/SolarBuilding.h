#pragma once

#include <list>
#include <vector>

#include "KelvarnGlobal.h"
#include "model/Geometry.h"
#include "model/SolarEntityCollector.h"
#include "model/SolarEntityRoof.h"
#include "model/SolarEntityWall.h"
#include "model/SolarEntityWindow.h"

class CSolarModel;
class ConstructTypeCollect;

// A rectangle on a roof, aligned with the axes, on which collectors may
// stand. The minimum corner's z is the roof level.
struct KELVARN_API CRoofHostInfo
{
    SPoint MinPoint;
    SPoint MaxPoint;
    int Rows = 0;    // full rows of the last layout
    int Columns = 0; // collectors per full row
    int Left = 0;    // collectors in the last, partial row

    double GetWidth() const;  // mm along x
    double GetHeight() const; // mm along y
    double GetArea() const;   // mm2
    double GetBaseZ() const;  // mm

    // Lays out at most count collectors of the type in rows along x, from
    // the rectangle's minimum corner, and appends their placement points.
    // Tilt and azimuth are radians, the gaps mm. Each collector takes a
    // slot of its footprint plus the gaps; a point lies at the right end
    // of its slot. Returns the number placed and stores rows, columns and
    // leftover; returns 0 and changes nothing when none is placed.
    int SetMaxCollect(const ConstructTypeCollect& type, double tilt, double azimuth, int count,
                      std::list<SPoint>& points, double gapX, double gapY);
};

// A building of the model: the design building, made of walls, windows,
// roofs and collectors, or a shelter building, a footprint extruded to a
// height. Entities are held by value; list nodes never move, so pointers
// to them stay valid until they are removed.
class KELVARN_API CSolarBuilding
{
public:
    enum Type : int
    {
        BuildDesign = 0,
        BuildShelter = 1,
    };

    // One array of identical collectors on one roof rectangle. Angles are
    // radians. The record does not own the collectors it lists.
    struct KELVARN_API CSolarBuildCollectArrayInfo
    {
        int ArrayRow = 0;
        int ArrayColumn = 0;
        int ArrayLeft = 0;
        double ArrayFrontBack = 0.0; // mm between rows
        double ArrayLeftRight = 0.0; // mm between neighbours
        SPoint ArrayCenter;
        double Inclination = 45.0;
        double Azimuth = 0.0;
        ConstructTypeCollect* CollectType = nullptr;
        std::vector<SPoint> CollectSPoints;
        std::list<CSolarEntityCollector*> Collectors;
    };

    CSolarBuilding() = default;
    // Copies point among themselves: the copy's windows, walls and arrays
    // refer to the copy's own entities.
    CSolarBuilding(const CSolarBuilding& other);
    CSolarBuilding& operator=(const CSolarBuilding& other);

    Type GetType() const { return m_Type; }
    void SetType(Type type);
    CSolarModel* GetModel() const { return m_pModel; }

    void SetShelterInfo(const SPolygon& footprint, double height);
    void GetShelterInfo(SPolygon& footprint, double& height) const;

    // Replaces the design building by a box of length a (x), width b (y)
    // and height c, mm, standing on the origin.
    void SetShapeEasyCubiodInfo(double a, double b, double c);

    // Each stores a copy and returns it.
    CSolarEntityWall* AddWall(const CSolarEntityWall& wall, const SVector& normal);
    CSolarEntityWindow* AddWindow(const CSolarEntityWindow& window);
    CSolarEntityRoof* AddRoof(const CSolarEntityRoof& roof);
    // The stored copy gets the next collector id.
    CSolarEntityCollector* AddCollector(const CSolarEntityCollector& collector);
    // The id the next added collector gets.
    void SetNextCollectorId(int id) { m_NextCollectorId = id; }
    void AddRoofHostInfo(const CRoofHostInfo& host);

    std::list<CRoofHostInfo>& GetRoofHostInfo() { return m_RoofHosts; }
    std::list<CSolarEntityRoof>& GetRoofInfos() { return m_Roofs; }
    const std::list<CSolarEntityRoof>& GetRoofInfos() const { return m_Roofs; }
    std::list<CSolarEntityCollector>& GetCollectors() { return m_Collectors; }
    const std::list<CSolarEntityCollector>& GetCollectors() const { return m_Collectors; }
    const std::list<CSolarBuildCollectArrayInfo>& GetCollectArrayInfos() const
    {
        return m_CollectArrays;
    }
    double GetBuildHeight() const { return m_BuildHeight; }

    // Bounding box of the walls (design building) or of the extruded
    // footprint (shelter building); empty when there is nothing.
    SExtent GetExtent() const;

    // Drawing into the current device, in model millimetres. Render: the
    // lit faces in their colours (a shelter building stands from z = 0 to
    // its height). RenderFigure: the design building's outlines, in line
    // mode (a shelter building draws none). RenderShadowVolume: the volumes
    // its walls and collectors, or the shelter's sides and top, sweep along
    // the extrusion; roofs cast none.
    void Render() const;
    void RenderFigure() const;
    void RenderShadowVolume(const SVector& extrusion, const SVector& capTest) const;

    // Design building only: removes walls, windows, roofs, collectors and
    // roof hosts. The collector arrays keep their layout but no longer list
    // the removed collectors.
    void Clear();

    // Not changed by any operation; while non-zero the cuboid shape only
    // stores its dimensions.
    int m_Reserved = 0;
    std::list<CSolarEntityWall> m_Walls;
    std::list<CSolarEntityWindow> m_Windows;
    std::list<CSolarEntityRoof> m_Roofs;
    std::list<CSolarEntityCollector> m_Collectors;
    std::list<CRoofHostInfo> m_RoofHosts;
    SPolygon m_ShelterPolygon;
    double m_ShelterHeight = 0.0; // mm
    double m_CuboidLength = 0.0;  // mm
    double m_CuboidWidth = 0.0;   // mm
    double m_BuildHeight = 0.0;   // mm
    std::list<CSolarBuildCollectArrayInfo> m_CollectArrays;

private:
    friend class CSolarModel;

    // Marks this building's box and its model's box for recomputing.
    void _InvalidateExtent();
    void _Relink(const CSolarBuilding& source);

    Type m_Type = BuildDesign;
    CSolarModel* m_pModel = nullptr;
    mutable SExtent m_Extent;
    int m_NextCollectorId = 0;
};
