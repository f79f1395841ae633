#include "widgets/DoubleText.h"

#include "platform/Format.h"

QString DoubleText(double value)
{
    return Format("%.15g", value);
}
