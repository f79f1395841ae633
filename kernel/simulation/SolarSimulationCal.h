#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "KelvarnGlobal.h"
#include "simulation/SolarEconomyResult.h"
#include "simulation/SolarSimulationResult.h"
#include "simulation/SolarSimulationSystemControl.h"

// The hourly simulation of the designed system over the reference year
// and its results: the system totals of every hour and the economics.
//
// Results stay current until Dirty; an edit that calls Dirty while a run
// is under way leaves the results of that run not current.
class KELVARN_API SolarSimulationCal
{
public:
    // Called after each simulated day, on the thread that runs the year.
    using DayHandle = void (*)();

    // Days simulated before the reported year, ending on 31 December and
    // starting from the cold start (every node at January's tap-water
    // temperature, the tank at its protected level). Nothing of them is
    // booked: the reported year starts from the state they end in, close to
    // that of a year carried on from a previous one. The default project
    // needs 78 days; a tank of four times its volume needs 194, as its
    // make-up, let in only while the water is warm, fills it from late June
    // to the end of December.
    static constexpr int WarmUpDays = 194;

    SolarSimulationCal();
    ~SolarSimulationCal();
    SolarSimulationCal(const SolarSimulationCal&) = delete;
    SolarSimulationCal& operator=(const SolarSimulationCal&) = delete;

    // Runs the year unless the results are current. A system that no
    // control supports shows "系统不支持!" and a collector area of 0 shows
    // "集热器面积为零，无法计算!"; neither runs. A call while a run is under
    // way returns at once.
    void RunSimulationCalculation();
    // The results no longer belong to the project.
    void Dirty();
    bool IsResultValid() const;
    void SetHandle(DayHandle handle) { Handle = handle; }

    SolarEconomyResult* GetResultEconomy() { return &m_Economy; }
    SolarSimulationResultTemplate<SolarSimulationResultTotal>* GetSimulateResultTotal() { return m_pTotal.get(); }
    // Sub-step length of the last run, 1..5 s: the plain stepping's step,
    // and the unit the spans end on.
    int GetStep() const { return Step; }
    // Days of warm-up of the next runs, 0..365 (WarmUpDays unless set; 365
    // carries a whole previous year on). Marks the results not current.
    void SetWarmUpDays(int days);
    int GetWarmUpDays() const { return m_WarmUpDays; }
    // How the next runs step (Spans unless set; Plain, the fixed sub-steps,
    // is the reference the spans are checked against). Marks the results
    // not current.
    void SetStepping(SolarSimulationSystemControl::Stepping stepping);
    SolarSimulationSystemControl::Stepping GetStepping() const { return m_Stepping; }

private:
    double CalcInvestIncrease();
    void CalcEconomy(double invest, SolarSimulationResultTotal* year, SolarEconomyResult& result);
    // The year; false when the project cannot be simulated.
    bool _Run();
    // Days firstDay..365 of the year; the callback after each when report.
    void _RunDays(SolarSimulationSystemControl* control, int firstDay, bool report);

    SolarEconomyResult m_Economy;
    std::unique_ptr<SolarSimulationResultTemplate<SolarSimulationResultTotal>> m_pTotal;
    int Step = 1;
    int m_WarmUpDays = WarmUpDays;
    SolarSimulationSystemControl::Stepping m_Stepping = SolarSimulationSystemControl::Stepping::Spans;
    // Results are current while the generation they were computed for is
    // the current one; Dirty moves to the next generation.
    std::atomic<std::uint64_t> m_Generation{1};
    std::atomic<std::uint64_t> m_ValidGeneration{0};
    std::atomic<bool> m_Running{false};
    DayHandle Handle = nullptr;
};
