#include "model/SolarConstructPlateHeatExchanger.h"

using namespace Qt::StringLiterals;

QString CSolarConstructPlateHeatExchanger::GetTooltip()
{
    return u"板式换热器浮上去显示文字！"_s;
}
