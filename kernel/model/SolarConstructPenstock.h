#pragma once

#include "model/SolarConstruct.h"
#include "simulation/SolarSimulationEquation.h"

// The make-up water valve.
class KELVARN_API CSolarConstructPenstock : public CSolarConstruct
{
public:
    CSolarConstructPenstock() : CSolarConstruct(ContructKindPenstock) {}

    SolarSimulationEquationPenstock* _GetEquation() { return &m_Equation; }
    bool IsCalculation() const { return m_IsCalculation; }
    void SetIsCalculation(bool value) { m_IsCalculation = value; }
    SolarSimulationResultTemplate<SolarSimulationResultPenstock>* GetSimulateResult()
    {
        return m_Equation.GetSimulateResult();
    }

private:
    bool m_IsCalculation = false;
    SolarSimulationEquationPenstock m_Equation;
};
