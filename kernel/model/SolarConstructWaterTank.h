#pragma once

#include "model/ConstructType.h"
#include "model/SolarConstruct.h"
#include "simulation/SolarSimulationEquationTank.h"

class CSolarConstructWaterPipe;

// A water tank, simulated in layers.
class KELVARN_API CSolarConstructWaterTank : public CSolarConstruct
{
public:
    CSolarConstructWaterTank();

    SolarSimulationEquation* GetEquation() override { return &m_Equation; }
    void InitResult() override;
    QString GetTooltip() override;
    QString GetWrittingText() override;
    SolarSimulationEquationTank* _GetEquation() { return &m_Equation; }

    ConstructTypeWaterTank* GetContructType() const { return m_pType; }
    // Gives the previous type back and holds the new one (reference counts).
    void SetContructType(ConstructTypeWaterTank* type);
    bool GetWaterTankIsBeing() const { return WaterTankIsBeing; }
    void SetWaterTankIsBeing(bool pressure) { WaterTankIsBeing = pressure; }
    void SetPreConnect(CSolarConstructWaterPipe* collectorSide, CSolarConstructWaterPipe* loadSide)
    {
        m_pPreColConnect = collectorSide;
        m_pPreLoadConnect = loadSide;
    }
    CSolarConstruct* GetPreColConnect() const;
    CSolarConstruct* GetPreLoadConnect() const;
    int GetSimulateLayerCount() const { return m_Equation.GetLayerCount(); }
    SolarSimulationResultTemplate<SolarSimulationResultWaterTank>* GetSimulateResult()
    {
        return m_Equation.GetSimulateResult();
    }
    // The table of layer 1..GetSimulateLayerCount(); null outside.
    SolarSimulationResultTemplate<SolarSimulationResultWaterLayer>* GetSimulateResult(int layer);

private:
    ConstructTypeWaterTank* m_pType = nullptr;
    bool WaterTankIsBeing = false;
    SolarSimulationEquationTank m_Equation;
    CSolarConstructWaterPipe* m_pPreColConnect = nullptr;
    CSolarConstructWaterPipe* m_pPreLoadConnect = nullptr;
};
