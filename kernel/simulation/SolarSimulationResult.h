#pragma once

#include <cstdint>
#include <vector>

#include "KelvarnGlobal.h"

struct EnergyStruct;

// Hourly result records of the simulation and the 8760-hour tables that
// hold them. Temperatures in degC, energies in J, radiation in W/m2, water
// levels in m, times in seconds unless a member says hours.
//
// A record accumulates: during an hour the component equations write it
// sub-step by sub-step; a period record (day, month, quarter, year) is the
// accumulation of the hour records of the period, in which only
// TempAverage is divided by the number of hours. Maxima take the larger
// value, minima the smaller, everything else is summed.

// Base record: temperatures and heat of one hour or period. Used as is for
// pipes.
class KELVARN_API SolarSimulationResult
{
public:
    // Factor of every seconds-to-hours conversion in the records.
    static constexpr double s_d_1_3600 = 1.0 / 3600.0;

    SolarSimulationResult() = default;
    SolarSimulationResult(const SolarSimulationResult&) = default;
    SolarSimulationResult& operator=(const SolarSimulationResult&) = default;
    virtual ~SolarSimulationResult() = default;

    // Widens the extremes to other's and sums TempAverage and Heat.
    virtual void Accumulate(const SolarSimulationResult& other);
    // TempAverage /= count; nothing else is divided. A count below 1
    // changes nothing.
    virtual void Average(int count);
    // Back to the initial values.
    virtual void Init();

    // One sub-step at temperature T lasting `seconds`: adds T * seconds / 3600
    // to TempAverage (so a completed hour holds its time-weighted mean) and
    // widens TempMax and TempMin to T.
    void HourRecordTemp(double T, int seconds)
    {
        TempAverage += T * seconds * s_d_1_3600;
        if (T > TempMax)
            TempMax = T;
        if (T < TempMin)
            TempMin = T;
    }
    // A span of `seconds` whose mean temperature is `mean`, from `start` to
    // `end` (a temperature that moves one way over the span has its
    // extremes at the span's ends).
    void HourRecordSpan(double mean, double start, double end, int seconds)
    {
        TempAverage += mean * seconds * s_d_1_3600;
        _Widen(start);
        _Widen(end);
    }
    void HourRecordHeat(double q) { Heat += q; } // J
    void SetZero() { Init(); }

    double TempMax = -100.0;   // degC
    double TempAverage = 0.0;  // degC (see HourRecordTemp)
    double TempMin = 100.0;    // degC
    double Heat = 0.0;         // J

protected:
    void _Widen(double T)
    {
        if (T > TempMax)
            TempMax = T;
        if (T < TempMin)
            TempMin = T;
    }
};

// Collector record; Heat is the absorbed solar heat.
class KELVARN_API SolarSimulationResultCollect : public SolarSimulationResult
{
public:
    using SolarSimulationResult::Accumulate;
    virtual void Accumulate(const SolarSimulationResultCollect& other);
    void Init() override;

    // A sub-step with collector efficiency eff lasting `seconds`. Only a
    // positive efficiency is recorded: it adds eff * seconds / 3600 to
    // EffiSum, sets EffiMax and EffiMin on the first one and widens them
    // afterwards.
    void HourRecordEffi(const double& eff, const double& seconds);

    double RadiationPlane = 0.0;       // W/m2, clear-sky global on the horizontal (W h/m2 in a period)
    double RadiationSurfaces = 0.0;    // W/m2 on the collector plane (W h/m2 in a period)
    std::int32_t SunTime = 0;          // s with RadiationPlane above 0
    double RadiationHeat = 0.0;        // J on the collector area
    double HeatCollectAbsorb = 0.0;    // J, the same amount as Heat
    double HeatLossCollect = 0.0;      // J lost while not collecting
    std::int32_t OverHeatStopTime = 0; // s in overheat stop
    double EffiMax = 0.0;              // highest positive efficiency
    double EffiMin = 0.0;              // lowest positive efficiency
    double EffiSum = 0.0;              // sum of eff * dt / 3600 (h)
    // Whether EffiMax and EffiMin hold a recorded efficiency. Periods take
    // the extremes of the hours that have one only.
    bool EffiSeen = false;
};

// Tank record; Heat is the sum of the layers' heat losses. The temperature
// members are not written.
class KELVARN_API SolarSimulationResultWaterTank : public SolarSimulationResult
{
public:
    using SolarSimulationResult::Accumulate;
    virtual void Accumulate(const SolarSimulationResultWaterTank& other);
    void Init() override;

    // Widens HeightMax and HeightMin to level (m).
    void RecordTankHeight(double level)
    {
        if (level > HeightMax)
            HeightMax = level;
        if (level < HeightMin)
            HeightMin = level;
    }

    double HeightMin = 100.0;    // m
    double HeightMax = -100.0;   // m
    double HeatLossCircle = 0.0; // J carried by make-up and draw-off water
    double HeatTankGain = 0.0;   // J brought in by the collector loop
};

// One tank layer; Heat is the heat the layer lost to the ambient.
//
// A layer holds water only part of the time, so its mean temperature is
// taken over the time it held water: TempAverage of an hour is the mean
// over that hour's valid time, and of a period the mean over the period's
// valid time. Write it through a SolarSimulationResultWaterLayer pointer so
// that this class's HourRecordTemp is the one called.
class KELVARN_API SolarSimulationResultWaterLayer : public SolarSimulationResult
{
public:
    using SolarSimulationResult::Accumulate;
    virtual void Accumulate(const SolarSimulationResultWaterLayer& other);
    // TempAverage becomes TempSum / ValidTime (0 when the layer never held
    // water); the count is not used.
    void Average(int count) override;
    void Init() override;

    void HourRecordTemp(double T, int seconds)
    {
        TempSum += T * seconds * s_d_1_3600;
        if (T > TempMax)
            TempMax = T;
        if (T < TempMin)
            TempMin = T;
        _UpdateMean();
    }
    // The layer held water for `seconds`.
    void RecordValid(int seconds)
    {
        ValidTime += seconds * s_d_1_3600;
        _UpdateMean();
    }
    // HourRecordTemp and RecordValid of one sub-step together.
    void RecordValidTemp(double T, int seconds)
    {
        const double hours = seconds * s_d_1_3600;
        TempSum += T * hours;
        if (T > TempMax)
            TempMax = T;
        if (T < TempMin)
            TempMin = T;
        ValidTime += hours;
        _UpdateMean();
    }

    // RecordValidTemp of a span of `seconds` with mean temperature `mean`
    // from `start` to `end`.
    void RecordValidSpan(double mean, double start, double end, int seconds)
    {
        const double hours = seconds * s_d_1_3600;
        TempSum += mean * hours;
        _Widen(start);
        _Widen(end);
        ValidTime += hours;
        _UpdateMean();
    }

    double ValidTime = 0.0; // h in which the layer held water
    double TempSum = 0.0;   // degC h, sum of T * dt / 3600 while valid

private:
    void _UpdateMean() { TempAverage = ValidTime > 0.0 ? TempSum / ValidTime : TempSum; }
};

// Pump record: RunTime is the seconds the pump ran. The base members are
// not written.
class KELVARN_API SolarSimulationResultPump : public SolarSimulationResult
{
public:
    using SolarSimulationResult::Accumulate;
    virtual void Accumulate(const SolarSimulationResultPump& other);
    void Init() override;

    std::int32_t RunTime = 0; // s
};

// Make-up valve record: RunTime is the seconds the valve was open.
class KELVARN_API SolarSimulationResultPenstock : public SolarSimulationResultPump
{
};

// Auxiliary heater record: RunTime is the seconds the heater was on.
class KELVARN_API SolarSimulationResultAssistHeat : public SolarSimulationResultPump
{
};

// The whole system in one hour or period. The inherited members are not
// written and keep their initial values. All energies in J.
class KELVARN_API SolarSimulationResultTotal : public SolarSimulationResult
{
public:
    using SolarSimulationResult::Accumulate;
    virtual void Accumulate(const SolarSimulationResultTotal& other);
    void Init() override;

    double GetHeatCollectAbsorb() const { return HeatCollectAbsorb; }
    double GetHeatTankGain() const { return HeatTankGain; }
    double GetHeatLossPipe() const { return HeatLossPipe; }
    double GetHeatLossWaterTank() const { return HeatLossWaterTank; }
    double GetHeatLossCollect() const { return HeatLossCollect; }
    double GetHeatLossCircle() const { return HeatLossCircle; }
    double GetHeatLoad() const { return HeatLoad; }
    double GetHeatAssist() const { return HeatAssist; }
    double GetHeatLoadSatisfyEnergy() const { return HeatLoadSatisfyEnergy; }
    double GetHeatLoadSatisfyTemperature() const { return HeatLoadSatisfyTemperature; }
    double GetHeatLoadUnmet() const { return HeatLoadUnmet; }

    // Demand actually met: HeatLoad - HeatLoadUnmet.
    double GetHeatDelivered() const;
    // Conventional heat replaced by solar heat: the demand met less the
    // auxiliary heat.
    double GetHeatSave() const;
    // Solar share of the demand met; 0 when nothing was met or the
    // auxiliary heat covered all of it.
    double CalSolarFraction() const;
    // HeatLoadSatisfyTemperature / HeatLoad; 0 without demand.
    double CalLoadSatisfyFractionTemperature() const;
    // HeatLoadSatisfyEnergy / HeatLoad; 0 without demand.
    double CalLoadSatisfyFractionEnergy() const;
    // Cost of covering the whole demand with energy e.
    double GetCostEnergy(const EnergyStruct& e) const;
    // Cost of the auxiliary (and other purchased) heat with energy e2; e1
    // is not used.
    double GetCostSolar(const EnergyStruct& e1, const EnergyStruct& e2) const;
    // CO2 (kg) of covering the whole demand with energy e.
    double GetQco2Energy(const EnergyStruct& e) const;
    // CO2 (kg) of the other purchased heat with e1 and the auxiliary heat
    // with e2.
    double GetQco2Solar(const EnergyStruct& e1, const EnergyStruct& e2) const;

    double HeatCollectAbsorb = 0.0;          // solar heat absorbed by the collector
    double HeatTankGain = 0.0;               // brought into the tank by the collector loop
    double HeatLossPipe = 0.0;               // lost by all simulated pipes
    double HeatLossWaterTank = 0.0;          // lost by the tank
    double HeatLossCollect = 0.0;            // lost by the collector while not collecting
    double HeatLossCircle = 0.0;             // carried by make-up and draw-off water
    double HeatLoad = 0.0;                   // demand of the hot-water use
    double HeatAssist = 0.0;                 // delivered by the auxiliary heater
    double HeatLoadSatisfyTemperature = 0.0; // demand met because the supply was hot enough
    double HeatLoadSatisfyEnergy = 0.0;      // heat actually delivered to the users
    double HeatOther = 0.0;                  // further purchased heat; no control writes it
    double HeatLoadUnmet = 0.0;              // demand not met: HeatLoad less the heat delivered, 0..HeatLoad an hour
};

// Interface of an 8760-hour table. By itself it holds nothing: the queries
// return null and AddOther8760Result does nothing.
class KELVARN_API SolarSimulationResult8760
{
public:
    SolarSimulationResult8760() = default;
    SolarSimulationResult8760(const SolarSimulationResult8760&) = default;
    SolarSimulationResult8760& operator=(const SolarSimulationResult8760&) = default;

    virtual SolarSimulationResult* GetHourResult(int /*hour*/) { return nullptr; }
    virtual SolarSimulationResult* GetDayResult(int /*day*/) { return nullptr; }
    virtual SolarSimulationResult* GetMonthResult(int /*month*/) { return nullptr; }
    virtual SolarSimulationResult* GetQuarterResult(int /*quarter*/) { return nullptr; }
    virtual SolarSimulationResult* GetYearResult() { return nullptr; }
    virtual void AddOther8760Result(SolarSimulationResult8760* /*other*/) {}
    virtual ~SolarSimulationResult8760() = default;
};

// The 8760 hour records of one component (record of hour h at index h - 1)
// and one scratch record in which period results are returned. The block
// is allocated once, at construction; no query allocates.
//
// A period query overwrites the scratch record and returns a pointer to it,
// so a caller copies the record before the next query on the same table.
// Indexes out of range (hour outside 1..8760, day outside 1..365, month
// outside 1..12, quarter outside 1..4) return the scratch record reset to
// the initial values, as a period without hours would.
template <class R>
class KELVARN_API SolarSimulationResultTemplate : public SolarSimulationResult8760
{
public:
    static constexpr int HourCount = 8760;
    static constexpr int DayCount = 365;

    SolarSimulationResultTemplate() : m_records(HourCount + 1) {}
    SolarSimulationResultTemplate(const SolarSimulationResultTemplate&) = default;
    SolarSimulationResultTemplate& operator=(const SolarSimulationResultTemplate&) = default;

    // The record of hour 1..8760 itself, for writing and reading.
    R* GetQualityUnit(int hour)
    {
        if (hour < 1 || hour > HourCount)
            return _EmptyScratch();
        return &m_records[hour - 1];
    }

    R* GetHourResult(int hour) override { return GetQualityUnit(hour); }
    // Hours (day - 1) * 24 + 1 .. day * 24 of day 1..365.
    R* GetDayResult(int day) override;
    // The hours of month 1..12 in the reference year.
    R* GetMonthResult(int month) override;
    // The hours of quarter 1..4 (months 1-3, 4-6, 7-9, 10-12).
    R* GetQuarterResult(int quarter) override;
    // All 8760 hours.
    R* GetYearResult() override { return _Summarize(1, HourCount + 1); }

    // Hour by hour, this table's records accumulate those of other. other
    // must be a table of the same record type; any other table (or null)
    // is ignored.
    void AddOther8760Result(SolarSimulationResult8760* other) override;

    // Resets the 8760 hour records (not the scratch record).
    void Init()
    {
        for (int i = 0; i < HourCount; ++i)
            m_records[i].R::Init();
    }

private:
    // Summary of the hours first .. last - 1.
    R* _Summarize(int first, int last);
    R* _EmptyScratch()
    {
        R& scratch = m_records[HourCount];
        scratch = R();
        return &scratch;
    }

    std::vector<R> m_records; // 8760 hours, then the scratch record
};

// Hour ranges of the reference-year calendar, kept out of line so that the
// header needs no calendar include.
KELVARN_API bool SolarResultMonthHours(int month, int& first, int& last);
KELVARN_API bool SolarResultQuarterHours(int quarter, int& first, int& last);

template <class R>
R* SolarSimulationResultTemplate<R>::GetDayResult(int day)
{
    if (day < 1 || day > DayCount)
        return _EmptyScratch();
    return _Summarize((day - 1) * 24 + 1, day * 24 + 1);
}

template <class R>
R* SolarSimulationResultTemplate<R>::GetMonthResult(int month)
{
    int first = 0;
    int last = 0;
    if (!SolarResultMonthHours(month, first, last))
        return _EmptyScratch();
    return _Summarize(first, last);
}

template <class R>
R* SolarSimulationResultTemplate<R>::GetQuarterResult(int quarter)
{
    int first = 0;
    int last = 0;
    if (!SolarResultQuarterHours(quarter, first, last))
        return _EmptyScratch();
    return _Summarize(first, last);
}

template <class R>
void SolarSimulationResultTemplate<R>::AddOther8760Result(SolarSimulationResult8760* other)
{
    auto* table = dynamic_cast<SolarSimulationResultTemplate<R>*>(other);
    if (table == nullptr)
        return;
    for (int i = 0; i < HourCount; ++i)
        m_records[i].R::Accumulate(table->m_records[i]);
}

template <class R>
R* SolarSimulationResultTemplate<R>::_Summarize(int first, int last)
{
    if (first < 1)
        first = 1;
    if (last > HourCount + 1)
        last = HourCount + 1;
    R& scratch = *_EmptyScratch();
    int count = 0;
    for (int hour = first; hour < last; ++hour) {
        scratch.R::Accumulate(m_records[hour - 1]);
        ++count;
    }
    if (count > 0)
        scratch.R::Average(count);
    return &scratch;
}

// The tables the simulation uses; built once in the library.
extern template class SolarSimulationResultTemplate<SolarSimulationResult>;
extern template class SolarSimulationResultTemplate<SolarSimulationResultCollect>;
extern template class SolarSimulationResultTemplate<SolarSimulationResultWaterTank>;
extern template class SolarSimulationResultTemplate<SolarSimulationResultWaterLayer>;
extern template class SolarSimulationResultTemplate<SolarSimulationResultPump>;
extern template class SolarSimulationResultTemplate<SolarSimulationResultPenstock>;
extern template class SolarSimulationResultTemplate<SolarSimulationResultAssistHeat>;
extern template class SolarSimulationResultTemplate<SolarSimulationResultTotal>;
