#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "KelvarnGlobal.h"
#include "simulation/SolarEconomyResult.h"
#include "simulation/SolarSimulationResult.h"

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
    // Sub-step length of the last run, 1..5 s.
    int GetStep() const { return Step; }

private:
    double CalcInvestIncrease();
    void CalcEconomy(double invest, SolarSimulationResultTotal* year, SolarEconomyResult& result);
    // The year; false when the project cannot be simulated.
    bool _Run();

    SolarEconomyResult m_Economy;
    std::unique_ptr<SolarSimulationResultTemplate<SolarSimulationResultTotal>> m_pTotal;
    int Step = 1;
    // Results are current while the generation they were computed for is
    // the current one; Dirty moves to the next generation.
    std::atomic<std::uint64_t> m_Generation{1};
    std::atomic<std::uint64_t> m_ValidGeneration{0};
    std::atomic<bool> m_Running{false};
    DayHandle Handle = nullptr;
};
