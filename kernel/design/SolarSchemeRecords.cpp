#include "design/SolarSchemeRecords.h"

using namespace Qt::StringLiterals;

SolarTime ShelterConsiderDay::GetSunTypeDayTime(SpecialDay day)
{
    const SolarTime start = GetStandardTime();
    const int year = start.GetYear();
    switch (day) {
    case SpecialDaySpringEquinox:
        return SolarTime(year, 3, 20, 9);
    case SpecialDaySummerSolstice:
        return SolarTime(year, 6, 21, 9);
    case SpecialDayAutumnEquinox:
        return SolarTime(year, 9, 22, 9);
    case SpecialDayWinterSolstice:
        return SolarTime(year, 12, 21, 9);
    }
    return start;
}

QString ShelterConsiderDay::GetSunTypeDayName(SpecialDay day)
{
    switch (day) {
    case SpecialDaySpringEquinox:
        return u"春分"_s;
    case SpecialDaySummerSolstice:
        return u"夏至"_s;
    case SpecialDayAutumnEquinox:
        return u"秋分"_s;
    case SpecialDayWinterSolstice:
        return u"冬至"_s;
    }
    return QString();
}
