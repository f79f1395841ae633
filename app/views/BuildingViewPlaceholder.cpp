#include "views/BuildingViewPlaceholder.h"

using namespace Qt::StringLiterals;

CBuildingViewPlaceholder::CBuildingViewPlaceholder()
{
    setObjectName(u"BuildingViewPlaceholder"_s);
}
