#include "simulation/SolarSimulationSystemControl2.h"

#include "simulation/SolarSimulationUtil.h"

namespace {

using Layer = SolarSimulationEquationWaterTankLayer;

} // namespace

const SolarSimulationSystemControl1::Layout& SolarSimulationSystemControl2::LayoutType1()
{
    static const Layout layout = [] {
        Layout l;
        l.SupplyPipes[0] = 3;
        l.SupplyPipes[1] = 4;
        l.SupplyPipes[2] = 5;
        l.SupplyCount = 3;
        l.ReturnPipes[0] = 1;
        l.ReturnPipes[1] = 2;
        l.ReturnCount = 2;
        l.LoadPipes[0] = 7;
        l.LoadPipes[1] = 8;
        l.LoadCount = 2;
        l.PenstockId = 15;
        l.PumpCollectId = 17;
        l.PumpLoadId = 18;
        l.MakeUpIntoTank = false;
        return l;
    }();
    return layout;
}

SolarSimulationSystemControl2::SolarSimulationSystemControl2(const CSolarSystemControl::SystemParam2& param)
    : SolarSimulationSystemControl1(SetPoints::Of(param), LayoutType1())
{
}

double SolarSimulationSystemControl2::_MakeUpMassFlow() const
{
    // The make-up water runs through the collector at the loop's flow.
    return m_pClock->GetCollectFlow();
}

bool SolarSimulationSystemControl2::_NextCollectorPump(bool on, double Tc, double Tb, bool aboveMax) const
{
    // The loop circulates only in a tank filled above its maximum level.
    return aboveMax && SolarSimulationSystemControl1::_NextCollectorPump(on, Tc, Tb, aboveMax);
}

void SolarSimulationSystemControl2::_ApplyLoops()
{
    // Pipes of the supply chain before the last one carry tank water only
    // while the pump runs; the last one (which feeds the collector) and the
    // return chain also carry the make-up water.
    SolarSimulationEquationPipe* feed = m_PipeById[m_Layout.SupplyPipes[m_Layout.SupplyCount - 1]];
    for (int i = 0; i + 1 < m_Layout.SupplyCount; ++i)
        m_PipeById[m_Layout.SupplyPipes[i]]->GetFormula(1)->Active = CollectorPumpOn;

    const bool flows = CollectorPumpOn || MakeUpOn;
    Collector->GetFormula(1)->Active = flows;
    feed->GetFormula(1)->Active = flows;
    for (int i = 0; i < m_Layout.ReturnCount; ++i)
        m_PipeById[m_Layout.ReturnPipes[i]]->GetFormula(1)->Active = flows;
    if (!flows) {
        for (Layer* layer = TankState.TopLayer; layer; layer = layer->GetNextEqu()) {
            layer->GetFormula(Layer::TermCollectIn)->Active = false;
            layer->GetFormula(Layer::TermCollectDown)->Active = false;
        }
        return;
    }
    const SolarSimulationEquationPipe* beforeFeed =
        m_Layout.SupplyCount > 1 ? m_PipeById[m_Layout.SupplyPipes[m_Layout.SupplyCount - 2]] : nullptr;
    feed->GetFormula(1)->Source = (CollectorPumpOn && beforeFeed) ? beforeFeed->GetTprePtr()
                                  : CollectorPumpOn                ? TankState.BottomLayer->GetTprePtr()
                                                                   : m_pClock->GetTempPtrWaterTap();
    TankState.InletLayer = SelectInletLayer(TankState, *TempCollector, Layer::TermCollectIn, Layer::TermCollectDown);
}
