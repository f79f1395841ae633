#include "simulation/SolarSimulationEquationTank.h"

#include <algorithm>
#include <numbers>

#include "model/SolarApplication.h"
#include "model/SolarConstructWaterTank.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = std::numbers::pi;

double JanuaryTapWater()
{
    return GetSolarApplication()->Environment.GetTemperatureTapWater(1); // degC
}

using Layer = SolarSimulationEquationWaterTankLayer;

} // namespace

// ---------------------------------------------------------------- tank parameters

EquationParamTank::EquationParamTank() : WaterC(4187.0) {}

void EquationParamTank::LoadInfoFromConstruct(CSolarConstructWaterTank* construct)
{
    CSolarApplication* app = GetSolarApplication();
    Construct = construct;
    WaterC = app->Thermal.GetWaterC();
    SurfaceArea = Volume = Weight = TankLossU = TankLossRate = ExchRate = AreaBottom = Height = 0.0;
    const ConstructTypeWaterTank* type = construct ? construct->GetContructType() : nullptr;
    if (!type)
        return;
    const double D = type->InsideDiameter; // mm
    const double H = type->dHeight;        // mm
    AreaBottom = kPi * D * D / 4.0 / 1000000.0;
    Height = H / 1000.0;
    SurfaceArea = kPi * D * H / 1000000.0;
    Volume = Height * AreaBottom;
    Weight = app->Thermal.GetWaterP() * Volume;
    // Outer film in series with the insulation of the (thin, flat) wall.
    TankLossU =
        SeriesLossCoefficient(1.0 / type->RadiatingFactor, (type->Thickness / 1000.0) / type->HeatConductingFactor);
    TankLossRate = TankLossU * SurfaceArea / (WaterC * Weight);
    // Two tanks share the losses of one system: 80 % of a single tank's rate.
    const CSolarSystemControl::SystemParam* param =
        app->GetSolarSystem()->GetSchemeContext()->SystemControl.GetParam();
    if (param && param->strName.contains(u"双水箱"_s))
        TankLossRate *= 0.8;
}

double EquationParamTank::GetTankExchRate(double flow)
{
    ExchRate = flow / Weight;
    return ExchRate;
}

// ---------------------------------------------------------------- layer

SolarSimulationEquationWaterTankLayer::SolarSimulationEquationWaterTankLayer()
{
    FormulaCount = MaxFormulaCount;
}

void SolarSimulationEquationWaterTankLayer::Initialize()
{
    SetStartTemp(JanuaryTapWater());
    _InitResult();
    for (int i = 0; i < MaxFormulaCount; ++i) {
        Formula& f = m_Formula[i];
        f.Active = false;
        f.UseSource = i != TermAssistHeat;
        f.Value = 0.0;
        if (f.UseSource && !f.Source)
            f.Source = &Tpre;
    }
    Formula& loss = m_Formula[TermLoss];
    loss.Active = true;
    loss.Source = m_pClock->GetTempPtrEnvironment();
    loss.Coefficient = m_pFather ? m_pFather->GetTankParm()->GetTankLossRate() : 0.0;
}

void SolarSimulationEquationWaterTankLayer::UpdateHour()
{
    _UpdateHourRecord(m_pClock->GetIndexHour());
}

void SolarSimulationEquationWaterTankLayer::RecordResult()
{
    SolarSimulationResultWaterLayer* record = m_pResultHour;
    if (!Valid || !record)
        return;
    record->RecordValidTemp(Tcurrent, m_pClock->GetCurStep());
    const double loss = _LossHeat(); // J
    record->Heat += loss;
    if (SolarSimulationResultWaterTank* tank = m_pFather ? m_pFather->GetCurrentHourRst() : nullptr)
        tank->Heat += loss;
}

double SolarSimulationEquationWaterTankLayer::GetLossHeat() const
{
    return _LossHeat();
}

double SolarSimulationEquationWaterTankLayer::_LossHeat() const
{
    // The heat the loss term takes from the layer's water: U A (T - Ta) dt,
    // with the rate that a double-tank system lowers.
    const EquationParamTank* param = m_pFather ? m_pFather->GetTankParm() : nullptr;
    if (!param)
        return 0.0;
    return param->GetTankLossRate() * param->WaterC * Weight * (Tpre - m_pClock->GetTempEnvironment())
           * m_pClock->GetCurStepD();
}

// ---------------------------------------------------------------- tank node

SolarSimulationEquationTank::SolarSimulationEquationTank()
{
    Kind = 1;
    SetLayerCount(5);
}

void SolarSimulationEquationTank::SetLayerCount(int n)
{
    n = std::clamp(n, 1, MaxLayerCount);
    if (n == LayerCount)
        return;
    m_pLayers = std::make_unique<Layer[]>(n);
    LayerCount = n;
    for (int i = 0; i < n; ++i) {
        Layer& layer = m_pLayers[i];
        layer.SetFatherTank(this);
        layer.SetLayerIndex(i + 1);
        layer.SetPreEqu(i > 0 ? &m_pLayers[i - 1] : nullptr);
        layer.SetNextEqu(i + 1 < n ? &m_pLayers[i + 1] : nullptr);
    }
}

void SolarSimulationEquationTank::Initialize()
{
    SetStartTemp(JanuaryTapWater());
    TankParm.LoadInfoFromConstruct(m_pConstruct);
    // The tank's own record sums the layers' losses: it starts empty too.
    _InitResult();
    for (int i = 0; i < LayerCount; ++i)
        m_pLayers[i].Initialize();
}

void SolarSimulationEquationTank::UpdateHour()
{
    _UpdateHourRecord(m_pClock->GetIndexHour());
    for (int i = 0; i < LayerCount; ++i)
        m_pLayers[i].UpdateHour();
}

void SolarSimulationEquationTank::RunSimulateStep()
{
    for (int i = 0; i < LayerCount; ++i)
        m_pLayers[i].RunSimulateStep();
}

void SolarSimulationEquationTank::RecordResult()
{
    for (int i = 0; i < LayerCount; ++i)
        m_pLayers[i].RecordResult();
}

int SolarSimulationEquationTank::EstimateStepTimeSpan()
{
    const double c = m_pClock->GetWaterC();
    const double weight = TankParm.GetWeight();
    const double layerWeight = weight / LayerCount;
    const int loss = BoundSeconds(weight * c
                                  / (TankParm.GetTankLossU() * TankParm.GetSurfaceArea()
                                     * Formula::GetTGapWithEnvironmentMax())
                                  * Formula::GetTemperatureIncreateLimit());
    const double flow = std::max(m_pClock->GetCollectFlow(), m_pClock->GetLoadFlowMax());
    const int exchange = BoundSeconds(Formula::GetFlowPercentLimit() * layerWeight / flow);
    const int heat = BoundSeconds(layerWeight * c / m_pClock->GetAssistHeatPower()
                                  * Formula::GetTemperatureIncreateLimit());
    return std::min({loss, exchange, heat});
}

// ---------------------------------------------------------------- level bookkeeping

void InitTankLevels(TankLevelState& state, double& levelMinRun, double& levelProtected, double& levelMax)
{
    SolarSimulationEquationTank* tank = state.Tank;
    const EquationParamTank* param = tank->GetTankParm();
    const int n = tank->GetLayerCount();
    const double height = param->GetHeight();

    state.BottomLayer = tank->GetEquation(n);
    state.InletLayer = state.BottomLayer;
    state.LayerHeight = height / n;
    state.LayerWeight = param->GetWeight() / n;
    state.LayerArea = param->GetSurfaceArea() / n;
    state.MergeHeight = state.LayerHeight / 3.0;
    state.InvAreaBottom = 1.0 / param->GetAreaBottom();

    // Maximum between 90 % of the height and the height.
    if (levelMax > height)
        levelMax = height;
    if (levelMax < 0.9 * height)
        levelMax = height;
    // Protected level between one layer and half the height.
    if (levelProtected > 0.5 * height)
        levelProtected = 0.5 * height;
    if (levelProtected < state.LayerHeight)
        levelProtected = state.LayerHeight;
    // Running minimum between the protected level and half the height.
    if (levelMinRun > 0.5 * height)
        levelMinRun = 0.5 * height;
    if (levelMinRun < levelProtected)
        levelMinRun = levelProtected;

    for (int i = 1; i <= n; ++i)
        tank->GetEquation(i)->SetValid(false);
    state.Level = levelProtected;
    state.TopLayer = state.BottomLayer;
    state.TopLayer->SetValid(true);
    double r = state.Level;
    while (r - state.LayerHeight > state.MergeHeight && state.TopLayer->GetPreEqu()) {
        r -= state.LayerHeight;
        state.TopLayer = state.TopLayer->GetPreEqu();
        state.TopLayer->SetValid(true);
    }
    state.TopHeight = r;
    state.TopWeight = param->GetAreaBottom() * r * state.Clock->GetWaterP();
    state.TopArea = r * param->GetSurfaceArea() / height;

    state.AboveProtected = true;
    state.AboveMinRun = levelMinRun < state.Level;
    state.AboveMax = levelMax < state.Level;
}

SolarSimulationEquationWaterTankLayer* SelectInletLayer(TankLevelState& state, double T, int inflowTerm, int downTerm)
{
    Layer* inlet = nullptr;
    for (Layer* layer = state.TopLayer; layer; layer = layer->GetNextEqu()) {
        Formula* in = layer->GetFormula(inflowTerm);
        Formula* down = layer->GetFormula(downTerm);
        if (inlet) {
            in->Active = false;
            down->Active = true;
        } else if (layer->GetTpre() < T) {
            inlet = layer;
            in->Active = true;
            down->Active = false;
        } else {
            in->Active = false;
            down->Active = false;
        }
    }
    if (!inlet) {
        inlet = state.BottomLayer;
        inlet->GetFormula(inflowTerm)->Active = true;
        inlet->GetFormula(downTerm)->Active = false;
    }
    return inlet;
}

void SetLayerMass(TankLevelState& state, SolarSimulationEquationWaterTankLayer* layer, double weight, double area,
                  const TankLayerFlows& flows)
{
    const SolarSimulationUtil* clock = state.Clock;
    layer->SetWeight(weight);
    layer->SetAreaSurface(area);
    if (!(weight > 0.0))
        return;
    const double perKg = 1.0 / weight;
    const double collect = clock->GetCollectFlow() * perKg; // 1/s
    layer->GetFormula(Layer::TermCollectIn)->Coefficient = collect;
    layer->GetFormula(Layer::TermCollectDown)->Coefficient = collect;
    layer->GetFormula(Layer::TermLoadDown)->Coefficient = clock->GetLoadFlow() * perKg;
    if (flows.WithMakeUp) {
        const double makeUp = flows.MakeUpFlow * perKg;
        layer->GetFormula(Layer::TermMakeUpIn)->Coefficient = makeUp;
        layer->GetFormula(Layer::TermMakeUpDown)->Coefficient = makeUp;
    }
    if (layer == state.BottomLayer)
        layer->GetFormula(Layer::TermAssistHeat)->Coefficient =
            clock->GetAssistHeatPower() / clock->GetWaterC() * perKg; // K/s
}

void ConnectLayers(TankLevelState& state, const TankLayerFlows& flows)
{
    SolarSimulationEquationTank* tank = state.Tank;
    SolarSimulationUtil* clock = state.Clock;
    const int n = tank->GetLayerCount();
    for (int i = 1; i <= n; ++i) {
        Layer* layer = tank->GetEquation(i);
        Layer* above = layer->GetPreEqu();
        // Layer 1 has nothing above it; its push-down terms couple to itself.
        const double* fromAbove = above ? above->GetTprePtr() : layer->GetTprePtr();

        Formula* heat = layer->GetFormula(Layer::TermAssistHeat);
        heat->Active = false;
        heat->UseSource = false;
        heat->Coefficient = clock->GetAssistHeatPower() / (state.LayerWeight * clock->GetWaterC());

        layer->GetFormula(Layer::TermCollectIn)->Source = flows.CollectReturn ? flows.CollectReturn : layer->GetTprePtr();
        layer->GetFormula(Layer::TermCollectDown)->Source = fromAbove;
        layer->GetFormula(Layer::TermLoadDown)->Source = fromAbove;
        layer->GetFormula(Layer::TermMakeUpIn)->Source = clock->GetTempPtrWaterTap();
        layer->GetFormula(Layer::TermMakeUpDown)->Source = fromAbove;
        SetLayerMass(state, layer, state.LayerWeight, state.LayerArea, flows);
    }
    // The top layer holds only the water above the full layers below it.
    SetLayerMass(state, state.TopLayer, state.TopWeight, state.TopArea, flows);
}

double LevelMassIn(const TankLevelState& state, double massIn, double massOut)
{
    // An open tank overflows at its rim: the level stays inside the tank.
    const EquationParamTank* param = state.Tank->GetTankParm();
    const double room = (param->GetHeight() - state.Level) / state.InvAreaBottom * state.Clock->GetWaterP() + massOut;
    return massIn > room ? std::max(room, 0.0) : massIn; // kg
}

TankLevelFlags LevelFlagsAt(const TankLevelState& state, double level, const TankLayerFlows& flows,
                            double levelMinRun, double levelProtected, double levelMax)
{
    // A tank that cannot take one more sub-step of make-up is full and
    // above every set point, also a maximum level at the rim itself: the
    // make-up then closes before the water reaches the rim.
    const EquationParamTank* param = state.Tank->GetTankParm();
    const double roomAfter = (param->GetHeight() - level) / state.InvAreaBottom * state.Clock->GetWaterP(); // kg
    const bool full = roomAfter < flows.MakeUpMassFlow * state.Clock->GetCurStepD() || roomAfter <= 0.0;
    TankLevelFlags flags;
    flags.AboveProtected = level > levelProtected || full;
    flags.AboveMinRun = level > levelMinRun || full;
    flags.AboveMax = level > levelMax || full;
    return flags;
}

void UpdateLevel(TankLevelState& state, double massIn, double massOut, const TankLayerFlows& flows, bool loadOn,
                 bool makeUpOn, double levelMinRun, double levelProtected, double levelMax, const double* inflowTemp)
{
    const EquationParamTank* param = state.Tank->GetTankParm();
    const double waterP = state.Clock->GetWaterP();
    if (!loadOn)
        massOut = 0.0;
    massIn = makeUpOn ? LevelMassIn(state, massIn, massOut) : 0.0;

    Layer* top = state.TopLayer;
    const double M = state.TopWeight - massOut;
    const double tIn = inflowTemp ? *inflowTemp : state.BottomLayer->GetTpre();
    if (makeUpOn && M + massIn > 0.0)
        top->UpdateCurrentTemperature((top->GetTcurrent() * M + tIn * massIn) / (M + massIn));

    const double dm = massIn - massOut;
    const double dh = dm / waterP * state.InvAreaBottom;
    state.Level += dh;
    state.TopHeight += dh;
    state.TopWeight += dm;
    state.TopArea += dh * param->GetSurfaceArea() / param->GetHeight();

    const TankLevelFlags flags = LevelFlagsAt(state, state.Level, flows, levelMinRun, levelProtected, levelMax);
    state.AboveProtected = flags.AboveProtected;
    state.AboveMinRun = flags.AboveMinRun;
    state.AboveMax = flags.AboveMax;

    if (dm > 0.0 && state.TopHeight > state.LayerHeight + state.MergeHeight && top->GetPreEqu()) {
        // Split: the full part stays, the water above it starts a new top layer.
        Layer* upper = top->GetPreEqu();
        upper->SetValid(true);
        upper->SetTemperature(top->GetTcurrent(), top->GetTpre());
        SetLayerMass(state, top, state.LayerWeight, state.LayerArea, flows);
        state.TopLayer = upper;
        state.TopHeight -= state.LayerHeight;
        state.TopWeight -= state.LayerWeight;
        state.TopArea -= state.LayerArea;
    } else if (!(dm > 0.0) && state.TopHeight < state.MergeHeight && top->GetNextEqu()) {
        // Merge: a thin top layer mixes into the layer below.
        Layer* lower = top->GetNextEqu();
        top->SetValid(false);
        const double sum = state.LayerHeight + state.TopHeight;
        const double pre = (top->GetTpre() * state.TopHeight + lower->GetTpre() * state.LayerHeight) / sum;
        const double current = (top->GetTcurrent() * state.TopHeight + lower->GetTcurrent() * state.LayerHeight) / sum;
        lower->SetTemperature(current, pre);
        state.TopLayer = lower;
        state.TopHeight += state.LayerHeight;
        state.TopWeight += state.LayerWeight;
        state.TopArea += state.LayerArea;
    }
    SetLayerMass(state, state.TopLayer, state.TopWeight, state.TopArea, flows);
}
