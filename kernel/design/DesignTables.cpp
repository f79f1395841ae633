#include "design/DesignTables.h"

#include "platform/MessageHook.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;

// Walk shared by both point tables: the first point whose key is above x
// gives its value (below the first point) or the interpolation from the
// point before it; past the last point the last value. The table must not
// be empty.
template <class PointT, class KeyOf, class ValueOf>
double LookUp(const std::list<PointT>& points, double x, KeyOf key, ValueOf value)
{
    const PointT* previous = nullptr;
    for (const PointT& point : points) {
        if (key(point) > x) {
            if (previous == nullptr)
                return value(point);
            // key(previous) <= x < key(point), so the span is not empty.
            return value(*previous)
                + (value(point) - value(*previous)) * (x - key(*previous))
                / (key(point) - key(*previous));
        }
        previous = &point;
    }
    return value(points.back());
}

} // namespace

double PipeDiameterTable::Rel::GetSpeed(double q) const
{
    const double d = InnerDiameter * 0.001; // m
    return 4.0 * q * 0.001 / (kPi * (d * d));
}

PipeDiameterTable::Rel PipeDiameterTable::GetBestDiameter(double q) const
{
    if (Rows.empty()) {
        ShowMessage(u"read data failed"_s);
        return Rel();
    }
    for (const Rel& row : Rows) {
        // Within the window, or slower than the window: this size is large
        // enough. Otherwise the next size is tried.
        const double v = row.GetSpeed(q);
        if ((row.SpeedMin <= v && v <= row.SpeedMax) || v < row.SpeedMin)
            return row;
    }
    return Rows.back();
}

double KhTable::GetKh(double m) const
{
    if (m <= 0.0 || Points.empty())
        return 0.0;
    return LookUp(
        Points, m, [](const Point& p) { return p.Residents; }, [](const Point& p) { return p.Kh; });
}

double U0_acTable::Get_ac(double u) const
{
    if (Points.empty())
        return 2.0;
    return LookUp(
        Points, u, [](const Point& p) { return p.U0; }, [](const Point& p) { return p.ac; });
}
