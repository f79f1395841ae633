#include "simulation/SolarSimulationSystemControl.h"

#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"
#include "simulation/SolarSimulationSystemControl1.h"
#include "simulation/SolarSimulationSystemControl2.h"
#include "simulation/SolarSimulationUtil.h"

namespace {

SolarSimulationSystemControl* g_pControl = nullptr;

} // namespace

SolarSimulationSystemControl::SolarSimulationSystemControl() : m_pClock(SolarSimulationUtil::GetSingletonPtr()) {}

SolarSimulationSystemControl::~SolarSimulationSystemControl() = default;

void SolarSimulationSystemControl::Initialize()
{
    PipeConnectToUser = nullptr;
    m_Booking = true;
    m_pClock = SolarSimulationUtil::GetSingletonPtr();
    m_pClock->SetLoadFlowMax(GetSolarApplication()->UsingWater.GetLoadFlowMax());
    if (m_pTotal)
        m_pTotal->Init();
    m_pCurrentTotal = nullptr;
}

void SolarSimulationSystemControl::UpdateHour()
{
    m_pCurrentTotal = m_pTotal->GetQualityUnit(m_pClock->GetIndexHour());
    // Heat to bring the hour's draw from tap to use temperature, J.
    const double flow = m_pClock->GetLoadFlow();
    m_pCurrentTotal->HeatLoad =
        flow > 0.0 ? flow * 3600.0 * m_pClock->GetWaterC() * (m_pClock->GetTempUser() - m_pClock->GetTempWaterTap())
                   : 0.0;
}

void SolarSimulationSystemControl::RunHour(int step)
{
    int elapsed = (m_pClock->GetIndexHour() - 1) * 3600; // s of the year
    for (int second = 0; second < 3600; second += step) {
        m_pClock->SetCurTimeSecond(elapsed, step);
        RunSimulationIterator();
        elapsed += step;
    }
}

void SolarSimulationSystemControl::ClearResults()
{
    if (m_pTotal)
        m_pTotal->Init();
    m_pCurrentTotal = nullptr;
}

SolarSimulationSystemControl* SolarSimulationSystemControl::GetSingletonPtr()
{
    return g_pControl;
}

void SolarSimulationSystemControl::SetSingletonPtr(SolarSimulationSystemControl* control)
{
    if (control == g_pControl)
        return;
    delete g_pControl;
    g_pControl = control;
}

void SolarSimulationSystemControl::LoadFromProject()
{
    CSolarApplication* app = GetSolarApplication();
    // A run simulates the project's own site, whatever a dialog aimed the
    // sun calculator at before.
    app->GetCalcWeather()->SetGeography(app->Weather.Longitude, app->Weather.Latitude);
    app->GetCalcWeather()->CheckCN();

    SetSingletonPtr(nullptr);
    CSolarSystem* system = app->GetSolarSystem();
    const CSolarSystemControl& control = system->GetSchemeContext()->SystemControl;
    switch (control.GetType()) {
    case CSolarSystemControl::TypeSystem1:
        if (const CSolarSystemControl::SystemParam1* param = control.GetParam1();
            param && SolarSimulationSystemControl1::CanBind(system, SolarSimulationSystemControl1::LayoutType0()))
            SetSingletonPtr(new SolarSimulationSystemControl1(*param));
        break;
    case CSolarSystemControl::TypeSystem2:
        if (const CSolarSystemControl::SystemParam2* param = control.GetParam2();
            param && SolarSimulationSystemControl1::CanBind(system, SolarSimulationSystemControl2::LayoutType1()))
            SetSingletonPtr(new SolarSimulationSystemControl2(*param));
        break;
    default:
        break;
    }
}
