#include "design/SolarUsingWaterEquitmentInfo.h"

#include "database/SolarDataAdoCity.h"
#include "design/DesignTables.h"
#include "model/SolarApplication.h"
#include "platform/MessageHook.h"

using namespace Qt::StringLiterals;

CSolarUsingWaterEquitmentInfo::CSolarUsingWaterEquitmentInfo()
{
    CSolarSanitaryFixture fixture;
    fixture.Equivalent = 1.0;
    fixture.Count = 2.0;
    SanitaryFixtures.push_back(fixture);
}

double CSolarUsingWaterEquitmentInfo::GetKhPerDoor() const
{
    double sum = 0.0;
    for (const CSolarSanitaryFixture& fixture : SanitaryFixtures)
        sum += fixture.Equivalent * fixture.Count;
    return sum;
}

double CSolarUsingWaterEquitmentInfo::GetKhTotal() const
{
    return GetKhPerDoor() * DoorCount;
}

double CSolarUsingWaterEquitmentInfo::GetU0() const
{
    KhTable table;
    if (!GetSolarApplication()->GetAdoCity()->GetKnTableHouse(table)) {
        ShowMessage(u"read data failed"_s, MessageButtons::Ok);
        return 0.0;
    }
    return GetU0(table);
}

// U0 = Kh q m / (0.2 Ng T 3600) in percent, the average outflow probability
// of the simultaneous-outflow method (GB 50015, building water supply and
// drainage design code), with T = 24 h of use and Ng per household.
double CSolarUsingWaterEquitmentInfo::GetU0(const KhTable& table) const
{
    const double perDoor = GetKhPerDoor();
    if (!(perDoor > 0.0))
        return 0.0;
    const double kh = table.GetKh(DoorCount * PeoplePerDoor);
    return kh * QuotaLow * PeoplePerDoor * 100.0 / (0.2 * perDoor * 24.0 * 3600.0);
}
