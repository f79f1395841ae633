/*
 * Advances the temperatures of the collector and pipe nodes and books their heat. Initialize turns
 * component data into masses, flows and rate constants; each step then sums the active terms
 * against Tpre and moves Tcurrent. The shared clock must be set first, UpdateHour must precede the
 * steps of its hour, and a step must be recorded before Tcurrent is copied to Tpre, as the booked
 * losses use the temperature the step started from. The collector's gain combines hourly
 * radiation, kept once worked out, with an efficiency that follows the inlet temperature.
 */
#include "simulation/SolarSimulationEquation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarParamUsingWater.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Clear-sky reference irradiance of the gain bound: 3.5 MJ/(m2 h).
constexpr double kBoundIrradiance = 972.2222222222222; // W/m2
constexpr double kBoundEfficiency = 0.6;

double JanuaryTapWater()
{
    return GetSolarApplication()->Environment.GetTemperatureTapWater(1); // degC
}

} // namespace

// ---------------------------------------------------------------- node base

SolarSimulationEquation::SolarSimulationEquation() : m_pClock(SolarSimulationUtil::GetSingletonPtr()) {}

void SolarSimulationEquation::Initialize()
{
    SetStartTemp(JanuaryTapWater());
}

int SolarSimulationEquation::BoundSeconds(double seconds)
{
    // The range tests come before the cast because converting a double outside the range of int is
    // undefined. NaN and both infinities set no limit; 7.9 gives 7 and -0.5 gives 0.
    if (!std::isfinite(seconds) || seconds >= static_cast<double>(NoStepLimit))
        return NoStepLimit;
    if (seconds <= -1.0e9)
        return -1000000000;
    return static_cast<int>(seconds);
}

void SolarSimulationEquation::_Step()
{
    // The differences are taken from Tpre but the increment goes to Tcurrent, so both must be
    // equal on entry; UpdatePreTemperature after the previous step sees to that.
    const double dt = m_pClock->GetCurStepD();
    double sum = 0.0;
    double k = 0.0; // 1/s, sum of the active source terms' rate constants
    for (int i = 0; i < FormulaCount; ++i) {
        Formula& f = m_Formula[i];
        if (!f.Active) {
            f.Value = 0.0;
        } else if (f.UseSource) {
            f.Value = f.Coefficient * (*f.Source - Tpre);
            k += f.Coefficient;
        } else {
            f.Value = f.Coefficient;
        }
        sum += f.Value;
    }
    SumRate = sum;
    const double kdt = k * dt;
    // With k = 0.5 1/s, dt = 5 s, one source at 60 degC and the node at 20, sum is 20 K/s. Euler
    // would add 100 K and shoot past the source; here kdt = 2.5, and 20 * 0.918 / 0.5 adds 36.7 K,
    // ending at 56.7. k cannot be 0 in this branch.
    if (kdt > 1.0)
        Tcurrent += sum * (-std::expm1(-kdt)) / k;
    else
        Tcurrent += dt * sum;
}

double PipeLossPerMetre(double d, double D, double t, double kPipe, double kInsulation, double h)
{
    if (!(d > 0.0))
        return 0.0;
    if (!(D > d))
        D = d; // no wall
    if (!(t > 0.0))
        t = 0.0; // no insulation
    const double outside = D + 2.0 * t; // m
    // Equal diameters or a zero thickness make the logarithm 0, so that layer drops out. A real
    // layer with zero conductivity has infinite resistance, and the pipe then loses nothing.
    const double wall = std::log(D / d) / (2.0 * kPi * kPipe);                  // m K/W
    const double insulation = std::log(outside / D) / (2.0 * kPi * kInsulation); // m K/W
    const double film = 1.0 / (h * kPi * outside);                               // m K/W
    return SeriesLossCoefficient(wall, insulation, film);
}

// ---------------------------------------------------------------- collector parameters

EquationParamCollect::EquationParamCollect() = default;

void EquationParamCollect::_Bind(CSolarConstructCollect* construct)
{
    m_pBound = construct;
    CSolarApplication* app = GetSolarApplication();
    m_pEnvironment = &app->Environment;
    m_pCalcWeather = app->GetCalcWeather();
    // Both pointers lead into the component's node, so CalcColRate sees later changes to the
    // inflow term and the newest temperature without binding again.
    m_pInflowTerm = construct ? construct->_GetEquation()->GetFormula(1) : nullptr;
    m_pOwnTemp = construct ? construct->_GetEquation()->GetTcurrentPtr() : nullptr;
    if (construct) {
        const ConstructTypeCollect type = construct->GetParam_Type_UserDefined();
        m_C0 = type.C0;
        m_A1 = type.A1;
        m_A2 = type.A2;
    }
}

void EquationParamCollect::LoadInfoFromConstruct(CSolarConstructCollect* construct)
{
    CSolarApplication* app = GetSolarApplication();
    TempIn = 0.0;
    WaterC = app->Thermal.GetWaterC();
    // The kept radiation holds for one surface orientation, so it is dropped before the calculator
    // is aimed again.
    m_SunOfHour.clear();
    if (!construct)
        return;
    app->GetCalcWeather()->SetSurfacesInfoDeg(construct->GetParam_S_UserDefined(),
                                              construct->GetParam_aT_UserDefined());
    Area = construct->GetParam_Area_UserDefined();
    const ConstructTypeCollect type = construct->GetParam_Type_UserDefined();
    Weight = type.ColM * Area * 0.5;
    CollectFlow = type.ColFlow * Area;
    // The area cancels in both rate constants: with ColM = 2, ColFlow = 0.02 and 10 m2, the weight
    // is 10 kg, the flow 0.2 kg/s and the exchange 0.02 1/s. Area and ColM must still be positive,
    // which SolarSimulationCal checks before a run.
    ExchWithFromPipe = CollectFlow / Weight;
    U = type.A1;
    LossRate = U * Area / (WaterC * Weight);
    _Bind(construct);
}

double EquationParamCollect::CalcColRate(int month, CSolarConstructCollect* construct)
{
    if (construct != m_pBound || !m_pEnvironment)
        _Bind(construct);
    const double tAmbient = m_pEnvironment->GetTemperatureEnvironment(month);
    // With flow the water enters at the upstream node's temperature; a
    // collector that nothing flows through works at its own.
    const double* inflow = m_pInflowTerm ? m_pInflowTerm->GetSource() : nullptr;
    if (m_pInflowTerm && !m_pInflowTerm->IsActive() && m_pOwnTemp)
        inflow = m_pOwnTemp;
    TempIn = inflow ? *inflow : tAmbient;
    IsCollectHeat = false;

    // Collector efficiency over the reduced temperature x = (Tin - Ta) / G
    // (EN 12975 / ISO 9806 quadratic form): eta = eta0 - a1 x - a2 G x^2.
    const double G = RadiationSurfaces;
    m_RateSlope = 0.0;
    m_Ambient = tAmbient;
    if (G > 0.0) {
        IsCollectHeat = true;
        const double x = (TempIn - tAmbient) / G;
        // With G = 800, water at 60 degC and ambient at 20, x = 0.05. For C0 = 0.8, A1 = 4 and A2
        // = 0.01 the efficiency is 0.8 - 0.2 - 0.02 = 0.58.
        Effic = m_C0 - m_A1 * x - m_A2 * G * x * x;
        // The derivative of the returned rate by TempIn: the G multiplying the efficiency cancels
        // the one dividing x, which leaves -(A1 + 2 A2 G x).
        m_RateSlope = -(m_A1 + 2.0 * m_A2 * G * x) * Area / Weight / WaterC; // 1/s
    } else {
        Effic = 0.0;
    }
    // Here the losses exceed the absorbed sun. Reporting no collection lets UpdateHour switch to
    // the loss term, and the slope goes to 0 with the rate it describes.
    if (Effic < 0.0) {
        Effic = 0.0;
        IsCollectHeat = false;
        m_RateSlope = 0.0;
    }
    return Effic * Area * G / Weight / WaterC; // K/s
}

bool EquationParamCollect::GetColRateQuadratic(double& c0, double& c1, double& c2, double* ambient) const
{
    // Effic A G / (W c) with x = u / G: (A / (W c)) (C0 G - A1 u - A2 u^2).
    const double G = RadiationSurfaces;
    // Relies on the radiation now set and the ambient of the last CalcColRate; on false the
    // outputs are left untouched.
    if (!(G > 0.0) || !(Weight > 0.0) || !(WaterC > 0.0))
        return false;
    const double kappa = Area / Weight / WaterC; // m2 K/J
    c0 = kappa * m_C0 * G;
    c1 = -kappa * m_A1;
    c2 = -kappa * m_A2;
    if (ambient)
        *ambient = m_Ambient;
    return true;
}

double EquationParamCollect::CalcCollectSunRate(int hour, CSolarConstructCollect* construct)
{
    if (construct != m_pBound || !m_pCalcWeather)
        _Bind(construct);
    const SolarTime t = GetStandardTime() + static_cast<std::int64_t>(hour - 1) * 3600;
    const int month = t.GetMonth();
    std::array<double, 2>* known = nullptr;
    if (hour >= 1 && hour <= kHoursOfYear) {
        if (m_SunOfHour.empty())
            m_SunOfHour.assign(kHoursOfYear, {std::nan(""), std::nan("")});
        known = &m_SunOfHour[hour - 1];
    }
    // Only the radiation is kept. The rate is worked out again on a hit because the efficiency
    // depends on the present inlet temperature. Hours outside the year are never kept.
    if (known && !std::isnan((*known)[0])) {
        RadiationPlane = (*known)[0];
        RadiationSurfaces = (*known)[1];
        return CalcColRate(month, construct);
    }
    SunPosData pos;
    m_pCalcWeather->CalSunPosData(t, pos);
    double beam = 0.0;
    double diffuse = 0.0;
    m_pCalcWeather->_CalSunRadiationPlaneUsingASHRAE(month - 1, pos, beam, diffuse);
    RadiationPlane = (beam + diffuse) * 1000000.0 / 3600.0;                                       // W/m2
    RadiationSurfaces = m_pCalcWeather->CalTiltedSurfacesRadiation(t, &pos) * 1000000.0 / 3600.0; // W/m2
    if (known)
        *known = {RadiationPlane, RadiationSurfaces};
    return CalcColRate(month, construct);
}

// ---------------------------------------------------------------- pipe parameters

EquationParamPipe::EquationParamPipe() : WaterC(4187.0) {}

void EquationParamPipe::LoadInfoFromConstruct(CSolarConstructWaterPipe* construct)
{
    const CSolarApplication* app = GetSolarApplication();
    WaterC = app->Thermal.GetWaterC();
    // Zeroed first, so a pipe without a type has no water and no loss, and its node passes the
    // inflow through.
    SurfaceArea = PipeVol = PipeWeight = PipeLossU = PipeLossRate = PipeExch = 0.0;
    const ConstructTypeWaterPipe* type = construct ? construct->GetContructType() : nullptr;
    if (!type)
        return;
    const double L = construct->GetPipeLength() / 1000.0; // m
    const double d = type->PipeInsideDiameter / 1000.0;   // m
    SurfaceArea = kPi * d * L;
    PipeVol = kPi / 4.0 * d * d * L;
    PipeWeight = app->Thermal.GetWaterP() * PipeVol;
    // The loss per metre, referred to the inner surface pi d of SurfaceArea.
    const double perMetre = PipeLossPerMetre(d, type->PipeOutsideDiameter / 1000.0, type->Thickness / 1000.0,
                                             type->PipeConductingFactor, type->HeatConductingFactor,
                                             type->RadiatingFactor); // W/(m K)
    // Dividing by pi d here and multiplying by SurfaceArea = pi d L later gives back the loss per
    // metre times the length.
    PipeLossU = d > 0.0 ? perMetre / (kPi * d) : 0.0;
    // The comparison is false for NaN, so a NaN or overflowing coefficient becomes no loss.
    if (!(PipeLossU >= 0.0 && PipeLossU < 1.0e300))
        PipeLossU = 0.0;
    PipeLossRate = PipeWeight > 0.0 ? PipeLossU * SurfaceArea / (WaterC * PipeWeight) : 0.0;
}

double EquationParamPipe::GetPipeExch(double flow)
{
    PipeExch = PipeWeight > 0.0 ? flow / PipeWeight : 0.0;
    return PipeExch;
}

// ---------------------------------------------------------------- collector node

SolarSimulationEquationCollector::SolarSimulationEquationCollector()
{
    Kind = 0;
    FormulaCount = 3;
}

void SolarSimulationEquationCollector::Initialize()
{
    SetStartTemp(JanuaryTapWater());
    ParamEqu.LoadInfoFromConstruct(m_pConstruct);
    _InitResult();
    OverHeatStop = false;

    Formula& gain = m_Formula[0];
    gain.Active = true;
    gain.UseSource = false;
    gain.Source = nullptr;
    gain.Coefficient = 0.0;

    Formula& inflow = m_Formula[1];
    inflow.Active = false;
    inflow.UseSource = true;
    inflow.Coefficient = ParamEqu.GetExchWithFromPipe();
    // A source set earlier is kept. Without one the node is its own source, so the term comes to 0
    // even when switched on.
    if (!inflow.Source)
        inflow.Source = &Tpre;

    Formula& loss = m_Formula[2];
    loss.Active = true;
    loss.UseSource = true;
    loss.Source = m_pClock->GetTempPtrEnvironment();
    loss.Coefficient = ParamEqu.GetLossRate();

    HeatCapacity = ParamEqu.GetWaterC() * ParamEqu.GetWeight();
}

// Gain and loss exclude each other: the efficiency already contains the A1 and A2 losses, so
// running term 2 beside term 0 would count them twice.
void SolarSimulationEquationCollector::_FollowCollectHeat()
{
    const bool collecting = ParamEqu.GetIsCollectHeat();
    m_Formula[0].Active = collecting;
    m_Formula[2].Active = !collecting;
}

void SolarSimulationEquationCollector::UpdateHour()
{
    const int hour = m_pClock->GetIndexHour();
    m_Formula[0].Coefficient = ParamEqu.CalcCollectSunRate(hour, m_pConstruct);
    // Protection entered in an earlier hour keeps the gain off, whatever the sun, until
    // PrepareStep ends it.
    if (ParamEqu.GetIsCollectHeat() && !OverHeatStop) {
        m_Formula[0].Active = true;
        m_Formula[2].Active = false;
    } else {
        m_Formula[0].Active = false;
        m_Formula[2].Active = true;
    }
    _UpdateHourRecord(hour);
    SolarSimulationResultCollect* record = m_pResultHour;
    record->RadiationPlane = ParamEqu.GetRadiationPlane();
    record->RadiationSurfaces = ParamEqu.GetRadiationSurfaces();
    record->RadiationHeat = ParamEqu.GetRadiationSurfaces() * ParamEqu.GetArea() * 3600.0; // J
    record->HeatCollectAbsorb = 0.0;
    record->SunTime = ParamEqu.GetRadiationPlane() > 0.0 ? 3600 : 0;
}

void SolarSimulationEquationCollector::RunSimulateStep()
{
    PrepareStep();
    _Step();
}

void SolarSimulationEquationCollector::PrepareStep()
{
    m_Formula[0].Coefficient = ParamEqu.CalcColRate(m_pClock->GetIndexMonth(), m_pConstruct);
    // Overheat protection on the temperature the previous step reached.
    if (OverHeatStop) {
        // With the default limits the gain stops above 110 degC and returns below 100, so a node
        // at 105 keeps the state it had. The gap prevents switching back and forth around a single
        // limit.
        if (Tcurrent < ParamEqu.GetTempOverHeatProtectOpen()) {
            OverHeatStop = false;
            _FollowCollectHeat();
        }
    } else if (Tcurrent > ParamEqu.GetTempOverHeatProtectStop()) {
        OverHeatStop = true;
        m_Formula[0].Active = false;
        m_Formula[2].Active = true;
    }
}

void SolarSimulationEquationCollector::RecordResult()
{
    SolarSimulationResultCollect* record = m_pResultHour;
    if (!record)
        return;
    const double dt = m_pClock->GetCurStepD();
    record->HourRecordTemp(Tcurrent, m_pClock->GetCurStep());
    const double q = m_Formula[0].Active ? HeatCapacity * m_Formula[0].Coefficient * dt : 0.0; // J
    record->Heat += q;
    record->HeatCollectAbsorb += q;
    // Tpre is the temperature _Step used for this loss. A node colder than the ambient books a
    // negative loss.
    if (m_Formula[2].Active)
        record->HeatLossCollect +=
            ParamEqu.GetU() * ParamEqu.GetArea() * (Tpre - m_pClock->GetTempEnvironment()) * dt;
    record->HourRecordEffi(ParamEqu.GetEffic(), dt);
    if (OverHeatStop)
        record->OverHeatStopTime += m_pClock->GetCurStep();
}

int SolarSimulationEquationCollector::EstimateStepTimeSpan()
{
    const double capacity = ParamEqu.GetWeight() * m_pClock->GetWaterC(); // J/K
    const double area = ParamEqu.GetArea();
    // With 1 kg of water per m2 and 4187 J/(kg K), the bound irradiance warms the node by 1 K in
    // 4187 / (972.2 * 0.6) = 7.2 s, so the bound is 7 s.
    const int gain = BoundSeconds(capacity / (area * kBoundIrradiance * kBoundEfficiency)
                                  * Formula::GetTemperatureIncreateLimit());
    const int loss = BoundSeconds(capacity / (ParamEqu.GetU() * area * Formula::GetTGapWithEnvironmentMax())
                                  * Formula::GetTemperatureIncreateLimit());
    const int flow = BoundSeconds(Formula::GetFlowPercentLimit() * ParamEqu.GetWeight() / ParamEqu.GetCollectFlow());
    return std::min({gain, loss, flow});
}

double SolarSimulationEquationCollector::GetCollectHeat() const
{
    return HeatCapacity * m_Formula[0].Coefficient * m_pClock->GetCurStepD();
}

// ---------------------------------------------------------------- pipe node

SolarSimulationEquationPipe::SolarSimulationEquationPipe()
{
    Kind = 2;
    FormulaCount = 2;
}

void SolarSimulationEquationPipe::Initialize()
{
    SetStartTemp(JanuaryTapWater());
    ParamEqu.LoadInfoFromConstruct(m_pConstruct);
    _InitResult();
    // Written as a negation so that a NaN weight also counts as a pipe without water.
    m_PassThrough = !(ParamEqu.GetPipeWeight() > 0.0);

    Formula& loss = m_Formula[0];
    loss.Active = true;
    loss.UseSource = true;
    loss.Source = m_pClock->GetTempPtrEnvironment();
    loss.Coefficient = ParamEqu.GetPipeLossRate();

    Formula& inflow = m_Formula[1];
    inflow.Active = false;
    inflow.UseSource = true;
    if (!inflow.Source)
        inflow.Source = &Tpre;
}

void SolarSimulationEquationPipe::RunSimulateStep()
{
    if (!m_PassThrough) {
        _Step();
        return;
    }
    // Without water the pipe hands the inflow on as it comes.
    const Formula& inflow = m_Formula[1];
    // Nothing is integrated here, so the rate reads 0; without inflow the last temperature stays.
    SumRate = 0.0;
    if (inflow.Active && inflow.Source)
        Tcurrent = *inflow.Source;
}

void SolarSimulationEquationPipe::UpdateHour()
{
    _UpdateHourRecord(m_pClock->GetIndexHour());
}

void SolarSimulationEquationPipe::RecordResult()
{
    SolarSimulationResult* record = m_pResultHour;
    if (!record)
        return;
    record->HourRecordTemp(Tcurrent, m_pClock->GetCurStep());
    // For a pipe, Heat holds the heat lost, negative while the water is colder than the ambient.
    record->Heat += _LossHeat();
}

double SolarSimulationEquationPipe::GetLossHeat() const
{
    return _LossHeat();
}

int SolarSimulationEquationPipe::EstimateStepTimeSpan()
{
    // A weight of 0 would make the flow bound 0 s, although this node integrates nothing.
    if (m_PassThrough)
        return NoStepLimit;
    const double weight = ParamEqu.GetPipeWeight();
    const int loss = BoundSeconds(weight * m_pClock->GetWaterC()
                                  / (ParamEqu.GetPipeLossU() * ParamEqu.GetSurfaceArea()
                                     * Formula::GetTGapWithConstructMax())
                                  * Formula::GetTemperatureIncreateLimit());
    const bool collectLoop = m_pConstruct && m_pConstruct->GetContructPipeUse() == CircleUseJiRe;
    // The pipe's use decides which flow replaces its water. On the load side the largest flow is
    // taken, so the bound holds for smaller ones too: 3 kg at 0.2 kg/s allows 0.2 * 3 / 0.2 = 3 s.
    const double flow = collectLoop ? m_pClock->GetCollectFlow() : m_pClock->GetLoadFlowMax();
    const int exchange = BoundSeconds(Formula::GetFlowPercentLimit() * weight / flow);
    return std::min(loss, exchange);
}
