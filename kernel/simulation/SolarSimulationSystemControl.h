#pragma once

#include "KelvarnGlobal.h"
#include "simulation/SolarSimulationResult.h"

class CSolarConstructWaterPipe;
class CSolarSystem;
class SolarSimulationUtil;

// The control strategy of a simulated system: binds the components' nodes
// into one circuit, switches pumps, draw-off, make-up and heater at every
// sub-step, advances the nodes and books the hour's energies into the
// system totals. One control exists at a time (the singleton), made by
// LoadFromProject at the start of every run.
class KELVARN_API SolarSimulationSystemControl
{
public:
    SolarSimulationSystemControl();
    virtual ~SolarSimulationSystemControl();
    SolarSimulationSystemControl(const SolarSimulationSystemControl&) = delete;
    SolarSimulationSystemControl& operator=(const SolarSimulationSystemControl&) = delete;

    // Binds and initialises the nodes and clears the total table.
    virtual void Initialize();
    // Start of an hour: the hour's total record and its heat demand.
    virtual void UpdateHour();
    // End of an hour: the component losses into the total record.
    virtual void NotifyEndHour() {}
    // The largest sub-step (s) the bound nodes allow.
    virtual int EstimateStepTimeSpan() { return 5; }
    // How a run advances the nodes through an hour.
    enum class Stepping {
        // Spans as long as no switch changes, each node solved exactly for
        // its sources over the span (the run's own stepping).
        Spans,
        // Fixed sub-steps of explicit Euler (the reference for checks).
        Plain,
    };

    // One sub-step.
    virtual void RunSimulationIterator() {}
    // The hour the clock is at, in sub-steps of `step` s (Plain) or in
    // spans that end on whole sub-steps. The base steps Plain.
    virtual void RunHour(int step);
    void SetStepping(Stepping stepping) { m_Stepping = stepping; }
    Stepping GetStepping() const { return m_Stepping; }
    // Empties the total table and the bound nodes' tables; the state of the
    // system (temperatures, level, switches) stays.
    virtual void ClearResults();
    // While false the spans move the system on but write no records (a
    // warm-up, whose records are cleared anyway). Plain stepping books
    // always.
    void SetBooking(bool booking) { m_Booking = booking; }

    CSolarConstructWaterPipe* GetPipeConnectToUser() const { return PipeConnectToUser; }
    void SetPipeconnectToUser(CSolarConstructWaterPipe* pipe) { PipeConnectToUser = pipe; }
    void SetResultTotalPtr(SolarSimulationResultTemplate<SolarSimulationResultTotal>* table) { m_pTotal = table; }
    SolarSimulationResultTemplate<SolarSimulationResultTotal>* GetResultTotalPtr() const { return m_pTotal; }
    SolarSimulationResultTotal* GetCurrentTotal() const { return m_pCurrentTotal; }

    // The current control; null before the first successful load and after
    // a load of a system that no control supports.
    static SolarSimulationSystemControl* GetSingletonPtr();
    // Frees the current control and makes control the current one.
    static void SetSingletonPtr(SolarSimulationSystemControl* control);
    // Frees the current control and makes the control of the project's
    // scheme (control type 0 or 1) when the system has every component it
    // binds; otherwise leaves none. Aims the sun calculator at the
    // project's site.
    static void LoadFromProject();

protected:
    SolarSimulationUtil* m_pClock = nullptr;
    SolarSimulationResultTemplate<SolarSimulationResultTotal>* m_pTotal = nullptr;
    SolarSimulationResultTotal* m_pCurrentTotal = nullptr;
    CSolarConstructWaterPipe* PipeConnectToUser = nullptr;
    Stepping m_Stepping = Stepping::Spans;
    bool m_Booking = true;
};
