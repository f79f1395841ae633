#pragma once

#include <array>
#include <memory>
#include <vector>

#include "KelvarnGlobal.h"
#include "simulation/SolarSimulationResult.h"
#include "simulation/SolarSimulationUtil.h"

class CSolarCalcWeather;
class CSolarConstructCollect;
class CSolarConstructWaterPipe;
struct CSolarParamEnvironment;

// One term of a node's heat balance: a constant heating rate (K/s), or a
// rate constant (1/s) times the difference between a source temperature
// and the node's own.
class KELVARN_API Formula
{
public:
    Formula() = default;

    // The term's value at node temperature T (K/s); 0 when not active.
    double Calc(const double& T)
    {
        if (!Active)
            Value = 0.0;
        else if (UseSource)
            Value = Coefficient * (*Source - T);
        else
            Value = Coefficient;
        return Value;
    }

    bool IsActive() const { return Active; }
    void SetActive(bool active) { Active = active; }
    double GetCoefficient() const { return Coefficient; }
    void SetCoefficient(double coefficient) { Coefficient = coefficient; }
    const double* GetSource() const { return Source; }
    void SetSource(const double* source) { Source = source; }
    bool IsUseSource() const { return UseSource; }
    void SetUseSource(bool use) { UseSource = use; }
    double GetValue() const { return Value; }

    // Limits behind the nodes' sub-step bounds.
    // Fraction of a node's water that the flow may replace in one step.
    static double GetFlowPercentLimit() { return 0.2; }
    // Heating of a node in one step, K.
    static double GetTemperatureIncreateLimit() { return 1.0; }
    // Temperature differences assumed for the loss bounds, K.
    static double GetTGapWithEnvironmentMax() { return 50.0; }
    static double GetTGapWithConstructMax() { return 50.0; }

    bool Active = false;
    double Coefficient = 0.0;       // K/s without source, 1/s with
    const double* Source = nullptr; // degC
    bool UseSource = false;
    double Value = 0.0;             // K/s, last evaluation
};

// Conductance of resistances in series: 1 / (r1 + r2 + ...). A resistance
// that is not positive (a layer thinner than nothing, data left at 0 or
// mixed up) counts as absent; an infinite one insulates perfectly. Never
// negative, never infinite.
template <class... R>
double SeriesLossCoefficient(R... resistances)
{
    const double r = ((resistances > 0.0 ? resistances : 0.0) + ...);
    const double u = 1.0 / r;
    return (u >= 0.0 && u < 1.0e300) ? u : 0.0;
}

// Heat loss per metre (W/(m K)) of an insulated pipe: the pipe wall, the
// insulation and the outer surface film in series, each over its own
// cylinder (radial conduction, Incropera, Fundamentals of Heat and Mass
// Transfer, ch. 3.3):
//   R' = ln(D/d) / (2 pi kPipe) + ln((D + 2t)/D) / (2 pi kInsulation)
//        + 1 / (h pi (D + 2t))
// with d, D the bare pipe's inner and outer diameter and t the insulation
// thickness (m), h the film coefficient (W/(m2 K)). An outer diameter not
// above the inner one leaves no wall (the insulation starts at d), a
// negative thickness no insulation; see SeriesLossCoefficient for the rest.
KELVARN_API double PipeLossPerMetre(double d, double D, double t, double kPipe, double kInsulation, double h);
// A heat-balance node: its temperature is advanced sub-step by sub-step
// from the sum of its terms, with the sources taken at the start of the
// sub-step. Nodes are held by value by their owners and never copied.
class KELVARN_API SolarSimulationEquation
{
public:
    static constexpr int MaxFormulaCount = 7;
    // A step bound that sets no limit.
    static constexpr int NoStepLimit = 0x7fffffff;

    SolarSimulationEquation();
    SolarSimulationEquation(const SolarSimulationEquation&) = delete;
    SolarSimulationEquation& operator=(const SolarSimulationEquation&) = delete;

    // Both temperatures to the January tap-water temperature.
    virtual void Initialize();
    virtual void RecordResult() {}
    // dT/dt = sum of the active terms, over the clock's sub-step.
    virtual void RunSimulateStep() { _Step(); }
    virtual void UpdateHour() {}
    // The largest sub-step (s) at which the node stays accurate.
    virtual int EstimateStepTimeSpan() { return 5; }

    int GetKind() const { return Kind; }
    int GetFormulaCount() const { return FormulaCount; }
    Formula* GetFormula(int i) { return &m_Formula[i]; }
    double CalcFormulaValue(int i) { return m_Formula[i].Calc(Tpre); }
    double GetFormulaValue(int i) const { return m_Formula[i].Value; }
    double GetSumRate() const { return SumRate; } // K/s

    double GetTpre() const { return Tpre; }         // degC
    double GetTcurrent() const { return Tcurrent; } // degC
    const double* GetTprePtr() const { return &Tpre; }
    const double* GetTcurrentPtr() const { return &Tcurrent; }
    void UpdatePreTemperature() { Tpre = Tcurrent; }
    void UpdateCurrentTemperature(double T) { Tcurrent = T; }
    void SetTemperature(double current, double previous)
    {
        Tcurrent = current;
        Tpre = previous;
    }
    void SetStartTemp(double T) { Tcurrent = Tpre = T; }

    // Whole seconds of a bound, truncated toward zero; a bound that is not
    // finite (a zero mass, flow or loss) sets no limit.
    static int BoundSeconds(double seconds);

protected:
    ~SolarSimulationEquation() = default;

    // The step over the clock's sub-step dt. Explicit Euler; where the
    // node's source terms would overshoot (k dt > 1 for the sum k of their
    // rate constants) the exact solution of the linear balance with the
    // sources held over the step, T + SumRate (1 - exp(-k dt)) / k.
    void _Step();
    SolarSimulationUtil* _Clock() const { return m_pClock; }

    int Kind = 8;
    SolarSimulationUtil* m_pClock = nullptr;
    double Tpre = 0.0;
    double Tcurrent = 0.0;
    double SumRate = 0.0;
    int FormulaCount = 0;
    Formula m_Formula[MaxFormulaCount];
};

// A node with its own 8760-hour result table, created with the node.
template <class R>
class SolarSimulationEquationTable : public SolarSimulationEquation
{
public:
    SolarSimulationEquationTable() : m_pResult(std::make_unique<SolarSimulationResultTemplate<R>>()) {}

    SolarSimulationResultTemplate<R>* GetSimulateResult() { return m_pResult.get(); }
    // The record of the current hour; null before the first hour.
    R* GetResultHour() { return m_pResultHour; }
    R* GetCurrentHourRst() { return m_pResultHour; }
    // Empties the table; the temperatures and the terms stay.
    void ClearResults()
    {
        m_pResult->Init();
        m_pResultHour = nullptr;
    }

protected:
    ~SolarSimulationEquationTable() = default;
    void _InitResult() { ClearResults(); }
    void _UpdateHourRecord(int hour) { m_pResultHour = m_pResult->GetQualityUnit(hour); }

    std::unique_ptr<SolarSimulationResultTemplate<R>> m_pResult;
    R* m_pResultHour = nullptr;
};

// Collector parameters of a run.
class KELVARN_API EquationParamCollect
{
public:
    EquationParamCollect();

    // Area, water mass, flow and losses from the collector component, and
    // the sun calculator aimed at its plane.
    void LoadInfoFromConstruct(CSolarConstructCollect* construct);
    // Efficiency at this hour's radiation and the inlet temperature (the
    // collector's own while nothing flows through it); the solar heating
    // rate of the collector water, K/s.
    double CalcColRate(int month, CSolarConstructCollect* construct);
    // How the last CalcColRate's rate changes with the temperature the
    // efficiency is taken at, 1/s (0 without gain).
    double GetColRateSlope() const { return m_RateSlope; }
    // The last CalcColRate's rate as a function of u = T - T_amb of the
    // temperature T the efficiency is taken at: c0 + c1 u + c2 u^2 (K/s,
    // 1/s, 1/(K s)), the efficiency not cut at 0; T_amb in *ambient. False
    // without sun.
    bool GetColRateQuadratic(double& c0, double& c1, double& c2, double* ambient) const;
    // Radiation of hour 1..8760 (clear sky), then CalcColRate. Each hour's
    // radiation is worked out once between two LoadInfoFromConstruct calls
    // (a run's warm-up and year pass the same hours).
    double CalcCollectSunRate(int hour, CSolarConstructCollect* construct);

    double GetArea() const { return Area; }                           // m2
    double GetRadiationPlane() const { return RadiationPlane; }       // W/m2
    double GetRadiationSurfaces() const { return RadiationSurfaces; } // W/m2
    double GetEffic() const { return Effic; }
    bool GetIsCollectHeat() const { return IsCollectHeat; }
    double GetWeight() const { return Weight; }                     // kg
    double GetCollectFlow() const { return CollectFlow; }           // kg/s
    double GetTempIn() const { return TempIn; }                     // degC
    double GetExchWithFromPipe() const { return ExchWithFromPipe; } // 1/s
    double GetWaterC() const { return WaterC; }                     // J/(kg K)
    double GetU() const { return U; }                               // W/(m2 K)
    double GetLossRate() const { return LossRate; }                 // 1/s
    double GetTempOverHeatProtectStop() const { return TempOverHeatProtectStop; }
    double GetTempOverHeatProtectOpen() const { return TempOverHeatProtectOpen; }
    void SetTempOverHeatProtectStop(double t) { TempOverHeatProtectStop = t; }
    void SetTempOverHeatProtectOpen(double t) { TempOverHeatProtectOpen = t; }
    // Radiation of the current hour, for callers that set it themselves.
    void SetRadiationSurfaces(double radiation) { RadiationSurfaces = radiation; }

    double Area = 0.0;
    double RadiationPlane = 0.0;
    double RadiationSurfaces = 0.0;
    double Effic = 0.0;
    bool IsCollectHeat = false;
    double Weight = 0.0;
    double CollectFlow = 0.0;
    double TempIn = 0.0;
    double ExchWithFromPipe = 0.0;
    double WaterC = 0.0;
    double U = 0.0;
    double LossRate = 0.0;
    double TempOverHeatProtectStop = 110.0; // degC
    double TempOverHeatProtectOpen = 100.0; // degC

private:
    // Bound once per run so that the sub-steps look nothing up.
    void _Bind(CSolarConstructCollect* construct);

    double m_C0 = 0.0; // optical efficiency of the collector type
    double m_A1 = 0.0; // W/(m2 K)
    double m_A2 = 0.0; // W/(m2 K2)
    double m_RateSlope = 0.0; // 1/s
    double m_Ambient = 0.0;   // degC of the last CalcColRate
    const CSolarParamEnvironment* m_pEnvironment = nullptr;
    const CSolarCalcWeather* m_pCalcWeather = nullptr;
    const Formula* m_pInflowTerm = nullptr; // term 1 of the collector's node
    const double* m_pOwnTemp = nullptr;     // the collector node's temperature
    CSolarConstructCollect* m_pBound = nullptr;
    // Plane and surface radiation of hours 1..8760 (W/m2), NaN until known.
    std::vector<std::array<double, 2>> m_SunOfHour;
};

// Pipe parameters of a run.
class KELVARN_API EquationParamPipe
{
public:
    EquationParamPipe();

    // Surface, water mass and loss coefficient from the pipe component and
    // its catalogue type.
    void LoadInfoFromConstruct(CSolarConstructWaterPipe* construct);

    double GetSurfaceArea() const { return SurfaceArea; }   // m2
    double GetPipeVol() const { return PipeVol; }           // m3
    double GetPipeWeight() const { return PipeWeight; }     // kg
    double GetPipeLossU() const { return PipeLossU; }       // W/(m2 K)
    double GetPipeLossRate() const { return PipeLossRate; } // 1/s
    // flow / PipeWeight (1/s), kept in PipeExch; 0 for a pipe without water.
    double GetPipeExch(double flow);

    double SurfaceArea = 0.0;
    double PipeVol = 0.0;
    double PipeWeight = 0.0;
    double PipeLossU = 0.0;
    double PipeLossRate = 0.0;
    double PipeExch = 0.0;
    double WaterC = 0.0;
};

// Node of a collector. Terms: 0 the solar gain (K/s), 1 the inflow from
// the upstream node, 2 the loss to the ambient.
class KELVARN_API SolarSimulationEquationCollector : public SolarSimulationEquationTable<SolarSimulationResultCollect>
{
public:
    SolarSimulationEquationCollector();

    void Initialize() override;
    void RecordResult() override;
    void RunSimulateStep() override;
    void UpdateHour() override;
    int EstimateStepTimeSpan() override;
    // The start of RunSimulateStep: this step's gain and the overheat
    // protection on the temperature the previous step reached.
    void PrepareStep();

    void SetConstruct(CSolarConstructCollect* construct) { m_pConstruct = construct; }
    CSolarConstructCollect* GetConstruct() const { return m_pConstruct; }
    EquationParamCollect* GetParamEqu() { return &ParamEqu; }
    double GetHeatCapacity() const { return HeatCapacity; } // J/K
    bool IsOverHeatStop() const { return OverHeatStop; }
    // Solar heat of one sub-step, J.
    double GetCollectHeat() const;

private:
    void _FollowCollectHeat();

    double HeatCapacity = 0.0;
    CSolarConstructCollect* m_pConstruct = nullptr;
    EquationParamCollect ParamEqu;
    bool OverHeatStop = false;
};

// Node of a pipe. Terms: 0 the loss to the ambient, 1 the inflow from the
// upstream node (set by the control). A pipe without water (length or
// diameter 0) passes the inflow through unchanged.
class KELVARN_API SolarSimulationEquationPipe : public SolarSimulationEquationTable<SolarSimulationResult>
{
public:
    SolarSimulationEquationPipe();

    void Initialize() override;
    void RecordResult() override;
    void RunSimulateStep() override;
    void UpdateHour() override;
    int EstimateStepTimeSpan() override;

    void SetConstruct(CSolarConstructWaterPipe* construct) { m_pConstruct = construct; }
    CSolarConstructWaterPipe* GetConstruct() const { return m_pConstruct; }
    EquationParamPipe* GetParamEqu() { return &ParamEqu; }
    // Heat lost in one sub-step, J.
    double GetLossHeat() const;

private:
    double _LossHeat() const
    {
        return ParamEqu.PipeLossU * ParamEqu.SurfaceArea * (Tpre - m_pClock->GetTempEnvironment())
               * m_pClock->GetCurStepD();
    }

    CSolarConstructWaterPipe* m_pConstruct = nullptr;
    EquationParamPipe ParamEqu;
    bool m_PassThrough = false;
};

// Nodes without terms whose hour records the control writes.
template <class R>
class SolarSimulationEquationRecorder : public SolarSimulationEquationTable<R>
{
public:
    // Clears the table; the temperatures stay.
    void Initialize() override { this->_InitResult(); }
    void UpdateHour() override { this->_UpdateHourRecord(this->_Clock()->GetIndexHour()); }

protected:
    ~SolarSimulationEquationRecorder() = default;
};

class KELVARN_API SolarSimulationEquationPump : public SolarSimulationEquationRecorder<SolarSimulationResultPump>
{
};

class KELVARN_API SolarSimulationEquationPenstock
    : public SolarSimulationEquationRecorder<SolarSimulationResultPenstock>
{
};

class KELVARN_API SolarSimulationEquationAssistHeat
    : public SolarSimulationEquationRecorder<SolarSimulationResultAssistHeat>
{
};
