#pragma once

#include <QString>

#include <list>

#include "KelvarnGlobal.h"

// Look-up tables of the hot-water and pipe design, filled from the design
// database in its row order (which is the order the look-ups walk).

// Nominal pipe sizes with their calculated inner diameters and the allowed
// flow speed window.
class KELVARN_API PipeDiameterTable
{
public:
    struct KELVARN_API Rel
    {
        // Flow speed of q (L/s) in this pipe: 4 q / (pi d^2), m/s. An inner
        // diameter of 0 gives an infinite (or, for q = 0, undefined) speed.
        double GetSpeed(double q) const;

        QString NominalDiameter;    // nominal size text, e.g. "DN20"
        double InnerDiameter = 0.0; // mm, calculated inner diameter
        double SpeedMin = 0.0;      // m/s
        double SpeedMax = 0.0;      // m/s
    };

    // The first row, in table order, whose speed for q (L/s) does not exceed
    // its maximum (within the window, or already below its minimum); the
    // last row when every row is too small. An empty table gives an empty
    // row and shows "read data failed".
    Rel GetBestDiameter(double q) const;

    std::list<Rel> Rows;
};

// Hourly variation coefficient Kh of hot-water use by number of residents.
class KELVARN_API KhTable
{
public:
    struct KELVARN_API Point
    {
        double Residents = 0.0; // number of residents m
        double Kh = 0.0;        // hourly variation coefficient
    };

    // Kh for m residents: 0 for m <= 0 or an empty table; the first point's
    // Kh up to the first point, linear between points, the last point's Kh
    // from the last point on.
    double GetKh(double m) const;
    // Number of points.
    int GetCount() const { return static_cast<int>(Points.size()); }

    std::list<Point> Points;
};

// Coefficient ac of the simultaneous-outflow probability by U0 (percent).
class KELVARN_API U0_acTable
{
public:
    struct KELVARN_API Point
    {
        double U0 = 0.0; // percent
        double ac = 0.0;
    };

    // ac for u: 2.0 for an empty table; otherwise the first point's ac up to
    // the first point, linear between points, the last point's ac from the
    // last point on.
    double Get_ac(double u) const;
    // Number of points.
    int GetCount() const { return static_cast<int>(Points.size()); }

    std::list<Point> Points;
};
