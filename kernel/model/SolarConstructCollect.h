#pragma once

#include "model/ConstructType.h"
#include "model/SolarConstruct.h"
#include "simulation/SolarSimulationEquation.h"

class CSolarConstructWaterPipe;

// A collector array of the project.
class KELVARN_API CSolarConstructCollect : public CSolarConstruct
{
public:
    CSolarConstructCollect();

    SolarSimulationEquation* GetEquation() override { return &m_Equation; }
    void InitResult() override;
    QString GetTooltip() override;
    QString GetWrittingText() override;
    virtual SolarSimulationResultTemplate<SolarSimulationResultCollect>* GetResult()
    {
        return m_Equation.GetSimulateResult();
    }
    SolarSimulationResultTemplate<SolarSimulationResultCollect>* GetSimulateResult() { return GetResult(); }
    SolarSimulationEquationCollector* _GetEquation() { return &m_Equation; }

    ConstructTypeCollect* GetContructType() const { return m_pType; }
    void SetContructType(ConstructTypeCollect* type) { m_pType = type; }
    bool IsParamUserDefined() const { return ParamUserDefined; }
    void SetIsParamUserDefined(bool value) { ParamUserDefined = value; }
    double GetParam_Area_UserDefined() const { return Area_UserDefined; }
    void SetParam_Area_UserDefined(double value) { Area_UserDefined = value; }
    double GetParam_aT_UserDefined() const { return aT_UserDefined; }
    void SetParam_aT_UserDefined(double value) { aT_UserDefined = value; }
    double GetParam_S_UserDefined() const { return S_UserDefined; }
    void SetParam_S_UserDefined(double value) { S_UserDefined = value; }
    double GetParam_CollectNum() const { return CollectNum; }
    void SetParam_CollectNum(double value) { CollectNum = value; }
    QString GetParam_CollectorArray() const { return CollectorArray; }
    void SetParam_CollectorArray(const QString& value) { CollectorArray = value; }
    ConstructTypeCollect GetParam_Type_UserDefined() const { return Type_UserDefined; }
    void SetParam_Type_UserDefined(const ConstructTypeCollect& type) { Type_UserDefined = type; }
    CSolarConstructWaterPipe* GetPreConnect() const { return m_pPreConnect; }
    void SetPreConnect(CSolarConstructWaterPipe* pipe) { m_pPreConnect = pipe; }
    EquationParamCollect* GetEquParm() { return &EquParm; }

private:
    void InitDefault();

    bool ParamUserDefined = true;
    double Area_UserDefined = 15.0; // m2
    double aT_UserDefined = 0.0;    // degrees from south, west positive
    double S_UserDefined = 23.0;    // degrees
    double CollectNum = 0.0;
    QString CollectorArray;
    ConstructTypeCollect Type_UserDefined;
    ConstructTypeCollect* m_pType = nullptr;
    SolarSimulationEquationCollector m_Equation;
    CSolarConstructWaterPipe* m_pPreConnect = nullptr;
    EquationParamCollect EquParm;
};
