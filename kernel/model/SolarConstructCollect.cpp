#include "model/SolarConstructCollect.h"

#include "platform/Format.h"

using namespace Qt::StringLiterals;

CSolarConstructCollect::CSolarConstructCollect() : CSolarConstruct(ContructKindCollect)
{
    InitDefault();
    m_Equation.SetConstruct(this);
    EquParm.SetTempOverHeatProtectStop(110.0);
    EquParm.SetTempOverHeatProtectOpen(100.0);
}

void CSolarConstructCollect::InitDefault()
{
    ParamUserDefined = true;
    Area_UserDefined = 15.0;
    aT_UserDefined = 0.0;
    S_UserDefined = 23.0;
    // Collectors of the user-defined type that make up the area (mm2).
    const double collectorArea = Type_UserDefined.dWidth * Type_UserDefined.dHeight;
    CollectNum = collectorArea > 0.0 ? Area_UserDefined * 1.0e6 / collectorArea : 0.0;
    CollectorArray = u"2 * 4"_s;
}

void CSolarConstructCollect::InitResult()
{
    m_Equation.GetSimulateResult()->Init();
}

QString CSolarConstructCollect::GetTooltip()
{
    if (!ParamUserDefined)
        return QString();
    return Format("自定义\n面积：%.2f㎡\n方位角：%.2f\n倾角：%.2f", Area_UserDefined, aT_UserDefined, S_UserDefined)
           + Format("\n类型：%ls\nμ0：%.2f\na1：%.2f\na2：%.2f", qUtf16Printable(Type_UserDefined.Type),
                    Type_UserDefined.C0, Type_UserDefined.A1, Type_UserDefined.A2);
}

QString CSolarConstructCollect::GetWrittingText()
{
    return Format("%ls\n面积:%.2f ㎡\n倾角:%.2f°\n方位角:%.2f°", qUtf16Printable(GetContructName()), Area_UserDefined,
                  S_UserDefined, aT_UserDefined);
}
