#pragma once

#include "model/ConstructType.h"
#include "model/SolarConstruct.h"
#include "simulation/SolarSimulationEquation.h"

// The auxiliary heater.
class KELVARN_API CSolarConstructAssistHeat : public CSolarConstruct
{
public:
    CSolarConstructAssistHeat();

    QString GetTooltip() override;
    QString GetWrittingText() override;
    SolarSimulationEquationAssistHeat* _GetEquation() { return &m_Equation; }

    ConstructTypeAssistHeat* GetContructType() const { return m_pType; }
    void SetContructType(ConstructTypeAssistHeat* type) { m_pType = type; }
    bool IsCalculation() const { return m_IsCalculation; }
    void SetIsCalculation(bool value) { m_IsCalculation = value; }
    double GetPower() const { return Power; }
    void SetPower(double power) { Power = power; }
    SolarSimulationResultTemplate<SolarSimulationResultAssistHeat>* GetSimulateResult()
    {
        return m_Equation.GetSimulateResult();
    }

private:
    bool m_IsCalculation = false;
    double Power = 8000.0; // W
    ConstructTypeAssistHeat* m_pType = nullptr;
    SolarSimulationEquationAssistHeat m_Equation;
};
