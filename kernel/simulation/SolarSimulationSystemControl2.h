#pragma once

#include "KelvarnGlobal.h"
#include "simulation/SolarSimulationSystemControl1.h"

// Control of type 1: the make-up water is heated once through the
// collector and let into the tank by temperature; the collector loop
// circulates only while the tank is filled above its maximum level.
//
// Circuit: bottom layer -> pipe 3 -> pipe 4 -> pipe 5 -> collector ->
// pipe 1 -> pipe 2 -> the chosen layer (tap water enters pipe 5 while only
// the make-up is open); bottom layer -> pipe 7 -> pipe 8 -> users.
class KELVARN_API SolarSimulationSystemControl2 : public SolarSimulationSystemControl1
{
public:
    explicit SolarSimulationSystemControl2(const CSolarSystemControl::SystemParam2& param);

    // The layout of type 1.
    static const Layout& LayoutType1();

protected:
    double _MakeUpMassFlow() const override;
    bool _NextCollectorPump(bool on, double Tc, double Tb, bool aboveMax) const override;
    double _MakeUpControlTemp(double Tc, double /*Tb*/) const override { return Tc; }
    void _ApplyLoops() override;
    bool _CollectLoopFlows() const override { return CollectorPumpOn || MakeUpOn; }
};
