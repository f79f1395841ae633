#pragma once

#include "KelvarnGlobal.h"

class CSolarParamUsingWater;

// The clock of a simulation run and the conditions every node and control
// reads: the month's ambient and tap-water temperatures, the hour's draw
// and use temperature, the water properties and the current sub-step.
// One instance for the process.
class KELVARN_API SolarSimulationUtil
{
public:
    static SolarSimulationUtil* GetSingletonPtr();

    SolarSimulationUtil(const SolarSimulationUtil&) = delete;
    SolarSimulationUtil& operator=(const SolarSimulationUtil&) = delete;

    // Water properties and hot-water use from the project; no auxiliary
    // heating power.
    void Initialize();
    // Month 1..12: its ambient and tap-water temperatures.
    void UpdateMonth(int month);
    // Day 1..365 of the year.
    void UpdateDay(int day) { IndexDay = day; }
    // Hour 1..8760: its draw, use temperature and whether auxiliary heating
    // may run.
    void UpdateHour(int hour);
    // The sub-step that starts `second` seconds into the year and lasts `step` s.
    void SetCurTimeSecond(int second, int step)
    {
        CurSecond = second;
        CurStep = step;
        CurStepD = step;
    }

    double GetTempEnvironment() const { return TempEnvironment; } // degC
    double* GetTempPtrEnvironment() { return &TempEnvironment; }
    double GetTempWaterTap() const { return TempWaterTap; } // degC
    double* GetTempPtrWaterTap() { return &TempWaterTap; }
    double GetTempUser() const { return TempUser; } // degC
    double GetWaterP() const { return WaterP; }     // kg/m3
    double GetWaterC() const { return WaterC; }     // J/(kg K)
    double GetCollectFlow() const { return CollectFlow; } // kg/s
    void SetCollectFlow(double flow) { CollectFlow = flow; }
    double GetLoadFlow() const { return LoadFlow; } // kg/s
    double GetLoadFlowMax() const { return LoadFlowMax; } // kg/s
    void SetLoadFlowMax(double flow) { LoadFlowMax = flow; }
    double GetAssistHeatPower() const { return AssistHeatPower; } // W
    void SetAssistHeatPower(double power) { AssistHeatPower = power; }
    bool IsLoadFlow() const { return m_IsLoadFlow; }
    // The hot-water use permits auxiliary heating in the current hour.
    bool IsAssistHeatPermitted() const { return m_AssistHeatPermitted; }
    int GetIndexMonth() const { return IndexMonth; }
    int GetIndexDay() const { return IndexDay; }
    int GetIndexHour() const { return IndexHour; }
    int GetCurStep() const { return CurStep; }      // s
    double GetCurStepD() const { return CurStepD; } // s
    int GetCurSecond() const { return CurSecond; }  // s of the year before the sub-step
    const CSolarParamUsingWater* GetUsingWater() const { return UsingWater; }

private:
    SolarSimulationUtil();

    double TempEnvironment = 0.0;
    double TempWaterTap = 0.0;
    double TempUser = 0.0;
    double WaterP = 1000.0;
    double WaterC = 4187.0;
    double CollectFlow = 0.0;
    double LoadFlow = 0.0;
    double LoadFlowMax = 0.0;
    double AssistHeatPower = 0.0;
    bool m_IsLoadFlow = false;
    bool m_AssistHeatPermitted = false;
    int IndexMonth = 1;
    int IndexDay = 1;
    int IndexHour = 1;
    int CurStep = 1;
    double CurStepD = 1.0;
    int CurSecond = 0;
    const CSolarParamUsingWater* UsingWater = nullptr;
};
