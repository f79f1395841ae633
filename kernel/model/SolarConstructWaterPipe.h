#pragma once

#include "model/ConstructType.h"
#include "model/SolarConstruct.h"
#include "simulation/SolarSimulationEquation.h"

// A pipe of the collector or the supply loop.
class KELVARN_API CSolarConstructWaterPipe : public CSolarConstruct
{
public:
    CSolarConstructWaterPipe();

    SolarSimulationEquation* GetEquation() override { return &m_Equation; }
    void InitResult() override;
    QString GetTooltip() override;
    QString GetWrittingText() override;
    SolarSimulationEquationPipe* _GetEquation() { return &m_Equation; }

    ConstructTypeWaterPipe* GetContructType() const { return m_pType; }
    void SetContructType(ConstructTypeWaterPipe* type) { m_pType = type; }
    CircleUse GetContructPipeUse() const { return m_PipeUse; }
    void SetContructPipeUse(CircleUse use) { m_PipeUse = use; }
    double GetContructPipePecent() const { return ContructPipePecent; }
    void SetContructPipePecent(double share) { ContructPipePecent = share; }
    double GetPipeLength() const { return PipeLength; }
    void SetPipeLength(double length) { PipeLength = length; }
    // Stores the feeding component; a null component keeps the previous
    // one. The kind and the number are not used.
    void SetPreConnect(CSolarConstruct* construct, ContructKind kind = ContructKindCollect, int number = 0);
    CSolarConstruct* GetPreConnect() const { return m_pPreConnect; }
    SolarSimulationResultTemplate<SolarSimulationResult>* GetSimulateResult() { return m_Equation.GetSimulateResult(); }

private:
    ConstructTypeWaterPipe* m_pType = nullptr;
    CircleUse m_PipeUse = CircleUseJiRe;
    double ContructPipePecent = 0.0; // share of the loop's design length
    double PipeLength = 5000.0;      // mm
    SolarSimulationEquationPipe m_Equation;
    CSolarConstruct* m_pPreConnect = nullptr;
};
