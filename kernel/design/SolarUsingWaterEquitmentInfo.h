#pragma once

#include <QString>

#include <list>

#include "KelvarnGlobal.h"

class KhTable;

// One kind of sanitary fixture of a household.
struct KELVARN_API CSolarSanitaryFixture
{
    QString Name;
    double WaterPerUse = 0.0;   // L per use
    double WaterPerHour = 0.0;  // L per hour
    double TempUse = 0.0;       // degC
    double FlowRated = 0.0;     // L/s
    double Equivalent = 0.0;    // load equivalent of one fixture
    double DrainDiameter = 0.0; // mm
    double MinSlope = 0.0;
    double Count = 0.0;         // fixtures of this kind per household
};

// One hot-water user group (a kind of dwelling) with the fixtures of one of
// its households.
class KELVARN_API CSolarUsingWaterEquitmentInfo
{
public:
    // Empty texts, 24 hours of use, other numbers 0, and one unnamed
    // fixture with equivalent 1 and count 2.
    CSolarUsingWaterEquitmentInfo();

    // Load equivalents of one household: sum of Equivalent x Count.
    double GetKhPerDoor() const;
    // Load equivalents of the group: GetKhPerDoor x DoorCount.
    double GetKhTotal() const;
    // Mean outflow probability U0 of the group, percent, from the hourly
    // variation coefficient of the design database's Kh table. Shows
    // "read data failed" and gives 0 when the table cannot be read; 0 for
    // a group without load equivalents.
    double GetU0() const;
    // The same from a Kh table already read.
    double GetU0(const KhTable& table) const;

    QString Name;
    double QuotaLow = 0.0;      // L per person and day, used by the formulas
    double QuotaHigh = 0.0;     // L per person and day, upper limit
    double TempUse = 0.0;       // degC
    double PeoplePerDoor = 0.0; // people per household
    double DoorCount = 0.0;     // households
    double HoursOfUse = 24.0;   // h per day
    QString Unit;               // unit text of the quota
    std::list<CSolarSanitaryFixture> SanitaryFixtures;
};
