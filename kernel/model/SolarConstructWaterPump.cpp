#include "model/SolarConstructWaterPump.h"

#include "platform/Format.h"

CSolarConstructWaterPump::CSolarConstructWaterPump() : CSolarConstruct(ContructKindWaterPump) {}

QString CSolarConstructWaterPump::GetTooltip()
{
    if (!m_pType)
        return QString();
    return Format("型号：%ls\n压力降：%.2f\n造价：%.2f元/个", qUtf16Printable(m_pType->ModalNum), m_pType->PressureDown,
                  m_pType->Cost);
}

QString CSolarConstructWaterPump::GetWrittingText()
{
    // Without a catalogue type there is no power to show.
    if (!m_pType)
        return GetContructName();
    return Format("%ls\n功率:%.2f W", qUtf16Printable(GetContructName()), m_pType->RatingPower);
}
