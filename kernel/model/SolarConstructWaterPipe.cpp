#include "model/SolarConstructWaterPipe.h"

#include "platform/Format.h"

CSolarConstructWaterPipe::CSolarConstructWaterPipe() : CSolarConstruct(ContructKindWaterPipe)
{
    m_Equation.SetConstruct(this);
}

void CSolarConstructWaterPipe::SetPreConnect(CSolarConstruct* construct, ContructKind, int)
{
    if (construct)
        m_pPreConnect = construct;
}

void CSolarConstructWaterPipe::InitResult()
{
    m_Equation.GetSimulateResult()->Init();
}

QString CSolarConstructWaterPipe::GetTooltip()
{
    if (!m_pType)
        return QString();
    return Format("型号：%ls\n材料：%ls\n保温材料导热系数：%.2fW/(m*℃)\n造价：%.2f元/m\n长度：%.2fm",
                  qUtf16Printable(m_pType->ModalNum), qUtf16Printable(m_pType->StrPipeMaterial),
                  m_pType->HeatConductingFactor, m_pType->Cost, PipeLength / 1000.0);
}

QString CSolarConstructWaterPipe::GetWrittingText()
{
    return Format("%ls(%.1f m)", qUtf16Printable(GetContructName()), PipeLength / 1000.0);
}
