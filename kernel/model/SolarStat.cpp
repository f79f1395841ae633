#include "model/SolarStat.h"

#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "platform/Format.h"

#include <cmath>

using namespace Qt::StringLiterals;

double CollectorInfo::GetSumofCollectorsArea() const
{
    double sum = 0.0;
    for (const CollectorItem& item : Items)
        sum += item.Area;
    return sum;
}

QString CollectorInfo::GetPositionDescribe() const
{
    QString text;
    for (const CollectorItem& item : Items) {
        const double a = item.Azimuth;
        if (a == 0.0)
            text = u"正南"_s;
        else if (a > 0.0 && a < 90.0)
            text = Format("南偏西%g度", a); // azimuths are positive towards west
        else if (a < 0.0 && a > -90.0)
            text = Format("南偏东%g度", std::fabs(a));
    }
    return text;
}

void CSolarStat::StatCollectorInfo(std::list<CollectorInfo>& groups) const
{
    const std::list<CSolarEntityCollector>& collectors = GetSolarApplication()->GetModel()->GetDesignBuild()->GetCollectors();
    for (const CSolarEntityCollector& collector : collectors) {
        const ConstructTypeCollect* type = collector.GetCollectType();
        if (!type)
            continue;
        CollectorInfo* group = nullptr;
        for (CollectorInfo& candidate : groups) {
            if (candidate.Type.SameType(*type)) {
                group = &candidate;
                break;
            }
        }
        if (!group) {
            groups.emplace_back();
            group = &groups.back();
            group->Type = *type;
        }
        group->Items.push_back({collector.GetPointCenter(), collector.GetWidth() * collector.GetLength(),
                                collector.GetAng_aT(), collector.GetAng_S()});
    }
}
