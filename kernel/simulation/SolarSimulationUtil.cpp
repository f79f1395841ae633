#include "simulation/SolarSimulationUtil.h"

#include "model/SolarApplication.h"
#include "model/SolarParamUsingWater.h"

SolarSimulationUtil* SolarSimulationUtil::GetSingletonPtr()
{
    static SolarSimulationUtil clock;
    return &clock;
}

// The clock is made by the nodes' constructors, which may run while the
// application object itself is being built; so it reads the project only
// when a run initialises it.
SolarSimulationUtil::SolarSimulationUtil() = default;

void SolarSimulationUtil::Initialize()
{
    const CSolarApplication* app = GetSolarApplication();
    WaterP = app->Thermal.GetWaterP();
    WaterC = app->Thermal.GetWaterC();
    AssistHeatPower = 0.0;
    UsingWater = &app->UsingWater;
    TempEnvironment = app->Environment.GetTemperatureEnvironment(1);
    TempWaterTap = app->Environment.GetTemperatureTapWater(1);
}

void SolarSimulationUtil::UpdateMonth(int month)
{
    const CSolarApplication* app = GetSolarApplication();
    IndexMonth = month;
    TempEnvironment = app->Environment.GetTemperatureEnvironment(month);
    TempWaterTap = app->Environment.GetTemperatureTapWater(month);
}

void SolarSimulationUtil::UpdateHour(int hour)
{
    IndexHour = hour;
    LoadFlow = UsingWater ? UsingWater->GetLoadFlow(hour) : 0.0;
    TempUser = UsingWater ? UsingWater->GetTempUser(hour) : 0.0;
    m_IsLoadFlow = LoadFlow > 0.0;
    m_AssistHeatPermitted = UsingWater && UsingWater->GetHeatStatus(hour);
}
