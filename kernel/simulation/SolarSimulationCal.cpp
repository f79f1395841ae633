/*
 * Drives the simulation of the reference year and derives the economics from its totals. A run
 * loads the project, refuses sizes the heat balances cannot divide by, simulates an optional
 * warm-up that is not booked, then goes through the reported year hour by hour. The clock is moved
 * before the control at each hour, since the control simulates against it. Two generation counters
 * tell whether results are current, and an atomic flag keeps runs from overlapping.
 */
#include "simulation/SolarSimulationCal.h"

#include <algorithm>
#include <cmath>

#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterTank.h"
#include "platform/MessageHook.h"
#include "simulation/SolarSimulationSystemControl.h"
#include "simulation/SolarSimulationUtil.h"

using namespace Qt::StringLiterals;

namespace {

// Clears a flag when the scope ends.
class RunningGuard
{
public:
    explicit RunningGuard(std::atomic<bool>& flag) : m_flag(flag) {}
    // The caller must have set the flag already; clearing it here covers each way out of the run,
    // an exception included.
    ~RunningGuard() { m_flag.store(false); }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;

private:
    std::atomic<bool>& m_flag;
};

} // namespace

SolarSimulationCal::SolarSimulationCal()
    : m_pTotal(std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultTotal>>())
{
}

SolarSimulationCal::~SolarSimulationCal() = default;

void SolarSimulationCal::Dirty()
{
    m_Generation.fetch_add(1);
}

bool SolarSimulationCal::IsResultValid() const
{
    // The counters start at 1 and 0, so nothing is current before the first successful run.
    return m_ValidGeneration.load() == m_Generation.load();
}

void SolarSimulationCal::RunSimulationCalculation()
{
    if (IsResultValid())
        return;
    bool idle = false;
    // The exchange tests and sets the flag in one operation: of two threads arriving together, one
    // runs and the other returns without waiting.
    if (!m_Running.compare_exchange_strong(idle, true))
        return;
    RunningGuard guard(m_Running);
    // An edit during the run moves the generation on: the results of this
    // run then stay not current.
    const std::uint64_t generation = m_Generation.load();
    // A refused project leaves the valid generation as it was, so the next call tries again.
    if (_Run())
        m_ValidGeneration.store(generation);
}

bool SolarSimulationCal::_Run()
{
    Step = 1;
    SolarSimulationSystemControl::LoadFromProject();
    SolarSimulationUtil* clock = SolarSimulationUtil::GetSingletonPtr();
    SolarSimulationSystemControl* control = SolarSimulationSystemControl::GetSingletonPtr();
    if (!control) {
        ShowMessage(u"系统不支持!"_s);
        return false;
    }
    // The control has a collector to simulate (LoadFromProject checked).
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    const CSolarConstructCollect* collector = system->FindContructCollect().front();
    const double area = collector->GetParam_Area_UserDefined();
    if (!(std::isfinite(area) && area > 0.0)) {
        ShowMessage(u"集热器面积为零，无法计算!"_s);
        return false;
    }
    // The heat balances divide by the collector's water content and by the
    // tank's volume.
    const double waterContent = collector->GetParam_Type_UserDefined().ColM;
    if (!(std::isfinite(waterContent) && waterContent > 0.0)) {
        ShowMessage(u"集热器单位面积容水量为零，无法计算!"_s);
        return false;
    }
    for (const CSolarConstructWaterTank* tank : system->FindContructWaterTank()) {
        const ConstructTypeWaterTank* type = tank->GetContructType();
        // A tank without a type is passed over here; a zero, negative, NaN or infinite dimension
        // stops the run.
        if (type && !(type->InsideDiameter > 0.0 && type->dHeight > 0.0 && std::isfinite(type->InsideDiameter)
                      && std::isfinite(type->dHeight))) {
            ShowMessage(u"水箱尺寸为零，无法计算!"_s);
            return false;
        }
    }

    control->SetResultTotalPtr(m_pTotal.get());
    control->SetStepping(m_Stepping);
    clock->Initialize();
    control->Initialize();
    // A node's bound can truncate to 0 or be NoStepLimit, so the estimate is held to 1..5 s.
    Step = std::clamp(control->EstimateStepTimeSpan(), 1, 5);

    // The warm-up ends on 31 December; then the reported year starts from
    // where it left the system, with empty tables.
    if (m_WarmUpDays > 0) {
        control->SetBooking(false);
        // With 194 warm-up days the first day is 366 - 194 = 172, and days 172..365 are 194 days.
        _RunDays(control, 366 - m_WarmUpDays, false);
        control->SetBooking(true);
        control->ClearResults();
    }
    _RunDays(control, 1, true);

    SolarSimulationResultTotal* year = m_pTotal->GetYearResult();
    CalcEconomy(CalcInvestIncrease(), year, m_Economy);
    return true;
}

void SolarSimulationCal::_RunDays(SolarSimulationSystemControl* control, int firstDay, bool report)
{
    SolarSimulationUtil* clock = SolarSimulationUtil::GetSingletonPtr();
    int day = 1;
    for (int month = 1; month <= 12; ++month) {
        const int days = GetDayOfMonth(month);
        // Skips the months that end before firstDay. For 172, January to May end on day 151; June
        // starts on day 152 and is entered, with its first 20 days skipped below.
        if (day + days <= firstDay) {
            day += days;
            continue;
        }
        clock->UpdateMonth(month);
        for (int d = 0; d < days; ++d, ++day) {
            if (day < firstDay)
                continue;
            clock->UpdateDay(day);
            // Hours count from 1 through the year: day 172 starts at 171 * 24 + 1 = 4105.
            int hour = (day - 1) * 24 + 1;
            for (int h = 0; h < 24; ++h, ++hour) {
                clock->UpdateHour(hour);
                control->UpdateHour();
                control->RunHour(Step);
                control->NotifyEndHour();
            }
            if (report && Handle)
                Handle();
        }
    }
}

void SolarSimulationCal::SetStepping(SolarSimulationSystemControl::Stepping stepping)
{
    m_Stepping = stepping;
    Dirty();
}

void SolarSimulationCal::SetWarmUpDays(int days)
{
    // At 0 _Run leaves the warm-up out and the reported year begins at the cold start.
    m_WarmUpDays = std::clamp(days, 0, 365);
    Dirty();
}

double SolarSimulationCal::CalcInvestIncrease()
{
    return SolarCalcInvestIncrease(GetSolarApplication()->GetSolarSystem());
}

void SolarSimulationCal::CalcEconomy(double invest, SolarSimulationResultTotal* year, SolarEconomyResult& result)
{
    SolarCalcEconomy(invest, year->GetHeatSave(), GetSolarApplication()->Economic, result);
}
