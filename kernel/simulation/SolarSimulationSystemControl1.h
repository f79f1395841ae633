#pragma once

#include <array>
#include <cstdint>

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
    void RunHour(int step) override;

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
    // The four switches and the make-up valve's minimum open time (s).
    struct Switches
    {
        bool CollectorPump = false;
        bool Load = false;
        bool MakeUp = false;
        bool AssistHeat = false;
        int MakeUpDelay = 0;
    };
    // What the switch rules read: collector and tank-bottom temperatures
    // (degC) and the level flags.
    struct SwitchInputs
    {
        double Tc = 0.0;
        double Tb = 0.0;
        bool AboveMax = false;
        bool AboveMinRun = false;
        bool AboveProtected = false;
    };
    // The switches after the rules, from s and the inputs.
    Switches _NextSwitches(Switches s, const SwitchInputs& in) const;
    Switches _CurrentSwitches() const;
    // Collector pump rule: whether the pump runs after it.
    virtual bool _NextCollectorPump(bool on, double Tc, double Tb, bool aboveMax) const;
    // The temperature the make-up rules d and e compare.
    virtual double _MakeUpControlTemp(double /*Tc*/, double Tb) const { return Tb; }
    // Flows of the collector loop and the make-up into the nodes.
    virtual void _ApplyLoops();
    // Whether the collector loop carries water in this sub-step.
    virtual bool _CollectLoopFlows() const { return CollectorPumpOn; }

    void BindConstructs();
    void InitializeEquations();
    void ConnectEquations();

    // Stepping in spans (defined in SolarSimulationSystemControl1Spans.cpp).
    // A span solves every node exactly for its sources held over the span,
    // the nodes in the direction of the flow so that each takes the mean
    // temperature its upstream node had over the span, and the collector
    // loop's one unknown (the water leaving the tank bottom) solved for, so
    // that every heat flow booked leaves one node and enters the next. A
    // span reaches up to the first sub-step at which a switch changes.
    static constexpr int MaxSpanNodes = 1 + 8 + SolarSimulationEquationTank::MaxLayerCount;
    static constexpr int MaxSpanCouplings = 4;
    // The collector gaining while nothing flows through it: with
    // u = T - T_amb, du/dt = c2 (u - uHigh) (u - uLow), c2 < 0, which rises
    // from u0 towards the stagnation excess uHigh as
    // (u - uHigh) / (u - uLow) = w0 e^(-lambda t).
    struct SpanStagnation
    {
        bool on = false;
        double ambient = 0.0; // degC
        double uHigh = 0.0;   // K
        double uLow = 0.0;    // K
        double lambda = 0.0;  // 1/s
        double c2 = 0.0;      // 1/(K s)
        double w0 = 0.0;
        bool held = false;    // u0 outside (uLow, uHigh): the gain is cut to 0
        double T0 = 0.0;      // degC
        // From the rate c0 + c1 u + c2 u^2 at T0 and the ambient.
        static SpanStagnation Of(double c0, double c1, double c2, double ambient, double T0);
        double At(double t) const;        // degC
        double Mean(double t) const;      // degC over [0, t]
        double TimeTo(double level) const; // s; infinite when not reached
    };
    // One node's balance over a span: dT/dt = b - k T with
    // b = bConst + sum coef mean[source] (+ rateCoef mean[rateSource]) and
    // k = kConst + sum coef.
    struct SpanPlanNode
    {
        int node = 0;
        double T0 = 0.0; // degC at the span's start
        double kConst = 0.0;
        double bConst = 0.0;
        double kFixed = 0.0; // the parts of a layer's that its mass does not change (its loss)
        double bFixed = 0.0;
        int couplingCount = 0;
        int couplingSource[MaxSpanCouplings] = {}; // node, or -1 for the tank bottom solved later
        double couplingCoef[MaxSpanCouplings] = {};
        int rateSource = -1;
        double rateCoef = 0.0;
        bool passThrough = false; // a pipe without water: mean = end = its one coupling's source
        bool stagnant = false;    // the collector on plan.stagnation
    };
    // What a span does, fixed at its start: the nodes in the order they are
    // solved, and the collector's gain.
    struct SpanPlan
    {
        SpanPlanNode nodes[MaxSpanNodes];
        int count = 0;
        int bottom = 0;
        int top = 0;
        int collectorAt = 0; // the collector's place in nodes
        int topAt = 0;       // the top layer's
        int bottomAt = 0;    // the bottom layer's
        bool circle = false; // a node depends on the tank bottom solved after it
        double topWeight = 0.0; // kg of the top layer when it was planned
        bool gainActive = false;
        int gainSource = -1; // the inlet the gain is read at, -1: the collector itself
        double gain0 = 0.0;  // K/s
        double gainSlope = 0.0;
        double gainX0 = 0.0; // degC
        SpanStagnation stagnation;
    };
    struct SpanResult
    {
        double mean[MaxSpanNodes] = {}; // degC over the span
        double end[MaxSpanNodes] = {};  // degC at its end
        double k[MaxSpanNodes] = {};    // 1/s
        double r0[MaxSpanNodes] = {};   // K/s at the start
        double gain = 0.0;              // K of solar heating of the collector water
    };
    void _BindSpanNodes();
    int _SpanSourceOf(int node, int term, const double* source) const;
    void _PlanSpanNode(int slot, int node, bool* planned);
    void _PlanSpan();
    // Whether the make-up, at the maximum level or at the running minimum
    // while the users draw, only keeps the level: the valve would then open
    // and close every few sub-steps, and a span lets in just what is drawn
    // instead.
    enum class SpanHold { None, AtMax, AtMinRun };
    SpanHold _SpanHoldsLevel(int step) const;
    void _SpanTrial(double dt, SpanResult& r) const;
    void _SpanTrialOpen(double dt, SpanResult& r) const;
    // The collector's solar heating over the span r, into r.gain.
    void _SpanGain(double dt, SpanResult& r) const;
    // Whether any switch (or the hold of the level, or the overheat stop)
    // would change at `t` s into the span r of dt s.
    bool _SpanSwitchesAt(int t, int dt, const SpanResult& r) const;
    // 0 when no switch would change within the span r of dt s (one may at
    // its end); otherwise the shorter span, in whole sub-steps of `step` s,
    // that ends at the first switch.
    int _SpanSwitchTime(int dt, const SpanResult& r, int step) const;
    // The temperature rules a span may cross, each with its margin
    // (positive once it switches).
    enum class SpanRule { None, OverheatStop, OverheatRestart, PumpOn, PumpOff, HeaterOn, HeaterOff };
    // The courses over a span of the collector (0) and the tank bottom (1).
    struct SpanCourse
    {
        double T0[2] = {};
        double r0[2] = {};
        double k[2] = {};
        SpanStagnation stagnation; // course 0 when on
        double At(int i, double t) const;
        // The temperature and its rate (K/s) at t.
        void AtRate(int i, double t, double& T, double& rate) const;
        // When course i reaches `level`, s; infinite when it does not.
        double TimeTo(int i, double level) const;
    };
    // The margin at collector and tank-bottom temperatures Tc, Tb.
    double _SpanMargin(SpanRule rule, double Tc, double Tb) const;
    // The first crossing of any temperature rule before b s; b when none.
    double _SpanFirstCrossing(const SpanCourse& c, double b, double tolerance) const;
    std::array<SpanRule, 3> _SpanRules() const;
    // The courses of the collector and the tank bottom over the span r.
    SpanCourse _SpanCourseOf(const SpanResult& r) const;
    // The first time before b s at which the make-up valve, or a rule on the
    // level, may switch; b when none.
    double _SpanValveCrossing(const SpanCourse& c, double b, int step) const;
    // A span no longer than dt s that ends where a temperature rule would
    // switch, as the rates at its start tell.
    int _SpanPredict(int dt, int step) const;
    void _CommitSpan(int dt, const SpanResult& r);
    // The span's heat flows, temperatures and running times into the hour's
    // records and the year totals.
    void _BookSpan(int dt, const SpanResult& r);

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

    // The span stepping's nodes: 0 the collector, then the pipes in
    // m_Pipes order, then the tank's layers 1..n.
    SolarSimulationEquation* m_SpanNodes[MaxSpanNodes] = {};
    static constexpr int SpanPlanCount = 4;
    SpanPlan m_SpanPlans[SpanPlanCount];
    int m_SpanPlanAt = 0;
    SpanPlan& _SpanPlanNow() { return m_SpanPlans[m_SpanPlanAt]; }
    const SpanPlan& _SpanPlanNow() const { return m_SpanPlans[m_SpanPlanAt]; }
    // What the plan was made for.
    struct SpanKey
    {
        int month = 0;
        double loadFlow = -1.0;
        double share = -1.0;
        int switches = -1;
        const void* top = nullptr;
        const void* inlet = nullptr;
        const void* makeUpInlet = nullptr;
        const void* feed = nullptr;
        bool operator==(const SpanKey&) const = default;
    };
    SpanKey m_SpanPlanKeys[SpanPlanCount];
    // When each plan was last used; the least recent one is made anew.
    std::uint64_t m_SpanPlanUsed[SpanPlanCount] = {};
    std::uint64_t m_SpanPlanClock = 0;
    // The layer the make-up enters while it is open.
    SolarSimulationEquationWaterTankLayer* m_MakeUpInlet = nullptr;
    int m_SpanNodeCount = 0;
    int m_SpanFirstLayer = 0;
    int m_SpanPipeById[9] = {};
    // Where each term's source was found, looked up again only when the
    // source changes.
    mutable const double* m_SpanSourcePtr[MaxSpanNodes][SolarSimulationEquation::MaxFormulaCount] = {};
    mutable int m_SpanSourceNode[MaxSpanNodes][SolarSimulationEquation::MaxFormulaCount] = {};
    // The make-up holds the level: the share of the time the valve is open
    // (what is drawn over what the valve lets in) and the valve's open time
    // not yet booked in whole seconds.
    SpanHold m_SpanHold = SpanHold::None;
    double m_SpanMakeUpShare = 1.0;
    double m_SpanPenstockSeconds = 0.0;
};
