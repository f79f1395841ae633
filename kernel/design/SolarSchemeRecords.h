#pragma once

#include <QString>

#include <array>

#include "KelvarnGlobal.h"
#include "model/ConstructType.h"
#include "model/SolarCalendar.h"

// Small records of the design wizard state.

// The pipe size chosen for one loop.
struct KELVARN_API PersonDesignPipeDiameter
{
    QString NominalDiameter;
    double FlowSpeed = 0.0;     // m/s
    double FlowDesign = 0.0;    // L/s, the loop's design flow
    double InnerDiameter = 0.0; // mm
    double PipeLength = 0.0;    // m, the loop's design length
};

// A moment at which the layout is checked for shading.
struct KELVARN_API ShelterConsiderDay
{
    // 09:00 of the reference year on 20 March, 21 June, 22 September or
    // 21 December; any other value gives the reference year's start.
    static SolarTime GetSunTypeDayTime(SpecialDay day);
    // "春分", "夏至", "秋分", "冬至"; empty for any other value.
    static QString GetSunTypeDayName(SpecialDay day);

    QString Name;
    SolarTime Time;
};

// Monthly collector-area recommendation; index 0 is January.
struct KELVARN_API CSolarCollectAreaRecommendInfo
{
    std::array<bool, 12> MonthSelected{};   // kept for the program only
    std::array<double, 12> RadiationDay{};  // J/m2 per day on the collector
    std::array<double, 12> Efficiency{};    // collector efficiency
    std::array<double, 12> AreaRecommend{}; // m2
};

// The collector type and layout chosen in the wizard.
struct KELVARN_API StructCollectorUseInfo : ConstructTypeCollect
{
    double CollectGap = 0.51;  // m, gap between collectors in a row
    double RowSpace = 0.0;     // m, spacing between rows
    double CollectGap2 = 0.0;  // m, in-row spacing of the placement from a point
    double RoofAreaNeed = 0.0; // m2
    double CollectNum = 0.0;   // number of collectors
    QString CollectorArray;    // e.g. "2 * 4"
    double CollectArea = 0.0;  // m2
    double TiltRad = 0.0;      // rad
    double AzimuthRad = 0.0;   // rad, south 0, west positive
};

// The design building's outline and height, and the roof area available
// for collectors.
struct KELVARN_API RoofInfo
{
    double Length = 35.0;    // m
    double Width = 20.0;     // m
    double Height = 21.0;    // m
    double RoofArea = 700.0; // m2
};

// Filter of the program's scheme search; the kernel only stores it.
struct KELVARN_API SelectInfoParamSet
{
    QString Text1;
    QString Text2;
    QString Text3;
    double Value1 = 0.0;
    double Value2 = 0.0;
    double Value3 = 0.0;
};
