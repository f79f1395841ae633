#include "model/SolarConstructAssistHeat.h"

#include "platform/Format.h"

using namespace Qt::StringLiterals;

CSolarConstructAssistHeat::CSolarConstructAssistHeat() : CSolarConstruct(ContructKindAssistHeat)
{
    SetContructName(u"辅助加热"_s);
}

QString CSolarConstructAssistHeat::GetTooltip()
{
    return Format("功率：%.2f KW", Power / 1000.0);
}

QString CSolarConstructAssistHeat::GetWrittingText()
{
    return Format("%ls\n功率:%.2f KW", qUtf16Printable(GetContructName()), Power / 1000.0);
}
