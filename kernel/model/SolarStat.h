#pragma once

#include <QString>

#include <list>

#include "KelvarnGlobal.h"
#include "model/ConstructType.h"
#include "model/Geometry.h"

// The placed collectors of one product.
class KELVARN_API CollectorInfo
{
public:
    struct CollectorItem
    {
        SPoint Center;       // mm
        double Area = 0.0;   // width x length, mm2
        double Azimuth = 0.0; // degrees from south, west positive
        double Tilt = 0.0;   // degrees
    };

    // Sum of the items' areas, mm2.
    double GetSumofCollectorsArea() const;
    // Facing of the last item with an azimuth inside (-90, 90): "正南",
    // "南偏西…度" (west, positive) or "南偏东…度" (east, negative).
    QString GetPositionDescribe() const;

    ConstructTypeCollect Type;
    std::list<CollectorItem> Items;
};

// Groups the design building's collectors by product.
class KELVARN_API CSolarStat
{
public:
    // Appends to groups: one group per distinct collector type (SameType),
    // in order of first appearance, each with one item per collector.
    void StatCollectorInfo(std::list<CollectorInfo>& groups) const;
};
