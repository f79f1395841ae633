#pragma once

#include "model/ConstructType.h"
#include "model/Geometry.h"
#include "model/SolarBuilding.h"

#include <QString>

#include <list>
#include <vector>

// The collector arrays of the design building as the collector setting
// dialog edits them. An array record keeps the kernel's convention: tilt
// and azimuth in radians, azimuth from south, west positive; lengths in mm.

using CollectArrayInfo = CSolarBuilding::CSolarBuildCollectArrayInfo;

// "正南", "南偏西30.00度", "南偏东45.00度", "正西", "正东" or empty for
// an azimuth in degrees from south, west positive.
QString FormatOrientationText(double azimuthDegrees);

// A new array: no collectors, tilt 45 degrees, facing south.
CollectArrayInfo NewCollectArray();

// Collectors of the array: rows x columns + the extra count.
int ArrayCollectorCount(const CollectArrayInfo& array);
// Their area in m2 with the collector type's width and length (mm).
double ArrayCollectorArea(const CollectArrayInfo& array, const ConstructTypeCollect& type); // m2

// The lowest and highest corner of the building's roofs: the extents of
// the last roof with a polygon (each roof starts them anew); both 0 when
// there is none.
void GetRoofExtents(const CSolarBuilding* building, SPoint& minimum, SPoint& maximum);

// The pitches of a grid: along x (side) the first collector entity's width
// plus the side spacing, along y (rows) its length seen from above plus the
// row spacing; a 500 x 1200 mm collector at 45 degrees when the building
// holds none. mm.
void GetCollectorPitches(const CSolarBuilding* building, double rowSpacing, double sideSpacing,
                         double& sidePitch, double& rowPitch);

// The centre points of rows x columns collectors centred on (x, y), at the
// height of the lowest roof corner: rows step along x, columns along y.
// center takes (x, y, height). No points for rows or columns below 1.
void GenerateCollectorGrid(const CSolarBuilding* building, int rows, int columns, double x, double y,
                           double rowSpacing, double sideSpacing, std::vector<SPoint>& points,
                           SPoint& center);

// One array of the collector setting dialog with its own collector type.
struct CollectorArrayRow
{
    CollectArrayInfo array;
    ConstructTypeCollect type;
    // A row standing for a collector component of a building without
    // arrays: it shows the component's figures and is no array to write.
    bool fromComponent = false;
    QString componentArrayText;
    int componentCount = 0;
    double componentArea = 0.0;    // m2
    double componentAzimuth = 0.0; // degrees, west positive
};

// The texts of a row: kind, count, array, orientation and area.
struct CollectorRowTexts
{
    QString kind;
    int count = 0;
    QString arrayText;
    QString orientation;
    QString area;
};
CollectorRowTexts RowTexts(const CollectorArrayRow& row);

// The rows of the building's arrays, each with a copy of its type (the
// default type for an array without one); when there is none, one row per
// collector component of the system.
std::list<CollectorArrayRow> ReadCollectorArrayRows();

// Replaces the design building's collectors and arrays by the array rows
// (component rows are left out): each row's type is found or added in the
// system's collector table, each point becomes a collector entity of that
// type and of the first collector component.
void WriteArraysToBuilding(std::list<CollectorArrayRow>& rows);

// Total collector area of the building's arrays (records with a type), m2.
double TotalArrayArea(const CSolarBuilding* building); // m2
// Gives every collector component the area as its own and lets the
// components take their data from the model.
void SetCollectorComponentsArea(double area); // m2
// The building's array area into every collector component; nothing when
// the building has no arrays, whose components keep their own area.
void UpdateCollectorAreaFromArrays();

// The collector type of an array after the type dialog chose a kind and a
// maker: a copy of the first catalogue entry of both, with the dialog's
// eight numbers. False (type unchanged) without such an entry.
bool UpdateArrayCollectorType(ConstructTypeCollect& type, const std::list<ConstructTypeCollect>& catalogue,
                              const QString& kind, const QString& maker, const ConstructTypeCollect& numbers);
