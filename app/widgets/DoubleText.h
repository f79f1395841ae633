#pragma once

#include <QString>

// A double as dialog fields show it: up to 15 significant digits, no
// trailing zeros ("5450", "39.8", "0.1"). Independent of the locale.
QString DoubleText(double value);
