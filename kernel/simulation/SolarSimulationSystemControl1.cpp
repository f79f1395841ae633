#include "simulation/SolarSimulationSystemControl1.h"

#include <algorithm>

#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "simulation/SolarSimulationUtil.h"

namespace {

using Layer = SolarSimulationEquationWaterTankLayer;

// The first component of list whose construct id is id.
template <class T>
T* FindById(const std::list<T*>& list, int id)
{
    for (T* construct : list) {
        if (construct->GetConstructId() == id)
            return construct;
    }
    return nullptr;
}


} // namespace

const SolarSimulationSystemControl1::Layout& SolarSimulationSystemControl1::LayoutType0()
{
    static const Layout layout = [] {
        Layout l;
        l.SupplyPipes[0] = 3;
        l.SupplyPipes[1] = 4;
        l.SupplyCount = 2;
        l.ReturnPipes[0] = 1;
        l.ReturnPipes[1] = 2;
        l.ReturnCount = 2;
        l.LoadPipes[0] = 5;
        l.LoadPipes[1] = 6;
        l.LoadCount = 2;
        l.PenstockId = 11;
        l.PumpCollectId = 14;
        l.PumpLoadId = 15;
        l.MakeUpIntoTank = true;
        return l;
    }();
    return layout;
}

SolarSimulationSystemControl1::SolarSimulationSystemControl1(const CSolarSystemControl::SystemParam1& param)
    : SolarSimulationSystemControl1(SetPoints::Of(param), LayoutType0())
{
}

SolarSimulationSystemControl1::SolarSimulationSystemControl1(const SetPoints& param, const Layout& layout)
    : Param(param), m_Layout(layout)
{
    TankState.Clock = m_pClock;
}

bool SolarSimulationSystemControl1::CanBind(CSolarSystem* system, const Layout& layout)
{
    if (!system)
        return false;
    const auto tanks = system->FindContructWaterTank();
    if (system->FindContructCollect().empty() || tanks.empty() || !tanks.front()->GetContructType()
        || system->FindContructAssistHeat().empty())
        return false;
    const auto pipes = system->FindContructWaterPipe();
    auto pipeBound = [&pipes](const int* ids, int count) {
        for (int i = 0; i < count; ++i) {
            const CSolarConstructWaterPipe* pipe = FindById(pipes, ids[i]);
            if (!pipe || !pipe->GetContructType())
                return false;
        }
        return true;
    };
    if (!pipeBound(layout.SupplyPipes, layout.SupplyCount) || !pipeBound(layout.ReturnPipes, layout.ReturnCount)
        || !pipeBound(layout.LoadPipes, layout.LoadCount))
        return false;
    const auto pumps = system->FindContructWaterPump();
    return FindById(system->FindContructPenstock(), layout.PenstockId) && FindById(pumps, layout.PumpCollectId)
           && FindById(pumps, layout.PumpLoadId);
}

SolarSimulationEquationPipe* SolarSimulationSystemControl1::GetPipe(int id) const
{
    return (id >= 1 && id <= 8) ? m_PipeById[id] : nullptr;
}

void SolarSimulationSystemControl1::BindConstructs()
{
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();

    Collector = system->FindContructCollect().front()->_GetEquation();
    TankState.Tank = system->FindContructWaterTank().front()->_GetEquation();
    TankState.TopLayer = nullptr;
    TankState.BottomLayer = nullptr;
    TankState.InletLayer = nullptr;
    TankState.Clock = m_pClock;
    AssistHeat = system->FindContructAssistHeat().front();
    AssistHeatEqu = AssistHeat->_GetEquation();

    // Pipes in id order, each bound once.
    std::fill(std::begin(m_PipeById), std::end(m_PipeById), nullptr);
    const auto pipes = system->FindContructWaterPipe();
    auto bind = [&](const int* ids, int count) {
        for (int i = 0; i < count; ++i)
            m_PipeById[ids[i]] = FindById(pipes, ids[i])->_GetEquation();
    };
    bind(m_Layout.SupplyPipes, m_Layout.SupplyCount);
    bind(m_Layout.ReturnPipes, m_Layout.ReturnCount);
    bind(m_Layout.LoadPipes, m_Layout.LoadCount);
    m_PipeCount = 0;
    for (int id = 1; id <= 8; ++id) {
        if (m_PipeById[id])
            m_Pipes[m_PipeCount++] = m_PipeById[id];
    }
    PipeConnectToUser = FindById(pipes, m_Layout.LoadPipes[m_Layout.LoadCount - 1]);

    PumpCollectEqu = nullptr;
    PumpLoadEqu = nullptr;
    for (CSolarConstructWaterPump* pump : system->FindContructWaterPump()) {
        const int id = pump->GetConstructId();
        const bool used = id == m_Layout.PumpCollectId || id == m_Layout.PumpLoadId;
        pump->SetIsCalculation(used);
        if (id == m_Layout.PumpCollectId && !PumpCollectEqu)
            PumpCollectEqu = pump->_GetEquation();
        if (id == m_Layout.PumpLoadId && !PumpLoadEqu)
            PumpLoadEqu = pump->_GetEquation();
    }
    PenstockEqu = nullptr;
    for (CSolarConstructPenstock* penstock : system->FindContructPenstock()) {
        const bool used = penstock->GetConstructId() == m_Layout.PenstockId;
        penstock->SetIsCalculation(used);
        if (used && !PenstockEqu)
            PenstockEqu = penstock->_GetEquation();
    }
    m_pHourAssistHeat = nullptr;
    m_pHourPenstock = nullptr;
    m_pHourPumpCollect = nullptr;
    m_pHourPumpLoad = nullptr;
}

void SolarSimulationSystemControl1::InitializeEquations()
{
    Collector->Initialize();
    for (int i = 0; i < m_PipeCount; ++i)
        m_Pipes[i]->Initialize();
    TankState.Tank->Initialize();
    AssistHeatEqu->Initialize();
    PenstockEqu->Initialize();
    PumpCollectEqu->Initialize();
    PumpLoadEqu->Initialize();
}

void SolarSimulationSystemControl1::ConnectEquations()
{
    const double collectFlow = m_pClock->GetCollectFlow();
    const double loadFlow = m_pClock->GetLoadFlow();
    const double* bottom = TankState.BottomLayer->GetTprePtr();

    // Supply: tank bottom -> ... -> collector.
    const double* upstream = bottom;
    for (int i = 0; i < m_Layout.SupplyCount; ++i) {
        SolarSimulationEquationPipe* pipe = m_PipeById[m_Layout.SupplyPipes[i]];
        Formula* inflow = pipe->GetFormula(1);
        inflow->Source = upstream;
        inflow->Coefficient = pipe->GetParamEqu()->GetPipeExch(collectFlow);
        upstream = pipe->GetTprePtr();
    }
    Collector->GetFormula(1)->Source = upstream;

    // Return: collector -> ... -> tank.
    upstream = Collector->GetTprePtr();
    for (int i = 0; i < m_Layout.ReturnCount; ++i) {
        SolarSimulationEquationPipe* pipe = m_PipeById[m_Layout.ReturnPipes[i]];
        Formula* inflow = pipe->GetFormula(1);
        inflow->Source = upstream;
        inflow->Coefficient = pipe->GetParamEqu()->GetPipeExch(collectFlow);
        upstream = pipe->GetTprePtr();
    }
    m_Flows.CollectReturn = upstream;

    // Draw-off: tank bottom -> ... -> users.
    upstream = bottom;
    for (int i = 0; i < m_Layout.LoadCount; ++i) {
        SolarSimulationEquationPipe* pipe = m_PipeById[m_Layout.LoadPipes[i]];
        Formula* inflow = pipe->GetFormula(1);
        inflow->Source = upstream;
        inflow->Coefficient = pipe->GetParamEqu()->GetPipeExch(loadFlow);
        upstream = pipe->GetTprePtr();
    }

    m_Flows.MakeUpFlow = MakeUpFlow;
    m_Flows.WithMakeUp = m_Layout.MakeUpIntoTank;
    m_Flows.MakeUpMassFlow = _MakeUpMassFlow();
    ConnectLayers(TankState, m_Flows);
}

void SolarSimulationSystemControl1::Initialize()
{
    SolarSimulationSystemControl::Initialize();

    MakeUpFlow = m_Layout.MakeUpIntoTank ? 2.0 * m_pClock->GetLoadFlowMax() : 0.0; // kg/s
    CollectorPumpOn = LoadOn = MakeUpOn = AssistHeatOn = false;
    TankState.AboveMax = TankState.AboveMinRun = TankState.AboveProtected = false;
    MakeUpDelay = 0;
    m_SpanHold = SpanHold::None;
    m_SpanMakeUpShare = 1.0;
    m_SpanPenstockSeconds = 0.0;
    for (int i = 0; i < SpanPlanCount; ++i) {
        m_SpanPlans[i].count = 0;
        m_SpanPlanKeys[i] = SpanKey();
        m_SpanPlanUsed[i] = 0;
    }
    m_SpanPlanClock = 0;
    m_MakeUpInlet = nullptr;

    BindConstructs();
    InitializeEquations();
    _BindSpanNodes();

    m_pClock->SetAssistHeatPower(AssistHeat->GetPower());
    m_pClock->SetCollectFlow(Collector->GetParamEqu()->GetCollectFlow());

    InitTankLevels(TankState, Param.WaterLevelMinRun, Param.WaterLevelProtected, Param.WaterLevelMax);

    TempCollector = Collector->GetTcurrentPtr();
    TempTankBottom = TankState.BottomLayer->GetTcurrentPtr();
    CollectorPumpOn = LoadOn = MakeUpOn = false;

    ConnectEquations();
}

void SolarSimulationSystemControl1::ClearResults()
{
    SolarSimulationSystemControl::ClearResults();
    Collector->ClearResults();
    for (int i = 0; i < m_PipeCount; ++i)
        m_Pipes[i]->ClearResults();
    SolarSimulationEquationTank* tank = TankState.Tank;
    tank->ClearResults();
    for (int i = 1; i <= tank->GetLayerCount(); ++i)
        tank->GetEquation(i)->ClearResults();
    AssistHeatEqu->ClearResults();
    PenstockEqu->ClearResults();
    PumpCollectEqu->ClearResults();
    PumpLoadEqu->ClearResults();
    m_pHourAssistHeat = nullptr;
    m_pHourPenstock = nullptr;
    m_pHourPumpCollect = nullptr;
    m_pHourPumpLoad = nullptr;
    m_SpanPenstockSeconds = 0.0;
}

void SolarSimulationSystemControl1::UpdateHour()
{
    SolarSimulationSystemControl::UpdateHour();

    Collector->UpdateHour();
    for (int i = 0; i < m_PipeCount; ++i)
        m_Pipes[i]->UpdateHour();
    TankState.Tank->UpdateHour();

    const double loadFlow = m_pClock->GetLoadFlow();
    for (int i = 0; i < m_Layout.LoadCount; ++i) {
        SolarSimulationEquationPipe* pipe = m_PipeById[m_Layout.LoadPipes[i]];
        pipe->GetFormula(1)->Coefficient = pipe->GetParamEqu()->GetPipeExch(loadFlow);
    }
    SolarSimulationEquationTank* tank = TankState.Tank;
    for (int i = 1; i <= tank->GetLayerCount(); ++i)
        tank->GetEquation(i)->GetFormula(Layer::TermLoadDown)->Coefficient = loadFlow / TankState.LayerWeight;
    TankState.TopLayer->GetFormula(Layer::TermLoadDown)->Coefficient = loadFlow / TankState.TopWeight;

    AssistHeatEqu->UpdateHour();
    PenstockEqu->UpdateHour();
    PumpCollectEqu->UpdateHour();
    PumpLoadEqu->UpdateHour();
    m_pHourAssistHeat = AssistHeatEqu->GetCurrentHourRst();
    m_pHourPenstock = PenstockEqu->GetCurrentHourRst();
    m_pHourPumpCollect = PumpCollectEqu->GetCurrentHourRst();
    m_pHourPumpLoad = PumpLoadEqu->GetCurrentHourRst();
}

void SolarSimulationSystemControl1::RunSimulationIterator()
{
    UpdateSwitchStates();
    ApplySwitchStates();
    StepEquations();
    UpdateTankVolume();
}

bool SolarSimulationSystemControl1::_NextCollectorPump(bool on, double Tc, double Tb, bool /*aboveMax*/) const
{
    // Differential thermostat with hysteresis, and a high limit on the tank.
    const double dT = Tc - Tb;
    if (on)
        return !(dT < Param.RangeP1Off || Tb > Param.HighCircleOverHeatOn);
    return dT > Param.RangeP1On && Tb < Param.HighCircleOverHeatOff;
}

SolarSimulationSystemControl1::Switches SolarSimulationSystemControl1::_NextSwitches(Switches s,
                                                                                   const SwitchInputs& in) const
{
    s.CollectorPump = _NextCollectorPump(s.CollectorPump, in.Tc, in.Tb, in.AboveMax);

    s.Load = in.AboveProtected && m_pClock->IsLoadFlow();

    const double Tm = _MakeUpControlTemp(in.Tc, in.Tb);
    if (s.MakeUp && s.MakeUpDelay > 0) {
        if (in.AboveMax)
            s.MakeUp = false;
    } else if (!in.AboveMinRun) {
        if (!s.MakeUp) {
            s.MakeUp = true;
            s.MakeUpDelay = Param.TimeDelayM1;
        }
    } else if (in.AboveMax) {
        s.MakeUp = false;
    } else if (!s.MakeUp) {
        if (Tm > Param.M1TurnOn) {
            s.MakeUp = true;
            s.MakeUpDelay = Param.TimeDelayM1;
        }
    } else if (Tm < Param.M1TurnOff) {
        s.MakeUp = false;
    }

    // The heater works only in the hours the hot-water use permits it.
    const bool permitted = m_pClock->IsAssistHeatPermitted();
    if (!s.AssistHeat) {
        if (permitted && m_pClock->IsLoadFlow() && in.Tb < Param.AssistHeatTurnOn)
            s.AssistHeat = true;
    } else if (!permitted || !m_pClock->IsLoadFlow() || in.Tb > Param.AssistHeatTurnOff) {
        s.AssistHeat = false;
    }
    return s;
}

SolarSimulationSystemControl1::Switches SolarSimulationSystemControl1::_CurrentSwitches() const
{
    Switches s;
    s.CollectorPump = CollectorPumpOn;
    s.Load = LoadOn;
    s.MakeUp = MakeUpOn;
    s.AssistHeat = AssistHeatOn;
    s.MakeUpDelay = MakeUpDelay;
    return s;
}

void SolarSimulationSystemControl1::UpdateSwitchStates()
{
    SwitchInputs in;
    in.Tc = *TempCollector;
    in.Tb = *TempTankBottom;
    in.AboveMax = TankState.AboveMax;
    in.AboveMinRun = TankState.AboveMinRun;
    in.AboveProtected = TankState.AboveProtected;
    const Switches s = _NextSwitches(_CurrentSwitches(), in);
    CollectorPumpOn = s.CollectorPump;
    LoadOn = s.Load;
    MakeUpOn = s.MakeUp;
    AssistHeatOn = s.AssistHeat;
    MakeUpDelay = s.MakeUpDelay;
}

void SolarSimulationSystemControl1::_ApplyLoops()
{
    const bool pump = CollectorPumpOn;
    Collector->GetFormula(1)->Active = pump;
    for (int i = 0; i < m_Layout.SupplyCount; ++i)
        m_PipeById[m_Layout.SupplyPipes[i]]->GetFormula(1)->Active = pump;
    for (int i = 0; i < m_Layout.ReturnCount; ++i)
        m_PipeById[m_Layout.ReturnPipes[i]]->GetFormula(1)->Active = pump;
    if (pump) {
        TankState.InletLayer = SelectInletLayer(TankState, *TempCollector, Layer::TermCollectIn, Layer::TermCollectDown);
    } else {
        for (Layer* layer = TankState.TopLayer; layer; layer = layer->GetNextEqu()) {
            layer->GetFormula(Layer::TermCollectIn)->Active = false;
            layer->GetFormula(Layer::TermCollectDown)->Active = false;
        }
    }

    if (MakeUpOn) {
        m_MakeUpInlet =
            SelectInletLayer(TankState, m_pClock->GetTempWaterTap(), Layer::TermMakeUpIn, Layer::TermMakeUpDown);
    } else {
        for (Layer* layer = TankState.TopLayer; layer; layer = layer->GetNextEqu()) {
            layer->GetFormula(Layer::TermMakeUpIn)->Active = false;
            layer->GetFormula(Layer::TermMakeUpDown)->Active = false;
        }
    }
}

void SolarSimulationSystemControl1::ApplySwitchStates()
{
    _ApplyLoops();

    for (int i = 0; i < m_Layout.LoadCount; ++i)
        m_PipeById[m_Layout.LoadPipes[i]]->GetFormula(1)->Active = LoadOn;

    // The draw-off leaves from the bottom and lowers the top layer's mass;
    // the layers below the top pass their water down.
    TankState.TopLayer->GetFormula(Layer::TermLoadDown)->Active = false;
    for (Layer* layer = TankState.TopLayer->GetNextEqu(); layer; layer = layer->GetNextEqu())
        layer->GetFormula(Layer::TermLoadDown)->Active = LoadOn;

    TankState.BottomLayer->GetFormula(Layer::TermAssistHeat)->Active = AssistHeatOn;
}

void SolarSimulationSystemControl1::StepEquations()
{
    const double dt = m_pClock->GetCurStepD();
    const double c = m_pClock->GetWaterC();

    Collector->UpdatePreTemperature();
    for (int i = 0; i < m_PipeCount; ++i)
        m_Pipes[i]->UpdatePreTemperature();
    for (Layer* layer = TankState.TopLayer; layer; layer = layer->GetNextEqu())
        layer->UpdatePreTemperature();

    Collector->RunSimulateStep();
    for (int i = 0; i < m_PipeCount; ++i)
        m_Pipes[i]->RunSimulateStep();
    for (Layer* layer = TankState.TopLayer; layer; layer = layer->GetNextEqu())
        layer->RunSimulateStep();

    Collector->RecordResult();
    for (int i = 0; i < m_PipeCount; ++i)
        m_Pipes[i]->RecordResult();
    SolarSimulationEquationTank* tank = TankState.Tank;
    tank->RecordResult();

    SolarSimulationResultWaterTank* tankRecord = tank->GetCurrentHourRst();
    SolarSimulationResultTotal* total = m_pCurrentTotal;
    tankRecord->RecordTankHeight(TankState.Level);

    const double tap = m_pClock->GetTempWaterTap();
    if (_CollectLoopFlows()) {
        // What the loop's water gained between where it came from (the tank
        // bottom, or the tap for make-up led through the collector) and the
        // return into the tank: the heat the tank receives from the loop.
        const double from = CollectorPumpOn ? TankState.BottomLayer->GetTpre() : tap;
        const double q = m_pClock->GetCollectFlow() * c * dt * (*m_Flows.CollectReturn - from); // J
        tankRecord->HeatTankGain += q;
        total->HeatTankGain += q;
    }
    if (MakeUpOn)
        tankRecord->HeatLossCircle += dt * _MakeUpMassFlow() * c * (TankState.BottomLayer->GetTpre() - tap);
    const double loadFlow = m_pClock->GetLoadFlow();
    if (LoadOn)
        tankRecord->HeatLossCircle += dt * loadFlow * c * (tap - TankState.TopLayer->GetTpre());
    if (AssistHeatOn)
        total->HeatAssist += dt * m_pClock->GetAssistHeatPower();
    if (LoadOn && m_pClock->IsLoadFlow()) {
        const double supply = m_PipeById[m_Layout.LoadPipes[m_Layout.LoadCount - 1]]->GetTpre();
        total->HeatLoadSatisfyEnergy += dt * loadFlow * c * (supply - tap);
        // Supply within 5 K of the use temperature counts as meeting the demand.
        if (supply - m_pClock->GetTempUser() > -5.0)
            total->HeatLoadSatisfyTemperature += dt * loadFlow * c * (m_pClock->GetTempUser() - tap);
    }

    const int step = m_pClock->GetCurStep();
    if (AssistHeatOn)
        m_pHourAssistHeat->RunTime += step;
    if (MakeUpOn)
        m_pHourPenstock->RunTime += step;
    if (CollectorPumpOn)
        m_pHourPumpCollect->RunTime += step;
    if (LoadOn)
        m_pHourPumpLoad->RunTime += step;
}

void SolarSimulationSystemControl1::UpdateTankVolume()
{
    if (!MakeUpOn && !LoadOn)
        return;
    const double dt = m_pClock->GetCurStepD();
    if (MakeUpOn)
        MakeUpDelay -= m_pClock->GetCurStep();
    const double massIn = MakeUpOn ? dt * _MakeUpMassFlow() : 0.0;       // kg
    const double massOut = LoadOn ? dt * m_pClock->GetLoadFlow() : 0.0; // kg
    UpdateLevel(TankState, massIn, massOut, m_Flows, LoadOn, MakeUpOn, Param.WaterLevelMinRun,
                Param.WaterLevelProtected, Param.WaterLevelMax);
}

void SolarSimulationSystemControl1::NotifyEndHour()
{
    SolarSimulationResultTotal* total = m_pCurrentTotal;
    const SolarSimulationResultCollect* collector = Collector->GetResultHour();
    const SolarSimulationResultWaterTank* tank = TankState.Tank->GetCurrentHourRst();
    total->HeatCollectAbsorb = collector->HeatCollectAbsorb;
    for (int i = 0; i < m_PipeCount; ++i)
        total->HeatLossPipe += m_Pipes[i]->GetResultHour()->Heat;
    total->HeatLossWaterTank += tank->Heat;
    total->HeatLossCollect += collector->HeatLossCollect;
    total->HeatLossCircle += tank->HeatLossCircle;
    // The part of the demand that was not delivered.
    if (total->HeatLoad > 0.0)
        total->HeatLoadUnmet = std::clamp(total->HeatLoad - total->HeatLoadSatisfyEnergy, 0.0, total->HeatLoad);
    else
        total->HeatLoadUnmet = 0.0;
}

int SolarSimulationSystemControl1::EstimateStepTimeSpan()
{
    int step = Collector->EstimateStepTimeSpan();
    for (int i = 0; i < m_PipeCount; ++i)
        step = std::min(step, m_Pipes[i]->EstimateStepTimeSpan());
    return std::min(step, TankState.Tank->EstimateStepTimeSpan());
}
