#pragma once

#include <memory>

#include "KelvarnGlobal.h"
#include "simulation/SolarSimulationResult.h"

// stub: the heat-balance nodes of the components, replaced by the
// simulation's own implementation. They hold the result tables already.

class CSolarConstructCollect;
class CSolarConstructWaterPipe;
class CSolarConstructWaterTank;

class KELVARN_API EquationParamCollect
{
public:
    void SetTempOverHeatProtectStop(double t) { TempOverHeatProtectStop = t; }
    void SetTempOverHeatProtectOpen(double t) { TempOverHeatProtectOpen = t; }
    double GetTempOverHeatProtectStop() const { return TempOverHeatProtectStop; }
    double GetTempOverHeatProtectOpen() const { return TempOverHeatProtectOpen; }

    double TempOverHeatProtectStop = 0.0; // degC
    double TempOverHeatProtectOpen = 0.0; // degC
};

class KELVARN_API SolarSimulationEquation
{
};

template <class R>
class SolarSimulationEquationWithTable : public SolarSimulationEquation
{
public:
    SolarSimulationEquationWithTable() : m_result(std::make_unique<SolarSimulationResultTemplate<R>>()) {}
    SolarSimulationResultTemplate<R>* GetSimulateResult() { return m_result.get(); }

private:
    std::unique_ptr<SolarSimulationResultTemplate<R>> m_result;
};

class KELVARN_API SolarSimulationEquationCollector : public SolarSimulationEquationWithTable<SolarSimulationResultCollect>
{
public:
    void SetConstruct(CSolarConstructCollect* c) { m_construct = c; }

private:
    CSolarConstructCollect* m_construct = nullptr;
};

class KELVARN_API SolarSimulationEquationPipe : public SolarSimulationEquationWithTable<SolarSimulationResult>
{
public:
    void SetConstruct(CSolarConstructWaterPipe* c) { m_construct = c; }

private:
    CSolarConstructWaterPipe* m_construct = nullptr;
};

class KELVARN_API SolarSimulationEquationPump : public SolarSimulationEquationWithTable<SolarSimulationResultPump>
{
};

class KELVARN_API SolarSimulationEquationAssistHeat
    : public SolarSimulationEquationWithTable<SolarSimulationResultAssistHeat>
{
};

class KELVARN_API SolarSimulationEquationPenstock : public SolarSimulationEquationWithTable<SolarSimulationResultPenstock>
{
};

class KELVARN_API SolarSimulationEquationLayer : public SolarSimulationEquationWithTable<SolarSimulationResultWaterLayer>
{
};

class KELVARN_API SolarSimulationEquationTank : public SolarSimulationEquationWithTable<SolarSimulationResultWaterTank>
{
public:
    void SetConstruct(CSolarConstructWaterTank* c) { m_construct = c; }
    int GetLayerCount() const { return 0; }
    // Layer i, 1-based; null outside 1..GetLayerCount().
    SolarSimulationEquationLayer* GetEquation(int) { return nullptr; }

private:
    CSolarConstructWaterTank* m_construct = nullptr;
};
