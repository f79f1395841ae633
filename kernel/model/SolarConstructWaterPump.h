#pragma once

#include "model/ConstructType.h"
#include "model/SolarConstruct.h"
#include "simulation/SolarSimulationEquation.h"

// A circulation pump of the collector or the supply loop.
class KELVARN_API CSolarConstructWaterPump : public CSolarConstruct
{
public:
    CSolarConstructWaterPump();

    SolarSimulationEquation* GetEquation() override { return &m_Equation; }
    QString GetTooltip() override;
    QString GetWrittingText() override;
    SolarSimulationEquationPump* _GetEquation() { return &m_Equation; }

    ConstructTypeWaterPump* GetContructType() const { return m_pType; }
    void SetContructType(ConstructTypeWaterPump* type) { m_pType = type; }
    CircleUse GetContructPumpUse() const { return m_PumpUse; }
    void SetContructPumpUse(CircleUse use) { m_PumpUse = use; }
    bool IsCalculation() const { return m_IsCalculation; }
    void SetIsCalculation(bool value) { m_IsCalculation = value; }
    SolarSimulationResultTemplate<SolarSimulationResultPump>* GetSimulateResult() { return m_Equation.GetSimulateResult(); }

private:
    ConstructTypeWaterPump* m_pType = nullptr;
    CircleUse m_PumpUse = CircleUseJiRe;
    bool m_IsCalculation = false;
    SolarSimulationEquationPump m_Equation;
};
