#pragma once

#include "KelvarnGlobal.h"
#include "design/SolarSystemControl.h"
#include "simulation/SolarSimulationEquationTank.h"
#include "simulation/SolarSimulationSystemControl.h"

class CSolarConstructAssistHeat;
class CSolarConstructCollect;
class CSolarConstructPenstock;
class CSolarConstructWaterPipe;
class CSolarConstructWaterPump;
class CSolarConstructWaterTank;

// Control of type 0: differential-thermostat collector loop, draw-off from
// the tank bottom, make-up water straight into the tank and an auxiliary
// heater in the bottom layer.
//
// Circuit: bottom layer -> pipe 3 -> pipe 4 -> collector -> pipe 1 ->
// pipe 2 -> the layer chosen for the inflow; bottom layer -> pipe 5 ->
// pipe 6 -> users; tap water -> the layer chosen for the make-up.
class KELVARN_API SolarSimulationSystemControl1 : public SolarSimulationSystemControl
{
public:
    // The set points the simulation uses (degC, K, m, s), copied from the
    // scheme so that the run neither points into nor writes back into it.
    struct KELVARN_API SetPoints
    {
        double RangeP1On = 5.0;
        double RangeP1Off = 3.0;
        double HighCircleOverHeatOn = 70.0;
        double HighCircleOverHeatOff = 65.0;
        double M1TurnOn = 50.0;
        double M1TurnOff = 45.0;
        int TimeDelayM1 = 60;
        double AssistHeatTurnOn = 45.0;
        double AssistHeatTurnOff = 50.0;
        double WaterLevelMinRun = 0.1;
        double WaterLevelProtected = 0.1;
        double WaterLevelMax = 0.5;

        // The set points of either scheme block (SystemParam1 or SystemParam2).
        template <class Param>
        static SetPoints Of(const Param& p)
        {
            SetPoints s;
            s.RangeP1On = p.RangeP1On;
            s.RangeP1Off = p.RangeP1Off;
            s.HighCircleOverHeatOn = p.HighCircleOverHeatOn;
            s.HighCircleOverHeatOff = p.HighCircleOverHeatOff;
            s.M1TurnOn = p.M1TurnOn;
            s.M1TurnOff = p.M1TurnOff;
            s.TimeDelayM1 = p.TimeDelayM1;
            s.AssistHeatTurnOn = p.AssistHeatTurnOn;
            s.AssistHeatTurnOff = p.AssistHeatTurnOff;
            s.WaterLevelMinRun = p.WaterLevelMinRun;
            s.WaterLevelProtected = p.WaterLevelProtected;
            s.WaterLevelMax = p.WaterLevelMax;
            return s;
        }
    };

    // The components a control binds by construct id and how its pipes
    // connect: chains of pipe ids in the direction of the flow.
    struct KELVARN_API Layout
    {
        int SupplyPipes[4] = {}; // tank bottom -> collector
        int SupplyCount = 0;
        int ReturnPipes[4] = {}; // collector -> tank
        int ReturnCount = 0;
        int LoadPipes[4] = {};   // tank bottom -> users
        int LoadCount = 0;
        int PenstockId = 0;
        int PumpCollectId = 0;
        int PumpLoadId = 0;
        bool MakeUpIntoTank = false; // make-up water enters the tank itself
    };

    explicit SolarSimulationSystemControl1(const CSolarSystemControl::SystemParam1& param);

    void Initialize() override;
    void UpdateHour() override;
    void NotifyEndHour() override;
    int EstimateStepTimeSpan() override;
    void RunSimulationIterator() override;
    void ClearResults() override;

    // The steps of one sub-step, in the order RunSimulationIterator runs them.
    void UpdateSwitchStates();
    void ApplySwitchStates();
    void StepEquations();
    void UpdateTankVolume();

    // The layout of type 0.
    static const Layout& LayoutType0();
    // Whether system holds every component layout binds (a collector, a
    // tank with its catalogue type, an auxiliary heater, the pipes with
    // their catalogue types, the valve and the two pumps).
    static bool CanBind(CSolarSystem* system, const Layout& layout);

    const SetPoints& GetParam() const { return Param; }
    const TankLevelState& GetTankState() const { return TankState; }
    SolarSimulationEquationCollector* GetCollector() const { return Collector; }
    // The node of the pipe with construct id 1..8; null when not bound.
    SolarSimulationEquationPipe* GetPipe(int id) const;
    SolarSimulationEquationAssistHeat* GetAssistHeatEqu() const { return AssistHeatEqu; }
    SolarSimulationEquationPenstock* GetPenstockEqu() const { return PenstockEqu; }
    SolarSimulationEquationPump* GetPumpCollectEqu() const { return PumpCollectEqu; }
    SolarSimulationEquationPump* GetPumpLoadEqu() const { return PumpLoadEqu; }
    double GetMakeUpFlow() const { return MakeUpFlow; } // kg/s
    bool IsCollectorPumpOn() const { return CollectorPumpOn; }
    bool IsLoadOn() const { return LoadOn; }
    bool IsMakeUpOn() const { return MakeUpOn; }
    bool IsAssistHeatOn() const { return AssistHeatOn; }
    int GetMakeUpDelay() const { return MakeUpDelay; } // s

protected:
    SolarSimulationSystemControl1(const SetPoints& param, const Layout& layout);

    // Mass flow of the make-up water, kg/s.
    virtual double _MakeUpMassFlow() const { return MakeUpFlow; }
    // Collector pump rule.
    virtual void _UpdateCollectorPump(double Tc, double Tb);
    // The temperature the make-up rules d and e compare.
    virtual double _MakeUpControlTemp(double /*Tc*/, double Tb) const { return Tb; }
    // Flows of the collector loop and the make-up into the nodes.
    virtual void _ApplyLoops();
    // Whether the collector loop carries water in this sub-step.
    virtual bool _CollectLoopFlows() const { return CollectorPumpOn; }

    void BindConstructs();
    void InitializeEquations();
    void ConnectEquations();

    SetPoints Param;
    Layout m_Layout;
    SolarSimulationEquationCollector* Collector = nullptr;
    SolarSimulationEquationPipe* m_PipeById[9] = {};  // by construct id 1..8
    SolarSimulationEquationPipe* m_Pipes[8] = {};     // in layout order
    int m_PipeCount = 0;
    CSolarConstructAssistHeat* AssistHeat = nullptr;
    SolarSimulationEquationAssistHeat* AssistHeatEqu = nullptr;
    SolarSimulationEquationPenstock* PenstockEqu = nullptr;
    SolarSimulationEquationPump* PumpCollectEqu = nullptr;
    SolarSimulationEquationPump* PumpLoadEqu = nullptr;
    TankLevelState TankState;
    TankLayerFlows m_Flows;
    double MakeUpFlow = 0.0;
    bool CollectorPumpOn = false;
    bool LoadOn = false;
    bool MakeUpOn = false;
    bool AssistHeatOn = false;
    int MakeUpDelay = 0;
    const double* TempCollector = nullptr;
    const double* TempTankBottom = nullptr;
    SolarSimulationResultAssistHeat* m_pHourAssistHeat = nullptr;
    SolarSimulationResultPenstock* m_pHourPenstock = nullptr;
    SolarSimulationResultPump* m_pHourPumpCollect = nullptr;
    SolarSimulationResultPump* m_pHourPumpLoad = nullptr;
};
