#include "model/SolarConstructWaterTank.h"

#include "model/SolarConstructWaterPipe.h"
#include "platform/Format.h"

CSolarConstructWaterTank::CSolarConstructWaterTank() : CSolarConstruct(ContructKindWaterTank)
{
    m_Equation.SetConstruct(this);
}

void CSolarConstructWaterTank::SetContructType(ConstructTypeWaterTank* type)
{
    if (m_pType)
        m_pType->DelRef();
    m_pType = type;
    if (m_pType)
        m_pType->AddRef();
}

CSolarConstruct* CSolarConstructWaterTank::GetPreColConnect() const
{
    return m_pPreColConnect;
}

CSolarConstruct* CSolarConstructWaterTank::GetPreLoadConnect() const
{
    return m_pPreLoadConnect;
}

SolarSimulationResultTemplate<SolarSimulationResultWaterLayer>* CSolarConstructWaterTank::GetSimulateResult(int layer)
{
    SolarSimulationEquationWaterTankLayer* equation = m_Equation.GetEquation(layer);
    return equation ? equation->GetSimulateResult() : nullptr;
}

void CSolarConstructWaterTank::InitResult()
{
    for (int layer = 1; layer <= GetSimulateLayerCount(); ++layer) {
        if (auto* table = GetSimulateResult(layer))
            table->Init();
    }
}

QString CSolarConstructWaterTank::GetTooltip()
{
    if (!m_pType)
        return QString();
    return Format("容量：%.2fL\n材料：%ls\n保温材料导热系数：%.2fW/(m*℃)\n造价：%.2f元/个", m_pType->Capacity,
                  qUtf16Printable(m_pType->TankMaterial), m_pType->HeatConductingFactor, m_pType->Cost);
}

QString CSolarConstructWaterTank::GetWrittingText()
{
    const QString name = GetContructName();
    // Without a catalogue type only the kind and the name can be shown.
    if (!m_pType)
        return Format(WaterTankIsBeing ? "承压 %ls" : "非承压 %ls", qUtf16Printable(name));
    return Format(WaterTankIsBeing ? "承压 %ls\n容积:%.0f L\n高度:%.1f m" : "非承压 %ls\n容积:%.0f L\n高度:%.1f m",
                  qUtf16Printable(name), m_pType->Capacity, m_pType->dHeight / 1000.0);
}
