#pragma once

#include <list>
#include <vector>

#include "KelvarnGlobal.h"
#include "model/ConstructType.h"

class CSolarEntityCollector;

// Hour-by-hour results of one collector record over the reference year.
class KELVARN_API SolarResult
{
public:
    struct KELVARN_API ResultUnit
    {
        double Energy = 0.0;          // MJ, useful heat of the hour
        double EnergyOther = 0.0;     // MJ, a second total, summed like Energy
        double Efficiency = 0.0;      // collector efficiency
        double TempMean = 0.0;        // degC, mean collector temperature
        double TempEnvironment = 0.0; // degC
        double ReducedTemp = 0.0;     // m2 K/W, (TempMean - TempEnvironment) / G
        double Radiation = 0.0;       // W/m2, mean irradiance G of the hour
    };

    // 8760 zero units.
    SolarResult();

    // Energy and EnergyOther of hour 1..8760, of day 1..365 (hours
    // 24 d - 23 .. 24 d), of month 1..12 and of the year; the other fields
    // are 0, and so is everything for a period outside its range.
    ResultUnit GetHourOfEnergy(int hour) const;
    ResultUnit GetDayOfEnergy(int day) const;
    ResultUnit GetMonthOfEnergy(int month) const;
    ResultUnit GetYearOfEnergy() const;

    // The unit of hour 1..8760; null outside.
    ResultUnit* GetHourUnit(int hour);
    const ResultUnit* GetHourUnit(int hour) const;

private:
    std::vector<ResultUnit> m_Units; // index 0 = hour 1
};

// The inputs of one collector record: either the first collector
// component's own parameters (UserDefined) or one collector entity of the
// design building.
struct KELVARN_API CollectorData
{
    struct KELVARN_API UserDefinedSt
    {
        double Area = 0.0;    // m2
        double Azimuth = 0.0; // degrees, south 0, west positive
        double Tilt = 0.0;    // degrees
        ConstructTypeCollect TypeCollect;
    };

    // Copies area, azimuth, tilt and type into Area, Azimuth, Tilt and
    // TypeCollect.
    void SetUserDefinedCol(const UserDefinedSt& values);

    bool UserDefined = false;
    double Area = 0.0;    // m2
    double Azimuth = 0.0; // degrees, south 0, west positive
    double Tilt = 0.0;    // degrees
    // Efficiency curve of a user-defined record; for an entity record the
    // entity's collector type (C0 also kept in EntityC0).
    ConstructTypeCollect TypeCollect;
    double EntityC0 = 0.0;
    double EntityAzimuth = 0.0; // degrees
    double EntityTilt = 0.0;    // degrees
    double EntityArea = 0.0;    // m2
    // Collector items of the record; not owned, not used by the estimate.
    std::list<CSolarEntityCollector*> CollectorItems;
};

struct KELVARN_API CollectorDataResult
{
    SolarResult Result;
    CollectorData Data;
};

// Estimates the useful heat of the design's collectors hour by hour over
// the reference year from their steady-state efficiency curve, without
// tank or pipe dynamics.
class KELVARN_API CSolarCalSystem
{
public:
    CSolarCalSystem() = default;
    CSolarCalSystem(const CSolarCalSystem&) = default;
    CSolarCalSystem& operator=(const CSolarCalSystem&) = default;
    ~CSolarCalSystem() = default;

    // Rebuilds the records from the system's first collector component:
    // one record of its own parameters when they are user-defined, else one
    // per collector entity of the design building. None without a
    // collector component.
    void InitCollectInfo();
    // Hours 1 to 8760 in order.
    void CalculResult();

    std::list<CollectorDataResult>& GetCollectorDataRes() { return m_Results; }
    const std::list<CollectorDataResult>& GetCollectorDataRes() const { return m_Results; }

protected:
    // Hour 1..8760 of every record (of the first alone when it is
    // user-defined); any other hour does nothing.
    void CalOneHourResult(int hour);

private:
    std::list<CollectorDataResult> m_Results;
};
